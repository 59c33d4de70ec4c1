/*
 * Checks the main window from outside: what start-up builds, where the window opens, how it moves
 * as it grows, and when closing asks first. Fixture members carry data both ways: screen, draw and
 * answer are inputs that must be set before the call that uses them, while settings, messages and
 * openedUrls record what the window did. Since window state also lives in globals such as Slots
 * and BlinkLevel, tests that loop over cases make a new window for each and drop it with
 * form.reset().
 */
#include "app/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>

#include <gtest/gtest.h>

#include "app/about.h"
#include "app/comment.h"
#include "app/handsetting.h"
#include "app/maker.h"
#include "face/dotsprites.h"
#include "layout/metrics.h"
#include "window_fixture.h"

namespace {

// ---- Start-up ----

class StartUpTest : public WindowTest {};

TEST_F(StartUpTest, ShowsOneStoppedTimerWithAddEnabledAndRemoveDisabled) {
    MakeWindow();
    EXPECT_EQ(F_Main, form.get());
    EXPECT_EQ(SlotCount, 1);
    EXPECT_FALSE(Slots[0].ClockImage->isHidden());
    // The form is not shown here, so isVisible() would be false for the used slot too. isHidden()
    // tells them apart: a child of an unshown parent counts as hidden only once it has been hidden
    // explicitly.
    for (int32_t k = 1; k < kSlotCapacity; ++k)
        EXPECT_TRUE(Slots[k].ClockImage->isHidden()) << k;
    EXPECT_TRUE(form->MI_TimerAdd->isEnabled());
    EXPECT_FALSE(form->MI_TimerRemove->isEnabled());
    EXPECT_EQ(form->windowTitle().toStdString(), "Tarnbell");
    EXPECT_EQ(Application.Title(), "Tarnbell");
    EXPECT_EQ(BlinkLevel, 0);
    EXPECT_EQ(BlinkStep, 1);
    EXPECT_GT(DotSheet.Width, 0);
}

// Without an icon of their own, windows show the window manager's blank placeholder. The
// icon and the dialogs come just after the window is on screen, and go with it.
TEST_F(StartUpTest, MainWindowAndBothDialogsCarryTheProgramIconOnceShown) {
    MakeWindow();
    EXPECT_EQ(F_Comment, nullptr);
    EXPECT_EQ(F_About, nullptr);
    form->show();
    // Lets work queued by show() run before the dialogs are looked for.
    QCoreApplication::processEvents();
    ASSERT_NE(F_Comment, nullptr);
    ASSERT_NE(F_About, nullptr);
    // QIcon has no equality operator. Copies of one icon share a cacheKey, so equal keys show that
    // the windows carry the program's icon and not a lookalike.
    const qint64 program = ProgramIcon().cacheKey();
    EXPECT_FALSE(ProgramIcon().isNull());
    EXPECT_EQ(form->windowIcon().cacheKey(), program);
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), program);
    EXPECT_EQ(F_Comment->windowIcon().cacheKey(), program);
    EXPECT_EQ(F_About->windowIcon().cacheKey(), program);
    EXPECT_EQ(F_Comment->parent(), form.get());

    // Hiding and showing again must not make a second pair of dialogs, so the pointer from the
    // first show is kept for comparison.
    const TF_Comment* const first = F_Comment;
    form->hide();
    form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(F_Comment, first) << "made once";
    // The comment dialog is a child of the window and is destroyed with it. The globals must be
    // null afterwards, or they would point at deleted dialogs.
    form.reset();
    EXPECT_EQ(F_Comment, nullptr);
    EXPECT_EQ(F_About, nullptr);
}

