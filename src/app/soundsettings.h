// The alarm sounds in the Settings menu, the mute switch and settings.dat, as the main
// window uses them: the list is built once at start-up, the file is read at the end of
// start-up and written at every close attempt.
//
// "Mute" and the alarm items are one radio group: choosing a sound unchecks "Mute", and
// muting always empties AlarmSoundName.
#pragma once

#include <cstdint>

#include "app/windowsettings.h"

class QAction;

extern int32_t AlarmSoundCount;

class TSoundSettings : public TWindowSettings {
  public:
    void BuildAlarmList(TF_Main& form) override;
    // Applies the settings file line by line; a file that cannot be read throws
    // TSettingsError with the defaults in place.
    void ReadSettings(TF_Main& form) override;
    // Reports a write error and goes on, so that closing still closes.
    void WriteSettings(TF_Main& form) override;
};

// Checks the alarm item named AlarmSoundName, if there is one.
void CheckAlarmItem(TF_Main& form);
void UpdateMuteLabel(TF_Main& form);
void MI_SoundMuteClick(TF_Main& form);
void AlarmNameClick(TF_Main& form, QAction* item);
