#include "platform/services/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/runtime/errors.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"
#include "platform/services/event_loop.h"
#include "platform/stores/user_folders.h"

extern char** environ;

namespace platform {
namespace {

constexpr std::array kWindowStates = {
    WindowState::kHidden,         WindowState::kNormalFocus,   WindowState::kMinimizedFocus,
    WindowState::kMaximizedFocus, WindowState::kNormalNoFocus, WindowState::kMinimizedNoFocus,
};

std::optional<WindowState> WindowStateFromCode(long code) {
    for (WindowState state : kWindowStates) {
        if (static_cast<long>(state) == code) return state;
    }
    return std::nullopt;
}

ProgramStart Failure(Long number, std::string_view program) {
    ProgramStart result;
    result.errorNumber = number;
    result.errorDescription = StandardErrorDescription(number) + ": " + std::string(program);
    return result;
}

// The program's full path, or the error that keeps it from starting. A name
// without a folder is looked up on PATH, as the shell would have.
std::optional<ProgramStart> ResolveProgram(std::string_view program, QString& path) {
    const QString name = ToQString(program);
    if (!name.contains(u'/')) {
        path = QStandardPaths::findExecutable(name);
        if (path.isEmpty()) return Failure(error_number::kFileNotFound, program);
        return std::nullopt;
    }
    const QFileInfo info(name);
    if (!info.exists()) return Failure(error_number::kFileNotFound, program);
    if (!info.isFile() || !info.isExecutable()) {
        return Failure(error_number::kPermissionDenied, program);
    }
    path = info.absoluteFilePath();
    return std::nullopt;
}

// The state letter of /proc/<pid>/stat: it follows the command name, which is
// in parentheses and may itself hold parentheses and blanks.
std::optional<char> ProcessStateLetter(Long processId) {
    std::ifstream stat("/proc/" + std::to_string(processId) + "/stat");
    if (!stat) return std::nullopt;
    std::stringstream text;
    text << stat.rdbuf();
    const std::string line = text.str();
    const auto close = line.rfind(')');
    if (close == std::string::npos || close + 2 >= line.size()) return std::nullopt;
    return line[close + 2];
}

// Appends the part being built; a quoted part counts even when empty.
void EndPart(std::string& part, bool& hasPart, std::vector<std::string>& parts) {
    if (hasPart) parts.push_back(part);
    part.clear();
    hasPart = false;
}

std::vector<std::string> SplitParts(std::string_view line) {
    std::vector<std::string> parts;
    std::string part;
    bool hasPart = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                part += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
            hasPart = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            EndPart(part, hasPart, parts);
        } else {
            part += c;
            hasPart = true;
        }
    }
    EndPart(part, hasPart, parts);
    return parts;
}

// Every "%1" or "%L" (either case) in a part becomes the document.
std::string InsertDocument(std::string_view part, std::string_view document) {
    std::string result;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const bool placeholder = part[i] == '%' && i + 1 < part.size() &&
                                 (part[i + 1] == '1' || part[i + 1] == 'L' || part[i + 1] == 'l');
        if (placeholder) {
            result += document;
            ++i;
        } else {
            result += part[i];
        }
    }
    return result;
}

// This program's environment with SPC_WINDOW_STATE set to `state`.
std::vector<std::string> ChildEnvironment(WindowState state) {
    const std::string prefix = std::string(kWindowStateVariable) + "=";
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string_view(*variable).substr(0, prefix.size()) != prefix) {
            variables.emplace_back(*variable);
        }
    }
    variables.push_back(prefix + std::to_string(static_cast<int>(state)));
    return variables;
}

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

ChildStatus StatusFromWait(int waitStatus) {
    ChildStatus status;
    status.ended = true;
    if (WIFEXITED(waitStatus)) {
        status.exitCode = WEXITSTATUS(waitStatus);
    } else if (WIFSIGNALED(waitStatus)) {
        status.crashed = true;
        status.signal = WTERMSIG(waitStatus);
    }
    return status;
}

