// Setting a stopped or paused timer by pressing on its face and dragging the hand round
// it. The three mouse handlers serve every clock image and find the slot by its Tag.
#pragma once

#include <QObject>

#include <cstdint>

#include "app/timerslot.h"
#include "platform/imagecontrol.h"

// From a press that started a drag until the next release any clock image reports.
extern bool HandDragging;

// Sets the slot's time from a pointer position; false only for the face's centre and
// its twelve o'clock point on the top edge, where no angle can be taken.
bool SetTimeFromPoint(TTimerSlot& slot, int32_t x, int32_t y);

// The click after setting a timer by hand, unless muted.
void PlayHandSetSound();

void I_Clock0MouseDown(QObject* sender, const TMouseInfo& mouse);
void I_Clock0MouseMove(QObject* sender, const TMouseInfo& mouse);
void I_Clock0MouseUp(QObject* sender, const TMouseInfo& mouse);
