#include "text/WrittenDate.h"

#include "calendar/LunarNameTables.h"
#include "calendar/LunarYearTable.h"
#include "calendar/RangeMessages.h"
#include "calendar/RocYear.h"
#include "text/ChineseNumber.h"
#include "text/HalfWidth.h"
#include "text/JapaneseEra.h"
#include "text/SpokenText.h"
#include "text/Utf8Text.h"
#include "text/WordsAroundDate.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Longer than any date written by hand: the reader does not look further.
constexpr qsizetype kMaxLength = 100;
// How much of a text a message quotes.
constexpr qsizetype kQuoted = 16;

// A piece of the text for a message, as written: at most kQuoted characters (a character
// outside the BMP is one, its surrogate pair kept whole), an unprintable one as U+FFFD.
QString Quoted(QStringView text) {
    QString shown;
    qsizetype at = 0;
    for (qsizetype count = 0; at < text.size() && count < kQuoted; ++count) {
        const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        if (QChar::isPrint(code))
            shown += text.mid(at, pair ? 2 : 1);
        else
            shown += QChar::ReplacementCharacter;
        at += pair ? 2 : 1;
    }
    if (at < text.size()) shown += QStringLiteral("…");
    return QStringLiteral("「%1」").arg(shown);
}

TWrittenDate Refused(const QString& message) {
    TWrittenDate refused;
    refused.Message = message;
    return refused;
}

// The UTF-16 unit of a name of one character of the BMP written in UTF-8 (three bytes); 0
// for the empty name.
constexpr char16_t Utf16UnitOf(std::string_view name) {
    if (name.size() != 3) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(name[i])); };
    return static_cast<char16_t>(((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu));
}
template <std::size_t N>
constexpr std::array<char16_t, N> Utf16UnitsOf(const std::array<std::string_view, N>& names) {
    std::array<char16_t, N> units{};
    for (std::size_t i = 0; i < N; ++i) units[i] = Utf16UnitOf(names[i]);
    return units;
}
// The engine's stems and branches, 1..10 and 1..12, as characters to compare with the text.
constexpr std::array<char16_t, 11> kStems = Utf16UnitsOf(LunarCalendar::HeavenlyStems);
constexpr std::array<char16_t, 13> kBranches = Utf16UnitsOf(LunarCalendar::EarthlyBranches);
static_assert(kStems[1] == u'甲' && kStems[10] == u'癸' && kBranches[1] == u'子' && kBranches[12] == u'亥');

template <std::size_t N>
std::optional<int> IndexOf(const std::array<char16_t, N>& names, QChar c) {
    for (std::size_t i = 1; i < N; ++i)
        if (names[i] == c.unicode()) return static_cast<int>(i);
    return std::nullopt;
}

// How a year is counted in the text.
enum class TYearCount : unsigned char { None, Plain, Roc, Japanese, Xuantong };

// The pieces of a date in Chinese, as read from left to right.
struct TPieces {
    bool LunarMark = false;            // 農曆, 陰曆, 舊曆, or a piece that only lunar dates have
    bool GregorianMark = false;        // 西曆, 國曆
    bool CommonEra = false;            // 西元, 公元: a year so counted, most often of a Gregorian date
    QString LunarWord, GregorianWord;  // the first piece that marked each, for a message
    TYearCount Count = TYearCount::None;
    int Year = 0;  // as written, in its count
    const TJapaneseEra* Era = nullptr;
    bool BeforeRoc = false;                                // 民前, 民國前
    std::optional<LunarCalendar::TStemBranch> StemBranch;  // 1..10, 1..12
    QString Sexagenary;                                    // as written, "丙辰"
    std::optional<int> Month;
    bool Leap = false;
    std::optional<int> Day;
    QStringView YearText;            // the year as written, for a message: a view of the text read
    std::optional<int> BracketYear;  // a Gregorian year in brackets beside an era's year: 民國34年(1945年)
    QString BracketText;             // as written, "1945年"
};

