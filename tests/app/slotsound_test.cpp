// A timer's own alarm sound: its submenu in the context menu, the pick, the sound each
// ringing timer starts, its round's end, the sound readied ahead, the fall back to the
// window's sound when its own has gone, and the sound kept for a restart.
#include "app/slotsound.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/slotaccess.h"
#include "app/slotactions.h"
#include "app/slotlist.h"
#include "app/soundsettings.h"
#include "app/timercommands.h"
#include "app/timerkeeper.h"
#include "window_fixture.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr uint32_t kOnce = kSndAsync | kSndNoDefault;
constexpr uint32_t kAlarm = kSndAsync | kSndNoDefault | kSndLoop;
const TSoundLevel kFull{1.0f, 0ms};
const TSoundRequest kStop{"", 0, true};

std::string Le32(uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[size_t(i)] = char(value >> (8 * i));
    return bytes;
}

// A whole .wav of a few silent samples: 8 kHz, mono, 8 bits.
std::string WholeWave() {
    const std::string format = std::string("\x01\x00\x01\x00", 4) + Le32(8000) + Le32(8000) +
                               std::string("\x01\x00\x08\x00", 4);
    const std::string chunks = "fmt " + Le32(16) + format + "data" + Le32(8) + std::string(8, 0x7f);
    return "RIFF" + Le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

// A window whose Settings menu offers alarm01 (the window's sound), alarm02 and
// "alarm&3", from a program directory made in the test; two timers.
class SlotSoundTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        dir = fs::temp_directory_path() /
              ("tarnbell-slotsound-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* name : {"alarm01.wav", "alarm02.wav", "alarm&3.wav"})
            std::ofstream(dir / name, std::ios::binary) << WholeWave();
        MakeWindow();
        AppDir = dir.string() + "/";
        real.BuildAlarmList(*form);
        real.ReadSettings(*form);
        ASSERT_EQ(AlarmSoundName, "alarm01");
        AddTimer();
    }
    void TearDown() override {
        menus.clear(); // before the window that owns them
        WindowTest::TearDown();
        fs::remove_all(dir);
    }

    // Timer index's submenu "Alarm sound", in a context menu that menus keeps.
    QMenu& SoundMenu(int32_t index) {
        menus.push_back(MakeSlotMenu(*form, index));
        QMenu* sounds = menus.back()->findChild<QMenu*>("MI_SlotSound");
        EXPECT_NE(sounds, nullptr);
        return *sounds;
    }
    std::vector<std::string> Texts(QMenu& menu) const {
        std::vector<std::string> texts;
        for (const QAction* item : menu.actions())
            texts.push_back(item->text().toStdString());
        return texts;
    }
    std::string Checked(QMenu& menu) const {
        for (const QAction* item : menu.actions())
            if (item->isChecked())
                return item->text().toStdString();
        return "(none)";
    }
    // Picks the item of timer index's submenu that shows text.
    void Pick(int32_t index, const std::string& text) {
        for (QAction* item : SoundMenu(index).actions())
            if (item->text().toStdString() == text) {
                item->trigger();
                return;
            }
        ADD_FAILURE() << "no item " << text;
    }
    // The alarm sounds started, looped or once, in order.
    std::vector<std::string> Plays(uint32_t flags) const {
        std::vector<std::string> names;
        for (const TSoundRequest& r : sound.requests)
            if (!r.Stop && r.Flags == flags)
                names.push_back(r.Name);
        return names;
    }
    // The message box waits for the event loop.
    void ShowQueuedMessages() { QCoreApplication::processEvents(); }

    fs::path dir;
    TSoundSettings real;
    std::vector<std::unique_ptr<QMenu>> menus;
};

