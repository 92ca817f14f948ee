// The application's title and the text of an error message.
#include "ui/window/ErrorMessage.h"

#include <QTest>

#include <string>

// Covers ApplicationTitle, which makes a title from a program path, ErrorText, which ends a UTF-8
// message with a period where its last character calls for one, and ShownErrorText, which wraps
// and shortens a text for display. Qt Test fills a table from each _data slot, then runs the slot
// of the same name once per row, where QTEST compares a result with the column it names. The two
// slots without a table build their own input.
class ErrorMessageTest : public QObject {
    Q_OBJECT

private slots:
    // The folder goes first, then everything from the name's first dot on; of what is left, the
    // first letter stays and the rest is lowered.
    void applicationTitle_data() {
        // clang-format off
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << "/usr/bin/lunarconv" << "lunarconv";
        QTest::newRow("several dots") << "/usr/bin/lunarconv.exe.bak" << "lunarconv";
        QTest::newRow("upper case") << "/x/LUNARCONV" << "Lunarconv";
        QTest::newRow("no folder") << "lunarconv" << "lunarconv";
        QTest::newRow("relative folder") << "./build/ui/lunarconv" << "lunarconv";
        // Cutting at the first dot of the whole path would leave /opt/app, so the folder has to go
        // before the dot is looked for.
        QTest::newRow("dot in the folder") << "/opt/app.d/MyProg" << "Myprog";
        QTest::newRow("first letter kept, the rest lowered") << "/bin/xYZ" << "xyz";
        QTest::newRow("one letter") << "/bin/Q" << "Q";
        QTest::newRow("Chinese name") << "/bin/中西曆轉換.bin" << "中西曆轉換";
        QTest::newRow("starting with a dot") << "/bin/.hidden" << "";
        // clang-format on
    }

    void applicationTitle() {
        QFETCH(QString, path);
        QTEST(ApplicationTitle(path), "title");
    }

    // The last character decides: a period is added when its code is above the period's own, 0x2E.
    // So '/' (0x2F), digits, letters and Chinese get one, while '-' (0x2D), comma, quote, blank
    // and tab do not. An empty message stays empty.
    void errorText_data() {
        // clang-format off
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("letter") << "'abc' is not a valid integer value"
                                << "'abc' is not a valid integer value.";
        QTest::newRow("digit") << "year 100" << "year 100.";
        QTest::newRow("Chinese character") << "農曆" << "農曆.";
        QTest::newRow("full-width bracket") << "（民國）" << "（民國）.";
        QTest::newRow("exclamation mark") << "農曆月份超出範圍!" << "農曆月份超出範圍!";
        QTest::newRow("period") << "Done." << "Done.";
        QTest::newRow("slash, just above the period") << "a/" << "a/.";
        QTest::newRow("hyphen, just below the period") << "a-" << "a-";
        QTest::newRow("comma") << "a," << "a,";
        QTest::newRow("blank") << "a " << "a ";
        QTest::newRow("closing quote") << "'x'" << "'x'";
        QTest::newRow("tab") << "a\t" << "a\t";
        QTest::newRow("colon") << "a:" << "a:.";
        QTest::newRow("question mark") << "a?" << "a?.";
        // clang-format on
    }

    void errorText() {
        QFETCH(QString, message);
        const std::string utf8 = message.toStdString();
        QTEST(ErrorText(utf8), "text");
    }

    void nulInsideTheMessage() {
        constexpr char kMessage[] = "'9\0' is not a valid integer value";
        // The length is given because a string made from the pointer alone would end at the NUL;
        // the 1 taken off is the literal's terminator.
        const std::string message(kMessage, sizeof kMessage - 1);
        QCOMPARE(ErrorText(message), QStringLiteral("'9") + QChar(0) + "' is not a valid integer value.");
    }

    // What the box shows of a text: lines of at most 60 characters, at most 12 of them.
    void shownText_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("complete");
        const QString sixty(60, u'9'), fifty(50, u'a'), twenty(20, u'b');
        QTest::newRow("short") << "'abc' is not a valid integer value." << "'abc' is not a valid integer value."
                               << true;
        QTest::newRow("60 characters") << sixty << sixty << true;
        QTest::newRow("61 characters without a blank") << sixty + "8" << sixty + "\n8" << true;
        // Of these 71 characters the first line takes 51, the blank included, rather than being
        // cut at 60 inside the second word.
        QTest::newRow("wrapped after the last blank") << fifty + " " + twenty << fifty + " \n" + twenty << true;
        QTest::newRow("12 lines") << "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12" << "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"
                                  << true;
        QTest::newRow("13 lines") << "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13"
                                  << "1\n2\n3\n4\n5\n6\n…\n9\n10\n11\n12\n13" << false;
        // Lines are counted after wrapping: 6 + 1 + 6 = 13. The 50 letters and the first line of
        // the second run give way to the ellipsis.
        QTest::newRow("3 lines that wrap into 13") << sixty.repeated(6) + "\n" + fifty + "\n" + sixty.repeated(6)
                                                   << (sixty + "\n").repeated(6) + "…\n" + (sixty + "\n").repeated(4) + sixty
                                                   << false;
        // clang-format on
    }

    void shownText() {
        QFETCH(QString, text);
        const ShownText shown = ShownErrorText(text);
        QTEST(shown.Text, "shown");
        QTEST(shown.Complete, "complete");
    }

    // 30,000 characters of a pasted text: the box shows its start and its end.
    void shownTextOfAHugeMessage() {
        const QString text = "'" + QString(30'000, u'9') + "' is not a valid integer value.";
        const QStringList lines = ShownErrorText(text).Text.split(u'\n');
        QCOMPARE(lines.size(), 12);
        for (const QString& line : lines) QVERIFY(line.size() <= 60);
        QCOMPARE(lines.first(), "'" + QString(59, u'9'));
        QCOMPARE(lines[6], QStringLiteral("…"));
        // The 30,032 characters wrap into 500 lines of 60, which hold the opening quote and 29,999
        // digits; one digit and the 31 characters after it remain.
        QCOMPARE(lines.last(), QStringLiteral("9' is not a valid integer value."));
    }
};

QTEST_MAIN(ErrorMessageTest)
#include "ErrorMessageTest.moc"
