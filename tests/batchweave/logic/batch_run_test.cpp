// The batch run with the stand-in main program (tests/fakes/fake_vedivurev):
// what it is started with, the handshake, its exit status, Cancel, the
// time-out and continuous passes; then the whole "Make Web Pages".
#include "batchweave/logic/batch_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "batchweave/logic/association.h"
#include "batchweave/logic/make_web_pages.h"
#include "dashboard/core/settings_keys.h"
#include "platform/dialogs/message_service.h"
#include "platform/services/event_loop.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"
#include "support/isolated_environment.h"

namespace batchweave {
namespace {

namespace fs = std::filesystem;
using test_support::FakeProgramLog;
using test_support::FakeRun;
using test_support::ScopedEnvironmentVariable;

// Records what the run shows, in order; `onEvent` may act on it (press Cancel).
class RecordingView : public BatchRunView {
  public:
    // Each event is recorded as "kind:text", and the tests search for these exact strings.
    void SetCaption(const std::string& text) override { Note("caption:" + text); }
    void SetCurrent(const std::string& text) override { Note("current:" + text); }
    void SetTo(const std::string& text) override { Note("to:" + text); }
    void SetProgressText(const std::string& text) override { Note("progress:" + text); }
    void SetProgressRange(int minimum, int maximum) override {
        Note("range:" + std::to_string(minimum) + "-" + std::to_string(maximum));
    }
    void SetProgressValue(int value) override { Note("value:" + std::to_string(value)); }
    void SetCancelCaption(const std::string& text) override { Note("cancel:" + text); }
    void AddFailure(const std::string& text) override { Note("failure:" + text); }
    void MoveToTopLeft() override { Note("top left"); }

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    bool Has(const std::string& event) const { return Count(event) > 0; }

    std::vector<std::string> events;
    std::function<void(const std::string&)> onEvent;

  private:
    // The event is recorded before onEvent runs, so a handler that presses Cancel does so after
    // the event is already in the list.
    void Note(const std::string& event) {
        events.push_back(event);
        if (onEvent) onEvent(event);
    }
};

class BatchRunTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages_);
        // The fake program's log is kept in the root folder and reset in TearDown before the
        // isolated environment goes away.
        log_.emplace(RootFolder());
        fs::create_directories(Folder());
    }
    void TearDown() override {
        log_.reset();
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }

    // The folder name holds a blank, so every command line must quote its paths.
    fs::path Folder() const { return RootFolder() / "dash boards"; }
    std::string Dashboard(const std::string& name) const {
        std::ofstream(Folder() / name) << "dashboard";
        return (Folder() / name).string();
    }
    static std::string Fake() { return test_support::FakeProgramPath("fake_vedivurev").string(); }
    static std::string Handshake(const char* key) {
        // Reads the handshake from the settings, with "none" when the value is absent; the tests
        // expect "" once a value has been cleared.
        return platform::GetSetting("Batchweave", "Completed", key, "none");
    }
    // Runs the list with the stand-in; `onEvent` may press Cancel.
    BatchRunResults Run(const std::vector<std::string>& files, bool continuously = false,
                        std::function<void(frmDashboardHTML&, const std::string&)> onEvent = {}) {
        frmDashboardHTML run;
        // Each file is followed by a TAB, including the last.
        for (const std::string& file : files) run.strDashboardFilesTABSeparated += file + "\t";
        run.strDashboardExe = exe_;
        run.blnMoveToTopLeft = true;
        run.blnContinuouslyMake = continuously;
        // The handler captures run by reference and acts on it as each view event arrives during
        // Run.
        if (onEvent) view_.onEvent = [&run, onEvent](const std::string& e) { onEvent(run, e); };
        run.Run(view_);
        return run.Results();
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& box : messages_->Messages()) prompts.push_back(box.prompt);
        return prompts;
    }
    // A stand-in left running (Cancel, time-out) ends by itself; the test
    // waits for it so that nothing writes into its folder afterwards.
    static void WaitForLeftProgram() {
        // Polls every 0.05 seconds for up to 30 seconds until the left program clears "To".
        const double start = platform::MonotonicSeconds();
        while (Handshake("To") != "" && platform::MonotonicSeconds() - start < 30) {
            platform::WaitSeconds(0.05f);
        }
    }

    std::shared_ptr<platform::RecordingMessageService> messages_ =
        std::make_shared<platform::RecordingMessageService>();
    std::optional<FakeProgramLog> log_;
    std::string exe_ = Fake();
    RecordingView view_;
};

