// What a screen reader hears from the date picker beyond its name and text: how to use it,
// as its description, and its date in full, once the keys that changed it have stopped.
//
// The date is spoken when it changes while the picker has the keyboard focus (Up, Down,
// Page Up, Page Down, a typed or pasted date, the wheel), after a short quiet time, so that
// a typed date is spoken once it is whole rather than at each digit, and held keys once
// they are let go. A date set from elsewhere (轉西曆) or in the open month calendar is left
// to what speaks there.
#pragma once

class QDateTimeEdit;

void MakePickerSpoken(QDateTimeEdit* picker);