TEST_F(SlotSoundTest, SubmenuFollowsTheNoteWithTheWindowsSoundFirstThenTheList) {
    const std::unique_ptr<QMenu> menu = MakeSlotMenu(*form, 1);
    const QList<QAction*> items = menu->actions();
    qsizetype note = 0;
    while (note < items.size() && items[note]->text() != "&Note…")
        ++note;
    ASSERT_LT(note + 1, items.size());
    QMenu* sounds = items[note + 1]->menu();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(items[note + 1]->text(), "Alar&m sound");
    EXPECT_EQ(Texts(*sounds),
              (std::vector<std::string>{"As the &window's", "alarm&&3", "alarm01", "alarm02"}));
    for (const QAction* item : sounds->actions()) {
        EXPECT_TRUE(item->isCheckable()) << item->text().toStdString();
        ASSERT_NE(item->actionGroup(), nullptr);
        EXPECT_TRUE(item->actionGroup()->isExclusive());
    }
}

struct MenuStateCase {
    const char* name;
    std::string own; // the timer's Sound
    const char* checked;
};

// The item checked is the timer's own sound, or the window's while it has none.
TEST_F(SlotSoundTest, ChecksTheTimersOwnSoundInEveryState) {
    const MenuStateCase cases[] = {
        {"none of its own", "", "As the &window's"},
        {"its own", "alarm02", "alarm02"},
        {"its own with an ampersand", "alarm&3", "alarm&&3"},
        {"the window's, as its own", "alarm01", "alarm01"},
    };
    for (const MenuStateCase& c : cases) {
        Slots[1].Sound = c.own;
        SetTime(1, 0, 0, 5);
        EXPECT_EQ(Checked(SoundMenu(1)), c.checked) << c.name << ", stopped";
        ClickRun(1);
        EXPECT_EQ(Checked(SoundMenu(1)), c.checked) << c.name << ", running";
        Tick(1, 5s);
        ASSERT_TRUE(SlotRings(Slots[1]));
        EXPECT_EQ(Checked(SoundMenu(1)), c.checked) << c.name << ", ringing";
        EXPECT_TRUE(SoundMenu(1).menuAction()->isEnabled()) << c.name;
        ClickRun(1); // Reset
        EXPECT_EQ(Checked(SoundMenu(0)), "As the &window's") << c.name << ": the other timer";
    }
}

struct PickCase {
    const char* name;
    const char* item;
    bool muted;
    std::string own;                     // the timer's Sound after the pick
    std::vector<TSoundRequest> requests; // the preview
    const char* description;
};

// A pick is kept on the timer, told to a screen reader and heard once at the tuned volume,
// as the Settings menu's pick is; muted, nothing is heard.
TEST_F(SlotSoundTest, PickIsTakenToldAndPreviewed) {
    const PickCase cases[] = {
        {"a sound",
         "alarm02",
         false,
         "alarm02",
         {{"alarm02", kOnce, false, kFull}},
         "stopped, nothing set, alarm sound alarm02"},
        {"with an ampersand",
         "alarm&&3",
         false,
         "alarm&3",
         {{"alarm&3", kOnce, false, kFull}},
         "stopped, nothing set, alarm sound alarm&3"},
        {"the window's",
         "As the &window's",
         false,
         "",
         {{"alarm01", kOnce, false, kFull}},
         "stopped, nothing set"},
        {"muted", "alarm02", true, "alarm02", {}, "stopped, nothing set, alarm sound alarm02"},
    };
    for (const PickCase& c : cases) {
        Slots[1].Sound = "alarm01";
        form->MI_SoundMute->setChecked(c.muted);
        sound.requests.clear();
        Pick(1, c.item);
        EXPECT_EQ(Slots[1].Sound, c.own) << c.name;
        EXPECT_EQ(sound.requests, c.requests) << c.name;
        EXPECT_EQ(SlotStateWords(Slots[1]), c.description) << c.name;
        EXPECT_EQ(Slots[0].Sound, "") << c.name;
    }
    EXPECT_EQ(SetTimerSound(2, "alarm02"), TCommandAnswer::NoSuchTimer);
}

struct RingCase {
    const char* name;
    std::string first, second; // the timers' own sounds
    std::vector<std::string> loops;
};