TEST_F(BatchRunTest, OneDashboardIsMadeByTheMainProgramWithTheHandshake) {
    // The fake program takes 400 ms, so the run has to wait for it to end.
    const ScopedEnvironmentVariable delay("SPC_FAKE_DELAY_MS", "400");
    const std::string file = Dashboard("Sales dash.dsh");
    const BatchRunResults results = Run({file});
    EXPECT_TRUE(results.AllMade());
    EXPECT_EQ(results.made, 1);

    const std::vector<FakeRun> runs = log_->Runs();
    ASSERT_EQ(runs.size(), 1u);
    // The file path is passed as one argument even though it holds a blank.
    EXPECT_EQ(runs[0].arguments, (std::vector<std::string>{"/jpeg", file}));
    EXPECT_EQ(runs[0].windowState, "6");     // minimised, without the focus
    // The log shows that "From" already held the file when the program started.
    EXPECT_EQ(runs[0].handshakeFrom, file);  // written before the start

    EXPECT_TRUE(view_.Has("caption:Making HTML Files"));
    EXPECT_TRUE(view_.Has("top left"));
    EXPECT_TRUE(view_.Has("range:0-1"));
    EXPECT_TRUE(view_.Has("progress:File 1 out of 1"));
    EXPECT_TRUE(view_.Has("value:1"));
    EXPECT_TRUE(view_.Has("current:" + file));
    EXPECT_TRUE(view_.Has("to:" + (Folder() / "Sales dash.htm").string()));
    EXPECT_EQ(Prompts(), std::vector<std::string>{});
    // After the run the handshake's "From" is empty again.
    EXPECT_EQ(Handshake("From"), "");
}

struct EndingCase {
    const char* name;
    const char* ending;    // SPC_FAKE_ENDING
    const char* exitCode;  // SPC_FAKE_EXIT_CODE
    bool made;
    const char* reason;  // in the failure's text
};

// The exit status alone decides: the leave-from ending with status 0 still counts as made, while
// status 1 fails even with the same ending.
const EndingCase kEndings[] = {
    {"ExitZero", "", "0", true, ""},
    {"ExitCode", "", "3", false, "vedivurev ended with exit status 3"},
    {"Crash", "crash", "0", false, "vedivurev crashed (signal 11)"},
    {"FromLeftSet", "leave-from", "0", true, ""},
    {"FromLeftSetAndFailed", "leave-from", "1", false, "exit status 1"},
};

// Names each case by its name field in test output.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class BatchRunEndingTest : public BatchRunTest, public ::testing::WithParamInterface<EndingCase> {};

