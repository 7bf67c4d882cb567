// Children whose exit status this program collects, and the program part of
// an association's open command.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>

#include "platform/services/event_loop.h"
#include "platform/services/process.h"
#include "tests/support/fake_programs.h"
#include "tests/support/isolated_environment.h"

namespace platform {
namespace {

using test_support::FakeProgramPath;
using test_support::ScopedEnvironmentVariable;

// Upper bound for waits that are expected to finish, set high so a slow machine does not turn an
// ended child into a "still running" result.
constexpr Double kGenerousSeconds = 30.0;

// The helpers start children minimized without focus. A start failure is recorded as a test
// failure, but the start is still returned so the test can go on.
class ChildProcessTest : public test_support::IsolatedTest {
  protected:
    static ProgramStart Start(const std::string& program, const std::vector<std::string>& args) {
        const ProgramStart start = StartChildProgram(program, args, WindowState::kMinimizedNoFocus);
        EXPECT_TRUE(start.Started()) << start.errorDescription;
        return start;
    }
    // Runs the script through /bin/sh -c, so the process id is the shell's own unless the script
    // execs another program.
    static ProgramStart Shell(const std::string& script) {
        return Start("/bin/sh", {"-c", script});
    }
};

// Each script ends the shell differently. A normal exit reports its code and crashed false. A
// death by signal reports crashed, exit code -1 and the signal number. Only exit 0 counts as
// success.
TEST_F(ChildProcessTest, EndsAreToldApart) {
    struct Case {
        const char* script;
        bool crashed;
        int exitCode;
        int signal;
        bool succeeded;
    };
    const Case cases[] = {
        {"exit 0", false, 0, 0, true},
        {"exit 3", false, 3, 0, false},
        {"kill -SEGV $$", true, -1, SIGSEGV, false},
        {"kill -KILL $$", true, -1, SIGKILL, false},
    };
    // Each case starts and waits on its own shell.
    for (const Case& c : cases) {
        const ChildStatus status = WaitForChild(Shell(c.script).processId, kGenerousSeconds);
        EXPECT_TRUE(status.ended) << c.script;
        EXPECT_EQ(status.crashed, c.crashed) << c.script;
        EXPECT_EQ(status.exitCode, c.exitCode) << c.script;
        EXPECT_EQ(status.signal, c.signal) << c.script;
        EXPECT_EQ(status.Succeeded(), c.succeeded) << c.script;
    }
}

TEST_F(ChildProcessTest, TheFakeMainProgramsExitCodeArrives) {
    // The fake program takes its exit code from this variable, which is set only for the scope of
    // this test.
    const ScopedEnvironmentVariable code("SPC_FAKE_EXIT_CODE", "7");
    const ProgramStart start = Start(FakeProgramPath("fake_vedivurev").string(), {"/jpeg", "x"});
    const ChildStatus status = WaitForChild(start.processId, kGenerousSeconds);
    EXPECT_TRUE(status.ended);
    EXPECT_EQ(status.exitCode, 7);
    // A normal end is described as "exit status N".
    EXPECT_EQ(DescribeChildStatus(status), "exit status 7");
}

TEST_F(ChildProcessTest, ATimeOutLeavesTheChildRunningAndItsStatusCanStillBeCollected) {
    const std::filesystem::path mark = RootFolder() / "finished";
    // The shell sleeps one second, then writes a mark file and exits with 4. The mark proves the
    // timed-out wait below did not stop the child.
    const ProgramStart start = Shell("sleep 1; echo done > '" + mark.string() + "'; exit 4");
    const Double before = MonotonicSeconds();
    // A 0.2 second wait times out first. The check on the elapsed time allows 0.01 s of slack.
    const ChildStatus early = WaitForChild(start.processId, 0.2);
    EXPECT_FALSE(early.ended);
    EXPECT_GE(MonotonicSeconds() - before, 0.19);
    EXPECT_EQ(DescribeChildStatus(early), "still running");

    // After a timeout, the same id can be waited on again and still yields the real exit code.
    const ChildStatus late = WaitForChild(start.processId, kGenerousSeconds);
    EXPECT_TRUE(late.ended);
    EXPECT_EQ(late.exitCode, 4);
    EXPECT_TRUE(std::filesystem::exists(mark));  // it ran to its end
}

TEST_F(ChildProcessTest, EventsRunWhileWaitingAndAStopEndsTheWait) {
    // exec replaces the shell with sleep, so killing the process id kills sleep itself.
    const ProgramStart start = Shell("exec sleep 30");  // no grandchild left behind
    int ticks = 0;
    Timer timer;
    // The 10 ms timer can only fire if WaitForChild runs the event loop while it waits.
    timer.SetInterval(10);
    timer.SetCallback([&ticks] { ++ticks; });
    timer.SetEnabled(true);
    const ChildStatus status =
        WaitForChild(start.processId, kGenerousSeconds, [&ticks] { return ticks >= 3; });
    EXPECT_FALSE(status.ended);
    EXPECT_GE(ticks, 3);
    ::kill(start.processId, SIGKILL);
    // A child killed by SIGKILL counts as crashed.
    EXPECT_TRUE(WaitForChild(start.processId, kGenerousSeconds).crashed);
}

TEST_F(ChildProcessTest, AProgramThatCannotStartGivesTheReason) {
    const std::filesystem::path notExecutable = RootFolder() / "plain.txt";
    // An existing file without execute permission.
    std::ofstream(notExecutable) << "text";
    // A failed start sets errorNumber. A missing file, a non-executable file and an empty program
    // name each give their own number.
    const std::pair<std::string, Long> cases[] = {
        {(RootFolder() / "missing").string(), 53},
        {notExecutable.string(), 70},
        {"", 5},
    };
    for (const auto& [program, number] : cases) {
        const ProgramStart start = StartChildProgram(program, {}, WindowState::kHidden);
        EXPECT_FALSE(start.Started()) << program;
        EXPECT_EQ(start.errorNumber, number) << program;
    }
}

TEST_F(ChildProcessTest, AnIdThatIsNotOurChildCountsAsAFailedEnd) {
    // Ids 0 and 1 are not children of the test process. Waiting on them reports ended but not
    // succeeded, rather than a timeout.
    for (Long id : {Long{0}, Long{1}}) {
        const ChildStatus status = WaitForChild(id, 1.0);
        EXPECT_TRUE(status.ended);
        EXPECT_FALSE(status.Succeeded());
    }
}

TEST_F(ChildProcessTest, TheWindowStateTravelsInTheEnvironment) {
    const std::filesystem::path out = RootFolder() / "state";
    // printf %s writes the variable without a newline, and it is read back as one word.
    const ProgramStart start = Shell("printf %s \"$SPC_WINDOW_STATE\" > '" + out.string() + "'");
    ASSERT_TRUE(WaitForChild(start.processId, kGenerousSeconds).Succeeded());
    std::ifstream in(out);
    std::string state;
    in >> state;
    // kMinimizedNoFocus, which Start uses, arrives in the child as the text "6".
    EXPECT_EQ(state, "6");
}

// A quoted program yields the text through its closing quote. Without a closing quote, the whole
// command is returned. Unquoted text yields everything before %1, trailing blank included. A
// command with no %1 is returned whole.
TEST(OpenCommandTest, ProgramPartOfTheCommand) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Prog\\Kv.exe %1", "C:\\Prog\\Kv.exe "},
        {"\"C:\\Program Files\\Kv.exe\" \"%1\"", "\"C:\\Program Files\\Kv.exe\""},
        {"\"/opt/kelvane/kv\"", "\"/opt/kelvane/kv\""},
        {"\"/opt/kelvane/kv %1", "\"/opt/kelvane/kv %1"},  // no closing quote: whole
        {"/opt/kelvane/kv", "/opt/kelvane/kv"},
        {"/opt/kel vane/kv /x %1", "/opt/kel vane/kv /x "},
        {"", ""},
    };
    for (const auto& [command, expected] : cases) {
        EXPECT_EQ(ProgramPartOfOpenCommand(command), expected) << command;
    }
}