// The child's status when it has ended; nullopt while it runs.
std::optional<ChildStatus> CollectChild(Long processId) {
    int waitStatus = 0;
    pid_t collected = 0;
    do {
        collected = ::waitpid(static_cast<pid_t>(processId), &waitStatus, WNOHANG);
    } while (collected < 0 && errno == EINTR);
    if (collected == 0) return std::nullopt;
    if (collected < 0) {
        ChildStatus unknown;  // not our child, or already collected: a failure
        unknown.ended = true;
        return unknown;
    }
    return StatusFromWait(waitStatus);
}

}  // namespace

std::optional<WindowState> StartedWindowState() {
    const char* value = std::getenv(kWindowStateVariable);
    if (value == nullptr || *value == '\0') return std::nullopt;
    char* end = nullptr;
    const long code = std::strtol(value, &end, 10);
    if (*end != '\0') return std::nullopt;
    return WindowStateFromCode(code);
}

ProgramStart StartProgram(std::string_view program, const std::vector<std::string>& arguments,
                          WindowState state) {
    if (program.empty() || !WindowStateFromCode(static_cast<long>(state))) {
        return Failure(error_number::kInvalidProcedureCall, program);
    }
    QString path;
    if (auto failure = ResolveProgram(program, path)) return *failure;

    QStringList qtArguments;
    for (const std::string& argument : arguments) qtArguments << ToQString(argument);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kWindowStateVariable),
                       QString::number(static_cast<int>(state)));

    // startDetached runs the program as a grandchild that init (or the nearest
    // subreaper) adopts, so it is collected when it ends even if we never wait
    // for it; see IsProcessRunning for when that subreaper is this program.
    QProcess process;
    process.setProgram(path);
    process.setArguments(qtArguments);
    process.setProcessEnvironment(environment);
    qint64 processId = 0;
    if (!process.startDetached(&processId) || processId <= 0) {
        ProgramStart failure = Failure(error_number::kPathFileAccessError, program);
        failure.errorDescription += " (" + FromQString(process.errorString()) + ")";
        return failure;
    }
    ProgramStart result;
    result.processId = static_cast<Long>(processId);
    return result;
}

CommandLine SplitCommandLine(std::string_view commandLine,
                             std::optional<std::string_view> document) {
    std::vector<std::string> parts = SplitParts(commandLine);
    CommandLine result;
    if (parts.empty()) return result;
    if (document) {
        for (std::string& part : parts) {
            part = InsertDocument(part, *document);
        }
    }
    result.program = std::move(parts.front());
    result.arguments.assign(std::make_move_iterator(parts.begin() + 1),
                            std::make_move_iterator(parts.end()));
    return result;
}

ProgramStart StartCommandLine(std::string_view commandLine, WindowState state) {
    const CommandLine split = SplitCommandLine(commandLine);
    return StartProgram(split.program, split.arguments, state);
}

bool IsProcessRunning(Long processId) {
    if (processId <= 0) return false;
    if (::kill(static_cast<pid_t>(processId), 0) != 0 && errno != EPERM) return false;
    // A process that has ended stays visible to kill() until its parent
    // collects it. Our detached programs are adopted by init, or by us when we
    // are the container's first process or a child subreaper: then we collect
    // it here (for any other parent this does nothing).
    const std::optional<char> state = ProcessStateLetter(processId);
    if (state && (*state == 'Z' || *state == 'X')) {
        ::waitpid(static_cast<pid_t>(processId), nullptr, WNOHANG);
        return false;
    }
    return true;
}

bool WaitForProcess(Long processId, std::optional<Double> timeoutSeconds) {
    // Polled in short event-loop waits: the wait sleeps in the event loop
    // between looks, and an ended process is seen within one step.
    constexpr Double kStepSeconds = 0.02;
    const Double start = MonotonicSeconds();
    while (IsProcessRunning(processId)) {
        Double step = kStepSeconds;
        if (timeoutSeconds) {
            const Double left = *timeoutSeconds - (MonotonicSeconds() - start);
            if (left <= 0) return false;
            step = std::min(step, left);
        }
        WaitSeconds(static_cast<Single>(step));
    }
    return true;
}

