/*
 * Opens the time dialog for a timer and waits in an event loop of its own until the dialog
 * finishes, then answers the time and note, or nothing when the user gave up. Each change of the
 * text is read into reading_, which decides the caption, its colour and whether OK works;
 * activating a row of the list fills chosen_, which goes before the typed text. Meanwhile an event
 * filter on the whole application holds the opening window and sends its keys to the line. A
 * function stored in Replacement answers instead, and then no dialog is built.
 */
#include "app/timeentry.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

#include <memory>

#include "app/comment.h"
#include "app/recenttimes.h"
#include "app/timerslot.h"
#include "platform/application.h"

namespace {

constexpr TColor kUnderstoodColour = 0x008000; // green
constexpr TColor kRefusedColour = 0x0000C0;    // dark red

// A static inside the function is made at the first call, so it is ready for code that runs during
// start-up too. An empty function tests false and means the dialog.
TTimeEntry& Replacement() {
    static TTimeEntry entry;
    return entry;
}

// Holds the window that opened the entry as a modal dialog would, but passes its keys on
// to the entry's line. The display sends keys to that window until the window manager has
// given the entry the keyboard, so keys typed fast after the first digit come there; a
// window blocked by a modal dialog would drop them.
class TKeysToEntry : public QObject {
  public:
    TKeysToEntry(const QWidget* window, QWidget& line) : window_(window), line_(line) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TKeysToEntry() override { QCoreApplication::instance()->removeEventFilter(this); }
    TKeysToEntry(const TKeysToEntry&) = delete;
    TKeysToEntry& operator=(const TKeysToEntry&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const QWidget* window_;
    QWidget& line_;
};

bool TKeysToEntry::eventFilter(QObject* watched, QEvent* event) {
    // window() gives the top-level window, so the children of the held window are held with it,
    // while the dialog, a window itself, and its line pass. With no window nothing is held.
    if (!window_ || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        event->accept(); // the window's shortcuts wait; the key comes as a key press
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // sendEvent delivers at once and does not take ownership, so keys keep their order and the
        // copy is freed here. The copy also keeps the line's accept or ignore off the event still
        // being delivered.
        const std::unique_ptr<QEvent> key(event->clone());
        QCoreApplication::sendEvent(&line_, key.get());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    case QEvent::Close:
        // The window manager's close waits for the entry; the program's own close does not.
        if (!event->spontaneous())
            return false;
        // A close event starts out accepted, so swallowing it alone would still let the window
        // close.
        event->ignore();
        return true;
    default:
        return false;
    }
}

TTypedTime TypedTime(int32_t seconds) {
    // 3725 seconds give 1, 2 and 5: 62 whole minutes leave 2 after the hour. Hours are not
    // wrapped.
    return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

} // namespace

QString OfferedTimeText(const TRecentTime& time) {
    const TTypedTime parts = TypedTime(time.Seconds);
    const QString words =
        QString::fromStdString(SetTimeWords(parts.Hours, parts.Minutes, parts.Seconds));
    if (time.Note.empty())
        return words;
    // The arg call with two values fills both places in one pass, so a "%1" inside a note stays as
    // it is.
    return QCoreApplication::translate("timeentry", "%1 – %2", "a time and its note")
        .arg(words, QString::fromStdString(time.Note));
}

TF_TimeEntry::TF_TimeEntry(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    L_Prompt->setBuddy(E_Time); // the line's accessible name
    L_Times->setBuddy(LB_Times);
    E_Time->installEventFilter(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    connect(E_Time, &QLineEdit::textChanged, this, &TF_TimeEntry::E_TimeChange);
    connect(E_Time, &QLineEdit::returnPressed, this, &TF_TimeEntry::B_OkClick);
    connect(B_Ok, &QPushButton::clicked, this, &TF_TimeEntry::B_OkClick);
    connect(B_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(LB_Times, &QListWidget::itemActivated, this, &TF_TimeEntry::LB_TimesActivated);
    // An empty line given an empty text sends no textChanged, so the first reading is made here.
    E_TimeChange();
}

void TF_TimeEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The size is fixed before the move, which centres by rect(): on a 1920 x 1080 screen at 0,0 a
    // 300 x 200 dialog goes to 810,440.
    setFixedSize(P_Form->size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    E_Time->setFocus();
}

bool TF_TimeEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched != E_Time || event->type() != QEvent::FocusIn)
        return QDialog::eventFilter(watched, event);
    // The line handles the focus first, then end(false) drops the selection it made; true keeps
    // the event from reaching it twice.
    E_Time->event(event);
    E_Time->end(false);
    return true;
}

void TF_TimeEntry::E_TimeChange() {
    reading_ = ReadTypedTime(E_Time->text().toStdString());
    const QString words = QString::fromStdString(reading_.Words);
    L_Understood->SetCaption(reading_.Words);
    L_Understood->SetFontColor(reading_.Time ? kUnderstoodColour : kRefusedColour);
    // A screen reader reads the line's description with it: what was understood, or why not.
    E_Time->setAccessibleDescription(words);
    B_Ok->setEnabled(reading_.Time.has_value());
}

void TF_TimeEntry::B_OkClick() {
    // Enter in the line comes here even while the OK button is disabled.
    if (reading_.Time)
        done(kModalOk);
}

void TF_TimeEntry::OfferTimes(const std::vector<TRecentTime>& offered) {
    // Kept in the order of the rows, as LB_TimesActivated finds the time by its row number.
    offered_ = offered;
    LB_Times->clear();
    for (const TRecentTime& time : offered_)
        LB_Times->addItem(OfferedTimeText(time));
}

std::optional<TTypedTime> TF_TimeEntry::Time() const {
    if (chosen_)
        return TypedTime(chosen_->Seconds);
    return reading_.Time;
}

void TF_TimeEntry::LB_TimesActivated(QListWidgetItem* item) {
    const int row = LB_Times->row(item);
    if (row < 0 || size_t(row) >= offered_.size())
        return;
    chosen_ = offered_[size_t(row)];
    done(kModalOk);
}

std::optional<TEnteredTime> EnterTime(const std::string& heading, const std::string& typed) {
    if (Replacement())
        return Replacement()(heading, typed);
    TF_TimeEntry dialog(Application.MainForm());
    dialog.L_Prompt->SetCaption(
        TF_TimeEntry::tr("Time for %1").arg(QString::fromStdString(heading)).toStdString());
    dialog.E_Time->setText(QString::fromStdString(typed));
    dialog.OfferTimes(OfferedTimes(RecentTimes()));
    // Declared after the dialog, so it is destroyed first and its filter never outlives the line
    // it refers to.
    const TKeysToEntry keys(dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr,
                            *dialog.E_Time);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
    // Time() can hold a readable time after Cancel as well, so the result decides first.
    if (dialog.result() != kModalOk || !dialog.Time())
        return std::nullopt;
    return TEnteredTime(*dialog.Time(), dialog.Note());
}

TTimeEntry ReplaceTimeEntry(TTimeEntry entry) {
    // The moved-from function is in no defined state until the next line assigns it.
    TTimeEntry previous = std::move(Replacement());
    Replacement() = std::move(entry);
    return previous;
}
