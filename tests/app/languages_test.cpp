#include "app/languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/alarmmenu.h"
#include "app/alarmnotice.h"
#include "app/alarmtuning.h"
#include "app/slotaccess.h"
#include "app/slotactions.h"
#include "app/timeentry.h"
#include "app/timercommands.h"
#include "app/timetext.h"
#include "app/windowlayout.h"
#include "layout/metrics.h"
#include "layout/settingstext.h"
#include "platform/controls.h"
#include "window_fixture.h"

namespace {

// Every language Tarnbell speaks, English first.
const char* const kLanguages[] = {"en", "de", "fr", "es", "it", "pt_BR", "pl", "ja"};

// Each test speaks its own language; the next one starts in English again.
class LanguageTest : public ::testing::Test {
  protected:
    void TearDown() override { InstallTranslations(QLocale(QLocale::English)); }
};

struct ChoiceCase {
    const char* name;
    const char* locale;
    const char* language;
};

const ChoiceCase kChoices[] = {
    {"German_of_Germany", "de_DE", "de"},
    {"German_of_Austria", "de_AT", "de"},
    {"French_of_Canada", "fr_CA", "fr"},
    {"Spanish_of_Mexico", "es_MX", "es"},
    {"Italian", "it_IT", "it"},
    {"Portuguese_of_Brazil", "pt_BR", "pt_BR"},
    {"Polish", "pl_PL", "pl"},
    {"Japanese", "ja_JP", "ja"},
    {"British_English", "en_GB", "en"},
    {"Swedish_has_none", "sv_SE", "en"},
    {"Portuguese_of_Portugal_has_none", "pt_PT", "en"},
};

class LanguageChoiceTest : public LanguageTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoiceTest, TakesTheTranslationOfTheLocalesLanguage) {
    EXPECT_EQ(InstallTranslations(QLocale(GetParam().locale)).toStdString(), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// Qt's own buttons, as in the message boxes, come in the program's language.
TEST_F(LanguageTest, QtsOwnTextsFollowTheLanguage) {
    InstallTranslations(QLocale("de_DE"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
    InstallTranslations(QLocale("fr_FR"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Annuler");
}

struct SpokenCase {
    const char* name;
    const char* language;
    int64_t seconds;
    const char* words;
};

// Polish counts in three forms, Japanese in one, French takes 0 as singular.
const SpokenCase kSpoken[] = {
    {"en_one", "en", 61, "1 minute 1 second"},
    {"en_many", "en", 7322, "2 hours 2 minutes 2 seconds"},
    {"de_one", "de", 3660, "1 Stunde 1 Minute"},
    {"de_many", "de", 130, "2 Minuten 10 Sekunden"},
    {"fr_zero", "fr", 0, "0 seconde"},
    {"fr_many", "fr", 125, "2 minutes 5 secondes"},
    {"pl_one", "pl", 60, "1 minuta"},
    {"pl_few", "pl", 120, "2 minuty"},
    {"pl_many", "pl", 300, "5 minut"},
    {"pl_teens_are_many", "pl", 720, "12 minut"},
    {"pl_twenty_two_is_few", "pl", 1320 + 22, "22 minuty 22 sekundy"},
    {"pl_hour", "pl", 3600 + 1, "1 godzina 1 sekunda"},
    {"ja_any", "ja", 3600 + 120 + 3, "1時間 2分 3秒"},
    // English plurals come from its own translation, which lies under a language Tarnbell
    // does not speak.
    {"sv_speaks_english", "sv", 61, "1 minute 1 second"},
    {"sv_zero_is_many", "sv", 0, "0 seconds"},
};

class SpokenDurationTest : public LanguageTest, public ::testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenDurationTest, CountsInTheLanguagesPluralForms) {
    const SpokenCase& c = GetParam();
    InstallTranslations(QLocale(c.language));
    EXPECT_EQ(SpokenDuration(c.seconds), c.words);
}

INSTANTIATE_TEST_SUITE_P(Languages, SpokenDurationTest, ::testing::ValuesIn(kSpoken),
                         [](const auto& info) { return std::string(info.param.name); });

struct TypedCase {
    const char* name;
    const char* language;
    const char* typed;
    TTypedTime time;
    const char* words;
};

// The entry reads the language's own unit words, and the English ones in every language.
const TypedCase kTyped[] = {
    {"de_short_forms", "de", "1 Std. 30 Min.", {1, 30, 0}, "1 Std. 30 Min."},
    {"de_words", "de", "2 Stunden 5 Sekunden", {2, 0, 5}, "2 Std. 5 Sek."},
    {"de_english_letters", "de", "1h30m", {1, 30, 0}, "1 Std. 30 Min."},
    {"fr", "fr", "1 h 30 min 15 s", {1, 30, 15}, "1 h 30 min 15 s"},
    {"es_words", "es", "2 horas 10 segundos", {2, 0, 10}, "2 h 10 s"},
    {"it_words", "it", "1 ora 5 minuti", {1, 5, 0}, "1 h 5 min"},
    {"pt_BR_words", "pt_BR", "3 minutos 4 segundos", {0, 3, 4}, "3 min 4 s"},
    {"pl_short_forms", "pl", "2 godz. 5 min", {2, 5, 0}, "2 godz. 5 min"},
    {"pl_seconds", "pl", "45 sek.", {0, 0, 45}, "45 s"},
    {"ja_units", "ja", "1時間30分", {1, 30, 0}, "1時間 30分"},
    {"ja_english_letters", "ja", "90s", {0, 1, 30}, "1分 30秒"},
};

class TypedTimeTest : public LanguageTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedTimeTest, ReadsTheLanguagesUnits) {
    const TypedCase& c = GetParam();
    InstallTranslations(QLocale(c.language));
    const TTimeReading reading = ReadTypedTime(c.typed);
    ASSERT_TRUE(reading.Time.has_value()) << reading.Words;
    EXPECT_EQ(*reading.Time, c.time);
    EXPECT_EQ(reading.Words, c.words);
}

INSTANTIATE_TEST_SUITE_P(Languages, TypedTimeTest, ::testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

// Another language's words are no units: German "Std" is refused in English.
TEST_F(LanguageTest, EnglishReadsNoOtherLanguagesUnits) {
    EXPECT_FALSE(ReadTypedTime("1 Std").Time.has_value());
}

struct NoticeCase {
    const char* language;
    const char* summary;
    const char* body;
};

// The day before names the month in the language, in its order of day, month and year.
const NoticeCase kNotices[] = {
    {"de", "Tee: Die Zeit ist um", "Gestellt auf 4 Min., klingelte um 19:43 Uhr am 15. Dez. 2026"},
    {"fr", "Tee\u00a0: le temps est écoulé", "Réglé sur 4 min, a sonné à 19:43 le 15 déc. 2026"},
    {"ja", "Tee：時間です", "4分に設定、2026年12月15日 19:43に鳴りました"},
};

class NoticeTextTest : public LanguageTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeTextTest, SpeaksTheLanguage) {
    const NoticeCase& c = GetParam();
    InstallTranslations(QLocale(c.language));
    const TRanOut ranOut{QDateTime(QDate(2026, 12, 15), QTime(19, 43)), true, false};
    const TNotice notice = AlarmNotice(0, "Tee", 0, 4, 0, ranOut);
    EXPECT_EQ(notice.Summary, c.summary);
    EXPECT_EQ(notice.Body, c.body);
}

INSTANTIATE_TEST_SUITE_P(Languages, NoticeTextTest, ::testing::ValuesIn(kNotices),
                         [](const auto& info) { return std::string(info.param.language); });

// The command line and D-Bus answer in English whatever the window speaks: scripts read them.
TEST_F(LanguageTest, CommandRefusalsStayEnglish) {
    InstallTranslations(QLocale("de"));
    EXPECT_EQ(AnswerText(TCommandAnswer::NotRunning), "The timer is not running!");
    EXPECT_EQ(AnswerText(TCommandAnswer::Full), "There can be only 5 timers!");
}

struct FileMessageCase {
    const char* language;
    const char* empty;     // the message for an empty settings file, after its path
    const char* directory; // for a directory in its place
};

// A broken file is reported in the language, reasons and all.
const FileMessageCase kFileMessages[] = {
    {"en", ": it is empty.", ": it is a directory, not a file."},
    {"de", " kann nicht gelesen werden: sie ist leer.",
     " kann nicht gelesen werden: sie ist ein Verzeichnis, keine Datei."},
    {"pl", ": jest pusty.", ": to katalog, nie plik."},
    {"ja", " を読み込めません：空です。",
     " を読み込めません：フォルダーであり、ファイルではありません。"},
};

class FileMessageTest : public LanguageTest,
                        public ::testing::WithParamInterface<FileMessageCase> {};

TEST_P(FileMessageTest, SaysWhyTheSettingsCannotBeRead) {
    const FileMessageCase& c = GetParam();
    InstallTranslations(QLocale(c.language));
    const QTemporaryDir dir;
    const std::string empty = dir.filePath("settings.dat").toStdString();
    QFile(QString::fromStdString(empty)).open(QIODevice::WriteOnly);
    const std::string message = SettingsReadMessage(empty, ReadSettingsText(empty));
    EXPECT_TRUE(message.ends_with(empty + c.empty)) << message;
    const std::string folder = dir.path().toStdString();
    const std::string refused = SettingsReadMessage(folder, ReadSettingsText(folder));
    EXPECT_TRUE(refused.ends_with(folder + c.directory)) << refused;
}

INSTANTIATE_TEST_SUITE_P(Languages, FileMessageTest, ::testing::ValuesIn(kFileMessages),
                         [](const auto& info) { return std::string(info.param.language); });

// ---- The window's own texts speak the language ----

class WindowSpeechTest : public WindowTest {
  protected:
    void TearDown() override {
        WindowTest::TearDown();
        InstallTranslations(QLocale(QLocale::English));
    }

    // The alarm's tuning in the Settings menu: its two submenus, the check item and the
    // choice that never silences.
    std::vector<std::string> AlarmItems() const {
        return {form->findChild<QMenu*>("MI_AlarmVolume")->title().toStdString(),
                AlarmLouderItem(*form)->text().toStdString(),
                form->findChild<QMenu*>("MI_SilenceAfter")->title().toStdString(),
                SilenceAfterItem(*form, kNeverSilent)->text().toStdString()};
    }

    // What a screen reader hears of the first timer, set to five minutes with a note: its
    // state, its buttons and, last, its name, which is "Timer 1: Tee" in several languages.
    std::vector<std::string> HeardOfATimer() {
        SetTime(0, 0, 5, 0);
        noteAnswer = "Tee";
        form->L_Comment0Click(Slots[0].CommentLabel);
        return {SlotStateWords(Slots[0]), RunButtonName(0), NoteButtonName(0), SlotName(0)};
    }
};

class WindowLanguageTest : public WindowSpeechTest,
                           public ::testing::WithParamInterface<const char*> {};

// Every text of the alarm's tuning and every accessible text is translated: none is the
// English one.
TEST_P(WindowLanguageTest, AlarmMenuAndAccessibleTextsAreTranslated) {
    MakeWindow();
    const std::vector<std::string> englishItems = AlarmItems();
    const std::vector<std::string> englishHeard = HeardOfATimer();
    form.reset();
    InstallTranslations(QLocale(GetParam()));
    MakeWindow();
    const std::vector<std::string> items = AlarmItems();
    const std::vector<std::string> heard = HeardOfATimer();
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_NE(items[i], englishItems[i]) << GetParam();
    for (size_t i = 0; i + 1 < heard.size(); ++i)
        EXPECT_NE(heard[i], englishHeard[i]) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguageTest,
                         ::testing::ValuesIn(std::begin(kLanguages) + 1, std::end(kLanguages)),
                         [](const auto& info) { return std::string(info.param); });

struct HeardCase {
    const char* language;
    const char* name;
    const char* state;
    const char* button;
    const char* silenceAfter5;
};

// The words in full for three languages: French's no-break space before the colon,
// Polish's count after its preposition, Japanese's unit without a space.
const HeardCase kHeard[] = {
    {"de", "Timer 1: Tee", "gestoppt, 5 Minuten eingestellt", "Timer 1 (Tee) starten", "5 Min."},
    {"fr", "Minuteur 1\u00a0: Tee", "arrêté, réglé sur 5 minutes",
     "Lancer le minuteur 1\u00a0: Tee", "5 min"},
    {"pl", "Minutnik 1: Tee", "zatrzymany, ustawiono 5 minut", "Uruchom minutnik 1: Tee",
     "po 5 min"},
    {"ja", "タイマー 1：Tee", "停止中、5分に設定", "タイマー 1（Tee）を開始", "5分後"},
};

TEST_F(WindowSpeechTest, SaysTheTimerAndItsTuningInFull) {
    for (const HeardCase& c : kHeard) {
        InstallTranslations(QLocale(c.language));
        MakeWindow();
        const std::vector<std::string> heard = HeardOfATimer();
        EXPECT_EQ(heard[0], c.state) << c.language;
        EXPECT_EQ(heard[1], c.button) << c.language;
        EXPECT_EQ(heard[3], c.name) << c.language;
        EXPECT_EQ(SilenceAfterItem(*form, 5)->text().toStdString(), c.silenceAfter5) << c.language;
        form.reset();
    }
}

// ---- Every text fits its control at the smallest sizes ----

class FitTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void TearDown() override {
        WindowTest::TearDown();
        InstallTranslations(QLocale(QLocale::English));
    }

    // A failure names the language, the size and the text.
    std::string At(const std::string& text) const {
        return std::string(GetParam()) + " at " + std::to_string(ClockSize) + ": " + text;
    }

    static int32_t Width(const QWidget& control, const QString& text) {
        return QFontMetrics(control.font()).horizontalAdvance(text);
    }

    void ExpectCaptionsFit() {
        TTimerSlot& slot = Slots[0];
        // The set label's longest words: hours with minutes, whole hours, minutes, seconds.
        const TTypedTime times[] = {{99, 59, 59}, {5, 0, 0}, {0, 59, 0}, {0, 59, 59}, {0, 0, 59}};
        for (const TTypedTime& time : times) {
            SetTime(0, time.Hours, time.Minutes, time.Seconds);
            const QString set = slot.SetLabel->text();
            EXPECT_LE(Width(*slot.SetLabel, set), slot.SetLabel->width()) << At(set.toStdString());
        }
        SetTime(0, 0, 0, 0);
        const QString nothing = slot.SetLabel->text();
        EXPECT_LE(Width(*slot.SetLabel, nothing), slot.SetLabel->width())
            << At(nothing.toStdString());
        // The Run button's three captions: a long one may take a smaller font, but not so
        // small that it is hard to read.
        const int32_t setPixels = PointsToPixels(Metrics.RunButtonFontSize);
        for (int32_t step = 0; step < 3; ++step) {
            if (step == 0)
                SetTime(0, 0, 0, 1);
            else if (step == 1)
                ClickRun(0);
            else
                Tick(0);
            const TSpeedButton& button = *slot.RunButton;
            EXPECT_LE(Width(button, button.text()) + 2 * TSpeedButton::kCaptionMargin,
                      button.width())
                << At(button.Caption());
            EXPECT_GE(button.font().pixelSize() * 3, setPixels * 2) << At(button.Caption());
        }
        ClickRun(0); // reset
        for (const TLabel* label : {form->L_BannerCap, form->L_Mute}) {
            EXPECT_GE(label->x(), 0) << At(label->Caption());
            EXPECT_LE(label->x() + Width(*label, label->text()), form->ClientWidth())
                << At(label->Caption());
        }
    }
};

TEST_P(FitTest, LongestTextsFitOneTimerAtTheSmallestSizes) {
    InstallTranslations(QLocale(GetParam()));
    // A screen that gives the usual ladder from 172, and one so low that it falls to 137.
    for (const TRect workArea : {TRect{0, 40, 1920, 1080}, TRect{0, 0, 1920, 400}}) {
        screen.workArea = workArea;
        draw = 0; // the banner shows
        MakeWindow();
        SetClockSize(SizeLadder[0], true, true);
        ExpectCaptionsFit();
        SetClockSize(SizeLadder[kSizeSteps - 1], true, true);
        if (ClockSize < SizeLadder[0])
            ExpectCaptionsFit();
        form.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FitTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param); });

// ---- The time entry's texts fit its lines and buttons ----

// The longest reason once ran past the end of its line, even in English: it wraps onto a
// second.

class TimeEntryFitTest : public LanguageTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TimeEntryFitTest, EveryAnswerFitsItsLine) {
    InstallTranslations(QLocale(GetParam()));
    TF_TimeEntry dialog;
    // One text for each answer the line gives: what it read, and every reason it cannot.
    const char* const typed[] = {"99:59:59", "",        "123456789012345678901234567890123",
                                 "-5",       "100:00",  "tea",
                                 "1:75",     "1:10:75", "5m 1h",
                                 "1h 2h",    "1m 2m",   "1s 2s"};
    for (const char* text : typed) {
        dialog.E_Time->setText(text);
        const TLabel& line = *dialog.L_Understood;
        const QRect room(0, 0, line.width(), line.height());
        const QRect used =
            QFontMetrics(line.font()).boundingRect(room, Qt::TextWordWrap, line.text());
        EXPECT_TRUE(room.contains(used)) << GetParam() << ": " << line.Caption();
    }
    const TLabel& heading = *dialog.L_Times; // above the recent times, on one line
    EXPECT_LE(QFontMetrics(heading.font()).horizontalAdvance(heading.text()), heading.width())
        << GetParam() << ": " << heading.Caption();
    for (const QPushButton* button : {dialog.B_Ok, dialog.B_Cancel})
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 8,
                  button->width())
            << GetParam() << ": " << button->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TimeEntryFitTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param); });

