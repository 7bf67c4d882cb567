/*
 * Tests the editor's file commands through FileCommands, which works over a document, a
 * recent-files list, web settings and a host. Each test installs a recording message service and a
 * scripted dialog service, then queues the answers and file choices a person would give. It then
 * calls a command and checks three things: the questions asked, the files written under the
 * isolated root folder, and the host calls made. The harmonise tests start from an unmodified,
 * saved-path dashboard with two dials. The recent-files tests use the list on its own.
 */
#include "dashboard/editor/logic/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "dashboard/core/dashboard_file.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_service.h"
#include "platform/stores/settings.h"
#include "support/isolated_environment.h"

namespace dashboard::editor {
namespace {

namespace answer = platform::message_answer;

// Counts calls instead of doing real work. MakeWebPages always reports success, so web-page counts
// show only whether the commands asked for pages.
class FakeHost : public FileCommandHost {
  public:
    bool MakeWebPages(bool) override {
        ++webPages;
        return true;
    }
    // Caption-only calls and full setups are counted separately; the open and harmonise tests
    // expect exactly one full setup.
    void SetupScreen(bool captionOnly) override { (captionOnly ? captions : setups)++; }
    void GenerateDialsOrder() override {}
    int webPages = 0;
    int setups = 0;
    int captions = 0;
};

class FileCommandsTest : public test_support::IsolatedTest {
  protected:
    // Services are installed before InitVars resets the document. TearDown clears them before the
    // isolated environment goes, so no fake outlives its test.
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages);
        platform::InstallCommonDialogService(dialogs);
        document.InitVars();
        folder = RootFolder().string();
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        platform::InstallCommonDialogService(nullptr);
        IsolatedTest::TearDown();
    }
    std::string PathIn(const std::string& name) const { return folder + "/" + name; }
    // Queues a save-dialog choice with filter index 1, which the next Save As or first save
    // consumes.
    void QueueSaveAs(const std::string& path) {
        dialogs->QueueSaveFile(platform::SaveFileChoice{path, 1});
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& m : messages->Messages()) prompts.push_back(m.prompt);
        return prompts;
    }

    DashboardDocument document;
    RecentFiles recent;
    WebSettings web;
    FakeHost host;
    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
    std::shared_ptr<platform::ScriptedCommonDialogService> dialogs =
        std::make_shared<platform::ScriptedCommonDialogService>();
    // Declared after the document, list, settings and host it refers to, because members are
    // constructed in declaration order.
    FileCommands files{document, recent, web, host};
    std::string folder;
};

