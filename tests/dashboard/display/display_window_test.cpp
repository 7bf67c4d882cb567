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
#include "platform/components/component_factory.h"
#include "platform/stores/settings.h"
#include "tallyscope/service/addon/addon_call.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

// Adds nothing to DisplayTest. AddOnTurnTest derives from it, so both suites run the same setup:
// the document, the recording message service and both libraries registered.
class DisplayWindowTest : public DisplayTest {};

// The colour at the centre of every drawn dial differs from the background.
void ExpectDialsDrawn(frmDisplay& display) {
    // Needs a model that a drawing has already laid out, because a dial with no width fails the
    // ASSERT. In this void helper the ASSERT leaves only the helper, so the calling test still
    // runs its later checks.
    auto model = display.DrawingModel();
    platform::ImageSurface& surface = display.PictureSurface();
    const Long background = model->BackColour();
    int dials = 0;
    // Model collections count from 1 to Count inclusive, so both loops start at 1.
    for (Long g = 1; g <= model->BusinessObjectives()->Count(); ++g) {
        auto group = model->BusinessObjectives()->Item(g)->Dials();
        for (Long d = 1; d <= group->Count(); ++d) {
            auto dial = group->Item(d);
            ASSERT_GT(dial->Width(), 0);
            // The hit-test cases treat X_Position and Y_Position as a dial's centre, so this
            // compares the centre pixel with the model's back colour.
            EXPECT_NE(surface.GetPixel(dial->X_Position(), dial->Y_Position()), background);
            ++dials;
        }
    }
    // Counts dials over all groups; the example copy is expected to give nine.
    EXPECT_EQ(dials, 9);
}

// The window takes its title from the editor widget in the opener. On Unload it calls the opener's
// callback, which here only records whether the name it got was frmDisplay.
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
    // The activation read slot 0's chart file, so its chart values are marked set.
    EXPECT_TRUE(platform::IsTrue(Doc().Dial(0).blnChartValuesSet));
    EXPECT_FALSE(display.DialsNotAllUpdated());
    ExpectDialsDrawn(display);
    display.Unload();
    EXPECT_TRUE(reShown);
}

// The window is never shown. SetPictureSize fixes the surface at 800 by 600, and the update and
// refresh are called directly; the refresh returns true once it has drawn.
TEST_F(DisplayWindowTest, HiddenInstanceDrawsAtAPictureSizeAndSavesNoOptions) {
    OpenExampleCopy();
    frmDisplay display(Doc());
    display.SetPictureSize(800, 600);
    display.UpdateDialsFromKelvaneFiles(true, true);
    EXPECT_TRUE(display.ShowAndRefreshDashboard(false, false, 1));
    EXPECT_EQ(display.PictureSurface().PixelWidth(), 800);
    EXPECT_EQ(display.PictureSurface().PixelHeight(), 600);
    ExpectDialsDrawn(display);
    // Seeds a value so the check after Unload shows that Unload left it alone.
    SaveSetting(settings::kToolBoxShown, "-1");
    display.Unload();
    EXPECT_EQ(ReadSetting(settings::kToolBoxShown), "-1");
    // The default X comes back only if nothing was written for DialInfoBottom under Defaults.
    EXPECT_EQ(platform::GetSetting("Vedivurev", "Defaults", "DialInfoBottom", "X"), "X");
}

// With no dials in the document, the refresh reports false and the message service records no
// prompt.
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
    // The missing background picture causes a prompt during the model build. The queued Cancel
    // stops the build, so the refresh returns false.
    Messages().QueueAnswer(platform::message_answer::kCancel);
    EXPECT_FALSE(display.ShowAndRefreshDashboard(false, false, 1));
}

TEST_F(DisplayWindowTest, CtrlShiftNRenamesAndMarksModified) {
    OpenExampleCopy();
    // With this file name, the shortcut is expected to set the dial name to Cycle.
    Doc().Dial(0).strFileName = "Line 1!Cycle.time.kvf";
    // Cleared first, so the final check shows that the shortcut itself marked the document
    // modified.
    Doc().blnModified = platform::kFalse;
    frmDisplay display(Doc());
    // The queued Ok is the answer that any prompt shown by the shortcut receives.
    Messages().QueueAnswer(platform::message_answer::kOk);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(&display, &press);
    EXPECT_EQ(Doc().Dial(0).strDialName, "Cycle");
    EXPECT_TRUE(platform::IsTrue(Doc().blnModified));
}

