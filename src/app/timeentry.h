// TF_TimeEntry, the "Set Time" dialog: one line in which the user types a time for a
// timer. It says what it understood as the text changes ("1 hr 30 min"), or why it cannot
// read it, and keeps OK and Enter disabled until it can. Esc or Cancel discards.
//
// The window reaches it through EnterTime, which tests replace with an answer of their own.
// EnterTime holds the window that opened the entry while it is open, as a modal dialog
// would, except that the keys that still reach that window go on to the line, in order:
// a time typed fast on a face is typed whole.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "app/timetext.h"
#include "ui_timeentry.h"

class TF_TimeEntry : public QDialog, public Ui_TF_TimeEntry {
    Q_OBJECT

  public:
    explicit TF_TimeEntry(QWidget* parent = nullptr);

    // The time the text reads as; nothing while it cannot be read.
    std::optional<TTypedTime> Time() const { return reading_.Time; }

  protected:
    // The line selects its text when it gets the focus; the digit that opened the dialog
    // must not be selected, or typing on would replace it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void E_TimeChange();
    void B_OkClick();

    TTimeReading reading_;
};

// Asks for a time for the timer named heading ("Timer 1: Tea"), with typed already in
// the line; answers the time when the user accepts.
using TTimeEntry =
    std::function<std::optional<TTypedTime>(const std::string& heading, const std::string& typed)>;

std::optional<TTypedTime> EnterTime(const std::string& heading, const std::string& typed);

// Puts entry in place of the dialog and answers the one it replaced (empty for the
// dialog); an empty entry puts the dialog back.
TTimeEntry ReplaceTimeEntry(TTimeEntry entry);
