// The mark between two linked faces: a small arrow in the margin between a timer's face and
// the next one's, at the height of their centres, pointing to the timer that follows. It
// fills the margin's width at every size, so that it stays legible at the smallest, and is
// drawn in the digits' colour with a pen that grows with the clock size.
#pragma once

#include <QWidget>

// Makes the marks, hidden, on the window's form; once, after the slots' controls.
void MakeLinkMarks(QWidget& form);

// Shows a mark after each face in use that is linked to the next, placed from the faces as
// they stand, and hides the others; nothing before MakeLinkMarks.
void ShowLinkMarks();

// Whether the mark after the face of timer index shows (for tests).
bool LinkMarkShown(int32_t index);
