// The harmonise dialog opened by View in the editor's harmonise mode and
// driven by keys: the grid's edits, the preview in the report window with
// its copy, and the harmonising of the listed dashboards.
#include "dashboard/editor/harmonise_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "dashboard/core/dashboard_file.h"
#include "dashboard/editor/main_window.h"
#include "dashboard/editor/text_report_window.h"
#include "gaugery/model/registration.h"
#include "platform/dialogs/message_service.h"
#include "platform/services/clipboard.h"
#include "support/isolated_environment.h"
#include "tests/platform_widgets/dialog_driver.h"

namespace dashboard::editor {
namespace {

namespace fs = std::filesystem;
using widgets_test::DialogDriver;

// Each test starts from an empty program document with the gaugery classes registered; messages
// captures prompts and serves queued answers.
class HarmoniseWindowTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages);
        gaugery::RegisterGaugeryClasses();
        ProgramDocument() = DashboardDocument();
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }
    // Writes a dashboard with one dial named North under the test root and returns its path.
    std::string MakeDashboard(const std::string& name, const std::string& title) {
        DashboardDocument d;
        d.InitVars();
        d.strTitle = title;
        d.Dial(d.AddDial("north.kvf", 0)).strDialName = "North";
        d.strFilePath = (RootFolder() / name).string();
        EXPECT_TRUE(SaveData(d, ""));
        return d.strFilePath;
    }
    // Reopens the file, so the title read back is the one written to disk.
    std::string TitleOf(const std::string& path) {
        DashboardDocument d;
        d.InitVars();
        EXPECT_TRUE(OpenData(d, path));
        return d.strTitle;
    }
    // Sends only a key press, then handles pending events so the grid has reacted before the next
    // check.
    static void Key(QWidget* to, Qt::Key key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
        QApplication::processEvents();
    }
    // Text must match exactly, ampersand included. A null result means no visible button has that
    // text, and the tests use this to tell which mode the main window shows.
    static QPushButton* Button(QWidget& window, const QString& text) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->text() == text && button->isVisible()) return button;
        }
        return nullptr;
    }

    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
};

