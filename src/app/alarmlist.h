// The alarm sounds on offer: the .wav files of the program directory whose names begin
// with "alarm", in any letter case.
#pragma once

#include <string>
#include <vector>

// Base names without ".wav", sorted without regard to case. Only normal files count:
// not directories, not hidden files. A directory that cannot be read offers nothing.
std::vector<std::string> FindAlarmSounds(const std::string& directory);
