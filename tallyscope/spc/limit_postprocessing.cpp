/*
 * Adjusts a split's limits during one statistics pass. A split without limits gets placeholder
 * limits outside its data and every line hidden, a run-chart split hides its limit lines, and
 * chart-wide bounds cap the graph-0 UCL and floor its LCL. HoldLimit applies one such bound both
 * to the split's stored limit and to each visible point line. It marks the split through the
 * forced flags that IndividualsLines and SubgroupLines also test.
 */
#include "tallyscope/spc/limit_postprocessing.h"

#include <functional>

#include "platform/runtime/numbers.h"
#include "tallyscope/spc/point_lines.h"

namespace tallyscope {

using platform::Double;
using platform::StoreSingle;

namespace {

// One graph-0 limit of a split, with its held flag and the chart's option to
// hide a held line.
struct HeldLimit {
    Line line;
    // The split and held members are references into the chart, so HoldLimit writes straight into
    // its arrays.
    Single& split;
    Flag& held;
    Flag hideHeld;
};

// A limit beyond the bound (strictly) is held at it, the split's and each
// visible line's; a held line is hidden when the chart says so.
template <typename Beyond>
void HoldLimit(WorkingChart& c, const StatPass& pass, const HeldLimit& limit, Single bound,
               Beyond beyond) {
    // The test is strict, so a limit equal to the bound is not flagged. A UCL of 105 with a
    // maximum of 100 becomes 100 and is flagged.
    if (beyond(limit.split, bound)) {
        limit.split = bound;
        limit.held = kTrue;
    }
    for (Long p = pass.intFirstPoint; p <= pass.intLastPoint; ++p) {
        Single& value = LineValue(c, limit.line, 0, p);
        // Hidden lines keep their computed value. Only visible lines beyond the bound are moved.
        if (!IsTrue(LineVisible(c, limit.line, 0, p)) || !beyond(value, bound)) continue;
        value = bound;
        if (IsTrue(limit.hideHeld)) HideLine(c, limit.line, 0, p);
    }
}

}  // namespace

void SetSplitWithoutLimits(WorkingChart& c, const StatPass& pass) {
    const Long s = pass.intSplit;
    // With AMaxx 12 and AMinx 3 the limits become 13 and 2 and the centre 12, keeping every point
    // inside.
    c.Ucl(s, 0) = StoreSingle(Double{c.AMaxx(0)} + 1);
    c.Lcl(s, 0) = StoreSingle(Double{c.AMinx(0)} - 1);
    c.mx(s) = c.AMaxx(0);
    c.Ucl(s, 1) = StoreSingle(Double{c.AMaxx(1)} + 1);
    c.Lcl(s, 1) = StoreSingle(Double{c.AMinx(1)} - 1);
    c.Mr(s) = c.AMaxx(1);
    // Both one-sigma lines collapse onto the centre.
    c.OneSigmaAbove(s) = c.mx(s);
    c.OneSigmaBelow(s) = c.mx(s);
    for (Long p = pass.intFirstPoint; p <= pass.intLastPoint; ++p) {
        c.PointStatsUcl(0, p) = c.Ucl(s, 0);
        c.PointStatsCentre(0, p) = c.mx(s);
        c.PointStatsLcl(0, p) = c.Lcl(s, 0);
        c.PointStatsUcl(1, p) = c.Ucl(s, 1);
        c.PointStatsCentre(1, p) = c.Mr(s);
        c.PointStatsLcl(1, p) = c.Lcl(s, 1);
        for (Long g = 0; g <= 1; ++g) {
            for (Line line : kAllLines) HideLine(c, line, g, p);
        }
    }
}

void HideRunChartSplitLimits(WorkingChart& c, const StatPass& pass, Long k) {
    if (!IsTrue(c.SplitRun(k))) return;
    for (Long p = pass.intFirstPoint; p <= pass.intLastPoint; ++p) {
        for (Long g = 0; g <= 1; ++g) {
            HideLine(c, Line::kUcl, g, p);
            HideLine(c, Line::kLcl, g, p);
        }
    }
}

void HoldLimitsAtChartBounds(WorkingChart& c, const StatPass& pass) {
    const Long s = pass.intSplit;
    // Split 1 of a chart with manual limits keeps its entered limits untouched.
    if (IsTrue(c.ManualLim) && s == 1) return;
    if (IsTrue(c.blnUclMaxSet)) {
        HoldLimit(c, pass, {Line::kUcl, c.Ucl(s, 0), c.blnUCLForced100(s), c.blnIgnoreUCL100},
                  c.sngUclMax, std::greater<>());
    }
    if (IsTrue(c.blnLclMinSet)) {
        HoldLimit(c, pass, {Line::kLcl, c.Lcl(s, 0), c.blnLCLForcedZero(s), c.blnIgnoreLCL0},
                  c.sngLclMin, std::less<>());
    }
}

}  // namespace tallyscope
