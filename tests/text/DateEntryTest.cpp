// The picker's typing rule without a window: keys typed into a TDateEntry, and the date,
// text and selection that the picker shows after them; the reading of Qt's date formats
// that the rule stands on.
//
// Texts with a selection are written with the selected text in brackets ("2002/9/[10]")
// and a caret as a bar ("2001/6/|").
#include "text/DateEntry.h"
#include "text/DateFormat.h"

#include <QLocale>
#include <QTest>

#include <utility>

#include <vector>

namespace {

// The picker's range, which Qt's date edit gives it.
const TDateRange kRange{QDate(1752, 9, 14), QDate(9999, 12, 31)};

// The inverse of SpanOf: turns a text and a span into the marked form that the rows are written
// in.
QString Marked(const QString& text, TFieldSpan selected) {
    if (selected.Length == 0) return QString(text).insert(selected.Start, u'|');
    // The closing bracket goes in first, so that Start still points to the right place for the
    // opening one: for "2002/9/10" with start 7 and length 2, ']' goes in at 9, then '[' at 7.
    return QString(text).insert(selected.Start + selected.Length, u']').insert(selected.Start, u'[');
}

// The text and selection of a marked text.
TFieldSpan SpanOf(const QString& marked, QString& text) {
    // The caller's text is overwritten with the marked text and then stripped of its marks. The
    // marked text must hold either one bar or one pair of brackets, and neither character may
    // occur in the date's own text.
    text = marked;
    const qsizetype caret = text.indexOf(u'|');
    if (caret >= 0) {
        text.remove(caret, 1);
        return {static_cast<int>(caret), 0};
    }
    // Both positions are taken before anything is removed, and the later bracket goes first so
    // that the earlier position stays valid. "2002/9/[10]" has its brackets at 7 and 10, which
    // gives start 7 and length 10 - 7 - 1 = 2.
    const qsizetype open = text.indexOf(u'['), close = text.indexOf(u']');
    text.remove(close, 1).remove(open, 1);
    return {static_cast<int>(open), static_cast<int>(close - open - 1)};
}

// Keys as a person types them: each character a key of the format, '\b' an erase;
// characters that are no key are skipped, as the picker refuses them.
std::vector<TDateKey> KeysOf(const TDateFormat& format, const QString& typed) {
    std::vector<TDateKey> keys;
    for (const QChar c : typed) {
        // An erase is recognised here, before DateKeyOf is asked about the character.
        if (c == u'\b')
            keys.push_back(TDateKey::Erase());
        else if (const std::optional<TDateKey> key = DateKeyOf(format, c))
            keys.push_back(*key);
    }
    return keys;
}

}  // namespace

// Qt Test runs a slot once for each row of the slot named like it with _data. QFETCH finds a value
// by the column's name and type, so a column and its QFETCH must be changed together.
class DateEntryTest : public QObject {
    Q_OBJECT

private slots:
    // Each row starts from a held date with something selected, types the keys and gives the date,
    // text and selection expected afterwards. The literals are UTF-8 and become QStrings in the
    // columns of that type.
    void typing_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QDate>("held");
        QTest::addColumn<QString>("selected");  // the held date's text with what is selected
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("date");     // what the picker holds after the keys
        QTest::addColumn<QString>("shown");  // and shows, with its selection
        // True once a separator past the last field has ended the entry, even when the keys made
        // no date and the held one stays.
        QTest::addColumn<bool>("finished");
        const QString ymd = QStringLiteral("yyyy/M/d"), mdy = QStringLiteral("M/d/yyyy");
        // The month is padded in both formats, so the held date shows "09", while typed digits are
        // shown as typed.
        const QString dmy = QStringLiteral("d.MM.yyyy"), suffix = QStringLiteral("d.MM.yyyy' г.'");
        const QString spaced = QStringLiteral("yyyy. M. d.");
        // The one-digit month and two-digit day make the spans differ in length, and the day
        // remains valid when the month alone is replaced.
        const QDate held(2002, 9, 10);

