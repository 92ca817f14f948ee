/*
 * Parses a date pattern once, at construction, into a list of parts and works from that list
 * afterwards. The pattern constructor hands the parsed list to the other constructor, which also
 * indexes the fields, so both end in the same state. TextOf and FieldSpans both take their pieces
 * from PartText, so text and positions agree for the same date.
 */
#include "text/DateFormat.h"

#include <utility>

namespace {

int ValueOf(TDateField field, const QDate& date) {
    return field == TDateField::Year ? date.year() : field == TDateField::Month ? date.month() : date.day();
}

// The width is a minimum and nothing is cut: 6 with width 2 gives 06, while 2001 with width 2
// stays 2001.
QString Padded(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

// Text as Qt reads it back: each quote doubled, and text with letters, which Qt could read
// as fields, quoted. Text of quotes alone stays unquoted: Qt reads four quotes as two.
QString Written(const QString& text) {
    QString written = QString(text).replace(u'\'', QStringLiteral("''"));
    for (const QChar c : text)
        if (c.isLetter()) return u'\'' + written + u'\'';
    return written;
}

}  // namespace

QString PartText(const TDatePart& part, const QDate& date) {
    return part.IsField ? Padded(ValueOf(part.Field, date), part.Width) : part.Literal;
}

TDateFormat::TDateFormat(const QString& qtFormat) : TDateFormat(PartsOf(qtFormat)) {}

std::vector<TDatePart> TDateFormat::PartsOf(const QString& qtFormat) {
    std::vector<TDatePart> parts;
    // Joins neighbouring texts, so that no two text parts stand side by side: in "d. M" the dot
    // and the blank become one literal.
    auto addLiteral = [&parts](const QString& text) {
        if (text.isEmpty()) return;
        if (parts.empty() || parts.back().IsField) parts.push_back({});
        parts.back().Literal += text;
    };
    for (qsizetype i = 0; i < qtFormat.size();) {
        const QChar c = qtFormat[i];
        if (c == u'\'' && i + 1 < qtFormat.size() && qtFormat[i + 1] == u'\'') {  // '' for one quote
            addLiteral(QStringLiteral("'"));
            i += 2;
            continue;
        }
        if (c == u'\'') {  // quoted text, in which '' stands for one quote too
            qsizetype end = i + 1;
            QString text;
            while (end < qtFormat.size()) {
                if (qtFormat[end] != u'\'') {
                    text += qtFormat[end++];
                } else if (end + 1 < qtFormat.size() && qtFormat[end + 1] == u'\'') {
                    text += u'\'';
                    end += 2;
                } else {
                    break;
                }
            }
            addLiteral(text);
            // Steps past the closing quote. A quote left open has taken the rest of the pattern,
            // and i then lies one past the size, which ends the loop.
            i = end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < qtFormat.size() && qtFormat[i + run] == c) ++run;
        if (c == u'y' || c == u'M' || (c == u'd' && run <= 2)) {
            const TDateField field = c == u'y' ? TDateField::Year : c == u'M' ? TDateField::Month : TDateField::Day;
            parts.push_back({true, field, static_cast<int>(run), {}});
        } else {
            addLiteral(qtFormat.mid(i, run));
        }
        i += run;
    }
    return parts;
}

// Reads the member from here on, as the argument has been moved from.
TDateFormat::TDateFormat(std::vector<TDatePart> parts) : parts_(std::move(parts)) {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].IsField) fieldParts_.push_back(static_cast<int>(i));
}

QString TDateFormat::QtFormat() const {
    QString format;
    for (const TDatePart& part : parts_) {
        if (!part.IsField) {
            format += Written(part.Literal);
            continue;
        }
        const QChar letter = part.Field == TDateField::Year ? u'y' : part.Field == TDateField::Month ? u'M' : u'd';
        format += QString(part.Width, letter);
    }
    return format;
}

QString TDateFormat::TextOf(const QDate& date) const {
    QString text;
    for (const TDatePart& part : parts_) text += PartText(part, date);
    return text;
}

// Text parts move the offset on but give no span: 2001/6/21 in yyyy/M/d gives {0,4}, {5,1}, {7,2}.
// Lengths vary with the date, so spans fit only the date they were made for.
std::vector<TFieldSpan> TDateFormat::FieldSpans(const QDate& date) const {
    std::vector<TFieldSpan> spans;
    int offset = 0;
    for (const TDatePart& part : parts_) {
        const int length = static_cast<int>(PartText(part, date).size());
        if (part.IsField) spans.push_back({offset, length});
        offset += length;
    }
    return spans;
}
