#include "app/windowlayout.h"

#include <QFontMetrics>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "face/clockface.h"
#include "face/faceskin.h"
#include "layout/metrics.h"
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
    EXPECT_EQ(mute.y(), 8);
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