TEST_F(DisplayWindowTest, CloseDuringAnUpdateOnlyCancels) {
    OpenExampleCopy();
    frmDisplay display(Doc());
    // Starts true, so the test also fails if the queued call never runs.
    bool closedWhileUpdating = true;
    // Being queued, this runs only when the update below gives the event loop a turn, so the close
    // arrives while dials are still being updated. The window must still report an update in
    // progress after it.
    QMetaObject::invokeMethod(&display, [&] {
        display.cmdClose_Click();
        closedWhileUpdating = !display.IsUpdatingDials();
    }, Qt::QueuedConnection);
    display.UpdateDialsFromKelvaneFiles(true, true);
    EXPECT_FALSE(closedWhileUpdating);
    // The close cancelled the update, so not every dial got fresh values.
    EXPECT_TRUE(display.DialsNotAllUpdated());
}

TEST_F(DisplayWindowTest, MinimisingPutsTheToolBoxAwayAndKeepsThePlace) {
    OpenExampleCopy();
    frmDisplay display(Doc());
    display.resize(800, 600);
    display.show();
    QApplication::processEvents();
    // Read after the first show, so the comparison covers only what minimising writes.
    const std::string stateBefore = platform::GetSetting("Vedivurev", "frmDisplayWindow",
                                                         "WindowState", "none");
    // Set by hand so that its clearing can be seen.
    display.blnToolBoxCurrentlyVisible = true;
    display.showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(display.blnToolBoxCurrentlyVisible);
    EXPECT_EQ(platform::GetSetting("Vedivurev", "frmDisplayWindow", "WindowState", "none"),
              stateBefore);
    display.Unload();
}

// --- An add-on's own event-loop turns during a chart read -----------------------

// A chart reader whose every read runs as a run-rule add-on call that gives
// the event loop a turn, after `duringCall` has poked the window. Every reader
// made is kept, so that one replaced during its own read is not destroyed
// under it.
class AddOnTurnReader final : public platform::ComponentObject, public ChartFileInspector {
  public:
    // Receives this reader's own read count, starting at 1, because reads is incremented before
    // the call.
    std::function<void(int read)> duringCall;
    int reads = 0;

    // Only GetDialInfoForKVFile matters to these tests; the other two overrides return an empty
    // path and false.
    std::string GetKelvanePathAndFileNameForOpenCommand() override { return {}; }
    bool IsKVFileSetToUpdateOnOpen(const std::string&) override { return false; }
    void GetDialInfoForKVFile(const tallyscope::DialInfoRequest&,
                              tallyscope::DialInfo& info) override {
        // Every window handler that runs during the processEvents turn below sees add-on call mode
        // set. The mode is cleared before the fixed values are written.
        tallyscope::SetAddOnCallMode();
        if (duringCall) duringCall(++reads);
        QApplication::processEvents();
        tallyscope::ClearAddOnCallMode();
        // The fixed values (UCL 10, value 5, both limits to be checked, chart values set) leave
        // the dial with values whatever the hook did.
        info.sngUCL = 10;
        info.strUCLText = "10";
        info.blnUCLToBeChecked = platform::kTrue;
        info.blnLCLToBeChecked = platform::kTrue;
        info.sngValueIndicator = 5;
        info.strVText = "5";
        info.blnChartValuesSet = platform::kTrue;
    }
};

// Written at pixel (1,1) to tell whether anything has redrawn the picture since.
constexpr Long kMarker = 0xFF00FF;

