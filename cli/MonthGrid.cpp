/*
 * Lays out one Gregorian month as a text grid or as JSON, both from the same list of cells.
 * CellsOf settles each day's week, column and lunar text, so the two outputs agree on where a day
 * stands. MonthGridText pads by terminal columns rather than bytes, since the Chinese text takes
 * three bytes but two columns a character. MonthGridJson looks the days up again for their full
 * lunar date, and a day without a lunar text keeps its cell with nulls.
 */
#include "cli/MonthGrid.h"

#include "calendar/DayGanzhi.h"
#include "calendar/GregorianCalendar.h"
#include "calendar/LunarDayCount.h"
#include "calendar/LunarDayText.h"
#include "cli/DateConversion.h"
#include "cli/RowWriter.h"
#include "text/ResultText.h"
#include "text/SpokenText.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The weekdays' one-character names, Monday first as QDate counts (1..7).
constexpr std::array<std::string_view, 8> kWeekdayChars = {"", "一", "二", "三", "四", "五", "六", "日"};

struct TCell {
    QDate Date;
    int Week = 0;    // from 1
    int Column = 0;  // from 0
    LunarCalendar::TLunarDayText Text;
    std::string_view Ganzhi;  // the day's 干支, for a day of the table
};

// The three lines of a week: the days' numbers, their lunar texts and their 干支.
enum class TWeekLine : std::uint8_t { Numbers, LunarTexts, Ganzhi };

// Sunday is 7, so it lands in column 6 when Monday leads (7 - 1) and in column 0 otherwise (7 %
// 7).
int ColumnOf(const QDate& date, bool mondayFirst) {
    const int weekday = date.dayOfWeek();  // 1 Monday .. 7 Sunday
    return mondayFirst ? weekday - 1 : weekday % 7;
}

std::vector<TCell> CellsOf(int year, int month, bool mondayFirst) {
    std::vector<TCell> cells;
    const QDate first(year, month, 1);
    const int lead = ColumnOf(first, mondayFirst);
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const QDate date(year, month, day);
        // The place counts from the first column of the first week. June 2001 begins on a Friday,
        // so with Sunday first lead is 5, and day 3 has place 7: week 2, column 0.
        const int place = lead + day - 1;
        const LunarCalendar::TLunarDayText text = LunarDayTextOf(date);
        // A day without a lunar text has no 干支 looked up and keeps an empty view.
        const std::string_view ganzhi =
            text.Kind == LunarCalendar::TLunarDayTextKind::None
                ? std::string_view()
                : LunarCalendar::DayGanzhiName(LunarCalendar::DayNumberOf(year, month, day));
        cells.push_back({date, place / 7 + 1, place % 7, text, ganzhi});
    }
    return cells;
}

std::string TitleOf(int year, int month) { return std::to_string(year) + "年" + std::to_string(month) + "月"; }

// Aligns to the right: "21" in a width of 4 gets two spaces before it, "初十" none. Text wider than
// the width is written whole, not cut.
void AppendPadded(std::string& out, std::string_view text, int width) {
    out.append(static_cast<std::size_t>(std::max(0, width - DisplayWidth(text))), ' ');
    out.append(text);
}

// Half the free columns go in front, rounded down: a title of 9 columns over a grid of 40 gets 15
// spaces. Nothing is padded after it.
void AppendCentred(std::string& out, std::string_view text, int width) {
    out.append(static_cast<std::size_t>(std::max(0, (width - DisplayWidth(text)) / 2)), ' ');
    out.append(text);
    out += '\n';
}

// Drops the blanks at the end of the line. The trimming stops at the newline of the line before,
// so a line of nothing but blanks becomes an empty one.
void EndLine(std::string& out) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';
}

// None gives an empty name; MonthGridJson writes null for that kind and does not call this.
std::string_view KindName(LunarCalendar::TLunarDayTextKind kind) {
    using LunarCalendar::TLunarDayTextKind;
    switch (kind) {
        case TLunarDayTextKind::Festival:
            return "festival";
        case TLunarDayTextKind::SolarTerm:
            return "solar_term";
        case TLunarDayTextKind::MonthName:
            return "month";
        case TLunarDayTextKind::Day:
            return "day";
        case TLunarDayTextKind::None:
            break;
    }
    return {};
}

}  // namespace

