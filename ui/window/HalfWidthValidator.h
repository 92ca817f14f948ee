// The validator of the lunar date's edits: what FirstLineValidator keeps, with full-width
// characters turned into their ASCII forms as they are typed, pasted or committed by an input
// method. The edit then shows "89" for a typed "８９", and the number read is the one shown,
// so that the message for a text that is no integer quotes the edit's text as it stands.
#pragma once

#include "ui/window/FirstLineValidator.h"

class HalfWidthValidator : public FirstLineValidator {
    Q_OBJECT
public:
    using FirstLineValidator::FirstLineValidator;

    State validate(QString& input, int& pos) const override;
};
