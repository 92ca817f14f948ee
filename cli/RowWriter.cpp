/*
 * Turns one converted date, or its failure, into a line appended to the caller's string. AppendRow
 * picks the form; tab-separated and CSV rows share the same templates and differ only in the
 * delimiter and in the `field` function that makes free text fit for the format. Values are
 * written by hand in the order of kResultColumns and kPillarColumns, from which AppendHeader takes
 * its headings, so a change to either list needs the same change in the row functions. A header
 * fits its rows only when both are given the same format and the same choice of pillars.
 */
#include "cli/RowWriter.h"

#include "cli/RecordReader.h"
#include "text/ResultText.h"
#include "text/SpokenText.h"

#include <QDate>
#include <QString>

#include <charconv>

namespace {

// Twelve characters hold the longest value, "-2147483648" with its eleven, so the conversion
// cannot run out of room.
void AppendInt(std::string& out, int32_t value) {
    char digits[12];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}

// Right only for 0 to 99: 7 gives "07", but 123 would give a first character that is no digit.
void AppendTwoDigits(std::string& out, int32_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

// The result's values as text, in the order of kResultColumns but the error.
struct TResultTexts {
    std::string_view Weekday, Leap;
    TLunarResultNames Names;
};

// JSON writes the leap text without quotes, as a boolean, so it must be exactly "true" or "false".
TResultTexts TextsOf(const TConvertedDate& date) {
    return {kWeekdayNames[static_cast<std::size_t>(date.Weekday)], date.Lunar.IsLeapMonth ? "true" : "false",
            LunarResultNames(date.Lunar)};
}

// Tab-separated and CSV rows: the same columns, each field written by `field`.
template <typename Field>
void AppendDelimitedResults(std::string& out, char delimiter, const TOutputRow& row, Field field) {
    if (!row.Date) {
        // The delimiter before the first result is already written, so one fewer than the number
        // of columns leaves all of them empty up to the last, which takes the error. The
        // successful path below must write the same number.
        out.append(kResultColumns.size() - 1, delimiter);
        field(row.Error);
        return;
    }
    const TConvertedDate& date = *row.Date;
    const TResultTexts texts = TextsOf(date);
    AppendIsoDate(out, date.Year, date.Month, date.Day);
    out += delimiter;
    out.append(texts.Weekday);
    out += delimiter;
    AppendInt(out, date.Lunar.Year);
    out += delimiter;
    AppendInt(out, date.Lunar.Month);
    out += delimiter;
    out.append(texts.Leap);
    out += delimiter;
    AppendInt(out, date.Lunar.Day);
    // These texts bypass `field`, so they must hold no delimiter, quote or line break. The note
    // below goes through it.
    for (const std::string_view name : {texts.Names.YearName, texts.Names.MonthName, texts.Names.DayName,
                                        texts.Names.Horoscope, date.DayGanzhi, date.SolarTerm, date.Festival}) {
        out += delimiter;
        out.append(name);
    }
    out += delimiter;
    field(date.Note);
    out += delimiter;  // no error
}

// One pillar (`which`, a member of TFourPillars) over the pieces of a span: "辛巳", or each
// change "庚辰→辛巳"; empty when not known.
template <typename Which>
std::string PillarText(const TDatePillars& pillars, Which which) {
    std::string text;
    const LunarCalendar::TPillarSpan& span = pillars.Span;
    for (std::size_t i = 0; i < span.Count; ++i) {
        const LunarCalendar::TPillar pillar = span.Pillars[i].*which;
        // A piece is skipped when its pillar is unknown or equals that of the piece just before:
        // 庚辰, 庚辰, 辛巳 gives "庚辰→辛巳". The test of i comes first, so that piece 0 never looks at the
        // one before it.
        if (!pillar.Known() || (i > 0 && pillar == span.Pillars[i - 1].*which)) continue;
        if (!text.empty()) text += "→";
        for (const std::string_view name : LunarCalendar::PillarNames(pillar)) text.append(name);
    }
    return text;
}

// The order must be that of the first four names in kPillarColumns: the JSON code pairs the two
// lists by index, and delimited rows rely on the same order.
constexpr std::array kPillarsOfColumns = {&LunarCalendar::TFourPillars::Year, &LunarCalendar::TFourPillars::Month,
                                          &LunarCalendar::TFourPillars::Day, &LunarCalendar::TFourPillars::Hour};

// The pillar columns of a tab-separated or CSV row, each written by `field`.
template <typename Field>
void AppendDelimitedPillars(std::string& out, char delimiter, const TOutputRow& row, Field field) {
    if (!row.Pillars) {
        // Here the count is not reduced by one, since each pillar column brings the delimiter in
        // front of it.
        out.append(kPillarColumns.size(), delimiter);
        return;
    }
    for (const auto which : kPillarsOfColumns) {
        out += delimiter;
        field(PillarText(*row.Pillars, which));
    }
    out += delimiter;
    field(row.Pillars->Changes);
    out += delimiter;
    field(row.Pillars->Note);
}

// The pillar keys of a JSON row: a pillar as a text, or as the list of its values over the
// pieces of a span where it changes; null when not known.
void AppendJsonPillars(std::string& out, const TOutputRow& row) {
    if (!row.Pillars) {
        for (const std::string_view key : kPillarColumns) {
            out += ",\"";
            out.append(key);
            out += "\":null";
        }
        return;
    }
    const TDatePillars& pillars = *row.Pillars;
    const LunarCalendar::TPillarSpan& span = pillars.Span;
    for (std::size_t column = 0; column < kPillarsOfColumns.size(); ++column) {
        const auto which = kPillarsOfColumns[column];
        out += ",\"";
        out.append(kPillarColumns[column]);
        out += "\":";
        bool changes = false;
        // Comparing with the first piece is enough to find a change, even where a later piece
        // returns to the first value.
        for (std::size_t i = 1; i < span.Count; ++i) changes |= span.Pillars[i].*which != span.Pillars[0].*which;
        // The first piece alone decides whether the key is null.
        if (!(span.Pillars[0].*which).Known()) {
            out += "null";
            continue;
        }
        // The parts are joined first, so that the pillar becomes one JSON string and not one for
        // each part.
        const auto name = [&](std::size_t i) {
            std::string text;
            for (const std::string_view part : LunarCalendar::PillarNames(span.Pillars[i].*which)) text.append(part);
            AppendJsonString(out, text);
        };
        if (!changes) {
            name(0);
            continue;
        }
        out += '[';
        // Every piece gets an entry, repeats included: 庚辰, 庚辰, 辛巳 is a list of three here, though
        // PillarText shows only the one change.
        for (std::size_t i = 0; i < span.Count; ++i) {
            if (i > 0) out += ',';
            name(i);
        }
        out += ']';
    }
    AppendJsonTextOrNull(out, "pillars_change", pillars.Changes);
    AppendJsonTextOrNull(out, "time_note", pillars.Note);
}

// A tab-separated or CSV row: the input's fields, then the results. Under a header row the
// input's fields fill its width, a short row padded with empty fields and a long row's extra
// fields written after the results, so that each result stays under its heading.
template <typename Field>
void AppendDelimitedRow(std::string& out, char delimiter, const TOutputRow& row, Field field) {
    // With a header of 3, a row of 1 field gets two empty ones, and a row of 5 keeps its last two
    // for the end. Without a header the row's own count is the width, so nothing is padded or left
    // over.
    const std::size_t width = row.HeaderWidth > 0 ? row.HeaderWidth : row.Fields.size();
    for (std::size_t i = 0; i < width; ++i) {
        if (i > 0) out += delimiter;
        if (i < row.Fields.size()) field(row.Fields[i]);
    }
    out += delimiter;
    AppendDelimitedResults(out, delimiter, row, field);
    if (row.WithPillars) AppendDelimitedPillars(out, delimiter, row, field);
    for (std::size_t i = width; i < row.Fields.size(); ++i) {
        out += delimiter;
        field(row.Fields[i]);
    }
}

// One object on one line, with the same keys whether the date was converted or not, so a reader
// can rely on each key being there. The helpers that add a key begin with a comma and so must come
// after "input".
void AppendJsonRow(std::string& out, const TOutputRow& row) {
    out += "{\"input\":";
    AppendJsonString(out, row.Input);
    if (row.JsonWithFields) {
        out += ",\"fields\":[";
        for (std::size_t i = 0; i < row.Fields.size(); ++i) {
            if (i > 0) out += ',';
            AppendJsonString(out, row.Fields[i]);
        }
        out += ']';
    }
    if (!row.Date) {
        // The loop stops before the last column, the error, which gets the message instead of
        // null.
        for (std::size_t i = 0; i + 1 < kResultColumns.size(); ++i) {
            out += ",\"";
            out.append(kResultColumns[i]);
            out += "\":null";
        }
        out += ",\"error\":";
        AppendJsonString(out, row.Error);
        if (row.WithPillars) AppendJsonPillars(out, row);
        out += "}\n";
        return;
    }
    const TConvertedDate& date = *row.Date;
    const TResultTexts texts = TextsOf(date);
    // The date consists of digits and hyphens, so it needs no escaping and its quotes are written
    // directly.
    out += ",\"gregorian\":\"";
    AppendIsoDate(out, date.Year, date.Month, date.Day);
    out += "\",\"weekday\":";
    AppendJsonString(out, texts.Weekday);
    out += ",\"roc_year\":";
    AppendInt(out, date.Lunar.Year);
    out += ",\"lunar_month\":";
    AppendInt(out, date.Lunar.Month);
    out += ",\"leap\":";
    out.append(texts.Leap);
    out += ",\"lunar_day\":";
    AppendInt(out, date.Lunar.Day);
    out += ",\"year_name\":";
    AppendJsonString(out, texts.Names.YearName);
    out += ",\"month_name\":";
    AppendJsonString(out, texts.Names.MonthName);
    out += ",\"day_name\":";
    AppendJsonString(out, texts.Names.DayName);
    out += ",\"animal\":";
    AppendJsonString(out, texts.Names.Horoscope);
    out += ",\"day_ganzhi\":";
    AppendJsonString(out, date.DayGanzhi);
    AppendJsonTextOrNull(out, "solar_term", date.SolarTerm);
    AppendJsonTextOrNull(out, "festival", date.Festival);
    AppendJsonTextOrNull(out, "note", date.Note);
    out += ",\"error\":null";
    if (row.WithPillars) AppendJsonPillars(out, row);
    out += "}\n";
}

// The line that the window speaks for the result: of 轉農曆 for a Gregorian date, of 轉西曆
// for a lunar one; for a failure, its message.
void AppendSpokenRow(std::string& out, const TOutputRow& row) {
    if (!row.Date) {
        // Line breaks in the message become blanks, which keeps the row on one line.
        AppendTsvText(out, row.Error);
    } else if (row.Date->WrittenLunar) {
        out += SpokenGregorianResult(QDate(row.Date->Year, row.Date->Month, row.Date->Day)).toStdString();
    } else {
        out += SpokenLunarResult(row.Date->Lunar).toStdString();
    }
    if (row.Date && !row.Date->Note.empty()) {
        out += "。";
        out += row.Date->Note;
    }
    out += '\n';
}

}  // namespace

void AppendIsoDate(std::string& out, int32_t year, int32_t month, int32_t day) {
    // 2001 is written as 20 and 01. Other years go through AppendInt without padding, so 987
    // starts the date as "987-".
    if (year >= 1000 && year <= 9999) {
        AppendTwoDigits(out, year / 100);
        AppendTwoDigits(out, year % 100);
    } else {
        AppendInt(out, year);
    }
    out += '-';
    AppendTwoDigits(out, month);
    out += '-';
    AppendTwoDigits(out, day);
}

// Each character is replaced singly, so CR LF becomes two blanks and the length stays the same.
void AppendTsvText(std::string& out, std::string_view text) {
    for (const char c : text) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

// The key is written unescaped, so it must be plain text without quotes or backslashes.
void AppendJsonTextOrNull(std::string& out, std::string_view key, std::string_view text) {
    out += ",\"";
    out.append(key);
    out += "\":";
    if (text.empty())
        out += "null";
    else
        AppendJsonString(out, text);
}

// The output is well-formed UTF-8 and a complete JSON string whatever bytes come in: a broken
// sequence is replaced, never copied and never a reason to fail.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // Read as unsigned, because where char is signed the bytes from 0x80 up would be negative and
    // pass for control characters.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char c = bytes[i];
        if (c >= 0x20 && c < 0x80) {
            if (c == '"' || c == '\\') out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            switch (c) {
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
            }
            ++i;
            continue;
        }
        // A UTF-8 sequence: its length, and the range of its second byte that keeps out
        // overlong forms, surrogates and code points past U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c == 0xE0)
            length = 3, low = 0xA0;
        else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
            length = 3;
        else if (c == 0xED)
            length = 3, high = 0x9F;
        else if (c == 0xF0)
            length = 4, low = 0x90;
        else if (c >= 0xF1 && c <= 0xF3)
            length = 4;
        else if (c == 0xF4)
            length = 4, high = 0x8F;
        // Length is still 0 for a byte that cannot start a sequence, such as 0x80 or 0xFF. The
        // size is tested before the second byte is read, so a sequence cut off by the end of the
        // text is not read past it.
        bool valid = length > 0 && i + length <= size && bytes[i + 1] >= low && bytes[i + 1] <= high;
        for (std::size_t k = 2; valid && k < length; ++k) valid = bytes[i + k] >= 0x80 && bytes[i + k] <= 0xBF;
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";  // U+FFFD for the byte that starts no whole sequence
            // Only one byte is passed over, so that what follows is judged afresh: 0xE4 and then
            // "A" gives U+FFFD and "A", and the letter is not lost.
            ++i;
        }
    }
    out += '"';
}

