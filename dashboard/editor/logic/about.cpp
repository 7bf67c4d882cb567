/*
 * Supplies the About box's texts and starts the system information program. frmAbout::Load builds
 * the caption, version line and description from a VersionBlock, with message boxes when the block
 * lacks texts or there is no icon. StartSysInfo finds the program through two registry lookups and
 * shows a message when neither leads to a started process.
 */
#include "dashboard/editor/logic/about.h"

#include <filesystem>

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/program_helpers.h"
#include "dashboard/core/version_info.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "platform/stores/registry_store.h"

namespace dashboard::editor {
namespace {

constexpr char kUnavailable[] = "System Information Is Unavailable At This Time";
constexpr std::string_view kInstallProduct = "The Orvane";

}  // namespace

VersionBlock ProgramVersionBlock() {
    return {version::kProductName, version::kFileDescription, version::kCopyright,
            version::kTrademarks, version::BuildVersionNumber()};
}

frmAbout::frmAbout(VersionBlock block) : block_(std::move(block)) {}

AboutTexts frmAbout::Load(bool hasIcon) {
    // A missing text shows this message, but Load still builds and returns the texts.
    if (block_.fileDescription.empty() || block_.copyright.empty() || block_.trademarks.empty()) {
        ShowMsgBox("set filedescription, copyright and trademarks");
    }
    if (!hasIcon) ShowMsgBox("set icon picture");
    AboutTexts texts;
    texts.caption = "About " + block_.productName;
    // The install version is looked up under the fixed install product name, and ten blanks
    // separate it from the build version.
    texts.version = "Install Version: " + GetInstallVersion(kInstallProduct) +
                    std::string(10, ' ') + "Build Version " + block_.buildVersion;
    texts.title = block_.productName;
    texts.description = block_.fileDescription + "\r\n" + block_.copyright;
    // Trademarks are added only when present; the description's lines are joined with CR LF.
    if (!block_.trademarks.empty()) texts.description += "\r\nTrademarks:" + block_.trademarks;
    return texts;
}

bool frmAbout::GetKeyValue(platform::Long KeyRoot, std::string_view KeyName,
                           std::string_view SubKeyRef, std::string& KeyVal) {
    // Cleared first, so a false result always leaves KeyVal empty.
    KeyVal.clear();
    try {
        // A missing key, a missing value or any runtime error from the registry all give false.
        if (!platform::RegistryKeyExists(KeyRoot, KeyName)) return false;
        const auto value = platform::ReadRegistryValue(KeyRoot, KeyName, SubKeyRef);
        if (!value) return false;
        KeyVal = *value;
        return true;
    } catch (const platform::RuntimeError&) {
        return false;
    }
}

bool frmAbout::TryStart(const std::string& program) {
    try {
        // Started means a nonzero process id; a start that throws counts as not started.
        return start(program, {}).processId != 0;
    } catch (const platform::RuntimeError&) {
        return false;
    }
}

void frmAbout::StartSysInfo() {
    std::string value;
    bool started = false;
    // The first value names the program itself. Only when it cannot be read is the shared tools
    // folder used, with the program's file name added after a slash unless the folder already ends
    // in one.
    if (GetKeyValue(platform::kHkeyLocalMachine, kMsInfoKey, kMsInfoValue, value)) {
        started = TryStart(value);
    } else if (GetKeyValue(platform::kHkeyLocalMachine, kSharedToolsKey, kSharedToolsValue,
                           value)) {
        std::string program = value;
        if (!program.empty() && program.back() != '/' && program.back() != '\\') program += '/';
        program += std::string(kMsInfoProgram);
        std::error_code error;
        // The built path is started only if it names an existing regular file; a failing check
        // also counts as missing.
        if (std::filesystem::is_regular_file(platform::ToFsPath(program), error)) {
            started = TryStart(program);
        }
    }
    if (!started) ShowMsgBox(kUnavailable);
}

}  // namespace dashboard::editor
