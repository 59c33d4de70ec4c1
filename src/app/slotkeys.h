// The timers by keyboard. Each timer's face takes the focus (by Tab, Shift+Tab or a click;
// Tab runs through the faces and the Run buttons in the order of the row) and shows a
// mark in the margin around it while it has it. On a focused face:
//
//   Space, Enter        the Run button's command, when the button is enabled
//   Escape              Reset, when the timer rings
//   R                   Restart: a ringing or stopped timer runs again for its set time
//   +, keypad +         one more minute for a ringing, running or paused timer
//   Up, Down            one minute more or less     } on a timer that is not counting,
//   Page Up, Page Down  one hour more or less       } between 0:00 and 5:00, with the
//                                                     hand-set click
//   Home, Delete        clear to 0:00, on a timer that is not counting
//   0 to 9              the time entry, with that digit typed
//   N                   the note dialog
//   Menu, Shift+F10     the timer's context menu
//
// Enter on a focused Run button presses it, as Space does. The digit panel and the note
// label open the context menu on a right click; a right press on the face starts a drag,
// as every button does. "Set Time…" in the Timer menu (Ctrl+T) acts on the timer that has
// the focus, or had it last, else the first; F10 opens the Timer menu.
#pragma once

#include <QKeyEvent>

#include <cstdint>

class TF_Main;
class TFocusMark;

// Sets all of the above up for the five slots; after their controls exist.
void SetUpKeyboard(TF_Main& form);

// What a key does on the face of slot index; false for a key it does not use.
bool SlotKeyPress(TF_Main& form, int32_t index, const QKeyEvent& key);

// The slot "Set Time…" acts on.
int32_t FocusedSlot();

// The mark around the focused face.
TFocusMark* FaceFocusMark();
