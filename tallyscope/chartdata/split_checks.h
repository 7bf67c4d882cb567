#pragma once
// The two questions every reader of a chart's splits asks: does a split
// compute its own values, and does a point count in the statistics. The
// split check of the chart data and the statistics pass both answer them
// here, so they can never disagree.
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

// A split computes its own values unless it is split 1 with SplitNone(0) or
// ManualLim set, or a later split s with NewXV(s - 1) or SplitNone(s - 1) set.
bool ComputesOwnValues(const ChartFields& c, Long split);

// A point counts in the statistics: p and u charts by PGVI True, subgroup
// charts by a subgroup flag of 1 or -1, every other type by XDataI True.
bool IsUsablePoint(const ChartFields& c, Long point);

}  // namespace tallyscope
