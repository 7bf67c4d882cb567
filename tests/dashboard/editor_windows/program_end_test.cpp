// The program's ends as a person meets them, with the program's own end rule
// (the loop main() runs): a print that fails because the "PDF" printer has no
// Documents folder to write in, from every view of the display, says so once
// and leaves the display shown and the program running, asking nothing about
// saving; closing the display brings the editor back; closing the editor ends
// the program, unless the person keeps it open at the save question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/print_options.h"
#include "dashboard/editor/logic/file_commands.h"
#include "dashboard/editor/main_window.h"
#include "gaugery/model/registration.h"
#include "platform/dialogs/message_service.h"
#include "platform/drawing/qt_picture.h"
#include "platform_widgets/qt_message_service.h"
#include "support/isolated_environment.h"
#include "support/source_tree.h"
#include "tallyscope/service/read_kv_files.h"
#include "tests/platform_widgets/dialog_driver.h"
#include "tests/platform_widgets/program_loop.h"

namespace dashboard::editor {
namespace {

namespace fs = std::filesystem;
using widgets_test::kStillRunning;
using widgets_test::RunProgramLoopWith;

// The program's on-screen boxes. The test run counts as unattended, which
// only a service answering by itself may serve; here the test's reader
// answers each box on screen, as a person would.
class OnScreenBoxes final : public platform::QtMessageService {
  public:
    bool WaitsForAPerson() const override { return false; }
};

// A box as the person saw it: its text and whether it stood over a window.
struct SeenBox {
    std::string text;
    bool owned = false;
};

std::vector<std::string> TextsOf(const std::vector<SeenBox>& boxes) {
    std::vector<std::string> texts;
    for (const SeenBox& box : boxes) texts.push_back(box.text);
    return texts;
}

// Reads every message box that comes up and presses its default button.
class BoxReader {
  public:
    BoxReader() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
    }
    const std::vector<SeenBox>& Seen() const { return seen_; }

  private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->property("read").toBool()) return;
        box->setProperty("read", true);
        seen_.push_back({box->text().toStdString(), box->parentWidget() != nullptr});
        if (box->defaultButton() != nullptr) {
            box->defaultButton()->click();
        } else {
            box->close();
        }
    }

    QTimer poll_;
    std::vector<SeenBox> seen_;
};

// Counts the quits Qt is asked for by any code: in the program's loop its
// last-window rule is off, but a quit asked for directly would end it all the same.
class QuitWatch final : public QObject {
  public:
    QuitWatch() { qApp->installEventFilter(this); }
    int Asked() const { return asked_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) ++asked_;
        return false;
    }

  private:
    int asked_ = 0;
};

QAction* MenuItem(QWidget& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text) return action;
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
    return nullptr;
}

QPushButton* ButtonOf(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text && button->isVisible()) return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// The display the editor shows: a window of the editor's.
display::frmDisplay* ShownDisplay(MainWindow& editor) {
    for (QWidget* child : editor.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* display = dynamic_cast<display::frmDisplay*>(child);
        if (display != nullptr && display->isVisible()) return display;
    }
    return nullptr;
}

QImage PictureOf(display::frmDisplay& display) {
    return platform::PictureImage(display.PictureSurface().Image());
}

class ProgramEndTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages_);
        gaugery::RegisterGaugeryClasses();
        tallyscope::RegisterTallyscopeClasses();
        ProgramDocument() = DashboardDocument();
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        ProgramDocument() = DashboardDocument();
        IsolatedTest::TearDown();
    }
    // The editor with a copy of the example dashboard open, shown.
    void OpenExample(MainWindow& editor) {
        const fs::path folder = RootFolder() / "example";
        fs::copy(test_support::ExamplesFolder(), folder, fs::copy_options::recursive);
        editor.Load("\"" + (folder / "Example.dsh").string() + "\"");
        editor.show();
    }
    std::vector<std::string> RecordedPrompts() const {
        std::vector<std::string> prompts;
        for (const auto& box : messages_->Messages()) prompts.push_back(box.prompt);
        return prompts;
    }
    void ShowBoxesOnScreen() { platform::InstallMessageService(std::make_shared<OnScreenBoxes>()); }

    std::shared_ptr<platform::RecordingMessageService> messages_ =
        std::make_shared<platform::RecordingMessageService>();
};

// --- A failed print ------------------------------------------------------------------

struct FailedPrintCase {
    const char* name;
    Long view;
};

// What the person met: the boxes, and the windows after the print and after
// closing the display.
struct FailedPrintRun {
    std::vector<SeenBox> boxes;
    int quitsAsked = -1;
    bool displayShown = false;
    bool editorHidden = false;
    bool pictureKept = false;
    bool editorBackAfterTheDisplay = false;
};

