/*
 * Checks how timers are added to and removed from the end of the row, between the least number,
 * one, and the most, five. Tests go through the menu handlers or call AddTimer and RemoveTimer
 * directly, then look at SlotCount, the window's width, the recorded messages and the slot's
 * widgets. A removed slot stays in Slots, hidden and with its picture released, so it can be
 * examined afterwards and is set up afresh when a timer is added again.
 */
#include "app/slotlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/timerslot.h"
#include "layout/metrics.h"
#include "window_fixture.h"

namespace {

class SlotListTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakeWindow();
    }

    // Only ever adds, so a test that wants fewer timers has to remove them itself. count must not
    // exceed five: a refused timer leaves SlotCount as it was and the loop would not end.
    void AddUpTo(int32_t count) {
        while (SlotCount < count)
            form->MI_TimerAddClick();
    }
};

struct MenuCase {
    int32_t count;
    bool addEnabled;
    bool removeEnabled;
};

TEST_F(SlotListTest, AddAndRemoveItemsFollowTheNumberOfTimers) {
    // The counts rise from case to case because they share one window and AddUpTo cannot go back.
    const MenuCase cases[] = {{1, true, false}, {2, true, true}, {4, true, true}, {5, false, true}};
    for (const MenuCase& c : cases) {
        AddUpTo(c.count);
        EXPECT_EQ(form->MI_TimerAdd->isEnabled(), c.addEnabled) << c.count << " timers";
        EXPECT_EQ(form->MI_TimerRemove->isEnabled(), c.removeEnabled) << c.count << " timers";
    }
    form->MI_TimerRemoveClick();
    EXPECT_TRUE(form->MI_TimerAdd->isEnabled());
    while (SlotCount > 1)
        form->MI_TimerRemoveClick();
    EXPECT_FALSE(form->MI_TimerRemove->isEnabled());
}

TEST_F(SlotListTest, SixthTimerIsRefusedWithAMessageAndNothingChanges) {
    AddUpTo(5);
    const int32_t width = form->ClientWidth();
    // Called directly, since the menu item is disabled once there are five timers.
    AddTimer();
    EXPECT_EQ(SlotCount, 5);
    EXPECT_EQ(form->ClientWidth(), width);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text, "There can be only 5 timers!");
    EXPECT_EQ(messages[0].Caption, "Tarnbell");
    EXPECT_EQ(messages[0].Buttons, TMessageButtons::mbOk);
}

TEST_F(SlotListTest, NewTimerAppearsAtTheEndStoppedAtZero) {
    form->MI_TimerAddClick();
    ASSERT_EQ(SlotCount, 2);
    const TTimerSlot& slot = Slots[1];
    EXPECT_FALSE(slot.ClockImage->isHidden());
    EXPECT_FALSE(slot.TextPanel->isHidden());
    EXPECT_GT(slot.ClockImage->x(), Slots[0].ClockImage->x());
    EXPECT_EQ(Digits(1), "00:00:00");
    EXPECT_EQ(slot.CommentLabel->Caption(), "???");
    EXPECT_FALSE(slot.RunButton->isEnabled());
    // Slots past SlotCount exist but stay hidden.
    EXPECT_TRUE(Slots[2].ClockImage->isHidden());
}

TEST_F(SlotListTest, RemovingTheOnlyTimerDoesNothingAndSaysNothing) {
    // Unlike the sixth timer, this is refused without a message.
    RemoveTimer();
    EXPECT_EQ(SlotCount, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(Slots[0].ClockImage->isHidden());
}

struct RefusalCase {
    const char* name;
    bool ring; // else run
};

class RemoveCountingTest : public SlotListTest,
                           public ::testing::WithParamInterface<RefusalCase> {};

// The message's caption is the program's name, not the countdown the title shows.
TEST_P(RemoveCountingTest, IsRefusedWithAMessage) {
    AddUpTo(2);
    if (GetParam().ring) {
        MakeRing(1);
    } else {
        SetTime(1, 0, 5, 0);
        ClickRun(1);
        Tick(1);
        // Makes sure the title does show the countdown; otherwise the caption check at the end
        // would prove nothing.
        ASSERT_EQ(Application.Title(), "00:04:59");
    }
    const int32_t width = form->ClientWidth();
    RemoveTimer();
    EXPECT_EQ(SlotCount, 2);
    EXPECT_EQ(form->ClientWidth(), width);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text, "The timer is counting!");
    EXPECT_EQ(messages[0].Caption, "Tarnbell");
}

// The case's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Counting, RemoveCountingTest,
                         ::testing::Values(RefusalCase{"running", false},
                                           RefusalCase{"ringing", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotListTest, PausedLastTimerIsRemovedAndTheWindowShrinksByOneSlot) {
    AddUpTo(3);
    SetTime(2, 0, 5, 0);
    // The first click runs the timer and the second pauses it. Paused, it can be removed, where a
    // running one is refused.
    ClickRun(2);
    ClickRun(2);
    const int32_t width = form->ClientWidth();
    const int32_t muteLeft = form->L_Mute->x();
    RemoveTimer();
    EXPECT_EQ(SlotCount, 2);
    EXPECT_TRUE(messages.empty());
    // What one timer takes up in the row: its face, the margin and one pixel. The window and the
    // mute label must both give way by this much.
    const int32_t slotWidth = Metrics.Size + Metrics.MarginX + 1;
    EXPECT_EQ(form->ClientWidth(), width - slotWidth);
    EXPECT_EQ(form->L_Mute->x(), muteLeft - slotWidth);
    EXPECT_TRUE(Slots[2].ClockImage->isHidden());
    EXPECT_TRUE(Slots[2].TextPanel->isHidden());
    EXPECT_EQ(Slots[2].Face.Width, 0);
    EXPECT_EQ(Slots[2].ClockImage->Picture().Width(), 0) << "the picture's memory is released";
}

TEST_F(SlotListTest, TimerAddedAgainStartsAfresh) {
    AddUpTo(2);
    SetTime(1, 0, 5, 0);
    // Gives the slot a note and a time that must not come back with the next timer.
    Slots[1].CommentLabel->SetCaption("tea");
    RemoveTimer();
    AddTimer();
    EXPECT_EQ(Digits(1), "00:00:00");
    EXPECT_EQ(Slots[1].CommentLabel->Caption(), "???");
    EXPECT_EQ(Slots[1].SetLabel->Caption(), "nothing was set for");
    EXPECT_EQ(Slots[1].Face.Width, Metrics.Size);
    const TTimerSlot& slot = Slots[1];
    // A copy, because DrawSlotFace writes into the same Bits. If drawing the face again changes no
    // byte, the added timer was already showing the face that belongs to its time.
    const std::vector<uint8_t> shown(slot.Face.Bits, slot.Face.Bits + slot.Face.ImageSize);
    DrawSlotFace(Slots[1]);
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), slot.Face.Bits))
        << "its face is drawn as set";
}

} // namespace
