// TF_TimeEntry, the "Set Time" dialog: one line in which the user types a time for a
// timer. It says what it understood as the text changes ("1 hr 30 min"), or why it cannot
// read it, and keeps OK and Enter disabled until it can. Esc or Cancel discards. Below the
// line, the list of the recent times and presets (recentlist.h): a double-click or Enter on
// one answers it, with its note.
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

#include "app/recentlist.h"
#include "app/timetext.h"
#include "ui_timeentry.h"

class TF_TimeEntry : public QDialog, public Ui_TF_TimeEntry {
    Q_OBJECT

  public:
    explicit TF_TimeEntry(QWidget* parent = nullptr);

    // The times the list offers, in order.
    void OfferTimes(const std::vector<TRecentTime>& offered);

    // The time chosen from the list, else the time the text reads as; nothing while it
    // cannot be read.
    std::optional<TTypedTime> Time() const;
    // The note of the time chosen from the list; empty for a typed time.
    std::string Note() const { return chosen_ ? chosen_->Note : std::string(); }

  protected:
    // The line selects its text when it gets the focus; the digit that opened the dialog
    // must not be selected, or typing on would replace it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void E_TimeChange();
    void B_OkClick();
    void LB_TimesActivated(QListWidgetItem* item);

    TTimeReading reading_;
    std::vector<TRecentTime> offered_;
    std::optional<TRecentTime> chosen_;
};

// "25 min", or "25 min – Tea" for a time with a note: a time as the list and the timer's
// menu offer it.
QString OfferedTimeText(const TRecentTime& time);

// What the entry answers: a typed time, or one chosen from its list with its note.
struct TEnteredTime {
    // A typed time has no note.
    TEnteredTime(TTypedTime time, std::string note = {}) : Time(time), Note(std::move(note)) {}
    TTypedTime Time;
    std::string Note; // empty: the timer keeps its note
    friend bool operator==(const TEnteredTime&, const TEnteredTime&) = default;
};

// Asks for a time for the timer named heading ("Timer 1: Tea"), with typed already in
// the line and the program's recent times and presets in the list; answers the time when
// the user accepts.
using TTimeEntry = std::function<std::optional<TEnteredTime>(const std::string& heading,
                                                             const std::string& typed)>;

std::optional<TEnteredTime> EnterTime(const std::string& heading, const std::string& typed);

// Puts entry in place of the dialog and answers the one it replaced (empty for the
// dialog); an empty entry puts the dialog back.
TTimeEntry ReplaceTimeEntry(TTimeEntry entry);
