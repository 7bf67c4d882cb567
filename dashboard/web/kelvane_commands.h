#pragma once
// The jobs that hand all of the dashboard's chart files to the charting
// program at once: the web pages' chart pages, the update of external data,
// and the MicroChart commands of the display window's menus.
#include <optional>
#include <string>

#include "dashboard/core/dashboard_document.h"
#include "platform/runtime/types.h"

namespace dashboard::web {

using platform::Long;
using platform::Single;

// The dashboard's chart files that exist, in slot order, each ended by TAB.
std::string ChartFileListForDials(const DashboardDocument& document);
// The names of the same dials, each ended by CR.
std::string DialNamesForChartFiles(const DashboardDocument& document);

// Whether a charting program is associated at all.
bool HasChartingProgram(const DashboardDocument& document);
// The one don't-show-again notice that a charting-program step was skipped
// because none is associated.
void NoteNoChartingProgram();

// A button to lay the caller's progress over, in screen pixels.
struct ButtonRect {
    Single left = 0;
    Single top = 0;
    Single width = 0;
    Single height = 0;
};

// Runs the charting program over `files` (the dashboard's chart files when
// empty). True when it was not cancelled and did not fail, or when there was
// nothing to run. Without a charting program the step is skipped with one
// note and counts as done.
bool MultiCallerKelvaneFilesForDials(DashboardDocument& document, Long options,
                                     std::optional<ButtonRect> overButton = std::nullopt,
                                     std::string files = {});

// The menu commands. They tell the caller whether the display is to be
// redrawn afterwards.
bool SetMicroChartTitlesFromDialNames(DashboardDocument& document);
void OpenAllChartsInKelvane(DashboardDocument& document, bool externalDataUpdateOn);
bool RemakeRuvedIvevod(DashboardDocument& document);
// Switches UseManualShrink; the display is then redrawn.
void ToggleManualShrink();

}  // namespace dashboard::web
