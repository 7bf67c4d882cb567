/*
 * Shared body of the fake programs. Each run is appended as one tab-separated record to the log
 * file named by SPC_FAKE_LOG. The process then sleeps as SPC_FAKE_DELAY_MS asks and ends with the
 * code in SPC_FAKE_EXIT_CODE. AppendRunRecord builds the whole record in memory, escaped fields
 * plus any caller lines, before it writes it. RecordAndExit runs the log, the delay and the exit
 * code in that order.
 */
#include "tests/fakes/fake_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace fakes {
namespace {

// An unset or empty variable gives the fallback. Any other text goes through atoi, so text that is
// not a number reads as 0, and "250ms" reads as 250.
int IntegerFromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return fallback;
    return std::atoi(value);
}

}  // namespace

// The backslash itself is escaped so the mapping can be reversed. A real backslash followed by n
// becomes two backslashes and then n, so a reader never takes it for an escaped LF.
std::string EscapeLogField(std::string_view bytes) {
    std::string escaped;
    for (char c : bytes) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\n':
                escaped += "\\n";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

void AppendRunRecord(std::string_view program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& extraLines) {
    const char* logPath = std::getenv("SPC_FAKE_LOG");
    if (logPath == nullptr || *logPath == '\0') return;
    const char* state = std::getenv("SPC_WINDOW_STATE");
    std::string record =
        "run\t" + EscapeLogField(program) + "\t" + EscapeLogField(state != nullptr ? state : "");
    for (const std::string& argument : arguments) record += "\t" + EscapeLogField(argument);
    record += "\n";
    // Extra lines are added without escaping, so callers escape their own fields, as
    // fake_vedivurev does for its "from" line.
    for (const std::string& line : extraLines) record += line + "\n";
    // One append per run keeps the records of programs running at once whole.
    const int file = ::open(logPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) return;
    const ssize_t written = ::write(file, record.data(), record.size());
    (void)written;
    ::close(file);
}

void DelayAsAsked() {
    const int delay = IntegerFromEnvironment("SPC_FAKE_DELAY_MS", 0);
    if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
}

int ExitCodeAsAsked() { return IntegerFromEnvironment("SPC_FAKE_EXIT_CODE", 0); }

int RecordAndExit(std::string_view program, int argc, char** argv) {
    AppendRunRecord(program, std::vector<std::string>(argv + 1, argv + argc));
    DelayAsAsked();
    return ExitCodeAsAsked();
}

}  // namespace fakes
