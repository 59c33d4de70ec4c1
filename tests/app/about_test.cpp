/*
 * Checks the about box through its widgets: the captions it shows, the address that opens through
 * a replaced opener, and the result that each way of closing leaves. Each case builds a box of its
 * own, and those that click or press keys show it first, so that its visibility afterwards tells
 * whether it closed.
 */
#include "app/about.h"

#include <QTest>

#include <gtest/gtest.h>

#include "app/comment.h"
#include "app/maker.h"
#include "platform/urlopener.h"

namespace {

TEST(AboutTest, ShowsNameVersionMakersAndDateInItsPanel) {
    TF_About about;
    EXPECT_EQ(about.size(), QSize(280, 302));
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.Label1->Caption(), "Tarnbell");
    EXPECT_EQ(about.Label2->Caption(), "Version 1.1");
    EXPECT_EQ(about.L_Url->Caption(), kMakerSite);
    EXPECT_EQ(about.Label5->Caption(), kMakerMail);
    EXPECT_EQ(about.Label6->Caption(), kReleaseDate);
}

TEST(AboutTest, AddressOpensAndTheBoxStaysOpen) {
    std::vector<std::string> opened;
    // The recorder refers to the local vector, so it is taken out again at the end, before the
    // vector is gone.
    ReplaceUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    TF_About about;
    about.show();
    QTest::mouseClick(about.L_Url, Qt::LeftButton, {}, QPoint(120, 8));
    EXPECT_EQ(opened, std::vector<std::string>{kMakerSite});
    EXPECT_TRUE(about.isVisible());
    ReplaceUrlOpener({});
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    bool onButton; // else on the box
    int result;
};

// Esc closes the box also while its OK button has the focus; Enter closes it as OK, as in
// the note dialog.
TEST(AboutTest, KeysCloseTheBox) {
    const KeyCase cases[] = {
        {"Esc on the OK button", Qt::Key_Escape, true, kModalCancel},
        {"Esc on the box", Qt::Key_Escape, false, kModalCancel},
        {"Enter on the OK button", Qt::Key_Return, true, kModalOk},
        {"Enter on the box", Qt::Key_Return, false, kModalOk},
        {"keypad Enter on the box", Qt::Key_Enter, false, kModalOk},
        {"Space on the OK button", Qt::Key_Space, true, kModalOk},
    };
    for (const KeyCase& c : cases) {
        TF_About about;
        about.show();
        // The button has the focus in every case; only the widget the key is sent to differs.
        about.B_Ok->setFocus();
        // The cast gives both arms of the conditional one pointer type.
        QTest::keyClick(c.onButton ? static_cast<QWidget*>(about.B_Ok) : &about, c.key);
        EXPECT_EQ(about.result(), c.result) << c.name;
        EXPECT_FALSE(about.isVisible()) << c.name;
    }
}

TEST(AboutTest, OkButtonAccepts) {
    TF_About about;
    about.show();
    about.B_Ok->click();
    EXPECT_EQ(about.result(), kModalOk);
    EXPECT_FALSE(about.isVisible());
}

} // namespace