        // A whole date, over everything selected, the first field, or nothing.
        QTest::newRow("whole date over all") << ymd << held << "[2002/9/10]"
                                             << "2001/6/21" << QDate(2001, 6, 21) << "2001/6/21|" << false;
        QTest::newRow("whole date over the first field") << ymd << held << "[2002]/9/10"
                                                         << "2001/6/21" << QDate(2001, 6, 21) << "2001/6/21|" << false;
        // A caret selects no field, yet a whole date typed there comes out as it does over a full
        // selection.
        QTest::newRow("whole date over nothing") << ymd << held << "2002/9/10|"
                                                 << "1912/1/1" << QDate(1912, 1, 1) << "1912/1/1|" << false;
        // No month of two digits begins with 6, so the month is full after one digit and the next
        // separator is shown at once. With no day typed yet, the date is still the held one.
        QTest::newRow("half typed: the held date meanwhile") << ymd << held << "[2002/9/10]"
                                                             << "2001/6" << held << "2001/6/|" << false;
        // Fields fill up by themselves: four digits for the year, then 12 and 31.
        QTest::newRow("no separators") << ymd << held << "[2002/9/10]"
                                       << "20011231" << QDate(2001, 12, 31) << "2001/12/31|" << false;
        // The 6 can only be a whole month, so the 2 after it already begins the day.
        QTest::newRow("no separators, one-digit month") << ymd << held << "[2002/9/10]"
                                                        << "2001621" << QDate(2001, 6, 21) << "2001/6/21|" << false;
        // The format has no padding, but the typed zeros stay in the text.
        QTest::newRow("leading zeros") << ymd << held << "[2002/9/10]"
                                       << "2001/06/01" << QDate(2001, 6, 1) << "2001/06/01|" << false;
        // Whatever separator is typed, the text shows the one of the format.
        QTest::newRow("dashes and blanks") << ymd << held << "[2002/9/10]"
                                           << "2001-6 21" << QDate(2001, 6, 21) << "2001/6/21|" << false;

        // One field replaced, going on to the fields after it.
        QTest::newRow("the day") << ymd << held << "2002/9/[10]"
                                 << "25" << QDate(2002, 9, 25) << "2002/9/25|" << false;
        // A 1 may still become 10, 11 or 12, so the caret stays in the month with no separator
        // passed. The date is already January, with its day from the held date.
        QTest::newRow("a month begun") << ymd << held << "2002/[9]/10"
                                       << "1" << QDate(2002, 1, 10) << "2002/1|/10" << false;
        // The typing runs on from the month into the day, and the year stays the held 2002.
        QTest::newRow("month and day") << ymd << held << "2002/[9]/10"
                                       << "6/21" << QDate(2002, 6, 21) << "2002/6/21|" << false;
        // The selection covers the month and only part of the day. The digits go to the year, and
        // none of the old month or day is shown after it.
        QTest::newRow("a selection across fields is the whole date") << ymd << held << "2002/[9/1]0"
                                                                     << "1999" << held << "1999/|" << false;

        // A digit that no date can follow spoils the entry: the held date is shown again,
        // with the field of the digit selected, and takes no more keys.
        QTest::newRow("month 13") << ymd << held << "[2002/9/10]"
                                  << "2001/13" << held << "2002/[9]/10" << false;
        // After the 3 has spoilt the entry, the separator, the digits and even the erase change
        // nothing.
        QTest::newRow("month 13, more keys") << ymd << held << "[2002/9/10]"
                                             << "2001/13/5\b4" << held << "2002/[9]/10" << false;
        // The day is full at 21, so a third digit has no place. The keys began at the first field,
        // so there is no earlier field to take them again from.
        QTest::newRow("a digit past a full day") << ymd << held << "[2002]/9/10"
                                                 << "2001/6/211" << held << "2002/9/[10]" << false;
        // The 3 may begin a day, 30 or 31, so it is the 2 that spoils the entry, and the day is
        // the field selected.
        QTest::newRow("day 32") << mdy << held << "[9/10/2002]"
                                << "12/32" << held << "9/[10]/2002" << false;
        // Digits that fit their fields but make no date leave the held date, the text as typed.
        QTest::newRow("30 February") << ymd << held << "[2002/9/10]"
                                     << "2001/2/30" << held << "2001/2/30|" << false;
        // 1700 is a real date but lies before 14 September 1752, where kRange begins, so it is
        // treated like a date that does not exist.
        QTest::newRow("before the picker's range") << ymd << held << "[2002/9/10]"
                                                   << "1700/1/1" << held << "1700/1/1|" << false;
        // 31 fits the day before the month is known; only with month 09 is it clear that there is
        // no such date.
        QTest::newRow("31 September over the first field") << dmy << held << "[10].09.2002"
                                                           << "31.09.2002" << held << "31.09.2002|" << false;