// A drag or a pulse left over from an earlier window must not carry into a new one.
TEST_F(StartUpTest, ResetsTheDragAndThePulse) {
    // These globals outlive a window, so the stale values are planted before MakeWindow, which has
    // to overwrite them.
    HandDragging = true;
    BlinkLevel = 70;
    BlinkStep = -1;
    MakeWindow();
    EXPECT_FALSE(HandDragging);
    EXPECT_EQ(BlinkLevel, 0);
    EXPECT_EQ(BlinkStep, 1);
}

struct CentreCase {
    const char* name;
    TPoint origin; // of the primary screen on the desktop
};

// With several monitors the primary one need not start at (0, 0).
TEST_F(StartUpTest, OpensAtTheLadderDefaultCentredOnThePrimaryScreen) {
    const CentreCase cases[] = {
        {"screen at the desktop's corner", {0, 0}},
        {"screen right of another", {1920, 0}},
        {"screen left of and below another", {-1920, 300}},
    };
    for (const CentreCase& c : cases) {
        screen.origin = c.origin;
        // The work area starts 40 pixels below the screen's top, but the expected position uses
        // the full 1080. Centring on the work area instead would put the window 20 pixels lower,
        // and the check on y would fail.
        screen.workArea = {c.origin.X, c.origin.Y + 40, c.origin.X + 1920, c.origin.Y + 1080};
        MakeWindow();
        EXPECT_EQ(SizeLadder, (TSizeLadder{172, 215, 258, 302, 345, 388})) << c.name;
        EXPECT_EQ(SizeIndex, 1) << c.name;
        EXPECT_EQ(ClockSize, 215) << c.name;
        // Frame 4 on each side and a 22-pixel caption around the window, on 1920 x 1080.
        EXPECT_EQ(form->x(), c.origin.X + (1920 - (form->width() + 8)) / 2) << c.name;
        EXPECT_EQ(form->y(), c.origin.Y + (1080 - (form->height() + 22 + 8)) / 2) << c.name;
        form.reset();
    }
}

// Where a window that grew ends up along one axis.
enum class TPlace { Kept, AtFarEdge, AtNearEdge };

// One growth from a known position, with the expected outcome given separately for each axis,
// since one edge can be hit without the other.
struct GrowCase {
    const char* name;
    TRect workArea;
    QPoint start;      // where the window stands before it grows
    int32_t timers;    // the number of timers it grows to
    int32_t sizeSteps; // Larger Size, so many times
    TPlace x;
    TPlace y;
};

// Turns an expected outcome into a coordinate along one axis. outer includes the frame: a window
// 700 wide that must end at a far edge of 1920 starts at 1220.
int32_t Placed(TPlace place, int32_t start, int32_t outer, int32_t nearEdge, int32_t farEdge) {
    switch (place) {
    case TPlace::Kept:
        return start;
    case TPlace::AtFarEdge:
        return farEdge - outer;
    // Used when the window is larger than the work area. Aligning 700 pixels with a far edge of
    // 600 would start it at -100 and push the near side off, so the near edge wins.
    case TPlace::AtNearEdge:
        return nearEdge;
    }
    return start;
}

