// The alarm sounds on offer: the .wav files of the program directory whose names begin
// with "alarm", in any letter case.
#pragma once

#include <string>
#include <vector>

// Base names without ".wav", sorted by file name without regard to case. Only normal files
// count: not directories, not hidden files. A directory that cannot be read offers nothing.
std::vector<std::string> FindAlarmSounds(const std::string& directory);

// The same over several directories as one list: a name that a directory holds is not
// taken from any later one (letter case aside).
std::vector<std::string> FindAlarmSounds(const std::vector<std::string>& directories);
