#pragma once
// Starting outside programs the way the old Shell call did, but never through a
// shell: a program and its argument list. Programs run detached (they may
// outlive this one, as Windows programs did) and are known by their process id.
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

}  // namespace platform
