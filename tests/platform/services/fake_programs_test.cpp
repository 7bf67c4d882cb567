// The stand-in outside programs behave as the tests of the programs rely on.
#include "tests/support/fake_programs.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <fstream>

#include "platform/services/outside_programs.h"
#include "platform/services/process.h"
#include "platform/stores/registry_store.h"
#include "platform/stores/settings.h"
#include "tests/support/isolated_environment.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_support::FakeProgramLog;
using test_support::FakeProgramPath;
using test_support::FakeRun;
using test_support::ScopedEnvironmentVariable;

// Value name in the Kelvane/Jpeg settings where the fake charting program leaves its answer after
// a multi-open run; it begins with the same text the list files here carry on their second line.
constexpr char kHandshakeKey[] = "45296.5MultiJpegCancelOrError";

// Each test gets a fresh isolated root folder, a run log built on that folder, and the fake
// programs registered, so the association, updater and office runner commands point at the fake
// binaries.
class FakeProgramsTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        // The log is made after the base SetUp because it needs the root folder the base class
        // provides.
        log_.emplace(RootFolder());
        test_support::RegisterFakePrograms();
    }
    void TearDown() override {
        // Torn down in the reverse order of SetUp, so the log goes before the isolated environment
        // it was built on.
        log_.reset();
        IsolatedTest::TearDown();
    }

    // The charting program as the association names it.
    static std::string ChartingProgram() {
        // Keeps only the program part of the registered open command: for "<bin>fake_kelvane" "%1"
        // this is <bin>fake_kelvane, without the %1 argument.
        return SplitCommandLine(GetAssociationOpenCommand(".kvf")).program;
    }

    void RunKelvane(const std::vector<std::string>& arguments) {
        // The fake logs the window state it was started with;
        // MultiOpenRecordsTheListWritesPagesAndAnswers expects "6" for kMinimizedNoFocus. ASSERT_*
        // here returns from this helper only, and the calling test carries on with the failure
        // recorded.
        const ProgramStart start =
            StartProgram(ChartingProgram(), arguments, WindowState::kMinimizedNoFocus);
        ASSERT_TRUE(start.Started()) << start.errorDescription;
        ASSERT_TRUE(WaitForProcess(start.processId, 30.0));
    }

    std::string WriteListFile(const std::string& bytes) {
        // Every call writes to the same file name in the root folder, so each list replaces the
        // one before.
        const fs::path list = RootFolder() / "ovk1A2B3C.tmp";
        std::ofstream(list, std::ios::binary) << bytes;
        return list.string();
    }

    std::string Chart(const std::string& name) { return (RootFolder() / name).string(); }

    std::optional<FakeProgramLog> log_;
};

TEST_F(FakeProgramsTest, RegistrationPointsAtTheStandIns) {
    // FakeProgramPath of an empty name yields the fakes' folder ending in a separator, so
    // appending a program name gives its full path.
    const std::string bin = FakeProgramPath("").string();
    EXPECT_EQ(GetAssociationOpenCommand(".kvf"), "\"" + bin + "fake_kelvane\" \"%1\"");
    EXPECT_EQ(RegisteredUpdaterPath(), bin + "fake_updater");
    // Both office application constants must resolve to the one fake runner command, quoted path
    // plus quoted %1.
    EXPECT_EQ(OfficeRunnerOpenCommand(kWordApplication),
              "\"" + bin + "fake_office_runner\" \"%1\"");
    EXPECT_EQ(OfficeRunnerOpenCommand(kPowerPointApplication),
              OfficeRunnerOpenCommand(kWordApplication));
}