// Both dashboards are listed as dials of group 0 in a harmonise-mode document. SetupScreen(false)
// then shows the "Harmonise ..." button.
TEST_F(HarmoniseWindowTest, ViewInTheHarmoniseModeHarmonisesTheListedDashboards) {
    const std::string first = MakeDashboard("first.dsh", "North site");
    const std::string second = MakeDashboard("second.dsh", "North plant");
    MainWindow window;
    window.Load("");
    window.show();
    DashboardDocument& document = ProgramDocument();
    document.InitVars();
    document.blnHarmoniseMode = platform::kTrue;
    document.intHighestGroup = 0;
    document.AddDial(first, 0);
    document.AddDial(second, 0);
    window.SetupScreen(false);

    std::string report;
    std::optional<std::string> copied;
    // The callback runs on the dialog once View opens it, and Answered reports that it did.
    DialogDriver<HarmoniseWindow> driver([&](HarmoniseWindow& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Harmonise Dashboards");
        EXPECT_EQ(dialog.SourceFileLabel()->text().toStdString(), first);
        HarmoniseGrid* grid = dialog.Grid();
        EXPECT_EQ(grid->item(0, 0)->text(), "Vedivurev Title");
        // A typed character opens the edit with the cell's text and itself.
        grid->setCurrentCell(0, 1);
        Key(grid, Qt::Key_N, "N");
        ASSERT_NE(grid->OpenEditor(), nullptr);
        auto* box = qobject_cast<QLineEdit*>(grid->OpenEditor());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "N");
        box->setText("North");
        Key(box, Qt::Key_Return);
        EXPECT_EQ(grid->item(0, 1)->text(), "North");
        // An edited row shows its label in bold red; after Backspace empties the cell the label is
        // no longer bold.
        EXPECT_TRUE(grid->item(0, 0)->font().bold());
        EXPECT_EQ(grid->item(0, 0)->foreground().color(), QColor(Qt::red));
        // Arrows move without emptying; Backspace empties at once.
        Key(grid, Qt::Key_Down);
        EXPECT_EQ(grid->currentRow(), 1);
        EXPECT_EQ(grid->item(0, 1)->text(), "North");
        grid->setCurrentCell(0, 1);
        Key(grid, Qt::Key_Backspace);
        EXPECT_EQ(grid->item(0, 1)->text(), "");
        EXPECT_FALSE(grid->item(0, 0)->font().bold());
        // Enter opens the cell as it is; the replacement is typed there.
        grid->setCurrentCell(0, 1);
        Key(grid, Qt::Key_W, "W");
        box = qobject_cast<QLineEdit*>(grid->OpenEditor());
        ASSERT_NE(box, nullptr);
        // Putting "North" back sets the find text again before the replacement is entered in
        // column 2.
        box->setText("North");
        Key(box, Qt::Key_Return);
        grid->setCurrentCell(0, 2);
        Key(grid, Qt::Key_Return);
        box = qobject_cast<QLineEdit*>(grid->OpenEditor());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "");
        box->setText("South");
        Key(box, Qt::Key_Return);
        EXPECT_EQ(grid->item(0, 2)->text(), "South");
        // The spacer row does not open.
        grid->setCurrentCell(2, 1);
        Key(grid, Qt::Key_X, "X");
        EXPECT_EQ(grid->item(2, 1)->text(), "");

        // Catches the report window that Preview opens, reads its text, copies it and closes it.
        DialogDriver<TextReportWindow> reportDriver([&](TextReportWindow& reportWindow) {
            EXPECT_EQ(reportWindow.windowTitle(), "Harmonise Text Preview");
            EXPECT_EQ(reportWindow.ReportBox()->font().family(), "Courier New");
            report = reportWindow.ReportBox()->toPlainText().toStdString();
            reportWindow.CopyButton()->click();
            copied = platform::GetClipboardText();
            reportWindow.CloseButton()->click();
        });
        dialog.PreviewButton()->click();
        EXPECT_TRUE(reportDriver.Answered());
        // OK answers the message shown while harmonising.
        messages->QueueAnswer(platform::message_answer::kOk);
        dialog.HarmoniseButton()->click();
    });
    QPushButton* view = Button(window, "Harmonise ...");
    ASSERT_NE(view, nullptr);
    view->click();
    ASSERT_TRUE(driver.Answered());
    // The box holds \n line ends while the copy uses \r\n.
    EXPECT_EQ(report.rfind("THE FOLLOWING WILL BE MODIFIED:\nVedivurev Title:\n", 0), 0u) << report;
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->rfind("THE FOLLOWING WILL BE MODIFIED:\r\nVedivurev Title:\r\n", 0), 0u);
    // "North" has become "South" in each saved title.
    EXPECT_EQ(TitleOf(first), "South site");
    EXPECT_EQ(TitleOf(second), "South plant");
    EXPECT_EQ(messages->Messages().back().prompt, "The dashboards have been harmonised.");
    // The document was replaced: the editor has started a new dashboard.
    EXPECT_EQ(document.blnHarmoniseMode, platform::kFalse);
    EXPECT_NE(Button(window, "&View (F9)"), nullptr);
}

// Cancel leaves harmonise mode on with its one listed dashboard.
TEST_F(HarmoniseWindowTest, CancelWithoutPreviewKeepsTheList) {
    MainWindow window;
    window.Load("");
    DashboardDocument& document = ProgramDocument();
    document.InitVars();
    document.blnHarmoniseMode = platform::kTrue;
    document.intHighestGroup = 0;
    document.AddDial(MakeDashboard("only.dsh", "Only"), 0);
    window.SetupScreen(false);
    window.show();
    DialogDriver<HarmoniseWindow> driver(
        [](HarmoniseWindow& dialog) { dialog.CancelButton()->click(); });
    Button(window, "Harmonise ...")->click();
    ASSERT_TRUE(driver.Answered());
    EXPECT_EQ(document.blnHarmoniseMode, platform::kTrue);
    EXPECT_EQ(document.CountDialsInUse(), 1);
}

}  // namespace
}  // namespace dashboard::editor
