// The Export Display window offscreen over the example's display: its
// previews, the options each display type allows, and OK through the office
// runner's stand-in.
#include "dashboard/web/report/report_export_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "dashboard/display/display_test_support.h"
#include "dashboard/display/display_window.h"
#include "dashboard/web/report/report_golden.h"
#include "dashboard/web/display_canvas.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/item_file.h"
#include "platform/runtime/qt_text.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"

namespace dashboard::web::report {
namespace {

namespace fs = std::filesystem;

// Fixture for the export window tests. Each test calls OpenDisplay first. TearDown unloads and
// frees the display window before the base fixture's own teardown runs, so the window is gone
// before the document it was built over.
class ExportWindowTest : public display::testing::DisplayTest {
  protected:
    // Sets the display type on the document before frmDisplay is built, fixes the picture at 800 x
    // 600 and refreshes the dials, so an export window built afterwards has a drawn dashboard to
    // preview. The ASSERT only returns from this helper, recording a fatal failure, when the
    // dashboard could not be shown.
    void OpenDisplay(Long displayType) {
        folder_ = OpenExampleCopy();
        Doc().DashboardDisplay = displayType;
        display_ = std::make_unique<display::frmDisplay>(Doc());
        display_->SetPictureSize(800, 600);
        display_->UpdateDialsFromKelvaneFiles(true, true);
        ASSERT_TRUE(display_->ShowAndRefreshDashboard(false, false, 1));
    }
    void TearDown() override {
        // display_ is still null when a test failed before OpenDisplay built the window, hence the
        // check.
        if (display_) display_->Unload();
        display_.reset();
        DisplayTest::TearDown();
    }
    fs::path folder_;
    std::unique_ptr<display::frmDisplay> display_;
};

// A preview counts as showing something when its pixmap is not null and at least one pixel differs
// from the top-left one. A blank or single-colour picture counts as empty, and so does a 1 x 1
// image, whose only pixel is compared with itself.
bool ShowsSomething(const QLabel* label) {
    const QImage image = label->pixmap().toImage();
    if (image.isNull()) return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) return true;
        }
    }
    return false;
}

// On a dials display both previews are drawn and the window opens on its defaults: the first
// export type, the third hyperlink option, the second hyperlink option and the black-and-white box
// disabled, and at least one entry in the dimensions list.
TEST_F(ExportWindowTest, PreviewsShowTheDashboardAndItsFirstDial) {
    OpenDisplay(display_kind::kDials);
    frmRuvedIvevodExport window(*display_);
    EXPECT_EQ(window.windowTitle(), "Export Display");
    EXPECT_TRUE(ShowsSomething(window.Preview(0)));
    EXPECT_TRUE(ShowsSomething(window.Preview(1)));
    EXPECT_TRUE(window.ExportTypeOption(0)->isChecked());
    EXPECT_TRUE(window.HyperlinkOption(2)->isChecked());
    EXPECT_FALSE(window.HyperlinkOption(1)->isEnabled());
    EXPECT_FALSE(window.BlackWhiteBox()->isEnabled());
    EXPECT_GE(window.Dimensions()->count(), 1);
    // Ticking the charts box selects the indicators.
    window.KelvaneChartsBox()->click();
    EXPECT_TRUE(window.ExportTypeOption(1)->isChecked());
}

// What the user does with the mouse on a widget: a press and a release, or
// the double-click's press, release, double-click and release.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The event lands at the widget's centre, mapped to global coordinates as well. A release
    // reports no button held, while a press or double-click reports the left button.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
    // sendEvent delivers synchronously, so the widget has handled the event before the call
    // returns. The modifiers travel with it, so a handler can test for Ctrl.
    QApplication::sendEvent(widget, &event);
}
void Click(QWidget* widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    SendMouse(widget, QEvent::MouseButtonPress, modifiers);
    SendMouse(widget, QEvent::MouseButtonRelease, modifiers);
}
// Follows the event order of a real double-click: the first click's press and release, then the
// double-click event and its release.
void DoubleClick(QWidget* widget) {
    Click(widget);
    SendMouse(widget, QEvent::MouseButtonDblClick);
    SendMouse(widget, QEvent::MouseButtonRelease);
}