// ---- Shortcut letters ----

// Two items of one menu with the same letter would make it pick neither at once.
class ShortcutTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void TearDown() override {
        WindowTest::TearDown();
        InstallTranslations(QLocale(QLocale::English));
    }

    void ExpectDistinct(const QMenu& menu, const std::string& where) {
        std::vector<QKeySequence> seen;
        for (const QAction* item : menu.actions()) {
            if (item->isSeparator() || !item->isEnabled() || !item->isVisible())
                continue;
            const QKeySequence letter = QKeySequence::mnemonic(item->text());
            if (letter.isEmpty())
                continue;
            for (const QKeySequence& other : seen)
                EXPECT_NE(letter, other)
                    << GetParam() << ", " << where << ": " << item->text().toStdString();
            seen.push_back(letter);
        }
    }

    void ExpectSlotMenuDistinct(const std::string& state) {
        const std::unique_ptr<QMenu> menu = MakeSlotMenu(*form, 0);
        ExpectDistinct(*menu, "timer menu, " + state);
    }
};

TEST_P(ShortcutTest, NoTwoItemsOfAMenuShareALetter) {
    InstallTranslations(QLocale(GetParam()));
    MakeWindow();
    for (const QAction* title : form->menuBar()->actions())
        if (title->menu())
            ExpectDistinct(*title->menu(), title->text().toStdString());
    SetTime(0, 0, 1, 0);
    ExpectSlotMenuDistinct("stopped");
    ClickRun(0);
    ExpectSlotMenuDistinct("running");
    ClickRun(0);
    ExpectSlotMenuDistinct("paused");
    ClickRun(0);
    Tick(0, std::chrono::seconds(60));
    ExpectSlotMenuDistinct("ringing");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShortcutTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
