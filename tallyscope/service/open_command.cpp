/*
 * Reads the chart-file association from the classes root in two steps: the extension key's default
 * value must name the chart file type, and that type's shell\open\command default value is then
 * cut to its program part. A missing extension key, another file type or a missing command gives
 * "" without a message.
 */
#include "tallyscope/service/open_command.h"

#include <optional>
#include <string_view>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"
#include "platform/services/process.h"
#include "platform/stores/registry_store.h"
#include "tallyscope/chartdata/library_messages.h"

namespace tallyscope {
namespace {

using platform::kHkeyClassesRoot;

std::optional<std::string> ReadDefaultValue(std::string_view keyPath) {
    return platform::ReadRegistryValue(kHkeyClassesRoot, keyPath, "");
}

}  // namespace

std::string ReadChartProgramOpenCommand() {
    if (!platform::RegistryKeyExists(kHkeyClassesRoot, kChartFileExtensionKey)) return {};
    const std::optional<std::string> fileType = ReadDefaultValue(kChartFileExtensionKey);
    if (!fileType) {
        ShowLibraryMessage("Unable to check SPC file association.", platform::message_box::kOkOnly);
        return {};
    }
    // Both sides are lowered, so any letter case of the stored type name matches.
    if (platform::LCase(*fileType) != platform::LCase(kChartFileTypeIdentifier)) return {};
    const std::optional<std::string> command = ReadDefaultValue(
        platform::JoinRegistryPath(kChartFileTypeIdentifier, "shell\\open\\command"));
    return command ? platform::ProgramPartOfOpenCommand(*command) : std::string();
}

}  // namespace tallyscope