class FailedPrintTest : public ProgramEndTest,
                        public ::testing::WithParamInterface<FailedPrintCase> {
  protected:
    // View (F9) from the editor, File > Print on the display with the options
    // confirmed, then the display's Close button.
    FailedPrintRun PrintAndClose(MainWindow& editor) {
        FailedPrintRun run;
        QuitWatch quits;
        ButtonOf(editor, "&View (F9)")->click();
        QPointer<display::frmDisplay> shown = ShownDisplay(editor);
        if (!shown) {
            ADD_FAILURE() << "no display";
            return run;
        }
        QCoreApplication::processEvents();  // its first activation reads and draws
        const QImage before = PictureOf(*shown);
        ShowBoxesOnScreen();
        {
            BoxReader reader;
            widgets_test::DialogDriver<display::frmprintopt> options(
                [](display::frmprintopt& dialog) { dialog.cmdOK_Click(); });
            shown->MenuAction("mnuOptionsPrint")->trigger();
            EXPECT_TRUE(options.Answered());
            // A quit Qt posts when a last window closes would run now.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            run.boxes = reader.Seen();
            run.quitsAsked = quits.Asked();
            run.displayShown = shown && shown->isVisible();
            run.editorHidden = !editor.isVisible();
            run.pictureKept = shown && PictureOf(*shown) == before;
            if (shown) ButtonOf(*shown, "Close")->click();
        }
        run.editorBackAfterTheDisplay = editor.isVisible() && quits.Asked() == 0;
        return run;
    }
};

TEST_P(FailedPrintTest, SaysSoOnceAndLeavesTheDisplayAndTheProgramAsTheyWere) {
    MainWindow editor;
    OpenExample(editor);
    ProgramDocument().DashboardDisplay = GetParam().view;
    fs::remove_all(DocumentsFolderPath());  // where the "PDF" printer writes
    FailedPrintRun run;
    EXPECT_EQ(RunProgramLoopWith([&] { run = PrintAndClose(editor); }), kStillRunning);

    for (const SeenBox& box : run.boxes) {
        EXPECT_EQ(box.text.find("Do you wish to save"), std::string::npos);
    }
    ASSERT_EQ(run.boxes.size(), 1u) << ::testing::PrintToString(TextsOf(run.boxes));
    const std::string& said = run.boxes[0].text;
    EXPECT_EQ(said.rfind("Error Printing (frmCancelPrint): 75\n", 0), 0u) << said;
    EXPECT_NE(said.find("Dashboard.pdf"), std::string::npos) << said;
    EXPECT_TRUE(run.boxes[0].owned);
    EXPECT_EQ(run.quitsAsked, 0);
    EXPECT_TRUE(run.displayShown);
    EXPECT_TRUE(run.editorHidden);
    EXPECT_TRUE(run.pictureKept);
    EXPECT_TRUE(run.editorBackAfterTheDisplay);
    EXPECT_FALSE(fs::exists(DocumentsFolderPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Views, FailedPrintTest,
    ::testing::Values(FailedPrintCase{"Dials", display_kind::kDials},
                      FailedPrintCase{"Comparator", display_kind::kComparator},
                      FailedPrintCase{"Pareto", display_kind::kPareto},
                      FailedPrintCase{"RuvedIvevod", display_kind::kRuvedIvevod}),
    [](const ::testing::TestParamInfo<FailedPrintCase>& info) { return info.param.name; });

// --- Closing the editor ------------------------------------------------------------------

struct EditorCloseCase {
    const char* name;
    bool modified;
    std::function<void(MainWindow&)> close;
    Long answerToTheSaveQuestion;  // 0: no question expected
    bool ends;
};

class EditorCloseTest : public ProgramEndTest,
                        public ::testing::WithParamInterface<EditorCloseCase> {};

TEST_P(EditorCloseTest, EndsTheProgramOnlyWhenTheEditorCloses) {
    const EditorCloseCase& c = GetParam();
    MainWindow editor;
    OpenExample(editor);
    ProgramDocument().blnModified = c.modified ? platform::kTrue : platform::kFalse;
    messages_->Clear();
    if (c.answerToTheSaveQuestion != 0) messages_->QueueAnswer(c.answerToTheSaveQuestion);
    bool shownAfter = false;
    const int status = RunProgramLoopWith([&] {
        c.close(editor);
        shownAfter = editor.isVisible();
    });
    EXPECT_EQ(status, c.ends ? 0 : kStillRunning);
    EXPECT_EQ(shownAfter, !c.ends);
    const std::vector<std::string> asked =
        c.answerToTheSaveQuestion == 0 ? std::vector<std::string>{}
                                       : std::vector<std::string>{std::string(kSaveQuestion)};
    EXPECT_EQ(RecordedPrompts(), asked);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EditorCloseTest,
    ::testing::Values(
        EditorCloseCase{"FileExit", false,
                        [](MainWindow& editor) { MenuItem(editor, "E&xit")->trigger(); }, 0, true},
        EditorCloseCase{"CloseBox", false, [](MainWindow& editor) { editor.close(); }, 0, true},
        EditorCloseCase{"SaveQuestionAnsweredNo", true, [](MainWindow& editor) { editor.close(); },
                        platform::message_answer::kNo, true},
        EditorCloseCase{"SaveQuestionCancelled", true, [](MainWindow& editor) { editor.close(); },
                        platform::message_answer::kCancel, false}),
    [](const ::testing::TestParamInfo<EditorCloseCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dashboard::editor
