#pragma once
// What one statistics pass keeps while it runs: the values its stages share,
// which live only for one call of ValueStat, and the small predicates every
// stage asks of the working chart.
#include "tallyscope/chartdata/split_checks.h"
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

// The chart types, as the engine dispatches on them. A positive chart type
// code is a defectives chart whose sample size is the code.
enum class ChartKind {
    kRun,          // 0
    kIndividuals,  // -1, with a moving-range graph
    kCount,        // -2, c chart
    kSubgroup,     // -3, subgroup means with ranges or deviations
    kProportion,   // -4, p chart
    kRate,         // -5, u chart
    kLinearTrend,  // -6, the old linear-trend type
    kCusum,        // -7
    kDefectives,   // n >= 1, np chart of sample size n
    kUnknown,      // any other code: nothing is computed for it
};

ChartKind ChartKindOf(Integer ctype);

struct StatPass {
    Flag blnCyclic = kFalse;
    // The wavy-limit tolerance as a fraction (20 % is 0.2).
    Single sngWavyTolerance = 0;
    // 1 To SplitP: the usable points of each split.
    CheckedArray<Integer> intUsableInSplit;
    // 1 To SplitP: a split that computes its own values but whose data give
    // no statistics (no used subgroup, a trend over a single subgroup). It is
    // shown as a split without limits rather than leaving 0/0 behind.
    CheckedArray<Flag> blnNoStatistics;
    Flag blnNegativeAllowed = kFalse;
    // The split of the split loop and its first and last point.
    Long intSplit = 0;
    Long intFirstPoint = 0;
    Long intLastPoint = -1;
    // 0, or 1 once the individuals or subgroup formulas ran for some split:
    // the axis stage handles the graphs up to it.
    Integer intHighestGraph = 0;
    // The limit formulas run for the split; with blnAfresh they compute the
    // split-level values, without it they only draw the point lines.
    bool blnCompute = true;
    bool blnAfresh = true;
};

// Sizes the per-split arrays of the pass for the chart's splits.
StatPass MakeStatPass(const WorkingChart& c);

// The split whose limits are in force for split s: s - 1 when split s
// carries on the limits of split s - 1, else s.
Long EffectiveSplit(const WorkingChart& c, Long split);

inline Long FirstPointOf(const WorkingChart& c, Long split) { return c.Split(split - 1); }
inline Long LastPointOf(const WorkingChart& c, Long split) { return Long{c.Split(split)} - 1; }

}  // namespace tallyscope
