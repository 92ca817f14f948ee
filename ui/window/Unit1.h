// The main window: converts the picker's Gregorian date to a lunar date and back.
#pragma once

#include <QScrollArea>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDateTimePicker;

// The controls sit at fixed places on a client area inside a scroll area, so scroll bars
// appear when the window is smaller than its controls.
class TForm1 : public QScrollArea {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QWidget* ClientArea;
    QLabel* Label1;
    TDateTimePicker* DateTimePicker1;
    QPushButton* btnToLunar;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* lblYearName;
    QLabel* lblMonthName;
    QLabel* lblDayName;
    QLabel* Label5;
    QLabel* lblHoroscope;
    QLineEdit* edLunarYear;
    QLineEdit* edLunarMonth;
    QLineEdit* edLunarDay;
    QPushButton* btnToGregorian;
    QCheckBox* chkLeapMonth;

public slots:
    void FormCreate();
    void btnToLunarClick();
    void btnToGregorianClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    bool framePlaced_ = false;
    void CreateControls();
    void SetTabOrder();
    void AddDesktopKeys();
    // Where the window starts: its stored place, or as near to it as keeps a window of
    // that frame size whole on the screen.
    QPoint StartPosition(QSize frameSize) const;
    // Runs a handler and shows any error it raises; no exception reaches the event loop.
    void RunShowingErrors(void (TForm1::*handler)());
};

// The program's one window.
extern TForm1* Form1;
