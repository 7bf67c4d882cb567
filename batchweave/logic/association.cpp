/*
 * Reads a file association from the registry store and chooses the main program from it.
 * LookUpAssociation adds a leading dot, reads the extension key's default value and, when it names
 * the expected type, follows that type's shell, open and command keys to the open command. Every
 * key opened along the way is closed again, on success or exception. FindMainProgram falls back to
 * the program in Batchweave's own folder only when no extension key exists, and keeps the result
 * only if it is an existing executable file.
 */
#include "batchweave/logic/association.h"

#include <unistd.h>

#include <optional>

#include "dashboard/core/msg_input_boxes.h"
#include "platform/runtime/text.h"
#include "platform/services/process.h"
#include "platform/stores/registry.h"
#include "platform/stores/user_folders.h"

namespace batchweave {
namespace {

using platform::Long;
namespace result = platform::registry_result;

// Opens `subKey` below `key`; 0 when it cannot be opened.
Long Open(Long key, std::string_view subKey) {
    Long handle = 0;
    // 0 means "no key" to every caller, so a failed open at any level reads as absent.
    return platform::OpenRegistryKey(key, subKey, handle) == result::kSuccess ? handle : 0;
}

std::optional<std::string> DefaultValue(Long key) {
    std::string value;
    // The empty value name asks for the key's default value.
    if (platform::QueryRegistryValue(key, "", value) != result::kSuccess) return std::nullopt;
    return value;
}

Association ReadAssociation(std::string_view extension, std::string_view fileTypeId) {
    const Long extensionKey = Open(platform::kHkeyClassesRoot, extension);
    if (extensionKey == 0) return {};
    const std::optional<std::string> type = DefaultValue(extensionKey);
    if (!type) return {AssociationState::kUnreadable, {}};
    // Compared in lower case, so "dashboard_dsh_identify" matches kDashboardFileTypeId.
    if (platform::LCase(*type) != platform::LCase(fileTypeId)) {
        return {AssociationState::kForeign, {}};
    }
    Long key = Open(platform::kHkeyClassesRoot, fileTypeId);
    for (std::string_view level : {"shell", "open", "command"}) {
        // Once a level fails the key stays 0 and the rest are skipped, so any missing level ends
        // as kForeign below.
        if (key != 0) key = Open(key, level);
    }
    const std::optional<std::string> command =
        key != 0 ? DefaultValue(key) : std::optional<std::string>();
    if (!command) return {AssociationState::kForeign, {}};
    return {AssociationState::kFound, platform::ProgramPartOfOpenCommand(*command)};
}

bool IsExecutableFile(const std::string& path) {
    return !path.empty() && platform::FileExists(path) &&
           ::access(platform::ToFsPath(path).c_str(), X_OK) == 0;
}

}  // namespace

Association LookUpAssociation(std::string_view strExtension, std::string_view strFileTypeId) {
    // "dsh" becomes ".dsh", ".dsh" stays as it is, and an empty extension becomes ".".
    const std::string extension = (strExtension.empty() || strExtension.front() != '.' ? "." : "") +
                                  std::string(strExtension);
    // Keys numbered from here on are the ones the read opens, so CloseRegistryKeysFrom closes just
    // those, before the rethrow as well.
    const platform::Integer start = platform::RegistryOpenKeyCount() + 1;
    Association association;
    try {
        association = ReadAssociation(extension, strFileTypeId);
    } catch (...) {
        platform::CloseRegistryKeysFrom(start);
        throw;
    }
    platform::CloseRegistryKeysFrom(start);
    return association;
}

std::string GetAssociatedProgram(std::string_view strExtension, std::string_view strFileTypeId) {
    const Association association = LookUpAssociation(strExtension, strFileTypeId);
    if (association.state == AssociationState::kUnreadable) {
        dashboard::ShowMsgBox(kUnableToCheckAssociation);
    }
    return association.launchText;
}

std::string MainProgram::Description() const {
    return program + (fromAssociation ? " (from the '.dsh' file association)"
                                      : " (beside Batchweave: no '.dsh' file association)");
}

MainProgram FindMainProgram(std::string_view ownFolder) {
    const Association association = LookUpAssociation(kDashboardExtension, kDashboardFileTypeId);
    MainProgram main;
    if (association.state == AssociationState::kUnreadable) {
        dashboard::ShowMsgBox(kUnableToCheckAssociation);
    } else if (association.state == AssociationState::kFound) {
        main.program = platform::ProgramOfLaunchText(association.launchText);
        main.fromAssociation = true;
    } else if (association.state == AssociationState::kNoKey) {
        main.program = std::string(ownFolder) + "/" + std::string(kMainProgramName);
    }
    // Also empties a found path that is missing or not executable; kForeign and kUnreadable
    // already leave the program empty.
    if (!IsExecutableFile(main.program)) main.program.clear();
    return main;
}

}  // namespace batchweave
