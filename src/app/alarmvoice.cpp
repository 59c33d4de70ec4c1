#include "app/alarmvoice.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string>

#include "app/alarmnotice.h"
#include "app/alarmsound.h"
#include "app/programfiles.h"
#include "app/timerslot.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/speaker.h"
#include "platform/timer.h"
#include "platform/wavefile.h"

namespace {

using std::chrono::nanoseconds;

// A sound of no known length (a file gone since it was chosen) is taken as this long.
constexpr std::chrono::milliseconds kShortestPlay{1000};

struct TVoiceState {
    bool Speaking = false;
    bool ProblemTold = false; // once in a run
    nanoseconds PlayFrom{0};  // when the alarm's loop last began, on the platform clock
    std::chrono::milliseconds PlayLength = kShortestPlay;
    std::optional<nanoseconds> LastWords; // when the words of this alarm last began
    nanoseconds Due{0};
    QPointer<TTimer> Timer;
};

TVoiceState& State() {
    static TVoiceState state;
    return state;
}

bool VoiceOn() {
    return CurrentAlarmTuning().SpeakNote && AlarmSounds();
}

std::chrono::milliseconds AlarmPlayLength() {
    const std::chrono::milliseconds length =
        WaveLength(FindSoundFile(ProgramFiles().SoundDirectories, AlarmLoopSound()));
    return std::max(length, kShortestPlay);
}

// The end of the first play after PlayFrom that ends kVoiceEvery or more after the last
// words, and after notBefore.
void TimeWords(nanoseconds notBefore = nanoseconds::min()) {
    TVoiceState& state = State();
    TTimer& timer = AlarmVoiceTimer();
    timer.SetEnabled(false); // a fresh period from now
    if (!VoiceOn() || state.Speaking)
        return;
    const nanoseconds play = state.PlayLength;
    nanoseconds earliest = std::max(state.PlayFrom + play, notBefore);
    if (state.LastWords)
        earliest = std::max(earliest, *state.LastWords + kVoiceEvery);
    const nanoseconds due =
        state.PlayFrom + (earliest - state.PlayFrom + play - nanoseconds(1)) / play * play;
    state.Due = due;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(due - Clock().Now()).count();
    timer.SetInterval(int32_t(std::max<int64_t>(ms, 1)));
    timer.SetEnabled(true);
}

// Every ringing timer's name, left to right.
std::string RingingWords() {
    std::string words;
    for (int32_t index = 0; index < SlotCount; ++index) {
        const TTimerSlot& slot = Slots[index];
        if (!SlotRings(slot))
            continue;
        //: One ringing timer's words as a sentence; %1 is "Tea: time is up".
        const QString sentence =
            QCoreApplication::translate("alarmvoice", "%1.")
                .arg(QString::fromStdString(AlarmSummary(index, slot.CommentLabel->Caption())));
        words += (words.empty() ? "" : " ") + sentence.toStdString();
    }
    return words;
}

// Whether the started speaker can speak; the first time it cannot, the one message says why.
bool SpeakerAnswers() {
    const std::string problem = Speaker().Problem();
    if (problem.empty())
        return true;
    if (!std::exchange(State().ProblemTold, true))
        ShowError(QCoreApplication::translate(
                      "alarmvoice", "The note cannot be spoken (%1); the alarm rings without a "
                                    "voice.")
                      .arg(QString::fromStdString(problem))
                      .toStdString());
    return false;
}

void EndWords() {
    TVoiceState& state = State();
    if (std::exchange(state.Speaking, false))
        Speaker().Stop();
}

} // namespace

void AlarmVoiceBegins() {
    TVoiceState& state = State();
    EndWords(); // the sound has started again over them
    state.PlayFrom = Clock().Now();
    state.PlayLength = AlarmPlayLength();
    if (VoiceOn())
        Speaker().Start({});
    TimeWords();
}

void AlarmVoiceEnds() {
    EndWords();
    State().LastWords.reset();
    AlarmVoiceTimer().SetEnabled(false);
}

void AlarmVoiceTuned() {
    TVoiceState& state = State();
    if (!CurrentAlarmTuning().SpeakNote && state.Speaking) {
        EndWords();
        ResumeAlarmSound();
        state.PlayFrom = Clock().Now();
    }
    TimeWords();
}

void ForgetAlarmVoice() {
    AlarmVoiceEnds();
    State().ProblemTold = false;
}

void ReadyAlarmVoice() {
    QTimer::singleShot(0, &AlarmVoiceTimer(), [] {
        if (CurrentAlarmTuning().SpeakNote)
            Speaker().Start({});
    });
}

void AskSpeaker() {
    Speaker().Start([] {
        if (CurrentAlarmTuning().SpeakNote)
            SpeakerAnswers();
    });
}

TTimer& AlarmVoiceTimer() {
    TVoiceState& state = State();
    if (!state.Timer) {
        state.Timer = new TTimer(QCoreApplication::instance());
        state.Timer->setObjectName("T_AlarmVoice");
        QObject::connect(state.Timer, &TTimer::Timer, state.Timer, [] { AlarmVoiceTimerTimer(); });
    }
    return *state.Timer;
}

void AlarmVoiceTimerTimer() {
    TVoiceState& state = State();
    if (!VoiceOn() || state.Speaking || Clock().Now() < state.Due) {
        TimeWords(); // off, or a tick that came early
        return;
    }
    AlarmVoiceTimer().SetEnabled(false);
    const std::string words = RingingWords();
    if (words.empty())
        return;
    if (!Speaker().Started()) {
        // Still starting: the sound plays on, and the words wait for the next play's end.
        Speaker().Start({});
        TimeWords(Clock().Now() + nanoseconds(1));
        return;
    }
    if (!SpeakerAnswers())
        return;
    PauseAlarmSound();
    state.Speaking = true;
    state.LastWords = Clock().Now();
    Speaker().Say(words, [] { AlarmVoiceSaid(); });
}

void AlarmVoiceSaid() {
    TVoiceState& state = State();
    if (!std::exchange(state.Speaking, false))
        return;
    if (!AlarmSounds())
        return;
    ResumeAlarmSound();
    state.PlayFrom = Clock().Now();
    TimeWords();
}