// With MadeWhenClose on and nothing modified, closing makes web pages without asking. Once
// MadeOnlyIfDataChanged is also set, an unchanged dashboard closes with no pages and no question.
TEST_F(FileCommandsTest, ClosingAnUnchangedDashboardMakesWebPagesUnlessOnlyIfChanged) {
    document.strFilePath = PathIn("a.dsh");
    web.MadeWhenClose = true;
    EXPECT_TRUE(files.QueryClose());
    EXPECT_EQ(host.webPages, 1);
    web.MadeOnlyIfDataChanged = true;
    EXPECT_TRUE(files.QueryClose());
    EXPECT_EQ(host.webPages, 1);
    EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(FileCommandsTest, TheSaveQuestionsAnswers) {
    struct Case {
        Long reply;
        bool result;
        bool written;
    };
    // Each reply saves to its own file named from the reply's value, so an earlier row cannot make
    // a later row's file exist. Yes writes and returns true, No returns true without writing, and
    // Cancel returns false.
    for (const Case& c : {Case{answer::kYes, true, true}, Case{answer::kNo, true, false},
                          Case{answer::kCancel, false, false}}) {
        const std::string path = PathIn("q" + std::to_string(c.reply) + ".dsh");
        document.strFilePath = path;
        document.blnModified = platform::kTrue;
        web.MadeWhenClose = true;
        host.webPages = 0;
        messages->QueueAnswer(c.reply);
        EXPECT_EQ(files.QuerySaveDashboard(false, false, "Prefix. "), c.result) << c.reply;
        EXPECT_EQ(std::filesystem::exists(path), c.written) << c.reply;
        // Web pages only after a save.
        EXPECT_EQ(host.webPages, c.written ? 1 : 0) << c.reply;
    }
    EXPECT_EQ(messages->Messages().front().prompt,
              std::string("Prefix. ") + std::string(kSaveQuestion));
    // Only the Yes row wrote a file, so its path alone is first in the recent list.
    EXPECT_EQ(recent.Slot(0), PathIn("q6.dsh"));
}

TEST_F(FileCommandsTest, AFailedWriteKeepsTheDashboardOpen) {
    // The missing folder makes the write fail after Yes. The close is then refused, the dashboard
    // stays modified, no pages are made, and the path is not added to the recent list.
    document.strFilePath = PathIn("missing-folder/a.dsh");
    document.blnModified = platform::kTrue;
    web.MadeWhenClose = true;
    messages->QueueAnswer(answer::kYes);
    EXPECT_FALSE(files.QueryClose());
    EXPECT_NE(document.blnModified, platform::kFalse);
    EXPECT_EQ(host.webPages, 0);
    EXPECT_EQ(recent.Slot(0), "");
    // And the person was told.
    EXPECT_GE(messages->Messages().size(), 2u);
}

// A refused name is not kept: the next Save asks again (a first save), or
// goes back to the file the dashboard had (Save As).
TEST_F(FileCommandsTest, AFailedSaveKeepsThePathTheDashboardHad) {
    // Runs once for a never-saved dashboard and once for one with a path. After a refused Save As,
    // a plain Save either cancels a fresh name dialog and returns false, two dialog requests in
    // all, or writes the old file with no further dialog, one request in all.
    for (const std::string& before : {std::string(), PathIn("had.dsh")}) {
        document.strFilePath = before;
        document.blnModified = platform::kTrue;
        const std::size_t asked = dialogs->Requests().size();
        QueueSaveAs(PathIn("missing-folder/refused.dsh"));
        EXPECT_FALSE(files.QuerySaveDashboard(true, true));
        EXPECT_EQ(document.strFilePath, before);
        EXPECT_EQ(recent.Slot(0), "");
        // Save now asks for a name again, or writes the old file.
        if (before.empty()) dialogs->QueueSaveFile(std::nullopt);
        EXPECT_EQ(files.QuerySaveDashboard(true, false), !before.empty());
        EXPECT_EQ(dialogs->Requests().size(), asked + (before.empty() ? 2u : 1u));
        EXPECT_EQ(std::filesystem::exists(before), !before.empty());
    }
}

// A first save proposes the title as the file name, under the title "Save" and the dashboard
// filter. A cancelled dialog returns false; the next queued choice is written and becomes the
// path.
TEST_F(FileCommandsTest, ANeverSavedDashboardAsksForANameProposingItsTitle) {
    document.strTitle = "My Title";
    dialogs->QueueSaveFile(std::nullopt);
    EXPECT_FALSE(files.QuerySaveDashboard(true, false));
    const auto requests = dialogs->Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = std::get<platform::SaveFileRequest>(requests[0]);
    EXPECT_EQ(request.fileName, "My Title");
    EXPECT_EQ(request.title, "Save");
    EXPECT_EQ(request.filter, kDashboardFilter);
    QueueSaveAs(PathIn("t.dsh"));
    EXPECT_TRUE(files.QuerySaveDashboard(true, false));
    EXPECT_EQ(document.strFilePath, PathIn("t.dsh"));
    EXPECT_TRUE(std::filesystem::exists(PathIn("t.dsh")));
}

// Moving to "other" with no dials asks nothing. With a dial in use, saving back into the root
// folder asks "Relative links", and Cancel leaves the path at other/b.dsh. A later save within
// "other" asks nothing.
TEST_F(FileCommandsTest, SaveAsAsksAboutRelativeLinksOnlyForAnotherFolderWithLinks) {
    std::filesystem::create_directories(folder + "/other");
    document.strFilePath = PathIn("a.dsh");
    // No dial, no link: nothing asked.
    QueueSaveAs(folder + "/other/b.dsh");
    files.SaveAs();
    EXPECT_TRUE(messages->Messages().empty());
    // A dial in use: asked; Cancel puts the old path back.
    document.AddDial("c.kvf", 0);
    QueueSaveAs(PathIn("c.dsh"));
    messages->QueueAnswer(answer::kCancel);
    EXPECT_FALSE(files.QuerySaveDashboard(true, true));
    EXPECT_EQ(document.strFilePath, folder + "/other/b.dsh");
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0].title, "Relative links");
    // The same folder: not asked.
    messages->Clear();
    QueueSaveAs(folder + "/other/d.dsh");
    EXPECT_TRUE(files.QuerySaveDashboard(true, true));
    EXPECT_TRUE(messages->Messages().empty());
}

