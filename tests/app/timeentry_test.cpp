/*
 * Drives the time dialog as a user would, with keystrokes and mouse clicks, then reads back what
 * it shows and answers. Typed text goes through the line, which sets the caption, the state of OK
 * and finally Time(); an offered time in the list answers past the line and brings its note. The
 * dialog is shown without blocking, so a test can go on sending input and read result() once it
 * has closed. The last test checks that EnterTime can be answered by a replacement function.
 */
#include "app/timeentry.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "app/comment.h"

namespace {

class TimeEntryTest : public ::testing::Test {
  protected:
    // The text goes in before the dialog is shown, as a time passed in by a caller would, so the
    // tests see the cursor and caption that follow from it.
    void Show(const QString& typed) {
        dialog.E_Time->setText(typed);
        dialog.show();
    }

    TF_TimeEntry dialog;
};

TEST_F(TimeEntryTest, SaysWhatItUnderstandsAsTheUserTypes) {
    Show("1");
    EXPECT_EQ(dialog.E_Time->cursorPosition(), 1); // typing goes on after the first digit
    QTest::keyClicks(dialog.E_Time, ":30");
    EXPECT_EQ(dialog.L_Understood->Caption(), "1 hr 30 min");
    EXPECT_EQ(dialog.E_Time->accessibleDescription(), "1 hr 30 min");
    EXPECT_TRUE(dialog.B_Ok->isEnabled());
    QTest::keyClick(dialog.E_Time, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), kModalOk);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Time(), (TTypedTime{1, 30, 0}));
}

// Enter must not accept text that cannot be read, and the reason must show.
TEST_F(TimeEntryTest, TextItCannotReadKeepsEnterDisabled) {
    Show("1:6");
    // Completes "1:60", one past the highest minute; the caption must follow the keystroke.
    QTest::keyClicks(dialog.E_Time, "0");
    EXPECT_EQ(dialog.L_Understood->Caption(), "Minutes go up to 59");
    EXPECT_FALSE(dialog.B_Ok->isEnabled());
    QTest::keyClick(dialog.E_Time, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.Time());
}

TEST_F(TimeEntryTest, EscapeCancels) {
    // A readable time, so the rejection comes from Escape and not from the text.
    Show("25");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(TimeEntryTest, TheLineHoldsNoMoreThanALongTime) {
    Show("");
    QTest::keyClicks(dialog.E_Time, QString(40, '1'));
    EXPECT_EQ(dialog.E_Time->text().size(), int(kLongestTypedTime));
    EXPECT_FALSE(dialog.B_Ok->isEnabled());
}

// Below the line, the offered times: a double-click or Enter on one answers it, with its
// note, whatever the line holds.
TEST_F(TimeEntryTest, ATimeActivatedInTheListAnswersWithItsNote) {
    const struct {
        const char* name;
        int row;
        bool byKey;
        TTypedTime time;
        std::string note;
    } cases[] = {
        {"a double-click on a recent time", 0, false, {1, 30, 0}, "Bread"},
        {"Enter on a preset", 2, true, {0, 1, 0}, ""},
    };
    for (const auto& c : cases) {
        // Each case needs its own dialog, since answering closes it.
        TF_TimeEntry entry;
        entry.OfferTimes({{5400, "Bread"}, {45, ""}, {60, ""}});
        ASSERT_EQ(entry.LB_Times->count(), 3) << c.name;
        EXPECT_EQ(entry.LB_Times->item(0)->text(), "01:30:00 – Bread");
        EXPECT_EQ(entry.LB_Times->item(1)->text(), "45 sec");
        entry.E_Time->setText("1:6"); // not a time: OK is disabled
        entry.show();
        QListWidgetItem* item = entry.LB_Times->item(c.row);
        if (c.byKey) {
            entry.LB_Times->setFocus();
            // Enter acts on the current item, so the row is made current first.
            entry.LB_Times->setCurrentItem(item);
            QTest::keyClick(entry.LB_Times, Qt::Key_Return);
        } else {
            // The rectangle is in viewport coordinates, so the mouse events go to the viewport and
            // not to the list itself.
            const QRect place = entry.LB_Times->visualItemRect(item);
            // A double-click comes after the press of its first click.
            QTest::mousePress(entry.LB_Times->viewport(), Qt::LeftButton, {}, place.center());
            QTest::mouseRelease(entry.LB_Times->viewport(), Qt::LeftButton, {}, place.center());
            QTest::mouseDClick(entry.LB_Times->viewport(), Qt::LeftButton, {}, place.center());
        }
        EXPECT_EQ(entry.result(), kModalOk) << c.name;
        EXPECT_FALSE(entry.isVisible()) << c.name;
        EXPECT_EQ(entry.Time(), c.time) << c.name;
        EXPECT_EQ(entry.Note(), c.note) << c.name;
    }
}

TEST_F(TimeEntryTest, ATypedTimeHasNoNote) {
    // Offers a note that could wrongly be attached to the typed time.
    dialog.OfferTimes({{5400, "Bread"}});
    Show("25");
    QTest::keyClick(dialog.E_Time, Qt::Key_Return);
    EXPECT_EQ(dialog.Time(), (TTypedTime{0, 25, 0}));
    EXPECT_EQ(dialog.Note(), "");
}

TEST(EnterTimeTest, ReplacementAnswersInsteadOfTheDialog) {
    // The answer is built from the argument lengths, 7 for "Timer 1" and 2 for "25", which shows
    // that both arrive and in that order.
    ReplaceTimeEntry([](const std::string& heading, const std::string& typed) {
        return std::optional<TTypedTime>(
            TTypedTime{int32_t(heading.size()), int32_t(typed.size()), 0});
    });
    EXPECT_EQ(EnterTime("Timer 1", "25"), (TTypedTime{7, 2, 0}));
    // The replacement would otherwise stay in force for later tests.
    ReplaceTimeEntry({});
}

} // namespace
