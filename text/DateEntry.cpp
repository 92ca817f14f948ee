/*
 * Turns the keys typed over a shown date into a new date, field by field. A character first
 * becomes a key through DateKeyOf; Type records the key and passes it on to the digit, separator
 * or erase step, which fill the typed digits and move the current field. Date, Text and Selection
 * change nothing: they work out the result, the text to show and the caret from that state. Typing
 * that makes no sense marks the entry spoiled, and the held date then stands.
 */
#include "text/DateEntry.h"

#include "text/HalfWidth.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

using TField = TDateField;

constexpr int MaxDigits(TField field) { return field == TField::Year ? 4 : 2; }
constexpr int Largest(TField field) { return field == TField::Month ? 12 : 31; }

// Whether a field's digits can still be, or already are, a value of that field.
bool Fits(TField field, const QString& digits) {
    if (digits.size() > MaxDigits(field)) return false;
    // A single digit passes, even 0, since it may begin 05; 00 and a month of 13 fail. A day is
    // held to 31 whatever the month, so 30 February is caught later, when QDate is built.
    if (field == TField::Year || digits.size() < 2) return true;
    const int value = digits.toInt();
    return value >= 1 && value <= Largest(field);
}

// Whether no digit can follow: all digits typed, or a first digit that makes any second too
// large (a month of 2 to 9, a day of 4 to 9).
bool Full(TField field, const QString& digits) {
    if (digits.size() >= MaxDigits(field)) return true;
    // Ten times the first digit is the least that two digits can make of it: a month of 1 waits
    // (10 is within 12), a month of 2 is complete (20 is not).
    return field != TField::Year && digits.size() == 1 && digits.toInt() * 10 > Largest(field);
}

}  // namespace

std::optional<TDateKey> DateKeyOf(const TDateFormat& format, QChar typed) {
    const QChar c = HalfWidth(typed);
    if (c.isDigit()) return TDateKey::Digit(c.digitValue());
    if (std::u16string_view(kDateSeparators).find(c.unicode()) != std::u16string_view::npos || c.isSpace())
        return TDateKey::Separator();
    // The format's own literals separate too, but not their letters or digits: a 年 in the format
    // is a letter and gives no key here.
    for (const TDatePart& part : format.Parts())
        if (!part.IsField && part.Literal.contains(typed) && !typed.isLetterOrNumber()) return TDateKey::Separator();
    return std::nullopt;
}

bool TypesNothing(int key) {
    static constexpr std::array<int, 14> kKeys = {
        Qt::Key_Shift,    Qt::Key_Control, Qt::Key_Alt,        Qt::Key_AltGr,     Qt::Key_Meta,
        Qt::Key_Super_L,  Qt::Key_Super_R, Qt::Key_Hyper_L,    Qt::Key_Hyper_R,   Qt::Key_Mode_switch,
        Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock, Qt::Key_Kana_Shift};
    return std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end();
}

TDateEntry::TDateEntry(const TDateFormat& format, const QDate& held, TFieldSpan selected, TDateRange range)
    : TDateEntry(format, held, SelectedField(format, held, selected), range) {
    selected_ = selected;
}

// A negative firstField means the whole date is replaced. A format without fields starts out
// spoiled, which keeps the other methods from indexing an empty typed_.
TDateEntry::TDateEntry(const TDateFormat& format, const QDate& held, int firstField, TDateRange range)
    : format_(format), held_(held), range_(range), wholeDate_(firstField < 0), fromLaterField_(firstField > 0) {
    const int fields = format_.FieldCount();
    typed_.resize(static_cast<size_t>(fields));
    first_ = wholeDate_ || fields == 0 ? 0 : std::clamp(firstField, 0, fields - 1);
    current_ = first_;
    spoiled_ = fields == 0;
}

// A selection within one field, even part of it, picks that field; an empty one, or one reaching
// over several fields, gives -1, the whole date.
int TDateEntry::SelectedField(const TDateFormat& format, const QDate& held, TFieldSpan selected) {
    if (selected.Length <= 0) return -1;
    const std::vector<TFieldSpan> spans = format.FieldSpans(held);
    for (size_t i = 0; i < spans.size(); ++i)
        if (selected.Start >= spans[i].Start && selected.Start + selected.Length <= spans[i].Start + spans[i].Length)
            return static_cast<int>(i);
    return -1;
}

TDateEntry::TResult TDateEntry::Type(TDateKey key) {
    if (finished_) return TResult::Finished;
    if (!Begun() && key.Kind == TDateKey::TKind::Separator) return TResult::Typing;  // begins nothing
    // Recorded before it is handled, as RetakeAsWholeDate replays keys_ and must include the key
    // that failed.
    keys_.push_back(key);
    switch (key.Kind) {
        case TDateKey::TKind::Erase:
            Erase();
            break;
        case TDateKey::TKind::Digit:
            if (!TypeDigit(key.Value)) RetakeAsWholeDate();
            break;
        case TDateKey::TKind::Separator:
            // A separator past the last field ends the typing, unless what was typed makes no
            // date there and reads as a whole date typed over a later field.
            if (TypeSeparator() == TSeparatorResult::LastFieldDone &&
                (range_.Contains(TypedDate()) || !RetakeAsWholeDate()))
                finished_ = true;
            break;
    }
    return finished_ ? TResult::Finished : TResult::Typing;
}

