#include "app/soundsettings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QString>

#include <vector>

#include "app/alarmlist.h"
#include "app/alarmsound.h"
#include "app/mainwindow.h"
#include "app/programfiles.h"
#include "app/settingsfile.h"
#include "app/windowlayout.h"
#include "layout/ladder.h"
#include "layout/metrics.h"
#include "platform/application.h"
#include "platform/readfile.h"
#include "platform/wavefile.h"

int32_t AlarmSoundCount = 0;
std::string AlarmSoundName;

namespace {

const char* const kSettingsName = "settings.dat";

// The ".wav" of a name on offer may be in any letter case: the file must be found by the
// same rule the sound service plays it by.
bool SoundFileExists(const std::string& name) {
    for (const std::string& directory : ProgramFiles().SoundDirectories)
        if (!FindWaveFile(directory, name).empty())
            return true;
    return false;
}

// The alarm items, in menu order: the items between "Mute" and the separator.
std::vector<QAction*> AlarmItems(TF_Main& form) {
    std::vector<QAction*> items;
    const QList<QAction*> actions = form.MI_Set->actions();
    const qsizetype mute = actions.indexOf(form.MI_SoundMute);
    for (qsizetype i = mute + 1; i < actions.size() && i <= mute + AlarmSoundCount; ++i)
        items.push_back(actions[i]);
    return items;
}

// A file name may hold "&", which a menu would take for a shortcut mark: the item shows
// it doubled and keeps the real name beside its text.
std::string ItemSoundName(const QAction* item) {
    return item->data().toString().toStdString();
}

void ApplyLine(TF_Main& form, const TSettingsLine& line) {
    switch (line.Key) {
    case TSettingsKey::SoundTurn:
        form.MI_SoundMute->setChecked(line.Value == "0");
        if (form.MI_SoundMute->isChecked())
            AlarmSoundName.clear();
        UpdateMuteLabel(form);
        break;
    case TSettingsKey::AlarmWav:
        // Only a base name: a stored path must not reach outside the program directory.
        if (!line.Value.empty() && IsBareSoundName(line.Value) && SoundFileExists(line.Value)) {
            AlarmSoundName = line.Value;
            CheckAlarmItem(form);
            UpdateMuteLabel(form);
        }
        break;
    case TSettingsKey::SizeIndex: {
        const int32_t index = ClampSizeIndex(ParseStoredInteger(line.Value));
        if (index == SizeIndex && ClockSize == SizeLadder[index])
            break; // start-up has laid the window out at the stored size already
        SizeIndex = index;
        SetClockSize(SizeLadder[SizeIndex], true, true);
        break;
    }
    }
}

} // namespace

void TSoundSettings::BuildAlarmList(TF_Main& form) {
    // The designed SoundGroup makes Mute and the sounds radio items: checking one
    // unchecks the others, and the checked one stays checked when clicked again.
    QObject::connect(form.MI_SoundMute, &QAction::triggered, &form,
                     [&form] { MI_SoundMuteClick(form); });

    AlarmSoundCount = 0;
    for (const std::string& name : FindAlarmSounds(ProgramFiles().SoundDirectories)) {
        const QString text = QString::fromStdString(name);
        auto* item = new QAction(QString(text).replace('&', "&&"), &form);
        item->setObjectName("MI_Alarm" + text);
        item->setData(text);
        item->setCheckable(true);
        form.SoundGroup->addAction(item);
        QObject::connect(item, &QAction::triggered, &form,
                         [&form, item] { AlarmNameClick(form, item); });
        form.MI_Set->insertAction(form.MI_SetSizeSep, item); // list order, below "Mute"
        ++AlarmSoundCount;
    }
}

std::vector<std::string> AlarmSoundList(TF_Main& form) {
    std::vector<std::string> names;
    for (const QAction* item : AlarmItems(form))
        names.push_back(ItemSoundName(item));
    return names;
}

void CheckAlarmItem(TF_Main& form) {
    const QString wanted = QString::fromStdString(AlarmSoundName);
    for (QAction* item : AlarmItems(form)) {
        if (item->data().toString().compare(wanted, Qt::CaseInsensitive) == 0) {
            item->setChecked(true);
            return;
        }
    }
}

void UpdateMuteLabel(TF_Main& form) {
    form.L_Mute->setVisible(form.MI_SoundMute->isChecked());
}

void MI_SoundMuteClick(TF_Main& form) {
    AlarmSoundName.clear();
    form.MI_SoundMute->setChecked(true);
    StopAlarmSound();
    UpdateMuteLabel(form);
    SettingsChanged(form);
}

void AlarmNameClick(TF_Main& form, QAction* item) {
    item->setChecked(true);
    AlarmSoundName = ItemSoundName(item);
    UpdateMuteLabel(form);
    PreviewAlarmSound(); // once, at the tuned volume
    SettingsChanged(form);
}

void TSoundSettings::ReadSettings(TF_Main& form) {
    AlarmSoundName = kDefaultAlarmSound;
    if (!SoundFileExists(AlarmSoundName)) {
        const std::vector<QAction*> items = AlarmItems(form);
        AlarmSoundName = items.empty() ? std::string() : ItemSoundName(items.front());
    }
    CheckAlarmItem(form);
    UpdateMuteLabel(form);

    writeOff_ = false;
    leftAlone_ = false;
    const std::string path = SettingsDirectory() + kSettingsName;
    std::optional<std::vector<TSettingsLine>> lines;
    try {
        lines = ReadSettingsFile(path);
    } catch (const TSettingsReadError& error) {
        throw TSettingsError(SetAside(path, error)); // the defaults stand
    }
    if (!lines)
        return;
    for (const TSettingsLine& line : *lines)
        ApplyLine(form, line);
}

std::string TSoundSettings::SetAside(const std::string& path, const TSettingsReadError& error) {
    const std::string problem = error.what();
    if (error.NotAFile()) {
        leftAlone_ = true;
        return problem + ' ' +
               QCoreApplication::translate(
                   "SoundSettings",
                   "Tarnbell starts with the default settings and leaves it as it is.")
                   .toStdString();
    }
    try {
        const std::string aside = SetAsideFile(path);
        return problem + ' ' +
               QCoreApplication::translate(
                   "SoundSettings",
                   "Tarnbell starts with the default settings; the file is kept as %1.")
                   .arg(QString::fromStdString(aside))
                   .toStdString();
    } catch (const std::runtime_error& failure) {
        writeOff_ = true; // writing now would destroy the only copy
        return problem + ' ' +
               QCoreApplication::translate("SoundSettings",
                                           "Tarnbell starts with the default settings, and the "
                                           "file could not be set aside (%1), so settings are not "
                                           "kept in this run.")
                   .arg(QString::fromUtf8(failure.what()))
                   .toStdString();
    }
}

void TSoundSettings::WriteSettings(TF_Main& form) {
    const std::string directory = SettingsDirectory();
    const std::string path = directory + kSettingsName;
    // As the message at start-up said: neither a refused file that is the only copy nor what
    // is not a file is written over.
    if (writeOff_ || (leftAlone_ && IsNonRegularFile(path)))
        return;
    QDir().mkpath(QString::fromStdString(directory)); // an installed program's, on first use
    try {
        WriteSettingsFile(path, {form.MI_SoundMute->isChecked(), AlarmSoundName, SizeIndex});
        lastWriteFailed_ = false;
    } catch (const TSettingsError& error) {
        if (!lastWriteFailed_)
            ShowError(error.what());
        lastWriteFailed_ = true;
    }
}
