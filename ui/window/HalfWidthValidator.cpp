#include "ui/window/HalfWidthValidator.h"

#include "text/HalfWidth.h"

QValidator::State HalfWidthValidator::validate(QString& input, int& pos) const {
    input = HalfWidth(input);  // one character for one: the caret stays where it was
    return FirstLineValidator::validate(input, pos);
}
