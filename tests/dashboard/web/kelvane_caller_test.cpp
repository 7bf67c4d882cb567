/*
 * Tests how the dashboard calls its external Kelvane program, starting with the pure helpers:
 * option adjustment, argument order, list counting and list-file text. The caller itself runs
 * against a fake program that is registered for each test and logs each run's arguments, window
 * state and list-file contents. Environment variables make the fake answer with an error, cancel,
 * say nothing or reply late. Stored settings choose the path: the installed version decides
 * between one multi-open call and one call per file, and a run leaves its handshake settings
 * cleared or copied on.
 */
#include "dashboard/web/kelvane_caller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "dashboard/core/settings_keys.h"
#include "dashboard/web/kelvane_commands.h"
#include "platform/runtime/item_file.h"
#include "platform/services/process.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"
#include "web_test_support.h"

namespace dashboard::web {
namespace {

namespace opt = kelvane_options;
using test_support::FakeProgramLog;
using test_support::ScopedEnvironmentVariable;

// One row: the option value, the display value and the value AdjustKelvaneOptions must return.
struct OptionCase {
    Long options;
    Long display;
    Long adjusted;
};

// From the table: 5 with display 0 becomes 4, and 2 with display 3 becomes 6. 3 and 1 with display
// 3, and 2 and 14 with display 0, stay unchanged.
TEST(KelvaneOptions, Adjustments) {
    for (const OptionCase& c : {OptionCase{5, 0, 4}, OptionCase{2, 3, 6}, OptionCase{3, 3, 3},
                                OptionCase{2, 0, 2}, OptionCase{14, 0, 14}, OptionCase{1, 3, 1}}) {
        EXPECT_EQ(AdjustKelvaneOptions(c.options, c.display), c.adjusted) << c.options;
    }
    // Option value 3 gets a heading for each file, and 5 gets none.
    EXPECT_EQ(PerFileInfoText(3),
              "Updating, Saving, and Making HTML files for the following Kelvane file:");
    EXPECT_EQ(PerFileInfoText(5), "");
}

// The switches always come in this order. With multi-open the list file's path comes last;
// otherwise the single chart path comes last, and a path with a blank stays one argument.
TEST(KelvaneOptions, ArgumentsInTheirFixedOrder) {
    EXPECT_EQ(KelvaneArguments(15, true, "/t/list.tmp"),
              (std::vector<std::string>{"/htm", "/onlymicrocharts", "/save", "/multiopen",
                                        "/multiopeninfo", "/t/list.tmp"}));
    EXPECT_EQ(KelvaneArguments(9, false, "/d/a b.kvf"),
              (std::vector<std::string>{"/htm", "/d/a b.kvf"}));
}

// Entries split at tabs and at line breaks, and counting stops at the first empty entry, so a
// doubled tab ends the list after one file.
TEST(KelvaneOptions, ListFilesCountUpToTheFirstEmptyEntry) {
    EXPECT_EQ(CountListFiles("/a.kvf\t\t/b.kvf\t"), 1);
    EXPECT_EQ(CountListFiles("/a.kvf\t/b.kvf\r\n/c.kvf"), 3);
    EXPECT_EQ(CountListFiles(""), 0);
}

// With 10 the list starts with the info line, tab kept, and the value line, and each file is
// followed by its name after a tab, the names being split at "\r". The third file has no name, so
// only the tab follows it. With 1 the info line is dropped and files carry no names.
TEST(KelvaneOptions, ListFileWithInformationLines) {
    EXPECT_EQ(MultiOpenListText(10, "NoUpdate\t", "123.5", "/a.kvf\t/b.kvf\t/c.kvf\t", "A\rB", 3),
              "NoUpdate\t\r\n123.5\r\n/a.kvf\tA\r\n/b.kvf\tB\r\n/c.kvf\t\r\n");
    EXPECT_EQ(MultiOpenListText(1, "ignored", "7", "/a.kvf\t", "", 1), "7\r\n/a.kvf\r\n");
}

class KelvaneCallerTest : public test::WebTest {
  protected:
    // The log is made after the base SetUp, once the test's folder exists. Only "a b.kvf" and
    // "c.spc" are written; Nested.dsh and missing.kvf are dials without files. Dials 0 and 3 are
    // the two chart dials and get names.
    void SetUp() override {
        WebTest::SetUp();
        log.emplace(RootFolder());
        test_support::RegisterFakeChartingProgram();
        document.strKelvaneCommand = "\"" + test_support::FakeProgramPath("fake_kelvane").string() + "\"";
        document.strFilePath = Root() + "/Dash.dsh";
        for (const char* name : {"a b.kvf", "c.spc"}) {
            platform::ReplaceFileAtomically(Root() + "/" + name, "x");
        }
        document.AddDial("a b.kvf", 0);
        document.AddDial("Nested.dsh", 0);
        document.AddDial("missing.kvf", 0);
        document.AddDial("c.spc", 1);
        document.Dial(0).strDialName = "First";
        document.Dial(3).strDialName = "Second";
    }
    // Records an installation whose version is part of the key name; each test picks a version to
    // choose the calling path.
    void InstallVersion(const std::string& version) {
        platform::SaveSetting("Kelvane", "Installations", "AppExeName" + version, "x");
    }
    void TearDown() override {
        // The log is dropped before the base teardown removes its folder.
        log.reset();
        WebTest::TearDown();
    }
    // Made once the test's own folder exists.
    std::optional<FakeProgramLog> log;
};

// Only existing chart files are listed, each ending in a tab, and their dial names each end in
// "\r".
TEST_F(KelvaneCallerTest, ChartFileListSkipsOtherAndMissingFiles) {
    EXPECT_EQ(ChartFileListForDials(document), Root() + "/a b.kvf\t" + Root() + "/c.spc\t");
    EXPECT_EQ(DialNamesForChartFiles(document), "First\rSecond\r");
}

// Version 0003.0009.0455 gets a single multi-open call with window state "1". The list file's
// first line is a call id, and the cancel-or-error setting keyed on it must be gone afterwards.
// The temporary list file is deleted, kMultiInstanceUse ends at "-1", and the temp folder setting
// is copied to kFolderAsSetByDashboard.
TEST_F(KelvaneCallerTest, MultiOpenCallRecordsArgumentsAndListFileAndClearsTheHandshake) {
    InstallVersion("0003.0009.0455");
    SaveSetting(settings::kMultiInstanceUse, "1");
    SaveSetting(settings::kFolderAsSetByDashboardTemp, "/web/files");
    EXPECT_TRUE(MultiCallerKelvaneFilesForDials(document, opt::kHtml | opt::kSave));
    const auto runs = log->Runs();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].arguments.size(), 4u);
    EXPECT_EQ(runs[0].arguments[0], "/htm");
    EXPECT_EQ(runs[0].arguments[1], "/save");
    EXPECT_EQ(runs[0].arguments[2], "/multiopen");
    EXPECT_EQ(runs[0].windowState, "1");
    ASSERT_TRUE(runs[0].listFile);
    const std::string& list = *runs[0].listFile;
    const std::size_t firstLineEnd = list.find("\r\n");
    const std::string callId = list.substr(0, firstLineEnd);
    EXPECT_EQ(list.substr(firstLineEnd + 2), Root() + "/a b.kvf\r\n" + Root() + "/c.spc\r\n");
    EXPECT_EQ(platform::GetSetting("Kelvane", "Jpeg", callId + "MultiJpegCancelOrError", "none"),
              "none");
    EXPECT_FALSE(std::filesystem::exists(runs[0].arguments[3]));
    EXPECT_EQ(ReadSetting(settings::kMultiInstanceUse), "-1");
    EXPECT_EQ(ReadSetting(settings::kFolderAsSetByDashboard), "/web/files");
}

