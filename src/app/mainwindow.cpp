#include "app/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/about.h"
#include "app/alarmmenu.h"
#include "app/alarmnotice.h"
#include "app/apptitle.h"
#include "app/comment.h"
#include "app/handsetting.h"
#include "app/linkmarks.h"
#include "app/maker.h"
#include "app/panel.h"
#include "app/programfiles.h"
#include "app/recenttimes.h"
#include "app/sizepictures.h"
#include "app/slotactions.h"
#include "app/slotcontrols.h"
#include "app/slotkeys.h"
#include "app/slotlist.h"
#include "app/timercommands.h"
#include "app/timerkeeper.h"
#include "app/timerslot.h"
#include "app/windowlayout.h"
#include "app/windowsettings.h"
#include "face/clockface.h"
#include "face/dotsprites.h"
#include "face/faceskin.h"
#include "layout/ladder.h"
#include "layout/metrics.h"
#include "myimage/png.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "platform/screenmetrics.h"
#include "platform/sound.h"
#include "platform/syscolor.h"
#include "platform/urlopener.h"

TF_Main* F_Main = nullptr;

namespace {

constexpr int32_t kBannerChance = 33; // of 100: the banner shows on one start in three

// The height the window's layout gives the menu bar at that width, as Qt works it out.
int32_t MenuBarHeight(const QMenuBar& bar, int32_t width) {
    if (bar.isHidden() || bar.isNativeMenuBar())
        return 0;
    int32_t height = bar.heightForWidth(std::max(width, bar.minimumWidth()));
    if (height < 0)
        height = bar.sizeHint().height();
    return std::clamp(height, bar.minimumSizeHint().height(), bar.maximumHeight());
}

// The start of a span of length that ends at or before high: start itself when it does,
// else moved back just enough, but never before low.
int32_t PullInside(int32_t start, int32_t length, int32_t low, int32_t high) {
    if (start + length <= high)
        return start;
    return std::max(high - length, low);
}

} // namespace

TF_Main::TF_Main() {
    F_Main = this;
    startDrawingAhead();
    setUpDesign();
    CreateAlarmMenu(*this);
    createPanelItem();
    Application.SetMainForm(this);
    SetNoticeActionHandler(AlarmNoticeAction);
    SetSlotHost({[this] { return MI_SoundMute->isChecked(); }, [this] { WakeBlinkTimer(); },
                 [this] { AlarmRaised(); }});
    FormCreate();
}

TF_Main::~TF_Main() {
    if (F_Comment && F_Comment->parent() == this)
        F_Comment = nullptr;
    if (F_About && F_About->parent() == this)
        F_About = nullptr;
    if (F_Main != this)
        return; // the globals belong to a newer window
    SetNoticeActionHandler({});
    SetSlotHost({});
    ShowPanelIcon(false, {});
    WithdrawAlarmNotices();
    FormDestroy();
    F_Main = nullptr;
}

// The window as designed: controls and menu from the .ui file, the two timers, the texts
// of the banner, a fixed border without a maximise box, and the handlers.
void TF_Main::setUpDesign() {
    {
        const TLabelFitsPutOff designFonts; // the layout sets the labels' fonts
        setupUi(this);
    }
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    const QList<QAction*> timerItems = MI_Timer->actions();
    std::vector<QAction*> separators;
    for (QAction* item : timerItems)
        if (item->isSeparator())
            separators.push_back(item);
    N1 = separators.at(0);
    N2 = separators.at(1);
    N3 = separators.at(2);
    N1->setObjectName("N1");
    N2->setObjectName("N2");
    N3->setObjectName("N3");
    for (QAction* item : MI_Set->actions())
        if (item->isSeparator())
            MI_SetSizeSep = item;
    MI_SetSizeSep->setObjectName("MI_SetSizeSep");

    // Set as the design sets its texts, unfitted: the layout fits the banner's labels at
    // their size when the banner shows, and a hidden banner's never need it.
    L_BannerCap->setText(QCoreApplication::translate("Maker", kBannerCaption));
    L_BannerSite->setText(QString::fromStdString(kMakerSite));

    T_Blink = new TTimer(this);
    T_Blink->setObjectName("T_Blink");
    T_Blink->SetInterval(kBlinkIntervalMs);
    T_Blink->SetEnabled(true);
    T_RestoreApp = new TTimer(this);
    T_RestoreApp->setObjectName("T_RestoreApp");
    T_RestoreApp->SetInterval(6000);

    connect(T_Blink, &TTimer::Timer, this, &TF_Main::BlinkTimerTick);
    connect(T_RestoreApp, &TTimer::Timer, this, &TF_Main::T_RestoreAppTimer);
    connect(MI_TimerAdd, &QAction::triggered, this, &TF_Main::MI_TimerAddClick);
    connect(MI_TimerRemove, &QAction::triggered, this, &TF_Main::MI_TimerRemoveClick);
    connect(MI_TimerAbout, &QAction::triggered, this, &TF_Main::MI_TimerAboutClick);
    connect(MI_TimerExit, &QAction::triggered, this, &TF_Main::MI_TimerExitClick);
    connect(MI_SizeInc, &QAction::triggered, this, &TF_Main::MI_SizeIncClick);
    connect(MI_SizeDec, &QAction::triggered, this, &TF_Main::MI_SizeDecClick);
    L_BannerSite->OnClick = [this](QObject*) { L_BannerSiteClick(); };
}

