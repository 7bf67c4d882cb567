#pragma once
// The two library objects the program keeps in its document, created by
// their class identifiers and wrapped in the interfaces the core uses.
#include <memory>

#include "dashboard/core/outside_objects.h"
#include "dashboard/editor/logic/group_lists.h"

namespace dashboard::editor {

// "Gaugery.clsDashboard" as the core's dial locator; raises 429 when the
// class is not registered.
std::shared_ptr<DialLocator> CreateDashboardObject();

// "Tallyscope.clsReadKVFiles" when the reader library is registered;
// otherwise a stand-in that knows only the charting program's command (from the
// ".kvf" association), so the program works without reading charts.
std::shared_ptr<ChartFileInspector> CreateChartReader();

// What adding files asks of the chart reader: a "Tallyscope.clsReadKVFiles"
// when it is registered, for one round of adding; nullptr when it is not
// (files are then added as one graph named after the file).
std::unique_ptr<ChartTitleSource> ProgramChartTitles();

}  // namespace dashboard::editor