// Whether the frame around a preview shows the highlight colour in the band
// outside the picture.
bool Highlighted(frmRuvedIvevodExport& window, int index) {
    // Grabbing renders the frame as it is painted, so the test sees the drawn border rather than
    // any stored selection. Comparing with the window's own palette keeps the check independent of
    // the style in use.
    const QImage band = window.PreviewFrame(index)->grab().toImage();
    return band.pixelColor(2, 2) == window.palette().color(QPalette::Highlight);
}

TEST_F(ExportWindowTest, TheHighlightFramesTheSelectedPreview) {
    OpenDisplay(display_kind::kDials);
    frmRuvedIvevodExport window(*display_);
    // Shown so the frames are laid out at their real size before they are grabbed.
    window.show();
    EXPECT_TRUE(Highlighted(window, 0));
    EXPECT_FALSE(Highlighted(window, 1));
    // A click on the indicators' picture selects them and moves the highlight.
    Click(window.Preview(1));
    EXPECT_TRUE(window.ExportTypeOption(1)->isChecked());
    EXPECT_TRUE(Highlighted(window, 1));
    EXPECT_FALSE(Highlighted(window, 0));
    // Clicking the radio button itself must move the highlight back too, so the frame follows the
    // option and not only clicks on the pictures.
    window.ExportTypeOption(0)->click();
    EXPECT_TRUE(Highlighted(window, 0));
}

// A label's shortcut moves the focus to the control it names; a label over
// option buttons to the selected one, which stays selected.
TEST_F(ExportWindowTest, LabelShortcutsMoveTheFocusToTheControlTheyName) {
    OpenDisplay(display_kind::kDials);
    frmRuvedIvevodExport window(*display_);
    window.show();
    // Made active so its label shortcuts are in effect when the Alt keys are sent.
    QApplication::setActiveWindow(&window);
    // The second insert option is selected beforehand so the W shortcut can be seen to land on the
    // selected option without changing it.
    window.InsertOption(1)->setChecked(true);
    // The list is disabled while the screen resolution is in use; a click
    // on an export type enables it.
    window.ExportTypeOption(1)->click();
    window.ExportTypeOption(0)->click();
    // Without this the M shortcut would have no enabled control to focus.
    ASSERT_TRUE(window.Dimensions()->isEnabled());
    // Each row pairs an Alt key with the widget its label names. For an option group, that widget
    // is the option expected to be selected.
    const struct {
        Qt::Key key;
        QWidget* named;
    } shortcuts[] = {{Qt::Key_T, window.TemplateName()},     {Qt::Key_X, window.ReportFileName()},
                     {Qt::Key_H, window.HyperlinkOption(2)}, {Qt::Key_W, window.InsertOption(1)},
                     {Qt::Key_M, window.Dimensions()}};
    for (const auto& shortcut : shortcuts) {
        // Focus goes back to OK before each key, so a shortcut that does nothing shows as a
        // failure instead of leaving focus where the previous row put it.
        window.OKButton()->setFocus();
        QTest::keyClick(&window, shortcut.key, Qt::AltModifier);
        // The streamed key name tells which row failed.
        EXPECT_EQ(QApplication::focusWidget(), shortcut.named) << QKeySequence(shortcut.key).toString().toStdString();
    }
    // Moving focus by shortcut must leave the selected options as they were.
    EXPECT_TRUE(window.HyperlinkOption(2)->isChecked());
    EXPECT_TRUE(window.InsertOption(1)->isChecked());
    // Tab passes the option groups' holders by.
    window.HyperlinkOption(2)->setFocus();
    // Tab is sent to whichever widget holds focus, as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Both the group's holder and the option itself are ruled out, so focus must have moved past
    // the group.
    EXPECT_NE(QApplication::focusWidget(), window.HyperlinkOption(2)->parentWidget());
    EXPECT_NE(QApplication::focusWidget(), window.HyperlinkOption(2));
}

