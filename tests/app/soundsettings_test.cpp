#include "app/soundsettings.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/settingsfile.h"
#include "app/windowlayout.h"
#include "layout/metrics.h"
#include "platform/wavefile.h"
#include "support/oddfiles.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace {

// The real sound settings over a program directory made in the test.
class SoundSettingsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        dir = fs::temp_directory_path() /
              (std::string("tarnbell_sound_") + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        WindowTest::TearDown();
        fs::remove_all(dir);
    }

    void Touch(const std::string& name) { std::ofstream(dir / name) << "RIFF"; }
    std::string Content(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The message ReadSettings throws, or "" when it throws none.
    std::string ReadError() {
        try {
            real.ReadSettings(*form);
        } catch (const TSettingsError& e) {
            return e.what();
        }
        return "";
    }
    void WriteSettings(const std::string& text) {
        std::ofstream(dir / "settings.dat", std::ios::binary) << text;
    }

    // Builds the window and lists the sounds, then answers what reading the settings threw.
    std::string StartWithError() {
        MakeWindow();
        AppDir = dir.string() + "/";
        real.BuildAlarmList(*form);
        return ReadError();
    }
    // StartWithError, then Mute and a close with the real settings in place: both may write.
    std::string StartMuteAndClose() {
        const std::string error = StartWithError();
        ReplaceWindowSettings(&real);
        form->MI_SoundMute->trigger();
        form->close();
        return error;
    }

    // Builds the window, then runs the sound steps of start-up on the test's directory.
    void Start() {
        MakeWindow();
        AppDir = dir.string() + "/";
        real.BuildAlarmList(*form);
        real.ReadSettings(*form);
    }

    // The captions of the Settings menu from "Mute" to the separator.
    std::vector<std::string> SoundItems() const {
        std::vector<std::string> items;
        for (QAction* a : form->MI_Set->actions()) {
            if (a == form->MI_SetSizeSep)
                break;
            items.push_back(a->text().toStdString());
        }
        return items;
    }

    std::string Checked() const {
        QAction* a = form->SoundGroup->checkedAction();
        return a ? a->text().toStdString() : "(none)";
    }

    bool MuteShown() const { return !form->L_Mute->isHidden(); }

    fs::path dir;
    TSoundSettings real;
};

TEST_F(SoundSettingsTest, OffersAlarmFilesBelowMuteInListOrder) {
    Touch("alarm01.wav");
    Touch("Alarm02.WAV");
    Touch("bell.wav");
    Touch(".alarm00.wav");
    fs::create_directory(dir / "alarm9.wav");
    Start();
    EXPECT_EQ(SoundItems(), (std::vector<std::string>{"&Mute", "alarm01", "Alarm02"}));
    EXPECT_EQ(AlarmSoundCount, 2);
    EXPECT_EQ(Checked(), "alarm01") << "alarm01 is the default sound";
    EXPECT_EQ(AlarmSoundName, "alarm01");
    EXPECT_FALSE(MuteShown());
}

TEST_F(SoundSettingsTest, SingleOtherAlarmBecomesTheDefault) {
    Touch("Alarm07.wav");
    Start();
    EXPECT_EQ(AlarmSoundName, "Alarm07");
    EXPECT_EQ(Checked(), "Alarm07");
    EXPECT_FALSE(form->MI_SoundMute->isChecked());
}

TEST_F(SoundSettingsTest, NoSoundsAndNoSettingsStartMuted) {
    Start();
    EXPECT_EQ(SoundItems(), std::vector<std::string>{"&Mute"});
    EXPECT_TRUE(form->MI_SoundMute->isChecked());
    EXPECT_TRUE(MuteShown());
    EXPECT_EQ(AlarmSoundName, "");
}

struct ReadCase {
    const char* name;
    std::string file;
    bool muted;
    const char* sound;
    int32_t sizeIndex;
};

