// The texts of the editor window (both modes) and of the Export Display
// dialog as a person reads them on a Linux desktop: the Fusion style with
// DejaVu Sans, wider than the font the old forms were laid out for, at the
// desktop's 9 points and at 11. Each window is looked at as it opens, at
// the designed size where it has one, and at the narrowest it allows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "dashboard/core/dashboard_file.h"
#include "dashboard/display/display_test_support.h"
#include "dashboard/display/display_window.h"
#include "dashboard/editor/main_window.h"
#include "dashboard/web/report/report_export_window.h"
#include "tests/platform_widgets/desktop_look.h"
#include "tests/platform_widgets/shown_texts.h"

namespace dashboard::editor {
namespace {

namespace fs = std::filesystem;

enum class Window { kEditor, kEditorHarmonising, kExportDisplay };

struct ShownTextsCase {
    Window window;
    int points;
};

std::string CaseName(const ::testing::TestParamInfo<ShownTextsCase>& info) {
    const char* names[] = {"Editor", "EditorHarmonising", "ExportDisplay"};
    return std::string(names[static_cast<int>(info.param.window)]) + "At" +
           std::to_string(info.param.points) + "Points";
}

class ShownTextsTest : public display::testing::DisplayTest,
                       public ::testing::WithParamInterface<ShownTextsCase> {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        look_.emplace(GetParam().points);
        ProgramDocument() = DashboardDocument();
        example_ = OpenExampleCopy() / "Example.dsh";
    }
    void TearDown() override {
        opened_.reset();
        editor_.reset();
        if (display_) display_->Unload();
        display_.reset();
        ProgramDocument() = DashboardDocument();
        look_.reset();
        DisplayTest::TearDown();
    }

    // The window of the case, shown; the editor with the example open.
    QWidget& Open(Window window) {
        if (window == Window::kExportDisplay) {
            display_ = std::make_unique<display::frmDisplay>(Doc());
            display_->SetPictureSize(800, 600);
            EXPECT_TRUE(display_->ShowAndRefreshDashboard(false, false, 1));
            opened_ = std::make_unique<web::report::frmRuvedIvevodExport>(*display_);
            opened_->show();
            return *opened_;
        }
        editor_ = std::make_unique<MainWindow>();
        editor_->Load(example_.string());
        editor_->show();
        if (window == Window::kEditorHarmonising) Trigger("&Harmonise Dashboards ...");
        return *editor_;
    }
    void Trigger(const QString& text) {
        for (QAction* action : editor_->menuBar()->findChildren<QAction*>()) {
            if (action->text() == text) return action->trigger();
        }
        ADD_FAILURE() << "no menu entry " << text.toStdString();
    }

  private:
    std::optional<widgets_test::DesktopLook> look_;
    fs::path example_;
    std::unique_ptr<MainWindow> editor_;
    std::unique_ptr<display::frmDisplay> display_;
    std::unique_ptr<QWidget> opened_;
};

// Lays the window out at `size` (as near as the window allows).
void Resize(QWidget& window, QSize size) {
    window.showNormal();
    window.resize(size);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST_P(ShownTextsTest, EveryTextIsShownWholeAndNoLabelShowsAnAmpersand) {
    QWidget& window = Open(GetParam().window);
    QCoreApplication::processEvents();
    const QSize designed = GetParam().window == Window::kExportDisplay ? window.size() : QSize(760, 520);
    for (const QSize size : {window.size(), designed, QSize(1, designed.height())}) {
        Resize(window, size);
        ASSERT_GE(window.findChildren<QWidget*>().size(), 10u);
        EXPECT_EQ(widgets_test::ShownTextFaults(window), std::vector<std::string>{})
            << "at " << window.width() << " x " << window.height();
    }
}

// The desktop's font grows while the editor is open: the window follows.
using FontChangeTest = ShownTextsTest;

TEST_P(FontChangeTest, AFontChangedWhileTheEditorIsOpenIsFollowed) {
    QWidget& window = Open(GetParam().window);
    Resize(window, QSize(1, 520));
    QApplication::setFont(QFont("DejaVu Sans", GetParam().points + 3));
    Resize(window, QSize(1, 520));
    EXPECT_EQ(widgets_test::ShownTextFaults(window), std::vector<std::string>{})
        << "at " << window.width() << " x " << window.height();
}

INSTANTIATE_TEST_SUITE_P(Windows, ShownTextsTest,
                         ::testing::Values(ShownTextsCase{Window::kEditor, 9},
                                           ShownTextsCase{Window::kEditor, 11},
                                           ShownTextsCase{Window::kEditorHarmonising, 9},
                                           ShownTextsCase{Window::kEditorHarmonising, 11},
                                           ShownTextsCase{Window::kExportDisplay, 9},
                                           ShownTextsCase{Window::kExportDisplay, 11}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Editor, FontChangeTest,
                         ::testing::Values(ShownTextsCase{Window::kEditor, 9},
                                           ShownTextsCase{Window::kEditorHarmonising, 9}),
                         CaseName);

}  // namespace
}  // namespace dashboard::editor
