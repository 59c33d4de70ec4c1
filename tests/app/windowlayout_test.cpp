#include "app/windowlayout.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/slotkeys.h"
#include "face/clockface.h"
#include "face/faceskin.h"
#include "layout/metrics.h"
#include "platform/focusmark.h"
#include "window_fixture.h"

namespace {

// ---- The ladder index of a request ----

struct IndexCase {
    const char* name;
    int32_t request;
    int32_t index;
};

constexpr TSizeLadder kLadder = {172, 215, 258, 302, 345, 388};

const IndexCase kIndexes[] = {
    {"below_the_first", 100, 0}, {"the_first", 172, 0},      {"between_goes_up", 200, 1},
    {"an_entry", 215, 1},        {"just_above_one", 216, 2}, {"the_last", 388, 5},
    {"above_the_last", 5000, 5},
};

class LadderIndexTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(LadderIndexTest, PicksTheSmallestEntryAtLeastTheRequest) {
    EXPECT_EQ(LadderIndexFor(GetParam().request, kLadder), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Requests, LadderIndexTest, ::testing::ValuesIn(kIndexes),
                         [](const auto& info) { return std::string(info.param.name); });

// On a screen too low for 172 every entry asked for is at most the first one.
TEST(LadderIndexFallingTest, FallingLadderAlwaysGivesTheFirstEntry) {
    constexpr TSizeLadder falling = {172, 165, 158, 151, 144, 137};
    for (int32_t request : falling)
        EXPECT_EQ(LadderIndexFor(request, falling), 0) << request;
}

// ---- Placement at clock size 172 ----

class LayoutTest : public WindowTest {
  protected:
    void Build(int32_t timers, bool banner) {
        draw = banner ? 0 : 99;
        MakeWindow();
        while (SlotCount < timers)
            form->MI_TimerAddClick();
        SetClockSize(172, true, true);
    }

