/*
 * Tests for EditorStartup::Load and two free startup functions. RecordingHost stands in for both
 * hosts and appends a label to steps for each hook it is given, so a test can compare the order of
 * calls and count them; its flags choose how the splash and web-page hooks turn out. StartupTest
 * installs a recording message service before each test and removes it after, then wires a
 * document, editor state, web settings, FileCommands and EditorStartup to one shared host.
 * Settings written by Load, such as the splash date, the JPEG quality and the handshake pair, are
 * read back to check what a run left behind.
 */
#include "dashboard/editor/logic/startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "dashboard/core/dashboard_file.h"
#include "dashboard/core/settings_keys.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/stores/settings.h"
#include "support/isolated_environment.h"

namespace dashboard::editor {
namespace {

// Each hook that matters to the order pushes its label onto steps; the hooks that are not checked
// return fixed values or do nothing.
class RecordingHost : public StartupHost, public FileCommandHost {
  public:
    // Returning false stands for a splash nobody saw, and the last-shown setting then stays empty,
    // so the splash is still due next time.
    bool ShowSplash() override {
        steps.push_back("splash");
        return splashSeen;
    }
    // The first test checks that the fifth value, 255, reaches document.sngGridMeasures[4].
    std::array<Single, 5> GridMeasures() override {
        steps.push_back("grid");
        return {90, 60, 105, 105, 255};
    }
    std::shared_ptr<DialLocator> CreateDashboardObject() override {
        steps.push_back("dashboard object");
        return nullptr;
    }
    // Raises error 429 so the first test can check that Load reports it with the location
    // "creating kelvane reader" and still goes on to set up the screen.
    std::shared_ptr<ChartFileInspector> CreateChartReader() override {
        steps.push_back("chart reader");
        platform::RaiseError(429, "", "ActiveX component can't create object");
    }
    void SetupScreen() override { steps.push_back("setup screen"); }
    // Records the program and its arguments as one step; onStart lets a test act at the moment the
    // program is started.
    platform::ProgramStart StartProgram(const std::string& program,
                                        const std::vector<std::string>& arguments) override {
        std::string text = "start " + program;
        for (const auto& a : arguments) text += " " + a;
        steps.push_back(text);
        if (onStart) onStart();
        return {};
    }
    void WaitSeconds(Single) override { steps.push_back("wait"); }
    void ShowTipsIfWanted() override { steps.push_back("tips"); }
    std::string ProgramFolder() override { return "/opt/orvane/bin"; }
    // Throwing std::bad_alloc is how the out-of-memory test makes Load report error 7; otherwise
    // webPagesMade decides whether a /jpeg run ends with status 0.
    bool MakeWebPages(bool) override {
        steps.push_back("web pages");
        if (webPagesOutOfMemory) throw std::bad_alloc();
        return webPagesMade;
    }
    // These overloads record nothing, so they never show in steps.
    void SetupScreen(bool) override {}
    void GenerateDialsOrder() override {}

    // Never cleared between Load calls in a test, so counts add up across them; the splash test
    // counts 2 over four loads.
    std::vector<std::string> steps;
    bool webPagesMade = false;
    bool webPagesOutOfMemory = false;
    bool splashSeen = true;
    std::function<void()> onStart;
};

class StartupTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages);
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }
    // A fixed default date keeps the splash decision independent of the clock.
    LoadResult Load(std::string_view line, platform::Date now = platform::DateSerial(2024, 3, 15)) {
        return startup.Load(line, now);
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& m : messages->Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
    // The saved title "Saved" lets a test tell that this file, and not a fresh document, was
    // opened.
    std::string WriteDashboard(const std::string& name) {
        DashboardDocument saved;
        saved.InitVars();
        saved.strTitle = "Saved";
        saved.strFilePath = (RootFolder() / name).string();
        EXPECT_TRUE(SaveData(saved, ""));
        return saved.strFilePath;
    }

    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
    DashboardDocument document;
    EditorState state;
    WebSettings web;
    RecordingHost host;
    // Members are built in declaration order, and files and startup take the members above them,
    // so these two must stay last.
    FileCommands files{document, state.recent, web, host};
    EditorStartup startup{document, state, web, files, host};
};

