// The image size dialog opened from the editor's Web Builder menu and driven
// as a person would (the offscreen screen is 1920 x 1080): its OK decides the
// sizes the next "/jpeg " run of the program makes its pages at.
#include "dashboard/web/web_image_sizes_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "dashboard/core/settings_keys.h"
#include "dashboard/editor/main_window.h"
#include "gaugery/model/registration.h"
#include "platform/dialogs/message_service.h"
#include "support/fake_programs.h"
#include "support/isolated_environment.h"
#include "support/source_tree.h"
#include "tests/platform_widgets/desktop_look.h"
#include "tests/platform_widgets/dialog_driver.h"
#include "tests/platform_widgets/shown_texts.h"

namespace dashboard::web {
namespace {

namespace fs = std::filesystem;
using widgets_test::DialogDriver;

// Each test runs in an isolated environment with a recording message service, the gaugery classes
// registered, a fresh document and the offered screen size fixed at 1920 x 1080, the size the
// dialog shows in its label.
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
    // Searches every action under the window, not only the menu bar, by exact text including the
    // ampersand; the first match wins, and `nullptr` comes back after the failure is recorded.
    static QAction* Action(QWidget& window, const QString& text) {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text() == text) return action;
        }
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }
    // Sends only a key press, never a release, then processes events so the grid reacts before the
    // next check.
    static void Key(QWidget* to, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(to, &press);
        QApplication::processEvents();
    }
    // Types `text` into the grid's open cell editor and presses `key`.
    static void TypeInCell(QTableWidget* grid, const QString& text, Qt::Key key) {
        // The last visible line edit inside the viewport is taken as the open cell editor; the
        // `ASSERT` returns only from this helper, not from the test that called it.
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
        // HOME and XDG_RUNTIME_DIR point under the test's root, so the child program reads and
        // writes no real user files; the runtime folder is set to owner-only access, as Qt expects
        // of it.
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
        // The switch and the quoted path reach the program as one single argument.
        program.start(QString::fromStdString(test_support::FakeProgramPath("vedivurev").string()),
                      {QString::fromStdString("/jpeg \"" + dashboard.string() + "\"")});
        // Waits up to 300000 ms, that is five minutes; a run that has not finished by then counts
        // as -1.
        if (!program.waitForFinished(300000)) return -1;
        return program.exitCode();
    }

    // Installed as the message service in `SetUp`; every message the code under test shows is
    // recorded here instead of opened.
    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
};

TEST_F(WebImageSizesWindowTest, TickedSizesBecomeTheNextRunsPages) {
    {
        // The block makes the editor be destroyed before the settings and the pages are checked.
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
            // The third column is the width less the horizontal reduction: 800 - 45 = 755, and
            // after typing 640 it becomes 640 - 45 = 595.
            EXPECT_EQ(grid->item(0, 3)->text(), "755");
            EXPECT_FALSE(grid->item(0, 3)->flags() & Qt::ItemIsEditable);
            // Opens the editor over row 1's screen width, which is grid item (0, 1).
            dialog.EditCell({1, 1});
            TypeInCell(grid, "640", Qt::Key_Return);
            EXPECT_EQ(grid->item(0, 1)->text(), "640");
            EXPECT_EQ(grid->item(0, 3)->text(), "595");
            // Return moves on to the height cell of the same row.
            EXPECT_EQ(grid->currentColumn(), 2);
            TypeInCell(grid, "480", Qt::Key_Down);  // the arrow keeps what was typed
            EXPECT_EQ(grid->item(0, 2)->text(), "480");
            // Down keeps the typed 480 and moves to the second row, where the next typing goes.
            EXPECT_EQ(grid->currentRow(), 1);
            TypeInCell(grid, "999", Qt::Key_Escape);  // Escape restores the cell
            EXPECT_EQ(grid->item(1, 2)->text(), "768");
            grid->item(0, 0)->setCheckState(Qt::Checked);  // 640 x 480
            grid->item(1, 0)->setCheckState(Qt::Checked);  // 1024 x 768
            // Combo index 2 is what the run below stores as kDimensionsDefaultIndex "1".
            dialog.DefaultChoice()->setCurrentIndex(2);
            dialog.OkButton()->click();
        });
        Action(window, "Si&ze of Web Page(s) ...")->trigger();
        ASSERT_TRUE(driver.Answered());
    }
    EXPECT_TRUE(messages->Messages().empty());
    // "0" records the per-screen mode that was clicked.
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
        // `rfind(..., 0) == 0` is a starts-with test, so only pages whose names begin with
        // "Example" are counted.
        if (file.extension() == ".htm" && file.stem().string().rfind("Example", 0) == 0) ++pages;
    }
    // One image per ticked row, each reduced by 45 across and 187 down: 640 x 480 gives 595 x 293
    // and 1024 x 768 gives 979 x 581.
    EXPECT_EQ(sizes, (std::multiset<std::pair<int, int>>{{595, 293}, {979, 581}}));
    EXPECT_GE(pages, 2);
}

