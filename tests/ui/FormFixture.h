// The window as the window tests open it: a new TForm1, shown and active, one at a time, in
// the locale that a test asks for.
//
//     FormFixture form;
//     void init() { QVERIFY(form.Open()); }
//     void cleanup() { form.Close(); }
#pragma once

#include <QLocale>

#include <memory>

class TForm1;

class FormFixture {
public:
    FormFixture();
    ~FormFixture();
    FormFixture(const FormFixture&) = delete;
    FormFixture& operator=(const FormFixture&) = delete;

    // Closes the window open before, if any, and opens a new one under `locale` (Qt's
    // default locale until Close); false when it does not become the active window.
    [[nodiscard]] bool Open(const QLocale& locale = QLocale::system());
    // Closes the window and gives Qt back the system's locale.
    void Close();

    TForm1* get() const { return form_.get(); }
    TForm1* operator->() const { return form_.get(); }
    TForm1& operator*() const { return *form_; }

private:
    std::unique_ptr<TForm1> form_;
};
