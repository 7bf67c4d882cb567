/*
 * Carries out the Help menu's two commands. The help document is opened through the desktop's
 * opener. The updater is located, checked for on disk and started through a starter the caller
 * supplies, and a dismissible note is shown when it is absent.
 */
#include "dashboard/editor/logic/help_menu.h"

#include <filesystem>

#include "dashboard/core/dont_show_again.h"
#include "dashboard/core/program_helpers.h"
#include "dashboard/core/settings_keys.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "platform/services/outside_programs.h"

namespace dashboard::editor {
namespace {

bool FileExists(const std::string& path) {
    std::error_code error;
    // The error_code overload keeps a missing or unreadable path from throwing; it yields false,
    // as a directory does.
    return std::filesystem::is_regular_file(platform::ToFsPath(path), error);
}

void SayNoUpdater() {
    frmDontShowAgain note;
    note.strAppEXENameToUse = std::string(settings::kProgramApp);
    note.ShowMessageBoxUsingDefaults(
        "The updater is not installed on this computer, so updates cannot be looked for from "
        "here.",
        dont_show_again_image::kInformation, dont_show_again_buttons::kOk, "Updates",
        "NoUpdaterInstalled", 1);
}

}  // namespace

std::string HelpDocumentPath(std::string_view programFolder) {
    std::string path(programFolder);
    // A slash is added only when one is missing, so "/opt/app" and "/opt/app/" both give
    // "/opt/app/Documents/...pdf"; an empty folder leaves the path relative.
    if (!path.empty() && path.back() != '/') path += '/';
    return path + std::string(kHelpDocumentFolder) + "/" + std::string(kHelpDocumentName);
}

bool OpenHelpDocument(std::string_view programFolder) {
    return OpenWithShellExecute(HelpDocumentPath(programFolder));
}

std::string UpdaterProgramPath(std::string_view programFolder) {
    const std::string recorded = platform::RegisteredUpdaterPath();
    // A recorded path is used even when its file is gone; the existence check comes later, in
    // StartUpdaterFromHelp.
    if (!recorded.empty()) return recorded;
    return platform::GetAbsolutePath(programFolder, "../Kelvane/Updater.exe");
}

void StartUpdaterFromHelp(std::string_view programFolder, const ProgramStarter& start) {
    const std::string updater = UpdaterProgramPath(programFolder);
    // Checking first turns a missing updater into the note instead of a failed start.
    if (!FileExists(updater)) {
        SayNoUpdater();
        return;
    }
    try {
        start(updater, {});
    } catch (const platform::RuntimeError&) {
        // The updater is the maker's own business: its failures are ignored.
    }
}

platform::ProgramStart StartInNormalWindow(const std::string& program,
                                           const std::vector<std::string>& arguments) {
    return platform::StartProgram(program, arguments, platform::WindowState::kNormalFocus);
}

}  // namespace dashboard::editor