int DisplayWidth(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        // The lead byte tells the length of the sequence and gives the top bits of the code point.
        // A stray continuation byte matches none of the cases and counts as one column.
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xF0)
            length = 4, code = lead & 0x07u;
        else if (lead >= 0xE0)
            length = 3, code = lead & 0x0Fu;
        else if (lead >= 0xC0)
            length = 2, code = lead & 0x1Fu;
        // Each further byte adds six bits: 月 is E6 9C 88, which gives 6, then 0x19C, then 0x6708,
        // a wide character. The bound on the text's size keeps a sequence cut short from being
        // read past its end.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        i += length;
        const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0x303E) ||
                          (code >= 0x3041 && code <= 0x33FF) || (code >= 0x3400 && code <= 0x4DBF) ||
                          (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xA000 && code <= 0xA4CF) ||
                          (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                          (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                          (code >= 0xFFE0 && code <= 0xFFE6) || (code >= 0x20000 && code <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

std::string MonthGridText(int year, int month, bool mondayFirst) {
    const std::vector<TCell> cells = CellsOf(year, month, mondayFirst);
    // Every cell as wide as the page's widest text (閏四月: 6 columns), two columns apart.
    int cellWidth = 4;
    for (const TCell& cell : cells) cellWidth = std::max(cellWidth, DisplayWidth(cell.Text.Text));
    constexpr int kGap = 2;
    // Seven cells and the six gaps between them: 40 columns for cells of 4, 54 for cells of 6.
    const int gridWidth = 7 * cellWidth + 6 * kGap;

    std::string out;
    AppendCentred(out, TitleOf(year, month), gridWidth);
    AppendCentred(out, CalendarPageCaption(year, month).toStdString(), gridWidth);
    for (int column = 0; column < 7; ++column) {
        if (column > 0) out.append(kGap, ' ');
        // Turns a column back into QDate's weekday, the reverse of ColumnOf. With Sunday first,
        // column 0 gives 6 % 7 + 1 = 7 and column 1 gives 7 % 7 + 1 = 1.
        const int weekday = mondayFirst ? column + 1 : (column + 6) % 7 + 1;
        AppendPadded(out, kWeekdayChars[static_cast<std::size_t>(weekday)], cellWidth);
    }
    EndLine(out);
    // Cells are in day order, so a week is an unbroken run from first up to end.
    for (std::size_t first = 0; first < cells.size();) {
        std::size_t end = first;
        while (end < cells.size() && cells[end].Week == cells[first].Week) ++end;
        for (const TWeekLine line : {TWeekLine::Numbers, TWeekLine::LunarTexts, TWeekLine::Ganzhi}) {
            // Starts again for each of the three lines, which go over the same cells.
            int column = 0;
            for (std::size_t i = first; i < end; ++i, ++column) {
                // Has work only before the first day of the month; later weeks start in column 0
                // and their days follow without a break.
                for (; column < cells[i].Column; ++column) {  // the days of other months: blank
                    if (column > 0) out.append(kGap, ' ');
                    out.append(static_cast<std::size_t>(cellWidth), ' ');
                }
                if (column > 0) out.append(kGap, ' ');
                const std::string text = line == TWeekLine::Numbers      ? std::to_string(cells[i].Date.day())
                                         : line == TWeekLine::LunarTexts ? std::string(cells[i].Text.Text)
                                                                         : std::string(cells[i].Ganzhi);
                AppendPadded(out, text, cellWidth);
            }
            EndLine(out);
        }
        first = end;
    }
    return out;
}

// Strings that come from text go through AppendJsonString; numbers and the fixed kind names are
// appended as they are.
std::string MonthGridJson(int year, int month, bool mondayFirst) {
    std::string out = "{\"year\":" + std::to_string(year) + ",\"month\":" + std::to_string(month) + ",\"title\":";
    AppendJsonString(out, TitleOf(year, month));
    out += ",\"caption\":";
    AppendJsonString(out, CalendarPageCaption(year, month).toStdString());
    out += ",\"cells\":[";
    bool firstCell = true;
    for (const TCell& cell : CellsOf(year, month, mondayFirst)) {
        if (!firstCell) out += ',';
        firstCell = false;
        out += "{\"gregorian\":\"";
        AppendIsoDate(out, cell.Date.year(), cell.Date.month(), cell.Date.day());
        out += "\",\"day\":" + std::to_string(cell.Date.day()) + ",\"weekday\":";
        AppendJsonString(out, kWeekdayNames[static_cast<std::size_t>(cell.Date.dayOfWeek())]);
        out += ",\"week\":" + std::to_string(cell.Week) + ",\"column\":" + std::to_string(cell.Column);
        // The same keys as for other days, with null values, so every cell has one shape. Skipping
        // on here also keeps such a day from the table lookup below.
        if (cell.Text.Kind == LunarCalendar::TLunarDayTextKind::None) {
            out +=
                ",\"text\":null,\"kind\":null,\"roc_year\":null,\"lunar_month\":null,\"leap\":null,"
                "\"lunar_day\":null,\"day_ganzhi\":null,\"solar_term\":null,\"festival\":null}";
            continue;
        }
        const TConvertedDate day =
            ConvertedDayOfTable(LunarCalendar::DayNumberOf(cell.Date.year(), cell.Date.month(), cell.Date.day()));
        out += ",\"text\":";
        AppendJsonString(out, cell.Text.Text);
        out += ",\"kind\":\"";
        out.append(KindName(cell.Text.Kind));
        out += "\",\"roc_year\":" + std::to_string(day.Lunar.Year) +
               ",\"lunar_month\":" + std::to_string(day.Lunar.Month) +
               ",\"leap\":" + (day.Lunar.IsLeapMonth ? "true" : "false") +
               ",\"lunar_day\":" + std::to_string(day.Lunar.Day) + ",\"day_ganzhi\":\"";
        out.append(day.DayGanzhi);
        out += '"';
        AppendJsonTextOrNull(out, "solar_term", day.SolarTerm);
        AppendJsonTextOrNull(out, "festival", day.Festival);
        out += '}';
    }
    out += "]}\n";
    return out;
}