class TReader {
public:
    explicit TReader(QStringView text) : text_(text) {}

    // Reads the whole text into pieces; a message when some of it is not a piece of a date.
    std::optional<QString> Read(TPieces& pieces) {
        Blanks();
        Marks(pieces);
        if (!Sexagenary(pieces)) return error_;  // 歲次辛卯民國四十年
        Marks(pieces);
        if (!Year(pieces) || !Bracket(pieces)) return error_;
        Marks(pieces);
        if (!Sexagenary(pieces) || !BareSexagenaryBesideYear(pieces)) return error_;
        Marks(pieces);
        if (!MonthAndDay(pieces)) return error_;
        Blanks();
        if (pos_ < text_.size()) return QStringLiteral("看不懂%1").arg(Quoted(text_.mid(pos_)));
        return std::nullopt;
    }

private:
    QStringView text_;
    qsizetype pos_ = 0;
    QString error_;
    bool bareSexagenary_ = false;  // a sexagenary name without 年 or 歲次

    static bool IsBlank(QChar c) {
        const char16_t u = c.unicode();
        if (u < 0x80) return u == u' ' || (u >= u'\t' && u <= u'\r');
        return !(u >= 0x4E00 && u <= 0x9FFF) && c.isSpace();  // no ideograph is a blank
    }
    // The text from `start` to the reading place, without the blanks before the place.
    QStringView Before(qsizetype start) const {
        qsizetype end = pos_;
        while (end > start && IsBlank(text_[end - 1])) --end;
        return text_.mid(start, end - start);
    }
    void Blanks() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    }
    // A word at the reading place: taken, with the blanks after it. Compared unit by unit, as
    // the reader tries many words at each place.
    bool Take(std::u16string_view word) {
        const auto length = static_cast<qsizetype>(word.size());
        if (text_.size() - pos_ < length) return false;
        for (qsizetype i = 0; i < length; ++i)
            if (text_[pos_ + i].unicode() != word[static_cast<std::size_t>(i)]) return false;
        pos_ += length;
        Blanks();
        return true;
    }
    template <std::size_t N>
    std::optional<QString> TakeAny(const std::array<const char16_t*, N>& words) {
        for (const char16_t* word : words)
            if (Take(word)) return QString::fromUtf16(word);
        return std::nullopt;
    }
    template <std::size_t N>
    bool TakeAnyOf(const std::array<const char16_t*, N>& words) {
        return std::any_of(words.begin(), words.end(), [this](const char16_t* word) { return Take(word); });
    }
    // A run of numerals and its value; the value is none when the run writes no number.
    std::optional<std::optional<int>> Number(QStringView* written = nullptr) {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && IsNumeral(text_[pos_])) ++pos_;
        if (pos_ == start) return std::nullopt;
        const QStringView run = text_.mid(start, pos_ - start);
        if (written) *written = run;
        Blanks();
        return NumberOf(run);
    }
    bool Fail(const QString& message) {
        error_ = message;
        return false;
    }

    void Marks(TPieces& pieces) {
        static constexpr std::array<const char16_t*, 3> lunar = {u"農曆", u"陰曆", u"舊曆"};
        static constexpr std::array<const char16_t*, 2> gregorian = {u"西曆", u"國曆"};
        for (;;) {
            if (const std::optional<QString> word = TakeAny(lunar)) {
                pieces.LunarMark = true;
                if (pieces.LunarWord.isEmpty()) pieces.LunarWord = *word;
            } else if (const std::optional<QString> other = TakeAny(gregorian)) {
                pieces.GregorianMark = true;
                if (pieces.GregorianWord.isEmpty()) pieces.GregorianWord = *other;
            } else {
                return;
            }
        }
    }

    // A year's number, or 元 for the first year of an era; then 年.
    // The era is the text from eraStart to the reading place.
    bool EraYear(TPieces& pieces, qsizetype eraStart) {
        const QStringView era = Before(eraStart);
        QStringView written;
        if (pos_ < text_.size() && text_[pos_] == u'元') {
            written = text_.mid(pos_, 1);
            Take(u"元");
            pieces.Year = 1;
        } else if (const auto number = Number(&written)) {
            if (!*number) return Fail(QStringLiteral("看不懂%1的年份%2").arg(era, Quoted(written)));
            pieces.Year = **number;
        } else {
            return Fail(QStringLiteral("%1之後要有年份").arg(era));
        }
        const QStringView eraAndYear = Before(eraStart);
        if (pieces.Count == TYearCount::Roc && pos_ < text_.size() && IsSeparator(text_[pos_])) {
            pieces.YearText = eraAndYear;
            return ShortRocDate(pieces, eraAndYear);
        }
        if (!Take(u"年")) return Fail(QStringLiteral("%1之後要有「年」").arg(Quoted(eraAndYear)));
        pieces.YearText = Before(eraStart);
        return true;
    }

    static bool IsSeparator(QChar c) { return c == u'.' || c == u'/' || c == u'-'; }

    // After 民國 and its year, the month and day as numbers with the same separator twice:
    // 民國70.10.10, 民70/10/10, 民國70-10-10.
    bool ShortRocDate(TPieces& pieces, QStringView year) {
        const QChar separator = text_[pos_];
        ++pos_;
        Blanks();
        const std::optional<int> month = ShortField(QStringLiteral("月份"));
        if (!month) return false;
        if (pos_ >= text_.size() || text_[pos_] != separator)
            return Fail(QStringLiteral("%1之後的月和日要用同樣的「%2」分開").arg(Quoted(year), separator));
        ++pos_;
        Blanks();
        const std::optional<int> day = ShortField(QStringLiteral("日子"));
        if (!day) return false;
        pieces.Month = month;
        pieces.Day = day;
        return true;
    }
    std::optional<int> ShortField(const QString& name) {
        QStringView written;
        const auto number = Number(&written);
        if (!number) {
            Fail(QStringLiteral("%1之後要有%2").arg(Quoted(text_.left(pos_).trimmed()), name));
            return std::nullopt;
        }
        if (!*number) {
            Fail(QStringLiteral("看不懂%1%2").arg(name, Quoted(written)));
            return std::nullopt;
        }
        return *number;
    }

    bool Year(TPieces& pieces) {
        static constexpr std::array<const char16_t*, 3> roc = {u"中華民國", u"民國", u"民"};
        const qsizetype eraStart = pos_;
        if (TakeAnyOf(roc)) {
            pieces.Count = TYearCount::Roc;
            pieces.BeforeRoc = Take(u"前");
            return EraYear(pieces, eraStart);
        }
        for (const TJapaneseEra& era : kJapaneseEras) {
            if (Take(era.Name)) {
                pieces.Count = TYearCount::Japanese;
                pieces.Era = &era;
                return EraYear(pieces, eraStart);
            }
        }
        if (Take(u"宣統")) {
            pieces.Count = TYearCount::Xuantong;
            pieces.LunarMark = true;
            if (pieces.LunarWord.isEmpty()) pieces.LunarWord = QStringLiteral("宣統");
            return EraYear(pieces, eraStart);
        }
        pieces.CommonEra = Take(u"西元") || Take(u"公元");
        // A number followed by 年; anything else is the month, read next.
        const qsizetype start = pos_;
        QStringView written;
        const auto number = Number(&written);
        if (!number || !Take(u"年")) {
            pos_ = start;
            return true;
        }
        if (!*number) return Fail(QStringLiteral("看不懂年份%1").arg(Quoted(written)));
        pieces.Count = TYearCount::Plain;
        pieces.Year = **number;
        pieces.YearText = Before(start);
        return true;
    }

    // 歲次丙辰, 丙辰年; beside an ROC or 宣統 year also 丙辰 alone (民國四十年辛卯), checked by
    // BareSexagenaryBesideYear once the year is read.
    bool Sexagenary(TPieces& pieces) {
        const bool named = Take(u"歲次");
        if (pos_ + 2 > text_.size()) return !named || Fail(QStringLiteral("「歲次」之後要有干支"));
        const std::optional<int> stemIndex = IndexOf(kStems, text_[pos_]);
        const std::optional<int> branchIndex = IndexOf(kBranches, text_[pos_ + 1]);
        if (!stemIndex || !branchIndex) return !named || Fail(QStringLiteral("「歲次」之後要有干支"));
        const QString stem = text_.mid(pos_, 1).toString(), branch = text_.mid(pos_ + 1, 1).toString();
        pos_ += 2;
        Blanks();
        const bool year = Take(u"年");
        if (pieces.StemBranch)
            return Fail(QStringLiteral("寫了兩個干支：%1").arg(Quoted(pieces.Sexagenary + stem + branch)));
        bareSexagenary_ = !named && !year;
        if ((*stemIndex - *branchIndex) % 2 != 0)
            return Fail(QStringLiteral("%1不是干支紀年").arg(Quoted(stem + branch)));
        pieces.StemBranch = LunarCalendar::TStemBranch{*stemIndex, *branchIndex};
        pieces.Sexagenary = stem + branch;
        pieces.LunarMark = true;
        if (pieces.LunarWord.isEmpty()) pieces.LunarWord = stem + branch;
        return true;
    }

    bool BareSexagenaryBesideYear(const TPieces& pieces) {
        if (!bareSexagenary_ || pieces.Count == TYearCount::Roc || pieces.Count == TYearCount::Xuantong) return true;
        return Fail(QStringLiteral("干支%1之後要有「年」").arg(Quoted(pieces.Sexagenary)));
    }

    // A Gregorian year in brackets after an era's year: 民國34年(1945年), 昭和20年(西元1945年).
    bool Bracket(TPieces& pieces) {
        if (!Take(u"(")) return true;
        if (pieces.Count != TYearCount::Roc && pieces.Count != TYearCount::Japanese &&
            pieces.Count != TYearCount::Xuantong)
            return Fail(QStringLiteral("括號中的西元年要寫在民國、宣統或日本年號的年份之後"));
        const bool commonEra = Take(u"西元") || Take(u"公元");
        QStringView written;
        const auto number = Number(&written);
        if (!number || !*number) return Fail(QStringLiteral("括號中要寫西元年，如「(1945年)」"));
        pieces.BracketYear = *number;
        pieces.BracketText =
            (commonEra ? QStringLiteral("西元") : QString()) + written.toString() + QStringLiteral("年");
        Take(u"年");
        if (!Take(u")"))
            return Fail(QStringLiteral("括號%1沒有寫完").arg(Quoted(QStringLiteral("(") + pieces.BracketText)));
        return true;
    }

    bool MonthAndDay(TPieces& pieces) {
        if (pos_ >= text_.size() || pieces.Day) return true;  // a year alone, or a short ROC date
        if (Take(u"閏")) {
            pieces.Leap = true;
            pieces.LunarMark = true;
            if (pieces.LunarWord.isEmpty()) pieces.LunarWord = QStringLiteral("閏");
        }
        static constexpr std::array<const char16_t*, 3> named = {u"正月", u"冬月", u"臘月"};
        static constexpr std::array<int, 3> namedMonths = {1, 11, 12};
        for (std::size_t i = 0; i < named.size(); ++i) {
            if (Take(named[i])) {
                pieces.Month = namedMonths[i];
                pieces.LunarMark = true;
                if (pieces.LunarWord.isEmpty()) pieces.LunarWord = QString::fromUtf16(named[i]);
            }
        }
        if (!pieces.Month) {
            QStringView written;
            const auto number = Number(&written);
            if (!number) return Fail(QStringLiteral("看不懂%1").arg(Quoted(text_.mid(pos_))));
            if (!*number || !Take(u"月")) return Fail(QStringLiteral("看不懂月份%1").arg(Quoted(written)));
            pieces.Month = *number;
        }
        if (Take(u"初")) {
            QStringView written;
            const auto number = Number(&written);
            if (!number || !*number || **number < 1 || **number > 10)
                return Fail(QStringLiteral("看不懂日子%1").arg(Quoted(QStringLiteral("初") + written.toString())));
            pieces.Day = *number;
            pieces.LunarMark = true;
            if (pieces.LunarWord.isEmpty()) pieces.LunarWord = QStringLiteral("初") + written.toString();
            Take(u"日");
            return true;
        }
        QStringView written;
        const auto number = Number(&written);
        if (!number) return Fail(QStringLiteral("%1之後要有日子").arg(Quoted(text_.left(pos_).trimmed())));
        if (!*number) return Fail(QStringLiteral("看不懂日子%1").arg(Quoted(written)));
        pieces.Day = *number;
        Take(u"日") || Take(u"號");
        return true;
    }
};

