#include "app/slotsound.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <vector>

#include "app/alarmsound.h"
#include "app/mainwindow.h"
#include "app/programfiles.h"
#include "app/settingsfile.h"
#include "app/slotaccess.h"
#include "app/soundsettings.h"
#include "app/timerkeeper.h"
#include "platform/application.h"
#include "platform/wavefile.h"

namespace {

// The timers that gave up their sound since the message last showed, each as its line.
QStringList& GivenUp() {
    static QStringList lines;
    return lines;
}

void ShowGivenUp() {
    const QString text = GivenUp().join('\n');
    GivenUp().clear();
    if (!text.isEmpty())
        ShowError(text.toStdString());
}

// The message waits for the event loop: a modal box opened inside the tick that raises the
// alarm would hold the alarm half raised while the other timers tick on under it.
void GiveUpSound(TTimerSlot& slot) {
    const int32_t index = int32_t(&slot - Slots.data());
    if (GivenUp().isEmpty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ShowGivenUp, Qt::QueuedConnection);
    //: %1 is the timer's name, "Timer 2" or "Timer 2: Tea"; %2 the file name of its own
    //: alarm sound, which was deleted or broken.
    GivenUp().push_back(
        QCoreApplication::translate("SlotSound", "%1 rings with the window's alarm sound: its own, "
                                                 "%2, cannot be played any more.")
            .arg(QString::fromStdString(SlotName(index)), QString::fromStdString(slot.Sound)));
    slot.Sound.clear();
    TellSlotState(slot);
    SaveTimers();
}

void PickSound(int32_t index, const std::string& sound) {
    if (SetTimerSound(index, sound) != TCommandAnswer::Taken)
        return;
    if (!SoundMuted())
        PreviewAlarmSound(sound.empty() ? AlarmSoundName : sound);
}

} // namespace

bool AlarmSoundPlayable(const std::string& name) {
    if (!IsBareSoundName(name) ||
        !QString::fromStdString(name).startsWith("alarm", Qt::CaseInsensitive))
        return false;
    const std::string path = FindSoundFile(ProgramFiles().SoundDirectories, name);
    return !path.empty() && IsCompleteWaveFile(path);
}

std::string SlotAlarmSound(TTimerSlot& slot) {
    if (!slot.Sound.empty() && !AlarmSoundPlayable(slot.Sound))
        GiveUpSound(slot);
    return slot.Sound.empty() ? AlarmSoundName : slot.Sound;
}

void RestoreSlotSound(TTimerSlot& slot, const std::string& sound) {
    slot.Sound = sound;
    if (!slot.Sound.empty() && !AlarmSoundPlayable(slot.Sound))
        GiveUpSound(slot);
}

TCommandAnswer SetTimerSound(int32_t index, const std::string& sound) {
    if (index < 0 || index >= SlotCount)
        return TCommandAnswer::NoSuchTimer;
    TTimerSlot& slot = Slots[index];
    slot.Sound = sound;
    TellSlotState(slot);
    SaveTimers();
    return TCommandAnswer::Taken;
}

void AddSlotSoundMenu(QMenu& menu, int32_t index) {
    QMenu* sounds = menu.addMenu(QCoreApplication::translate("SlotSound", "Alar&m sound"));
    sounds->setObjectName("MI_SlotSound");
    auto* group = new QActionGroup(sounds);
    const std::string& own = Slots[index].Sound;
    const auto add = [&](const QString& text, const std::string& sound) {
        QAction* item = sounds->addAction(text);
        item->setCheckable(true);
        item->setChecked(sound == own);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, sounds,
                         [index, sound] { PickSound(index, sound); });
    };
    add(QCoreApplication::translate("SlotSound", "As the &window's"), {});
    if (F_Main)
        for (const std::string& sound : AlarmSoundList(*F_Main))
            add(QString::fromStdString(sound).replace('&', "&&"), sound); // "&" is no mnemonic
}