// Where several ring, each alarm starts in the sound of the timer that rang: the second
// restarts the loop in its own sound, and a Reset silences both.
TEST_F(SlotSoundTest, EachRingingTimerStartsItsOwnSound) {
    const RingCase cases[] = {
        {"both the window's", "", "", {"alarm01", "alarm01"}},
        {"the second its own", "", "alarm02", {"alarm01", "alarm02"}},
        {"the first its own", "alarm&3", "", {"alarm&3", "alarm01"}},
        {"each its own", "alarm02", "alarm&3", {"alarm02", "alarm&3"}},
    };
    for (const RingCase& c : cases) {
        Slots[0].Sound = c.first;
        Slots[1].Sound = c.second;
        sound.requests.clear();
        MakeRing(0, 3);
        MakeRing(1, 5);
        EXPECT_EQ(Plays(kAlarm), c.loops) << c.name;
        ClickRun(1); // Reset
        EXPECT_EQ(sound.requests.back(), kStop) << c.name;
        ClickRun(0);
    }
}

// A repeating timer ends each round in its own sound, once; another's in the window's.
TEST_F(SlotSoundTest, RoundEndsInTheTimersOwnSound) {
    Slots[1].Sound = "alarm02";
    for (const int32_t index : {0, 1}) {
        sound.requests.clear();
        ASSERT_EQ(SetTimer(index, 0, 0, 3), TCommandAnswer::Taken);
        ASSERT_EQ(SetTimerRepeat(index, true), TCommandAnswer::Taken);
        ASSERT_EQ(RunTimer(index), TCommandAnswer::Taken);
        Tick(index, 3s);
        EXPECT_EQ(Plays(kOnce), std::vector<std::string>{index == 0 ? "alarm01" : "alarm02"});
        EXPECT_TRUE(Plays(kAlarm).empty());
        ResetTimer(index);
    }
}

// A timer of a sequence hands over to the next in its own sound, once.
TEST_F(SlotSoundTest, ASequenceStepEndsInTheOwnSoundOfTheTimerThatRanOut) {
    AddTimer();
    Slots[0].Sound = "alarm02";
    ASSERT_EQ(SetTimer(0, 0, 0, 3), TCommandAnswer::Taken);
    ASSERT_EQ(SetTimer(1, 0, 0, 5), TCommandAnswer::Taken);
    ASSERT_EQ(SetTimerLink(0, true), TCommandAnswer::Taken);
    ASSERT_EQ(RunTimer(0), TCommandAnswer::Taken);
    sound.requests.clear();
    Tick(0, 3s);
    EXPECT_EQ(Plays(kOnce), std::vector<std::string>{"alarm02"});
    EXPECT_TRUE(Plays(kAlarm).empty());
    EXPECT_TRUE(Slots[1].Counting) << "the next timer counts on";
}

// The file readied in the last seconds is the one the alarm will play.
TEST_F(SlotSoundTest, ReadiesTheTimersOwnSound) {
    Slots[1].Sound = "alarm02";
    SetTime(0, 0, 0, 3);
    SetTime(1, 0, 0, 3);
    ClickRun(0);
    ClickRun(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(sound.prepared, (std::vector<std::string>{"alarm01", "alarm02"}));
}

struct GoneCase {
    const char* name;
    std::function<void(const fs::path&)> lose;
};

// A sound of its own that has gone rings as the window's, never silence, with one message;
// the timer keeps the window's from then on, so the next alarm says nothing more.
TEST_F(SlotSoundTest, GoneSoundRingsAsTheWindowsWithOneMessage) {
    const GoneCase cases[] = {
        {"deleted", [](const fs::path& file) { fs::remove(file); }},
        {"emptied", [](const fs::path& file) { std::ofstream(file, std::ios::binary); }},
    };
    for (const GoneCase& c : cases) {
        std::ofstream(dir / "alarm02.wav", std::ios::binary) << WholeWave();
        Slots[1].Sound = "alarm02";
        SetTimerNote(1, "Tea");
        c.lose(dir / "alarm02.wav");
        sound.requests.clear();
        messages.clear();
        MakeRing(1, 3);
        EXPECT_EQ(Plays(kAlarm), std::vector<std::string>{"alarm01"}) << c.name;
        EXPECT_TRUE(messages.empty()) << c.name << ": the box waits for the event loop";
        ShowQueuedMessages();
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0].Text, "Timer 2: Tea rings with the window's alarm sound: its own, "
                                    "alarm02, cannot be played any more.")
            << c.name;
        EXPECT_EQ(messages[0].Icon, TMessageIcon::miError) << c.name;
        EXPECT_EQ(Slots[1].Sound, "") << c.name;
        EXPECT_EQ(Checked(SoundMenu(1)), "As the &window's") << c.name;
        ClickRun(1); // Reset
        MakeRing(1, 3);
        ShowQueuedMessages();
        EXPECT_EQ(messages.size(), 1u) << c.name << ": said once";
        EXPECT_EQ(Plays(kAlarm), (std::vector<std::string>{"alarm01", "alarm01"})) << c.name;
        ClickRun(1);
    }
}

