/*
 * Loads Qt's own "qtbase" catalogue for a locale from Qt's translations directory, with a second
 * try for Traditional Chinese.
 */
#include "ui/QtTranslations.h"

#include <QLibraryInfo>

namespace {

bool Load(QTranslator& translator, const QLocale& locale) {
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool IsTraditionalChinese(const QLocale& locale) {
    return locale.language() == QLocale::Chinese && locale.script() == QLocale::TraditionalChineseScript;
}

}  // namespace

std::unique_ptr<QTranslator> QtTranslation(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>();
    if (Load(*translator, locale)) return translator;
    const QLocale taiwan(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    // Only reached when the locale's own load failed, so zh_HK ends with Taiwan's texts, while a
    // Simplified Chinese locale gets null.
    if (IsTraditionalChinese(locale) && Load(*translator, taiwan)) return translator;
    return nullptr;
}