// A message when the Gregorian year in brackets is not the year written before it.
std::optional<QString> BracketDisagrees(const TPieces& pieces, int gregorianYear) {
    if (!pieces.BracketYear || *pieces.BracketYear == gregorianYear) return std::nullopt;
    return QStringLiteral("%1是%2年，不是%3").arg(Quoted(pieces.YearText)).arg(gregorianYear).arg(pieces.BracketText);
}

// The ROC years of the table whose sexagenary name is the one written.
std::vector<int> YearsNamed(int stem, int branch) {
    std::vector<int> years;
    for (int year = -1; year <= 100; ++year) {
        if (year == 0) continue;
        const LunarCalendar::TStemBranch name = LunarCalendar::StemBranchOf(year);
        if (name.Stem == stem && name.Branch == branch) years.push_back(year);
    }
    return years;
}

// A lunar date from its pieces; the year as the window's ROC year.
TWrittenDate LunarFrom(const TPieces& pieces, const QString& written) {
    if (pieces.GregorianMark)
        return Refused(QStringLiteral("%1與%2不能並用：日期是西曆還是農曆？")
                           .arg(Quoted(pieces.GregorianWord), Quoted(pieces.LunarWord)));
    if (pieces.Count == TYearCount::Japanese)
        return Refused(QStringLiteral("%1紀年的日期是西曆，不能有%2")
                           .arg(Quoted(QString::fromUtf16(pieces.Era->Name)), Quoted(pieces.LunarWord)));
    TWrittenLunarDate lunar;
    switch (pieces.Count) {
        case TYearCount::None:
            break;
        case TYearCount::Plain:
            if (pieces.Year < 1000)
                return Refused(QStringLiteral("%1是民國還是西元？請寫明").arg(Quoted(pieces.YearText)));
            lunar.Year = LunarCalendar::RocYearOf(pieces.Year);
            break;
        case TYearCount::Roc:
            if (pieces.Year == 0) return Refused(QStringLiteral("民國沒有0年"));
            lunar.Year = pieces.BeforeRoc ? -pieces.Year : pieces.Year;
            break;
        case TYearCount::Xuantong:
            // 宣統元年 is 1909, the lunar year of ROC year -3.
            lunar.Year = LunarCalendar::RocYearOf(1908 + pieces.Year);
            break;
        case TYearCount::Japanese:
            break;
    }
    if (lunar.Year && (*lunar.Year < -1 || *lunar.Year > 100))
        return Refused(FromUtf8(LunarCalendar::kLunarYearRangeMessage));
    if (lunar.Year)
        if (const std::optional<QString> message =
                BracketDisagrees(pieces, LunarCalendar::GregorianYearOf(*lunar.Year)))
            return Refused(*message);
    if (pieces.StemBranch) {
        const std::vector<int> named = YearsNamed(pieces.StemBranch->Stem, pieces.StemBranch->Branch);
        if (lunar.Year) {
            const LunarCalendar::TStemBranch name = LunarCalendar::StemBranchOf(*lunar.Year);
            if (name.Stem != pieces.StemBranch->Stem || name.Branch != pieces.StemBranch->Branch)
                return Refused(QStringLiteral("%1是%2年，不是%3年")
                                   .arg(RocYearText(*lunar.Year),
                                        FromUtf8(LunarCalendar::YearStemName(*lunar.Year)) +
                                            FromUtf8(LunarCalendar::YearBranchName(*lunar.Year)),
                                        pieces.Sexagenary));
        } else if (named.size() == 1) {
            lunar.Year = named.front();
        } else {
            QStringList years;
            for (const int year : named) years += RocYearText(year);
            return Refused(
                QStringLiteral("%1年可以是%2：請寫明民國年").arg(pieces.Sexagenary, years.join(QStringLiteral("或"))));
        }
    }
    if (!pieces.Month || !pieces.Day) return Refused(QStringLiteral("%1沒有月和日").arg(Quoted(written)));
    if (*pieces.Month < 1 || *pieces.Month > 12) return Refused(QStringLiteral("農曆沒有%1月").arg(*pieces.Month));
    if (*pieces.Day < 1 || *pieces.Day > 30)
        return Refused(QStringLiteral("農曆的日子是初一至三十，沒有%1日").arg(*pieces.Day));
    lunar.Month = *pieces.Month;
    lunar.IsLeapMonth = pieces.Leap;
    lunar.Day = *pieces.Day;
    TWrittenDate date;
    date.Lunar = lunar;
    return date;
}

