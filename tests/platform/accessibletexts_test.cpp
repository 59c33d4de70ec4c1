/*
 * Checks what an accessibility client sees of a widget that was given texts through
 * SetAccessibleTexts. The fixture passes callbacks that read its own members, so a test changes a
 * member and asks Qt's interface again. The events test puts its own sink in place of the current
 * one and has to take it out before its local list goes away.
 */
#include "platform/accessibletexts.h"

#include <QAccessibleInterface>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A panel of three labels, "A", "B" and "C", of which B is read through another object.
class AccessibleTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        panel = std::make_unique<QWidget>();
        // The panel is the labels' parent and deletes them. The vector just keeps pointers for
        // comparison.
        for (const char* text : {"A", "B", "C"})
            labels.push_back(new QLabel(text, panel.get()));
        // The callbacks hold `this` and read `said` and `presses` when called, not when they are
        // handed over.
        SetAccessibleTexts(panel.get(), {.Role = QAccessible::Grouping,
                                         .Name = [] { return QString("panel"); },
                                         .Description = [this] { return said; },
                                         .Press = [this] { ++presses; },
                                         .LeftOut = {labels[1]}});
        // Qt keeps the interface and owns it, so the test does not delete it.
        face = QAccessible::queryAccessibleInterface(panel.get());
    }

    std::unique_ptr<QWidget> panel;
    std::vector<QLabel*> labels;
    QAccessibleInterface* face = nullptr;
    QString said = "first";
    int presses = 0;
};

TEST_F(AccessibleTextsTest, AnswersTheTextsAtTheMomentTheyAreAsked) {
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Grouping);
    EXPECT_EQ(face->text(QAccessible::Name), "panel");
    EXPECT_EQ(face->text(QAccessible::Description), "first");
    said = "second";
    EXPECT_EQ(face->text(QAccessible::Description), "second");
}

TEST_F(AccessibleTextsTest, LeavesOutTheChildrenReadElsewhere) {
    ASSERT_NE(face, nullptr);
    // Leaving out B closes the gap: C, the third label, becomes child 1, and index 2 is already
    // past the end.
    ASSERT_EQ(face->childCount(), 2);
    EXPECT_EQ(face->child(0)->object(), labels[0]);
    EXPECT_EQ(face->child(1)->object(), labels[2]);
    EXPECT_EQ(face->child(2), nullptr);
    EXPECT_EQ(face->child(-1), nullptr);
    EXPECT_EQ(face->indexOfChild(face->child(1)), 1);
    // B has an interface of its own but is no child of the panel's, hence -1.
    EXPECT_EQ(face->indexOfChild(QAccessible::queryAccessibleInterface(labels[1])), -1);
}

TEST_F(AccessibleTextsTest, PressesOnlyWhileEnabled) {
    ASSERT_NE(face, nullptr);
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses, 1);
    panel->setEnabled(false);
    // The same action on the disabled panel must not reach the callback, so the count stays at 1.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses, 1);
}

TEST_F(AccessibleTextsTest, AHeardObjectShowsWhenItSaysSo) {
    QWidget notice;
    notice.hide();
    bool shown = false;
    SetAccessibleTexts(&notice,
                       {.Role = QAccessible::Notification, .Shown = [&shown] { return shown; }});
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&notice);
    ASSERT_NE(heard, nullptr);
    EXPECT_TRUE(heard->state().invisible);
    shown = true;
    // The state follows the callback alone, since the widget itself stays hidden throughout.
    EXPECT_FALSE(heard->state().invisible);
    EXPECT_TRUE(notice.isHidden());
    EXPECT_TRUE(face->state().invisible); // without Shown, as Qt has it: never shown
}

TEST_F(AccessibleTextsTest, EventsGoToTheSink) {
    std::vector<QAccessible::Event> seen;
    ReplaceAccessibleEventSink([&](QAccessibleEvent* event) {
        EXPECT_EQ(event->object(), panel.get());
        seen.push_back(event->type());
    });
    NotifyAccessibleName(panel.get());
    NotifyAccessibleDescription(panel.get());
    NotifyAccessibleShown(panel.get());
    NotifyAccessibleAlert(panel.get());
    // Takes the lambda out again before `seen`, which it refers to, goes out of scope.
    ReplaceAccessibleEventSink({});
    const std::vector<QAccessible::Event> expected = {QAccessible::NameChanged,
                                                      QAccessible::DescriptionChanged,
                                                      QAccessible::ObjectShow, QAccessible::Alert};
    EXPECT_EQ(seen, expected);
}

} // namespace