ProgramStart StartChildProgram(std::string_view program, const std::vector<std::string>& arguments,
                               WindowState state) {
    if (program.empty() || !WindowStateFromCode(static_cast<long>(state))) {
        return Failure(error_number::kInvalidProcedureCall, program);
    }
    QString path;
    if (auto failure = ResolveProgram(program, path)) return *failure;

    std::vector<std::string> argumentTexts{path.toStdString()};
    for (const std::string& argument : arguments) argumentTexts.push_back(Cp1252ToUtf8(argument));
    std::vector<std::string> environment = ChildEnvironment(state);
    std::vector<char*> argumentPointers = PointersTo(argumentTexts);
    std::vector<char*> environmentPointers = PointersTo(environment);
    pid_t processId = 0;
    // posix_spawn reports a failed exec as its result, so a start that
    // cannot happen is known here rather than as a mysterious exit code.
    const int error = ::posix_spawn(&processId, argumentTexts.front().c_str(), nullptr, nullptr,
                                    argumentPointers.data(), environmentPointers.data());
    if (error != 0 || processId <= 0) {
        ProgramStart failure = Failure(error_number::kPathFileAccessError, program);
        failure.errorDescription += " (" + std::string(std::strerror(error)) + ")";
        return failure;
    }
    ProgramStart result;
    result.processId = static_cast<Long>(processId);
    return result;
}

ChildStatus WaitForChild(Long processId, std::optional<Double> timeoutSeconds,
                         const std::function<bool()>& stopWaiting) {
    // Short event-loop waits between looks, growing from 1 ms to 20 ms: a
    // quick child is seen at once, a long one within 20 ms, and the
    // program's windows keep answering meanwhile.
    constexpr Double kFirstStepSeconds = 0.001;
    constexpr Double kLongestStepSeconds = 0.02;
    Double nextStep = kFirstStepSeconds;
    if (processId <= 0) {
        ChildStatus unknown;
        unknown.ended = true;
        return unknown;
    }
    const Double start = MonotonicSeconds();
    while (true) {
        if (std::optional<ChildStatus> status = CollectChild(processId)) return *status;
        if (stopWaiting && stopWaiting()) return {};
        Double step = nextStep;
        nextStep = std::min(nextStep * 2, kLongestStepSeconds);
        if (timeoutSeconds) {
            const Double left = *timeoutSeconds - (MonotonicSeconds() - start);
            if (left <= 0) return {};
            step = std::min(step, left);
        }
        WaitSeconds(static_cast<Single>(step));
    }
}

std::string DescribeChildStatus(const ChildStatus& status) {
    if (!status.ended) return "still running";
    if (status.crashed) return "crashed (signal " + std::to_string(status.signal) + ")";
    return "exit status " + std::to_string(status.exitCode);
}

namespace {

// Cut at blanks from the right: the longest prefix naming an existing file.
std::optional<std::string> LongestExistingPrefix(std::string_view command) {
    std::string_view prefix = command;
    while (!prefix.empty()) {
        if (FileExists(prefix)) return std::string(prefix);
        const std::size_t blank = prefix.rfind(' ');
        if (blank == std::string_view::npos) break;
        prefix = prefix.substr(0, blank);
    }
    return std::nullopt;
}

}  // namespace

std::string ProgramPartOfOpenCommand(std::string_view command) {
    if (!command.empty() && command.front() == '"') {
        const std::size_t closing = command.find('"', 1);
        return std::string(closing == std::string_view::npos ? command
                                                             : command.substr(0, closing + 1));
    }
    if (auto existing = LongestExistingPrefix(command)) return *existing;
    const std::size_t blank = command.rfind(' ');
    return std::string(blank == std::string_view::npos ? command : command.substr(0, blank + 1));
}

std::string ProgramOfLaunchText(std::string_view launchText) {
    if (!launchText.empty() && launchText.front() != '"' && FileExists(launchText)) {
        return std::string(launchText);
    }
    return SplitCommandLine(launchText).program;
}

}  // namespace platform