// JSON rows carry their own keys and spoken rows have no columns, so both get no header.
void AppendHeader(std::string& out, TOutputFormat format, std::span<const std::string_view> inputFields, bool crLf,
                  bool pillars) {
    if (format == TOutputFormat::Json || format == TOutputFormat::Spoken) return;
    const char delimiter = format == TOutputFormat::Csv ? ',' : '\t';
    const auto field = [&](std::string_view text) {
        if (format == TOutputFormat::Csv)
            AppendCsvField(out, text);
        else
            AppendTsvText(out, text);
    };
    // Without headings from the input, a single one stands for it, which matches rows that have
    // one input field.
    if (inputFields.empty()) {
        field(kInputColumn);
    } else {
        for (std::size_t i = 0; i < inputFields.size(); ++i) {
            if (i > 0) out += delimiter;
            field(inputFields[i]);
        }
    }
    for (const std::string_view name : kResultColumns) {
        out += delimiter;
        out.append(name);
    }
    if (pillars)
        for (const std::string_view name : kPillarColumns) {
            out += delimiter;
            out.append(name);
        }
    out += crLf ? "\r\n" : "\n";
}

// JSON and spoken rows end their own line with a plain LF and return. Only the delimited ones
// reach the shared ending, where CrLf chooses the line break.
void AppendRow(std::string& out, TOutputFormat format, const TOutputRow& row) {
    switch (format) {
        case TOutputFormat::Json:
            AppendJsonRow(out, row);
            return;
        case TOutputFormat::Spoken:
            AppendSpokenRow(out, row);
            return;
        case TOutputFormat::Tsv:
            // A tab within a field (a line read whole) as a blank, so that it starts no column.
            AppendDelimitedRow(out, '\t', row, [&](std::string_view text) { AppendTsvText(out, text); });
            break;
        case TOutputFormat::Csv:
            AppendDelimitedRow(out, ',', row, [&](std::string_view text) { AppendCsvField(out, text); });
            break;
    }
    out += row.CrLf ? "\r\n" : "\n";
}
