#include "ui/window/HalfWidthValidator.h"

#include "ui/core/HalfWidth.h"

QValidator::State HalfWidthValidator::validate(QString& input, int& pos) const {
    input = HalfWidth(input);  // one character for one: the caret stays where it was
    return FirstLineValidator::validate(input, pos);
}
