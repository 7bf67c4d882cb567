#pragma once
// Opening what the picture stands for: a dial's chart in the charting
// program, a nested dashboard in a second instance of this program, any other
// document with the desktop's opener; the central hyperlink; the Pareto
// drill-down into the charts of a category and its once-a-day Backspace hint.
// Programs get argument lists, never a command line to split again, so a
// path with blanks or quotes stays one argument.
#include <functional>
#include <string>
#include <vector>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/display/hit_test.h"
#include "platform/runtime/dates.h"
#include "platform/services/process.h"

namespace dashboard::display {

// How programs are started and what this program's executable is; tests
// record instead of starting anything. Documents and links go through the
// desktop's opener (platform/services/shell.h), which tests replace there.
struct TargetStarter {
    std::function<platform::ProgramStart(const std::string& program,
                                         const std::vector<std::string>& arguments)>
        startProgram;
    std::string ownProgram;
};
// Starts for real, in a normal window with the focus.
TargetStarter DesktopTargetStarter();

// Opens the file of dial `intDial` (nothing for a negative slot). Failures
// to start are reported ("Error calling kelvane:" ... with the command);
// without a charting program one don't-show-again notice and nothing starts.
void OpenDialTarget(const DashboardDocument& document, Integer intDial, bool blnViewMaximised,
                    const TargetStarter& starter);

// The right-click "&View Chart ..." (and a double-click on a dial).
void mnuRCView_Click(const DashboardDocument& document, const DisplayRegion& region,
                     bool blnViewMaximised, const TargetStarter& starter);

// "&Call Hyperlink": opens the central hyperlink in the browser, relative to
// the dashboard's folder unless it is absolute; nothing for an empty target.
void mnuRCHyperLinkCall_Click(const DashboardDocument& document);
// The link the central hyperlink leads to ("" when it has no target).
std::string CentralHyperlinkTarget(const DashboardDocument& document);

// The Pareto drill-down's change to the document: the category to show, its
// bars standing for charts, modified. The window redraws and refreshes its
// tool box, then shows the hint.
void DrillDownParetoCategory(DashboardDocument& document, Integer category);
// The Backspace hint, at most once a calendar day (the day is stored even
// when the person has switched the box off).
void ShowBackspaceHintOncePerDay(platform::Date now);

}  // namespace dashboard::display
