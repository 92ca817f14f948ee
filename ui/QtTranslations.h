// Qt's own texts (the message box's button, an edit's context menu) in the user's language.
#pragma once

// Loads Qt's translations for the user's locale, once; where there are none (English, C),
// Qt's texts stay as they are.
void LoadQtTranslations();
