/*
 * Follows a date as it is typed over a display format. The format is first cut into fields and the
 * text between them; an entry then keeps the digits of each field as text, together with the field
 * being typed. Digits, separators and erasing change that state, while the date, the shown text
 * and the selection are worked out from it afresh on each call. Once spoiled, an entry stays so,
 * and its owner has to start another.
 */
#include "ui/DateEntry.h"

#include <algorithm>
#include <utility>

namespace {

using TField = TDateEntry::TField;

constexpr int MaxDigits(TField field) { return field == TField::Year ? 4 : 2; }
// The 31 is not meant for a year: both callers deal with years before they ask.
constexpr int Largest(TField field) { return field == TField::Month ? 12 : 31; }

// Whether a field's digits can still be, or already are, a value of that field.
bool Fits(TField field, const QString& digits) {
    if (digits.size() > MaxDigits(field)) return false;
    // A single digit passes, even 0, since it may begin 05; 00 and a month of 13 fail at the
    // second digit.
    if (field == TField::Year || digits.size() < 2) return true;
    const int value = digits.toInt();
    return value >= 1 && value <= Largest(field);
}

// Whether no digit can follow: all digits typed, or a first digit that makes any second too
// large (a month of 2 to 9, a day of 4 to 9).
bool Full(TField field, const QString& digits) {
    if (digits.size() >= MaxDigits(field)) return true;
    // Month 2 is full, as 20 > 12, but month 1 waits for a possible 10 to 12; day 3 waits and day
    // 4 is full.
    return field != TField::Year && digits.size() == 1 && digits.toInt() * 10 > Largest(field);
}

int ValueOf(TField field, const QDate& date) {
    return field == TField::Year ? date.year() : field == TField::Month ? date.month() : date.day();
}

QString Padded(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

}  // namespace

// "d.MM.yyyy 'г'." gives day, ".", month, ".", year and " г.": neighbouring pieces of text, quoted
// or not, are joined into one part.
std::vector<TDateEntry::TPart> TDateEntry::PartsOf(const QString& displayFormat) {
    std::vector<TPart> parts;
    auto addLiteral = [&parts](const QString& text) {
        if (text.isEmpty()) return;
        if (parts.empty() || parts.back().IsField) parts.push_back({});
        parts.back().Literal += text;
    };
    for (qsizetype i = 0; i < displayFormat.size();) {
        const QChar c = displayFormat[i];
        if (c == u'\'') {  // quoted text; '' stands for one quote
            qsizetype end = i + 1;
            QString text;
            while (end < displayFormat.size()) {
                if (displayFormat[end] != u'\'') {
                    text += displayFormat[end++];
                } else if (end + 1 < displayFormat.size() && displayFormat[end + 1] == u'\'') {
                    text += u'\'';
                    end += 2;
                } else {
                    break;
                }
            }
            // An empty pair of quotes stands for a quote character; a lone quote at the very end
            // of the format adds nothing.
            addLiteral(i + 1 == end && end < displayFormat.size() ? QStringLiteral("'") : text);
            i = end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < displayFormat.size() && displayFormat[i + run] == c) ++run;
        // Longer runs of M or d are kept as text between fields.
        const bool field = c == u'y' || ((c == u'M' || c == u'd') && run <= 2);
        if (field) {
            const TField kind = c == u'y' ? TField::Year : c == u'M' ? TField::Month : TField::Day;
            parts.push_back({true, kind, kind == TField::Year ? 4 : static_cast<int>(run), {}});
        } else {
            addLiteral(displayFormat.mid(i, run));
        }
        i += run;
    }
    return parts;
}

QString TDateEntry::TextOf(const std::vector<TPart>& parts, const QDate& date) {
    QString text;
    for (const TPart& part : parts) text += part.IsField ? Padded(ValueOf(part.Field, date), part.Width) : part.Literal;
    return text;
}

// Measures the same strings that TextOf joins, so the two must change together. For "yyyy/M/d" and
// 2001/6/21 the spans are {0,4}, {5,1} and {7,2}.
std::vector<TDateEntry::TFieldSpan> TDateEntry::FieldSpans(const std::vector<TPart>& parts, const QDate& date) {
    std::vector<TFieldSpan> spans;
    int offset = 0;
    for (const TPart& part : parts) {
        const int length =
            static_cast<int>((part.IsField ? Padded(ValueOf(part.Field, date), part.Width) : part.Literal).size());
        if (part.IsField) spans.push_back({offset, length});
        offset += length;
    }
    return spans;
}

TDateEntry::TDateEntry(std::vector<TPart> parts, const QDate& held, int firstField, bool wholeDate)
    : parts_(std::move(parts)), held_(held), wholeDate_(wholeDate) {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].IsField) fieldParts_.push_back(static_cast<int>(i));
    typed_.resize(fieldParts_.size());
    // The empty case is taken out first because clamp needs an upper bound not below the lower
    // one.
    first_ = wholeDate || fieldParts_.empty() ? 0 : std::clamp(firstField, 0, FieldCount() - 1);
    current_ = first_;
    // With no field to type into, the entry starts spoiled, which keeps the typing methods from
    // indexing the empty typed_.
    spoiled_ = fieldParts_.empty();
}

