#include "platform/services/outside_programs.h"

#include "platform/stores/registry_store.h"

namespace platform {
namespace {

constexpr std::string_view kOpenCommandKey = "shell\\open\\command";

}  // namespace

std::string RegisteredUpdaterPath() {
    return ReadRegistryValue(kHkeyLocalMachine, kUpdaterKey, kUpdaterPathValue).value_or("");
}

void RegisterUpdater(std::string_view programPath) {
    SetRegistryValue(kHkeyLocalMachine, kUpdaterKey, kUpdaterPathValue, programPath);
}

// The open command lives under the empty value name at <application>\shell\open\command, the same
// place RegisterOfficeRunner writes.
std::string OfficeRunnerOpenCommand(std::string_view application) {
    return ReadRegistryValue(kHkeyClassesRoot, JoinRegistryPath(application, kOpenCommandKey), "")
        .value_or("");
}

void RegisterOfficeRunner(std::string_view application, std::string_view openCommand) {
    SetRegistryValue(kHkeyClassesRoot, JoinRegistryPath(application, kOpenCommandKey), "",
                     openCommand);
}

}  // namespace platform
