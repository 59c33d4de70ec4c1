/*
 * Builds one slot's controls and leaves the pointers to them in its entry of Slots. Construction
 * follows parentage: the clock image and text panel hang on the form's panel, the digits, button
 * and labels on the text panel, and the timer on the form itself. The hours label is styled first
 * and serves as the pattern for the other digit labels. Every slot is wired to the same handlers,
 * so a handler tells slots apart by the control it is given.
 */
#include "app/slotcontrols.h"

#include <QString>

#include "app/handsetting.h"
#include "app/mainwindow.h"
#include "app/timerslot.h"
#include "platform/syscolor.h"

namespace {

// The blue byte is the highest and red the lowest, so 0xBF8600 means red 0x00, green 0x86, blue
// 0xBF.
constexpr TColor kBlack = 0x000000;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kDesignedRunColour = 0xBF8600;

QString ControlName(const std::string& prefix, int32_t number) {
    return QString::fromStdString(prefix) + QString::number(number);
}

void Identify(QObject& control, const std::string& prefix, int32_t number) {
    control.setObjectName(ControlName(prefix, number));
    SetTag(&control, number);
}

// Works on a copy of the control's current font, so its size and other attributes stay as they
// were.
void SetArialFont(QWidget& control, bool bold) {
    QFont font = control.font();
    font.setFamily("Arial");
    font.setBold(bold);
    control.setFont(font);
}

} // namespace

void CloneLabel(const TLabel& from, TLabel*& newLabel, int32_t number, const std::string& prefix) {
    newLabel = new TLabel(from.parentWidget());
    Identify(*newLabel, prefix, number);
    newLabel->CopyFrom(from);
}

// n must be a valid index into Slots; it is not checked here.
void CreateSlotControls(TF_Main& form, int32_t n) {
    TTimerSlot& slot = Slots[n];

    slot.ClockImage = new TImageControl(form.P_Form);
    Identify(*slot.ClockImage, "I_Clock", n);
    slot.ClockImage->hide();
    slot.ClockImage->OnMouseDown = I_Clock0MouseDown;
    slot.ClockImage->OnMouseMove = I_Clock0MouseMove;
    slot.ClockImage->OnMouseUp = I_Clock0MouseUp;

    slot.TextPanel = new TPanel(form.P_Form);
    Identify(*slot.TextPanel, "P_TextPanel", n);
    slot.TextPanel->SetBevelOuter(TPanel::bvNone);
    slot.TextPanel->SetColor(ButtonFaceColor());
    // Hiding the panel is enough for its children: they appear only when it does.
    slot.TextPanel->hide();

    slot.DigitBkgImage = new TImageControl(slot.TextPanel);
    Identify(*slot.DigitBkgImage, "I_DigitBkg", n);
    slot.DigitBkgImage->SetTransparent(true);
    // Keeps the picture beneath its siblings, so the digits are drawn over it.
    slot.DigitBkgImage->lower();

    slot.HoursLabel = new TLabel(slot.TextPanel);
    Identify(*slot.HoursLabel, "L_H", n);
    SetArialFont(*slot.HoursLabel, true);
    slot.HoursLabel->SetFontColor(kZeroGroupColour);
    slot.HoursLabel->SetCentred(true);
    slot.HoursLabel->SetTransparent(true);
    slot.HoursLabel->SetAutoSize(false);

    CloneLabel(*slot.HoursLabel, slot.MinutesLabel, n, "L_M");
    CloneLabel(*slot.HoursLabel, slot.SecondsLabel, n, "L_S");
    CloneLabel(*slot.HoursLabel, slot.ColonHLabel, n, "L_ColonH");
    slot.ColonHLabel->SetFontColor(kBlack);
    slot.ColonHLabel->SetCaption(":");
    slot.ColonHLabel->SetAutoSize(true);
    // Cloned only now, because nothing here sets this colon's colour, caption or auto size: it
    // depends on ColonHLabel already having them.
    CloneLabel(*slot.ColonHLabel, slot.ColonMLabel, n, "L_ColonM");

    slot.RunButton = new TSpeedButton(slot.TextPanel);
    Identify(*slot.RunButton, "B_Run", n);
    slot.RunButton->SetFontColor(kDesignedRunColour);
    SetArialFont(*slot.RunButton, true);
    // The button pointer is captured by value because clicked does not say which button sent it.
    // With form as context, the connection ends when form is destroyed.
    QObject::connect(slot.RunButton, &TSpeedButton::clicked, &form,
                     [&form, button = slot.RunButton] { form.B_Run0Click(button); });

    slot.SetLabel = new TLabel(slot.TextPanel);
    Identify(*slot.SetLabel, "L_Set", n);
    SetArialFont(*slot.SetLabel, false);
    slot.SetLabel->SetFontColor(kBlack);
    slot.SetLabel->SetCentred(true);
    slot.SetLabel->SetAutoSize(false);

    slot.CommentLabel = new TLabel(slot.TextPanel);
    Identify(*slot.CommentLabel, "L_Comment", n);
    SetArialFont(*slot.CommentLabel, false);
    slot.CommentLabel->SetFontColor(kBlue);
    slot.CommentLabel->SetCentred(true);
    slot.CommentLabel->SetAutoSize(false);
    slot.CommentLabel->setCursor(Qt::PointingHandCursor);
    slot.CommentLabel->OnClick = [&form](QObject* sender) { form.L_Comment0Click(sender); };

    slot.CountTimer = new TTimer(&form);
    Identify(*slot.CountTimer, "T_CountTimer", n);
    // Switched off before the interval is set, so a new slot does not tick until something enables
    // its timer. The interval is in milliseconds: one tick a second.
    slot.CountTimer->SetEnabled(false);
    slot.CountTimer->SetInterval(1000);
    QObject::connect(slot.CountTimer, &TTimer::Timer, &form, &TF_Main::T_CountTimer0Timer);
}
