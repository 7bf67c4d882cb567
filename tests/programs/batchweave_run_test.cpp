// Batchweave as a scheduler starts it: the real program, given a folder,
// without a display, running the real main program (found beside it) once
// per dashboard of a tree of example copies.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "batchweave/logic/folder_search.h"
#include "platform/stores/registry_store.h"
#include "platform/stores/settings.h"
#include "support/deep_tree.h"
#include "support/enforced_permissions.h"
#include "support/fake_programs.h"
#include "support/isolated_environment.h"
#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;

// A run never waits for a person, so this only guards against a hung program.
constexpr int kRunLimitMilliseconds = 600000;

// finished is false when the time limit ran out. exitCode stays -1 unless the program ended
// normally. standardError is read in every case.
struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    std::string standardError;
};

class BatchweaveRunTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        const fs::path examples = test_support::ExamplesFolder();
        // The examples twice: at the top and one level down, as a scheduler's
        // folder of dashboard folders would hold them.
        fs::copy(examples, Tree(), fs::copy_options::recursive);
        fs::copy(examples, Tree() / "plant two", fs::copy_options::recursive);
        // Run points HOME at this folder, so the program's per-user files stay inside the test's
        // root folder.
        fs::create_directories(RootFolder() / "home");
    }

    fs::path Tree() const { return RootFolder() / "dashboards"; }
    // The four dashboards the copied examples provide, two at each level. Tests index into it: [0]
    // is the top Example.dsh and [3] is "plant two/Sites.dsh".
    std::vector<fs::path> Dashboards() const {
        return {Tree() / "Example.dsh", Tree() / "Sites.dsh", Tree() / "plant two" / "Example.dsh",
                Tree() / "plant two" / "Sites.dsh"};
    }
    // Example: "dashboards/Sites.dsh" with "jpg" gives "dashboards/Sites_dsh.jpg".
    static fs::path PageOf(const fs::path& dashboard, const char* extension) {
        return dashboard.parent_path() / (dashboard.stem().string() + "_dsh." + extension);
    }

    // Runs Batchweave with `arguments` and no display, and waits for its end.
    ProgramRun Run(const QStringList& arguments) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // All three variables go, so the program cannot find a display or be steered to another
        // platform, as under a scheduler.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert("HOME", QString::fromStdString((RootFolder() / "home").string()));
        QProcess program;
        program.setProcessEnvironment(environment);
        // The working folder is the root, so relative arguments such as "dashboards" or "Plant "
        // resolve inside it.
        program.setWorkingDirectory(QString::fromStdString(RootFolder().string()));
        program.start(QString::fromStdString(test_support::FakeProgramPath("batchweave").string()),
                      arguments);
        ProgramRun run;
        // waitForFinished returns false on timeout, and finished then stays false.
        run.finished = program.waitForFinished(kRunLimitMilliseconds);
        // A crash is not a normal exit, so exitCode keeps -1 and never matches an expected 0, 1 or
        // 2.
        if (run.finished && program.exitStatus() == QProcess::NormalExit) {
            run.exitCode = program.exitCode();
        }
        run.standardError = program.readAllStandardError().toStdString();
        return run;
    }
    ProgramRun RunTree() const { return Run({QString::fromStdString(Tree().string())}); }

    // The default is not empty, so an expected "" tells a key left empty apart from one never
    // written.
    static std::string Handshake(const char* key) {
        return platform::GetSetting("Batchweave", "Completed", key, "never written");
    }
};

TEST_F(BatchweaveRunTest, EveryDashboardOfTheTreeGetsItsPagesAndTheStatusIsZero) {
    // The whole tree is made in one run. The main program is reported as found beside Batchweave,
    // and both handshake keys end empty.
    const ProgramRun run = RunTree();
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    for (const fs::path& dashboard : Dashboards()) {
        EXPECT_TRUE(fs::exists(PageOf(dashboard, "htm"))) << dashboard;
        EXPECT_GT(fs::file_size(PageOf(dashboard, "jpg")), 0u) << dashboard;
    }
    EXPECT_NE(run.standardError.find("beside Batchweave"), std::string::npos) << run.standardError;
    EXPECT_EQ(Handshake("From"), "");
    EXPECT_EQ(Handshake("To"), "");
}

TEST_F(BatchweaveRunTest, AFolderNamedRelativeToTheWorkingFolderIsMadeFull) {
    // The quotes are part of the argument. The folder must still be found relative to the working
    // folder, as shown by a page made for the deeper "plant two/Sites.dsh".
    const ProgramRun run = Run({"\"dashboards\""});  // as a scheduler may quote it
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(fs::exists(PageOf(Dashboards()[3], "jpg")));
}

