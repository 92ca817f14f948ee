// The main window: converts the picker's Gregorian date to a lunar date and back.
#pragma once

#include <QDate>
#include <QScrollArea>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDateTimePicker;
struct TWrittenLunarDate;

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
    // A line under the results: after a conversion the day's 干支 and its festival and solar
    // term, after what the count did with a lunar date that does not exist; or why a pasted
    // text gave no date. It goes with the next conversion.
    QLabel* lblNote;
    // Copies the whole result of the last conversion as one line (Ctrl+Shift+C, and the
    // result labels' context menu).
    QAction* actCopyResult;

public slots:
    void FormCreate();
    void btnToLunarClick();
    void btnToGregorianClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    bool framePlaced_ = false;
    QDate resultDate_;  // the Gregorian date of the last conversion's result; none before one
    void CreateControls();
    void SetTabOrder();
    // Shows a note under the results and has a screen reader speak `spoken` for `source`.
    void ShowNote(const QString& note, QWidget* source, const QString& spoken);
    // Has a screen reader speak a conversion's result for `source`, and shows and speaks
    // after it the line under the results: the note, if any, and the day's 干支 (where the
    // line has room for it after the note).
    void ShowResultLine(QWidget* source, const QString& result, const QString& note, const QDate& date);
    // Fills 年 (when given), 月 and 日 and 閏月 from a lunar date pasted into them; shows the
    // note of the words read past around it, if any.
    void TakeLunarDate(const TWrittenLunarDate& date, const QString& note);
    void AddDesktopKeys();
    // Where the window starts: its stored place, or as near to it as keeps a window of
    // that frame size whole on the screen.
    QPoint StartPosition(QSize frameSize) const;
    // Runs a handler and shows any error it raises; no exception reaches the event loop.
    void RunShowingErrors(void (TForm1::*handler)());
    // Takes the date of a conversion's result as the one that Ctrl+Shift+C copies.
    void KeepResultDate(const QDate& date);
    void CopyWholeResult();
};

// The program's one window.
extern TForm1* Form1;
