#include "app/slotkeys.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>
#include <string>

#include "app/mainwindow.h"
#include "app/slotaccess.h"
#include "app/slotactions.h"
#include "app/timercommands.h"
#include "app/timerslot.h"
#include "layout/metrics.h"
#include "myimage/extended.h"
#include "platform/focusmark.h"

namespace {

// Watches the faces and the Run buttons of all slots.
class TSlotKeys : public QObject {
  public:
    explicit TSlotKeys(TF_Main& form)
        : QObject(&form), form_(form), mark_(new TFocusMark(form.P_Form)) {}

    TFocusMark* Mark() const { return mark_; }
    int32_t LastSlot() const { return lastSlot_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool faceEvent(int32_t index, QEvent* event);
    void markFace(int32_t index);

    TF_Main& form_;
    TFocusMark* mark_;
    int32_t lastSlot_ = 0;
    // The mark shows once the keyboard or the mouse moved the focus, not for the focus
    // a face gets when the window opens.
    bool marking_ = false;
};

TSlotKeys* Keys = nullptr;

// Plain keys only; keypad keys count as plain.
bool Plain(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

int32_t SlotOfWidget(const QObject* widget, bool faces, bool buttons) {
    for (int32_t i = 0; i < kSlotCapacity; ++i)
        if ((faces && widget == Slots[i].ClockImage) || (buttons && widget == Slots[i].RunButton))
            return i;
    return -1;
}

QPoint FaceCentre(int32_t index) {
    const QWidget& face = *Slots[index].ClockImage;
    return face.mapToGlobal(face.rect().center());
}

bool TSlotKeys::eventFilter(QObject* watched, QEvent* event) {
    const int32_t face = SlotOfWidget(watched, true, false);
    if (face >= 0)
        return faceEvent(face, event);
    const int32_t button = SlotOfWidget(watched, false, true);
    if (button < 0)
        return false;
    if (event->type() == QEvent::FocusIn) {
        lastSlot_ = button;
        // A face's mark kept while the menu bar had the focus goes when a button takes it.
        mark_->Mark(nullptr, 0, 0);
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!Plain(key) || (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter))
        return false;
    RunTimer(button); // as Space does
    return true;
}

bool TSlotKeys::faceEvent(int32_t index, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: {
        lastSlot_ = index;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::OtherFocusReason)
            marking_ = true;
        if (marking_)
            markFace(index);
        return false;
    }
    case QEvent::FocusOut: {
        // A context menu or a menu of the menu bar keeps the mark on the face it acts on,
        // also when the menu bar took the focus first, as Alt and its letters make it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
            mark_->Mark(nullptr, 0, 0);
        return false;
    }
    case QEvent::KeyPress:
        if (!marking_) {
            marking_ = true;
            markFace(index);
        }
        return SlotKeyPress(form_, index, static_cast<const QKeyEvent&>(*event));
    case QEvent::ContextMenu:
        // The Menu key; a right press on the face is a drag and opens nothing.
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            ShowSlotMenu(form_, index, FaceCentre(index));
        return true;
    default:
        return false;
    }
}

// The frame lies in the margin around the face, which is 0.086 of its size.
void TSlotKeys::markFace(int32_t index) {
    const int32_t width = std::max(2, myimage::ExtendedRound(myimage::ExtendedProduct(
                                          myimage::ExtendedFromDouble(Metrics.Scale), 2)));
    mark_->Mark(Slots[index].ClockImage, width, width);
}

void OpenMenuFromWidget(TF_Main& form, int32_t index, QWidget* widget) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, &form,
                     [&form, index, widget](const QPoint& at) {
                         ShowSlotMenu(form, index, widget->mapToGlobal(at));
                     });
}

} // namespace

void SetUpKeyboard(TF_Main& form) {
    Keys = new TSlotKeys(form);
    QObject::connect(Keys, &QObject::destroyed, [keys = Keys] {
        if (Keys == keys)
            Keys = nullptr;
    });
    for (int32_t i = 0; i < kSlotCapacity; ++i) {
        TTimerSlot& slot = Slots[i];
        slot.ClockImage->setFocusPolicy(Qt::StrongFocus);
        slot.RunButton->setFocusPolicy(Qt::TabFocus); // a click keeps the focus where it is
        slot.ClockImage->installEventFilter(Keys);
        slot.RunButton->installEventFilter(Keys);
        QWidget::setTabOrder(slot.ClockImage, slot.RunButton);
        if (i > 0)
            QWidget::setTabOrder(Slots[i - 1].RunButton, slot.ClockImage);
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 slot.DigitBkgImage, slot.HoursLabel, slot.MinutesLabel, slot.SecondsLabel,
                 slot.ColonHLabel, slot.ColonMLabel, slot.CommentLabel})
            OpenMenuFromWidget(form, i, widget);
        MakeSlotAccessible(i);
    }
    QObject::connect(form.MI_TimerSetTime, &QAction::triggered, &form,
                     [] { AskSlotTime(FocusedSlot(), ""); });
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), &form);
    QObject::connect(menuKey, &QShortcut::activated, &form,
                     [&form] { form.MainMenu1->setActiveAction(form.MI_Timer->menuAction()); });
}

bool SlotKeyPress(TF_Main& form, int32_t index, const QKeyEvent& key) {
    TTimerSlot& slot = Slots[index];
    if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier) {
        ShowSlotMenu(form, index, FaceCentre(index));
        return true;
    }
    // "+" is a shifted key on many layouts, so Shift may come with it.
    if (key.key() == Qt::Key_Plus &&
        (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier) {
        AddMinute(index);
        return true;
    }
    if (!Plain(key))
        return false;
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        RunTimer(index);
        return true;
    case Qt::Key_Escape:
        if (!SlotRings(slot))
            return false;
        ResetTimer(index);
        return true;
    case Qt::Key_Up:
        StepSlotTime(slot, 1);
        return true;
    case Qt::Key_Down:
        StepSlotTime(slot, -1);
        return true;
    case Qt::Key_PageUp:
        StepSlotTime(slot, 60);
        return true;
    case Qt::Key_PageDown:
        StepSlotTime(slot, -60);
        return true;
    case Qt::Key_Home:
    case Qt::Key_Delete:
        ClearSlot(slot);
        return true;
    case Qt::Key_N:
        EditSlotNote(index);
        return true;
    case Qt::Key_R:
        RestartTimer(index);
        return true;
    case Qt::Key_E: // the menu item's mnemonic: R is taken by Restart
        SetTimerRepeat(index, !slot.Repeats);
        return true;
    default:
        break;
    }
    if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) {
        if (!slot.Counting)
            AskSlotTime(index, std::string(1, char('0' + (key.key() - Qt::Key_0))));
        return true;
    }
    return false;
}

int32_t FocusedSlot() {
    const int32_t last = Keys ? Keys->LastSlot() : 0;
    return last < SlotCount ? last : 0;
}

TFocusMark* FaceFocusMark() {
    return Keys ? Keys->Mark() : nullptr;
}