TEST_F(ExportWindowTest, DoubleClicksOnThePreviews) {
    OpenDisplay(display_kind::kDials);
    frmRuvedIvevodExport window(*display_);
    window.show();
    // On the dashboard picture a double-click only selects the main display.
    DoubleClick(window.Preview(0));
    EXPECT_TRUE(window.ExportTypeOption(0)->isChecked());
    EXPECT_FALSE(window.KelvaneChartsBox()->isChecked());
    // On the indicators picture it selects them and toggles the charts box.
    DoubleClick(window.Preview(1));
    EXPECT_TRUE(window.ExportTypeOption(1)->isChecked());
    EXPECT_TRUE(window.KelvaneChartsBox()->isChecked());
    // Kept to compare with the picture after the second double-click turns the charts box off.
    const QImage chartPreview = window.Preview(1)->pixmap().toImage();
    DoubleClick(window.Preview(1));
    EXPECT_FALSE(window.KelvaneChartsBox()->isChecked());
    // The preview follows the box: the dial picture again.
    EXPECT_NE(window.Preview(1)->pixmap().toImage(), chartPreview);
}

// Three clicks reach the scripted dialog service, which records each open-file request instead of
// showing a dialog: Ctrl, then Ctrl with Shift, then a click with no mouse event at all.
TEST_F(ExportWindowTest, TheTemplateButtonBrowsesTheInstalledTemplatesOnlyWithCtrlOnTheMouse) {
    OpenDisplay(display_kind::kDials);
    auto dialogs = std::make_shared<platform::ScriptedCommonDialogService>();
    platform::InstallCommonDialogService(dialogs);
    frmRuvedIvevodExport window(*display_);
    window.show();
    Click(window.TemplateFindButton(), Qt::ControlModifier);
    Click(window.TemplateFindButton(), Qt::ControlModifier | Qt::ShiftModifier);
    window.TemplateFindButton()->click();  // as from the keyboard
    const auto requests = dialogs->Requests();
    // Uninstalled before any ASSERT, because a failing ASSERT returns from the test and would
    // otherwise leave the scripted service installed for later tests.
    platform::InstallCommonDialogService(nullptr);
    ASSERT_EQ(requests.size(), 3u);
    // std::get throws if the first request is of another kind, which gtest reports as a failure of
    // this test.
    const auto& withCtrl = std::get<platform::OpenFileRequest>(requests[0]);
    const std::string programFolder = platform::FromQString(QCoreApplication::applicationDirPath());
    EXPECT_EQ(withCtrl.initialFolder, TemplatesFolder(programFolder));
    EXPECT_EQ(withCtrl.fileName, "");
    EXPECT_EQ(withCtrl.title, "Open Template");
    // Requests 1 and 2, Ctrl with Shift and the keyboard-style click, both open on the current
    // template file and its folder. Only Ctrl alone switches to the templates folder.
    for (std::size_t i = 1; i < 3; ++i) {
        const auto& plain = std::get<platform::OpenFileRequest>(requests[i]);
        EXPECT_EQ(plain.fileName, window.TemplateFile()) << i;
        EXPECT_EQ(plain.initialFolder, platform::FolderOfPath(window.TemplateFile())) << i;
    }
}

TEST_F(ExportWindowTest, ComparatorAllowsOnlyTheMainDisplay) {
    OpenDisplay(display_kind::kComparator);
    frmRuvedIvevodExport window(*display_);
    EXPECT_FALSE(window.ExportTypeOption(1)->isEnabled());
    EXPECT_FALSE(window.KelvaneChartsBox()->isEnabled());
    EXPECT_TRUE(window.ExportTypeOption(0)->isChecked());
}

// On this display type the indicators export enables the black-and-white box and the second
// hyperlink option and disables the dimensions list. Going back to the main display reverses the
// box and the list.
TEST_F(ExportWindowTest, MicroChartIndicatorsAllowBlackAndWhiteAndSourceFiles) {
    OpenDisplay(display_kind::kRuvedIvevod);
    frmRuvedIvevodExport window(*display_);
    window.ExportTypeOption(1)->click();
    EXPECT_TRUE(window.BlackWhiteBox()->isEnabled());
    EXPECT_TRUE(window.HyperlinkOption(1)->isEnabled());
    EXPECT_FALSE(window.Dimensions()->isEnabled());
    window.ExportTypeOption(0)->click();
    EXPECT_FALSE(window.BlackWhiteBox()->isEnabled());
    EXPECT_TRUE(window.Dimensions()->isEnabled());
}