TEST_F(BatchweaveRunTest, ABrokenDashboardIsNamedAndTheOthersAreStillMade) {
    const fs::path broken = Tree() / "plant two" / "Broken.dsh";
    // The file has the dashboard extension but content no dashboard holds, so only this one fails.
    std::ofstream(broken, std::ios::binary) << "\x89PNG\r\n\x1a\n not a dashboard";
    const ProgramRun run = RunTree();
    ASSERT_TRUE(run.finished);
    // One failed dashboard makes the status 1 rather than 2. The loop below checks that the other
    // four were still made.
    EXPECT_EQ(run.exitCode, 1) << run.standardError;
    EXPECT_NE(run.standardError.find("no web pages made for " + broken.string()), std::string::npos)
        << run.standardError;
    for (const fs::path& dashboard : Dashboards()) {
        EXPECT_TRUE(fs::exists(PageOf(dashboard, "jpg"))) << dashboard;
    }
    EXPECT_EQ(Handshake("From"), "");  // the main program emptied it on its way out
}

TEST_F(BatchweaveRunTest, NoRunEndsWithStatusTwo) {
    struct Case {
        const char* name;
        QStringList arguments;
        bool foreignAssociation;
        const char* message;
    };
    // Four runs that cannot start work at all: a missing folder, a .dsh association owned by
    // another program, no argument with no display, and a folder name outside Windows-1252.
    const Case cases[] = {
        {"MissingFolder",
         {QString::fromStdString((RootFolder() / "none").string())},
         false,
         "does not exist"},
        {"ForeignAssociation",
         {QString::fromStdString(Tree().string())},
         true,
         "The default program to open the dashboard '.dsh' files is not The Orvane."},
        {"NoFolderNoDisplay", {}, false, "usage: batchweave [folder]"},
        {"FolderNameWindows1252CannotHold",
         {QString::fromStdString((RootFolder() / "\xE5\x93\x81\xE8\xB3\xAA").string())},
         false,
         "\\u54C1\\u8CEA\" contains characters that this program cannot handle"},
    };
    for (const Case& c : cases) {
        if (c.foreignAssociation) {
            // The registration is not undone, so the cases after this one also run with the
            // foreign association in place. Each still expects its own message.
            platform::RegisterFileAssociation(".dsh", "Another_Program", "\"/bin/true\" \"%1\"");
        }
        const ProgramRun run = Run(c.arguments);
        ASSERT_TRUE(run.finished) << c.name;
        EXPECT_EQ(run.exitCode, 2) << c.name << run.standardError;
        EXPECT_NE(run.standardError.find(c.message), std::string::npos)
            << c.name << run.standardError;
    }
    // None of the runs made a page, even the one given the real tree.
    EXPECT_FALSE(fs::exists(PageOf(Dashboards()[0], "htm")));
}

// A folder name is used as given: "Plant " (a trailing blank) is not "Plant".
TEST_F(BatchweaveRunTest, AFolderNameIsUsedAsGivenBlanksIncluded) {
    struct Case {
        const char* name;
        bool withTrailingBlank;  // whether "Plant " exists beside "Plant"
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"OnlyPlant", false, 2, "\" does not exist."},
        {"Both", true, 0, "batchweave: using"},
    };
    const fs::path plant = RootFolder() / "Plant";
    const fs::path blank = RootFolder() / "Plant ";
    // "Plant" always exists. "Plant " exists only from the Both case on, since the copy is made
    // inside the loop and never removed.
    fs::copy(test_support::ExamplesFolder(), plant, fs::copy_options::recursive);
    for (const Case& c : cases) {
        if (c.withTrailingBlank)
            fs::copy(test_support::ExamplesFolder(), blank, fs::copy_options::recursive);
        // The trailing blank is kept. Trimming it would select "Plant", which the last check
        // forbids in both cases.
        const ProgramRun run = Run({"Plant "});  // relative to the working folder
        ASSERT_TRUE(run.finished) << c.name;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << run.standardError;
        EXPECT_NE(run.standardError.find(c.message), std::string::npos)
            << c.name << run.standardError;
        if (!c.withTrailingBlank) {
            // The message names the full path with the blank, so the name was made full without
            // being trimmed.
            EXPECT_NE(
                run.standardError.find("The folder \"" + blank.string() + "\" does not exist."),
                std::string::npos)
                << run.standardError;
        } else {
            EXPECT_GT(fs::file_size(PageOf(blank / "Example.dsh", "jpg")), 0u) << c.name;
        }
        EXPECT_FALSE(fs::exists(PageOf(plant / "Example.dsh", "htm"))) << c.name;
    }
}