// Growing must not carry the window's controls off the work area; a window that fits
// keeps its place. The frame adds 8 x 30 to the window.
TEST_F(StartUpTest, GrowingKeepsTheWindowOnTheWorkArea) {
    const TRect wide{0, 40, 1920, 1080};
    using enum TPlace;
    const GrowCase cases[] = {
        {"a timer more that fits", wide, {100, 100}, 2, 0, Kept, Kept},
        {"five timers from the right", wide, {1500, 100}, 5, 0, AtFarEdge, Kept},
        {"larger from near the bottom", wide, {100, 600}, 1, 1, Kept, AtFarEdge},
        {"both edges at once", wide, {1700, 700}, 3, 1, AtFarEdge, AtFarEdge},
        // Four timers are wider than 600 even at the smallest size.
        {"wider than the work area", {0, 40, 600, 1080}, {100, 100}, 4, 0, AtNearEdge, Kept},
        {"on a screen right of another",
         {1920, 40, 3840, 1080},
         {3500, 100},
         2,
         0,
         AtFarEdge,
         Kept},
        {"left of the work area but fitting", wide, {-50, 100}, 2, 0, Kept, Kept},
    };
    for (const GrowCase& c : cases) {
        screen.workArea = c.workArea;
        MakeWindow();
        // Moved before any growth, so that the later clicks have to correct the position
        // themselves.
        form->move(c.start);
        const QSize before = form->size();
        for (int32_t k = 1; k < c.timers; ++k)
            form->MI_TimerAddClick();
        for (int32_t k = 0; k < c.sizeSteps; ++k)
            form->MI_SizeIncClick();
        // Guards the cases that expect Kept: had the clicks not changed the size, an unmoved
        // window would prove nothing.
        ASSERT_NE(form->size(), before) << c.name;
        const int32_t outerWidth = form->width() + 8;
        const int32_t outerHeight = form->height() + 30;
        EXPECT_EQ(form->x(),
                  Placed(c.x, c.start.x(), outerWidth, c.workArea.Left, c.workArea.Right))
            << c.name;
        EXPECT_EQ(form->y(),
                  Placed(c.y, c.start.y(), outerHeight, c.workArea.Top, c.workArea.Bottom))
            << c.name;
        form.reset();
    }
}

// Only growing moves the window: one that shrinks stays where it is, even off the edge.
TEST_F(StartUpTest, ShrinkingLeavesTheWindowWhereItIs) {
    MakeWindow();
    // The second timer is added before the move, because growing near the edge could itself shift
    // the window. It also gives Remove something to take away, as the command is disabled with a
    // single timer.
    form->MI_TimerAddClick();
    form->move(1800, 900);
    form->MI_TimerRemoveClick();
    form->MI_SizeDecClick();
    EXPECT_EQ(form->pos(), QPoint(1800, 900));
}

// A random draw handed to the window and whether the banner must follow from it. The values used
// lie on both sides of the limit, 32 and 33, and at both ends of the range.
struct BannerCase {
    int32_t draw;
    bool shown;
};

// Takes WithParamInterface rather than TestWithParam, because WindowTest already brings in the
// googletest base class and a second copy would be ambiguous.
class BannerTest : public WindowTest, public ::testing::WithParamInterface<BannerCase> {};

// The banner shows exactly for the draws 0..32 of 0..99, from the first layout on.
TEST_P(BannerTest, DrawDecidesTheBannerBeforeTheFirstLayout) {
    // Must be set before MakeWindow, since the choice is made while the window is built.
    draw = GetParam().draw;
    MakeWindow();
    EXPECT_EQ(!form->P_Banner->isHidden(), GetParam().shown);
    EXPECT_EQ(form->ClientHeight(),
              GetParam().shown ? Metrics.FormHeightWithBanner : Metrics.FormHeight);
}

INSTANTIATE_TEST_SUITE_P(Draws, BannerTest,
                         ::testing::Values(BannerCase{0, true}, BannerCase{32, true},
                                           BannerCase{33, false}, BannerCase{99, false}),
                         [](const auto& info) {
                             // Googletest accepts only letters, digits and underscores in these
                             // names, so the draw 32 becomes draw_32.
                             return "draw_" + std::to_string(info.param.draw);
                         });

TEST_F(StartUpTest, BannerShowsTheMakersLineAndItsLinkOpensTheAddress) {
    draw = 0;
    MakeWindow();
    EXPECT_EQ(form->L_BannerSite->Caption(), kMakerSite);
    EXPECT_EQ(form->L_BannerCap->Caption(), kBannerCaption);
    EXPECT_EQ(form->P_Banner->Color(), myimage::MakeColor(247, 247, 245));
    EXPECT_EQ(form->L_BannerSite->FontColor(), myimage::MakeColor(19, 133, 184));
    // Calls the handler directly with the label as sender. The address lands in openedUrls, so no
    // browser is needed.
    form->L_BannerSite->OnClick(form->L_BannerSite);
    EXPECT_EQ(openedUrls, std::vector<std::string>{kMakerSite});
}

