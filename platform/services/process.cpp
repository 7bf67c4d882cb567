#include "platform/services/process.h"

#include <sys/wait.h>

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
#include <fstream>
#include <sstream>

#include "platform/runtime/errors.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"
#include "platform/services/event_loop.h"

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

}  // namespace platform