TEST_F(SoundSettingsTest, AppliesTheFileLineByLine) {
    const ReadCase cases[] = {
        {"muted, no sound, step 3", "SoundTurn=0\r\nAlarmWav=\r\nSizeIndex=3\r\n", true, "", 3},
        {"stored sound", "SoundTurn=1\r\nAlarmWav=alarm02\r\nSizeIndex=2\r\n", false, "alarm02", 2},
        {"missing sound file keeps the default", "AlarmWav=alarm05\r\n", false, "alarm01", 1},
        {"a path is not a sound name", "AlarmWav=../alarm02\r\n", false, "alarm01", 1},
        {"blanks around 0 mute", "SoundTurn= 0 \n", true, "", 1},
        {"other letter case is ignored", "soundturn=0\r\nSIZEINDEX=4\r\n", false, "alarm01", 1},
        {"blank before the key is ignored", " SoundTurn=0\r\n", false, "alarm01", 1},
        {"later lines undo earlier ones", "SoundTurn=0\nSoundTurn=1\nSizeIndex=4\nSizeIndex=2\n",
         false, "", 2},
        {"index 9 is 5", "SizeIndex=9\n", false, "alarm01", 5},
        {"index -2 is 0", "SizeIndex=-2\n", false, "alarm01", 0},
        {"2x is 2", "SizeIndex=2x\n", false, "alarm01", 2},
        {"$3 is 3", "SizeIndex=$3\n", false, "alarm01", 3},
        {"0x4 is 4", "SizeIndex=0x4\n", false, "alarm01", 4},
        {"no digits is 0", "SizeIndex=big\n", false, "alarm01", 0},
        {"lines of no key and Latin-1 text", "# R\xe9glages\r\nVolume=3\r\nSizeIndex=2\r\n", false,
         "alarm01", 2},
        {"control characters around a value",
         "AlarmWav=\x01\x02"
         "alarm02\x1f\r\n",
         false, "alarm02", 1},
        {"no line end after the last line", "SoundTurn=0", true, "", 1},
        {"line ends alone", "\r\n\n", false, "alarm01", 1},
    };
    for (const ReadCase& c : cases) {
        Touch("alarm01.wav");
        Touch("alarm02.wav");
        WriteSettings(c.file);
        Start();
        EXPECT_EQ(form->MI_SoundMute->isChecked(), c.muted) << c.name;
        EXPECT_EQ(MuteShown(), c.muted) << c.name;
        EXPECT_EQ(AlarmSoundName, c.sound) << c.name;
        EXPECT_EQ(SizeIndex, c.sizeIndex) << c.name;
        EXPECT_EQ(ClockSize, SizeLadder[c.sizeIndex]) << c.name;
        form.reset();
    }
}

TEST_F(SoundSettingsTest, WhatIsWrittenIsReadBack) {
    Touch("alarm01.wav");
    Touch("alarm02.wav");
    Start();
    AlarmNameClick(*form, form->MI_Set->actions()[2]); // alarm02
    SetClockSize(SizeLadder[4], true, true);
    real.WriteSettings(*form);
    std::ifstream in(dir / "settings.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "SoundTurn=1\r\nAlarmWav=alarm02\r\nSizeIndex=4\r\n");
    form.reset();

    Start();
    EXPECT_EQ(AlarmSoundName, "alarm02");
    EXPECT_EQ(Checked(), "alarm02");
    EXPECT_EQ(SizeIndex, 4);
}

// A settings file that cannot be written is reported with its path, and the window
// still closes.
// On a file system that tells letter cases apart, "Alarm02" once stood for Alarm02.wav,
// which is not there: it was offered, played nothing and was dropped at the next start.
TEST_F(SoundSettingsTest, EveryOfferedSoundPlaysAndComesBackAfterARestart) {
    const char* const files[] = {"alarm01.wav", "Alarm02.WAV", "alarm03.Wav"};
    for (int i = 0; i < 3; ++i) {
        const char* file = files[i];
        const std::string name = fs::path(file).stem().string();
        for (const char* f : files)
            Touch(f);
        Start();
        ASSERT_EQ(SoundItems(),
                  (std::vector<std::string>{"&Mute", "alarm01", "Alarm02", "alarm03"}))
            << file;
        form->MI_Set->actions()[i + 1]->trigger();
        ASSERT_FALSE(sound.requests.empty()) << file;
        EXPECT_EQ(sound.requests.back(), (TSoundRequest{name, 3, false})) << file;
        EXPECT_EQ(FindSoundFile(dir.string(), sound.requests.back().Name), (dir / file).string())
            << file;
        real.WriteSettings(*form);
        form.reset();

        Start();
        EXPECT_EQ(AlarmSoundName, name) << file;
        EXPECT_EQ(Checked(), name) << file;
        form.reset();
    }
}

TEST_F(SoundSettingsTest, FailedWriteIsReportedAndClosingGoesOn) {
    Start();
    ReplaceWindowSettings(&real);
    fs::create_directories(dir / "settings.dat" / "in-the-way");
    form->close();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Text.find((dir / "settings.dat").string()), std::string::npos)
        << messages[0].Text;
    EXPECT_FALSE(form->isVisible());
}