TEST_F(StartUpTest, SettingsAreAskedForAtTheEndOfStartUpWithOneTimerShown) {
    MakeWindow();
    // The whole list is compared, so an extra call, a missing one or a read before the build fails
    // as well.
    const std::vector<std::pair<std::string, int32_t>> expected = {{"build", 1}, {"read", 1}};
    EXPECT_EQ(settings.calls, expected);
}

// Each slot's twelve controls carry the slot's number in their names and Tags.
TEST_F(StartUpTest, BuildsNamedAndTaggedControlsForAllFiveSlots) {
    MakeWindow();
    // Matched by position with fields below, so the two lists must keep the same order. The first
    // entry and slot 3 give the name I_Clock3.
    const char* prefixes[] = {"I_Clock", "P_TextPanel", "I_DigitBkg", "L_H",
                              "L_M",     "L_S",         "L_ColonH",   "L_ColonM",
                              "B_Run",   "L_Set",       "L_Comment",  "T_CountTimer"};
    for (int32_t n = 0; n < kSlotCapacity; ++n) {
        const TTimerSlot& slot = Slots[n];
        const QObject* fields[] = {slot.ClockImage,  slot.TextPanel,    slot.DigitBkgImage,
                                   slot.HoursLabel,  slot.MinutesLabel, slot.SecondsLabel,
                                   slot.ColonHLabel, slot.ColonMLabel,  slot.RunButton,
                                   slot.SetLabel,    slot.CommentLabel, slot.CountTimer};
        for (size_t i = 0; i < std::size(prefixes); ++i) {
            const QString name = QString(prefixes[i]) + QString::number(n);
            // findChild searches the whole tree below the form, so it also finds controls that sit
            // inside a slot's text panel.
            EXPECT_EQ(form->findChild<QObject*>(name), fields[i]) << name.toStdString();
            EXPECT_EQ(Tag(fields[i]), n) << name.toStdString();
        }
        EXPECT_EQ(slot.CountTimer->Interval(), 1000);
        EXPECT_EQ(slot.ColonMLabel->Caption(), ":");
        EXPECT_TRUE(slot.ColonMLabel->AutoSize());
        EXPECT_EQ(slot.ColonMLabel->FontColor(), 0x000000);
        EXPECT_FALSE(slot.HoursLabel->AutoSize());
        EXPECT_TRUE(slot.HoursLabel->Transparent());
        EXPECT_TRUE(slot.DigitBkgImage->Transparent());
        EXPECT_EQ(slot.TextPanel->parentWidget(), form->P_Form);
        EXPECT_EQ(slot.SetLabel->parentWidget(), slot.TextPanel);
    }
    EXPECT_FALSE(Slots[1].CountTimer->Enabled());
}

