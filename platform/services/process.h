#pragma once
// Starting outside programs the way the old Shell call did, but never through a
// shell: a program and its argument list. Programs run detached (they may
// outlive this one, as Windows programs did) and are known by their process id.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/types.h"

namespace platform {

// The old platform's window states for a started program. Linux cannot ask a
// program to open minimised, so the number is handed to the child in the
// environment variable SPC_WINDOW_STATE; the project's own programs read it
// back with StartedWindowState() and honour it.
enum class WindowState : Integer {
    kHidden = 0,
    kNormalFocus = 1,
    kMinimizedFocus = 2,
    kMaximizedFocus = 3,
    kNormalNoFocus = 4,
    kMinimizedNoFocus = 6,
};
inline constexpr char kWindowStateVariable[] = "SPC_WINDOW_STATE";

// The state this program was started with, nullopt when it was not started by
// StartProgram (or the variable holds no valid state).
std::optional<WindowState> StartedWindowState();

struct ProgramStart {
    Long processId = 0;  // 0 when the program did not start
    // Why it did not start, as the old runtime numbered it: 53 program not
    // found, 70 not executable, 5 invalid arguments (empty program, unknown
    // window state), 75 the system refused to start it.
    Long errorNumber = 0;
    std::string errorDescription;  // Windows-1252, names the program
    bool Started() const { return processId != 0; }
};

// Starts `program` (a path, or a bare name looked up on PATH) with each argument
// handed over exactly as given (Windows-1252 text, converted to UTF-8).
ProgramStart StartProgram(std::string_view program, const std::vector<std::string>& arguments,
                          WindowState state);

// A command line in the Windows form, as file associations and the old program
// wrote them: `"/path/prog" "%1" /x`. Split without a shell: blanks and tabs
// separate the parts outside double quotes; a double quote opens or closes a
// quoted stretch and is dropped; inside quotes two double quotes give one;
// backslashes are ordinary characters (they are path separators here). An
// empty quoted part ("") is an empty argument.
struct CommandLine {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const CommandLine&) const = default;
};
// Splits `commandLine`; with a document, every "%1" or "%L" (either case) in
// a part becomes the document, after the split, so that a document holding
// blanks stays within its part.
CommandLine SplitCommandLine(std::string_view commandLine,
                             std::optional<std::string_view> document = std::nullopt);
// Splits a command line the program built and starts it.
ProgramStart StartCommandLine(std::string_view commandLine, WindowState state);

// True while the process exists and has not ended (an ended process that its
// parent has not collected yet counts as ended; when that parent is this
// program, as for a child subreaper or a container's first process, it is
// collected). Meant for ids from StartProgram, not for children that a
// QProcess object of this program manages.
bool IsProcessRunning(Long processId);
// Waits, keeping this program's events running, until the process has ended or
// `timeoutSeconds` (monotonic clock) have passed; true when it has ended.
bool WaitForProcess(Long processId, std::optional<Double> timeoutSeconds = std::nullopt);

// --- Children whose exit status matters --------------------------------------
// A child is started directly (not detached) so that this program can collect
// its exit status. Letting go of it never stops it: nothing here kills, and a
// child left running simply goes on (it is collected when this program ends).
// Its status is collected only by WaitForChild: do not ask IsProcessRunning
// about a child's id, since that collects an ended process without its status.

// Starts `program` as a child with the arguments as given, this program's
// environment (plus SPC_WINDOW_STATE) and standard streams. The errors are
// those of StartProgram.
ProgramStart StartChildProgram(std::string_view program, const std::vector<std::string>& arguments,
                               WindowState state);

struct ChildStatus {
    bool ended = false;    // false: still running when the wait stopped
    bool crashed = false;  // ended by a signal
    int exitCode = -1;     // the exit code when it ended normally
    int signal = 0;        // the signal that ended it, when crashed
    // Ended normally with exit code 0; a crash fails.
    bool Succeeded() const { return ended && !crashed && exitCode == 0; }
};

// Waits, keeping this program's events running, until the child has ended,
// `timeoutSeconds` (monotonic clock) have passed, or `stopWaiting` (asked
// between short waits, at least 50 times a second) says true. A child this
// program did not start, or whose status was already collected, counts as
// ended with exit code -1 (a failure).
ChildStatus WaitForChild(Long processId, std::optional<Double> timeoutSeconds = std::nullopt,
                         const std::function<bool()>& stopWaiting = {});

// A short text for a child's end: "exit status 3", "crashed (signal 11)",
// "still running".
std::string DescribeChildStatus(const ChildStatus& status);

// --- Open commands ------------------------------------------------------------

// The program part of a file association's open command:
// - a command beginning with a double quote: up to and including the next
//   double quote ("\"/opt/kv/Kv\" \"%1\"" gives "\"/opt/kv/Kv\""); without a
//   closing quote the whole command;
// - otherwise the longest prefix, cut at blanks from the right, that names
//   an existing file (so a path holding blanks survives without quotes, and
//   a shorter prefix naming another program is never taken);
// - otherwise the command cut after its last blank, that blank kept
//   ("C:\Prog\Kv.exe %1" gives "C:\Prog\Kv.exe "), or whole without a blank.
std::string ProgramPartOfOpenCommand(std::string_view command);

// The program a launch text from ProgramPartOfOpenCommand names: the text
// itself when it names an existing file as it stands (an unquoted path with
// blanks), else its first part after SplitCommandLine.
std::string ProgramOfLaunchText(std::string_view launchText);

}  // namespace platform
