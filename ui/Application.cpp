#include "ui/Application.h"

#include "ui/QtTranslations.h"
#include "ui/window/Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

// Outside any namespace, as Qt's resource macro requires.
static void LoadResources() { Q_INIT_RESOURCE(lunarconv); }

void SetUpApplication() {
    LoadResources();
    if (std::unique_ptr<QTranslator> translation = QtTranslation(QLocale())) {
        translation->setParent(QCoreApplication::instance());  // lives as long as the application
        QCoreApplication::installTranslator(translation.release());
    }
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUNARCONV_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lunarconv.png")));
}

int RunApplication() {
    TForm1 form;
    form.show();
    return QApplication::exec();
}
