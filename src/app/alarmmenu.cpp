/*
 * Builds the alarm items of the Settings menu and carries a choice from the click to the sound and
 * to the file. The items are found again by object name, so CreateAlarmMenu has to run before
 * ReadAlarmChoices and the click handlers. A handler copies the current tuning, changes one field
 * and passes the whole to Choose, which checks the items, puts the tuning in use and writes it.
 */
#include "app/alarmmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QString>

#include "app/alarmsound.h"
#include "app/alarmtuning.h"
#include "app/mainwindow.h"
#include "app/timerslot.h"
#include "platform/application.h"

namespace {

QString VolumeName(int32_t percent) {
    return "MI_AlarmVolume" + QString::number(percent);
}

QString SilenceName(int32_t minutes) {
    return "MI_SilenceAfter" + QString::number(minutes);
}

QAction* AddChoice(QMenu& menu, QActionGroup& group, const QString& text, const QString& name) {
    QAction* item = menu.addAction(text);
    item->setObjectName(name);
    item->setCheckable(true);
    group.addAction(item);
    return item;
}

// The volume and the silence time must be among those on offer, because findChild returns null for
// any other and the result is used at once. Checking one item of a group unchecks its neighbour.
// setChecked emits toggled, not triggered, so no click handler runs from here.
void CheckChoices(const TF_Main& form, const TAlarmTuning& tuning) {
    AlarmVolumeItem(form, tuning.Volume)->setChecked(true);
    AlarmLouderItem(form)->setChecked(tuning.GraduallyLouder);
    SilenceAfterItem(form, tuning.SilenceAfter)->setChecked(true);
}

// Puts the choice in use and keeps it; a failed write is reported and the choice holds
// for this run.
void Choose(const TF_Main& form, const TAlarmTuning& tuning) {
    CheckChoices(form, tuning);
    // In use before the write, so an alarm that is sounding is timed anew without waiting for the
    // disk or the error message.
    SetAlarmTuning(tuning);
    if (const std::optional<std::string> error = WriteAlarmTuning(AlarmTuningPath(), tuning))
        ShowError(
            QCoreApplication::translate("alarmmenu", "The alarm settings could not be saved: %1")
                .arg(QString::fromStdString(*error))
                .toStdString());
}

} // namespace

void CreateAlarmMenu(TF_Main& form) {
    form.MI_Set->addSeparator();

    QMenu* volume = form.MI_Set->addMenu(QCoreApplication::translate("alarmmenu", "Alarm &volume"));
    volume->setObjectName("MI_AlarmVolume");
    auto* volumes = new QActionGroup(volume);
    for (const int32_t percent : kAlarmVolumes) {
        QAction* item = AddChoice(*volume, *volumes,
                                  QCoreApplication::translate("alarmmenu", "%1 %").arg(percent),
                                  VolumeName(percent));
        // percent is captured by value, as the loop variable is gone by the time of the click;
        // with form as context the connection ends when the form does.
        QObject::connect(item, &QAction::triggered, &form,
                         [&form, percent] { AlarmVolumeClick(form, percent); });
    }

    QAction* louder =
        form.MI_Set->addAction(QCoreApplication::translate("alarmmenu", "&Gradually louder"));
    louder->setObjectName("MI_AlarmLouder");
    louder->setCheckable(true);
    QObject::connect(louder, &QAction::triggered, &form, [&form] { AlarmLouderClick(form); });

    QMenu* silence =
        form.MI_Set->addMenu(QCoreApplication::translate("alarmmenu", "Silence &after"));
    silence->setObjectName("MI_SilenceAfter");
    auto* silences = new QActionGroup(silence);
    // kNeverSilent is handled as one of the choices and shown as a word; the others pass their
    // number as the count, so a translation can pick its plural form.
    for (const int32_t minutes : kSilenceAfterChoices) {
        const QString text =
            minutes == kNeverSilent
                ? QCoreApplication::translate("alarmmenu", "&Never")
                : QCoreApplication::translate("alarmmenu", "%n min", nullptr, minutes);
        QAction* item = AddChoice(*silence, *silences, text, SilenceName(minutes));
        QObject::connect(item, &QAction::triggered, &form,
                         [&form, minutes] { SilenceAfterClick(form, minutes); });
    }
    CheckChoices(form, {});
}

void ReadAlarmChoices(TF_Main& form, std::optional<std::string>& readError) {
    // With no alarm marked as sounding, SetAlarmTuning below only stores the tuning and starts no
    // silence timing.
    ForgetAlarmSound();
    std::optional<std::string> error;
    const TAlarmTuning tuning = ReadAlarmTuning(AlarmTuningPath(), error);
    // readError may already hold another file's message, which is kept, with a blank line between
    // the two.
    if (error)
        readError = readError ? *readError + "\n\n" + *error : *error;
    CheckChoices(form, tuning);
    SetAlarmTuning(tuning);
}

QAction* AlarmVolumeItem(const TF_Main& form, int32_t percent) {
    return form.findChild<QAction*>(VolumeName(percent));
}

QAction* AlarmLouderItem(const TF_Main& form) {
    return form.findChild<QAction*>("MI_AlarmLouder");
}

QAction* SilenceAfterItem(const TF_Main& form, int32_t minutes) {
    return form.findChild<QAction*>(SilenceName(minutes));
}

void AlarmVolumeClick(TF_Main& form, int32_t percent) {
    TAlarmTuning tuning = CurrentAlarmTuning();
    tuning.Volume = percent;
    Choose(form, tuning);
    // Has to follow Choose, since the preview takes its level from the tuning in use. It also ends
    // an alarm that is sounding.
    if (!SoundMuted())
        PreviewAlarmSound(); // heard at the new volume, as a chosen sound is heard
}

void AlarmLouderClick(TF_Main& form) {
    TAlarmTuning tuning = CurrentAlarmTuning();
    // Qt flips a checkable item before it emits triggered, so this is already the new state.
    tuning.GraduallyLouder = AlarmLouderItem(form)->isChecked();
    Choose(form, tuning);
}

void SilenceAfterClick(TF_Main& form, int32_t minutes) {
    TAlarmTuning tuning = CurrentAlarmTuning();
    tuning.SilenceAfter = minutes;
    Choose(form, tuning);
}