class AddOnTurnTest : public DisplayWindowTest {
  protected:
    void SetUp() override {
        DisplayWindowTest::SetUp();
        // The factory copies duringCall when it makes a reader, so a hook set later never reaches
        // readers that already exist.
        platform::RegisterClass(tallyscope::kReaderClassId, [this] {
            readers.push_back(std::make_shared<AddOnTurnReader>());
            readers.back()->duringCall = duringCall;
            return readers.back();
        });
    }
    void TearDown() override {
        // Registering the libraries' classes again replaces this factory, which captures the
        // fixture's this pointer and must not outlive the fixture.
        tallyscope::RegisterTallyscopeClasses();
        DisplayWindowTest::TearDown();
    }
    // What the window's handlers get in a turn: a resize (which sizes the
    // picture afresh, so the marker is set after it) and F5. True when the
    // marker survived them and the turn's other events.
    static bool PokeTheWindow(frmDisplay& display) {
        display.resize(display.width() - 10, display.height() - 10);
        platform::ImageSurface& surface = display.PictureSurface();
        surface.SetPixel(1, 1, kMarker);
        QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QApplication::sendEvent(&display, &f5);
        QApplication::processEvents();
        return surface.GetPixel(1, 1) == kMarker;
    }

    // The hook handed to each reader made after it is set.
    std::function<void(int read)> duringCall;
    std::vector<std::shared_ptr<AddOnTurnReader>> readers;
};

TEST_F(AddOnTurnTest, TheWindowsOwnUpdateIsNeitherReenteredNorDrawnOverDuringTheCall) {
    OpenExampleCopy();
    frmDisplay display(Doc());
    display.resize(900, 650);
    int markedReads = 0;
    // Runs inside each read's event-loop turn, while add-on call mode is set.
    duringCall = [&](int read) {
        // The drawing held back during the previous read was made after it.
        if (read > 1) {
            EXPECT_NE(display.PictureSurface().GetPixel(1, 1), kMarker) << read;
        }
        EXPECT_TRUE(PokeTheWindow(display)) << "read " << read;
        // During the call, the window declines to draw and returns false.
        EXPECT_FALSE(display.ShowAndRefreshDashboard(false, true, 1));
        // A nested update request; the window must not re-enter the update that is already
        // running.
        display.UpdateDialsFromKelvaneFiles(true, false);
        ++markedReads;
    };
    display.show();
    QApplication::processEvents();  // the first activation: update, then drawing
    // At least two reads, so the marker check for a read after the first ran at least once.
    EXPECT_GE(markedReads, 2);
    // Only one reader was made, and it is still the document's chart reader after all the nested
    // requests.
    EXPECT_EQ(readers.size(), 1u);
    EXPECT_EQ(Doc().chartReader.get(), readers.front().get());
    EXPECT_TRUE(platform::IsTrue(Doc().Dial(0).blnChartValuesSet));
    // The drawing held off until the activation's reads were over has covered the marker.
    EXPECT_NE(display.PictureSurface().GetPixel(1, 1), kMarker);
    display.Unload();
}

TEST_F(AddOnTurnTest, AnotherReadsAddOnCallStartsNoUpdateOrDrawingInTheWindow) {
    OpenExampleCopy();
    frmDisplay display(Doc());
    display.resize(900, 650);
    display.show();
    QApplication::processEvents();  // activated and drawn
    // Readers made during the activation got an empty hook, because duringCall was unset then.
    const std::size_t readersBefore = readers.size();
    duringCall = [&](int) {
        EXPECT_TRUE(PokeTheWindow(display));
        display.UpdateDialsFromKelvaneFiles(true, false);
        // Asked from within another reader's call, the window starts no update.
        EXPECT_FALSE(display.IsUpdatingDials());
        EXPECT_EQ(display.PictureSurface().GetPixel(1, 1), kMarker);
    };
    // A read of its own, as another window's update would make it.
    auto reader = std::make_shared<AddOnTurnReader>();
    reader->duringCall = duringCall;
    tallyscope::DialInfo info;
    reader->GetDialInfoForKVFile({}, info);
    // The window's requests during the call made no reader through the factory.
    EXPECT_EQ(readers.size(), readersBefore);
    // Once the call is over the window draws again.
    EXPECT_TRUE(display.ShowAndRefreshDashboard(false, true, 1));
    EXPECT_NE(display.PictureSurface().GetPixel(1, 1), kMarker);
    display.Unload();
}

}  // namespace
}  // namespace dashboard::display
