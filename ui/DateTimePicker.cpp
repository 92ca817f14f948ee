#include "ui/DateTimePicker.h"

#include "platform/Exceptions.h"

#include <QLocale>

#include <cstdint>

namespace {
constexpr char kSetDateFailedMessage[] = "Failed to set calendar date or time";
}

QDate DateTimeToQDate(Platform::TDateTime value) {
    uint16_t year = 0, month = 0, day = 0;
    Platform::DecodeDate(value, year, month, day);
    if (year == 0) return {};
    return QDate(year, month, day);
}

Platform::TDateTime QDateToDateTime(const QDate& date) {
    if (!date.isValid()) throw Platform::EConvertError(Platform::kInvalidDateEncodeMessage);
    return Platform::EncodeDate(date.year(), date.month(), date.day());
}

TDateTimePicker::TDateTimePicker(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    setCalendarPopup(true);
}

Platform::TDateTime TDateTimePicker::DateTime() const {
    return Platform::CombineDateTime(QDateToDateTime(date()), timeOfDay_);
}

void TDateTimePicker::SetDateTime(Platform::TDateTime value) {
    // Qt would move a date outside the range to the nearest end; the picker refuses it.
    const QDate day = DateTimeToQDate(value);
    if (!day.isValid() || day < minimumDate() || day > maximumDate())
        throw Platform::ECommonCalendarError(kSetDateFailedMessage);
    timeOfDay_ = Platform::TimeOf(value);
    setDate(day);
}

void TDateTimePicker::SetDate(Platform::TDateTime date) {
    SetDateTime(Platform::CombineDateTime(date, timeOfDay_));
}

bool TDateTimePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }
