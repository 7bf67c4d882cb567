/*
 * Holds the rules of the folder-picking dialog. Show sets blnCancel, checks the form type, then
 * either hands the form to the shared presenter or asks with a plain input prompt seeded from
 * StartFolder. Either way, the chosen text comes back through Ok, the only place that clears
 * blnCancel. Layout places the wrapped prompt, the frame, the lists, the path box and the buttons
 * in twips for the window.
 */
#include "dashboard/core/locate_folder.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/program_helpers.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"

namespace dashboard {

using platform::Single;

namespace {

// The window as designed, in twips.
constexpr Single kInsideWidth = 4710;
constexpr Single kPromptWidth = 4575;
constexpr Single kFrameWidth = 4695;
constexpr Single kFrameHeight = 3135;
constexpr BoxRect kDrives = {240, 120, 4335, 315};
constexpr BoxRect kFolders = {240, 600, 4335, 1890};
constexpr BoxRect kPathBox = {240, 2640, 4335, 375};
constexpr Single kOkLeft = 3600;
constexpr Single kCancelLeft = 2520;
constexpr Single kButtonWidth = 975;
constexpr Single kButtonHeight = 375;

// Type 1, the folder dialog, is the only form type accepted.
constexpr platform::Long kFolderDialog = 1;

// A folder's full path as the folder list shows it: absolute, without "."
// or ".." and without a trailing separator.
std::optional<std::string> FullFolderPath(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(folder, error).lexically_normal();
    if (error) return std::nullopt;
    // A trailing separator leaves an empty filename, so "/a/b/" becomes "/a/b". The root has no
    // relative part and keeps its separator.
    if (full.has_relative_path() && !full.has_filename()) full = full.parent_path();
    return platform::FromFsPath(full);
}

}  // namespace

void frmLocateFolder::Show() {
    // Cancel is assumed first, so a wrong form type or a window closed without OK reads as
    // cancelled.
    blnCancel = true;
    if (intHowUseForm != kFolderDialog) {
        ShowMsgBox("Unknown form type " + std::to_string(intHowUseForm),
                   platform::message_box::kExclamation);
        return;
    }
    if (const auto presenter = SharedDialogPresenterForThisRun()) {
        presenter->ShowLocateFolder(*this);
    } else {
        // Whatever text the prompt returns is passed to Ok and accepted as the folder.
        Ok(platform::AskInput({strInitialDescriptiveText, strFormCaption, StartFolder()}));
    }
}

std::string frmLocateFolder::StartFolder() const {
    std::error_code error;
    // The stored path is used only when it names an existing directory. Otherwise the current
    // directory is used, and "/" when even that cannot be resolved.
    if (!strFolderPath.empty()) {
        const std::filesystem::path folder = platform::ToFsPath(strFolderPath);
        if (std::filesystem::is_directory(folder, error)) {
            if (const auto full = FullFolderPath(folder)) return *full;
        }
    }
    return FullFolderPath(std::filesystem::current_path(error)).value_or("/");
}

LocateFolderLayout frmLocateFolder::Layout(TextMeasurer& windowFont) const {
    LocateFolderLayout layout;
    layout.insideWidth = kInsideWidth;
    std::string lines =
        WrapTextToWidth(windowFont, strInitialDescriptiveText, kPromptWidth).strWrapped;
    // One trailing CRLF is dropped so the measured height covers only the shown lines.
    if (lines.ends_with("\r\n")) lines.resize(lines.size() - 2);
    layout.promptLines = lines;
    layout.prompt = {kDialogMargin, kDialogMargin, kPromptWidth, windowFont.TextHeight(lines)};
    layout.folderFrame = {0, layout.prompt.Bottom(), kFrameWidth, kFrameHeight};
    layout.drives = kDrives;
    layout.folders = kFolders;
    layout.pathBox = kPathBox;
    // The buttons sit directly under the frame with Cancel left of OK. The window ends a margin
    // below them.
    const Single buttonTop = layout.folderFrame.Bottom();
    layout.ok = {kOkLeft, buttonTop, kButtonWidth, kButtonHeight};
    layout.cancel = {kCancelLeft, buttonTop, kButtonWidth, kButtonHeight};
    layout.insideHeight = layout.ok.Bottom() + kDialogMargin;
    return layout;
}

bool frmLocateFolder::Ok(std::string_view pathBoxText) {
    if (intHowUseForm != kFolderDialog) {
        // A wrong form type is refused and leaves both the path and blnCancel unchanged.
        ShowMsgBox("Invalid usage of form");
        return false;
    }
    // The text is stored as typed; it is not checked to be a folder.
    strFolderPath = pathBoxText;
    blnCancel = false;
    return true;
}

}  // namespace dashboard