// The empty command line runs the steps in order. The failing chart reader gives the first prompt
// and the later steps still run.
TEST_F(StartupTest, StepsRunInOrderAndAFailedStepIsReportedAndPassedOver) {
    Load("");
    EXPECT_EQ(host.steps, (std::vector<std::string>{"splash", "grid", "dashboard object",
                                                    "chart reader", "setup screen"}));
    const auto prompts = Prompts();
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts[0],
              "There was an error in loading:\r\n\r\n429: ActiveX component can't create "
              "object\r\n\r\nLocation: creating kelvane reader");
    EXPECT_EQ(document.sngGridMeasures[4], 255);
}

// The loads at 0.9 and 0.95 of the 15th give one splash. The command line on the 16th gives none,
// and the empty line just after midnight on the 16th gives the second.
TEST_F(StartupTest, TheSplashComesOncePerCalendarDayAndNeverWithACommandLine) {
    Load("", platform::DateSerial(2024, 3, 15) + 0.9);
    Load("", platform::DateSerial(2024, 3, 15) + 0.95);
    Load("/home/none.dsh", platform::DateSerial(2024, 3, 16) + 0.1);
    Load("", platform::DateSerial(2024, 3, 16) + 0.0001);
    EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "splash"), 2);
}

TEST_F(StartupTest, ASplashNobodySawIsStillDue) {
    host.splashSeen = false;
    Load("");
    EXPECT_EQ(ReadSetting(settings::kSplashLastShown), "");
    host.splashSeen = true;
    Load("");
    EXPECT_NE(ReadSetting(settings::kSplashLastShown), "");
}

// With 75 stored and Yes queued, Load sets 100 and records the question as asked ("-1"). A later
// 50 therefore brings no prompt about web quality.
TEST_F(StartupTest, TheQualityQuestionComesAtMostOnce) {
    SaveSetting(settings::kJpegQuality, "75");
    messages->QueueAnswer(platform::message_answer::kYes);
    Load("");
    EXPECT_EQ(ReadSetting(settings::kJpegQuality), "100");
    EXPECT_EQ(ReadSetting(settings::kJpegQuality100Asked), "-1");
    SaveSetting(settings::kJpegQuality, "50");
    messages->Clear();
    Load("");
    for (const auto& prompt : Prompts())
        EXPECT_EQ(prompt.find("quality of the web"), std::string::npos);
}

// Only the quoted path is opened; the word after it is dropped, and the opened file takes recent
// slot 0.
TEST_F(StartupTest, ANamedFileIsOpenedAndListed) {
    const std::string path = WriteDashboard("named.dsh");
    Load("\"" + path + "\" ignored");
    EXPECT_EQ(document.strTitle, "Saved");
    EXPECT_EQ(state.recent.Slot(0), path);
}

// A /jpeg run skips the screen, calls the web-page hook once and fails while no pages are made.
// /noupdate turns UpdateDialsFirst off. The upper-case /JPEG run succeeds once pages are made.
TEST_F(StartupTest, AWebPageRunEndsWithoutTheWindowAndFailsWithoutPages) {
    const std::string path = WriteDashboard("web.dsh");
    const LoadResult result = Load("/jpeg /noupdate " + path);
    EXPECT_TRUE(result.webPagesOnly);
    EXPECT_NE(result.exitStatus, 0);
    EXPECT_TRUE(state.endAfterWebPages);
    EXPECT_FALSE(web.UpdateDialsFirst);
    EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "setup screen"), 0);
    EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "web pages"), 1);
    EXPECT_FALSE(web.MadeWhenClose);
    host.webPagesMade = true;
    EXPECT_EQ(Load("/JPEG " + path).exitStatus, 0);
}

