// A date being typed into the picker, digit by digit, in the order in which the picker
// shows its fields.
//
// An entry starts at one field. Replacing one field, it starts there and the other fields
// keep the date held before; replacing the whole date, it starts at the first field and
// the fields not yet typed are empty. A field takes digits until it is full (four for the
// year, two for a month or a day, or one that no second digit can follow, such as a month
// of 2); then the next field is being typed. A separator moves on from a field that has
// digits, so one typed right after a field that filled up stands for the one passed. A
// digit that no date can follow spoils the entry: it gives no date from then on.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

class TDateEntry {
public:
    enum class TField { Year, Month, Day };

    // A piece of the shown text: a field, or the text that stands between fields.
    struct TPart {
        bool IsField = false;
        TField Field = TField::Year;
        int Width = 1;    // the digits it shows at least (padded with zeros)
        QString Literal;  // for a piece of text between fields
    };

    // The pieces of a Qt display format of numeric fields ("yyyy/M/d", "d.MM.yyyy 'г'.").
    static std::vector<TPart> PartsOf(const QString& displayFormat);

    // The text and where each field stands in it when `date` is shown.
    struct TFieldSpan {
        int Start = 0, Length = 0;
    };
    static std::vector<TFieldSpan> FieldSpans(const std::vector<TPart>& parts, const QDate& date);
    static QString TextOf(const std::vector<TPart>& parts, const QDate& date);

    // An entry that replaces field `firstField` (counted among the fields) of `held` and goes
    // on to the fields after it, or, with `wholeDate`, one that replaces the whole date.
    TDateEntry(std::vector<TPart> parts, const QDate& held, int firstField, bool wholeDate);

    // Each returns false for a key that it did not take.
    bool TypeDigit(int digit);
    enum class TSeparatorResult { Ignored, Moved, LastFieldDone };
    TSeparatorResult TypeSeparator();
    // Erases the last digit typed (Backspace), going back over the fields typed; at the
    // first field with nothing typed, erases the field held there.
    void Erase();

    bool Spoiled() const { return spoiled_; }
    // The date typed, the held date giving the fields not typed when one field is replaced;
    // invalid while a field is missing, after a spoiling digit, or for no real date.
    QDate Date() const;
    // What the picker shows meanwhile, and what is selected in it (length 0: the caret).
    QString Text() const;
    TFieldSpan Selection() const;
    int Field() const { return current_; }

private:
    struct TTyped {
        bool Typed = false;  // the field was typed into (or erased) in this entry
        QString Digits;
    };
    int FieldCount() const { return static_cast<int>(fieldParts_.size()); }
    const TPart& FieldPart(int field) const {
        return parts_[static_cast<size_t>(fieldParts_[static_cast<size_t>(field)])];
    }
    TTyped& Typed(int field) { return typed_[static_cast<size_t>(field)]; }
    const TTyped& Typed(int field) const { return typed_[static_cast<size_t>(field)]; }
    QString ShownField(int field) const;
    bool Shown(size_t part) const;

    std::vector<TPart> parts_;
    std::vector<int> fieldParts_;  // the index in parts_ of each field
    QDate held_;
    int first_ = 0;
    bool wholeDate_ = false;
    int current_ = 0;
    std::vector<TTyped> typed_;
    bool lastFieldFull_ = false;
    bool spoiled_ = false;
};
