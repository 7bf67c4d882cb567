#include "tallyscope/service/open_command.h"

#include <optional>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"
#include "platform/stores/registry_store.h"
#include "platform/stores/user_folders.h"
#include "tallyscope/chartdata/library_messages.h"

namespace tallyscope {
namespace {

using platform::kHkeyClassesRoot;

// Cut at blanks from the right: the longest prefix naming an existing file.
std::optional<std::string> LongestExistingPrefix(std::string_view command) {
    std::string_view prefix = command;
    while (!prefix.empty()) {
        if (platform::FileExists(prefix)) return std::string(prefix);
        const std::size_t blank = prefix.rfind(' ');
        if (blank == std::string_view::npos) break;
        prefix = prefix.substr(0, blank);
    }
    return std::nullopt;
}

std::optional<std::string> ReadDefaultValue(std::string_view keyPath) {
    return platform::ReadRegistryValue(kHkeyClassesRoot, keyPath, "");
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

std::string ReadChartProgramOpenCommand() {
    if (!platform::RegistryKeyExists(kHkeyClassesRoot, kChartFileExtensionKey)) return {};
    const std::optional<std::string> fileType = ReadDefaultValue(kChartFileExtensionKey);
    if (!fileType) {
        ShowLibraryMessage("Unable to check SPC file association.", platform::message_box::kOkOnly);
        return {};
    }
    if (platform::LCase(*fileType) != platform::LCase(kChartFileTypeIdentifier)) return {};
    const std::optional<std::string> command = ReadDefaultValue(
        platform::JoinRegistryPath(kChartFileTypeIdentifier, "shell\\open\\command"));
    return command ? ProgramPartOfOpenCommand(*command) : std::string();
}

}  // namespace tallyscope
