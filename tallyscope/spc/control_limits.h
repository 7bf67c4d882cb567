#pragma once
// The control limits of one split by chart type: the split-level limits with
// their clamps, the one-sigma band of individuals charts, and then the lines
// drawn at each point of the split.
#include "tallyscope/chartdata/working_chart.h"
#include "tallyscope/spc/stat_pass.h"

namespace tallyscope {

enum class LimitsOutcome {
    kDone,
    // A defectives chart whose mean exceeds its sample size became a run
    // chart: the split loop ends here.
    kLeaveSplitLoop,
};

// Runs the formulas of the chart's type for the pass's current split (its
// compute flag set, its no-limits flag not set).
LimitsOutcome ApplyLimitFormulas(WorkingChart& c, StatPass& pass);

}  // namespace tallyscope
