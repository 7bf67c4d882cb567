/*
 * Runs the File menu over the shared document, recent list and web settings, and calls back into
 * the window through FileCommandHost. New, Open, OpenRecent, closing and Harmonise each go through
 * QuerySaveDashboard with saveNow false first, and carry on only when it returns true. That step
 * may ask the save question, open the Save dialog, ask about rebasing relative links, have the
 * host number the dials, write, add to the recent list and make the web pages. Save and Save As
 * skip the question and the web pages.
 */
#include "dashboard/editor/logic/file_commands.h"

#include "dashboard/core/dashboard_file.h"
#include "dashboard/core/dial_kind.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_service.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/text.h"

namespace dashboard::editor {
namespace {

namespace box = platform::message_box;
namespace answer = platform::message_answer;
constexpr std::string_view kCrLf = "\r\n";

bool HasRelativeLinks(const DashboardDocument& document) {
    // Any dial in use counts, whatever its name. Without dials, only a non-empty central hyperlink
    // that is not marked absolute counts.
    if (document.CountDialsInUse() > 0) return true;
    const CentralHyperlink& link = document.centralHyperlink;
    return !link.strTarget.empty() && link.blnAbsolute == platform::kFalse;
}

std::string RelativeLinksPrompt(const std::string& oldFolder, const std::string& newFolder) {
    std::string text = "There are some links which are relative to the current folder:";
    text.append(kCrLf).append(oldFolder).append(kCrLf).append(kCrLf);
    text.append("As the current folder will change to").append(kCrLf).append(newFolder);
    text.append(kCrLf).append(kCrLf);
    text.append(
        "do you want to change the relative links so that they will still point to the same "
        "place?");
    text.append(kCrLf).append(kCrLf).append("Select No to preserve the links unchanged.");
    return text;
}

// At least one dial, and every dial a dashboard file.
bool ListsOnlyDashboardFiles(const DashboardDocument& document) {
    if (document.CountDialsInUse() == 0) return false;
    for (Integer d = 0; d <= document.intHighestDial; ++d) {
        if (!document.IsDialInUse(d)) continue;
        if (DialKindOf(document.Dial(d).strFileName) != DialKind::kNestedDashboard)
            return false;
    }
    return true;
}

// The dashboard's own dials become the files to harmonise: one group, every
// name absolute, no file of its own.
void TakeDashboardFilesAsTheList(DashboardDocument& document) {
    // The folder must be read before the path is cleared below, because the dial names are made
    // absolute against it.
    const std::string folder = platform::FolderOfPath(document.strFilePath);
    document.intHighestGroup = 0;
    for (Integer d = 0; d <= document.intHighestDial; ++d) {
        if (!document.IsDialInUse(d)) continue;
        DialRecord& dial = document.Dial(d);
        dial.intGroup = 0;
        dial.strFileName = platform::GetAbsolutePath(folder, dial.strFileName);
    }
    document.strFilePath.clear();
}

}  // namespace

bool FileCommands::QuerySaveDashboard(bool saveNow, bool askForFileName, std::string_view prefix) {
    if (!saveNow) {
        // The harmonise file list is never offered for saving.
        if (document_.blnHarmoniseMode) document_.blnModified = platform::kFalse;
        if (document_.blnModified == platform::kFalse) {
            // An unchanged dashboard still gets its web pages, unless they are made only when data
            // changed.
            if (!web_.MadeOnlyIfDataChanged) MakeWebPageViaDisplay(true, false);
            return true;
        }
        const Long reply = ShowMsgBox(std::string(prefix) + std::string(kSaveQuestion),
                                      box::kYesNoCancel + box::kQuestion);
        // No closes without saving and without web pages; any answer other than Yes or No counts
        // as a cancel.
        if (reply == answer::kNo) return true;
        if (reply != answer::kYes) return false;
    }
    // A failed write must not leave the refused name behind: Save and the
    // closing "Yes" would retry it without asking for another.
    const std::string pathBefore = document_.strFilePath;
    std::string oldPath;
    // oldPath stays empty unless a name is chosen here. For a dashboard that had a file and
    // relative links, AskRelativeLinks either keeps the old path or clears it. A first save hands
    // SaveData the new path as the old one.
    if (document_.strFilePath.empty() || askForFileName) {
        oldPath = document_.strFilePath;
        if (!AskSaveFileName()) return false;
        if (!oldPath.empty() && HasRelativeLinks(document_) && !AskRelativeLinks(oldPath)) {
            return false;
        }
        if (oldPath.empty()) oldPath = document_.strFilePath;
    }
    host_.GenerateDialsOrder();
    if (!SaveData(document_, oldPath)) {
        // The writer has said why; the dashboard stays open with its changes.
        document_.strFilePath = pathBefore;
        if (!saveNow)
            ShowMsgBox("The dashboard was not saved, so it stays open.", box::kExclamation);
        return false;
    }
    // Only a successful write reaches the recent list, which also refreshes the caption.
    AddToRecentFileList(document_.strFilePath);
    if (!saveNow) MakeWebPageViaDisplay(true, false);
    return true;
}

bool FileCommands::AskRelativeLinks(std::string& oldPath) {
    const std::string oldFolder = platform::FolderOfPath(oldPath);
    const std::string newFolder = platform::FolderOfPath(document_.strFilePath);
    // When the folder is the same, the links need no change, so nothing is asked and oldPath is
    // cleared.
    if (oldFolder == newFolder) {
        oldPath.clear();
        return true;
    }
    const Long reply =
        ShowMsgBox(RelativeLinksPrompt(oldFolder, newFolder),
                   box::kYesNoCancel + box::kExclamation + box::kDefaultButton2, "Relative links");
    if (reply == answer::kYes) return true;
    if (reply == answer::kNo) {
        oldPath.clear();
        return true;
    }
    // Cancel puts back the path the Save dialog replaced, and the save is abandoned.
    document_.strFilePath = oldPath;
    return false;
}

bool FileCommands::AskSaveFileName() {
    platform::SaveFileRequest request;
    request.title = "Save";
    // A dashboard with no file suggests its title as the name.
    request.fileName = document_.strFilePath.empty() ? document_.strTitle : document_.strFilePath;
    request.filter = std::string(kDashboardFilter);
    request.defaultExtension = "Dsh";
    request.overwritePrompt = true;
    const auto choice = platform::AskSaveFile(request);
    if (!choice) return false;
    document_.strFilePath = choice->fileName;
    return true;
}

bool FileCommands::MakeWebPageViaDisplay(bool /*showProgress*/, bool showMsgBoxAtEnd) {
    bool made = false;
    if (!document_.strFilePath.empty() && web_.MadeWhenClose) {
        made = host_.MakeWebPages(showMsgBoxAtEnd);
    }
    // The two completion settings are emptied on every call, whether pages were made or not.
    SaveSetting(settings::kCompletedFrom, "");
    SaveSetting(settings::kCompletedTo, "");
    return made;
}

void FileCommands::AddToRecentFileList(std::string_view path) {
    recent_.Add(path);
    host_.SetupScreen(true);
}

void FileCommands::New() {
    if (!QuerySaveDashboard(false, false)) return;
    document_.InitVars();
    host_.SetupScreen(false);
}

void FileCommands::OpenFile(std::string_view path) {
    OpenData(document_, path);
    // The recent list gets the path the document holds after OpenData, and then the whole window
    // is rebuilt.
    AddToRecentFileList(document_.strFilePath);
    host_.SetupScreen(false);
}

void FileCommands::Open() {
    if (!QuerySaveDashboard(false, false)) return;
    platform::OpenFileRequest request;
    request.title = "Open";
    request.fileName = document_.strFilePath;
    request.filter = std::string(kDashboardFilter);
    request.fileMustExist = true;
    const auto choice = platform::AskOpenFile(request);
    // When several files are chosen, only the first is opened.
    if (!choice || choice->fileNames.empty()) return;
    OpenFile(choice->fileNames.front());
}

void FileCommands::OpenRecent(std::size_t slot) {
    if (!QuerySaveDashboard(false, false)) return;
    OpenFile(recent_.Slot(slot));
}

void FileCommands::Save() { QuerySaveDashboard(true, false); }

void FileCommands::SaveAs() {
    // The caption is refreshed whether or not the save went through.
    QuerySaveDashboard(true, true);
    host_.SetupScreen(true);
}

void FileCommands::MakeNow() {
    if (document_.strFilePath.empty()) {
        ShowMsgBox(
            "Please save the dashboard first so that a file name can be generated for the jpeg "
            "image",
            box::kExclamation);
        return;
    }
    const bool kept = web_.MadeWhenClose;
    // Making on closing is switched on for this call only, so the pages are made and the closing
    // message is shown; then the setting is restored.
    web_.MadeWhenClose = true;
    MakeWebPageViaDisplay(true, true);
    web_.MadeWhenClose = kept;
}

bool FileCommands::FileMenuOpened() {
    if (!document_.blnHarmoniseMode) return true;
    // The list is marked unchanged each time the menu opens, and Harmonise is not offered again
    // while in the mode.
    document_.blnModified = platform::kFalse;
    return false;
}

bool FileCommands::Harmonise() {
    bool harmoniseTheseFiles = false;
    // The question is asked only when every dial is a dashboard file. Cancel leaves everything as
    // it was.
    if (ListsOnlyDashboardFiles(document_)) {
        const Long reply = ShowMsgBox("Do you wish to harmonise the current dashboard files?",
                                      box::kYesNoCancel + box::kInformation);
        if (reply != answer::kYes && reply != answer::kNo) return false;
        harmoniseTheseFiles = reply == answer::kYes;
    }
    if (harmoniseTheseFiles) {
        // The dashboard stops being one: its unsaved edits would be lost.
        if (document_.blnModified && !QuerySaveDashboard(false, false, kHarmonisePrefix)) {
            return false;
        }
        TakeDashboardFilesAsTheList(document_);
    } else {
        // Otherwise the dashboard goes through the full closing step, and the list starts from a
        // fresh document whose highest group is 0.
        if (!QuerySaveDashboard(false, false, kHarmonisePrefix)) return false;
        document_.InitVars();
        document_.intHighestGroup = 0;
    }
    // Both routes end with the mode on, the instruction as the title, nothing to save, and a full
    // rebuild.
    document_.blnHarmoniseMode = platform::kTrue;
    document_.strTitle = kHarmoniseTitle;
    document_.blnModified = platform::kFalse;
    host_.SetupScreen(false);
    return true;
}

}  // namespace dashboard::editor