TEST_F(WebImageSizesWindowTest, ARefusedOkKeepsTheDialogOpenAndCancelStoresNothing) {
    editor::MainWindow window;
    bool stillOpen = false;
    DialogDriver<WebImageSizesWindow> driver([&stillOpen](WebImageSizesWindow& dialog) {
        // A negative vertical reduction makes OK show one message and leave the dialog visible;
        // Cancel then closes it.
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
    // After Cancel the two settings read "-1" and "187", the same values they had before the
    // dialog was opened.
    EXPECT_EQ(ReadSetting(settings::kUseScreenResolution), "-1");
    EXPECT_EQ(ReadSetting(settings::kDimensionsVertDefault), "187");
}

TEST_F(WebImageSizesWindowTest, AutoDetectClearedClearsTheMarkOfTheWeb) {
    // Ticking auto-detect allows the mark to be ticked; clearing auto-detect again must clear the
    // mark as well.
    frmWebPageDimensions form;
    WebImageSizesWindow dialog(form);
    dialog.AutoDetectBox()->click();
    dialog.MarkOfTheWebBox()->click();
    EXPECT_TRUE(dialog.MarkOfTheWebBox()->isChecked());
    dialog.AutoDetectBox()->click();
    EXPECT_FALSE(dialog.MarkOfTheWebBox()->isChecked());
}

// The dialog as a person reads it on a Linux desktop: the Fusion style with
// DejaVu Sans, wider than the font the old form was laid out for, at the
// desktop's 9 points and at 11, in both sizing modes, as it opens and at the
// narrowest and lowest it allows.
enum class SizingMode { kCurrentScreen, kPerScreen };

// This case type lives in its own file's anonymous namespace, so it does not clash with the type
// of the same name used by the other shown-texts suite.
struct ShownTextsCase {
    SizingMode mode;
    int points;
};

std::string CaseName(const ::testing::TestParamInfo<ShownTextsCase>& info) {
    return std::string(info.param.mode == SizingMode::kCurrentScreen ? "CurrentScreen"
                                                                     : "PerScreen") +
           "At" + std::to_string(info.param.points) + "Points";
}

class WebImageSizesShownTextsTest : public WebImageSizesWindowTest,
                                    public ::testing::WithParamInterface<ShownTextsCase> {
  protected:
    void SetUp() override {
        WebImageSizesWindowTest::SetUp();
        // The desktop look for the case's point size is built only after the base setup, so it
        // applies to the dialog the test builds afterwards.
        look_.emplace(GetParam().points);
    }
    void TearDown() override {
        look_.reset();
        WebImageSizesWindowTest::TearDown();
    }

  private:
    std::optional<widgets_test::DesktopLook> look_;
};

// Lays the window out at `size` (as near as the window allows).
void Resize(QWidget& window, QSize size) {
    // Unlike the editor suite's resize, there is no `showNormal` and no deferred-delete pass here;
    // the dialog is already shown normally before any resize.
    window.resize(size);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Every row of the grid shown, none scrolled away, and each row's In Use box
// within its cell.
std::vector<std::string> RowFaults(const QTableWidget& grid) {
    // For each row, the In Use cell in column 0 must lie wholly inside the viewport, and the
    // delegate's size hint for it must fit inside that cell.
    std::vector<std::string> faults;
    const QRect viewport = grid.viewport()->rect();
    QStyleOptionViewItem option;
    // The style option takes its font and style from the grid, so the size hint is measured at the
    // font under test.
    option.initFrom(&grid);
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QModelIndex box = grid.model()->index(row, 0);
        const QRect cell = grid.visualRect(box);
        const QSize need = grid.itemDelegate()->sizeHint(option, box);
        const std::string name = "row " + std::to_string(row + 1);
        if (!viewport.contains(cell)) faults.push_back(name + " is not shown whole");
        if (need.width() > cell.width() || need.height() > cell.height()) {
            faults.push_back(name + "'s In Use box needs " + std::to_string(need.width()) + " x " +
                             std::to_string(need.height()) + " px");
        }
    }
    return faults;
}

// The edit box opened over a size cell lies on the cell and has room for its text.
std::vector<std::string> EditBoxFaults(WebImageSizesWindow& dialog) {
    QTableWidget* grid = dialog.Grid();
    // Opens the same cell the first test edits, then processes events so the editor has its
    // geometry before it is measured.
    dialog.EditCell({1, 1});
    QCoreApplication::processEvents();
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>()) {
        if (open->isVisible()) editor = open;
    }
    if (editor == nullptr) return {"no edit box opens over row 1's screen width"};
    std::vector<std::string> faults;
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    if (!cell.contains(editor->geometry())) faults.push_back("the edit box leaves its cell");
    // The width needed is the advance of the text in the editor's own font; the height needed is
    // the editor's minimum size hint.
    const QSize need(editor->fontMetrics().horizontalAdvance(editor->text()),
                     editor->minimumSizeHint().height());
    if (need.width() > editor->contentsRect().width() || need.height() > editor->height()) {
        faults.push_back("the edit box needs " + std::to_string(need.width()) + " x " +
                         std::to_string(need.height()) + " px for \"" +
                         editor->text().toStdString() + "\"");
    }
    grid->setFocus();  // the edit box closes, keeping its text
    QCoreApplication::processEvents();
    return faults;
}

TEST_P(WebImageSizesShownTextsTest, EveryTextAndHeadingIsShownWhole) {
    frmWebPageDimensions form;
    WebImageSizesWindow dialog(form);
    // The dialog is shown before its mode is clicked, so the width check below sees the layout it
    // actually gets on screen.
    dialog.show();
    (GetParam().mode == SizingMode::kPerScreen ? dialog.PerScreenOption()
                                               : dialog.CurrentScreenOption())
        ->click();
    QCoreApplication::processEvents();
    // The designed width stands unless the texts need more.
    EXPECT_EQ(dialog.width(), std::max(720, dialog.minimumWidth()));
    QTableWidget* grid = dialog.Grid();
    // The dialog as opened, then a 1 x 1 request, which Qt clamps to the dialog's minimum width
    // and height.
    for (const QSize size : {dialog.size(), QSize(1, 1)}) {
        Resize(dialog, size);
        const std::string at =
            "at " + std::to_string(dialog.width()) + " x " + std::to_string(dialog.height());
        // The headings and row numbers among them, bold where they mark the
        // selected cell's column and row.
        EXPECT_EQ(widgets_test::ShownTextFaults(dialog), std::vector<std::string>{}) << at;
        EXPECT_EQ(RowFaults(*grid), std::vector<std::string>{}) << at;
        // `EditBoxFaults` ends with the grid focused and its editor closed, so the column checks
        // below see the grid at rest.
        EXPECT_EQ(EditBoxFaults(dialog), std::vector<std::string>{}) << at;
        // The four size columns still share the grid's width equally.
        const QHeaderView* header = grid->horizontalHeader();
        // Sections 1 to 4 are the size columns; an uneven split of the width may differ by at most
        // one pixel, for example 150, 150, 150 and 151.
        const auto [narrowest, widest] =
            std::minmax({header->sectionSize(1), header->sectionSize(2), header->sectionSize(3),
                         header->sectionSize(4)});
        EXPECT_LE(widest - narrowest, 1) << at;
        // The sections taken together must fill the viewport exactly, neither scrolling nor
        // leaving a gap.
        EXPECT_EQ(header->length(), grid->viewport()->width()) << at;
    }
}

// Both sizing modes at 9 and at 11 points, which makes four cases.
INSTANTIATE_TEST_SUITE_P(Fonts, WebImageSizesShownTextsTest,
                         ::testing::Values(ShownTextsCase{SizingMode::kCurrentScreen, 9},
                                           ShownTextsCase{SizingMode::kCurrentScreen, 11},
                                           ShownTextsCase{SizingMode::kPerScreen, 9},
                                           ShownTextsCase{SizingMode::kPerScreen, 11}),
                         CaseName);

}  // namespace
}  // namespace dashboard::web
