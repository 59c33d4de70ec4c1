#include "app/timeentry.h"

#include <QTest>

#include <gtest/gtest.h>

#include "app/comment.h"

namespace {

class TimeEntryTest : public ::testing::Test {
  protected:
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
    QTest::keyClicks(dialog.E_Time, "0");
    EXPECT_EQ(dialog.L_Understood->Caption(), "Minutes go up to 59");
    EXPECT_FALSE(dialog.B_Ok->isEnabled());
    QTest::keyClick(dialog.E_Time, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.Time());
}

TEST_F(TimeEntryTest, EscapeCancels) {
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

TEST(EnterTimeTest, ReplacementAnswersInsteadOfTheDialog) {
    ReplaceTimeEntry([](const std::string& heading, const std::string& typed) {
        return std::optional<TTypedTime>(
            TTypedTime{int32_t(heading.size()), int32_t(typed.size()), 0});
    });
    EXPECT_EQ(EnterTime("Timer 1", "25"), (TTypedTime{7, 2, 0}));
    ReplaceTimeEntry({});
}

} // namespace
