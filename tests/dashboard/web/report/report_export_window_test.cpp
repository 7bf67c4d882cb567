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
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>

#include "dashboard/display/display_test_support.h"
#include "dashboard/display/display_window.h"
#include "dashboard/web/display_canvas.h"
#include "platform/runtime/item_file.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"

namespace dashboard::web::report {
namespace {

namespace fs = std::filesystem;

class ExportWindowTest : public display::testing::DisplayTest {
  protected:
    void OpenDisplay(Long displayType) {
        folder_ = OpenExampleCopy();
        Doc().DashboardDisplay = displayType;
        display_ = std::make_unique<display::frmDisplay>(Doc());
        display_->SetPictureSize(800, 600);
        display_->UpdateDialsFromKelvaneFiles(true, true);
        ASSERT_TRUE(display_->ShowAndRefreshDashboard(false, false, 1));
    }
    void TearDown() override {
        if (display_) display_->Unload();
        display_.reset();
        DisplayTest::TearDown();
    }
    fs::path folder_;
    std::unique_ptr<display::frmDisplay> display_;
};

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

TEST_F(ExportWindowTest, ComparatorAllowsOnlyTheMainDisplay) {
    OpenDisplay(display_kind::kComparator);
    frmRuvedIvevodExport window(*display_);
    EXPECT_FALSE(window.ExportTypeOption(1)->isEnabled());
    EXPECT_FALSE(window.KelvaneChartsBox()->isEnabled());
    EXPECT_TRUE(window.ExportTypeOption(0)->isChecked());
}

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

TEST_F(ExportWindowTest, OkReachesTheOfficeRunnerAndTheReportAppears) {
    OpenDisplay(display_kind::kDials);
    MakeWebPageViaHiddenDisplay(Doc());
    test_support::RegisterFakeOfficeRunner();
    test_support::FakeProgramLog log(RootFolder());
    test_support::ScopedEnvironmentVariable write("SPC_FAKE_WRITE_REPORT", "1");
    const fs::path macro = RootFolder() / "MicroChartMacro.doc";
    platform::ReplaceFileAtomically(macro.string(), "m");
    platform::SaveSetting("Vedivurev", kExportSection, "MacroFileName", macro.string());
    frmRuvedIvevodExport window(*display_);
    const fs::path report = RootFolder() / "Report.doc";
    window.ReportFileName()->setText(QString::fromStdString(report.string()));
    window.OKButton_Click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    const auto runs = log.Runs();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_TRUE(runs[0].informationFile.has_value());
    EXPECT_EQ(runs[0].informationFile->rfind("1\r\nExample Dashboard\r\n1\r\n", 0), 0u);
    EXPECT_TRUE(fs::exists(report));
}

TEST_F(ExportWindowTest, WithoutARunnerTheWindowStaysOpen) {
    OpenDisplay(display_kind::kDials);
    MakeWebPageViaHiddenDisplay(Doc());
    const std::size_t before = Messages().Messages().size();
    frmRuvedIvevodExport window(*display_);
    window.ReportFileName()->setText(QString::fromStdString((RootFolder() / "Report.doc").string()));
    window.OKButton_Click();
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.OKButton()->text(), "OK");
    EXPECT_TRUE(window.OKButton()->isEnabled());
    const auto messages = Messages().Messages();
    ASSERT_EQ(messages.size(), before + 1);
    EXPECT_EQ(messages.back().prompt.rfind("Unable to open macro document:", 0), 0u);
}

TEST_F(ExportWindowTest, TheFileMenuItemOpensTheWindow) {
    OpenDisplay(display_kind::kDials);
    bool seen = false;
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
    EXPECT_FALSE(display_->blnIgnorePaintUpdate);
}

}  // namespace
}  // namespace dashboard::web::report
