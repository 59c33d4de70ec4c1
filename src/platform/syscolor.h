// Colours of the desktop theme, as TColor values ($00BBGGRR).
#pragma once

#include "platform/types.h"

// The colour of button faces ("clBtnFace"), which is also the window background. Needs a
// QGuiApplication.
TColor ButtonFaceColor();