    static QRect Bounds(const QWidget* control) { return control->geometry(); }
};

TEST_F(LayoutTest, OneTimerAt172PlacesEveryControl) {
    Build(1, false);
    const TTimerSlot& slot = Slots[0];
    EXPECT_EQ(Bounds(slot.ClockImage), QRect(15, 15, 172, 172));
    EXPECT_EQ(Bounds(slot.TextPanel), QRect(15, 202, 172, 165));
    EXPECT_EQ(Bounds(slot.DigitBkgImage), QRect(0, 0, 172, 41));
    EXPECT_EQ(Bounds(slot.RunButton), QRect(46, 64, 80, 32));
    EXPECT_EQ(Bounds(slot.SetLabel), QRect(8, 114, 156, 17));
    EXPECT_EQ(Bounds(slot.CommentLabel), QRect(8, 139, 156, 20));
    EXPECT_EQ(form->ClientWidth(), 202);
    EXPECT_EQ(form->ClientHeight(), 382);
    EXPECT_EQ(slot.Face.Width, 172);
    EXPECT_EQ(slot.ClockImage->Picture().Width(), 172);
    EXPECT_EQ(slot.DigitBkgImage->Picture().Height(), 41);
}

// Where the first size gives the mute label the font it was designed with (11 pixels at
// 172), its text still fits it: the font is set again, not changed.
TEST_F(LayoutTest, MuteLabelFitsItsTextWhenTheFirstSizeKeepsItsDesignedFont) {
    screen.workArea = {0, 0, 1920, 400}; // a ladder that starts, and stays, at 172
    draw = 99;
    MakeWindow();
    ASSERT_EQ(ClockSize, 172);
    const TLabel& mute = *form->L_Mute;
    EXPECT_EQ(mute.font().pixelSize(), 11);
    const QFontMetrics metrics(mute.font());
    EXPECT_EQ(mute.size(), QSize(metrics.horizontalAdvance("Mute"), metrics.height()));
    EXPECT_EQ(mute.x(), form->ClientWidth() - mute.width() - 8);
}

struct ClientCase {
    const char* name;
    int32_t timers;
    bool banner;
    int32_t width;
    int32_t height;
};

const ClientCase kClients[] = {
    {"one", 1, false, 202, 382},  {"one_with_banner", 1, true, 202, 439},
    {"two", 2, false, 390, 382},  {"two_with_banner", 2, true, 390, 439},
    {"five", 5, false, 954, 382}, {"five_with_banner", 5, true, 954, 439},
};

class ClientSizeTest : public LayoutTest, public ::testing::WithParamInterface<ClientCase> {};

TEST_P(ClientSizeTest, ClientAreaFitsTheRowAndTheBanner) {
    const ClientCase& c = GetParam();
    Build(c.timers, c.banner);
    EXPECT_EQ(form->ClientWidth(), c.width);
    EXPECT_EQ(form->ClientHeight(), c.height);
    EXPECT_EQ(form->P_Form->size(), QSize(c.width, c.height));
    // The window is the client area under the menu bar, and cannot be resized.
    const int32_t menu = form->height() - c.height;
    EXPECT_GT(menu, 0);
    EXPECT_EQ(form->width(), c.width);
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    for (int32_t k = 0; k < c.timers; ++k) {
        EXPECT_EQ(Slots[k].ClockImage->x(), 15 + k * 188) << "timer " << k;
        EXPECT_EQ(Slots[k].TextPanel->x(), 15 + k * 188) << "timer " << k;
    }
    EXPECT_EQ(form->P_Banner->isHidden(), !c.banner);
    if (c.banner) {
        EXPECT_EQ(Bounds(form->P_Banner), QRect(0, c.height - 57, c.width, 57));
        for (const TLabel* label : {form->L_BannerCap, form->L_BannerSite})
            EXPECT_EQ(label->x(), (c.width - label->width()) / 2) << label->Caption();
        EXPECT_EQ(form->L_BannerCap->y(), 8);
        EXPECT_EQ(form->L_BannerSite->y(), 32);
        EXPECT_EQ(form->L_BannerCap->font().pixelSize(), PointsToPixels(9));
        EXPECT_EQ(form->L_BannerSite->font().pixelSize(), PointsToPixels(10));
    }
    const TLabel& mute = *form->L_Mute;
    EXPECT_EQ(mute.x(), c.width - mute.width() - 8);
    EXPECT_EQ(mute.y(), 382 - (15 + mute.height()) / 2); // in the margin under the panels
}

INSTANTIATE_TEST_SUITE_P(Timers, ClientSizeTest, ::testing::ValuesIn(kClients),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, DigitRowIsCentredOnItsThirdsInTheDigitFont) {
    Build(1, false);
    const TTimerSlot& slot = Slots[0];
    const QFont digitFont = form->L_CalcDigitSize->font();
    EXPECT_EQ(digitFont.pixelSize(), 24); // 18 points at 96 pixels per inch
    EXPECT_EQ(DigitCellWidth, QFontMetrics(digitFont).horizontalAdvance("00") + 2);
    auto centre = [](const QWidget* control) { return control->x() + control->width() / 2.0; };
    EXPECT_NEAR(centre(slot.HoursLabel), 0.17 * 172, 1.0);
    EXPECT_NEAR(centre(slot.MinutesLabel), 86, 1.0);
    EXPECT_NEAR(centre(slot.SecondsLabel), 0.83 * 172, 1.0);
    EXPECT_NEAR(centre(slot.ColonHLabel), 172 / 3.0, 1.0);
    EXPECT_NEAR(centre(slot.ColonMLabel), 2 * 172 / 3.0, 1.0);
    const QRect colon = Bounds(slot.ColonHLabel);
    EXPECT_EQ(colon.width(), QFontMetrics(slot.ColonHLabel->font()).horizontalAdvance(":"));
    EXPECT_EQ(Bounds(slot.ColonMLabel).size(), colon.size());
    for (const TLabel* label : {slot.HoursLabel, slot.MinutesLabel, slot.SecondsLabel}) {
        EXPECT_EQ(label->width(), DigitCellWidth);
        EXPECT_EQ(label->y(), colon.y());
        EXPECT_EQ(label->height(), colon.height());
    }
    EXPECT_EQ(colon.y(), (41 - colon.height()) / 2);
}

TEST_F(LayoutTest, SizeItemsAreDisabledAtTheEndsOfTheLadder) {
    Build(1, false);
    EXPECT_EQ(SizeIndex, 0);
    EXPECT_FALSE(form->MI_SizeDec->isEnabled());
    EXPECT_TRUE(form->MI_SizeInc->isEnabled());
    for (int32_t step = 1; step <= 4; ++step)
        form->MI_SizeIncClick();
    EXPECT_EQ(SizeIndex, 4);
    EXPECT_TRUE(form->MI_SizeInc->isEnabled());
    form->MI_SizeInc->trigger();
    EXPECT_EQ(SizeIndex, 5);
    EXPECT_EQ(ClockSize, 388);
    EXPECT_FALSE(form->MI_SizeInc->isEnabled());
    EXPECT_TRUE(form->MI_SizeDec->isEnabled());
    form->MI_SizeInc->trigger(); // a disabled item runs nothing
    EXPECT_EQ(SizeIndex, 5);
}

TEST_F(LayoutTest, SizeCommandsResizeEveryTimerAndKeepTheirState) {
    Build(2, false);
    SetTime(0, 0, 10, 0);
    ClickRun(0);
    Tick(0);
    form->MI_SizeIncClick();
    EXPECT_EQ(ClockSize, 215);
    for (int32_t k = 0; k < 2; ++k) {
        EXPECT_EQ(Slots[k].ClockImage->width(), 215);
        EXPECT_EQ(Slots[k].Face.Width, 215);
    }
    EXPECT_EQ(form->ClientWidth(), 2 * (215 + Metrics.MarginX + 1) + Metrics.MarginX - 1);
    EXPECT_EQ(form->ClientHeight(), 475);
    EXPECT_TRUE(Slots[0].Counting);
    EXPECT_EQ(Slots[0].Remaining, 599);
    EXPECT_EQ(Digits(0), "00:09:59");
    form->MI_SizeDecClick();
    EXPECT_EQ(form->ClientWidth(), 390);
}

// The shared pictures depend on the size alone: the same size set again keeps them as they
// are (a mark left on one survives), and a size changed there and back draws them afresh,
// as they were.
TEST_F(LayoutTest, PicturesAreDrawnAgainOnlyForAnotherSize) {
    Build(1, false);
    const std::vector<uint8_t> drawn(FaceWhite.Bits, FaceWhite.Bits + FaceWhite.ImageSize);
    FaceWhite.Bits[0] ^= 0xFF;
    SetClockSize(172, true, true);
    EXPECT_EQ(FaceWhite.Bits[0], drawn[0] ^ 0xFF) << "drawn again at the same size";
    form->MI_SizeIncClick();
    EXPECT_EQ(FaceWhite.Width, 215);
    EXPECT_EQ(FaceAlarm.Bits, nullptr) << "the alarm face waits for a ringing face";
    EXPECT_EQ(HandLayer.Width, 215);
    MakeRing(0);
    BlinkLevel = 50;
    form->T_BlinkTimerTimer();
    EXPECT_EQ(FaceAlarm.Width, 215);
    EXPECT_EQ(FaceAlarm.Bits, form->I_SkinFaceAlarm->Picture().Bits());
    form->MI_SizeDecClick();
    ASSERT_EQ(FaceWhite.Width, 172);
    EXPECT_EQ(std::vector<uint8_t>(FaceWhite.Bits, FaceWhite.Bits + FaceWhite.ImageSize), drawn);
}

TEST_F(LayoutTest, LayoutLeavesTimersOutOfUseHidden) {
    Build(2, false);
    for (int32_t k = 2; k < kSlotCapacity; ++k) {
        EXPECT_TRUE(Slots[k].ClockImage->isHidden());
        EXPECT_TRUE(Slots[k].TextPanel->isHidden());
        EXPECT_EQ(Slots[k].Face.Width, 0);
    }
}

struct BannerFitCase {
    const char* name;
    TRect workArea; // its height gives the ladder
};

// The banner's lines once ran off a window of one timer at some sizes.
TEST_F(LayoutTest, BannerLinesFitOneTimerAtEverySize) {
    const BannerFitCase cases[] = {
        {"ladder 172..388", {0, 40, 1920, 1080}},
        {"ladder 172..1000", {0, 40, 1920, 3040}},
        {"falling ladder 172..137", {0, 0, 1920, 400}},
    };
    for (const BannerFitCase& c : cases) {
        screen.workArea = c.workArea;
        Build(1, true);
        for (int32_t index = 0; index < kSizeSteps; ++index) {
            SetClockSize(SizeLadder[index], true, true);
            for (const TLabel* label : {form->L_BannerCap, form->L_BannerSite}) {
                const int32_t textWidth =
                    QFontMetrics(label->font()).horizontalAdvance(label->text());
                EXPECT_GE(label->x(), 0) << c.name << ", size " << ClockSize;
                EXPECT_LE(label->x() + textWidth, form->ClientWidth())
                    << c.name << ", size " << ClockSize << ": " << label->Caption();
            }
        }
        form.reset();
    }
}

// The "Mute" label once covered a corner of the mark around the last face when it had
// the keyboard focus: the label must stay clear of the mark, and inside the client area
// above the banner, at every size.
TEST_F(LayoutTest, MuteLabelLeavesTheFocusMarkOfTheLastFaceClear) {
    const BannerFitCase cases[] = {
        {"ladder 172..388", {0, 40, 1920, 1080}},
        {"ladder 172..1000", {0, 40, 8000, 3040}},
    };
    for (const BannerFitCase& c : cases) {
        screen.workArea = c.workArea;
        for (const bool banner : {false, true}) {
            Build(2, banner);
            form->show(); // a hidden face is not told that it moved
            QWidget* last = Slots[1].ClockImage;
            last->setFocus(Qt::TabFocusReason);
            QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(last, &focus);
            const TFocusMark& mark = *FaceFocusMark();
            for (int32_t index = 0; index < kSizeSteps; ++index) {
                SetClockSize(SizeLadder[index], true, true);
                const std::string at = std::string(c.name) + (banner ? ", banner" : "") +
                                       ", size " + std::to_string(ClockSize);
                ASSERT_FALSE(mark.isHidden()) << at;
                ASSERT_EQ(mark.Target(), last) << at;
                const QRect mute = form->L_Mute->geometry();
                EXPECT_FALSE(mute.intersects(mark.geometry()))
                    << at << ": Mute at " << mute.x() << "," << mute.y() << " " << mute.width()
                    << "x" << mute.height() << ", mark at " << mark.x() << "," << mark.y();
                EXPECT_FALSE(mute.intersects(Slots[1].TextPanel->geometry())) << at;
                EXPECT_GE(mute.top(), 0) << at;
                EXPECT_LE(mute.bottom() + 1, Metrics.FormHeight) << at;
                EXPECT_LE(mute.right() + 1, form->ClientWidth()) << at;
            }
            form.reset();
        }
    }
}

// ---- The window never grows wider than the work area ----

struct FitCase {
    int32_t workWidth;
    int32_t timers;
    int32_t largest; // the largest index on the ladder 172, 215, 258, 302, 345, 388
};

// Rows of 1 to 5 timers are 202, 390, 578, 766, 954 wide at 172; 251, 485, 719, 953, 1187
// at 215; 405, 781, 1157, 1533, 1909 at 345; 454, 876, 1298, 1720, 2142 at 388. The
// frame takes 8 of the work area. Five timers do not fit 800 at any size.
const FitCase kFits[] = {
    {1920, 1, 5}, {1920, 4, 5}, {1920, 5, 4}, {1917, 5, 4}, {1916, 5, 3},
    {1280, 3, 4}, {1024, 5, 0}, {800, 5, 0},  {800, 4, 0},  {800, 2, 4},
};

std::string FitName(const ::testing::TestParamInfo<FitCase>& info) {
    return "work_area_" + std::to_string(info.param.workWidth) + "_timers_" +
           std::to_string(info.param.timers);
}

class LargestFittingTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(LargestFittingTest, PicksTheLargestSizeWhoseRowFits) {
    const FitCase& c = GetParam();
    EXPECT_EQ(LargestFittingIndex(kLadder, c.timers, c.workWidth - 8), c.largest);
}

INSTANTIATE_TEST_SUITE_P(WorkAreas, LargestFittingTest, ::testing::ValuesIn(kFits), FitName);

class WindowFitTest : public LayoutTest, public ::testing::WithParamInterface<FitCase> {
  protected:
    void SetUp() override {
        LayoutTest::SetUp();
        screen.workArea = {0, 40, GetParam().workWidth, 1080}; // the ladder of kLadder
    }

