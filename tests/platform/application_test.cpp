#include "platform/application.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = Application.Title();
        ReplaceMessageBox([this](const TMessageRequest& request) {
            requests_.push_back(request);
            return kIdNo;
        });
    }
    void TearDown() override {
        ReplaceMessageBox({});
        Application.SetMainForm(nullptr);
        Application.SetTitle(saved_);
    }

    std::vector<TMessageRequest> requests_;

  private:
    std::string saved_;
};

// On Linux the taskbar shows the main window's title, so the application title goes there.
TEST_F(ApplicationTest, TitleIsTheMainWindowsTitle) {
    QWidget window;
    Application.SetTitle("Tarnbell");
    Application.SetMainForm(&window);
    EXPECT_EQ(window.windowTitle(), "Tarnbell");
    Application.SetTitle("00:05:00");
    EXPECT_EQ(window.windowTitle(), "00:05:00");
    EXPECT_EQ(Application.Title(), "00:05:00");
}

TEST_F(ApplicationTest, TitleWithoutAMainWindowIsKept) {
    Application.SetTitle("Tarnbell");
    EXPECT_EQ(Application.Title(), "Tarnbell");
    EXPECT_EQ(Application.MainForm(), nullptr);
}

TEST_F(ApplicationTest, MainWindowGoneLeavesNoDanglingForm) {
    auto* window = new QWidget;
    Application.SetMainForm(window);
    delete window;
    EXPECT_EQ(Application.MainForm(), nullptr);
    Application.Restore();
    Application.BringToFront();
}

TEST_F(ApplicationTest, RestoreShowsAMinimisedWindowAgain) {
    QWidget window;
    Application.SetMainForm(&window);
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    Application.Restore();
    EXPECT_FALSE(window.isMinimized());
}

// The title may show a countdown; a message box keeps the program's name as its caption.
TEST_F(ApplicationTest, MessagesGoThroughTheReplaceableBoxWithTheNameAsCaption) {
    Application.SetName("Tarnbell");
    Application.SetTitle("00:04:52");
    ShowMessage("The timer is counting!");
    ShowError("Cannot read settings.dat");
    const int answer =
        ShowMessageBox({"Close?", "Tarnbell", TMessageButtons::mbYesNo, TMessageIcon::miQuestion});
    EXPECT_EQ(answer, kIdNo);
    ASSERT_EQ(requests_.size(), 3u);
    EXPECT_EQ(requests_[0].Text, "The timer is counting!");
    EXPECT_EQ(requests_[0].Caption, "Tarnbell");
    EXPECT_EQ(requests_[0].Buttons, TMessageButtons::mbOk);
    EXPECT_EQ(requests_[0].Icon, TMessageIcon::miNone);
    EXPECT_EQ(requests_[1].Caption, "Tarnbell");
    EXPECT_EQ(requests_[1].Icon, TMessageIcon::miError);
    EXPECT_EQ(requests_[2].Buttons, TMessageButtons::mbYesNo);
}

TEST_F(ApplicationTest, ExeNameIsThisProgramsFullPath) {
    const std::string exe = Application.ExeName();
    EXPECT_TRUE(exe.starts_with('/'));
    EXPECT_TRUE(exe.ends_with("platform_tests"));
}

// Each size is the picture drawn for it, not another size scaled by the icon: a 16 px icon
// scaled down from 256 px would lose the bolder small-size shapes.
TEST(ProgramIconTest, HoldsEveryCommittedSizeAsDrawn) {
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        // A pixmap keeps premultiplied pixels, so both sides are compared that way.
        const QImage committed =
            QImage(QString("%1/icon-%2.png").arg(TARNBELL_RESOURCES_DIR).arg(size))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(committed.isNull());
        const QImage shown = icon.pixmap(size, size).toImage().convertToFormat(committed.format());
        EXPECT_TRUE(shown == committed);
    }
    EXPECT_EQ(sizes.size(), 8);
}

} // namespace
