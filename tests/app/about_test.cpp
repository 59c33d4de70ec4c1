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
    ReplaceUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    TF_About about;
    about.show();
    QTest::mouseClick(about.L_Url, Qt::LeftButton, {}, QPoint(120, 8));
    EXPECT_EQ(opened, std::vector<std::string>{kMakerSite});
    EXPECT_TRUE(about.isVisible());
    ReplaceUrlOpener({});
}

// Esc closes the box also while its OK button has the focus.
TEST(AboutTest, EscapeOnTheOkButtonCancelsAndOkAccepts) {
    TF_About about;
    about.show();
    QTest::keyClick(about.B_Ok, Qt::Key_Escape);
    EXPECT_EQ(about.result(), kModalCancel);
    EXPECT_FALSE(about.isVisible());
    about.show();
    about.B_Ok->click();
    EXPECT_EQ(about.result(), kModalOk);
}

} // namespace
