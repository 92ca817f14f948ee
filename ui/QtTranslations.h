// Qt's own texts (the message box's button, an edit's context menu) in the user's language.
#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

// Qt's translation of its own texts for `locale`, loaded but not installed; null where Qt
// has none (English, C). Traditional Chinese outside Taiwan (Hong Kong, Macau), for which
// Qt has no translation of its own, takes Taiwan's.
std::unique_ptr<QTranslator> QtTranslation(const QLocale& locale);
