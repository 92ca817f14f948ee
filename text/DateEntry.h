// A date being typed into the picker, key by key, in the order in which the picker shows
// its fields.
//
// An entry starts at one field. Replacing one field, it starts there and the other fields
// keep the date held before; replacing the whole date, it starts at the first field and
// the fields not yet typed are empty. A field takes digits until it is full (four for the
// year, two for a month or a day, or one that no second digit can follow, such as a month
// of 2); then the next field is being typed. A separator moves on from a field that has
// digits, so one typed right after a field that filled up stands for the one passed; one
// past the last field ends the entry. A digit that no date can follow spoils the entry: it
// gives no date from then on.
//
// An entry begun at a later field that meets a key it cannot take (a digit too many, a
// separator past a last field that makes no date) was a whole date typed over that field:
// its keys are taken again from the first field, unless they make no whole date either.
//
// A separator before anything is typed begins nothing: the entry is not begun by it, and the
// picker shows the held date with its selection as before.
#pragma once

#include "text/DateFormat.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A key of the typing: a digit, a separator between fields, or an erase (Backspace).
struct TDateKey {
    enum class TKind : std::uint8_t { Digit, Separator, Erase };
    TKind Kind = TKind::Digit;
    int Value = 0;  // the digit

    static constexpr TDateKey Digit(int digit) { return {TKind::Digit, digit}; }
    static constexpr TDateKey Separator() { return {TKind::Separator, 0}; }
    static constexpr TDateKey Erase() { return {TKind::Erase, 0}; }
    friend bool operator==(const TDateKey&, const TDateKey&) = default;
};

// The separators that every format takes between its fields, besides blanks and the locale's
// own text. Typing and pasting both read them.
inline constexpr char16_t kDateSeparators[] = u"/-.";

// The key that a typed character is, half-width or full-width (HalfWidth): a digit, or a
// separator: the locale's own text between the fields (not its letters, such as the "г" of
// "2002 г."), one of kDateSeparators or a blank. None for any other character.
std::optional<TDateKey> DateKeyOf(const TDateFormat& format, QChar c);

// Whether a key (Qt::Key) types nothing and so changes nothing in a date being typed: a lone
// modifier or lock (Shift, Ctrl, Alt, AltGr, Super, Meta, Hyper, Caps Lock, Num Lock, Scroll
// Lock), tapped between digits as a user switches an input method's mode or reaches for a
// shortcut. The date typed is the date taken.
bool TypesNothing(int key);

// The dates that the picker takes.
struct TDateRange {
    QDate First, Last;
    bool Contains(const QDate& date) const { return date.isValid() && date >= First && date <= Last; }
};

class TDateEntry {
public:
    // An entry over the date `held`, in which `selected` is selected: from the field selected
    // when it lies within one field of the held date's text, else of the whole date.
    TDateEntry(const TDateFormat& format, const QDate& held, TFieldSpan selected, TDateRange range);

    enum class TResult : std::uint8_t { Typing, Finished };
    // Takes one key. Finished: a separator past the last field ended the entry, which then
    // takes no more keys.
    TResult Type(TDateKey key);
    // Whether a key was taken: a separator before any other key is not.
    bool Begun() const { return !keys_.empty(); }

    // The date that the picker holds meanwhile: the one typed while the keys make one within
    // the range, else the held date.
    QDate Date() const;
    bool Spoiled() const { return spoiled_; }
    bool Finished() const { return finished_; }
    // What the picker shows, and what is selected in it: the keys typed, or the text of
    // Date() once the entry is spoiled or finished; before it is begun, the held date's text
    // and what was selected in it.
    QString Text() const;
    TFieldSpan Selection() const;
    // The field being typed, counted among the fields.
    int Field() const { return current_; }

private:
    // An entry from field `firstField`, or of the whole date for -1.
    TDateEntry(const TDateFormat& format, const QDate& held, int firstField, TDateRange range);
    static int SelectedField(const TDateFormat& format, const QDate& held, TFieldSpan selected);

    // The rule from the first field typed on; each returns false for a key it did not take.
    bool TypeDigit(int digit);
    enum class TSeparatorResult : std::uint8_t { Ignored, Moved, LastFieldDone };
    TSeparatorResult TypeSeparator();
    // Erases the last digit typed, going back over the fields typed; at the first field
    // with nothing typed, erases the field held there.
    void Erase();
    bool RetakeAsWholeDate();
    // The date typed, the held date giving the fields not typed when one field is replaced;
    // invalid while a field is missing, after a spoiling digit, or for no real date.
    QDate TypedDate() const;

    struct TTyped {
        bool Typed = false;  // the field was typed into (or erased) in this entry
        QString Digits;
    };
    TTyped& Typed(int field) { return typed_[static_cast<size_t>(field)]; }
    const TTyped& Typed(int field) const { return typed_[static_cast<size_t>(field)]; }
    QString ShownField(int field) const;
    bool Shown(size_t part) const;

    TDateFormat format_;
    QDate held_;
    TFieldSpan selected_;  // in the held date's text, when the entry began
    TDateRange range_;
    int first_ = 0;
    bool wholeDate_ = false;
    bool fromLaterField_ = false;  // begun at a field after the first, so a retake may come
    std::vector<TDateKey> keys_;   // every key taken, for the retake
    int current_ = 0;
    std::vector<TTyped> typed_;
    bool lastFieldFull_ = false;
    bool spoiled_ = false;
    bool finished_ = false;
};
