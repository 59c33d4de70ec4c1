/*
 * Measures the alarm's wave file for the length of a pulse, with a fixed length to fall back on.
 */
#include "app/roundpulse.h"

#include "app/programfiles.h"
#include "app/soundsettings.h"
#include "app/timerslot.h"
#include "platform/wavefile.h"

std::chrono::milliseconds RoundPulseLength(const std::string& soundName) {
    const std::string name = soundName.empty() ? kDefaultAlarmSound : soundName;
    const std::string path = FindSoundFile(ProgramFiles().SoundDirectories, name);
    if (const std::chrono::milliseconds length =
            path.empty() ? std::chrono::milliseconds(0) : WaveLength(path);
        length > std::chrono::milliseconds(0))
        return length;
    // Reached when no file is found or its measured length is not above zero.
    return std::chrono::milliseconds(kBlinkSwingTicks * kBlinkIntervalMs);
}
