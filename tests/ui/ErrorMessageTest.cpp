// The application's title and the text of an error message.
#include "ui/ErrorMessage.h"

#include <QTest>

#include <string>

class ErrorMessageTest : public QObject {
    Q_OBJECT

private slots:
    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << "/usr/bin/lunarconv" << "lunarconv";
        QTest::newRow("several dots") << "/usr/bin/lunarconv.exe.bak" << "lunarconv";
        QTest::newRow("upper case") << "/x/LUNARCONV" << "Lunarconv";
        QTest::newRow("no folder") << "lunarconv" << "lunarconv";
        QTest::newRow("relative folder") << "./build/ui/lunarconv" << "lunarconv";
        QTest::newRow("dot in the folder") << "/opt/app.d/MyProg" << "Myprog";
        QTest::newRow("first letter kept, the rest lowered") << "/bin/xYZ" << "xyz";
        QTest::newRow("one letter") << "/bin/Q" << "Q";
        QTest::newRow("Chinese name") << "/bin/中西曆轉換.bin" << "中西曆轉換";
        QTest::newRow("starting with a dot") << "/bin/.hidden" << "";
    }

    void applicationTitle() {
        QFETCH(QString, path);
        QTEST(ApplicationTitle(path), "title");
    }

    void errorText_data() {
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
    }

    void errorText() {
        QFETCH(QString, message);
        const std::string utf8 = message.toStdString();
        QTEST(ErrorText(utf8), "text");
    }
};

QTEST_MAIN(ErrorMessageTest)
#include "ErrorMessageTest.moc"