TEST_F(FakeProgramsTest, MultiOpenRecordsTheListWritesPagesAndAnswers) {
    const fs::path pages = RootFolder() / "pages";
    fs::create_directory(pages);
    // With SPC_FAKE_WRITE_PAGES set, the fake is expected to write one page per listed chart into
    // the folder this setting names; a trailing slash is added to the folder.
    SaveSetting("Kelvane", "Jpeg", "FolderAsSetByDashboard", pages.string() + "/");
    // Lines end in CRLF: an option line of tab-separated words, the second line, then one line per
    // chart as path, tab, title; the second chart has an empty title and a space in its name.
    const std::string list = "NoUpdate\tMicroChartTitle1stTABWithFilename\t\r\n45296.5\r\n" +
                             Chart("a.kvf") + "\tDial A\r\n" + Chart("b c.kvf") + "\t\r\n";
    const std::string listFile = WriteListFile(list);
    const ScopedEnvironmentVariable writePages("SPC_FAKE_WRITE_PAGES", "1");

    RunKelvane({"/htm", "/multiopen", "/multiopeninfo", listFile});

    // Exactly one run is expected, with its arguments, window state and a copy of the list file's
    // bytes.
    const std::vector<FakeRun> runs = log_->Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].program, "fake_kelvane");
    EXPECT_EQ(runs[0].windowState, "6");
    EXPECT_EQ(runs[0].arguments,
              (std::vector<std::string>{"/htm", "/multiopen", "/multiopeninfo", listFile}));
    EXPECT_EQ(runs[0].listFile, list);
    // Each page takes the chart's name with .htm for .kvf: a.kvf gives a.htm and "b c.kvf" gives
    // "b c.htm", so a space in the name must survive.
    EXPECT_TRUE(fs::exists(pages / "a.htm"));
    EXPECT_TRUE(fs::exists(pages / "b c.htm"));
    // With no answer chosen through the environment the fake stores ok; the default (none) would
    // show that nothing was written.
    EXPECT_EQ(GetSetting("Kelvane", "Jpeg", kHandshakeKey, "(none)"), "ok");
}

TEST_F(FakeProgramsTest, HandshakeAnswerIsChosenByTheTest) {
    const std::string listFile = WriteListFile("45296.5\r\n" + Chart("a.kvf") + "\r\n");
    // std::nullopt is passed for a variable the case does not set; the last case asks for no
    // answer at all, so (none) is expected.
    struct Case {
        std::optional<std::string> answer;
        std::optional<std::string> noAnswer;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"cancelled", std::nullopt, "cancelled"},
        {"Error 7", std::nullopt, "Error 7"},
        {std::nullopt, "1", "(none)"},
    };
    for (const Case& c : cases) {
        // Clearing the section before each run keeps a value left by the previous case from
        // deciding this one.
        DeleteSetting("Kelvane", "Jpeg");
        const ScopedEnvironmentVariable answer("SPC_FAKE_ANSWER", c.answer);
        const ScopedEnvironmentVariable noAnswer("SPC_FAKE_NO_ANSWER", c.noAnswer);
        RunKelvane({"/save", "/multiopen", listFile});
        EXPECT_EQ(GetSetting("Kelvane", "Jpeg", kHandshakeKey, "(none)"), c.expected);
    }
    // Each of the three runs had a list file, so the fake must have kept non-empty bytes for every
    // one.
    for (const FakeRun& run : log_->Runs()) EXPECT_FALSE(run.listFile->empty());
}

TEST_F(FakeProgramsTest, SingleChartPageIsWrittenBesideTheChart) {
    const ScopedEnvironmentVariable writePages("SPC_FAKE_WRITE_PAGES", "1");
    // /htm writes sales.htm beside the chart; /save with the same environment writes no other.htm,
    // so pages depend on the switch as well as the variable.
    RunKelvane({"/htm", Chart("sales.kvf")});
    EXPECT_TRUE(fs::exists(RootFolder() / "sales.htm"));
    RunKelvane({"/save", Chart("other.kvf")});
    EXPECT_FALSE(fs::exists(RootFolder() / "other.htm"));
    // A lone chart path is not a list file, so the first run logs no list bytes.
    EXPECT_FALSE(log_->Runs()[0].listFile.has_value());
}

TEST_F(FakeProgramsTest, CheckVersionRecordsTheInstalledVersion) {
    const ScopedEnvironmentVariable version("SPC_FAKE_VERSION", "0004.0000.0000");
    RunKelvane({"/checkversion"});
    const auto installations = GetAllSettings("Kelvane", "Installations");
    ASSERT_EQ(installations.size(), 1u);
    // The recorded value name joins AppExeName and the version from SPC_FAKE_VERSION:
    // AppExeName0004.0000.0000.
    EXPECT_EQ(installations[0].first, "AppExeName0004.0000.0000");
}

TEST_F(FakeProgramsTest, ExitCodeAndDelayAreChosenByTheTest) {
    const ScopedEnvironmentVariable code("SPC_FAKE_EXIT_CODE", "3");
    const ScopedEnvironmentVariable delay("SPC_FAKE_DELAY_MS", "50");
    // Each fake is run directly with no arguments through QProcess::execute, which returns the
    // exit code; all three must honour the exit code and delay variables and log their run, giving
    // three log entries.
    for (const char* fake : {"fake_kelvane", "fake_updater", "fake_office_runner"}) {
        EXPECT_EQ(QProcess::execute(QString::fromStdString(FakeProgramPath(fake).string()), {}), 3)
            << fake;
    }
    EXPECT_EQ(log_->Runs().size(), 3u);
}

}  // namespace
}  // namespace platform
