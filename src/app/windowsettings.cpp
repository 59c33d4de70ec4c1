/*
 * Holds the one pointer to the settings in use and never deletes it; without settings, a change is
 * not written.
 */
#include "app/windowsettings.h"

namespace {

TWindowSettings* current = nullptr;

} // namespace

TWindowSettings* WindowSettings() {
    return current;
}

TWindowSettings* ReplaceWindowSettings(TWindowSettings* settings) {
    TWindowSettings* previous = current;
    current = settings;
    return previous;
}

void SettingsChanged(TF_Main& form) {
    if (current)
        current->WriteSettings(form);
}
