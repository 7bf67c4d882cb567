// Stand-in for the main program in a "/jpeg " run started by Batchweave. It
// records its arguments and the handshake value Batchweave "Completed"
// "From" it found (a "from" line after its run record), writes "To" (the
// dashboard's name with ".htm" in place of its extension), waits
// SPC_FAKE_DELAY_MS, then ends as SPC_FAKE_ENDING asks:
// - "" (unset): empties "From" and "To" and exits with SPC_FAKE_EXIT_CODE;
// - "leave-from": exits without emptying "From" (a main program that ended
//   before its handshake step);
// - "crash": ends by a signal (SIGSEGV);
// - "hang": sleeps another SPC_FAKE_DELAY_MS before it ends normally (a
//   main program still running at Batchweave's time-out).
// The delay comes first in every case, so "late" is any ending with a delay.
// SPC_FAKE_ENDING "at-once" ends with status 0 before anything else (no
// record, no handshake): what a benchmark of the caller's own cost needs.
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/runtime/text.h"
#include "platform/stores/settings.h"
#include "tests/fakes/fake_run.h"

namespace {

constexpr char kProgram[] = "fake_vedivurev";
constexpr char kBatchApp[] = "Batchweave";
constexpr char kCompleted[] = "Completed";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The dashboard named after "/jpeg", a surrounding pair of quotes removed.
std::string DashboardOf(const std::vector<std::string>& arguments) {
    std::string dashboard = arguments.empty() ? "" : platform::Utf8ToCp1252(arguments.back());
    if (dashboard.size() >= 2 && dashboard.front() == '"' && dashboard.back() == '"') {
        dashboard = dashboard.substr(1, dashboard.size() - 2);
    }
    return dashboard;
}

std::string PageOf(const std::string& dashboard) {
    const std::size_t dot = dashboard.rfind('.');
    return (dot == std::string::npos ? dashboard : dashboard.substr(0, dot)) + ".htm";
}

}  // namespace

int main(int argc, char** argv) {
    if (Environment("SPC_FAKE_ENDING") == "at-once") return 0;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string from = platform::GetSetting(kBatchApp, kCompleted, "From", "(none)");
    fakes::AppendRunRecord(kProgram, arguments, {"from\t" + fakes::EscapeLogField(from)});
    platform::SaveSetting(kBatchApp, kCompleted, "To", PageOf(DashboardOf(arguments)));
    fakes::DelayAsAsked();
    const std::string ending = Environment("SPC_FAKE_ENDING");
    if (ending == "crash") std::raise(SIGSEGV);
    if (ending == "hang") fakes::DelayAsAsked();
    if (ending != "leave-from") platform::SaveSetting(kBatchApp, kCompleted, "From", "");
    platform::SaveSetting(kBatchApp, kCompleted, "To", "");
    return fakes::ExitCodeAsAsked();
}
