// Qt's own texts (the message box's button, an edit's context menu) in the user's language.
#pragma once

// Loads Qt's translations for the current locale (QLocale()), in place of any loaded
// before; where there are none (English, C), Qt's texts stay as they are.
void LoadQtTranslations();
