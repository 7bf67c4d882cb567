// Batchweave's two windows under the offscreen platform: the folder's file
// list, a run's progress and restored buttons, the settings labels, and the
// folder kept at closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "batchweave/interface_window.h"
#include "batchweave/run_window.h"
#include "platform/dialogs/message_service.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"
#include "support/isolated_environment.h"
#include "tests/platform_widgets/desktop_look.h"
#include "tests/platform_widgets/shown_texts.h"
#include "tests/platform_widgets/program_loop.h"

namespace batchweave {
namespace {

namespace fs = std::filesystem;
using test_support::ScopedEnvironmentVariable;

// Each test gets a recording message service and a dashboards folder holding b.dsh, A.DSH,
// notes.txt and sub/c.dsh.
class BatchweaveWindowsTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages_);
        fs::create_directories(Folder() / "sub");
        for (const char* name : {"b.dsh", "A.DSH", "notes.txt", "sub/c.dsh"}) {
            std::ofstream(Folder() / name) << "x";
        }
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }
    fs::path Folder() const { return RootFolder() / "dashboards"; }
    static QStringList Items(const QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }
    // The prompt of each message the window showed, in order.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& box : messages_->Messages()) prompts.push_back(box.prompt);
        return prompts;
    }

    std::shared_ptr<platform::RecordingMessageService> messages_ =
        std::make_shared<platform::RecordingMessageService>();
    // window_ is built with the fixture, before SetUp runs, so it sees the folder only through
    // later SetFolder or Load calls.
    InterfaceWindow window_{(RootFolder() / "bin").string()};
};

TEST_F(BatchweaveWindowsTest, AFolderFillsTheFileListWithItsDashboardsByName) {
    window_.SetFolder(Folder().string());
    // Only the folder's own dashboards are listed, sorted ignoring case; notes.txt and sub/c.dsh
    // are left out, and setting a new folder replaces the list.
    EXPECT_EQ(Items(window_.FileList()), (QStringList{"A.DSH", "b.dsh"}));
    window_.SetFolder((Folder() / "sub").string());
    EXPECT_EQ(Items(window_.FileList()), QStringList{"c.dsh"});
}

TEST_F(BatchweaveWindowsTest, TheStartShowsTheWebSettingsAndTheStartMessage) {
    platform::SaveSetting("Kelvane", "Jpeg", "Folder", "/srv/web");
    platform::SaveSetting("Batchweave", "Default", "Path", Folder().string());
    // A normal start: the folder comes from the stored Batchweave path, the labels from the
    // Kelvane settings, and exactly one start message is shown.
    window_.Load(std::nullopt);
    EXPECT_EQ(window_.WebPagePathLabel()->text(), "/srv/web");
    EXPECT_EQ(window_.RelativeLinksLabel()->text(),
              "[unused - links will be based on absolute path names]");
    EXPECT_EQ(window_.KelvanePathLabel()->text(),
              "Kelvane/Dial web pages in same folder as dashboard web page");
    EXPECT_EQ(window_.Folder(), Folder().string());
    EXPECT_EQ(Items(window_.FileList()).size(), 2);
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0], StartInformation());
    EXPECT_TRUE(window_.SubFoldersBox()->isChecked());
    EXPECT_FALSE(window_.ContinuouslyBox()->isChecked());
}

TEST_F(BatchweaveWindowsTest, ARunShowsItsProgressAndRestoresTheButtons) {
    test_support::RegisterFakeMainProgram();
    const test_support::FakeProgramLog log(RootFolder());
    // The fake program waits 300 ms per file, long enough for the 20 ms watcher to see the run
    // window and the busy caption.
    const ScopedEnvironmentVariable delay("SPC_FAKE_DELAY_MS", "300");
    window_.SetFolder(Folder().string());
    window_.show();
    QStringList progress;
    QStringList captions;
    bool barFull = false;
    QTimer watcher;
    // Each tick records the button's caption and, while a run window is shown, each new progress
    // text and whether the bar has reached its maximum.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        captions << window_.MakeButton()->text();
        const auto* run = window_.findChild<BatchRunWindow*>();
        if (run == nullptr || !run->isVisible()) return;
        if (!progress.contains(run->ProgressLabel()->text()))
            progress << run->ProgressLabel()->text();
        barFull = barFull || run->ProgressBar()->value() == run->ProgressBar()->maximum();
    });
    watcher.start(20);
    EXPECT_EQ(window_.MakeWebPagesNow(), exit_status::kAllMade);
    watcher.stop();
    // Three files, the two in the folder and sub/c.dsh, so the fake program ran three times.
    EXPECT_TRUE(progress.contains("File 1 out of 3"));
    EXPECT_TRUE(progress.contains("File 3 out of 3"));
    EXPECT_TRUE(barFull);
    EXPECT_TRUE(captions.contains("Making Web Pages ..."));
    EXPECT_EQ(window_.MakeButton()->text(), "&Make Web Pages");
    EXPECT_TRUE(window_.MakeButton()->isEnabled());
    EXPECT_NE(window_.ProgramNoteLabel()->text().indexOf("fake_vedivurev"), -1);
    EXPECT_EQ(log.Runs().size(), 3u);
    EXPECT_EQ(window_.findChild<BatchRunWindow*>(), nullptr);  // gone with the run
}