        // A separator right after a field that filled up stands for the one passed; one
        // past the last field ends the entry with its date, the last field selected.
        QTest::newRow("separators after full fields") << ymd << held << "[2002/9/10]"
                                                      << "2001//6//21" << QDate(2001, 6, 21) << "2001/6/21|" << false;
        // With no field left to go to, the separator ends the entry instead of standing for one
        // already passed.
        QTest::newRow("separator past the last field") << ymd << held << "[2002/9/10]"
                                                       << "2001/6/21/" << QDate(2001, 6, 21) << "2001/6/[21]" << true;
        // 5 fills the day, since no day runs from 50 up. The separator is still not swallowed,
        // because the day is the last field.
        QTest::newRow("separator past the day selected") << ymd << held << "2002/9/[10]"
                                                         << "5/" << QDate(2002, 9, 5) << "2002/9/[5]" << true;
        // A separator before anything typed begins nothing: the picker stays as it was.
        QTest::newRow("separator with nothing typed") << ymd << held << "[2002/9/10]"
                                                      << "/" << held << "[2002/9/10]" << false;
        // The day is the last field, but with nothing typed the separator does not finish the
        // entry, unlike in the row where a 5 came first.
        QTest::newRow("separator with nothing typed over the day") << ymd << held << "2002/9/[10]"
                                                                   << "/" << held << "2002/9/[10]" << false;
        // Leading separators are skipped and do not move the typing on to a later field.
        QTest::newRow("separators, then a whole date") << ymd << held << "[2002/9/10]"
                                                       << "//2001/6/21" << QDate(2001, 6, 21) << "2001/6/21|" << false;

        // Backspace erases the last digit, back across the fields typed.
        QTest::newRow("a digit erased") << ymd << held << "[2002/9/10]"
                                        << "2001/7\b6/21" << QDate(2001, 6, 21) << "2001/6/21|" << false;
        // The separator after the full year is no digit, so the erase takes the 1 of 2001 and the
        // 2 then makes 2002.
        QTest::newRow("erased back into the year") << ymd << held << "[2002/9/10]"
                                                   << "2001/\b2/6/21" << QDate(2002, 6, 21) << "2002/6/21|" << false;
        // Erasing the 1 of 21 leaves the day open at 2, and the 5 makes it 25.
        QTest::newRow("the full day erased and typed again")
            << ymd << held << "[2002/9/10]"
            << "2001/6/21\b5" << QDate(2001, 6, 25) << "2001/6/25|" << false;
        QTest::newRow("a digit of a year begun erased")
            << ymd << held << "[2002/9/10]"
            << "20\b001/6/21" << QDate(2001, 6, 21) << "2001/6/21|" << false;
        // One erase empties the selected field, not just its last digit. The date stays the held
        // one while the day is empty.
        QTest::newRow("the held day erased") << ymd << held << "2002/9/[10]"
                                             << "\b" << held << "2002/9/|" << false;
        // The second erase finds nothing typed and does not reach back into the held month, so the
        // 5 still gives 5 September.
        QTest::newRow("the held day erased twice, then typed") << ymd << held << "2002/9/[10]"
                                                               << "\b\b5" << QDate(2002, 9, 5) << "2002/9/5|" << false;
        // With everything selected, one erase clears the whole text, but the date is still the
        // held one.
        QTest::newRow("all erased") << ymd << held << "[2002/9/10]"
                                    << "\b" << held << "|" << false;

