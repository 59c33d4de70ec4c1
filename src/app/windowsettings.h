// The alarm sound list and the settings file, as the main window calls on them: the
// alarm sound menu is built at start-up, settings.dat is read at the end of start-up and
// written at every change of a setting and at every close attempt, before any question.
//
// They arrive with the sound settings. Until one is installed the window runs on its
// designed state: sound muted, and the size from the ladder and the stored size index.
#pragma once

class TF_Main;

class TWindowSettings {
  public:
    virtual ~TWindowSettings() = default;
    virtual void BuildAlarmList(TF_Main& form) = 0;
    // Reads settings.dat and applies it; may change the size. A file that cannot be read
    // throws a std::runtime_error that names it, once the defaults are in place.
    virtual void ReadSettings(TF_Main& form) = 0;
    virtual void WriteSettings(TF_Main& form) = 0;
};

// The settings in use, or nullptr while there are none.
TWindowSettings* WindowSettings();

// Puts settings in place and answers the ones it replaced.
TWindowSettings* ReplaceWindowSettings(TWindowSettings* settings);

// Writes settings.dat through the settings in use, if any: a setting has changed.
void SettingsChanged(TF_Main& form);
