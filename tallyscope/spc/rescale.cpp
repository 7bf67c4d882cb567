/*
 * Rebuilds each graph's automatic data range from its plotted entries, then, depending on the flag
 * bits, fits or widens that graph's axis ends to the range, and finally reruns the statistics
 * pass. RescaleAndRecalculate walks graphs 0 to HighestGraph and sets intGraph to each one while
 * its helpers run, then restores the caller's graph. Axis ends in mantissa form are turned into
 * plain values with pt(g) before they are compared with AMaxx and AMinx.
 * RecalculateWithStoredScaling builds the two scale-mode arrays from the automatic flags and asks
 * only for the recalculation.
 */
#include "tallyscope/spc/rescale.h"

#include <cstdlib>

#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/spc/axis_scale.h"
#include "tallyscope/spc/moving_ranges.h"
#include "tallyscope/spc/value_stat.h"

namespace tallyscope {

namespace {

using platform::Double;
using platform::StoreSingle;

// The highest value a percentage axis may show; an individuals chart whose data go above it, or
// below 0, stops being a percentage chart.
constexpr Single kPercentCeiling = 100;

// One plotted entry: its flag, where 0 leaves the entry out of the range, and its value.
struct Entry {
    Integer flag;
    Single value;
};

// Entry i of graph g as the axis range counts it.
Entry RangeEntry(const WorkingChart& c, Long i, Long g) {
    // Graph g picks the column: subgroup charts read RData(2 * i + g), so entry 3 of graph 1 is
    // RData(7); p and u charts read GV for either graph; individuals graph 1 reads the moving
    // ranges.
    switch (c.CType) {
        case chart_type::kSubgroup:
            return {c.RDataI(i), c.RData(2 * i + g)};
        case chart_type::kProportion:
        case chart_type::kRate:
            return {c.PGVI(i), c.GV(i)};
        case chart_type::kCusum:
            return {c.XDataI(i), c.GV(i)};
        case chart_type::kIndividuals:
            if (g == 1) return {c.RDataI(i), c.RData(i)};
            [[fallthrough]];
        default:
            return {c.XDataI(i), c.XData(i)};
    }
}

// AMaxx and AMinx of graph g over its entries with a flag; kept without any.
void AutomaticRange(WorkingChart& c, Long g) {
    // The first flagged entry overwrites both ends instead of comparing with stale values: flagged
    // values 5, 2, 9 give AMaxx 9 and AMinx 2.
    bool first = true;
    for (Long i = 0; i <= c.GVMax; ++i) {
        const Entry e = RangeEntry(c, i, g);
        if (e.flag == 0) continue;
        if (first || e.value > c.AMaxx(g)) c.AMaxx(g) = e.value;
        if (first || e.value < c.AMinx(g)) c.AMinx(g) = e.value;
        first = false;
    }
}

// Reads graph 0's range; it runs once per graph, after the first round has already built graph 0.
void ClearPercentOutsideRange(WorkingChart& c) {
    if (c.CType != chart_type::kIndividuals || !IsTrue(c.Percent)) return;
    if (c.AMinx(0) < 0 || c.AMaxx(0) > kPercentCeiling) c.Percent = kFalse;
}

// Mantissa 2.5 with pt 2 gives 250.
Single PlainEnd(const WorkingChart& c, Long g, Single mantissa) {
    return StoreSingle(Double{mantissa} * TenToThe(c.pt(g)));
}

// A percentage chart's axis never goes above 100: 0 to 100 instead.
void HoldAtPercentCeiling(WorkingChart& c) {
    if (c.CType != chart_type::kIndividuals || !IsTrue(c.Percent)) return;
    // The end is tested in plain form: mantissa 1.2 with pt 2 is 120, above 100, so the axis
    // becomes 0 to 100 and is scaled again.
    if (Double{c.Ulim(0)} * platform::PowerOfTen(platform::CLng(c.pt(0))) <= kPercentCeiling) {
        return;
    }
    c.Ulim(0) = kPercentCeiling;
    c.Llim(0) = 0;
    CalculateAxisScale();
}

// A fixed end of mantissa 5 with pt 1 is 50 in plain form; data reaching 62 move it out to 62.
void FitAxisToData(WorkingChart& c, Long g, CheckedArray<Integer>& maxModes,
                   CheckedArray<Integer>& minModes) {
    if (IsTrue(c.blnULimAuto(g))) {
        c.Ulim(g) = c.AMaxx(g);
    } else {
        c.Ulim(g) = PlainEnd(c, g, c.Ulim(g));
        if (c.Ulim(g) < c.AMaxx(g)) c.Ulim(g) = c.AMaxx(g);
    }
    if (IsTrue(c.blnLLimAuto(g))) {
        c.Llim(g) = c.AMinx(g);
    } else {
        c.Llim(g) = PlainEnd(c, g, c.Llim(g));
        if (c.Llim(g) > c.AMinx(g)) c.Llim(g) = c.AMinx(g);
    }
    CalculateAxisScale();
    if (g == 0) HoldAtPercentCeiling(c);
    // Both entries of both arrays are set on every call, whichever graph g is.
    for (Long k = 0; k <= 1; ++k) maxModes(k) = minModes(k) = 1;
}

// Both ends are made plain first; only automatic ends then move, and only outward.
void WidenAxisToData(WorkingChart& c, Long g) {
    c.Ulim(g) = PlainEnd(c, g, c.Ulim(g));
    c.Llim(g) = PlainEnd(c, g, c.Llim(g));
    if (IsTrue(c.blnULimAuto(g)) && c.Ulim(g) < c.AMaxx(g)) c.Ulim(g) = c.AMaxx(g);
    if (IsTrue(c.blnLLimAuto(g)) && c.Llim(g) > c.AMinx(g)) c.Llim(g) = c.AMinx(g);
    CalculateAxisScale();
}

}  // namespace

void RescaleAndRecalculate(Long lngFlags, CheckedArray<Integer>& intMaxScaleMode,
                           CheckedArray<Integer>& intMinScaleMode) {
    WorkingChart& c = Chart();
    const Integer graphOnEntry = c.intGraph;
    // Moving ranges are rebuilt first because graph 1 of an individuals chart reads its range from
    // them.
    if (c.CType == chart_type::kIndividuals) RebuildMovingRanges(c);
    for (Integer g = 0; g <= HighestGraph(c); ++g) {
        c.intGraph = g;
        AutomaticRange(c, g);
        ClearPercentOutsideRange(c);
        // With both bits set, fitting runs before widening for the same graph.
        if ((lngFlags & rescale_mode::kFitAxesToData) != 0) {
            FitAxisToData(c, g, intMaxScaleMode, intMinScaleMode);
        }
        if ((lngFlags & rescale_mode::kWidenAxes) != 0) WidenAxisToData(c, g);
    }
    // Runs once after every graph, with the arrays as the fit may have left them.
    if ((lngFlags & rescale_mode::kRecalculate) != 0) ValueStat(intMaxScaleMode, intMinScaleMode);
    c.intGraph = graphOnEntry;
}

void RecalculateWithStoredScaling(Integer) {
    WorkingChart& c = Chart();
    CheckedArray<Integer> top(0, 1);
    CheckedArray<Integer> bottom(0, 1);
    // |NOT flag| of the 16-bit flag: 0 for an automatic end (-1), 1 for a fixed one (0).
    const auto mode = [](Flag automatic) { return static_cast<Integer>(std::abs(~automatic)); };
    for (Long g = 0; g <= 1; ++g) {
        top(g) = mode(c.blnULimAuto(g));
        bottom(g) = mode(c.blnLLimAuto(g));
    }
    // No fitting or widening, but the ranges and the percentage check still run.
    RescaleAndRecalculate(rescale_mode::kRecalculate, top, bottom);
}

}  // namespace tallyscope