TEST_F(StartUpTest, MenuIsAsDesigned) {
    MakeWindow();
    EXPECT_EQ(form->MI_TimerAdd->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(form->MI_TimerRemove->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(form->MI_SizeInc->shortcut(), QKeySequence("Ctrl+L"));
    EXPECT_EQ(form->MI_SizeDec->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(form->MI_SizeInc->text(), "&Larger Size");
    EXPECT_EQ(form->MI_SizeDec->text(), "&Smaller Size");
    EXPECT_TRUE(form->MI_SoundMute->isChecked());
    EXPECT_TRUE(form->SoundGroup->isExclusive());
    const QList<QAction*> timerMenu = form->MI_Timer->actions();
    const QList<QAction*> expected = {
        form->MI_TimerAdd,   form->N1, form->MI_TimerRemove, form->MI_TimerSetTime, form->N2,
        form->MI_TimerAbout, form->N3, form->MI_TimerExit};
    // Comparing the complete list pins the separators' places along with the order of the
    // commands.
    EXPECT_EQ(timerMenu, expected);
    EXPECT_EQ(form->MI_Set->actions().indexOf(form->MI_SetSizeSep), 1);
    EXPECT_TRUE(form->T_Blink->Running());
    EXPECT_EQ(form->T_Blink->Interval(), 40);
    EXPECT_FALSE(form->T_RestoreApp->Enabled());
    EXPECT_EQ(form->T_RestoreApp->Interval(), 6000);
    EXPECT_EQ(form->L_Mute->FontColor(), myimage::MakeColor(0, 96, 136));
}

// ---- Closing ----

class CloseTest;

// Holds a function that takes the fixture, while the fixture is parameterised by this struct. The
// forward declaration of CloseTest breaks that circle.
struct CloseCase {
    const char* name;
    std::function<void(CloseTest&)> arrange;
    bool asks;
};

// The using declarations make the fixture's helpers public, so that the lambdas in kCloses, which
// are not members, can call them.
class CloseTest : public WindowTest, public ::testing::WithParamInterface<CloseCase> {
  public:
    using WindowTest::ClickRun;
    using WindowTest::MakeRing;

    // Starts a slot on five minutes, long enough to be still counting when the close is tried.
    void Run(int32_t slot) {
        SetTime(slot, 0, 5, 0);
        ClickRun(slot);
    }
};

const CloseCase kCloses[] = {
    {"nothing_counts", [](CloseTest&) {}, false},
    {"one_running", [](CloseTest& t) { t.Run(0); }, true},
    {"one_paused",
     [](CloseTest& t) {
         t.Run(0);
         // A second click on the same button pauses the timer, and a paused one does not hold up
         // closing.
         t.ClickRun(0);
     },
     false},
    {"one_ringing", [](CloseTest& t) { t.MakeRing(0); }, false},
    {"running_and_ringing",
     [](CloseTest& t) {
         t.MakeRing(0);
         t.Run(1);
     },
     true},
};

TEST_P(CloseTest, AsksOnlyWhileATimerCountsDown) {
    MakeWindow();
    // Adds the second timer before arrange runs, because one case uses slot 1.
    form->MI_TimerAddClick();
    GetParam().arrange(*this);
    // Both answers are tried on the same window. FormCloseQuery only reports whether closing is
    // allowed, so the timers keep their state for the second pass.
    for (int answerGiven : {kIdNo, kIdYes}) {
        answer = answerGiven;
        messages.clear();
        settings.calls.clear();
        // Starts as false, so a true result can only have been set by the query.
        bool canClose = false;
        form->FormCloseQuery(canClose);
        EXPECT_EQ(settings.calls.size(), 1u) << "settings are written at every close attempt";
        EXPECT_EQ(settings.calls.at(0).first, "write");
        if (!GetParam().asks) {
            EXPECT_TRUE(canClose);
            EXPECT_TRUE(messages.empty());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].Text, "The timer is counting. Close it anyway?");
        EXPECT_EQ(messages[0].Caption, "Tarnbell");
        EXPECT_EQ(messages[0].Buttons, TMessageButtons::mbYesNo);
        EXPECT_EQ(messages[0].Icon, TMessageIcon::miQuestion);
        EXPECT_EQ(canClose, answerGiven == kIdYes);
    }
}

INSTANTIATE_TEST_SUITE_P(Timers, CloseTest, ::testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, ExitClosesThroughTheCloseQuery) {
    MakeWindow();
    form->show();
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    // No comes first, as the window must still be open for the second try. Each Exit asks once,
    // which makes two messages in all.
    answer = kIdNo;
    form->MI_TimerExitClick();
    EXPECT_TRUE(form->isVisible()) << "No keeps the window open";
    answer = kIdYes;
    form->MI_TimerExitClick();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(messages.size(), 2u);
}

} // namespace