// A Gregorian date from its pieces.
TWrittenDate GregorianFrom(const TPieces& pieces, const QString& written) {
    if (!pieces.Month || !pieces.Day || pieces.Count == TYearCount::None)
        return Refused(QStringLiteral("%1不是完整的日期：要有年、月、日").arg(Quoted(written)));
    int year = pieces.Year;
    switch (pieces.Count) {
        case TYearCount::Plain:
            if (year < 1000)
                return Refused(QStringLiteral("%1是民國還是西元？請寫「民國%2年」或「%3年」")
                                   .arg(Quoted(pieces.YearText))
                                   .arg(year)
                                   .arg(year + 1911));
            break;
        case TYearCount::Roc:
            if (year == 0) return Refused(QStringLiteral("民國沒有0年"));
            year = LunarCalendar::GregorianYearOf(pieces.BeforeRoc ? -year : year);
            break;
        case TYearCount::Japanese:
            year = pieces.Era->FirstYear + year - 1;
            break;
        case TYearCount::None:
        case TYearCount::Xuantong:
            break;
    }
    if (const std::optional<QString> message = BracketDisagrees(pieces, year)) return Refused(*message);
    if (*pieces.Month < 1 || *pieces.Month > 12) return Refused(QStringLiteral("西曆沒有%1月").arg(*pieces.Month));
    const QDate date(year, *pieces.Month, *pieces.Day);
    if (!date.isValid())
        return Refused(QStringLiteral("%1年%2月沒有%3日").arg(year).arg(*pieces.Month).arg(*pieces.Day));
    if (pieces.Era && !pieces.Era->Holds(date)) {
        const TJapaneseEra& era = *pieces.Era;
        return Refused(QStringLiteral("%1年間為%2至%3，%4不在其中")
                           .arg(QString::fromUtf16(era.Name), GregorianDateText(era.First()),
                                GregorianDateText(era.Last()), GregorianDateText(date)));
    }
    TWrittenDate result;
    result.Gregorian = date;
    return result;
}

