// The controls of the five timer slots, built once at start-up: each slot's twelve
// controls are owned by the main window, named after their role and the slot's number
// ("I_Clock0" .. "I_Clock4") and carry that number as their Tag. They start hidden; the
// layout places and shows those of the slots in use.
#pragma once

#include <cstdint>
#include <string>

#include "platform/controls.h"

class TF_Main;

// Builds the controls of slot n into Slots[n] and connects them to form's handlers.
void CreateSlotControls(TF_Main& form, int32_t n);

// Makes newLabel a label like from, beside it, named prefix + number and tagged number.
void CloneLabel(const TLabel& from, TLabel*& newLabel, int32_t number, const std::string& prefix);