// Added at the end of the Settings menu, behind a separator of its own.
void TF_Main::createPanelItem() {
    MI_Set->addSeparator();
    MI_SetPanel = MI_Set->addAction(tr("Show in the &panel"));
    MI_SetPanel->setObjectName("MI_SetPanel");
    MI_SetPanel->setCheckable(true);
    connect(MI_SetPanel, &QAction::triggered, this, &TF_Main::MI_SetPanelClick);
}

// A broken file is reported with the others at the end of start-up; the icon stays off.
void TF_Main::readPanelChoice(std::optional<std::string>& readError) {
    std::optional<std::string> error;
    const bool on = ReadPanelChoice(PanelFilePath(), error);
    if (error)
        readError = readError ? *readError + "\n\n" + *error : *error;
    MI_SetPanel->setChecked(on);
    ShowPanelIcon(on, {[this] { ShowFromPanel(); }, [this] { PanelExit(); }});
}

void TF_Main::startDrawingAhead() {
    AppDir = QFileInfo(QString::fromStdString(Application.ExeName())).absolutePath().toStdString();
    if (!AppDir.ends_with('/'))
        AppDir += '/';
    dotSheetLoading_ = std::jthread([this] {
        try {
            myimage::LoadPngResource(DotSheet, kDotSheetResourceId);
        } catch (...) {
            dotSheetError_ = std::current_exception();
        }
    });
    BuildDotSprites(); // the metrics of every size read the sprite table
    BuildSizeLadder(ScreenMetrics());
    // A file that cannot be read fails both reads alike: it is reported once, at the end,
    // over the placed window. The defaults stand and start-up goes on.
    try {
        ReadStoredSizeIndex(SettingsDirectory() + "settings.dat");
    } catch (const std::runtime_error& error) {
        sizeReadError_ = error.what();
    }
    DrawSizePicturesAhead(FaceSizeFor(SizeLadder[SizeIndex]));
}

// Start-up. The steps run in this order: later ones rely on earlier ones.
void TF_Main::FormCreate() {
    SetSoundDirectories(ProgramFiles().SoundDirectories);

    // Decided before the first layout: the window's height depends on it.
    Randomize();
    if (Random(100) < kBannerChance)
        P_Banner->show();

    std::optional<std::string> readError = std::exchange(sizeReadError_, std::nullopt);
    P_Form->SetColor(ButtonFaceColor());

    {
        const TLabelFitsPutOff designFonts; // the layout sets the labels' fonts
        for (int32_t n = 0; n < kSlotCapacity; ++n)
            CreateSlotControls(*this, n);
    }
    SetUpKeyboard(*this);
    MakeLinkMarks(*P_Form);

    dotSheetLoading_.join();
    if (dotSheetError_)
        std::rethrow_exception(std::exchange(dotSheetError_, nullptr));

    SetClockSize(SizeLadder[SizeIndex], true, false);

    SlotCount = 0;
    AddTimer();
    centreOnScreen();

    HandDragging = false;
    BlinkLevel = 0;
    BlinkStep = 1;
    // Linux shows the window title in the taskbar, so the caption is the title too.
    setWindowTitle(kAppTitle);
    L_Mute->SetFontColor(0x886000);
    if (TWindowSettings* settings = WindowSettings())
        settings->BuildAlarmList(*this);
    P_Banner->SetColor(myimage::MakeColor(247, 247, 245));
    L_BannerSite->SetFontColor(myimage::MakeColor(19, 133, 184));
    if (TWindowSettings* settings = WindowSettings()) {
        try {
            settings->ReadSettings(*this);
        } catch (const std::runtime_error& error) {
            readError = error.what(); // it says, too, what became of the file
        }
    }
    ReadAlarmChoices(*this, readError);
    readPanelChoice(readError);
    if (readError)
        ShowError(*readError);
    RestoreTimers();
    RestoreRecentTimes();
}