TEST_F(BatchweaveWindowsTest, TheRunWindowListsTheDashboardsNotMade) {
    test_support::RegisterFakeMainProgram();
    // The fake program ends with exit status 2, so the one file becomes a failure.
    const ScopedEnvironmentVariable code("SPC_FAKE_EXIT_CODE", "2");
    frmDashboardHTML run;
    // One file, its name ended by a TAB.
    run.strDashboardFilesTABSeparated = (Folder() / "b.dsh").string() + "\t";
    run.strDashboardExe = test_support::FakeProgramPath("fake_vedivurev").string();
    BatchRunWindow window(run);
    window.exec();  // the run starts at the first show and closes the window
    ASSERT_EQ(window.FailureList()->count(), 1);
    EXPECT_NE(window.FailureList()->item(0)->text().indexOf("exit status 2"), -1);
    EXPECT_EQ(window.ProgressLabel()->text(), "File 1 out of 1");
    // The failure shows both in the window's list and in the results as one dashboard not made.
    EXPECT_EQ(run.Results().notMade.size(), 1u);
}

TEST_F(BatchweaveWindowsTest, ClosingANormalStartKeepsTheFolder) {
    window_.Load(std::nullopt);
    window_.SetFolder(Folder().string());
    window_.show();
    window_.close();
    // Closing after a normal start stores the shown folder as the default path.
    EXPECT_EQ(platform::GetSetting("Batchweave", "Default", "Path"), Folder().string());
}

TEST_F(BatchweaveWindowsTest, ClosingACommandLineStartKeepsNothingAndSaysSo) {
    window_.Load(Folder().string());
    window_.show();
    window_.close();
    // The "none" default comes back, so nothing was stored; unlike a normal start, the only
    // message is the not-saved notice, with no start message.
    EXPECT_EQ(platform::GetSetting("Batchweave", "Default", "Path", "none"), "none");
    EXPECT_EQ(Prompts(), std::vector<std::string>{std::string(kNotSavedFromCommandLine)});
}

// Both windows as a person reads them on a Linux desktop (the Fusion style,
// DejaVu Sans at the desktop's 9 points and at 11): the main window with a
// folder's files listed, the run window while a run shows its progress.
class BatchweaveShownTextsTest : public BatchweaveWindowsTest,
                                 public ::testing::WithParamInterface<int> {
  protected:
    // The parameter is the font size in points, 9 or 11.
    widgets_test::DesktopLook look_{GetParam()};
};

TEST_P(BatchweaveShownTextsTest, EveryTextIsShownWholeWithNothingOverIt) {
    test_support::RegisterFakeMainProgram();
    const ScopedEnvironmentVariable delay("SPC_FAKE_DELAY_MS", "300");
    InterfaceWindow window((RootFolder() / "bin").string());  // made at the desktop's font
    window.Load(std::nullopt);
    window.SetFolder(Folder().string());
    window.show();
    // Lets the shown window lay itself out before its texts are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(widgets_test::ShownTextFaults(window), std::vector<std::string>{});
    bool lookedAtRun = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* run = window.findChild<BatchRunWindow*>();
        // The run window is checked once, at the first tick it is visible.
        if (lookedAtRun || run == nullptr || !run->isVisible()) return;
        lookedAtRun = true;
        EXPECT_EQ(widgets_test::ShownTextFaults(*run), std::vector<std::string>{});
    });
    watcher.start(20);
    window.MakeWebPagesNow();
    EXPECT_TRUE(lookedAtRun);
}

INSTANTIATE_TEST_SUITE_P(Fonts, BatchweaveShownTextsTest, ::testing::Values(9, 11),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Names the cases At9Points and At11Points.
                             return "At" + std::to_string(info.param) + "Points";
                         });

// In the program's own loop (the one main() runs) a run and its progress
// window leave the program running; closing the window ends it.
TEST_F(BatchweaveWindowsTest, ClosingTheWindowEndsTheProgramARunDoesNot) {
    test_support::RegisterFakeMainProgram();
    window_.Load(std::nullopt);
    window_.SetFolder(Folder().string());
    window_.show();
    // After the click the run finishes, but the loop goes on, and the call returns kStillRunning.
    EXPECT_EQ(widgets_test::RunProgramLoopWith([&] { window_.MakeButton()->click(); }),
              widgets_test::kStillRunning);
    EXPECT_TRUE(window_.isVisible());
    // Closing the main window ends the loop with status 0.
    EXPECT_EQ(widgets_test::RunProgramLoopWith([&] { window_.close(); }), 0);
    EXPECT_FALSE(window_.isVisible());
}

}  // namespace
}  // namespace batchweave
