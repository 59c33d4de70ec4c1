// Ending at the system's word rather than the user's: on SIGTERM, SIGINT or SIGHUP the
// program writes settings.dat and timers.dat and leaves with status 0 without asking
// anything - the close question is for the user's own close. When the desktop session
// ends it writes both files too, and timers.dat once more as the program quits. When the
// display goes away it writes both files and leaves at once with status 0.
//
// Nobody may be there to answer a message box then, so a file that cannot be written is
// reported on the standard error instead.
#pragma once

class QGuiApplication;
class TSystemEnd;

// Writes settings.dat and timers.dat.
void KeepEverything();

// Keeps everything and leaves the event loop, and any dialog's, with status 0. From then
// on every message goes to the standard error.
void EndForTheSystem();

// Whether the system has ended the program; an end that comes during start-up, in a
// message box's loop, must keep the main loop from starting.
bool EndedBySystem();

// Connects the signals of the system's end and of the session to the above, and watches
// for the display lost.
void WatchForTheEnd(QGuiApplication& app, TSystemEnd& systemEnd);
