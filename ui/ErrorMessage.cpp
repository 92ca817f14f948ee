/*
 * Shows a failure to the user in a modal box, with a title derived from the application name and
 * the message decoded from UTF-8.
 */
#include "ui/ErrorMessage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString ApplicationTitle(const QString& executablePath) {
    const QString name = QFileInfo(executablePath).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorText(std::string_view message) {
    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // The empty check must come first, as back() needs at least one character.
    if (!text.isEmpty() && text.back().unicode() > u'.') text += QLatin1Char('.');
    return text;
}

void ShowErrorMessage(QWidget* parent, std::string_view message) {
    // Qt names the application after the executable's file name unless told otherwise.
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(QCoreApplication::applicationName()),
                    ErrorText(message), QMessageBox::Ok, parent);
    // Otherwise Qt would guess the format and could render a message containing tags as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
