#include "text/PastedDate.h"

#include "text/HalfWidth.h"
#include "text/SpokenText.h"
#include "text/WordsAroundDate.h"

#include <optional>
#include <vector>

namespace {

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

QString RangeText(TDateRange range) {
    return QStringLiteral("「西曆」欄的日期是%1至%2")
        .arg(GregorianDateText(range.First), GregorianDateText(range.Last));
}

}  // namespace

TPastedDate ReadPastedDate(const QString& text, const TDateFormat& format, TDateRange range) {
    const TWrittenDate written = ReadWrittenDate(text);
    if (written.Gregorian && range.Contains(*written.Gregorian))
        return {*written.Gregorian, {}, WordsAsideNote(written.WordsAside)};
    const QDate shown = AsShown(HalfWidth(text.normalized(QString::NormalizationForm_KC)).trimmed(), format, range);
    if (range.Contains(shown)) return {shown, {}, {}};
    if (written.Gregorian) return {{}, RangeText(range), {}};
    if (written.Lunar) return {{}, QStringLiteral("這是農曆日期：請貼到「年」「月」「日」欄"), {}};
    return {{}, written.Message, {}};
}

QDate PastedDate(const QString& text, const TDateFormat& format, TDateRange range) {
    return ReadPastedDate(text, format, range).Date;
}