void TF_Main::FormDestroy() {
    myimage::FreePixelBuffer(DotSheet);
    // The pictures these buffers refer to go with the window.
    ResetSlots();
    HandLayer = {};
    FaceWhite = {};
    ForgetAlarmSkin();
    DigitBackground = {};
}

// The window with its frame, as the screen metrics describe the frame.
QSize TF_Main::outerSize() const {
    const TScreenMetrics& screen = ScreenMetrics();
    return {width() + 2 * screen.FrameHeight(),
            height() + screen.CaptionHeight() + 2 * screen.FrameHeight()};
}

// Centres the whole window, frame included, on the whole primary screen (not the work
// area), wherever that screen lies on the desktop.
void TF_Main::centreOnScreen() {
    const TScreenMetrics& screen = ScreenMetrics();
    const TPoint origin = screen.ScreenOrigin();
    const QSize outer = outerSize();
    move(origin.X + (screen.ScreenWidth() - outer.width()) / 2,
         origin.Y + (screen.ScreenHeight() - outer.height()) / 2);
}

// A window that grew past the work area's right or bottom edge moves back just enough to
// fit, and one larger than the work area goes to its left or top edge, so the controls
// stay within reach. A window that fits keeps its place.
void TF_Main::keepOnWorkArea() {
    const TRect area = ScreenMetrics().WorkArea();
    const QSize outer = outerSize();
    move(PullInside(x(), outer.width(), area.Left, area.Right),
         PullInside(y(), outer.height(), area.Top, area.Bottom));
}

void TF_Main::SetClientSize(int32_t width, int32_t height) {
    const QSize before = size();
    P_Form->setFixedSize(width, height); // first: the old fixed size would clamp the new one
    P_Form->SetSize(width, height);
    setFixedSize(width, height + MenuBarHeight(*MainMenu1, width));
    if (size().width() > before.width() || size().height() > before.height())
        keepOnWorkArea();
}

int32_t TF_Main::ClientWidth() const {
    return P_Form->width();
}

int32_t TF_Main::ClientHeight() const {
    return P_Form->height();
}

void TF_Main::B_Run0Click(QObject* sender) {
    RunTimer(int32_t(&SlotOf(sender) - Slots.data()));
}

void TF_Main::T_CountTimer0Timer(QObject* sender) {
    TTimerSlot& slot = SlotOf(sender);
    CountDown(slot);
    ShowShortestTimeLeft(slot);
    ShowTimersOnTaskbar();
}

void TF_Main::L_Comment0Click(QObject* sender) {
    EditSlotNote(int32_t(&SlotOf(sender) - Slots.data()));
}

void TF_Main::T_BlinkTimerTimer() {
    const std::chrono::nanoseconds now = Clock().Now();
    const TTimerSlot* ringing = nullptr;
    for (int32_t i = 0; i < SlotCount; ++i) {
        if (EndRoundPulseBy(Slots[i], now) || SlotRings(Slots[i])) {
            DrawRingingFace(Slots[i], ringing); // the face blends in the alarm face by BlinkLevel
            ringing = &Slots[i];
        }
    }
    StepBlinkLevel();
    if (!ringing) {
        T_Blink->SetEnabled(false);
        blinkRestingSince_ = Clock().Now();
    }
}

void TF_Main::BlinkTimerTick() {
    CatchUpBlinkLevel(std::exchange(blinkTicksSlept_, 0));
    const int32_t shown = BlinkLevel;
    T_BlinkTimerTimer();
    if (!T_Blink->Enabled())
        return;
    // A face that starts ringing meanwhile is drawn by its own tick at a level of the rest.
    int32_t unchanged = UnchangedBlinkTicks(shown);
    // A round's pulse ends on the first tick at or after the end of its play.
    if (const auto end = FirstRoundPulseEnd()) {
        const int64_t toEnd =
            std::chrono::ceil<std::chrono::milliseconds>(*end - Clock().Now()).count();
        const int64_t ticks = (toEnd + kBlinkIntervalMs - 1) / kBlinkIntervalMs;
        unchanged = int32_t(std::clamp<int64_t>(ticks - 1, 0, unchanged));
    }
    if (unchanged > 0) {
        T_Blink->SetNextTick(kBlinkIntervalMs * (unchanged + 1));
        blinkTicksSlept_ = unchanged;
    }
}

