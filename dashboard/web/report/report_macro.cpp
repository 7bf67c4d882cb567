/*
 * Runs an Office report macro as a child program and reports how it went. The report type picks
 * the Word or PowerPoint runner and the macro document, both of which are checked before anything
 * is written. The report information goes to a temporary file, whose path is passed as the last
 * argument after the macro name, template, report file and title. The child is waited for up to a
 * time limit read from the settings. Failures before the child starts come back as open errors,
 * and a started child only sets reportMade.
 */
#include "dashboard/web/report/report_macro.h"

#include <filesystem>
#include <vector>

#include "dashboard/web/report/report_export_choices.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/item_file.h"
#include "platform/services/outside_programs.h"
#include "platform/services/process.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"

namespace dashboard::web::report {
namespace {

// Application name under which the macro settings are read.
constexpr std::string_view kProgramApp = "Vedivurev";

// Any type other than kPowerPointPresentation, including 0 or an unknown value, gets Word.
std::string_view OfficeApplication(platform::Integer reportType) {
    return reportType == kPowerPointPresentation ? platform::kPowerPointApplication : platform::kWordApplication;
}

// reportMade stays false, so a caller sees the macro never ran.
MacroOutcome OpenFailure(platform::Long number, std::string description) {
    MacroOutcome outcome;
    outcome.openErrorNumber = number;
    outcome.openErrorDescription = std::move(description);
    return outcome;
}

// The error_code overload turns a missing path or an access failure into false instead of an
// exception; a folder is also false.
bool IsFile(std::string_view path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(std::string(path)), error);
}

// The information text in a file of the process's work folder; empty when it
// could not be written.
std::string WriteInformationFile(std::string_view information) {
    // A RuntimeError from either step becomes an empty path, which RunReportMacro reports as an
    // open failure.
    try {
        const std::string path = platform::MakeUniqueTemporaryFile("rep");
        platform::ReplaceFileAtomically(path, information);
        return path;
    } catch (const platform::RuntimeError&) {
        return {};
    }
}

}  // namespace

// A non-empty setting wins. Otherwise, for a programFolder of "C:/App", PowerPoint gets
// "C:/App/OVToPPTMacro.ppt" and any other type gets "C:/App/MicroChartMacro.doc".
std::string MacroDocumentPath(platform::Integer reportType, std::string_view programFolder) {
    const bool powerPoint = reportType == kPowerPointPresentation;
    const std::string stored = platform::GetSetting(
        kProgramApp, powerPoint ? kExportPowerPointSection : kExportSection, "MacroFileName");
    if (!stored.empty()) return stored;
    return std::string(programFolder) + (powerPoint ? "/OVToPPTMacro.ppt" : "/MicroChartMacro.doc");
}

// A stored 0, a negative value such as -5, or NaN fails the test below and falls back to 900.
double MacroTimeoutSeconds() {
    const double seconds =
        platform::GetSettingNumber(kProgramApp, kExportSection, "MacroTimeoutSeconds", kDefaultMacroTimeoutSeconds);
    return seconds > 0 ? seconds : kDefaultMacroTimeoutSeconds;
}

// PowerPoint with "C:/App/OVToPPTMacro.ppt" gives
// "OVToPPTMacro.ppt!CreateDashboardMicroChartReport"; Word gets the bare macro name.
std::string MacroNameFor(platform::Integer reportType, std::string_view macroDocument) {
    if (reportType != kPowerPointPresentation) return std::string(kMacroName);
    return platform::FileNameOfPath(macroDocument) + "!" + std::string(kMacroName);
}

MacroOutcome RunReportMacro(const MacroCall& call) {
    const std::string_view application = OfficeApplication(call.reportType);
    const std::string openCommand = platform::OfficeRunnerOpenCommand(application);
    // The runner and the document are checked before the information file is written, so these
    // early failures leave nothing to remove.
    if (openCommand.empty()) {
        return OpenFailure(platform::error_number::kCannotCreateObject,
                           "No program is registered to run the report macro of " + std::string(application));
    }
    if (!IsFile(call.macroDocument)) {
        return OpenFailure(platform::error_number::kFileNotFound, platform::StandardErrorDescription(platform::error_number::kFileNotFound));
    }
    const std::string informationFile = WriteInformationFile(call.information);
    if (informationFile.empty()) {
        return OpenFailure(75, "The report information could not be written to the temporary folder");
    }
    platform::CommandLine command = platform::SplitCommandLine(openCommand, call.macroDocument);
    // The macro reads its arguments by position, so this order must match what it expects.
    for (const std::string& argument : {MacroNameFor(call.reportType, call.macroDocument), call.templateFile,
                                        call.reportFile, call.title, informationFile}) {
        command.arguments.push_back(argument);
    }
    const platform::ProgramStart start =
        platform::StartChildProgram(command.program, command.arguments, platform::WindowState::kNormalFocus);
    if (!start.Started()) {
        // The runner never started, so nothing will read the file.
        std::filesystem::remove(informationFile);
        return OpenFailure(start.errorNumber, start.errorDescription);
    }
    const platform::ChildStatus status = platform::WaitForChild(start.processId, MacroTimeoutSeconds());
    // A runner still working may yet read its file: it stays until the
    // program ends (the work folder goes with it).
    std::error_code ignored;
    if (status.ended) std::filesystem::remove(informationFile, ignored);
    // openErrorNumber stays empty once the child started; a failed or timed-out run shows only as
    // reportMade being false.
    MacroOutcome outcome;
    outcome.reportMade = status.Succeeded();
    return outcome;
}

}  // namespace dashboard::web::report
