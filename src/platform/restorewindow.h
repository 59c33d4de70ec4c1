// Bringing a minimised window back without taking the keyboard focus from the program the
// user is typing into.
//
// On X11 a window that maps itself back from its icon is focused by some window managers
// whatever it asks (openbox does); asking the window manager to change the window's state
// instead (WM_CHANGE_STATE to the normal state) brings it back without the focus. Qt's own
// restore follows, for window managers that ignore the request. Elsewhere Qt's restore
// alone.
#pragma once

#include <QWidget>

void RestoreWithoutFocus(QWidget& window);
