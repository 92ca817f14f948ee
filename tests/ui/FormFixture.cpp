#include "FormFixture.h"

#include "ui/window/Unit1.h"

#include <QTest>

FormFixture::FormFixture() = default;
FormFixture::~FormFixture() = default;

bool FormFixture::Open(const QLocale& locale) {
    form_.reset();  // one window at a time: the program's Form1 is the last one made
    QLocale::setDefault(locale);
    form_ = std::make_unique<TForm1>();
    form_->show();
    return QTest::qWaitForWindowActive(form_.get());
}

void FormFixture::Close() {
    form_.reset();
    QLocale::setDefault(QLocale::system());
}
