// Opening a web address in the system's browser. A failure is not reported: the program
// has nothing to do about it. Tests put an opener of their own in its place.
#pragma once

#include <functional>
#include <string>

using TUrlOpener = std::function<void(const std::string& url)>;

void OpenUrl(const std::string& url);

// Puts opener in place of the system's and answers the one it replaced (empty for the
// system's); an empty opener puts the system's back.
TUrlOpener ReplaceUrlOpener(TUrlOpener opener);
