/*
 * Plays the alarm sound and keeps one shared state: the tuning, whether the looping alarm sounds,
 * since when, and the timer that silences it. StartAlarmSound sets the flag and the start, then
 * TimeSilence arms the timer; its tick either stops the sound or arms it again for the rest.
 * Stopping, previewing or playing another sound first goes through EndAlarm, so no old tick can
 * cut off the new sound.
 */
#include "app/alarmsound.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

#include "app/soundsettings.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/timer.h"

namespace {

struct TAlarmSoundState {
    TAlarmTuning Tuning;
    bool Sounds = false;
    std::chrono::nanoseconds Began{0}; // on the platform clock, while Sounds
    // Owned by the application object and null again once that deletes it, while this static state
    // lives on.
    QPointer<TTimer> SilenceTimer;
};

TAlarmSoundState& State() {
    static TAlarmSoundState state;
    return state;
}

// The silence timer ticks once, when the alarm has sounded its time; a tick that comes
// early, as a timer may, waits the rest.
void TimeSilence() {
    TAlarmSoundState& state = State();
    TTimer& timer = AlarmSilenceTimer();
    if (!state.Sounds || state.Tuning.SilenceAfter == kNeverSilent) {
        timer.SetEnabled(false);
        return;
    }
    const std::chrono::nanoseconds left =
        state.Began + std::chrono::minutes(state.Tuning.SilenceAfter) - Clock().Now();
    // Rounded up so the tick is not asked for too soon, and at least 1 ms when the time is already
    // over: cutting 5 min to 1 after 3 min of sound leaves -2 min, so the alarm stops almost at
    // once.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    timer.SetEnabled(false); // a fresh period from now
    timer.SetInterval(int32_t(std::max<int64_t>(ms, 1)));
    timer.SetEnabled(true);
}

void EndAlarm() {
    State().Sounds = false;
    AlarmSilenceTimer().SetEnabled(false);
}

} // namespace

const TAlarmTuning& CurrentAlarmTuning() {
    return State().Tuning;
}

void SetAlarmTuning(const TAlarmTuning& tuning) {
    State().Tuning = tuning;
    if (State().Sounds)
        TimeSilence();
}

void StartAlarmSound() {
    TAlarmSoundState& state = State();
    // Read before Sounds is set below: an alarm raised while another sounds does not fade in
    // again, though its silence time counts afresh.
    const bool fade = !state.Sounds;
    SoundService().PlayAtLevel(AlarmSoundName, kSndAsync | kSndNoDefault | kSndLoop,
                               AlarmLevel(state.Tuning, fade));
    state.Sounds = true;
    state.Began = Clock().Now();
    TimeSilence();
}

// Plays once and leaves Sounds false, so no silence time runs; a looping alarm is not interrupted
// for it.
void SoundRoundEnd() {
    if (State().Sounds)
        return;
    SoundService().PlayAtLevel(AlarmSoundName, kSndAsync | kSndNoDefault,
                               AlarmLevel(State().Tuning, true));
}

void StopAlarmSound() {
    EndAlarm();
    SoundService().Stop();
}

void PreviewAlarmSound() {
    EndAlarm();
    SoundService().PlayAtLevel(AlarmSoundName, kSndAsync | kSndNoDefault,
                               AlarmLevel(State().Tuning, false));
}

void PlayOtherSound(const std::string& name) {
    EndAlarm();
    SoundService().Play(name, kSndAsync | kSndNoDefault);
}

bool AlarmSounds() {
    return State().Sounds;
}

TTimer& AlarmSilenceTimer() {
    TAlarmSoundState& state = State();
    if (!state.SilenceTimer) {
        state.SilenceTimer = new TTimer(QCoreApplication::instance());
        state.SilenceTimer->setObjectName("T_AlarmSilence");
        QObject::connect(state.SilenceTimer, &TTimer::Timer, state.SilenceTimer,
                         [] { AlarmSilenceTimerTimer(); });
    }
    return *state.SilenceTimer;
}

void AlarmSilenceTimerTimer() {
    TAlarmSoundState& state = State();
    if (state.Sounds && state.Tuning.SilenceAfter != kNeverSilent &&
        Clock().Now() - state.Began >= std::chrono::minutes(state.Tuning.SilenceAfter)) {
        StopAlarmSound();
        return;
    }
    TimeSilence();
}

// Clears the flag and the timer only; the tuning stays and the sound service is not told to stop.
void ForgetAlarmSound() {
    EndAlarm();
}