void TF_Main::WakeBlinkTimer() {
    if (T_Blink->Enabled())
        return;
    CatchUpBlinkLevel((Clock().Now() - blinkRestingSince_) /
                      std::chrono::milliseconds(kBlinkIntervalMs));
    T_Blink->SetEnabled(true);
}

void TF_Main::AlarmRaised() {
    T_RestoreApp->SetEnabled(false);
    T_RestoreApp->SetInterval(100);
    T_RestoreApp->SetEnabled(true);
}

void TF_Main::T_RestoreAppTimer() {
    T_RestoreApp->SetInterval(10000);
    if (std::any_of(Slots.begin(), Slots.begin() + SlotCount, SlotRings)) {
        if (isHidden())
            show(); // from the panel
        Application.Restore();
        Application.BringToFront();
    }
}

void TF_Main::MI_TimerAddClick() {
    AddTimer();
}

void TF_Main::MI_TimerRemoveClick() {
    RemoveTimer();
}

void TF_Main::MI_TimerAboutClick() {
    ShowAboutBox();
}

void TF_Main::MI_TimerExitClick() {
    close();
}

// The menu items are disabled at the ends of the ladder; the index is kept inside it for
// callers that do not go through the menu.
void TF_Main::MI_SizeIncClick() {
    SetClockSize(SizeLadder[std::min(SizeIndex + 1, kSizeSteps - 1)], true, true);
    SettingsChanged(*this);
}

void TF_Main::MI_SizeDecClick() {
    SetClockSize(SizeLadder[std::max(SizeIndex - 1, 0)], true, true);
    SettingsChanged(*this);
}

void TF_Main::MI_SetPanelClick() {
    const bool on = MI_SetPanel->isChecked();
    if (std::optional<std::string> error = WritePanelChoice(PanelFilePath(), on))
        ShowError(tr("The panel setting could not be saved: %1")
                      .arg(QString::fromStdString(*error))
                      .toStdString());
    ShowPanelIcon(on, {[this] { ShowFromPanel(); }, [this] { PanelExit(); }});
}

void TF_Main::PanelExit() {
    exitAsked_ = true;
    const bool closed = close();
    exitAsked_ = false;
    if (closed)
        QCoreApplication::quit(); // a window hidden in the panel is not the last one closed
}

void TF_Main::ShowFromPanel() {
    if (isHidden())
        show();
    Application.Restore();
    raise();
    activateWindow();
}

void TF_Main::L_BannerSiteClick() {
    OpenUrl(kMakerSite);
}

void TF_Main::FormCloseQuery(bool& canClose) {
    if (TWindowSettings* settings = WindowSettings())
        settings->WriteSettings(*this);
    const bool countingDown =
        std::any_of(Slots.begin(), Slots.begin() + SlotCount,
                    [](const TTimerSlot& slot) { return slot.Counting && slot.Remaining > 0; });
    if (!countingDown) {
        canClose = true; // paused and ringing timers never hold the window
        return;
    }
    // The icon's Exit asks nothing: the question is for a window that would end the timers
    // unseen, and from the panel the user said so.
    if (exitAsked_) {
        canClose = true;
        return;
    }
    // The program goes on in the panel, so its alarms ring on time.
    if (InPanel()) {
        hide();
        canClose = false;
        return;
    }
    canClose =
        ShowMessageBox({tr("The timer is counting. Close it anyway?").toStdString(), kAppTitle,
                        TMessageButtons::mbYesNo, TMessageIcon::miQuestion}) == kIdYes;
}

void TF_Main::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    FormCloseQuery(canClose);
    event->setAccepted(canClose);
}

void TF_Main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (startUpFinished_)
        return;
    startUpFinished_ = true;
    // Queued: the window is mapped by then, so start-up waits on neither.
    QTimer::singleShot(0, this, &TF_Main::finishStartUp);
}

void TF_Main::finishStartUp() {
    QApplication::setWindowIcon(ProgramIcon()); // every window without an icon of its own
    if (!F_Comment)
        F_Comment = new TF_Comment(this);
    if (!F_About)
        F_About = new TF_About(this);
}