// Export Display from the display's File menu, the way a user does it: the
// runner is handed the information text byte for byte and the report appears.
TEST_F(ExportWindowTest, ExportDisplayHandsTheRunnerTheGoldenTextAndTheReportAppears) {
    OpenDisplay(display_kind::kDials);
    // Makes the display's web page first, through a hidden display; the runner's information text
    // is compared below with a golden file.
    MakeWebPageViaHiddenDisplay(Doc());
    // Registers the fake office runner, whose runs the FakeProgramLog reads back from the root
    // folder.
    test_support::RegisterFakeOfficeRunner();
    test_support::FakeProgramLog log(RootFolder());
    // Set for this test's scope only and restored when the guard is destroyed.
    test_support::ScopedEnvironmentVariable write("SPC_FAKE_WRITE_REPORT", "1");
    const fs::path macro = RootFolder() / "MicroChartMacro.doc";
    // A small macro file is written and its path saved in the export settings, so the window finds
    // a macro document to open.
    platform::ReplaceFileAtomically(macro.string(), "m");
    platform::SaveSetting("Vedivurev", kExportSection, "MacroFileName", macro.string());
    const fs::path report = RootFolder() / "Report.doc";
    // Counted beforehand so any message raised during the export shows as a failure, with its
    // prompt printed.
    const std::size_t messagesBefore = Messages().Messages().size();
    bool closed = false;
    // trigger does not return until the window closes, so a zero-delay timer is how the test
    // reaches it. The timer fires inside the window's event loop, finds the visible export window
    // among the top-level widgets, fills it in and presses OK.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<frmRuvedIvevodExport*>(top);
            if (!window || !window->isVisible()) continue;
            window->HyperlinkOption(kLinksToWebPages)->click();
            window->ReportFileName()->setText(QString::fromStdString(report.string()));
            window->OKButton()->click();
            // Records whether OK hid the window.
            closed = !window->isVisible();
        }
    });
    display_->MenuAction("mnuOptionsExportRuvedivevod")->trigger();
    EXPECT_TRUE(closed);
    EXPECT_EQ(Messages().Messages().size(), messagesBefore) << Messages().Messages().back().prompt;
    const auto runs = log.Runs();
    // Exactly one runner launch is expected, and it must carry an information file.
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_TRUE(runs[0].informationFile.has_value());
    // GoldenText puts this example copy's folder into the golden file before the byte-for-byte
    // comparison.
    EXPECT_EQ(*runs[0].informationFile, testing::GoldenText("dashboard_picture.txt", folder_));
    EXPECT_TRUE(fs::exists(report));
}

// With no runner registered, OK must fail without closing anything. The window is not accepted, OK
// keeps its caption and stays enabled, and exactly one message is added.
TEST_F(ExportWindowTest, WithoutARunnerTheWindowStaysOpen) {
    OpenDisplay(display_kind::kDials);
    MakeWebPageViaHiddenDisplay(Doc());
    const std::size_t before = Messages().Messages().size();
    frmRuvedIvevodExport window(*display_);
    window.ReportFileName()->setText(QString::fromStdString((RootFolder() / "Report.doc").string()));
    // OKButton_Click is called directly, so the window needs neither show nor an event loop.
    window.OKButton_Click();
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.OKButton()->text(), "OK");
    EXPECT_TRUE(window.OKButton()->isEnabled());
    const auto messages = Messages().Messages();
    ASSERT_EQ(messages.size(), before + 1);
    // rfind at position 0 checks that the prompt begins with this text.
    EXPECT_EQ(messages.back().prompt.rfind("Unable to open macro document:\r\n\r\n", 0), 0u);
    EXPECT_NE(messages.back().prompt.find("\r\n\r\n429: "), std::string::npos);
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(ExportWindowTest, TheFileMenuItemOpensTheWindow) {
    OpenDisplay(display_kind::kDials);
    bool seen = false;
    // The timer fires inside the window's own event loop started by the menu action. reject closes
    // the window so trigger can return.
    QTimer::singleShot(0, [&seen] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* dialog = dynamic_cast<frmRuvedIvevodExport*>(top); dialog && dialog->isVisible()) {
                seen = true;
                dialog->reject();
            }
        }
    });
    display_->MenuAction("mnuOptionsExportRuvedivevod")->trigger();
    EXPECT_TRUE(seen);
    // The display's blnIgnorePaintUpdate flag must be false once the window has closed.
    EXPECT_FALSE(display_->blnIgnorePaintUpdate);
}

}  // namespace
}  // namespace dashboard::web::report