// Every dashboard found and not made is named, and the status is 1; the
// others are still made.
TEST_F(BatchweaveRunTest, DashboardsFoundButNotProcessedAreNamedAndMakeTheStatusOne) {
    struct Case {
        const char* name;
        std::function<std::string()> make;  // makes the dashboard, returns what names it
    };
    // Declared outside the cases so the deep tree lives through the run that follows make().
    // reset() then deletes it.
    std::unique_ptr<test_support::DeepTree> deep;
    const Case cases[] = {
        {"DeeperThanTheLongestPath",
         [&] {
             // One level past the longest openable path, so the program must report the path
             // instead of opening it. The message names the 4095-byte limit.
             deep = std::make_unique<test_support::DeepTree>(
                 Tree() / "deep", batchweave::kLongestOpenablePath + 1, ".dsh");
             return "The path of \"" + deep->File() + "\" is longer than the 4095 bytes";
         }},
        {"FolderNameWindows1252CannotHold",
         [&] {
             fs::create_directories(Tree() / "\xE5\x93\x81\xE8\xB3\xAA");
             std::ofstream(Tree() / "\xE5\x93\x81\xE8\xB3\xAA" / "Line.dsh") << "x";
             return "The name \"" + Tree().string() + "/\\u54C1\\u8CEA\" contains characters";
         }},
        {"FileNameWindows1252CannotHold",
         [&] {
             std::ofstream(Tree() / "plant two" / "\xE5\x93\x81\xE8\xB3\xAA.dsh") << "x";
             return "The name \"" + (Tree() / "plant two").string() +
                    "/\\u54C1\\u8CEA.dsh\" contains characters";
         }},
    };
    for (const Case& c : cases) {
        const std::string named = c.make();
        const ProgramRun run = RunTree();
        // Each case's leftovers are removed before any assertion, so an earlier case's extra
        // dashboard never shows up in a later run. Removing paths that do not exist is harmless.
        deep.reset();
        fs::remove_all(Tree() / "\xE5\x93\x81\xE8\xB3\xAA");
        fs::remove(Tree() / "plant two" / "\xE5\x93\x81\xE8\xB3\xAA.dsh");
        ASSERT_TRUE(run.finished) << c.name;
        EXPECT_EQ(run.exitCode, 1) << c.name << run.standardError;
        EXPECT_NE(run.standardError.find(named), std::string::npos) << c.name << run.standardError;
        for (const fs::path& dashboard : Dashboards()) {
            // The four real dashboards are made in every case despite the one named above.
            EXPECT_GT(fs::file_size(PageOf(dashboard, "jpg")), 0u) << c.name << dashboard;
        }
    }
}

// A subfolder that can be listed but not searched (mode 444): its dashboard
// is named on standard error, its pages are not made and the status is 1,
// also when it is the only dashboard found (no "No files found" then); the
// others are still made. Run without the superuser's way past permissions.
TEST_F(BatchweaveRunTest, ADashboardInAFolderThatCannotBeSearchedIsNamedAndMakesTheStatusOne) {
    struct Case {
        const char* name;
        fs::path top;  // the folder Batchweave is given
        bool othersMade;
    };
    // AloneInItsTree gives a fresh folder whose only dashboard is the locked one. BesideOthers
    // puts the locked folder inside the tree.
    const Case cases[] = {
        {"AloneInItsTree", RootFolder() / "alone", false},
        {"BesideOthers", Tree(), true},
    };
    for (const Case& c : cases) {
        const fs::path locked = c.top / "locked";
        fs::create_directories(locked);
        fs::copy_file(Tree() / "Example.dsh", locked / "Example.dsh");
        // Read without execute: the folder's entries can be listed, but the file inside cannot be
        // reached, so the dashboard is found yet cannot be examined.
        fs::permissions(locked,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        ProgramRun run;
        // Returns false when permissions would not be enforced for the run, as for the superuser,
        // who can search any folder.
        const bool ran = test_support::RunWithPermissionsEnforced(
            [&] { run = Run({QString::fromStdString(c.top.string())}); });
        // Permissions are restored before the skip or any assertion, so the folder can always be
        // removed afterwards.
        fs::permissions(locked, fs::perms::owner_all);
        if (!ran) GTEST_SKIP() << "the superuser searches every folder";
        ASSERT_TRUE(run.finished) << c.name;
        EXPECT_EQ(run.exitCode, 1) << c.name << run.standardError;
        EXPECT_NE(run.standardError.find("The dashboard \"" + (locked / "Example.dsh").string() +
                                         "\" could not be examined (Permission denied); its "
                                         "web pages were not made."),
                  std::string::npos)
            << c.name << run.standardError;
        // The found-but-locked dashboard counts as found, so the "No files found" message must not
        // appear even when it is the only one.
        EXPECT_EQ(run.standardError.find("No files found"), std::string::npos) << c.name;
        EXPECT_FALSE(fs::exists(PageOf(locked / "Example.dsh", "htm"))) << c.name;
        for (const fs::path& dashboard : Dashboards()) {
            // When the fresh folder is given, the tree is never visited and none of its pages
            // exist. When the tree is given, all four are made.
            EXPECT_EQ(fs::exists(PageOf(dashboard, "jpg")), c.othersMade) << c.name << dashboard;
        }
        // The locked folder is removed so the next case starts with only its own.
        fs::remove_all(locked);
    }
}

}  // namespace