// The window reports the error once, for both of its reads.
TEST_F(SoundSettingsTest, UnreadableSettingsThrowWithTheDefaultsInPlace) {
    Touch("alarm01.wav");
    fs::create_directories(dir / "settings.dat");
    EXPECT_EQ(StartWithError(), "Cannot read the settings file " + (dir / "settings.dat").string() +
                                    ": it is a directory, not a file. Tarnbell starts with the "
                                    "default settings and leaves it as it is.");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(AlarmSoundName, "alarm01");
    EXPECT_EQ(Checked(), "alarm01");
}

struct RefusedCase {
    const char* name;
    std::string file;
    const char* problem;
};

// A settings.dat that cannot be read was once written over at the next close, without a
// word: it is kept as settings.dat.bad, said in one message, and the defaults stand.
TEST_F(SoundSettingsTest, AFileThatCannotBeReadIsSetAside) {
    const RefusedCase cases[] = {
        {"empty, as a crash leaves a file being written", "", "it is empty"},
        {"zeros, as a crash leaves a file being written", std::string(44, '\0'),
         "it holds binary data, not text"},
        {"a line, then zeros", "SoundTurn=0\r\n" + std::string(31, '\0'),
         "it holds binary data, not text"},
        {"binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01") +
             std::string(3, '\0') + "\nSizeIndex=4\n",
         "it holds binary data, not text"},
        {"100 KB of lines",
         [] {
             std::string text;
             while (text.size() < 100 * 1024)
                 text += "SoundTurn=0\r\n";
             return text;
         }(),
         "it is far too large for a settings file"},
        {"one line of 70 KB", "AlarmWav=" + std::string(70 * 1024, 'x') + "\r\n",
         "it is far too large for a settings file"},
    };
    const fs::path file = dir / "settings.dat";
    const fs::path aside = dir / "settings.dat.bad";
    Touch("alarm01.wav");
    Touch("alarm02.wav");
    for (const RefusedCase& c : cases) {
        WriteSettings(c.file);
        EXPECT_EQ(StartWithError(), "Cannot read the settings file " + file.string() + ": " +
                                        c.problem +
                                        ". Tarnbell starts with the default settings; the file is "
                                        "kept as " +
                                        aside.string() + ".")
            << c.name;
        EXPECT_EQ(AlarmSoundName, "alarm01") << c.name;
        EXPECT_FALSE(form->MI_SoundMute->isChecked()) << c.name;
        EXPECT_EQ(SizeIndex, 1) << c.name;
        EXPECT_FALSE(fs::exists(file)) << c.name;
        EXPECT_TRUE(Content(aside) == c.file) << c.name;

        real.WriteSettings(*form);
        EXPECT_EQ(Content(file), "SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=1\r\n") << c.name;
        EXPECT_TRUE(Content(aside) == c.file) << c.name;
        EXPECT_TRUE(messages.empty()) << c.name;
        form.reset();
        fs::remove(aside);
    }
}