// An error answer fails the call and posts exactly one fixed prompt.
TEST_F(KelvaneCallerTest, AnErrorAnswerFailsTheCallWithAMessage) {
    InstallVersion("0004.0000.0000");
    const ScopedEnvironmentVariable answer("SPC_FAKE_ANSWER", "Disk full");
    EXPECT_FALSE(MultiCallerKelvaneFilesForDials(document, opt::kHtml));
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0],
              "Kelvane experienced an error opening some files. The Vedivurev display may not "
              "function properly.");
}

// A "Cancelled" answer fails the call without any prompt.
TEST_F(KelvaneCallerTest, ACancelledAnswerCountsAsCancelledWithoutAMessage) {
    InstallVersion("0004.0000.0000");
    const ScopedEnvironmentVariable answer("SPC_FAKE_ANSWER", "Cancelled");
    EXPECT_FALSE(MultiCallerKelvaneFilesForDials(document, opt::kHtml));
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(KelvaneCallerTest, AProgramThatEndsWithoutAnsweringIsAnError) {
    InstallVersion("0004.0000.0000");
    const ScopedEnvironmentVariable noAnswer("SPC_FAKE_NO_ANSWER", "1");
    EXPECT_FALSE(MultiCallerKelvaneFilesForDials(document, opt::kHtml));
    EXPECT_EQ(Prompts().size(), 1u);
}

// A 0.3 second limit against a 3000 ms delay. The first prompt starts with the time-out text.
TEST_F(KelvaneCallerTest, ATimeOutFailsTheCallAndLeavesTheProgramRunning) {
    InstallVersion("0004.0000.0000");
    SaveSetting(settings::kKelvaneTimeoutSeconds, "0.3");
    const ScopedEnvironmentVariable delay("SPC_FAKE_DELAY_MS", "3000");
    EXPECT_FALSE(MultiCallerKelvaneFilesForDials(document, opt::kHtml));
    ASSERT_GE(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].rfind("Kelvane did not finish within", 0), 0u);
}