// The exit status decides; a dashboard not made is named and the run goes on.
TEST_P(BatchRunEndingTest, TheExitStatusDecidesAndTheRunGoesOn) {
    const EndingCase& c = GetParam();
    const std::string first = Dashboard("first.dsh");
    const std::string second = Dashboard("second.dsh");
    BatchRunResults results;
    // Standard error is captured to check the line written for each dashboard not made.
    testing::internal::CaptureStderr();
    {
        const ScopedEnvironmentVariable ending("SPC_FAKE_ENDING", c.ending);
        const ScopedEnvironmentVariable code("SPC_FAKE_EXIT_CODE", c.exitCode);
        results = Run({first, second});
    }
    const std::string standardError = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log_->Runs().size(), 2u);
    EXPECT_EQ(results.AllMade(), c.made);
    // Both dashboards share one ending, so either both are made or neither is.
    EXPECT_EQ(results.made, c.made ? 2 : 0);
    if (c.made) {
        EXPECT_EQ(Prompts(), std::vector<std::string>{});
        return;
    }
    ASSERT_EQ(results.notMade.size(), 2u);
    // Each failure text starts with the file followed by ": " and then the reason.
    EXPECT_NE(results.notMade[0].find(first + ": "), std::string::npos);
    EXPECT_NE(results.notMade[0].find(c.reason), std::string::npos) << results.notMade[0];
    EXPECT_TRUE(view_.Has("failure:" + results.notMade[1]));
    EXPECT_NE(standardError.find("no web pages made for " + second), std::string::npos);
    // One closing message lists them.
    ASSERT_EQ(Prompts().size(), 1u);
    // The single closing prompt joins the failures with CRLF.
    EXPECT_NE(Prompts()[0].find(results.notMade[0] + "\r\n" + results.notMade[1]),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Table, BatchRunEndingTest, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchRunTest, ATimedOutDashboardFailsAndItsProgramIsLeftRunning) {
    // With a 0.3 second time-out, the program that hangs for 500 ms is given up on for both
    // dashboards.
    platform::SaveSetting("Batchweave", "Default", "DashboardTimeoutSeconds", "0.3");
    const std::string first = Dashboard("slow.dsh");
    const std::string second = Dashboard("next.dsh");
    BatchRunResults results;
    {
        const ScopedEnvironmentVariable ending("SPC_FAKE_ENDING", "hang");
        const ScopedEnvironmentVariable delay("SPC_FAKE_DELAY_MS", "500");
        results = Run({first, second});
    }
    ASSERT_EQ(results.notMade.size(), 2u);
    EXPECT_NE(results.notMade[0].find("timed out after 0.3 seconds (vedivurev left running)"),
              std::string::npos)
        << results.notMade[0];
    WaitForLeftProgram();
    // Waiting first lets both left programs clear the handshake themselves.
    EXPECT_EQ(Handshake("To"), "");  // both ran to their own end
    EXPECT_EQ(Handshake("From"), "");
}

TEST_F(BatchRunTest, CancelBeforeTheFirstFileEndsSilently) {
    const std::string file = Dashboard("one.dsh");
    const BatchRunResults results = Run({file}, false, [](frmDashboardHTML& run, auto& event) {
        // Cancel is pressed at the first "current:" event, before any program starts, so the file
        // is not reached, nothing runs and no prompt appears.
        if (event.rfind("current:", 0) == 0) run.Cancel();
    });
    EXPECT_TRUE(results.cancelled);
    EXPECT_EQ(results.notReached, std::vector<std::string>{file});
    EXPECT_TRUE(log_->Runs().empty());
    EXPECT_EQ(Prompts(), std::vector<std::string>{});
    EXPECT_TRUE(view_.Has("cancel:Cancel Pressed"));
}

TEST_F(BatchRunTest, CancelWhileTheMainProgramRunsLeavesItRunning) {
    const ScopedEnvironmentVariable delay("SPC_FAKE_DELAY_MS", "2000");
    const std::string first = Dashboard("a.dsh");
    const std::string second = Dashboard("b.dsh");
    const BatchRunResults results =
        Run({first, second}, false, [](frmDashboardHTML& run, auto& event) {
            // Cancel is pressed at the first "to:" event with text, while the 2-second program is
            // running.
            if (event.rfind("to:", 0) == 0 && event.size() > 3) run.Cancel();
        });
    // The run did not wait for the main program, which has not ended yet.
    EXPECT_NE(Handshake("To"), "");
    EXPECT_TRUE(results.cancelled);
    EXPECT_FALSE(results.AllMade());
    ASSERT_EQ(results.notReached.size(), 2u);
    EXPECT_EQ(results.notReached[1], second);
    // Cancelling mid-run gives exactly one prompt, the error-making message.
    EXPECT_EQ(Prompts(), std::vector<std::string>{std::string(kErrorMakingHtml)});
    WaitForLeftProgram();
    EXPECT_EQ(log_->Runs().size(), 1u);
    EXPECT_EQ(Handshake("From"), "");  // it ran on to its own end
}

TEST_F(BatchRunTest, ContinuousModeRepeatsTheListUntilCancel) {
    const std::string file = Dashboard("loop.dsh");
    const BatchRunResults results =
        Run({file}, true, [shown = 0](frmDashboardHTML& run, auto& event) mutable {
            if (event == "progress:File 1 out of 1" && ++shown == 3) run.Cancel();
        });
    EXPECT_EQ(log_->Runs().size(), 2u);
    EXPECT_EQ(results.made, 2);
    EXPECT_EQ(results.passes, 3);
    EXPECT_TRUE(results.cancelled);
    EXPECT_TRUE(view_.Has("caption:Making HTML Files - CONTINUOUSLY"));
    EXPECT_EQ(Prompts(), std::vector<std::string>{});
}