// Two timers that lose their sound before the box can show share one message.
TEST_F(SlotSoundTest, TimersThatLoseTheirSoundAtOnceShareOneMessage) {
    Slots[0].Sound = "alarm02";
    Slots[1].Sound = "alarm&3";
    fs::remove(dir / "alarm02.wav");
    fs::remove(dir / "alarm&3.wav");
    MakeRing(0, 3);
    MakeRing(1, 3);
    ShowQueuedMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text,
              "Timer 1 rings with the window's alarm sound: its own, alarm02, cannot be played "
              "any more.\nTimer 2 rings with the window's alarm sound: its own, alarm&3, cannot "
              "be played any more.");
    EXPECT_EQ(Plays(kAlarm), (std::vector<std::string>{"alarm01", "alarm01"}));
}

// The sound goes into the kept record and comes back from it, so that a restart keeps it.
TEST_F(SlotSoundTest, KeptSoundComesBackWithTheTimer) {
    Pick(1, "alarm02");
    SetTime(1, 0, 0, 5);
    ClickRun(1);
    const TKeptSlot kept = KeptSlot(Slots[1]);
    EXPECT_EQ(kept.Sound, "alarm02");
    EXPECT_EQ(KeptSlot(Slots[0]).Sound, "");

    ClickRun(1); // Pause
    ResetTimer(1);
    Slots[1].Sound.clear();
    RestoreSlot(Slots[1], kept);
    EXPECT_EQ(Slots[1].Sound, "alarm02");
    EXPECT_EQ(Checked(SoundMenu(1)), "alarm02");
    sound.requests.clear();
    Tick(1, 5s);
    EXPECT_EQ(Plays(kAlarm), std::vector<std::string>{"alarm02"});
    ShowQueuedMessages();
    EXPECT_TRUE(messages.empty());
}

struct KeptGoneCase {
    const char* name;
    std::string sound;
};

// A kept sound that cannot ring now, or that no Settings menu would offer, is given up as
// the timer comes back, with the message: never a path out of the sound directories.
TEST_F(SlotSoundTest, KeptSoundThatCannotRingIsGivenUpWithTheMessage) {
    std::ofstream(dir / "bell.wav", std::ios::binary) << WholeWave();
    const KeptGoneCase cases[] = {
        {"deleted", "alarm09"},
        {"a path", "../alarm02"},
        {"not an alarm", "bell"},
    };
    for (const KeptGoneCase& c : cases) {
        TKeptSlot kept;
        kept.SetSeconds = 5;
        kept.Sound = c.sound;
        messages.clear();
        RestoreSlot(Slots[1], kept);
        EXPECT_EQ(Slots[1].Sound, "") << c.name;
        ShowQueuedMessages();
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_NE(messages[0].Text.find(c.sound), std::string::npos) << c.name;
    }
}

// A timer removed and added again is a new timer: the window's sound.
TEST_F(SlotSoundTest, NewTimerRingsWithTheWindowsSound) {
    Pick(1, "alarm02");
    RemoveTimer();
    AddTimer();
    EXPECT_EQ(Slots[1].Sound, "");
    EXPECT_EQ(Checked(SoundMenu(1)), "As the &window's");
}

} // namespace
