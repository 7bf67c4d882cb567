/*
 * Tests for starting external programs. StartProgram and StartCommandLine launch fake programs,
 * and each fake program records its run (program name, arguments and window state) in a log under
 * the test's root folder. The tests read that log back through log_ to check what actually
 * arrived. WaitForProcess and IsProcessRunning are checked against processes that are live, ended,
 * killed, or adopted by this process. SplitCommandLine is checked on its own against quoted
 * command lines with document placeholders.
 */
#include "platform/services/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>

#include <fstream>
#include <sstream>

#include "platform/runtime/text.h"
#include "platform/services/event_loop.h"
#include "tests/support/fake_programs.h"
#include "tests/support/isolated_environment.h"

namespace platform {
namespace {

using test_support::FakeProgramLog;
using test_support::FakeProgramPath;
using test_support::FakeRun;
using test_support::ScopedEnvironmentVariable;

// Time limit for waits on programs that are expected to end. It is long so that a slow machine
// does not fail the test, unlike the 0.3 second wait that is meant to time out.
constexpr Double kGenerousSeconds = 30.0;

// Fixture whose log_ reads back the runs that the fake programs record under RootFolder().
class ProcessTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        // The log lives under RootFolder(), so it is built only after the base SetUp has run. For
        // the same reason, TearDown resets it before the base TearDown runs.
        log_.emplace(RootFolder());
    }
    void TearDown() override {
        log_.reset();
        IsolatedTest::TearDown();
    }

    // StartProgram takes the program as a string, so the path is converted here.
    static std::string Fake(std::string_view name) { return FakeProgramPath(name).string(); }

    // Starts a stand-in and waits for it to end.
    std::vector<FakeRun> RunToEnd(std::string_view program, const std::vector<std::string>& args,
                                  WindowState state = WindowState::kNormalFocus) {
        // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions
        // returning void. On a failed start the caller still gets the log back, and its own size
        // check fails instead.
        const ProgramStart start = StartProgram(program, args, state);
        EXPECT_TRUE(start.Started()) << start.errorDescription;
        EXPECT_TRUE(WaitForProcess(start.processId, kGenerousSeconds));
        return log_->Runs();
    }

