#include "ui/window/ErrorMessage.h"

#include "text/Utf8Text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QStringList>

namespace {

// One line wrapped into pieces of at most kShownLineLength characters.
QStringList Wrapped(QStringView line) {
    QStringList pieces;
    while (line.size() > kShownLineLength) {
        qsizetype cut = line.first(kShownLineLength).lastIndexOf(u' ') + 1;
        if (cut == 0) cut = kShownLineLength;
        pieces += line.first(cut).toString();
        line = line.sliced(cut);
    }
    pieces += line.toString();
    return pieces;
}

// The box's font: the window's, with a face of proportional Latin letters in front. A box is
// a window of its own and would take the desktop's font, which under Chinese is a Ming face
// too; the Ming faces that stand in for 新細明體 where it is missing set Latin letters all
// of one width, which makes an English message look typed on a typewriter.
QFont BoxFont(const QFont& windowFont) {
    QFont font = windowFont;
    font.setFamilies(QStringList{QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")} +
                     windowFont.families());
    return font;
}

}  // namespace

QString ApplicationTitle(const QString& executablePath) {
    const QString name = QFileInfo(executablePath).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorText(std::string_view message) {
    QString text = FromUtf8(message);
    if (!text.isEmpty() && text.back().unicode() > u'.') text += QLatin1Char('.');
    return text;
}

ShownText ShownErrorText(const QString& text) {
    QStringList lines;
    for (QStringView line : QStringView(text).split(u'\n')) lines += Wrapped(line);
    if (lines.size() <= kShownLines) return {lines.join(u'\n'), true};
    constexpr int kHead = kShownLines / 2, kTail = kShownLines - kHead - 1;
    const QStringList shown = lines.first(kHead) + QStringList{QStringLiteral("…")} + lines.last(kTail);
    return {shown.join(u'\n'), false};
}

void ShowErrorMessage(QWidget* parent, std::string_view message) {
    const QString text = ErrorText(message);
    const ShownText shown = ShownErrorText(text);
    // Qt names the application after the executable's file name unless told otherwise.
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(QCoreApplication::applicationName()), shown.Text,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    if (parent) box.setFont(BoxFont(parent->font()));
    if (!shown.Complete) box.setDetailedText(text);
    box.exec();
}