// A refused file that cannot be moved aside is the only copy: nothing is written over it in
// this run. Permissions do not bind root, so tests/as_nobody.sh runs this.
TEST_F(SoundSettingsTest, ARefusedFileThatCannotBeSetAsideIsNeverOverwritten) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root; tests/as_nobody.sh runs this";
    Touch("alarm01.wav");
    WriteSettings(std::string(8, '\0'));
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string error = StartMuteAndClose();
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_NE(error.find("not kept in this run"), std::string::npos) << error;
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Content(dir / "settings.dat"), std::string(8, '\0'));
}

// Something other than a file in the place of settings.dat is neither read - a FIFO would
// hold the start up for ever, a zero device feed it without end - nor written over; once it
// is gone, the settings are written again.
TEST_F(SoundSettingsTest, WhatIsNotAFileIsLeftAsItIs) {
    const fs::path file = dir / "settings.dat";
    Touch("alarm01.wav");
    const std::string leftAlone = ". Tarnbell starts with the default settings and leaves it as "
                                  "it is.";
    {
        const TTestFifo fifo(file.string());
        ASSERT_TRUE(fifo.Made());
        EXPECT_EQ(StartMuteAndClose(), "Cannot read the settings file " + file.string() +
                                           ": it is a FIFO, not a file" + leftAlone);
        EXPECT_TRUE(fifo.Stands());
    }
    fs::remove(file);
    form.reset();
    ASSERT_TRUE(MakeZeroDevice(file.string()));
    EXPECT_EQ(StartMuteAndClose(), "Cannot read the settings file " + file.string() +
                                       ": it is a device, not a file" + leftAlone);
    EXPECT_TRUE(IsZeroDevice(file.string()));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(fs::exists(dir / "settings.dat.bad"));

    fs::remove(file);
    form->MI_SoundMute->trigger();
    EXPECT_EQ(Content(file), "SoundTurn=0\r\nAlarmWav=\r\nSizeIndex=1\r\n");
}

struct ChangeCase {
    const char* name;
    std::function<void(TF_Main&)> change;
    const char* file;
};

// Every change of a setting is written at once, not only at the close, so that a crash, a
// kill or a lost display loses none.
TEST_F(SoundSettingsTest, EveryChangeOfASettingIsWrittenAtOnce) {
    const ChangeCase cases[] = {
        {"choosing a sound", [](TF_Main& f) { f.MI_Set->actions()[2]->trigger(); },
         "SoundTurn=1\r\nAlarmWav=alarm02\r\nSizeIndex=1\r\n"},
        {"Mute", [](TF_Main& f) { f.MI_SoundMute->trigger(); },
         "SoundTurn=0\r\nAlarmWav=\r\nSizeIndex=1\r\n"},
        {"Larger Size", [](TF_Main& f) { f.MI_SizeInc->trigger(); },
         "SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=2\r\n"},
        {"Smaller Size", [](TF_Main& f) { f.MI_SizeDec->trigger(); },
         "SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n"},
    };
    Touch("alarm01.wav");
    Touch("alarm02.wav");
    for (const ChangeCase& c : cases) {
        fs::remove(dir / "settings.dat");
        Start();
        ReplaceWindowSettings(&real);
        c.change(*form);
        EXPECT_EQ(Content(dir / "settings.dat"), c.file) << c.name;
        ReplaceWindowSettings(&settings);
        form.reset();
    }
    EXPECT_TRUE(messages.empty());
}