        // A whole date typed over a later field is taken again from the first field.
        QTest::newRow("whole date over the day") << ymd << held << "2002/9/[10]"
                                                 << "2011/12/31" << QDate(2011, 12, 31) << "2011/12/31|" << false;
        // Over the month, the 2 could be February, but the digits 2001 make no month and day, so
        // the keys are taken again as a year and what follows it.
        QTest::newRow("whole date over the month") << ymd << held << "2002/[9]/10"
                                                   << "2001/6/21" << QDate(2001, 6, 21) << "2001/6/21|" << false;
        // Here the first field is the month, so taking the keys again starts there and not at the
        // year.
        QTest::newRow("whole date over the day, month first")
            << mdy << held << "9/[10]/2002"
            << "6/21/2001" << QDate(2001, 6, 21) << "6/21/2001|" << false;
        // No day is 32, so the digits are taken again from the first field and begin a year. Over
        // the whole text the same 32 would spoil the entry, as in the row "day 32", because there
        // the keys already began at the first field.
        QTest::newRow("a day too large begins a year") << ymd << held << "2002/9/[10]"
                                                       << "32" << held << "32|" << false;
        // Keys taken again can still spoil the entry: as a whole date 2001 is a year, but 13 is no
        // month, and so the month is selected, not the day where the typing began.
        QTest::newRow("retaken, then a month 13") << ymd << held << "2002/9/[10]"
                                                  << "2001/13" << held << "2002/[9]/10" << false;
        // From the month this is 31 February, and from the year it is year 2 with month 31, so
        // neither reading gives a date. The last separator still ends the entry, with the held
        // date and its last field selected.
        QTest::newRow("no date from the month, nor as a whole date") << ymd << held << "2002/[9]/10"
                                                                     << "2/31/" << held << "2002/9/[10]" << true;

        // Text committed by an input method, key by key, in its full-width mode too.
        QTest::newRow("full-width digits and slashes")
            << ymd << held << "[2002/9/10]"
            << "２００１／６／２１" << QDate(2001, 6, 21) << "2001/6/21|" << false;
        // Full-width digits and separators are shown in the format's own plain characters.
        QTest::newRow("full-width dashes") << ymd << held << "[2002/9/10]"
                                           << "１９９９－１２－３１" << QDate(1999, 12, 31) << "1999/12/31|" << false;
        QTest::newRow("full-width full stops")
            << ymd << held << "[2002/9/10]"
            << "１９９９．１２．３１" << QDate(1999, 12, 31) << "1999/12/31|" << false;
        QTest::newRow("ideographic full stops and spaces")
            << ymd << held << "[2002/9/10]"
            << "2001。6\u30002１" << QDate(2001, 6, 21) << "2001/6/21|" << false;
        QTest::newRow("full-width over the day") << ymd << held << "2002/9/[10]"
                                                 << "２５" << QDate(2002, 9, 25) << "2002/9/25|" << false;
        QTest::newRow("full-width whole date over the year")
            << ymd << held << "[2002]/9/10"
            << "２００１／６／２１" << QDate(2001, 6, 21) << "2001/6/21|" << false;
        // KeysOf drops these characters before they reach the entry, so the result is that of the
        // remaining keys alone.
        QTest::newRow("Zhuyin among the digits is no key")
            << ymd << held << "[2002/9/10]"
            << "2001ㄅ/6/21甭" << QDate(2001, 6, 21) << "2001/6/21|" << false;

