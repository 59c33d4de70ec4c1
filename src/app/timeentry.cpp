#include "app/timeentry.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/comment.h"
#include "platform/application.h"

namespace {

constexpr TColor kUnderstoodColour = 0x008000; // green
constexpr TColor kRefusedColour = 0x0000C0;    // dark red

TTimeEntry& Replacement() {
    static TTimeEntry entry;
    return entry;
}

} // namespace

TF_TimeEntry::TF_TimeEntry(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    L_Prompt->setBuddy(E_Time); // the line's accessible name
    E_Time->installEventFilter(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    connect(E_Time, &QLineEdit::textChanged, this, &TF_TimeEntry::E_TimeChange);
    connect(E_Time, &QLineEdit::returnPressed, this, &TF_TimeEntry::B_OkClick);
    connect(B_Ok, &QPushButton::clicked, this, &TF_TimeEntry::B_OkClick);
    connect(B_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    E_TimeChange();
}

void TF_TimeEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setFixedSize(P_Form->size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    E_Time->setFocus();
}

bool TF_TimeEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched != E_Time || event->type() != QEvent::FocusIn)
        return QDialog::eventFilter(watched, event);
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
    if (reading_.Time)
        done(kModalOk);
}

std::optional<TTypedTime> EnterTime(const std::string& heading, const std::string& typed) {
    if (Replacement())
        return Replacement()(heading, typed);
    TF_TimeEntry dialog(Application.MainForm());
    dialog.L_Prompt->SetCaption("Time for " + heading);
    dialog.E_Time->setText(QString::fromStdString(typed));
    if (dialog.exec() != kModalOk)
        return std::nullopt;
    return dialog.Time();
}

TTimeEntry ReplaceTimeEntry(TTimeEntry entry) {
    TTimeEntry previous = std::move(Replacement());
    Replacement() = std::move(entry);
    return previous;
}
