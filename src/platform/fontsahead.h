// The font configuration, read ahead. Fontconfig parses its configuration files on first
// use, and the first text the window measures would wait some milliseconds for it; read
// on a thread of its own, it is ready by the time the application has connected to the
// display.
#pragma once

#include <thread>

// Starts reading the font configuration; joining the thread (or letting it go) waits for it.
std::jthread ReadFontConfigurationAhead();