        // Other shapes of the format.
        QTest::newRow("day first, month as typed") << dmy << held << "10.[09].2002"
                                                   << "2.2000" << QDate(2000, 2, 10) << "10.2.2000|" << false;
        // The format's separator is a dot and a blank, typed as two separator keys that together
        // pass one field. The closing dot comes after the last field and so finishes the entry.
        QTest::newRow("blanks in the separators") << spaced << held << "[2002. 9. 10.]"
                                                  << "2001. 6. 21." << QDate(2001, 6, 21) << "2001. 6. [21]." << true;
        // The caret stands between the digits of the year and the text after them, so typing goes
        // on before that text.
        QTest::newRow("text after the last field, shown once it has digits")
            << suffix << held << "[10.09.2002 г.]"
            << "21.06.20" << held << "21.06.20| г." << false;
        QTest::newRow("text after the last field, a whole date")
            << suffix << held << "[10.09.2002 г.]"
            << "21.06.2001" << QDate(2001, 6, 21) << "21.06.2001| г." << false;
        // The year has no digit yet, so the text ends at the separator before it. Compare the row
        // with "21.06.20".
        QTest::newRow("text after the last field, not yet") << suffix << held << "[10.09.2002 г.]"
                                                            << "21.06" << held << "21.06.|" << false;
    }

    void typing() {
        QFETCH(QString, format);
        QFETCH(QDate, held);
        QFETCH(QString, selected);
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QFETCH(QString, shown);
        QFETCH(bool, finished);
        const TDateFormat dateFormat(format);
        QString heldText;
        // SpanOf returns the selection and also writes the text without its marks to heldText.
        const TFieldSpan selection = SpanOf(selected, heldText);
        // Checks the row itself: were its text not what the format writes for the held date, the
        // selection would point into a different text.
        QCOMPARE(heldText, dateFormat.TextOf(held));
        TDateEntry entry(dateFormat, held, selection, kRange);
        // The entry takes its keys one at a time and in order; its date, text and selection are
        // read only after the last.
        for (const TDateKey key : KeysOf(dateFormat, keys)) entry.Type(key);
        QCOMPARE(entry.Date(), date);
        // The expected text stays in marked form, so one comparison covers both the text and the
        // selection, and a failure shows both.
        QCOMPARE(Marked(entry.Text(), entry.Selection()), shown);
        QCOMPARE(entry.Finished(), finished);
    }

    // Which characters are keys of the typing.
    void keyOfCharacter_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("digit");  // -1: a separator, -2: no key
        const QString ymd = QStringLiteral("yyyy/M/d");
        QTest::newRow("digit") << ymd << QChar(u'7') << 7;
        QTest::newRow("full-width digit") << ymd << QChar(u'５') << 5;
        // 0 and 9 are the ends of the block of full-width digits, where a range test could be off
        // by one.
        QTest::newRow("full-width digit 0") << ymd << QChar(u'０') << 0;
        QTest::newRow("full-width digit 9") << ymd << QChar(u'９') << 9;
        // The rows are named by code point, as "separator U+002F" for the slash, since blanks
        // would make names that can't be told apart. Separators that the format does not contain
        // are keys as well.
        for (const QChar c : {u'/', u'-', u'.', u' ', u'\u3000', u'／', u'－', u'．', u'。'})
            QTest::addRow("separator U+%04X", c.unicode()) << ymd << c << -1;
        // The right-to-left mark is a key because this format has it between its fields. The next
        // row shows that standing in the format is not enough for a letter.
        QTest::newRow("the locale's own mark") << QStringLiteral("d\u200F/M\u200F/yyyy") << QChar(u'\u200F') << -1;
        QTest::newRow("a letter of the locale's text") << QStringLiteral("d.MM.yyyy' г.'") << QChar(u'г') << -2;
        // A comma stands neither in this format nor among the separators taken above, so it is no
        // key.
        QTest::newRow("comma") << ymd << QChar(u',') << -2;
        QTest::newRow("letter") << ymd << QChar(u'x') << -2;
        QTest::newRow("full-width letter") << ymd << QChar(u'ｘ') << -2;
        QTest::newRow("full-width comma") << ymd << QChar(u'，') << -2;
        QTest::newRow("Zhuyin symbol") << ymd << QChar(u'ㄅ') << -2;
        QTest::newRow("年, not in this format") << ymd << QChar(u'年') << -2;
    }

    void keyOfCharacter() {
        QFETCH(QString, format);
        QFETCH(QChar, character);
        QFETCH(int, digit);
        const std::optional<TDateKey> key = DateKeyOf(TDateFormat(format), character);
        // Starts empty and is filled by one of the two lines below; the comparison then also tells
        // no key from a wrong key.
        std::optional<TDateKey> expected;  // none for -2
        if (digit == -1) expected = TDateKey::Separator();
        if (digit >= 0) expected = TDateKey::Digit(digit);
        QCOMPARE(key, expected);
    }

    // A format read: the text of a date in it, with the digits of each field where the
    // field's span says; written again, it shows what Qt shows for the format read.
    void format_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");  // of 21 June 2001
        QTest::newRow("year first") << "yyyy/M/d"
                                    << "2001/6/21";
        QTest::newRow("padded, day first") << "dd.MM.yyyy"
                                           << "21.06.2001";
        QTest::newRow("quoted text with a letter") << "d.MM.yyyy 'г'."
                                                   << "21.06.2001 г.";
        QTest::newRow("quoted characters") << "yyyy'年'M'月'd'日'"
                                           << "2001年6月21日";
        // Outside quoted text, two quotes stand for one quote character and do not open a
        // quotation.
        QTest::newRow("a quote, doubled") << "d''M''yyyy"
                                          << "21'6'2001";
        // Four quotes are two such pairs and give two characters, not a quotation that holds one
        // quote.
        QTest::newRow("two quotes") << "d''''M''''yyyy"
                                    << "21''6''2001";
        // The first quote opens the quotation, the next two give one quote character, and the last
        // closes it after the a.
        QTest::newRow("quoted text that begins with a quote") << "'''a' d/M/yyyy"
                                                              << "'a 21/6/2001";
        QTest::newRow("a quote inside quoted text") << "'it''s' d/M/yyyy"
                                                    << "it's 21/6/2001";
        // The leading text moves the fields along: the day begins at position 4, so spans counted
        // from the first field would be wrong.
        QTest::newRow("text before the fields") << "'Day' d, M yyyy"
                                                << "Day 21, 6 2001";
        // ddd must not count as a day field, or there would be four fields instead of three.
        QTest::newRow("the weekday's name kept as text") << "ddd d/M/yyyy"
                                                         << "ddd 21/6/2001";
    }

    void format() {
        QFETCH(QString, format);
        QFETCH(QString, text);
        const TDateFormat dateFormat(format);
        // The day, month and year are three different numbers, so mixed-up spans or fields can't
        // pass by chance.
        const QDate date(2001, 6, 21);
        QCOMPARE(dateFormat.TextOf(date), text);
        QCOMPARE(dateFormat.FieldCount(), 3);
        for (int field = 0; field < 3; ++field) {
            const TFieldSpan span = dateFormat.FieldSpans(date)[static_cast<size_t>(field)];
            const TDateField kind = dateFormat.FieldPart(field).Field;
            // toInt gives 0 for text that is no number, so a span that took in a slash or dot
            // fails here. A padded 06 reads as 6. The number expected follows the field's kind,
            // since the order of the fields differs between the rows.
            QCOMPARE(text.mid(span.Start, span.Length).toInt(), kind == TDateField::Year    ? 2001
                                                                : kind == TDateField::Month ? 6
                                                                                            : 21);
        }
        if (format.contains(QLatin1String("ddd"))) return;  // Qt writes the weekday's name there
        // The C locale keeps the comparison independent of the settings of the machine that runs
        // the test.
        const QLocale c = QLocale::c();
        // The two format strings may be spelt differently, for instance in their quoting; only
        // what Qt writes with them must be equal.
        QCOMPARE(c.toString(date, dateFormat.QtFormat()), c.toString(date, format));
    }

    // Keys that type nothing go past a date being typed; any other key is typing, or ends it.
    void keysThatTypeNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("typesNothing");
        const std::pair<const char*, Qt::Key> nothing[] = {
            {"Shift", Qt::Key_Shift},      {"Ctrl", Qt::Key_Control},           {"Alt", Qt::Key_Alt},
            {"AltGr", Qt::Key_AltGr},      {"Super", Qt::Key_Super_L},          {"right Super", Qt::Key_Super_R},
            {"Meta", Qt::Key_Meta},        {"Hyper", Qt::Key_Hyper_L},          {"Caps Lock", Qt::Key_CapsLock},
            {"Num Lock", Qt::Key_NumLock}, {"Scroll Lock", Qt::Key_ScrollLock},
        };
        // The cast is needed because the column holds an int. Passing the name through "%s" keeps
        // it from being read as a format string.
        for (const auto& [name, key] : nothing) QTest::addRow("%s", name) << int(key) << true;
        // Tab, Escape and Left type no character either, but they must not count as typing
        // nothing, since they can end an entry.
        const std::pair<const char*, Qt::Key> typing[] = {
            {"a digit", Qt::Key_1},           {"a separator", Qt::Key_Slash}, {"a letter", Qt::Key_A},
            {"Backspace", Qt::Key_Backspace}, {"Tab", Qt::Key_Tab},           {"Escape", Qt::Key_Escape},
            {"Left", Qt::Key_Left},           {"Space", Qt::Key_Space},
        };
        for (const auto& [name, key] : typing) QTest::addRow("%s", name) << int(key) << false;
    }
    void keysThatTypeNothing() {
        QFETCH(int, key);
        QFETCH(bool, typesNothing);
        // TypesNothing goes by the key code alone, without the format. A letter therefore counts
        // as typing here, although DateKeyOf gives no key for one.
        QCOMPARE(TypesNothing(key), typesNothing);
    }
};

// Runs the slots without an application object, so code tested here must not rely on one.
QTEST_APPLESS_MAIN(DateEntryTest)
#include "DateEntryTest.moc"
