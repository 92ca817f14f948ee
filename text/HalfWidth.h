// Characters as a half-width keyboard types them. A Chinese input method in its full-width
// mode types "２００１／６／２１"; the picker and the lunar date's edits read it as "2001/6/21".
#pragma once

#include <QChar>
#include <QString>

// The full-width forms (U+FF01 to U+FF5E: "２", "／", "－", "．", "ｘ") as their ASCII
// characters, the ideographic space as a blank and the ideographic full stop "。" as ".".
// Any other character as it is.
QChar HalfWidth(QChar c);
QString HalfWidth(QString text);
