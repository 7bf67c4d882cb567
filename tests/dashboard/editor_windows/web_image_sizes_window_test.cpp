// The image size dialog opened from the editor's Web Builder menu and driven
// as a person would (the offscreen screen is 1920 x 1080): its OK decides the
// sizes the next "/jpeg " run of the program makes its pages at.
#include "dashboard/web/web_image_sizes_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <set>

#include "dashboard/core/settings_keys.h"
#include "dashboard/editor/main_window.h"
#include "gaugery/model/registration.h"
#include "platform/dialogs/message_service.h"
#include "support/fake_programs.h"
#include "support/isolated_environment.h"
#include "tests/platform_widgets/dialog_driver.h"
#include "support/source_tree.h"

namespace dashboard::web {
namespace {

namespace fs = std::filesystem;
using widgets_test::DialogDriver;

class WebImageSizesWindowTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages);
        gaugery::RegisterGaugeryClasses();
        ProgramDocument() = DashboardDocument();
        PinOfferedScreenSize(QSize(1920, 1080));
    }
    void TearDown() override {
        PinOfferedScreenSize(QSize());
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }
    static QAction* Action(QWidget& window, const QString& text) {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text() == text) return action;
        }
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }
    static void Key(QWidget* to, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(to, &press);
        QApplication::processEvents();
    }
    // Types `text` into the grid's open cell editor and presses `key`.
    static void TypeInCell(QTableWidget* grid, const QString& text, Qt::Key key) {
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>()) {
            if (open->isVisible()) editor = open;
        }
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        Key(editor, key);
    }
    // Runs the program's web page run on `dashboard`; its exit code.
    int RunJpeg(const fs::path& dashboard) const {
        const fs::path home = RootFolder() / "home";
        const fs::path runtime = RootFolder() / "runtime";
        fs::create_directories(home);
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", QString::fromStdString(home.string()));
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QString::fromStdString(dashboard.parent_path().string()));
        program.start(QString::fromStdString(test_support::FakeProgramPath("vedivurev").string()),
                      {QString::fromStdString("/jpeg \"" + dashboard.string() + "\"")});
        if (!program.waitForFinished(300000)) return -1;
        return program.exitCode();
    }

    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
};

TEST_F(WebImageSizesWindowTest, TickedSizesBecomeTheNextRunsPages) {
    {
        editor::MainWindow window;
        DialogDriver<WebImageSizesWindow> driver([](WebImageSizesWindow& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Web Page Jpeg Image Dimensions");
            EXPECT_EQ(dialog.CurrentDimensionsLabel()->text(),
                      "Current Screen Dimensions 1920x1080");
            EXPECT_TRUE(dialog.CurrentScreenOption()->isChecked());
            dialog.PerScreenOption()->click();
            QTableWidget* grid = dialog.Grid();
            // Row 1 offers 800 x 600; typed over, Enter moves to its height.
            EXPECT_EQ(grid->item(0, 1)->text(), "800");
            EXPECT_EQ(grid->item(0, 3)->text(), "755");
            EXPECT_FALSE(grid->item(0, 3)->flags() & Qt::ItemIsEditable);
            dialog.EditCell({1, 1});
            TypeInCell(grid, "640", Qt::Key_Return);
            EXPECT_EQ(grid->item(0, 1)->text(), "640");
            EXPECT_EQ(grid->item(0, 3)->text(), "595");
            EXPECT_EQ(grid->currentColumn(), 2);
            TypeInCell(grid, "480", Qt::Key_Down);  // the arrow keeps what was typed
            EXPECT_EQ(grid->item(0, 2)->text(), "480");
            EXPECT_EQ(grid->currentRow(), 1);
            TypeInCell(grid, "999", Qt::Key_Escape);  // Escape restores the cell
            EXPECT_EQ(grid->item(1, 2)->text(), "768");
            grid->item(0, 0)->setCheckState(Qt::Checked);  // 640 x 480
            grid->item(1, 0)->setCheckState(Qt::Checked);  // 1024 x 768
            dialog.DefaultChoice()->setCurrentIndex(2);
            dialog.OkButton()->click();
        });
        Action(window, "Si&ze of Web Page(s) ...")->trigger();
        ASSERT_TRUE(driver.Answered());
    }
    EXPECT_TRUE(messages->Messages().empty());
    EXPECT_EQ(ReadSetting(settings::kUseScreenResolution), "0");
    EXPECT_EQ(ReadSetting(settings::kDimensionsDefaultIndex), "1");

    const fs::path examples = test_support::ExamplesFolder();
    const fs::path folder = RootFolder() / "example";
    fs::copy(examples, folder, fs::copy_options::recursive);
    ASSERT_EQ(RunJpeg(folder / "Example.dsh"), 0);
    std::multiset<std::pair<int, int>> sizes;
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (file.extension() == ".jpg") {
            const QImage image(QString::fromStdString(file.string()), "JPEG");
            sizes.insert({image.width(), image.height()});
        }
        if (file.extension() == ".htm" && file.stem().string().rfind("Example", 0) == 0) ++pages;
    }
    EXPECT_EQ(sizes, (std::multiset<std::pair<int, int>>{{595, 293}, {979, 581}}));
    EXPECT_GE(pages, 2);
}

TEST_F(WebImageSizesWindowTest, ARefusedOkKeepsTheDialogOpenAndCancelStoresNothing) {
    editor::MainWindow window;
    bool stillOpen = false;
    DialogDriver<WebImageSizesWindow> driver([&stillOpen](WebImageSizesWindow& dialog) {
        dialog.PerScreenOption()->click();
        dialog.VertReductionBox()->setText("-5");
        dialog.OkButton()->click();
        stillOpen = dialog.isVisible();
        dialog.CancelButton()->click();
    });
    Action(window, "Si&ze of Web Page(s) ...")->trigger();
    ASSERT_TRUE(driver.Answered());
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0].prompt,
              "Please enter non-negative numbers for the horizontal and vertical reduction "
              "amounts.");
    EXPECT_EQ(ReadSetting(settings::kUseScreenResolution), "-1");
    EXPECT_EQ(ReadSetting(settings::kDimensionsVertDefault), "187");
}

TEST_F(WebImageSizesWindowTest, AutoDetectClearedClearsTheMarkOfTheWeb) {
    frmWebPageDimensions form;
    WebImageSizesWindow dialog(form);
    dialog.AutoDetectBox()->click();
    dialog.MarkOfTheWebBox()->click();
    EXPECT_TRUE(dialog.MarkOfTheWebBox()->isChecked());
    dialog.AutoDetectBox()->click();
    EXPECT_FALSE(dialog.MarkOfTheWebBox()->isChecked());
}

}  // namespace
}  // namespace dashboard::web
