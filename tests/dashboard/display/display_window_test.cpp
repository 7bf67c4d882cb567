// The display window under the offscreen platform: first activation updates
// and draws the example, the hidden web page instance, closing.
#include <QApplication>
#include <QKeyEvent>

#include "dashboard/core/settings_keys.h"
#include "dashboard/display/display_window.h"
#include "display_test_support.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

class DisplayWindowTest : public DisplayTest {};

// The colour at the centre of every drawn dial differs from the background.
void ExpectDialsDrawn(frmDisplay& display) {
    auto model = display.DrawingModel();
    platform::ImageSurface& surface = display.PictureSurface();
    const Long background = model->BackColour();
    int dials = 0;
    for (Long g = 1; g <= model->BusinessObjectives()->Count(); ++g) {
        auto group = model->BusinessObjectives()->Item(g)->Dials();
        for (Long d = 1; d <= group->Count(); ++d) {
            auto dial = group->Item(d);
            ASSERT_GT(dial->Width(), 0);
            EXPECT_NE(surface.GetPixel(dial->X_Position(), dial->Y_Position()), background);
            ++dials;
        }
    }
    EXPECT_EQ(dials, 9);
}

TEST_F(DisplayWindowTest, FirstActivationUpdatesAndDrawsTheExample) {
    OpenExampleCopy();
    bool reShown = false;
    QWidget editor;
    editor.setWindowTitle("Vedivurev - Example.dsh");
    frmDisplay display(Doc(), DisplayOpener{&editor, [&](std::string_view name) {
                                                 reShown = name == "frmDisplay";
                                             }});
    EXPECT_EQ(display.windowTitle(), "Vedivurev - Example.dsh");
    display.resize(1000, 700);
    display.show();
    QApplication::processEvents();  // the first activation
    EXPECT_TRUE(platform::IsTrue(Doc().Dial(0).blnChartValuesSet));
    EXPECT_FALSE(display.DialsNotAllUpdated());
    ExpectDialsDrawn(display);
    display.Unload();
    EXPECT_TRUE(reShown);
}

TEST_F(DisplayWindowTest, HiddenInstanceDrawsAtAPictureSizeAndSavesNoOptions) {
    OpenExampleCopy();
    frmDisplay display(Doc());
    display.SetPictureSize(800, 600);
    display.UpdateDialsFromKelvaneFiles(true, true);
    EXPECT_TRUE(display.ShowAndRefreshDashboard(false, false, 1));
    EXPECT_EQ(display.PictureSurface().PixelWidth(), 800);
    EXPECT_EQ(display.PictureSurface().PixelHeight(), 600);
    ExpectDialsDrawn(display);
    SaveSetting(settings::kToolBoxShown, "-1");
    display.Unload();
    EXPECT_EQ(ReadSetting(settings::kToolBoxShown), "-1");
    EXPECT_EQ(platform::GetSetting("Vedivurev", "Defaults", "DialInfoBottom", "X"), "X");
}

TEST_F(DisplayWindowTest, DashboardWithoutDialsIsNotDrawnAndNotReported) {
    frmDisplay display(Doc());
    display.SetPictureSize(200, 100);
    EXPECT_FALSE(display.ShowAndRefreshDashboard(false, false, 1));
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(DisplayWindowTest, CancelledModelBuildIsNotADrawing) {
    OpenExampleCopy();
    Doc().print.BackgroundPicture = (RootFolder() / "missing.bmp").string();
    frmDisplay display(Doc());
    display.SetPictureSize(400, 300);
    Messages().QueueAnswer(platform::message_answer::kCancel);
    EXPECT_FALSE(display.ShowAndRefreshDashboard(false, false, 1));
}

TEST_F(DisplayWindowTest, CtrlShiftNRenamesAndMarksModified) {
    OpenExampleCopy();
    Doc().Dial(0).strFileName = "Line 1!Cycle.time.kvf";
    Doc().blnModified = platform::kFalse;
    frmDisplay display(Doc());
    Messages().QueueAnswer(platform::message_answer::kOk);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(&display, &press);
    EXPECT_EQ(Doc().Dial(0).strDialName, "Cycle");
    EXPECT_TRUE(platform::IsTrue(Doc().blnModified));
}

TEST_F(DisplayWindowTest, CloseDuringAnUpdateOnlyCancels) {
    OpenExampleCopy();
    frmDisplay display(Doc());
    bool closedWhileUpdating = true;
    QMetaObject::invokeMethod(&display, [&] {
        display.cmdClose_Click();
        closedWhileUpdating = !display.IsUpdatingDials();
    }, Qt::QueuedConnection);
    display.UpdateDialsFromKelvaneFiles(true, true);
    EXPECT_FALSE(closedWhileUpdating);
    EXPECT_TRUE(display.DialsNotAllUpdated());
}

}  // namespace
}  // namespace dashboard::display
