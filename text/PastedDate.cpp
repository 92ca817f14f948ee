#include "text/PastedDate.h"

#include "calendar/RocYear.h"
#include "text/HalfWidth.h"

#include <QRegularExpression>

#include <optional>
#include <vector>

namespace {

// "2001-06-21", "2001.6.21", "2001/6/21", "2001 6 21": always year, month, day, between
// them the separators that typing takes.
QDate YearFirst(const QString& text) {
    static const QRegularExpression form = [] {
        const QString separator = QStringLiteral(R"((?:\s*[%1]\s*|\s+))")
                                      .arg(QRegularExpression::escape(QString::fromUtf16(kDateSeparators)));
        return QRegularExpression(QStringLiteral(R"(^([0-9]{4})%1([0-9]{1,2})%1([0-9]{1,2})$)").arg(separator));
    }();
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return {};
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

// "2001年6月21日", "民國90年6月21日", "民國前1年6月21日".
QDate InChinese(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^(?:(民國)\s*(前)?\s*)?([0-9]{1,4})\s*年\s*([0-9]{1,2})\s*月\s*([0-9]{1,2})\s*日$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return {};
    int year = match.captured(3).toInt();
    if (match.hasCaptured(1)) {
        if (year == 0) return {};                                                    // the ROC has no year 0
        year = LunarCalendar::GregorianYearOf(match.hasCaptured(2) ? -year : year);  // 民國前: before year 1
    }
    return QDate(year, match.captured(4).toInt(), match.captured(5).toInt());
}

// As the picker shows it: the keys of the text typed over the whole date, which must make
// a date with the last of them. The format's own text before the first field and after the
// last one may stand there.
QDate AsShown(QString text, const TDateFormat& format, TDateRange range) {
    const std::vector<TDatePart>& parts = format.Parts();
    if (!parts.empty() && !parts.front().IsField && text.startsWith(parts.front().Literal.trimmed()))
        text = text.mid(parts.front().Literal.trimmed().size()).trimmed();
    if (!parts.empty() && !parts.back().IsField && text.endsWith(parts.back().Literal.trimmed()))
        text = text.chopped(parts.back().Literal.trimmed().size()).trimmed();
    if (text.isEmpty() || !text.front().isDigit()) return {};
    TDateEntry entry(format, QDate(), TFieldSpan{}, range);
    for (const QChar c : text) {
        const std::optional<TDateKey> key = DateKeyOf(format, c);
        if (!key || entry.Finished()) return {};
        entry.Type(*key);
    }
    return entry.Date();  // the date held, none, while the keys make no date within the range
}

}  // namespace

QDate PastedDate(const QString& text, const TDateFormat& format, TDateRange range) {
    const QString written = HalfWidth(text.normalized(QString::NormalizationForm_KC)).trimmed();
    for (const QDate& date : {YearFirst(written), InChinese(written), AsShown(written, format, range)})
        if (range.Contains(date)) return date;
    return {};
}