// With a write at every change, a place that cannot take the file is reported once, not at
// every click, and again only after a write has worked in between.
TEST_F(SoundSettingsTest, AFailedWriteIsReportedOnceUntilOneWorks) {
    Touch("alarm01.wav");
    Start();
    ReplaceWindowSettings(&real);
    const fs::path blocker = dir / "settings.dat" / "in-the-way";
    fs::create_directories(blocker);
    form->MI_SoundMute->trigger();
    form->MI_SizeInc->trigger();
    EXPECT_EQ(messages.size(), 1u);
    fs::remove_all(dir / "settings.dat");
    form->MI_SizeDec->trigger();
    EXPECT_EQ(Content(dir / "settings.dat"), "SoundTurn=0\r\nAlarmWav=\r\nSizeIndex=1\r\n");
    EXPECT_EQ(messages.size(), 1u);
    fs::remove(dir / "settings.dat");
    fs::create_directories(blocker);
    form->MI_SizeInc->trigger();
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(SoundSettingsTest, PreviewReplacesARingingLoopAndMuteSilencesIt) {
    Touch("alarm01.wav");
    Touch("alarm02.wav");
    Start();
    MakeRing(0);
    ASSERT_EQ(sound.requests.back(), (TSoundRequest{"alarm01", 11, false}));
    form->MI_Set->actions()[2]->trigger(); // choose alarm02 while it rings
    EXPECT_EQ(sound.requests.back(), (TSoundRequest{"alarm02", 3, false}));
    EXPECT_EQ(AlarmSoundName, "alarm02");
    EXPECT_FALSE(form->MI_SoundMute->isChecked());
    EXPECT_FALSE(MuteShown());

    form->MI_SoundMute->trigger();
    EXPECT_EQ(sound.requests.back(), (TSoundRequest{"", 0, true}));
    EXPECT_EQ(AlarmSoundName, "");
    EXPECT_TRUE(form->MI_SoundMute->isChecked());
    EXPECT_TRUE(MuteShown());
    form->MI_SoundMute->trigger(); // clicking the checked radio item keeps it checked
    EXPECT_TRUE(form->MI_SoundMute->isChecked());
}

// Installed in PREFIX/bin beside PREFIX/share/tarnbell: the user cannot write beside the
// executable, so settings.dat goes to their configuration directory, and their own sounds
// join the shipped ones.
class InstalledSoundSettingsTest : public SoundSettingsTest {
  protected:
    void SetUp() override {
        SoundSettingsTest::SetUp();
        for (const char* d : {"usr/bin", "usr/share/tarnbell/sounds", "data/tarnbell/sounds"})
            fs::create_directories(dir / d);
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", (dir / "config").string().c_str());
        qputenv("XDG_DATA_HOME", (dir / "data").string().c_str());
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", savedConfig);
        qputenv("XDG_DATA_HOME", savedData);
        SoundSettingsTest::TearDown();
    }
    void StartInstalled() {
        MakeWindow();
        AppDir = (dir / "usr/bin").string() + "/";
        real.BuildAlarmList(*form);
        real.ReadSettings(*form);
    }
    QByteArray savedConfig, savedData;
};

TEST_F(InstalledSoundSettingsTest, OffersShippedAndUsersSoundsAndKeepsSettingsPerUser) {
    Touch("usr/share/tarnbell/sounds/alarm01.wav");
    Touch("usr/share/tarnbell/sounds/alarm02.wav");
    Touch("usr/share/tarnbell/sounds/sethand.wav");
    Touch("data/tarnbell/sounds/Alarm02.wav"); // shadows the shipped alarm02
    Touch("data/tarnbell/sounds/alarm00.wav");
    StartInstalled();
    EXPECT_EQ(SoundItems(), (std::vector<std::string>{"&Mute", "alarm00", "alarm01", "Alarm02"}));
    EXPECT_EQ(Checked(), "alarm01");

    AlarmNameClick(*form, form->MI_Set->actions()[1]);
    real.WriteSettings(*form);
    EXPECT_TRUE(messages.empty());
    std::ifstream written(dir / "config/tarnbell/settings.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}),
              "SoundTurn=1\r\nAlarmWav=alarm00\r\nSizeIndex=1\r\n");
    EXPECT_FALSE(fs::exists(dir / "usr/bin/settings.dat"));

    form.reset();
    StartInstalled(); // the next run takes the user's choice back
    EXPECT_EQ(Checked(), "alarm00");
}

} // namespace
