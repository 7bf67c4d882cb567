/*
 * Opens what a dial or the display's link points to: a chart file by the charting program's
 * command, a nested dashboard in a new run of this program, and any other document through a
 * desktop opener. Each program start goes through a TargetStarter, so tests can replace it; a
 * failed start is reported with the error, the command and the stored command text. Also records a
 * Pareto drill-down on the document and shows the Backspace hint at most once a day.
 */
#include "dashboard/display/dial_targets.h"

#include <QCoreApplication>

#include "dashboard/core/dial_kind.h"
#include "dashboard/core/dial_status.h"
#include "dashboard/core/dont_show_again.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/program_helpers.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/web/kelvane_commands.h"
#include "platform/dialogs/message_service.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/qt_text.h"
#include "platform/services/shell.h"

namespace dashboard::display {
namespace {

// The command as the person reads it in a message: parts with blanks quoted.
std::string CommandAsText(const std::string& program, const std::vector<std::string>& arguments) {
    // Only a blank triggers quotes. For example, arguments {"/m", "my chart"} read /m "my chart".
    auto quoted = [](const std::string& part) {
        return part.find(' ') == std::string::npos ? part : "\"" + part + "\"";
    };
    std::string text = quoted(program);
    for (const std::string& argument : arguments) text += " " + quoted(argument);
    return text;
}

void StartTarget(const DashboardDocument& document, const std::string& program,
                 const std::vector<std::string>& arguments, const TargetStarter& starter) {
    const platform::ProgramStart start = starter.startProgram(program, arguments);
    if (start.Started()) return;
    // The message shows the command as started and, after it, the stored command text it was built
    // from.
    ShowMsgBox("Error calling kelvane:" + platform::CStr(start.errorNumber) + "\r\n" +
                   start.errorDescription + "\r\n\r\n" + CommandAsText(program, arguments) +
                   "\r\n\r\n" + document.strKelvaneCommand,
               platform::message_box::kExclamation);
}

void OpenInCharting(const DashboardDocument& document, const std::string& path,
                    bool blnViewMaximised, const TargetStarter& starter) {
    // Without a charting program the note is shown and nothing starts.
    if (!web::HasChartingProgram(document)) {
        web::NoteNoChartingProgram();
        return;
    }
    platform::CommandLine command = platform::SplitCommandLine(document.strKelvaneCommand);
    // The maximise switch comes before the path.
    if (blnViewMaximised) command.arguments.push_back("/m");
    command.arguments.push_back(path);
    StartTarget(document, command.program, command.arguments, starter);
}

}  // namespace

TargetStarter DesktopTargetStarter() {
    TargetStarter starter;
    starter.startProgram = [](const std::string& program, const std::vector<std::string>& arguments) {
        return platform::StartProgram(program, arguments, platform::WindowState::kNormalFocus);
    };
    // The path of this running program, so a nested dashboard opens in a new run of it.
    starter.ownProgram = platform::FromQString(QCoreApplication::applicationFilePath());
    return starter;
}

void OpenDialTarget(const DashboardDocument& document, Integer intDial, bool blnViewMaximised,
                    const TargetStarter& starter) {
    // A negative index means no dial, and nothing is opened.
    if (intDial < 0) return;
    const std::string path = GetDialFullPath(document, intDial);
    switch (DialKindOf(path)) {
        case DialKind::kChart:
            OpenInCharting(document, path, blnViewMaximised, starter);
            return;
        case DialKind::kNestedDashboard:
            // The nested dashboard's path is the only argument.
            StartTarget(document, starter.ownProgram, {path}, starter);
            return;
        case DialKind::kOtherDocument:
            // The browser and the shell's opener are one desktop opener here.
            if (ReadIntegerSetting(settings::kCallLinksInIE) == 0) {
                OpenWithShellExecute(path);
            } else {
                platform::OpenWithDesktop(path);
            }
            return;
    }
}

void mnuRCView_Click(const DashboardDocument& document, const DisplayRegion& region,
                     bool blnViewMaximised, const TargetStarter& starter) {
    // Right-click View acts only on a dial region; other regions are ignored.
    if (region.lngRegionType == RegionDial) {
        OpenDialTarget(document, region.intRegionIndex, blnViewMaximised, starter);
    }
}

std::string CentralHyperlinkTarget(const DashboardDocument& document) {
    const CentralHyperlink& link = document.centralHyperlink;
    // An empty target gives an empty string, which mnuRCHyperLinkCall_Click treats as nothing to
    // open.
    if (link.strTarget.empty()) return {};
    if (link.blnAbsolute != 0) return link.strTarget;
    // A relative target is resolved against the folder of the dashboard's own file.
    return platform::GetAbsolutePath(platform::FolderOfPath(document.strFilePath), link.strTarget);
}

void mnuRCHyperLinkCall_Click(const DashboardDocument& document) {
    const std::string link = CentralHyperlinkTarget(document);
    if (!link.empty()) platform::OpenWithDesktop(link);
}

void DrillDownParetoCategory(DashboardDocument& document, Integer category) {
    // The chosen category is shown with its bars as charts. The change marks the dashboard
    // modified, so it is saved with it.
    document.Pareto.intCategoryToShow = category;
    document.Pareto.blnBarsAreCharts = platform::kTrue;
    document.blnModified = platform::kTrue;
}

void ShowBackspaceHintOncePerDay(platform::Date now) {
    const auto asked = platform::ParseDateLiteral(ReadSetting(settings::kBackspaceParetoAskedDate));
    // Only year, month and day are compared, so the time of day is ignored; a missing or
    // unreadable date shows the hint.
    if (asked && platform::Year(*asked) == platform::Year(now) &&
        platform::Month(*asked) == platform::Month(now) && platform::Day(*asked) == platform::Day(now)) {
        return;
    }
    frmDontShowAgain box;
    box.ShowMessageBoxUsingDefaults(
        "To return quickly to viewing the Pareto Categories press the Backspace (<-) key.",
        dont_show_again_image::kInformation, dont_show_again_buttons::kOk,
        "Backspace Returns to Pareto Categories", "BackspaceParetoAsked", 1);
    // The date is saved after the box closes, so later calls that day return early.
    SaveSetting(settings::kBackspaceParetoAskedDate, platform::WriteDateLiteral(now));
}

}  // namespace dashboard::display
