// The same start-up for a window of the program's size showing one label of Chinese text in
// the program's fonts, linked with Qt Widgets only. Its first frame already pays for what any
// Chinese window pays for (fontconfig's font list, the CJK face and its glyphs), so it is the
// floor that the program's start-up is measured against.
#include "bench/startup/StartupProbe.h"

#include <QFont>
#include <QLabel>

int main(int argc, char* argv[]) {
    return MeasureStartup(argc, argv, [] {
        auto window = std::make_unique<QWidget>();
        window->resize(577, 200);
        window->setWindowTitle(QStringLiteral("中西曆轉換"));
        // The families and size of the program's window font (ui/window/Unit1.cpp).
        QFont font;
        font.setFamilies({QStringLiteral("新細明體"), QStringLiteral("PMingLiU"), QStringLiteral("AR PL UMing TW"),
                          QStringLiteral("Noto Serif CJK TC"), QStringLiteral("Noto Sans CJK TC")});
        font.setPixelSize(16);
        window->setFont(font);
        auto* label = new QLabel(QStringLiteral("農曆 年 月 日 生肖：閏月 轉西曆 轉農曆"), window.get());
        label->setGeometry(28, 20, 400, 16);
        return window;
    });
}