    // Reads the log as raw bytes, so the encoding check can search for exact byte sequences.
    std::string LogText() const {
        std::ifstream in(log_->File(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Optional, so that building and destroying the log can be placed inside the base fixture's
    // set-up and tear-down.
    std::optional<FakeProgramLog> log_;
};

// Each argument carries something that a shell or a re-quoting step would change: spaces, quotes,
// an empty string, a backslash, placeholder and variable syntax, a wildcard, a tab and a line
// break. All of them must arrive unchanged and in order.
TEST_F(ProcessTest, ArgumentsArriveExactlyAsGiven) {
    const std::vector<std::string> args = {
        "two words", "say \"hi\"", "",          "M\xFCller \x80 5\xBD", "back\\slash", "%1",
        "$HOME",     "*",          "tab\there", "line\r\nbreak",
    };
    const std::vector<FakeRun> runs = RunToEnd(Fake("fake_updater"), args);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].program, "fake_updater");
    EXPECT_EQ(runs[0].arguments, args);
    // Windows-1252 text reaches the program as UTF-8: u-umlaut, euro sign, one half.
    EXPECT_NE(LogText().find("M\xC3\xBCller \xE2\x82\xAC 5\xC2\xBD"), std::string::npos);
}

// The digits are the codes the fake program records for each state; no state maps to 5.
TEST_F(ProcessTest, WindowStateIsHandedToTheProgram) {
    const std::vector<std::pair<WindowState, std::string>> cases = {
        {WindowState::kHidden, "0"},         {WindowState::kNormalFocus, "1"},
        {WindowState::kMinimizedFocus, "2"}, {WindowState::kMaximizedFocus, "3"},
        {WindowState::kNormalNoFocus, "4"},  {WindowState::kMinimizedNoFocus, "6"},
    };
    // Each program is waited for before the next one starts, so the log holds the runs in the same
    // order as cases.
    for (const auto& [state, expected] : cases) {
        const ProgramStart start = StartProgram(Fake("fake_office_runner"), {}, state);
        ASSERT_TRUE(start.Started()) << start.errorDescription;
        ASSERT_TRUE(WaitForProcess(start.processId, kGenerousSeconds));
    }
    const std::vector<FakeRun> runs = log_->Runs();
    ASSERT_EQ(runs.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(runs[i].windowState, cases[i].second) << "case " << i;
    }
}

// StartedWindowState parses kWindowStateVariable and accepts only the digit of a known state. 5 is
// a digit with no state, and trailing text, an empty value or an unset variable all give nullopt.
TEST_F(ProcessTest, StartedWindowStateReadsTheVariable) {
    const std::vector<std::pair<std::optional<std::string>, std::optional<WindowState>>> cases = {
        {"6", WindowState::kMinimizedNoFocus},
        {"0", WindowState::kHidden},
        {"5", std::nullopt},
        {"3x", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [value, expected] : cases) {
        // A nullopt value leaves the variable unset, as the "(unset)" label reflects. Each case's
        // variable is dropped at the end of its iteration, before the next case sets it.
        const ScopedEnvironmentVariable variable(kWindowStateVariable, value);
        EXPECT_EQ(StartedWindowState(), expected) << value.value_or("(unset)");
    }
}

TEST_F(ProcessTest, RunningWhileTheProgramRunsAndNotAfterItEnds) {
    // Keeps the program alive for two seconds, long enough for the first running check to see it.
    const ScopedEnvironmentVariable delay("SPC_FAKE_DELAY_MS", "2000");
    const ProgramStart start =
        StartProgram(Fake("fake_updater"), {"/autorun"}, WindowState::kMinimizedNoFocus);
    ASSERT_TRUE(start.Started()) << start.errorDescription;
    EXPECT_TRUE(IsProcessRunning(start.processId));
    EXPECT_TRUE(WaitForProcess(start.processId, kGenerousSeconds));
    // Once a wait has returned true, the program has ended and must no longer count as running.
    EXPECT_FALSE(IsProcessRunning(start.processId));
}

TEST_F(ProcessTest, WaitWithTimeOutReturnsFalseWhileTheProgramRuns) {
    // A one-minute delay makes sure the program outlives the short wait.
    const ScopedEnvironmentVariable delay("SPC_FAKE_DELAY_MS", "60000");
    const ProgramStart start = StartProgram(Fake("fake_kelvane"), {}, WindowState::kNormalFocus);
    ASSERT_TRUE(start.Started()) << start.errorDescription;

    // The 0.29 lower bound allows for clock rounding. The 10 second upper bound shows that the
    // wait stopped at its limit instead of running on.
    const Double before = MonotonicSeconds();
    EXPECT_FALSE(WaitForProcess(start.processId, 0.3));
    const Double waited = MonotonicSeconds() - before;
    EXPECT_GE(waited, 0.29);
    EXPECT_LT(waited, 10.0);
    EXPECT_TRUE(IsProcessRunning(start.processId));

    // The program is killed so the test does not sit out its delay; a killed program must then
    // count as ended.
    ASSERT_EQ(::kill(start.processId, SIGKILL), 0);
    EXPECT_TRUE(WaitForProcess(start.processId, kGenerousSeconds));
    EXPECT_FALSE(IsProcessRunning(start.processId));
}

// When this program adopts its orphans (a container's first process, a child
// subreaper), an ended program waits for us to collect it: it must not count
// as running, and must be collected rather than left as a zombie.
TEST_F(ProcessTest, EndedProgramAdoptedByUsIsNotRunningAndIsCollected) {
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const ProgramStart start = StartProgram(Fake("fake_updater"), {}, WindowState::kHidden);
    ASSERT_TRUE(start.Started()) << start.errorDescription;
    const bool ended = WaitForProcess(start.processId, kGenerousSeconds);
    // A zombie keeps its /proc entry, so the entry's absence shows that the ended program was
    // collected. Both results are taken before the subreaper flag is cleared, and checked after.
    const bool stillThere = std::filesystem::exists("/proc/" + std::to_string(start.processId));
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(IsProcessRunning(start.processId));
    EXPECT_FALSE(stillThere);
}

TEST_F(ProcessTest, NoProcessIsNotRunning) {
    // To kill and waitpid, 0 and -1 name groups of processes rather than one process, so neither
    // may count as a running program. Waiting on 0 reports the wait as done.
    EXPECT_FALSE(IsProcessRunning(0));
    EXPECT_FALSE(IsProcessRunning(-1));
    EXPECT_TRUE(WaitForProcess(0, 1.0));
}

// A failed start must give process id 0, the error number listed for its case, and a description
// that names the program.
TEST_F(ProcessTest, ProgramThatCannotStartGivesZeroAndTheReason) {
    const std::filesystem::path notExecutable = RootFolder() / "notes.txt";
    // Written without any execute bit, so the file exists but cannot be run.
    std::ofstream(notExecutable) << "text";
    struct Case {
        std::string program;
        WindowState state;
        Long errorNumber;
    };
    // A missing path and a bare name not found on PATH share one number. A file without execute
    // permission and a folder share another. An empty program and a window state outside the known
    // codes share a third.
    const std::vector<Case> cases = {
        {(RootFolder() / "missing" / "kelvane").string(), WindowState::kNormalFocus, 53},
        {"spc-no-such-program-on-path", WindowState::kNormalFocus, 53},
        {notExecutable.string(), WindowState::kNormalFocus, 70},
        {RootFolder().string(), WindowState::kNormalFocus, 70},
        {"", WindowState::kNormalFocus, 5},
        {Fake("fake_updater"), static_cast<WindowState>(5), 5},
    };
    for (const Case& c : cases) {
        const ProgramStart start = StartProgram(c.program, {"x"}, c.state);
        EXPECT_EQ(start.processId, 0) << c.program;
        EXPECT_FALSE(start.Started());
        EXPECT_EQ(start.errorNumber, c.errorNumber) << c.program;
        EXPECT_NE(start.errorDescription.find(c.program), std::string::npos)
            << start.errorDescription;
    }
    // The empty log shows that none of the failed starts ran anything.
    EXPECT_TRUE(log_->Runs().empty());
}

TEST_F(ProcessTest, BareNameIsLookedUpOnPath) {
    const char* path = std::getenv("PATH");
    // The fake programs' folder goes first on PATH, with the old PATH kept after it. An unset PATH
    // leaves just the folder and a trailing colon.
    const ScopedEnvironmentVariable searchPath(
        "PATH", FakeProgramPath("").parent_path().string() + ":" + (path ? path : ""));
    const std::vector<FakeRun> runs = RunToEnd("fake_updater", {"/autorun"});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].arguments, std::vector<std::string>{"/autorun"});
}

