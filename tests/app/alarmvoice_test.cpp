// The spoken note of a ringing timer, with a fake speaker: its words, timed on the test's
// clock by calling the voice timer's handler, the alarm's sound paused around them, their
// end at Reset and at the silence after the tuned time, the menu item and alarm.dat.
#include "app/alarmvoice.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "app/alarmmenu.h"
#include "app/alarmsound.h"
#include "app/alarmtuning.h"
#include "app/languages.h"
#include "app/slotsound.h"
#include "platform/speaker.h"
#include "platform/timer.h"
#include "support/blocking_engine.h"
#include "window_fixture.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr uint32_t kAlarm = kSndAsync | kSndNoDefault | kSndLoop;
const TSoundRequest kStop{"", 0, true};
const TSoundRequest kAlarmAgain{"alarm01", kAlarm, false, {1.0f, 0ms}};

// Says nothing: keeps the texts, and ends the words when the test says so; started unless
// the test says it still starts.
class TFakeSpeaker : public TSpeaker {
  public:
    void Start(std::function<void()> started) override {
        ++starts;
        if (started && this->started)
            started();
        else if (started)
            waiting.push_back(std::move(started));
    }
    bool Started() override { return started; }
    void Say(const std::string& text, std::function<void()> said) override {
        texts.push_back(text);
        said_ = std::move(said);
    }
    void Stop() override {
        ++stops;
        said_ = nullptr;
    }
    std::string Problem() override { return started ? problem : std::string(); }
    bool Speaking() const { return bool(said_); }
    // The engine has started, or failed to.
    void FinishStart() {
        started = true;
        for (const std::function<void()>& answer : std::exchange(waiting, {}))
            answer();
    }
    void Finish() {
        if (std::function<void()> said = std::exchange(said_, nullptr))
            said();
    }

    std::vector<std::string> texts;
    int stops = 0;
    int starts = 0;
    bool started = true;
    std::vector<std::function<void()>> waiting;
    std::string problem;

  private:
    std::function<void()> said_;
};

// A mono 8-bit sound at 8000 bytes a second, 2.5 s long unless told: one play of the alarm.
void WriteAlarm(const fs::path& path, uint32_t bytes = 20000) {
    auto word = [](std::ofstream& out, uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            out.put(char(value >> (8 * i)));
    };
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    word(out, 36 + bytes, 4);
    out << "WAVEfmt ";
    word(out, 16, 4);
    word(out, 1, 2);    // PCM
    word(out, 1, 2);    // mono
    word(out, 8000, 4); // samples a second
    word(out, 8000, 4); // bytes a second
    word(out, 1, 2);
    word(out, 8, 2);
    out << "data";
    word(out, bytes, 4);
    out << std::string(bytes, char(128));
}

class AlarmVoiceTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ReplaceSpeaker(&speaker);
        dir = fs::temp_directory_path() /
              ("tarnbell-alarmvoice-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        MakeWindow();
        AppDir = dir.string() + "/";
        WriteAlarm(dir / "alarm01.wav");
        TurnSoundOn();
    }
    void TearDown() override {
        WindowTest::TearDown();
        ReplaceSpeaker(nullptr);
        fs::remove_all(dir);
    }

    void Speak(bool on, int32_t silenceAfter = kNeverSilent) {
        SetAlarmTuning({100, false, silenceAfter, on});
    }
    void Note(int32_t slot, const std::string& note) { Slots[slot].CommentLabel->SetCaption(note); }
    // The voice timer's tick, by after the clock's present time.
    void VoiceTick(std::chrono::nanoseconds by) {
        Advance(by);
        AlarmVoiceTimerTimer();
    }
    std::string Kept() const {
        std::ifstream in(dir / "alarm.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TFakeSpeaker speaker;
    fs::path dir;
};

// A timer of its own sound: the words wait for the end of one play of that sound, and that
// sound goes on after them.
TEST_F(AlarmVoiceTest, WordsKeepToTheRingingTimersOwnSound) {
    WriteAlarm(dir / "alarm02.wav", 32000); // 4 s
    ASSERT_EQ(SetTimerSound(0, "alarm02"), TCommandAnswer::Taken);
    Speak(true);
    Note(0, "Tea");
    MakeRing(0);
    EXPECT_EQ(AlarmVoiceTimer().Interval(), 4000);
    VoiceTick(4000ms);
    ASSERT_EQ(speaker.texts, std::vector<std::string>{"Tea: time is up."});
    sound.requests.clear();
    speaker.Finish();
    EXPECT_EQ(sound.requests,
              (std::vector<TSoundRequest>{{"alarm02", kAlarm, false, {1.0f, 0ms}}}));
}

// The words come after the first play, with the sound paused; the sound goes on from its
// start when they are over, and the next words come at the end of a play 30 s or more later.
TEST_F(AlarmVoiceTest, FirstWordsAfterTheFirstPlayThenAtMostEveryThirtySeconds) {
    Speak(true);
    Note(0, "Tea");
    MakeRing(0);
    ASSERT_TRUE(AlarmVoiceTimer().Running());
    EXPECT_EQ(AlarmVoiceTimer().Interval(), 2500);
    VoiceTick(2499ms); // a tick that came early
    EXPECT_TRUE(speaker.texts.empty());
    EXPECT_EQ(AlarmVoiceTimer().Interval(), 1);
    sound.requests.clear();
    VoiceTick(1ms);
    EXPECT_EQ(speaker.texts, std::vector<std::string>{"Tea: time is up."});
    EXPECT_EQ(sound.requests, std::vector<TSoundRequest>{kStop}) << "paused while it speaks";
    EXPECT_FALSE(AlarmVoiceTimer().Running());
    EXPECT_TRUE(AlarmSounds());

    Advance(1500ms); // the words' length
    speaker.Finish();
    EXPECT_EQ(sound.requests, (std::vector<TSoundRequest>{kStop, kAlarmAgain}));
    // Words began at 2.5 s; the sound went on at 4 s: the first end of a play at 32.5 s or
    // later is after twelve plays, at 34 s.
    EXPECT_EQ(AlarmVoiceTimer().Interval(), 30000);
    VoiceTick(29999ms);
    EXPECT_EQ(speaker.texts.size(), 1u);
    VoiceTick(1ms);
    EXPECT_EQ(speaker.texts.size(), 2u);
    EXPECT_TRUE(messages.empty());
}

struct TWordsCase {
    const char* name;
    std::vector<std::string> notes; // one per ringing timer, left to right
    std::string words;
};

class AlarmVoiceWordsTest : public AlarmVoiceTest,
                            public ::testing::WithParamInterface<TWordsCase> {};

// Every ringing timer is named, as its notice names it.
TEST_P(AlarmVoiceWordsTest, NamesEachRingingTimer) {
    Speak(true);
    const std::vector<std::string>& notes = GetParam().notes;
    for (int32_t slot = 0; slot < int32_t(notes.size()); ++slot) {
        if (slot > 0)
            form->MI_TimerAddClick();
        Note(slot, notes[slot]);
        MakeRing(slot);
    }
    VoiceTick(2500ms);
    EXPECT_EQ(speaker.texts, std::vector<std::string>{GetParam().words});
}

INSTANTIATE_TEST_SUITE_P(Notes, AlarmVoiceWordsTest,
                         ::testing::Values(TWordsCase{"Note", {"Tea"}, "Tea: time is up."},
                                           TWordsCase{"NoNoteYet", {"???"}, "Timer 1: time is up."},
                                           TWordsCase{"EmptiedNote", {""}, "Timer 1: time is up."},
                                           TWordsCase{"TwoTimers",
                                                      {"Tea", "???"},
                                                      "Tea: time is up. Timer 2: time is up."}),
                         [](const ::testing::TestParamInfo<TWordsCase>& info) {
                             return info.param.name;
                         });

// The words are in the program's language, as its notices are.
TEST_F(AlarmVoiceTest, TheWordsAreInTheUsersLanguage) {
    InstallTranslations(QLocale(QLocale::Japanese));
    Speak(true);
    Note(0, "お茶");
    MakeRing(0);
    form->MI_TimerAddClick();
    MakeRing(1);
    VoiceTick(2500ms);
    InstallTranslations(QLocale(QLocale::English));
    EXPECT_EQ(speaker.texts, std::vector<std::string>{"お茶：時間です。 タイマー 2：時間です。"});
}

// A second alarm starts the sound again: the words wait for its first play.
TEST_F(AlarmVoiceTest, SecondAlarmStartsTheWaitAgain) {
    Speak(true);
    MakeRing(0);
    form->MI_TimerAddClick();
    SetTime(1, 0, 0, 1);
    ClickRun(1);
    Advance(2s);
    form->T_CountTimer0Timer(Slots[1].CountTimer);
    EXPECT_EQ(AlarmVoiceTimer().Interval(), 2500);
}

TEST_F(AlarmVoiceTest, ResetEndsTheWords) {
    Speak(true);
    MakeRing(0);
    VoiceTick(2500ms);
    ASSERT_TRUE(speaker.Speaking());
    ClickRun(0); // a ringing timer's Run button resets it
    EXPECT_EQ(speaker.stops, 1);
    EXPECT_FALSE(speaker.Speaking());
    EXPECT_FALSE(AlarmVoiceTimer().Running());
    EXPECT_EQ(sound.requests.back(), kStop);
    VoiceTick(60s);
    EXPECT_EQ(speaker.texts.size(), 1u);
}

TEST_F(AlarmVoiceTest, SilenceAfterTheTunedTimeSilencesTheVoiceToo) {
    Speak(true, 1);
    MakeRing(0);
    VoiceTick(2500ms);
    speaker.Finish();
    Advance(1min);
    AlarmSilenceTimerTimer();
    EXPECT_FALSE(AlarmSounds());
    EXPECT_FALSE(AlarmVoiceTimer().Running());
    VoiceTick(60s);
    EXPECT_EQ(speaker.texts.size(), 1u);
    EXPECT_TRUE(SlotRings(Slots[0])) << "the timer rings on, silent";
}

// Turned off while it speaks, the voice stops and the sound goes on at once.
TEST_F(AlarmVoiceTest, TurnedOffWhileSpeakingTheSoundGoesOn) {
    SpeakNoteItem(*form)->trigger(); // on
    MakeRing(0);
    VoiceTick(2500ms);
    SpeakNoteItem(*form)->trigger(); // from on to off
    EXPECT_EQ(speaker.stops, 1);
    EXPECT_EQ(sound.requests.back(), kAlarmAgain);
    EXPECT_FALSE(AlarmVoiceTimer().Running());
}

// Off, as by default, the speaker is never asked anything: nothing is loaded.
TEST_F(AlarmVoiceTest, OffByDefaultTheSpeakerIsNeverAsked) {
    EXPECT_FALSE(SpeakNoteItem(*form)->isChecked());
    QCoreApplication::processEvents();
    MakeRing(0);
    EXPECT_FALSE(AlarmVoiceTimer().Running());
    VoiceTick(60s);
    EXPECT_EQ(speaker.starts, 0);
    EXPECT_TRUE(speaker.texts.empty());
}

TEST_F(AlarmVoiceTest, TheItemIsKeptInAlarmDatAndReadAtStartUpWithoutAskingTheSpeaker) {
    SpeakNoteItem(*form)->trigger();
    EXPECT_TRUE(CurrentAlarmTuning().SpeakNote);
    EXPECT_EQ(Kept(), "Volume=100\nGraduallyLouder=0\nSilenceAfter=0\nSpeakNote=1\n");
    EXPECT_EQ(speaker.starts, 1) << "turned on, the speaker starts";
    SpeakNoteItem(*form)->trigger();
    EXPECT_EQ(Kept(), "Volume=100\nGraduallyLouder=0\nSilenceAfter=0\n");

    std::ofstream(dir / "alarm.dat", std::ios::binary) << "SpeakNote=1\n";
    speaker.starts = 0;
    std::optional<std::string> readError;
    ReadAlarmChoices(*form, readError);
    EXPECT_FALSE(readError);
    EXPECT_TRUE(SpeakNoteItem(*form)->isChecked());
    EXPECT_TRUE(CurrentAlarmTuning().SpeakNote);
    EXPECT_EQ(speaker.starts, 0) << "the speaker starts once the program is idle";
    QCoreApplication::processEvents();
    EXPECT_EQ(speaker.starts, 1);
}

// Without a speech service the alarm rings as before, and one message in the run says why.
TEST_F(AlarmVoiceTest, NoSpeechServiceGivesOneMessageAndTheAlarmRingsOn) {
    speaker.problem = "the speech service could not be reached";
    Speak(true);
    for (int round = 0; round < 2; ++round) {
        MakeRing(0);
        sound.requests.clear();
        VoiceTick(2500ms);
        VoiceTick(30s);
        EXPECT_TRUE(speaker.texts.empty());
        EXPECT_TRUE(sound.requests.empty()) << "the sound is never paused";
        EXPECT_TRUE(AlarmSounds());
        ClickRun(0);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text, "The note cannot be spoken (the speech service could not be "
                                "reached); the alarm rings without a voice.");
    SpeakNoteItem(*form)->trigger();
    SpeakNoteItem(*form)->trigger(); // on again
    EXPECT_EQ(messages.size(), 1u);
}

// Words due while the speaker still starts wait for the next play's end, the sound playing
// on; once it has started they come then.
TEST_F(AlarmVoiceTest, WordsDueWhileTheSpeakerStartsWaitForTheNextPlay) {
    speaker.started = false;
    Speak(true);
    Note(0, "Tea");
    MakeRing(0);
    EXPECT_EQ(speaker.starts, 1) << "the alarm starts the speaker";
    sound.requests.clear();
    VoiceTick(2500ms);
    EXPECT_TRUE(speaker.texts.empty());
    EXPECT_TRUE(sound.requests.empty()) << "the sound is not paused";
    EXPECT_EQ(AlarmVoiceTimer().Interval(), 2500);
    speaker.FinishStart();
    VoiceTick(2500ms);
    EXPECT_EQ(speaker.texts, std::vector<std::string>{"Tea: time is up."});
    EXPECT_EQ(sound.requests, std::vector<TSoundRequest>{kStop});
}

// Turned on, the voice's message comes once the speaker has found that it cannot speak, and
// not if the voice was turned off meanwhile.
TEST_F(AlarmVoiceTest, TurnedOnTheMessageComesOnceTheSpeakerHasStarted) {
    speaker.started = false;
    speaker.problem = "no speech engine is installed";
    SpeakNoteItem(*form)->trigger();
    EXPECT_TRUE(messages.empty());
    speaker.FinishStart();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text, "The note cannot be spoken (no speech engine is installed); the "
                                "alarm rings without a voice.");

    ForgetAlarmVoice();
    messages.clear();
    speaker.started = false;
    SpeakNoteItem(*form)->trigger(); // off
    SpeakNoteItem(*form)->trigger(); // on
    SpeakNoteItem(*form)->trigger(); // off again before the speaker answers
    speaker.FinishStart();
    EXPECT_TRUE(messages.empty());
}