    // The whole window, frame included, as wide as the work area at most, where the
    // smallest size lets it be.
    void ExpectOnTheWorkArea(const std::string& at) const {
        if (RowClientWidth(kSmallestClockSize, SlotCount) > GetParam().workWidth - 8)
            return;
        EXPECT_LE(form->width() + 2 * screen.FrameHeight(), GetParam().workWidth)
            << at << ": " << SlotCount << " timers at " << ClockSize;
    }
};

// Five timers at the two largest sizes once made the window wider than the screen, and
// Larger Size stayed offered.
TEST_P(WindowFitTest, LargerSizeStopsWhereTheTimersWouldNotFit) {
    const FitCase& c = GetParam();
    Build(c.timers, false);
    ASSERT_EQ(SizeLadder, kLadder);
    for (int32_t step = 0; step < kSizeSteps && form->MI_SizeInc->isEnabled(); ++step) {
        form->MI_SizeInc->trigger();
        ExpectOnTheWorkArea("after Larger Size");
        ASSERT_LE(SizeIndex, c.largest);
    }
    EXPECT_EQ(SizeIndex, c.largest);
    ExpectOnTheWorkArea("at the largest size offered");
}

// A timer added to a row at a size where it would not fit takes the largest size at which
// it does, as do the timers kept from the last run, added at start over the stored size.
TEST_P(WindowFitTest, AddedTimerTakesTheLargestSizeThatFits) {
    const FitCase& c = GetParam();
    Build(1, false);
    SetClockSize(SizeLadder[kSizeSteps - 1], true, true);
    ExpectOnTheWorkArea("one timer at the largest size");
    while (SlotCount < c.timers)
        form->MI_TimerAddClick();
    EXPECT_EQ(SizeIndex, c.largest);
    ExpectOnTheWorkArea("after the timers were added");
    EXPECT_FALSE(form->MI_SizeInc->isEnabled()); // the next size fits no more
    // A size read from the settings after the timers are in use is held to the same limit.
    SetClockSize(SizeLadder[kSizeSteps - 1], true, true);
    EXPECT_EQ(SizeIndex, c.largest);
}

// Removing timers makes room again: Larger Size is offered when the next size fits.
TEST_P(WindowFitTest, RemovingATimerOffersTheNextSizeWhenItFits) {
    const FitCase& c = GetParam();
    Build(c.timers, false);
    SetClockSize(SizeLadder[kSizeSteps - 1], true, true);
    if (c.largest == kSizeSteps - 1 || c.timers == 1)
        return;
    ASSERT_FALSE(form->MI_SizeInc->isEnabled());
    while (SlotCount > 1 && !form->MI_SizeInc->isEnabled())
        form->MI_TimerRemoveClick();
    EXPECT_LE(RowClientWidth(SizeLadder[SizeIndex + 1], SlotCount), c.workWidth - 8);
    EXPECT_GT(RowClientWidth(SizeLadder[SizeIndex + 1], SlotCount + 1), c.workWidth - 8);
}

INSTANTIATE_TEST_SUITE_P(WorkAreas, WindowFitTest, ::testing::ValuesIn(kFits), FitName);

class LowScreen : public TFixedScreen {
  public:
    TRect WorkArea() const override { return {0, 0, 1920, 400}; }
};

// A work area too low for 172: the ladder falls from 172, every step asks for at most the
// first entry, and the size stays 172.
TEST_F(LayoutTest, FallingLadderKeepsTheSmallestSizeAndLargerChangesNothing) {
    LowScreen low;
    ReplaceScreenMetrics(&low);
    MakeWindow();
    EXPECT_EQ(SizeLadder, (TSizeLadder{172, 165, 158, 151, 144, 137}));
    EXPECT_EQ(ClockSize, 172);
    EXPECT_TRUE(form->MI_SizeInc->isEnabled());
    form->MI_SizeInc->trigger();
    EXPECT_EQ(SizeIndex, 0);
    EXPECT_EQ(ClockSize, 172);
    EXPECT_EQ(form->ClientWidth(), 202);
    ReplaceScreenMetrics(&screen);
}

} // namespace
