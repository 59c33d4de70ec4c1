// The name a top-level window shows in its title bar and on its taskbar button.
//
// On X11 Qt's setWindowTitle writes the name twice, as _NET_WM_NAME and, through Xlib, as
// WM_NAME, and Xlib takes the connection from xcb to do so, flushing it on its own. A
// window manager that follows EWMH reads _NET_WM_NAME in preference, yet redraws the title
// for a change of either; openbox then sets its own _NET_WM_VISIBLE_NAME and
// _NET_WM_VISIBLE_ICON_NAME on the window, once per change, and every one of these property
// changes wakes the program's X connection. So on X11, once the window is on the display,
// the name is written as _NET_WM_NAME alone, only when it changes, into xcb's buffer, to
// go out with the paint that follows (or a flush queued behind it). WM_NAME, and the title
// Qt keeps for the window, stay as Qt last set them.
#pragma once

#include <QWidget>

#include <string>

// Whether the window is made on an X11 display, where ShowWindowName writes its name;
// before that, and on other platforms, Qt's setWindowTitle is the way.
bool CanShowWindowName(const QWidget& window);

// Writes name as the window's _NET_WM_NAME; nothing unless CanShowWindowName.
void ShowWindowName(QWidget& window, const std::string& name);
