// A date format in Qt's grammar ("yyyy/M/d", "d.MM.yyyy 'г'."), read into its pieces: the
// fields of the date and the text that stands between them.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

enum class TDateField : std::uint8_t { Year, Month, Day };

// A piece of a date format: a field, or the text that stands between fields.
struct TDatePart {
    bool IsField = false;
    TDateField Field = TDateField::Year;
    // For a field, the letters of its pattern: the digits shown at least (padded with
    // zeros), and for a month of three or four, its name, which the picker never shows.
    int Width = 1;
    QString Literal;  // for a piece of text between fields, as shown
};

// Where a piece of a shown text stands in it, in characters; length 0 for a caret.
struct TFieldSpan {
    int Start = 0, Length = 0;
    friend bool operator==(const TFieldSpan&, const TFieldSpan&) = default;
};

// The text of one piece when `date` is shown: a field's digits, or the text between fields.
QString PartText(const TDatePart& part, const QDate& date);

class TDateFormat {
public:
    TDateFormat() = default;  // no fields
    // Reads a format as Qt does: y, M and d runs are fields; '' is a quote, and quoted text
    // (in which '' is a quote too) and any other character stand for themselves. The
    // weekday's name (ddd, dddd), which no locale's short format holds, is kept as text.
    explicit TDateFormat(const QString& qtFormat);
    explicit TDateFormat(std::vector<TDatePart> parts);

    const std::vector<TDatePart>& Parts() const { return parts_; }
    // The format written again in Qt's grammar, which Qt reads as these parts.
    QString QtFormat() const;

    // The fields in the order shown.
    int FieldCount() const { return static_cast<int>(fieldParts_.size()); }
    const TDatePart& FieldPart(int field) const {
        return parts_[static_cast<size_t>(fieldParts_[static_cast<size_t>(field)])];
    }
    // The index in Parts() of a field.
    int PartOfField(int field) const { return fieldParts_[static_cast<size_t>(field)]; }

    // The text of `date` in this format, with numeric fields, and where each field stands in it.
    QString TextOf(const QDate& date) const;
    std::vector<TFieldSpan> FieldSpans(const QDate& date) const;

private:
    static std::vector<TDatePart> PartsOf(const QString& qtFormat);

    std::vector<TDatePart> parts_;
    std::vector<int> fieldParts_;
};
