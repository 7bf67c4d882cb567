#pragma once
// What happens to a split around and after its limit formulas: a split
// without limits gets limits outside the data and no lines; a run-chart split
// hides its limit lines; the chart-wide maximum of the UCL and minimum of the
// LCL hold.
#include "tallyscope/chartdata/working_chart.h"
#include "tallyscope/spc/stat_pass.h"

namespace tallyscope {

// A split without limits (its own no-limits flag, the one of the split it
// carries on, or data that gave no statistics): limits one beyond the
// automatic range of each graph, centres at its maximum, and every line of
// the split's points hidden.
void SetSplitWithoutLimits(WorkingChart& c, const StatPass& pass);

// After the formulas: a run-chart split (SplitRun(k), k the index of the
// effective split's flags) keeps its limits but hides its limit lines.
void HideRunChartSplitLimits(WorkingChart& c, const StatPass& pass, Long k);

// The chart-wide maximum of the graph-0 UCL and minimum of its LCL, for the
// split and for the visible lines of its points (hidden there when the chart
// hides held limits). Not for split 1 of a chart with manual limits.
void HoldLimitsAtChartBounds(WorkingChart& c, const StatPass& pass);

}  // namespace tallyscope