// Whether a text may be a date of numbers alone, which starts with a digit or a minus: the
// regular expressions below are not tried on the others (the record forms, 民國...).
bool StartsAsNumbers(QStringView text) { return !text.isEmpty() && (text.front().isDigit() || text.front() == u'-'); }

// Numbers alone: "2001-06-21", "2001.6.21", "2001/6/21", "2001 6 21"; as lunar dates also
// "65/8/12", "65 閏8 12", "-1/8/19".
std::optional<TWrittenDate> Numbers(const QString& text, TNumbersAre numbers) {
    if (!StartsAsNumbers(text)) return std::nullopt;
    // A year written last ("1/24/2001", "24.1.2001"): which of the others is the month is not
    // for us to guess.
    static const QRegularExpression yearLast(QStringLiteral(R"(^\d{1,2}\s*[/.-]\s*\d{1,2}\s*[/.-]\s*\d{4}$)"));
    if (yearLast.match(text).hasMatch())
        return Refused(QStringLiteral("%1：看不出哪個是月：請寫成年/月/日").arg(Quoted(text)));
    // Eight digits, as the picker takes them typed: 20010621.
    static const QRegularExpression eightDigits(QStringLiteral(R"(^([0-9]{4})([0-9]{2})([0-9]{2})$)"));
    if (const QRegularExpressionMatch digits = eightDigits.match(text); digits.hasMatch())
        return Numbers(QStringLiteral("%1-%2-%3").arg(digits.captured(1), digits.captured(2), digits.captured(3)),
                       numbers);
    static const QRegularExpression form(
        QStringLiteral(R"(^(-?[0-9]{1,4})(?:\s*[/.-]\s*|\s+)(閏\s*)?([0-9]{1,2})(?:\s*[/.-]\s*|\s+)([0-9]{1,2})$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const int year = match.captured(1).toInt(), month = match.captured(3).toInt(), day = match.captured(4).toInt();
    const bool leap = match.hasCaptured(2);
    if (numbers == TNumbersAre::Lunar || leap) {
        TPieces pieces;
        pieces.Count = year >= 1000 ? TYearCount::Plain : TYearCount::Roc;
        pieces.BeforeRoc = year < 0;
        pieces.Year = year < 0 ? -year : year;
        pieces.YearText = match.capturedView(1);
        pieces.Month = month;
        pieces.Leap = leap;
        pieces.Day = day;
        return LunarFrom(pieces, text);
    }
    // "90/1/1" (or "090/01/01"), as ROC dates are often written: a Gregorian date must say so.
    if (year > 0 && match.captured(1).size() < 4)
        return Refused(QStringLiteral("%1是民國還是西元？請寫「民國%2年%3月%4日」或「%5/%3/%4」")
                           .arg(Quoted(match.captured(1)))
                           .arg(year)
                           .arg(month)
                           .arg(day)
                           .arg(year + 1911));
    if (match.captured(1).size() != 4 || year < 0) return std::nullopt;
    if (month < 1 || month > 12) return Refused(QStringLiteral("西曆沒有%1月").arg(month));
    const QDate date(year, month, day);
    if (!date.isValid()) return Refused(QStringLiteral("%1年%2月沒有%3日").arg(year).arg(month).arg(day));
    TWrittenDate result;
    result.Gregorian = date;
    return result;
}

// Numbers that are not a date of numbers: the field that is wrong, named by its place (year,
// month, day as the numbers' dates write them), or digits alone that are not eight.
std::optional<TWrittenDate> NumbersMessage(const QString& text) {
    if (!StartsAsNumbers(text)) return std::nullopt;
    static const QRegularExpression digitsAlone(QStringLiteral(R"(^[0-9]+$)"));
    if (digitsAlone.match(text).hasMatch())
        return Refused(QStringLiteral("%1：只寫數字的日期要有八位，年月日，如20010621").arg(Quoted(text)));
    static const QRegularExpression fields(
        QStringLiteral(R"(^(-?[0-9][^/.\-\s]*)\s*([/.-])\s*([^/.\-\s]+)\s*\2\s*([^/.\-\s]+)$)"));
    const QRegularExpressionMatch match = fields.match(text);
    if (!match.hasMatch()) return std::nullopt;
    static const QRegularExpression year(QStringLiteral(R"(^-?[0-9]{1,4}$)"));
    static const QRegularExpression month(QStringLiteral(R"(^(閏)?[0-9]{1,2}$)"));
    static const QRegularExpression day(QStringLiteral(R"(^[0-9]{1,2}$)"));
    const std::array<std::pair<const QRegularExpression*, const char16_t*>, 3> places = {
        {{&year, u"年份"}, {&month, u"月份"}, {&day, u"日子"}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QString field = match.captured(i == 0 ? 1 : static_cast<int>(i) + 2);
        if (!places[i].first->match(field).hasMatch())
            return Refused(QStringLiteral("%1：看不懂%2%3")
                               .arg(Quoted(text), QString::fromUtf16(places[i].second), Quoted(field)));
    }
    return std::nullopt;
}

// ASCII but its controls, and the CJK ideographs of the BMP with 〇: characters that the
// normal form NFKC and the half-width forms leave as they are, and that no reader refuses.
bool IsPlainCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7F) || (u >= 0x4E00 && u <= 0x9FFF) || u == 0x3007;
}

// Whether a text holds a character that no written date has: a control character, or half of
// a surrogate pair without its other half.
bool HasStrayCharacter(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsPlainCharacter(c)) continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || (c.category() == QChar::Other_Control && !c.isSpace())) return true;
    }
    return false;
}

