#include "text/WrittenDate.h"

#include "calendar/RocYear.h"
#include "text/HalfWidth.h"

#include <QRegularExpression>

// First form: year-first numbers and "2001年6月21日" / "民國90年6月21日"; numbers as lunar dates.
TWrittenDate ReadWrittenDate(const QString& text, TNumbersAre numbers) {
    const QString written = HalfWidth(text.normalized(QString::NormalizationForm_KC)).trimmed();
    TWrittenDate result;
    static const QRegularExpression lunarNumbers(QStringLiteral(R"(^(-?[0-9]{1,3})[\s/.-]+(閏)?\s*([0-9]{1,2})[\s/.-]+([0-9]{1,2})$)"));
    if (numbers == TNumbersAre::Lunar) {
        const QRegularExpressionMatch match = lunarNumbers.match(written);
        if (match.hasMatch()) {
            result.Lunar = TWrittenLunarDate{match.captured(1).toInt(), match.captured(3).toInt(), match.hasCaptured(2),
                                             match.captured(4).toInt()};
            return result;
        }
    }
    static const QRegularExpression gregorian(
        QStringLiteral(R"(^(?:(民國)\s*(前)?\s*)?([0-9]{1,4})\s*(?:年|[/.-])\s*([0-9]{1,2})\s*(?:月|[/.-])\s*([0-9]{1,2})\s*日?$)"));
    const QRegularExpressionMatch match = gregorian.match(written);
    if (match.hasMatch()) {
        int year = match.captured(3).toInt();
        if (match.hasCaptured(1)) year = LunarCalendar::GregorianYearOf(match.hasCaptured(2) ? -year : year);
        const QDate date(year, match.captured(4).toInt(), match.captured(5).toInt());
        if (date.isValid()) result.Gregorian = date;
    }
    if (!result.IsDate()) result.Message = QStringLiteral("「%1」不是看得懂的日期").arg(written);
    return result;
}