// Running out of memory is reported as the runtime's error 7, like any
// runtime error of a step, and the run fails.
TEST_F(StartupTest, AWebPageRunOutOfMemoryIsReportedAsErrorSeven) {
    const std::string path = WriteDashboard("web.dsh");
    host.webPagesOutOfMemory = true;
    // The last prompt, not the first, carries this error, with the location "calling make jpeg".
    const LoadResult result = Load("/jpeg " + path);
    EXPECT_TRUE(result.webPagesOnly);
    EXPECT_NE(result.exitStatus, 0);
    ASSERT_FALSE(Prompts().empty());
    EXPECT_EQ(Prompts().back(),
              "There was an error in loading:\r\n\r\n7: Out of memory\r\n\r\n"
              "Location: calling make jpeg");
}

// A file that cannot be opened fails the run before the web-page hook is called.
TEST_F(StartupTest, AWebPageRunOfAFileThatDoesNotOpenMakesNothing) {
    const LoadResult result = Load("/jpeg " + (RootFolder() / "none.dsh").string());
    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "web pages"), 0);
}

// The batch program writes "From" before it starts the run and waits while it
// is set: every way out of the run must leave both values empty.
TEST_F(StartupTest, AWebPageRunEmptiesTheHandshakeOnEveryWayOut) {
    const std::string path = WriteDashboard("web.dsh");
    const std::pair<std::string, bool> runs[] = {
        {"/jpeg " + (RootFolder() / "none.dsh").string(), false},  // cannot be opened
        {"/jpeg " + path, false},                                   // pages not made
        {"/jpeg " + path, true},                                    // pages made
    };
    // Both settings are filled before each run, so an empty value afterwards can only come from
    // that run.
    for (const auto& [line, made] : runs) {
        SaveSetting(settings::kCompletedFrom, "waiting");
        SaveSetting(settings::kCompletedTo, "page");
        host.webPagesMade = made;
        Load(line);
        EXPECT_EQ(ReadSetting(settings::kCompletedFrom), "") << line;
        EXPECT_EQ(ReadSetting(settings::kCompletedTo), "") << line;
    }
}

// With nothing recorded the result is "0000.0000.0000". Names with the AppExeName prefix in either
// case are compared, "Other" is ignored and 0004.0000.0000 beats 0003.0009.0000. DoNotCheck set to
// "0" makes the result empty.
TEST_F(StartupTest, KelvaneVersionIsTheGreatestRecordedOrEmptyWhenSwitchedOff) {
    EXPECT_EQ(GetLatestKelvaneInstallationNumber(), "0000.0000.0000");
    platform::SaveSetting("Kelvane", "Installations", "AppExeName0003.0009.0000", "x");
    platform::SaveSetting("Kelvane", "Installations", "appexename0004.0000.0000", "x");
    platform::SaveSetting("Kelvane", "Installations", "Other0009.0000.0000", "x");
    EXPECT_EQ(GetLatestKelvaneInstallationNumber(), "0004.0000.0000");
    platform::SaveSetting("Kelvane", "Installations", "DoNotCheck", "0");
    EXPECT_EQ(GetLatestKelvaneInstallationNumber(), "");
}

// An empty or unreadable stored date makes the splash due. From 0.99 into one day to 1.001 is only
// 0.011 days, yet it crosses midnight and so is due.
TEST(SplashDue, CountsCalendarDayBoundaries) {
    const platform::Date day = platform::DateSerial(2024, 3, 15);
    EXPECT_TRUE(IsSplashDue("", day));
    EXPECT_TRUE(IsSplashDue("not a date", day));
    EXPECT_FALSE(IsSplashDue(platform::WriteDateLiteral(day + 0.1), day + 0.99));
    EXPECT_TRUE(IsSplashDue(platform::WriteDateLiteral(day + 0.99), day + 1.001));
}

}  // namespace
}  // namespace dashboard::editor