// A cancelled open dialog leaves the empty path. A chosen file is loaded, goes first in the recent
// list and causes one full screen setup.
TEST_F(FileCommandsTest, OpenAddsToTheRecentListAndACancelledDialogChangesNothing) {
    document.strFilePath = PathIn("x.dsh");
    ASSERT_TRUE(SaveData(document, ""));
    document.InitVars();
    dialogs->QueueOpenFile(std::nullopt);
    files.Open();
    EXPECT_EQ(document.strFilePath, "");
    dialogs->QueueOpenFile(platform::OpenFileChoice{{PathIn("x.dsh")}, 1});
    files.Open();
    EXPECT_EQ(document.strFilePath, PathIn("x.dsh"));
    EXPECT_EQ(recent.Slot(0), PathIn("x.dsh"));
    EXPECT_EQ(host.setups, 1);
}

// Both completion settings are cleared even though the call returns false. MakeNow with no file
// path shows the save-first message and makes no pages.
TEST_F(FileCommandsTest, MakeWebPageViaDisplayAlwaysClearsTheHandshake) {
    SaveSetting(settings::kCompletedFrom, "x");
    SaveSetting(settings::kCompletedTo, "y");
    EXPECT_FALSE(files.MakeWebPageViaDisplay(true, false));
    EXPECT_EQ(ReadSetting(settings::kCompletedFrom), "");
    EXPECT_EQ(ReadSetting(settings::kCompletedTo), "");
    files.MakeNow();
    EXPECT_EQ(Prompts().back(),
              "Please save the dashboard first so that a file name can be generated for the jpeg "
              "image");
    EXPECT_EQ(host.webPages, 0);
}

// --- Entering the harmonise mode ---------------------------------------------

class HarmoniseModeTest : public FileCommandsTest {
  protected:
    // Sets up two dials in groups 0 and 1, the second in a subfolder with an upper-case extension.
    // The list.dsh path gives the folder that relative dial names are resolved against.
    void SetUp() override {
        FileCommandsTest::SetUp();
        document.strFilePath = PathIn("list.dsh");
        document.intHighestGroup = 1;
        first = document.AddDial("one.dsh", 0);
        second = document.AddDial("sub/two.DSH", 1);
        document.blnModified = platform::kFalse;
    }
    // List mode means the harmonise flag is set, the fixed title is used, nothing is modified,
    // groups are flattened to 0, and the screen has been set up once.
    void ExpectListMode() const {
        EXPECT_NE(document.blnHarmoniseMode, platform::kFalse);
        EXPECT_EQ(document.strTitle, kHarmoniseTitle);
        EXPECT_EQ(document.blnModified, platform::kFalse);
        EXPECT_EQ(document.intHighestGroup, 0);
        EXPECT_EQ(host.setups, 1);
    }
    Integer first = 0;
    Integer second = 0;
};

// Yes keeps the dials as the list. Each name becomes an absolute path under the dashboard's folder
// with its case kept, every dial moves to group 0, and the file path is cleared.
TEST_F(HarmoniseModeTest, YesTakesTheDashboardFilesAsTheList) {
    messages->QueueAnswer(answer::kYes);
    EXPECT_TRUE(files.Harmonise());
    ASSERT_EQ(Prompts(),
              std::vector<std::string>{"Do you wish to harmonise the current dashboard files?"});
    ExpectListMode();
    EXPECT_EQ(document.strFilePath, "");
    EXPECT_EQ(document.Dial(first).strFileName, PathIn("one.dsh"));
    EXPECT_EQ(document.Dial(second).strFileName, PathIn("sub/two.DSH"));
    EXPECT_EQ(document.Dial(second).intGroup, 0);
}

// With unsaved edits, Yes leads to the save question with the harmonise prefix. Cancel there
// aborts and leaves the mode and names as they were. Answering Yes to both writes list.dsh before
// entering list mode.
TEST_F(HarmoniseModeTest, YesOffersUnsavedEditsForSavingFirst) {
    document.blnModified = platform::kTrue;
    messages->QueueAnswer(answer::kYes);
    messages->QueueAnswer(answer::kCancel);
    EXPECT_FALSE(files.Harmonise());
    EXPECT_EQ(Prompts().back(), std::string(kHarmonisePrefix) + std::string(kSaveQuestion));
    EXPECT_EQ(document.blnHarmoniseMode, platform::kFalse);
    EXPECT_EQ(document.Dial(second).strFileName, "sub/two.DSH");
    messages->QueueAnswer(answer::kYes);
    messages->QueueAnswer(answer::kYes);
    EXPECT_TRUE(files.Harmonise());
    EXPECT_TRUE(std::filesystem::exists(PathIn("list.dsh")));
    ExpectListMode();
}