bool TDateEntry::TypeDigit(int digit) {
    if (spoiled_) return false;
    TTyped& field = Typed(current_);
    // The first digit replaces the held value instead of being added to it.
    const QString digits = (field.Typed ? field.Digits : QString()) + QString::number(digit);
    const TField kind = FieldPart(current_).Field;
    if (lastFieldFull_ || digit < 0 || digit > 9 || !Fits(kind, digits)) {
        spoiled_ = true;
        return false;
    }
    field = {true, digits};
    // Typing 2001621 over yyyy/M/d fills the year at 1, the month at 6 and the day at the last 1;
    // one more digit spoils the entry.
    if (Full(kind, digits)) {
        if (current_ + 1 < FieldCount())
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
    // Nothing changes here; the caller decides whether the typing is over.
    if (current_ + 1 == FieldCount()) return TSeparatorResult::LastFieldDone;
    ++current_;
    return TSeparatorResult::Moved;
}

void TDateEntry::Erase() {
    if (spoiled_) return;
    lastFieldFull_ = false;
    TTyped& field = Typed(current_);
    if (!field.Digits.isEmpty()) {
        // Typed stays true, so an emptied field shows as blank and gives no date instead of
        // falling back to the held value.
        field.Digits.chop(1);
    } else if (current_ > first_) {  // back over the field that filled up or was left
        --current_;
        Typed(current_).Digits.chop(1);
    } else {
        field.Typed = true;  // the held field, erased as a whole
    }
}

QDate TDateEntry::Date() const {
    if (spoiled_) return {};
    // Indexed by TField below, so the order must be that of the enum.
    int values[3] = {held_.year(), held_.month(), held_.day()};
    for (int i = 0; i < FieldCount(); ++i) {
        const TTyped& field = Typed(i);
        // A field typed and then emptied gives no date in either mode; an untouched one does so
        // only when the whole date is replaced.
        if (field.Typed ? field.Digits.isEmpty() : wholeDate_) return {};
        if (field.Typed) values[static_cast<int>(FieldPart(i).Field)] = field.Digits.toInt();
    }
    // Typing month 2 over a held 31 March asks for 31 February, which QDate makes invalid.
    return QDate(values[0], values[1], values[2]);
}

QString TDateEntry::ShownField(int field) const {
    if (Typed(field).Typed) return Typed(field).Digits;
    if (wholeDate_) return {};
    const TPart& part = FieldPart(field);
    return Padded(ValueOf(part.Field, held_), part.Width);
}

// Replacing the whole date, the text ends with the field being typed (and the text after
// the last field once that has digits).
bool TDateEntry::Shown(size_t part) const {
    if (!wholeDate_) return true;
    // Counts the fields before this part, so text between fields gets the number of the field
    // after it: the slash after 2001 appears once the month is being typed.
    int field = 0;
    while (field < FieldCount() && static_cast<size_t>(fieldParts_[static_cast<size_t>(field)]) < part) ++field;
    if (field == FieldCount()) return !Typed(field - 1).Digits.isEmpty();
    return field <= current_;
}

QString TDateEntry::Text() const {
    QString text;
    int field = 0;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (Shown(i)) text += parts_[i].IsField ? ShownField(field) : parts_[i].Literal;
        // Counted even when the part is hidden, to keep field numbers in step with the parts.
        if (parts_[i].IsField) ++field;
    }
    return text;
}

TDateEntry::TFieldSpan TDateEntry::Selection() const {
    int offset = 0, field = 0;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (!parts_[i].IsField) {
            if (Shown(i)) offset += static_cast<int>(parts_[i].Literal.size());
            continue;
        }
        const int length = static_cast<int>(ShownField(field).size());
        // Replacing the month of 2001/6/21 selects {5,1} at first; after a typed 1 the caret
        // stands at 6.
        if (field == current_) return Typed(field).Typed ? TFieldSpan{offset + length, 0} : TFieldSpan{offset, length};
        offset += length;
        ++field;
    }
    return {offset, 0};
}
