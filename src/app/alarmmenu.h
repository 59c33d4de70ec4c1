// The alarm's tuning in the Settings menu, below the sizes: "Alarm volume" with 25 % to
// 100 % as one radio group, the check item "Gradually louder", and "Silence after" with 1, 5
// and 10 min and Never as another, then the check item "Speak the note" (app/alarmvoice.h).
// A change is kept in alarm.dat at once and takes effect
// at once; a new volume is heard in a preview of the alarm sound, as choosing a sound is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TF_Main;
class QAction;

// Adds the items to the Settings menu, each checked as the defaults are.
void CreateAlarmMenu(TF_Main& form);
// Reads alarm.dat, checks its choices and puts them in use; a file that cannot be read
// adds its message to readError, and the defaults stand.
void ReadAlarmChoices(TF_Main& form, std::optional<std::string>& readError);

// The items, found by their object names: MI_AlarmVolume25 .. MI_AlarmVolume100,
// MI_AlarmLouder, MI_SilenceAfter1, MI_SilenceAfter5, MI_SilenceAfter10, MI_SilenceAfter0,
// MI_SpeakNote.
QAction* AlarmVolumeItem(const TF_Main& form, int32_t percent);
QAction* AlarmLouderItem(const TF_Main& form);
QAction* SilenceAfterItem(const TF_Main& form, int32_t minutes);
QAction* SpeakNoteItem(const TF_Main& form);

void AlarmVolumeClick(TF_Main& form, int32_t percent);
void AlarmLouderClick(TF_Main& form);
void SilenceAfterClick(TF_Main& form, int32_t minutes);
void SpeakNoteClick(TF_Main& form);
