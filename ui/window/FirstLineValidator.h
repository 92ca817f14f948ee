// Keeps a one-line edit on one line: of a text pasted (or dropped) with line breaks, only
// what comes before its first line break is kept, as a spreadsheet cell copied with its
// line ending would be expected to paste.
#pragma once

#include <QValidator>

class FirstLineValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    // `input` is the edit's text after the change with the caret at `pos`, just behind
    // what was inserted. Everything from the first line break up to the caret goes.
    State validate(QString& input, int& pos) const override;
};
