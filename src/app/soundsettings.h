// The alarm sounds in the Settings menu, the mute switch and settings.dat, as the main
// window uses them: the list is built once at start-up, the file is read at the end of
// start-up and written whenever a setting changes (so that a crash loses none) and at every
// close attempt.
//
// "Mute" and the alarm items are one radio group: choosing a sound unchecks "Mute", and
// muting always empties AlarmSoundName.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/settingsfile.h"
#include "app/windowsettings.h"

class QAction;

// The alarm a fresh start chooses, when the program directory holds it.
inline constexpr const char* kDefaultAlarmSound = "alarm01";

extern int32_t AlarmSoundCount;
// The base name of the alarm sound; empty while sound is muted.
extern std::string AlarmSoundName;

class TSoundSettings : public TWindowSettings {
  public:
    void BuildAlarmList(TF_Main& form) override;
    // Applies the settings file line by line. A file that cannot be read throws
    // TSettingsError with the defaults in place, once it is set aside as settings.dat.bad;
    // something other than a file in its place is left as it is and never written over.
    void ReadSettings(TF_Main& form) override;
    // Reports a write error and goes on, so that closing still closes; a failure is
    // reported once, until a write works again.
    void WriteSettings(TF_Main& form) override;

  private:
    // Moves a file that cannot be read out of the way and answers the message for it.
    std::string SetAside(const std::string& path, const TSettingsReadError& error);
    bool writeOff_ = false;  // a refused file could not be set aside: it is the only copy
    bool leftAlone_ = false; // not a file: left alone for as long as it stays
    bool lastWriteFailed_ = false;
};

// The base names of the alarm sounds the menu offers, in its order.
std::vector<std::string> AlarmSoundList(TF_Main& form);
// Checks the alarm item named AlarmSoundName, if there is one.
void CheckAlarmItem(TF_Main& form);
void UpdateMuteLabel(TF_Main& form);
void MI_SoundMuteClick(TF_Main& form);
void AlarmNameClick(TF_Main& form, QAction* item);
