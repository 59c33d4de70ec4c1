/*
 * Works the note dialog through simulated keys and button clicks, then reads its text, visibility
 * and modal result. The fixture gives each test its own dialog, which Show fills and opens, again
 * after each closing. A separate test replaces the editor behind EditNote, so no dialog is needed
 * there.
 */
#include "app/comment.h"

#include <QTest>

#include <gtest/gtest.h>

#include "app/timersfile.h"

namespace {

class CommentTest : public ::testing::Test {
  protected:
    void Show(const std::string& note) {
        dialog.L_Set->SetCaption("25 min was set for");
        dialog.E_Text->setText(QString::fromStdString(note));
        dialog.show();
    }

    TF_Comment dialog;
};

TEST_F(CommentTest, OpensFittedToItsPanelWithTheWholeNoteSelected) {
    Show("tea");
    EXPECT_EQ(dialog.size(), QSize(272, 137));
    EXPECT_EQ(dialog.windowTitle(), "Tarnbell");
    EXPECT_EQ(dialog.E_Text->selectedText(), "tea");
    EXPECT_EQ(dialog.L_Set->Caption(), "25 min was set for");
}

TEST_F(CommentTest, TypingReplacesTheNoteAndEnterAccepts) {
    Show("tea");
    // Typed letters replace the selected text; without the selection the note would not become
    // just "eggs".
    QTest::keyClicks(dialog.E_Text, "eggs");
    QTest::keyClick(dialog.E_Text, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), kModalOk);
    EXPECT_EQ(dialog.E_Text->text(), "eggs");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CommentTest, EscapeAndCancelDiscard) {
    Show("tea");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), kModalCancel);
    Show("tea");
    dialog.B_Cancel->click();
    EXPECT_EQ(dialog.result(), kModalCancel);
    Show("tea");
    dialog.B_Ok->click();
    EXPECT_EQ(dialog.result(), kModalOk);
}

TEST_F(CommentTest, NoteIsAtMostEighteenCharacters) {
    Show("");
    QTest::keyClicks(dialog.E_Text, "a note of more than eighteen characters");
    // Counting spaces, "a note of more tha" is 18 characters; further keys are dropped, not
    // refused with the whole text.
    EXPECT_EQ(dialog.E_Text->text(), "a note of more tha");
    EXPECT_EQ(dialog.E_Text->maxLength(), kMaxNoteLength) << "timers.dat keeps what it takes";
}

TEST(EditNoteTest, ReplacementAnswersInsteadOfTheDialog) {
    ReplaceNoteEditor([](const std::string& setText, const std::string& note) {
        return std::optional<std::string>(setText + "|" + note);
    });
    EXPECT_EQ(EditNote("5 sec was set for", "???"), "5 sec was set for|???");
    // Takes the replacement away again, since it would otherwise outlive this test and answer
    // later EditNote calls.
    ReplaceNoteEditor({});
}

} // namespace