class OpenCommandFileTest : public test_support::IsolatedTest {};

// When an unquoted path with blanks names an existing file, that whole path is the program, even
// when options such as /a follow it. The file named "Kel" is a shorter prefix and must not be
// chosen.
TEST_F(OpenCommandFileTest, AnUnquotedPathWithBlanksIsKeptWhenTheFileExists) {
    const std::filesystem::path folder = RootFolder() / "Kel vane";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "kv prog").put('x');
    // A shorter prefix naming another program is never taken.
    std::ofstream(RootFolder() / "Kel").put('x');
    const std::string program = (folder / "kv prog").string();
    for (const std::string& command : {program, program + " %1", program + " /a %1"}) {
        EXPECT_EQ(ProgramPartOfOpenCommand(command), program) << command;
        // ProgramOfLaunchText drops surrounding quotes and a trailing blank, even for a file that
        // does not exist, as "/nowhere/prog " shows.
        EXPECT_EQ(ProgramOfLaunchText(ProgramPartOfOpenCommand(command)), program) << command;
    }
    EXPECT_EQ(ProgramOfLaunchText("\"" + program + "\""), program);
    EXPECT_EQ(ProgramOfLaunchText("/nowhere/prog "), "/nowhere/prog");
}

}  // namespace
}  // namespace platform
