#include "text/LunarDateNote.h"

#include "calendar/LunarCalendar.h"
#include "calendar/LunarDayCount.h"
#include "calendar/LunarNameTables.h"
#include "text/SpokenText.h"
#include "text/Utf8Text.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string_view>

namespace {

using LunarCalendar::TDecodedLunarYear;

// A month as asked: its name, or its number where no month has it.
QString AskedMonth(int32_t month, bool leap) {
    const QString name = month >= 1 && month <= 12
                             ? FromUtf8(LunarCalendar::MonthNames[static_cast<std::size_t>(month)])
                             : QStringLiteral("%1月").arg(month);
    return leap ? FromUtf8(LunarCalendar::kLeapMark) + name : name;
}

// A day as asked: 初五, 三十日, 31日.
QString AskedDay(int32_t day) {
    if (day >= 1 && day <= 10) return FromUtf8(LunarCalendar::DayNames[static_cast<std::size_t>(day)]);
    if (day >= 11 && day <= 30)
        return FromUtf8(LunarCalendar::DayNames[static_cast<std::size_t>(day)]) + QStringLiteral("日");
    return QStringLiteral("%1日").arg(day);
}

int32_t RegularMonthDays(const TDecodedLunarYear& year, int32_t month) {
    return year.LunarMonthDays[static_cast<std::size_t>(month)];
}

// What is wrong with a lunar date, and what the window's count makes of it.
struct TLunarDateFault {
    QString Reasons;           // 民國90年六月只有29天
    QString Asked;             // 六月三十日
    QString Counted;           // 七月初一; empty where the count leaves the table
    bool LeapIgnored = false;  // only the leap mark is wrong: the count reads the regular month
};

std::optional<TLunarDateFault> FaultOf(const LunarCalendar::TLunarDate& asked) {
    const int32_t year = asked.Year, month = asked.Month, day = asked.Day;
    if (LunarCalendar::LunarYearRow(year) < 0 || month < -13 || month > 13) return std::nullopt;
    const TDecodedLunarYear& record = LunarCalendar::LunarYearRecord(year);
    const bool hasLeap = record.LeapMonth != LunarCalendar::kNoLeapMonth;
    const bool regularMonth = month >= 1 && month <= 12;

    QStringList reasons;
    bool leapOnlyIgnored = false;
    if (!regularMonth) {
        reasons += QStringLiteral("農曆沒有%1月").arg(month);
    } else if (asked.IsLeapMonth && !hasLeap) {
        reasons += QStringLiteral("%1沒有閏月").arg(RocYearText(year));
        leapOnlyIgnored = true;
    } else if (asked.IsLeapMonth && record.LeapMonth != month) {
        reasons += QStringLiteral("%1只有%2").arg(RocYearText(year), AskedMonth(record.LeapMonth, true));
    }
    // The month whose days the count runs through: the asked one, or the regular month when
    // the year has no leap month at all.
    if (regularMonth && (!asked.IsLeapMonth || !hasLeap || record.LeapMonth == month)) {
        const bool inLeap = asked.IsLeapMonth && hasLeap;
        const int32_t length = inLeap ? record.LeapMonthDays : RegularMonthDays(record, month);
        if (day > length) {
            // The year once: 民國91年沒有閏月，八月只有29天.
            const QString yearText = reasons.isEmpty() ? RocYearText(year) : QString();
            reasons += QStringLiteral("%1%2只有%3天").arg(yearText, AskedMonth(month, inLeap)).arg(length);
            leapOnlyIgnored = false;
        } else if (day < 1) {
            reasons += QStringLiteral("日子從初一算起");
            leapOnlyIgnored = false;
        }
    } else if (day < 1 || day > 30) {
        reasons += QStringLiteral("日子是初一至三十");
    }
    if (reasons.isEmpty()) return std::nullopt;
    TLunarDateFault fault;
    fault.Reasons = reasons.join(QStringLiteral("，"));
    fault.Asked = AskedMonth(month, asked.IsLeapMonth) + AskedDay(day);
    fault.LeapIgnored = leapOnlyIgnored;
    if (leapOnlyIgnored) return fault;

    // What the count gave: the lunar date of the day it reached, when the table has it.
    const int32_t signedMonth = (asked.IsLeapMonth && month != INT32_MIN) ? -month : month;
    const int64_t dayNumber = LunarCalendar::DayOfLunar({year, signedMonth, day});
    if (dayNumber >= LunarCalendar::kFirstTableDay && dayNumber <= LunarCalendar::kLastTableDay) {
        const LunarCalendar::TLunarYmd reached = LunarCalendar::LunarOfDay(static_cast<int32_t>(dayNumber));
        // The year when it is another: 次年 for the next, short enough for the window's line.
        const int32_t nextYear = year == -1 ? 1 : year + 1;
        const QString otherYear = reached.Year == nextYear ? QStringLiteral("次年") : RocYearText(reached.Year);
        fault.Counted = (reached.Year != year ? otherYear : QString()) +
                        FromUtf8(LunarCalendar::LunarMonthName(reached.Month)) +
                        FromUtf8(LunarCalendar::DayNames[static_cast<std::size_t>(reached.Day)]);
    }
    return fault;
}

}  // namespace

QString LunarDateNote(const LunarCalendar::TLunarDate& asked) {
    const std::optional<TLunarDateFault> fault = FaultOf(asked);
    if (!fault) return {};
    if (fault->LeapIgnored) return fault->Reasons + QStringLiteral("：閏月未計");
    return fault->Reasons + QStringLiteral("：") + fault->Asked +
           (fault->Counted.isEmpty() ? QStringLiteral("超出年表") : QStringLiteral("算作") + fault->Counted);
}

QString LunarDateRefusal(const LunarCalendar::TLunarDate& asked) {
    const std::optional<TLunarDateFault> fault = FaultOf(asked);
    if (!fault) return {};
    const QString missing = fault->Reasons + QStringLiteral("：沒有") + fault->Asked;
    if (fault->LeapIgnored) return missing + QStringLiteral("（視窗的轉西曆會不計閏月）");
    if (fault->Counted.isEmpty()) return missing + QStringLiteral("（視窗的轉西曆往後算會超出年表）");
    return missing + QStringLiteral("（視窗的轉西曆會往後算作%1）").arg(fault->Counted);
}
