#pragma once
// The report macro run through the office runner: the program registered for
// "Word.Application" or "PowerPoint.Application" opens the macro document and
// runs its macro with the template, the report file, the title and a file
// holding the report information text. Exit status 0 means the report was
// made. See docs/report-export.md for the runner's contract.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/types.h"

namespace dashboard::web::report {

inline constexpr std::string_view kMacroName = "CreateDashboardMicroChartReport";
inline constexpr double kDefaultMacroTimeoutSeconds = 900;

struct MacroCall {
    platform::Integer reportType = 0;  // 1 Word, 2 PowerPoint
    std::string macroDocument;
    std::string templateFile;
    std::string reportFile;
    std::string title;
    std::string information;  // handed over byte for byte
};

struct MacroOutcome {
    // Set when the macro document could not be opened (no runner registered,
    // no macro document, the runner would not start): the number and
    // description of that error. The macro then never ran.
    std::optional<platform::Long> openErrorNumber;
    std::string openErrorDescription;
    bool reportMade = false;  // the macro ran and said it made the report
};

// The macro document of the report type: its setting, else the program's
// folder with the document of the Office application.
std::string MacroDocumentPath(platform::Integer reportType, std::string_view programFolder);

// The longest wait for the runner: Vedivurev/RuvedivevodExport/
// MacroTimeoutSeconds (default 900).
double MacroTimeoutSeconds();

// The runner's arguments after its open command: the macro name (PowerPoint:
// the document's file name, "!", the name), template, report file, title and
// the information file.
std::string MacroNameFor(platform::Integer reportType, std::string_view macroDocument);

// Starts the runner as a child, waits for it while events run (never longer
// than MacroTimeoutSeconds, and never stopping it) and tells how it went. The
// information file is removed once the runner has ended; after a time-out it
// stays in the process's work folder, which goes when the program ends.
MacroOutcome RunReportMacro(const MacroCall& call);

}  // namespace dashboard::web::report
