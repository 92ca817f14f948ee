#include "ui/window/FirstLineValidator.h"

#include <algorithm>

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QChar(0x85);
}

}  // namespace

QValidator::State FirstLineValidator::validate(QString& input, int& pos) const {
    const auto lineBreak = std::find_if(input.cbegin(), input.cend(), IsLineBreak);
    if (lineBreak == input.cend()) return Acceptable;
    const int first = static_cast<int>(lineBreak - input.cbegin());
    // What stood behind the caret before the change is kept; a line break there can only
    // come from a text set as a whole, which then ends at it.
    const int cut = first < pos ? pos : static_cast<int>(input.size());
    input.remove(first, cut - first);
    pos = first;
    return Acceptable;
}
