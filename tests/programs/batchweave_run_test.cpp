// Batchweave as a scheduler starts it: the real program, given a folder,
// without a display, running the real main program (found beside it) once
// per dashboard of a tree of example copies.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/stores/registry_store.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"
#include "support/isolated_environment.h"
#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;

// A run never waits for a person, so this only guards against a hung program.
constexpr int kRunLimitMilliseconds = 600000;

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
        fs::create_directories(RootFolder() / "home");
    }

    fs::path Tree() const { return RootFolder() / "dashboards"; }
    std::vector<fs::path> Dashboards() const {
        return {Tree() / "Example.dsh", Tree() / "Sites.dsh", Tree() / "plant two" / "Example.dsh",
                Tree() / "plant two" / "Sites.dsh"};
    }
    static fs::path PageOf(const fs::path& dashboard, const char* extension) {
        return dashboard.parent_path() / (dashboard.stem().string() + "_dsh." + extension);
    }

    // Runs Batchweave with `arguments` and no display, and waits for its end.
    ProgramRun Run(const QStringList& arguments) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert("HOME", QString::fromStdString((RootFolder() / "home").string()));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QString::fromStdString(RootFolder().string()));
        program.start(QString::fromStdString(test_support::FakeProgramPath("batchweave").string()),
                      arguments);
        ProgramRun run;
        run.finished = program.waitForFinished(kRunLimitMilliseconds);
        if (run.finished && program.exitStatus() == QProcess::NormalExit) {
            run.exitCode = program.exitCode();
        }
        run.standardError = program.readAllStandardError().toStdString();
        return run;
    }
    ProgramRun RunTree() const { return Run({QString::fromStdString(Tree().string())}); }

    static std::string Handshake(const char* key) {
        return platform::GetSetting("Batchweave", "Completed", key, "never written");
    }
};

TEST_F(BatchweaveRunTest, EveryDashboardOfTheTreeGetsItsPagesAndTheStatusIsZero) {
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
    const ProgramRun run = Run({"\"dashboards\""});  // as a scheduler may quote it
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(fs::exists(PageOf(Dashboards()[3], "jpg")));
}

TEST_F(BatchweaveRunTest, ABrokenDashboardIsNamedAndTheOthersAreStillMade) {
    const fs::path broken = Tree() / "plant two" / "Broken.dsh";
    std::ofstream(broken, std::ios::binary) << "\x89PNG\r\n\x1a\n not a dashboard";
    const ProgramRun run = RunTree();
    ASSERT_TRUE(run.finished);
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
    };
    for (const Case& c : cases) {
        if (c.foreignAssociation) {
            platform::RegisterFileAssociation(".dsh", "Another_Program", "\"/bin/true\" \"%1\"");
        }
        const ProgramRun run = Run(c.arguments);
        ASSERT_TRUE(run.finished) << c.name;
        EXPECT_EQ(run.exitCode, 2) << c.name << run.standardError;
        EXPECT_NE(run.standardError.find(c.message), std::string::npos)
            << c.name << run.standardError;
    }
    EXPECT_FALSE(fs::exists(PageOf(Dashboards()[0], "htm")));
}

}  // namespace