// One version below the multi-open one, each chart file gets its own run with window state "6", in
// dial order.
TEST_F(KelvaneCallerTest, OlderProgramsAreCalledOncePerFileMinimised) {
    InstallVersion("0003.0009.0454");
    EXPECT_TRUE(MultiCallerKelvaneFilesForDials(document, opt::kHtml));
    const auto runs = log->Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].arguments, (std::vector<std::string>{"/htm", Root() + "/a b.kvf"}));
    EXPECT_EQ(runs[1].arguments, (std::vector<std::string>{"/htm", Root() + "/c.spc"}));
    EXPECT_EQ(runs[0].windowState, "6");
}

// With the installation check on and no version recorded, this option mix is refused before any
// run, and the prompt carries the value 9.
TEST_F(KelvaneCallerTest, AnInvalidPerFileOptionFailsWithAMessage) {
    SaveSetting(settings::kInstallationsDoNotCheck, "0");
    EXPECT_FALSE(MultiCallerKelvaneFilesForDials(document, opt::kHtml | opt::kMultiOpenInfo));
    EXPECT_TRUE(log->Runs().empty());
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].rfind("(Internal Error) KelvaneMultiCallerOptions has been incorrectly "
                                 "set=9 . ",
                                 0),
              0u);
}

// An empty quoted command skips the step: the call still succeeds, nothing runs and one note is
// posted.
TEST_F(KelvaneCallerTest, NoChartingProgramSkipsTheStepWithOneNote) {
    document.strKelvaneCommand = "\"\"";
    EXPECT_TRUE(MultiCallerKelvaneFilesForDials(document, opt::kHtml));
    EXPECT_TRUE(log->Runs().empty());
    EXPECT_EQ(Prompts().size(), 1u);
}

// With both chart files pointing at missing names there is nothing to run, so the call succeeds
// silently.
TEST_F(KelvaneCallerTest, NothingToRunIsDone) {
    document.Dial(0).strFileName = "gone.kvf";
    document.Dial(3).strFileName = "gone.spc";
    EXPECT_TRUE(MultiCallerKelvaneFilesForDials(document, opt::kHtml));
    EXPECT_TRUE(log->Runs().empty());
    EXPECT_TRUE(Prompts().empty());
}

// The queued Yes answers the confirmation. The run saves with the info switch, and the list pairs
// each file with its dial name after the info header line.
TEST_F(KelvaneCallerTest, MicroChartTitlesPassTheDialNames) {
    InstallVersion("0004.0000.0000");
    messages->QueueAnswer(platform::message_answer::kYes);
    EXPECT_TRUE(SetMicroChartTitlesFromDialNames(document));
    const auto runs = log->Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].arguments[0], "/save");
    EXPECT_EQ(runs[0].arguments[2], "/multiopeninfo");
    const std::string& list = *runs[0].listFile;
    EXPECT_EQ(list.rfind("NoUpdate\tMicroChartTitle1stTABWithFilename\t\r\n", 0), 0u);
    EXPECT_NE(list.find(Root() + "/a b.kvf\tFirst\r\n" + Root() + "/c.spc\tSecond\r\n"),
              std::string::npos);
}

// Answering No returns false before any run.
TEST_F(KelvaneCallerTest, MicroChartTitlesAskFirst) {
    messages->QueueAnswer(platform::message_answer::kNo);
    EXPECT_FALSE(SetMicroChartTitlesFromDialNames(document));
    EXPECT_TRUE(log->Runs().empty());
}

// Each call flips the stored value between "-1" and "0", starting from unset.
TEST_F(KelvaneCallerTest, ManualShrinkToggles) {
    ToggleManualShrink();
    EXPECT_EQ(ReadSetting(settings::kUseManualShrink), "-1");
    ToggleManualShrink();
    EXPECT_EQ(ReadSetting(settings::kUseManualShrink), "0");
}

}  // namespace
}  // namespace dashboard::web
