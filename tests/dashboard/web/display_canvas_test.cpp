// The page maker's canvas over a visible display, as the report export and
// the continuous updating use it: the wait message and the hidden picture
// while pictures are drawn, the picture back afterwards (also when a run ends
// early), and the charting program called through the window.
#include <QApplication>
#include <filesystem>
#include <optional>

#include "../display/display_test_support.h"
#include "dashboard/display/display_window.h"
#include "dashboard/web/display_canvas.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"

namespace dashboard::web {
namespace {

namespace fs = std::filesystem;

class DisplayCanvasTest : public display::testing::DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        folder_ = OpenExampleCopy();
        display_.emplace(Doc());
        display_->resize(900, 650);
        display_->show();
        QApplication::processEvents();  // the first activation reads and draws
        pictureSize_ = display_->PictureWidget()->size();
    }
    void TearDown() override {
        display_->Unload();
        display_.reset();
        DisplayTest::TearDown();
    }
    bool PictureBack() {
        return display_->PictureWidget()->isVisible() && !display_->IsWebPagesWaitMessageShown() &&
               display_->PictureWidget()->size() == pictureSize_ &&
               display_->PictureSurface().PixelWidth() == pictureSize_.width();
    }

    fs::path folder_;
    std::optional<display::frmDisplay> display_;
    QSize pictureSize_;
};

TEST_F(DisplayCanvasTest, PagesAreMadeBehindTheWaitMessageThroughTheWindowsCaller) {
    test_support::FakeProgramLog log(RootFolder());
    test_support::RegisterFakeChartingProgram();
    Doc().strKelvaneCommand = "\"" + test_support::FakeProgramPath("fake_kelvane").string() + "\"";
    platform::SaveSetting("Kelvane", "Installations", "AppExeName0004.0000.0000", "x");
    display::testing::WebPageRunWatch watch(*display_);
    DisplayCanvas canvas(*display_);
    MakeWebPageOptions options;
    options.redrawDashboardAfterwards = true;
    EXPECT_TRUE(MakeWebPage(Doc(), canvas, options));
    EXPECT_TRUE(fs::exists(folder_ / "Example_dsh.jpg"));
    EXPECT_TRUE(watch.waitShownWithPictureHidden);
    EXPECT_TRUE(watch.paintUpdatesHeldOff);
    EXPECT_FALSE(display_->blnIgnorePaintUpdate);
    EXPECT_TRUE(PictureBack());
    const auto runs = log.Runs();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_FALSE(runs[0].arguments.empty());
    EXPECT_EQ(runs[0].arguments.front(), "/htm");
}

TEST_F(DisplayCanvasTest, ARunEndedEarlyGivesThePictureBack) {
    {
        DisplayCanvas canvas(*display_);
        canvas.ShowWaitMessage();
        ASSERT_NE(canvas.DrawPicture(300, 200, 1), nullptr);
        EXPECT_TRUE(display_->PictureWidget()->isHidden());
        EXPECT_EQ(display_->PictureSurface().PixelWidth(), 300);
    }
    EXPECT_TRUE(PictureBack());
    {
        DisplayCanvas canvas(*display_);
        canvas.ShowWaitMessage();  // ended before its first picture
        EXPECT_TRUE(display_->IsWebPagesWaitMessageShown());
    }
    EXPECT_TRUE(PictureBack());
}

}  // namespace
}  // namespace dashboard::web