// The real speaker's thread with an engine that holds it at its start: turning the voice on,
// the window's ticks, the alarm and the words' time all go on meanwhile, the sound plays on,
// and the words come at the end of a play once the engine has started.
TEST_F(AlarmVoiceTest, AnEngineThatBlocksAtItsStartHoldsNothingOfTheWindow) {
    TEngineGate gate;
    std::unique_ptr<TSpeaker> threaded = MakeThreadedSpeaker(MakeBlockingEngine(gate));
    ReplaceSpeaker(threaded.get());
    SpeakNoteItem(*form)->trigger();
    Note(0, "Tea");
    SetTime(0, 0, 0, 2);
    ClickRun(0);
    Tick(0);
    EXPECT_FALSE(SlotRings(Slots[0]));
    Tick(0);
    EXPECT_TRUE(SlotRings(Slots[0]));
    sound.requests.clear();
    VoiceTick(2500ms);
    EXPECT_TRUE(sound.requests.empty()) << "the sound plays on while the engine starts";

    gate.Open();
    const QDeadlineTimer minute(std::chrono::minutes(1));
    while (!threaded->Started() && !minute.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(gate.GaveUp()) << "the window waited on the engine";
    ASSERT_TRUE(threaded->Started());
    VoiceTick(2500ms);
    EXPECT_EQ(sound.requests, std::vector<TSoundRequest>{kStop});
    while (gate.Texts().size() < 2 && !minute.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(gate.Texts(), (std::vector<std::string>{"(start)", "Tea: time is up."}));
    ReplaceSpeaker(&speaker);
}

} // namespace