// No starts an empty list with no dials in use. The document is then rebuilt, modified, with a
// chart file among the dials.
TEST_F(HarmoniseModeTest, NoOrAnotherKindOfDashboardClosesItAndStartsAnEmptyList) {
    messages->QueueAnswer(answer::kNo);
    EXPECT_TRUE(files.Harmonise());
    ExpectListMode();
    EXPECT_EQ(document.CountDialsInUse(), 0);
    // A chart file among the dashboards: no harmonise question, the closing
    // step with the harmonise sentence in front.
    document.InitVars();
    document.AddDial("one.dsh", 0);
    document.AddDial("chart.kvf", 0);
    document.blnModified = platform::kTrue;
    messages->Clear();
    messages->QueueAnswer(answer::kCancel);
    EXPECT_FALSE(files.Harmonise());
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{std::string(kHarmonisePrefix) + std::string(kSaveQuestion)});
    EXPECT_EQ(document.blnHarmoniseMode, platform::kFalse);
}

// Cancel leaves the harmonise flag, the file path and the screen untouched.
TEST_F(HarmoniseModeTest, CancelChangesNothing) {
    messages->QueueAnswer(answer::kCancel);
    EXPECT_FALSE(files.Harmonise());
    EXPECT_EQ(document.blnHarmoniseMode, platform::kFalse);
    EXPECT_EQ(document.strFilePath, PathIn("list.dsh"));
    EXPECT_EQ(host.setups, 0);
}

// In list mode, opening the File menu clears the modified flag and returns false, and closing asks
// nothing. After InitVars leaves list mode, opening the menu returns true again.
TEST_F(HarmoniseModeTest, TheListIsNeverOfferedForSaving) {
    messages->QueueAnswer(answer::kYes);
    ASSERT_TRUE(files.Harmonise());
    document.blnModified = platform::kTrue;
    EXPECT_FALSE(files.FileMenuOpened());
    EXPECT_EQ(document.blnModified, platform::kFalse);
    document.blnModified = platform::kTrue;
    messages->Clear();
    EXPECT_TRUE(files.QueryClose());
    EXPECT_TRUE(messages->Messages().empty());
    document.InitVars();
    EXPECT_TRUE(files.FileMenuOpened());
}

// Only five entries are shown, newest first. Re-adding " /d " is trimmed and moves the existing
// entry to the front rather than adding it twice. "/D" differs in case, so it is a new entry and
// pushes "/b" out. A blank path is ignored.
TEST(RecentFiles, KeepsFiveNewestFirstComparingWithCase) {
    RecentFiles recent;
    for (const char* path : {"/a", "/b", "/c", "/d", "/e", "/f"}) recent.Add(path);
    EXPECT_EQ(recent.Shown(), (std::vector<std::string>{"/f", "/e", "/d", "/c", "/b"}));
    recent.Add(" /d ");
    EXPECT_EQ(recent.Shown(), (std::vector<std::string>{"/d", "/f", "/e", "/c", "/b"}));
    recent.Add("/D");  // another file on Linux
    EXPECT_EQ(recent.Shown(), (std::vector<std::string>{"/D", "/d", "/f", "/e", "/c"}));
    recent.Add("  ");
    EXPECT_EQ(recent.Slot(0), "/D");
    EXPECT_EQ(RecentFiles::Caption(0, "/D"), "&1 /D");
    // The menu shows a path's "&" as written.
    EXPECT_EQ(RecentFiles::Caption(2, "/R&D/Q&&A.dsh"), "&3 /R&&D/Q&&&&A.dsh");
}

// Shown stops at the first empty slot, so "/c" in the third slot stays hidden while the second
// slot is empty.
TEST(RecentFiles, ShowsOnlyTheSlotsBeforeTheFirstEmptyOne) {
    RecentFiles recent;
    recent.SetSlot(0, "/a");
    recent.SetSlot(2, "/c");
    EXPECT_EQ(recent.Shown(), (std::vector<std::string>{"/a"}));
}

}  // namespace
}  // namespace dashboard::editor
