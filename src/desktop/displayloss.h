// The display lost: the X server or the Wayland compositor gone from under the program, as
// at a logout. Qt's platform plugins then print a warning ("The X11 connection broke ...",
// "The Wayland connection broke ...") and end the process at once, from inside the event
// loop, with status 1: the application, its windows and the sound threads still alive, so
// that exit() ran the destructors of static objects under a live Qt, which crashed or spun
// for ever. While the watch is on, that warning runs the program's last word instead, on
// the user-interface thread, and then the process leaves with status 0 without running a
// single destructor: nothing can be shown any more, and nothing may be torn down under
// Qt's feet. The last word must not use the display. A report on another thread (Qt's
// Wayland plugin reads the display on one of its own) holds that thread while the
// user-interface thread has the last word, for a few seconds at most.
#pragma once

#include <functional>
#include <string_view>

// Whether a message of Qt's says that the connection to the display broke.
bool ReportsDisplayLost(std::string_view message);

// From now on a report of the display lost runs lastWord once and ends the process with
// status 0. Every message still reaches the handler that was in place before.
void LeaveWhenTheDisplayIsLost(std::function<void()> lastWord);