TEST_F(BatchRunTest, AProgramThatCannotStartEndsThePass) {
    // The program path does not exist, so the first start fails and the pass ends with both files
    // unreached.
    exe_ = (RootFolder() / "no such program").string();
    const std::string first = Dashboard("a.dsh");
    const std::string second = Dashboard("b.dsh");
    const BatchRunResults results = Run({first, second});
    EXPECT_EQ(results.notReached, (std::vector<std::string>{first, second}));
    EXPECT_FALSE(results.AllMade());
    ASSERT_EQ(Prompts().size(), 2u);
    // The first prompt must start with the full command line and error 53.
    EXPECT_EQ(Prompts()[0].rfind("Unable to call Vedivurev as follows:\r\n\"" + exe_ +
                                     "\" /jpeg \"" + first + "\"\r\n\r\nError: 53, ",
                                 0),
              0u)
        << Prompts()[0];
    EXPECT_EQ(Prompts()[1], kErrorMakingHtml);
    // The handshake was written before the failed start and stays behind.
    EXPECT_EQ(Handshake("From"), first);  // written before the start
}

// --- Make Web Pages (the builder window's button) -----------------------------

class MakeWebPagesTest : public BatchRunTest {
  protected:
    // The own folder "bin" holds no program, so any main program found comes from the association.
    int Make(bool subFolders = true) {
        MakeRequest request;
        request.folder = Folder().string();
        request.searchSubFolders = subFolders;
        request.ownFolder = (RootFolder() / "bin").string();
        return MakeWebPages(request, builder_);
    }
    BuilderView builder_;
};

TEST_F(MakeWebPagesTest, EveryDashboardOfTheTreeIsMade) {
    test_support::RegisterFakeMainProgram();
    const std::string top = Dashboard("top.dsh");
    fs::create_directories(Folder() / "sub");
    // The upper-case ".DSH" in a subfolder must be found too.
    std::ofstream(Folder() / "sub" / "inner.DSH") << "x";
    EXPECT_EQ(Make(), exit_status::kAllMade);
    const std::vector<FakeRun> runs = log_->Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].arguments.back(), top);
    EXPECT_EQ(runs[1].arguments.back(), (Folder() / "sub" / "inner.DSH").string());
    // Without subfolders only top.dsh is made, bringing the total to three runs.
    EXPECT_EQ(Make(false), exit_status::kAllMade);
    EXPECT_EQ(log_->Runs().size(), 3u);
}

TEST_F(MakeWebPagesTest, NoRunWithoutAMainProgramOrADashboard) {
    Dashboard("top.dsh");
    // Without an association or a program beside Batchweave, nothing runs and kNotTheMainProgram
    // is shown.
    EXPECT_EQ(Make(), exit_status::kNoRun);  // no association, nothing beside Batchweave
    EXPECT_EQ(Prompts(), std::vector<std::string>{std::string(kNotTheMainProgram)});
    test_support::RegisterFakeMainProgram();
    fs::remove(Folder() / "top.dsh");
    // Once the dashboard is removed, the association alone is not enough.
    EXPECT_EQ(Make(), exit_status::kNoRun);
    EXPECT_EQ(Prompts().back(), kNoFilesFound);
    EXPECT_TRUE(log_->Runs().empty());
}

TEST_F(MakeWebPagesTest, AFailedOrRefusedDashboardMakesTheStatusOne) {
    test_support::RegisterFakeMainProgram();
    Dashboard("good.dsh");
    {
        // One failed dashboard gives kSomeNotMade; the next Make without the exit code gives
        // kAllMade.
        const ScopedEnvironmentVariable code("SPC_FAKE_EXIT_CODE", "1");
        EXPECT_EQ(Make(), exit_status::kSomeNotMade);
    }
    EXPECT_EQ(Make(), exit_status::kAllMade);
    // A file name with a TAB is refused, since TAB separates the list, and this makes the status
    // kSomeNotMade.
    Dashboard("tab\there.dsh");
    EXPECT_EQ(Make(), exit_status::kSomeNotMade);
    EXPECT_NE(Prompts().back().find("holds a TAB or a line break"), std::string::npos);
}

}  // namespace
}  // namespace batchweave