// Replays the keys from the first field on. With the day selected in a year-month-day format, 1949
// fills the day with 19, fails at 4, and is reread as the year 194, ready for the 9. The
// replacement has fromLaterField_ false, so this succeeds at most once.
bool TDateEntry::RetakeAsWholeDate() {
    if (!fromLaterField_) return false;
    TDateEntry whole(format_, held_, -1, range_);
    for (const TDateKey key : keys_) {
        if (key.Kind == TDateKey::TKind::Erase)
            whole.Erase();
        else if (key.Kind == TDateKey::TKind::Digit ? !whole.TypeDigit(key.Value)
                                                    : whole.TypeSeparator() == TSeparatorResult::LastFieldDone)
            return false;  // no whole date either: the keys stay with the field selected
    }
    // The replay bypasses Type, so the new entry has recorded no keys itself.
    whole.keys_ = std::move(keys_);
    *this = std::move(whole);
    return true;
}

bool TDateEntry::TypeDigit(int digit) {
    if (spoiled_) return false;
    TTyped& field = Typed(current_);
    // The first digit replaces the held value rather than adding to it.
    const QString digits = (field.Typed ? field.Digits : QString()) + QString::number(digit);
    const TField kind = format_.FieldPart(current_).Field;
    if (lastFieldFull_ || digit < 0 || digit > 9 || !Fits(kind, digits)) {
        spoiled_ = true;
        return false;
    }
    field = {true, digits};
    if (Full(kind, digits)) {
        if (current_ + 1 < format_.FieldCount())
            ++current_;
        else
            lastFieldFull_ = true;
    }
    return true;
}

TDateEntry::TSeparatorResult TDateEntry::TypeSeparator() {
    // A separator right after a field that filled up, which moved on to a field with no
    // digits yet, stands for the one already passed.
    if (spoiled_ || Typed(current_).Digits.isEmpty()) return TSeparatorResult::Ignored;
    if (current_ + 1 == format_.FieldCount()) return TSeparatorResult::LastFieldDone;
    ++current_;
    return TSeparatorResult::Moved;
}

// Takes back one digit, stepping to the previous field when the current one has none: after a
// month of 12 has moved on to the day, it leaves the month at 1. It does not go back before
// first_.
void TDateEntry::Erase() {
    if (spoiled_) return;
    lastFieldFull_ = false;
    TTyped& field = Typed(current_);
    if (!field.Digits.isEmpty()) {
        field.Digits.chop(1);
    } else if (current_ > first_) {  // back over the field that filled up or was left
        --current_;
        Typed(current_).Digits.chop(1);
    } else {
        field.Typed = true;  // the held field, erased as a whole
    }
}

QDate TDateEntry::TypedDate() const {
    if (spoiled_) return {};
    // Indexed by the value of TField, so its order must stay year, month, day. Fields the format
    // lacks, or left untyped when one field was selected, keep the held values.
    int values[3] = {held_.year(), held_.month(), held_.day()};
    for (int i = 0; i < format_.FieldCount(); ++i) {
        const TTyped& field = Typed(i);
        // An erased field makes no date, nor does an untyped one when the whole date is replaced.
        if (field.Typed ? field.Digits.isEmpty() : wholeDate_) return {};
        if (field.Typed) values[static_cast<int>(format_.FieldPart(i).Field)] = field.Digits.toInt();
    }
    return QDate(values[0], values[1], values[2]);
}

QDate TDateEntry::Date() const {
    const QDate typed = TypedDate();
    return range_.Contains(typed) ? typed : held_;
}

QString TDateEntry::ShownField(int field) const {
    if (Typed(field).Typed) return Typed(field).Digits;
    if (wholeDate_) return {};
    return PartText(format_.FieldPart(field), held_);
}

// Replacing the whole date, the text ends with the field being typed (and the text after
// the last field once that has digits).
bool TDateEntry::Shown(size_t part) const {
    if (!wholeDate_) return true;
    const int fields = format_.FieldCount();
    // Counts the fields before this part, so a literal belongs to the field after it: with
    // hyphens, 2024 moves on to the month and shows as 2024- at once.
    int field = 0;
    while (field < fields && static_cast<size_t>(format_.PartOfField(field)) < part) ++field;
    if (field == fields) return !Typed(field - 1).Digits.isEmpty();
    return field <= current_;
}

QString TDateEntry::Text() const {
    if (!Begun()) return format_.TextOf(held_);
    if (spoiled_ || finished_) return format_.TextOf(Date());
    const std::vector<TDatePart>& parts = format_.Parts();
    QString text;
    int field = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (Shown(i)) text += parts[i].IsField ? ShownField(field) : parts[i].Literal;
        if (parts[i].IsField) ++field;
    }
    return text;
}

// Offsets add up the same pieces that Text shows, so both must follow Shown and ShownField alike.
TFieldSpan TDateEntry::Selection() const {
    if (!Begun()) return selected_;
    if (spoiled_ || finished_) {
        const std::vector<TFieldSpan> spans = format_.FieldSpans(Date());
        return spans.empty() ? TFieldSpan{} : spans[static_cast<size_t>(current_)];
    }
    const std::vector<TDatePart>& parts = format_.Parts();
    int offset = 0, field = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].IsField) {
            if (Shown(i)) offset += static_cast<int>(parts[i].Literal.size());
            continue;
        }
        const int length = static_cast<int>(ShownField(field).size());
        // A typed field gets a bare caret after its digits; an untyped one is selected whole, as
        // the next digit replaces it.
        if (field == current_) return Typed(field).Typed ? TFieldSpan{offset + length, 0} : TFieldSpan{offset, length};
        offset += length;
        ++field;
    }
    return {offset, 0};
}
