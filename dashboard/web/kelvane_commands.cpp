/*
 * Collects the dashboard's existing chart files and hands them to the charting-program caller.
 * ForEachChartFile is the one walk over the dial slots, so the file list and the dial-name list
 * always come out in the same order. RunCaller checks for a charting program, copies the job into
 * a frmKelvaneMultiCaller's public fields, shows it, and reports success as "not cancelled". The
 * menu commands ask or warn first, build the list, and pass fixed option bits and info text to
 * RunCaller.
 */
#include "dashboard/web/kelvane_commands.h"

#include "dashboard/core/dial_status.h"
#include "dashboard/core/dont_show_again.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/core/dial_kind.h"
#include "dashboard/web/kelvane_caller.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"
#include "platform/stores/user_folders.h"

namespace dashboard::web {
namespace {

namespace box = platform::message_box;
namespace opt = kelvane_options;

// Calls `each(slot, path)` for every dial in use whose path is a chart file that exists on disk,
// in slot order.
template <typename EachChartDial>
void ForEachChartFile(const DashboardDocument& document, EachChartDial each) {
    // The bound is inclusive: intHighestDial is itself a slot.
    for (Integer i = 0; i <= document.intHighestDial; ++i) {
        if (!document.IsDialInUse(i)) continue;
        const std::string path = GetDialFullPath(document, i);
        // A chart dial whose file is missing is skipped, so it never reaches the charting program.
        if (DialKindOf(path) == DialKind::kChart && platform::FileExists(path)) {
            each(i, path);
        }
    }
}


bool RunCaller(DashboardDocument& document, Long options, std::string files, std::string info,
               std::string fileInfo, std::optional<ButtonRect> overButton) {
    // With no program the job is skipped after one don't-show-again note and counts as done, so
    // callers carry on as if it succeeded.
    if (!HasChartingProgram(document)) {
        NoteNoChartingProgram();
        return true;
    }
    frmKelvaneMultiCaller caller;
    caller.strKelvaneFilesTABSeparated = std::move(files);
    caller.intKelvaneMultiCallerOptions = options;
    caller.strInfoToPassToKelvane = std::move(info);
    caller.strInfoForFilesVbCrONLYSeparated = std::move(fileInfo);
    caller.strKelvaneCommand = document.strKelvaneCommand;
    caller.lngDashboardDisplay = document.DashboardDisplay;
    // Button mode needs a non-zero size; a zero-sized rectangle falls back to the normal progress
    // window.
    if (overButton && overButton->width != 0 && overButton->height != 0) {
        caller.blnShowAsButtonOverAutoUpdate = true;
        caller.ButtonLeft = overButton->left;
        caller.ButtonTop = overButton->top;
        caller.ButtonWidth = overButton->width;
        caller.ButtonHeight = overButton->height;
    }
    caller.Show();
    // True unless the caller reports cancelled (which also covers a failed call).
    return !caller.blnCancelled;
}

}  // namespace

std::string ChartFileListForDials(const DashboardDocument& document) {
    std::string list;
    // Each path is followed by a TAB, e.g. "a.chart\tb.chart\t"; the trailing TAB leaves an empty
    // last entry, so it is not counted as a file.
    ForEachChartFile(document, [&list](Integer, const std::string& path) { list += path + "\t"; });
    return list;
}

std::string DialNamesForChartFiles(const DashboardDocument& document) {
    std::string names;
    ForEachChartFile(document, [&](Integer i, const std::string&) {
        // One CR-ended name per listed file, in the same order, so name n belongs to file n.
        names += document.Dial(i).strDialName + "\r";
    });
    return names;
}

bool HasChartingProgram(const DashboardDocument& document) {
    // Quotes are removed before trimming, so a command made only of quotes and spaces counts as
    // none.
    return !platform::Trim(platform::Replace(document.strKelvaneCommand, "\"", "")).empty();
}

void NoteNoChartingProgram() {
    frmDontShowAgain box;
    box.ShowMessageBoxUsingDefaults(
        "No charting program (Kelvane) is associated with chart files, so its steps (chart web "
        "pages, updates of external data, MicroCharts) were skipped.",
        dont_show_again_image::kInformation, dont_show_again_buttons::kOk, "Kelvane",
        "NoKelvaneForCharts", 1);
}

bool MultiCallerKelvaneFilesForDials(DashboardDocument& document, Long options,
                                     std::optional<ButtonRect> overButton, std::string files) {
    if (files.empty()) files = ChartFileListForDials(document);
    // Nothing to run: true without starting the caller and without the no-program note.
    if (files.empty()) return true;
    return RunCaller(document, options, std::move(files), {}, {}, overButton);
}

bool SetMicroChartTitlesFromDialNames(DashboardDocument& document) {
    const Long answer = ShowMsgBox("Do you want to change the titles of all the RuvedIvevod?",
                                   box::kYesNoCancel + box::kQuestion + box::kDefaultButton2);
    // Only Yes goes on; No and Cancel both return false, so the display is not redrawn.
    if (answer != platform::message_answer::kYes) return false;
    const std::string files = ChartFileListForDials(document);
    if (files.empty()) return false;
    // Each file is saved, and the dial names go along as per-file information.
    RunCaller(document, opt::kSave | opt::kMultiOpenInfo, files,
              "NoUpdate\tMicroChartTitle1stTABWithFilename\t", DialNamesForChartFiles(document),
              std::nullopt);
    return true;
}

void OpenAllChartsInKelvane(DashboardDocument& document, bool externalDataUpdateOn) {
    // The warning comes before the list is built, so it appears even when there is no chart file
    // to open.
    if (externalDataUpdateOn) {
        ShowMsgBox(
            "The charts will be opened in Kelvane WITHOUT being updated from any external data "
            "sources.\r\nThis is to facilitate 'en masse' modifications to be made more quickly.",
            box::kInformation);
    }
    const std::string files = ChartFileListForDials(document);
    if (files.empty()) return;
    RunCaller(document, opt::kSave | opt::kMultiOpenInfo, files, "NoUpdate\t\tOnlyOpen\t", {},
              std::nullopt);
}

bool RemakeRuvedIvevod(DashboardDocument& document) {
    const std::string files = ChartFileListForDials(document);
    if (files.empty()) return false;
    // With kOnlyMicroCharts, AdjustKelvaneOptions drops the web pages, so only the MicroChart
    // pictures are made and saved.
    RunCaller(document, opt::kSave | opt::kOnlyMicroCharts | opt::kMultiOpenInfo, files,
              "NoUpdate\t", {}, std::nullopt);
    return true;
}

void ToggleManualShrink() {
    const bool on = ReadNumberSetting(settings::kUseManualShrink) != 0;
    // Stored as "-1" for on and "0" for off; any non-zero stored value reads as on.
    SaveSetting(settings::kUseManualShrink, on ? "0" : "-1");
}

}  // namespace dashboard::web
