// TF_Main, the main window: up to five timers side by side under a menu.
//
// How the units fit together:
// - mainwindow (here): start-up in its fixed order, the menu's handlers, the handlers the
//   slots' controls and timers share, the close query and the banner;
// - slotcontrols: the twelve controls of each of the five slots, built at start-up;
// - timercommands: the one way into a timer, which the buttons, menus, keys and the
//   alarm's notice take;
// - timerslot: one slot's commands, its tick with the alarm, its digits; what it needs of
//   the window (mute, the blink timer, the return to the front) it asks through TSlotHost;
// - slotlist: adding and removing slots;
// - apptitle: the application title while timers count down;
// - panel: the panel icon, on from the Settings menu; while it is on, closing the window
//   with timers counting hides it there;
// - timerkeeper: the timers kept in timers.dat, restored at the end of start-up;
// - app/windowlayout: the clock size and the place of every control.
// The designed controls and the menu come from resources/mainwindow.ui.
#pragma once

#include <QMainWindow>

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "app/programfiles.h"  // AppDir
#include "app/soundsettings.h" // AlarmSoundName
#include "platform/timer.h"
#include "ui_mainwindow.h"

class TF_Main : public QMainWindow, public Ui_TF_Main {
    Q_OBJECT

  public:
    // Builds the window and runs its start-up; F_Main points at it from the start.
    TF_Main();
    ~TF_Main() override;

    TTimer* T_Blink = nullptr;
    TTimer* T_RestoreApp = nullptr;
    // The menus' separators.
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* MI_SetSizeSep = nullptr;
    // Settings > Show in the panel, checkable; the choice is kept in panel.dat.
    QAction* MI_SetPanel = nullptr;

    // The handlers the five slots share find their slot by the sender's Tag.
    void B_Run0Click(QObject* sender);
    void T_CountTimer0Timer(QObject* sender);
    void L_Comment0Click(QObject* sender);
    void T_BlinkTimerTimer();
    void T_RestoreAppTimer();
    void MI_TimerAddClick();
    void MI_TimerRemoveClick();
    void MI_TimerAboutClick();
    void MI_TimerExitClick();
    void MI_SizeIncClick();
    void MI_SizeDecClick();
    void MI_SetPanelClick();
    // The panel icon's Exit: ends the program as closing does, without hiding to the panel.
    void PanelExit();
    // The panel icon's Show window, and a second start's summons: back from the panel too.
    void ShowFromPanel();
    void L_BannerSiteClick();
    void FormCloseQuery(bool& canClose);

    // The blink timer rests while no timer rings, so an idle window does not wake 25 times
    // a second; an alarm wakes it, with BlinkLevel moved on by the ticks it rested.
    void WakeBlinkTimer();
    // The blink timer's own tick: T_BlinkTimerTimer, but that through the rests at either
    // end of the swing, where a ringing face stays as it is, the timer sleeps until the
    // next tick that changes it, and then moves BlinkLevel on by the ticks it slept.
    void BlinkTimerTick();
    // An alarm brings the window back at once, and then every ten seconds while one rings.
    void AlarmRaised();

    // The client area is P_Form; the window is that and the menu bar, and not resizable.
    void SetClientSize(int32_t width, int32_t height);
    int32_t ClientWidth() const;
    int32_t ClientHeight() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // The stored size comes first, so that its pictures are drawn, and the dot sheet is
    // decoded, on threads of their own while the design and the controls are made.
    void startDrawingAhead();
    std::optional<std::string> sizeReadError_;
    std::jthread dotSheetLoading_;
    std::exception_ptr dotSheetError_;
    void setUpDesign();
    void createPanelItem();
    void readPanelChoice(std::optional<std::string>& readError);
    bool exitAsked_ = false;
    // The icon and the two dialogs: made once the window is on screen, as the first frame
    // needs neither.
    void finishStartUp();
    bool startUpFinished_ = false;
    std::chrono::nanoseconds blinkRestingSince_{0};
    int32_t blinkTicksSlept_ = 0;
    void FormCreate();
    void FormDestroy();
    QSize outerSize() const;
    void centreOnScreen();
    void keepOnWorkArea();
};

extern TF_Main* F_Main;