TEST_F(ProcessTest, CommandLineIsSplitAndStartedWithoutAShell) {
    // The program path is quoted, and one quoted argument holds a semicolon and $(x), which a
    // shell would split and substitute. Here it must arrive as one literal argument.
    const std::string command = "\"" + Fake("fake_kelvane") + "\" /htm \"a b;$(x).kvf\" /m";
    const ProgramStart start = StartCommandLine(command, WindowState::kMaximizedFocus);
    ASSERT_TRUE(start.Started()) << start.errorDescription;
    ASSERT_TRUE(WaitForProcess(start.processId, kGenerousSeconds));
    const std::vector<FakeRun> runs = log_->Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].arguments, (std::vector<std::string>{"/htm", "a b;$(x).kvf", "/m"}));
    // kMaximizedFocus is recorded as 3.
    EXPECT_EQ(runs[0].windowState, "3");
}

// One SplitCommandLine input: the line, the document that fills the placeholders (nullopt means
// none), and the expected program and arguments.
struct SplitCase {
    std::string line;
    std::optional<std::string> document;
    CommandLine expected;
};

// Worked cases. With document "a b", the token /file=%1 becomes the single argument "/file=a b",
// so substitution happens after splitting and the result is never split again. Without a document,
// %1 stays literal, and a lone % always stays. Doubled quotes inside quotes give one quote, and
// a"b c"d joins into "ab cd". A backslash before the closing quote stays a backslash. An unclosed
// quote runs to the end of the line. An empty or blank line gives no program and ignores the
// document.
TEST(SplitCommandLineTest, FollowsTheWindowsForm) {
    const std::vector<SplitCase> cases = {
        {"\"/opt/k/kelvane\" \"%1\"", "/d/a b.kvf", {"/opt/k/kelvane", {"/d/a b.kvf"}}},
        {"\"/opt/k/kelvane\" %1", "/d/a b.kvf", {"/opt/k/kelvane", {"/d/a b.kvf"}}},
        {"/opt/k/kelvane %1", std::nullopt, {"/opt/k/kelvane", {"%1"}}},
        {"\"/opt/k/kelvane\" \"%L\" %l", "x", {"/opt/k/kelvane", {"x", "x"}}},
        {"\"/p\" /file=%1", "a b", {"/p", {"/file=a b"}}},
        {"\"/p\" 100%", "d", {"/p", {"100%"}}},
        {"\"/opt/my k/kelvane\" /htm /onlymicrocharts /save /multiopen /multiopeninfo "
         "\"/tmp/ovk1.tmp\"",
         std::nullopt,
         {"/opt/my k/kelvane",
          {"/htm", "/onlymicrocharts", "/save", "/multiopen", "/multiopeninfo", "/tmp/ovk1.tmp"}}},
        {"\"/opt/k/kelvane\" /checkversion", std::nullopt, {"/opt/k/kelvane", {"/checkversion"}}},
        {"  \"/p\"   a\t\tb  ", std::nullopt, {"/p", {"a", "b"}}},
        {"\"/p\" \"\" x", std::nullopt, {"/p", {"", "x"}}},
        {"\"/p\" \"say \"\"hi\"\"\"", std::nullopt, {"/p", {"say \"hi\""}}},
        {"/p a\"b c\"d", std::nullopt, {"/p", {"ab cd"}}},
        {"\"C:\\Program Files\\K\\k.exe\" \"C:\\Data\\\"",
         std::nullopt,
         {"C:\\Program Files\\K\\k.exe", {"C:\\Data\\"}}},
        {"\"/p\" \"M\xFCller \x80.kvf\"", std::nullopt, {"/p", {"M\xFCller \x80.kvf"}}},
        {"\"/p\" \"unclosed part", std::nullopt, {"/p", {"unclosed part"}}},
        {"", "doc", {"", {}}},
        {"   ", std::nullopt, {"", {}}},
    };
    for (const SplitCase& c : cases) {
        // The view points into c.document, which outlives the call.
        const std::optional<std::string_view> document =
            c.document ? std::optional<std::string_view>(*c.document) : std::nullopt;
        EXPECT_EQ(SplitCommandLine(c.line, document), c.expected) << c.line;
    }
}

}  // namespace
}  // namespace platform