// The date of a text in half-width forms, trimmed, without the words around it.
TWrittenDate ReadDate(const QString& written, TNumbersAre numbers) {
    if (const std::optional<TWrittenDate> plain = Numbers(written, numbers)) return *plain;
    if (const std::optional<TWrittenDate> message = NumbersMessage(written)) return *message;
    TPieces pieces;
    if (const std::optional<QString> message = TReader(written).Read(pieces))
        return Refused(QStringLiteral("%1：%2").arg(Quoted(written), *message));
    const bool lunar = pieces.LunarMark || (numbers == TNumbersAre::Lunar && !pieces.GregorianMark &&
                                            !pieces.CommonEra && pieces.Count != TYearCount::Japanese);
    return lunar ? LunarFrom(pieces, written) : GregorianFrom(pieces, written);
}

}  // namespace

TWrittenDate ReadWrittenDate(const QString& text, TNumbersAre numbers) {
    if (text.size() > kMaxLength * 4) return Refused(QStringLiteral("文字太長，不像一個日期"));
    QString written;
    if (std::all_of(text.cbegin(), text.cend(), IsPlainCharacter)) {
        // As the forms below would leave it, without their copies: blanks are ASCII here.
        qsizetype first = 0, end = text.size();
        while (first < end && text[first] == u' ') ++first;
        while (end > first && text[end - 1] == u' ') --end;
        written = first == 0 && end == text.size() ? text : text.sliced(first, end - first);
    } else {
        if (HasStrayCharacter(text)) return Refused(QStringLiteral("文字中有控制字元或無效的字元，不像一個日期"));
        written = HalfWidth(text.normalized(QString::NormalizationForm_KC));
        written.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });  // a BOM, zero-width marks
        written = written.trimmed();
    }
    if (written.isEmpty()) return Refused(QStringLiteral("沒有日期"));
    if (written.size() > kMaxLength) return Refused(QStringLiteral("文字太長，不像一個日期"));
    const TWordsAroundDate around = SetAsideWordsAroundDate(written);
    TWrittenDate read = ReadDate(around.Words.isEmpty() ? written : around.Date.toString(), numbers);
    if (read.IsDate()) read.WordsAside = around.Words;
    return read;
}
