/*
 * Writes the centre and limit lines of every point of a split for graph 0 and graph 1, choosing a
 * filler by chart kind. Proportion, rate and unknown kinds get no filler here. Most fillers take
 * their values from EffectiveSplit(c, s), some from the split s itself, and then hide the lines
 * the chart does not show. TrendValue shifts a split value along the split's linear trend, so the
 * lines follow it point by point.
 */
#include "tallyscope/spc/point_lines.h"

#include "platform/runtime/numbers.h"

namespace tallyscope {

namespace {

using platform::Double;

struct LineValues {
    Single ucl = 0;
    Single centre = 0;
    Single lcl = 0;
};

void WriteLines(WorkingChart& c, Long graph, Long p, const LineValues& v) {
    c.PointStatsUcl(graph, p) = v.ucl;
    c.PointStatsCentre(graph, p) = v.centre;
    c.PointStatsLcl(graph, p) = v.lcl;
}

// Too few usable points: below 2 no limit lines on the graphs up to
// lastGraph, with none also no centre line.
void HideForFewPoints(WorkingChart& c, Long usable, Long lastGraph, Long p) {
    for (Long g = 0; g <= lastGraph; ++g) {
        // One usable point keeps the centre and hides the limits, while none hides all three
        // lines.
        if (usable < 2) {
            HideLine(c, Line::kUcl, g, p);
            HideLine(c, Line::kLcl, g, p);
        }
        if (usable == 0) HideLine(c, Line::kCentre, g, p);
    }
}

LineValues TrendLines(const WorkingChart& c, Long e, Long p) {
    // All three lines get the same shift, so the distance between the limits stays constant along
    // the trend.
    return {TrendValue(c, e, p, c.Ucl(e, 0)), TrendValue(c, e, p, c.mx(e)),
            TrendValue(c, e, p, c.Lcl(e, 0))};
}

void RunLines(WorkingChart& c, const StatPass& pass, Long p) {
    const Long s = pass.intSplit;
    const Long e = EffectiveSplit(c, s);
    // The limits are written from the split itself and then hidden, so their values remain in the
    // point arrays while the centre follows e's trend.
    WriteLines(c, 0, p, {c.Ucl(s, 0), TrendValue(c, e, p, c.mx(e)), c.Lcl(s, 0)});
    HideLine(c, Line::kUcl, 0, p);
    HideLine(c, Line::kLcl, 0, p);
    // With no usable point in e, the centre is hidden on both graphs.
    if (pass.intUsableInSplit(e) == 0) {
        HideLine(c, Line::kCentre, 0, p);
        HideLine(c, Line::kCentre, 1, p);
    }
}

void CusumLines(WorkingChart& c, const StatPass& pass, Long p) {
    const Long s = pass.intSplit;
    WriteLines(c, 0, p, {c.Ucl(s, 0), c.mx(s), c.Lcl(s, 0)});
    // A cusum split writes its values but shows no line at any point.
    for (Line line : kAllLines) HideLine(c, line, 0, p);
}

void IndividualsLines(WorkingChart& c, const StatPass& pass, Long p) {
    const Long s = pass.intSplit;
    const Long e = EffectiveSplit(c, s);
    WriteLines(c, 0, p, TrendLines(c, e, p));
    WriteLines(c, 1, p, {c.Ucl(e, 1), c.Mr(e), c.Lcl(e, 1)});
    // The moving-range graph never shows a lower limit.
    HideLine(c, Line::kLcl, 1, p);
    const bool percent = IsTrue(c.Percent);
    for (Line line : kAllLines) {
        const Single v = LineValue(c, line, 0, p);
        // A negative line is hidden when negatives are not allowed or the chart is in percent. A
        // percent chart also hides any line above 100, so a percent LCL of -3 is hidden.
        if (v < 0 && (!IsTrue(pass.blnNegativeAllowed) || percent)) HideLine(c, line, 0, p);
        if (percent && v > 100) HideLine(c, line, 0, p);
    }
    // These flags are read from s, the split being filled, not from e.
    if (IsTrue(c.blnLCLForcedZero(s)) && IsTrue(c.blnIgnoreLCL0)) HideLine(c, Line::kLcl, 0, p);
    if (IsTrue(c.blnUCLForced100(s)) && IsTrue(c.blnIgnoreUCL100)) HideLine(c, Line::kUcl, 0, p);
    // The few-points rule uses e's usable count and covers both graphs.
    HideForFewPoints(c, pass.intUsableInSplit(e), 1, p);
}

// Defectives and count charts: a line hidden at the first point (a forced
// limit the chart does not show) is hidden on the whole split.
void AttributeLines(WorkingChart& c, const StatPass& pass, Long p) {
    const Long s = pass.intSplit;
    const Long f = pass.intFirstPoint;
    WriteLines(c, 0, p, {c.Ucl(s, 0), c.mx(s), c.Lcl(s, 0)});
    // Each point copies its visibility from the first point f. At f itself the copy changes
    // nothing.
    for (Line line : kAllLines) LineVisible(c, line, 0, p) = LineVisible(c, line, 0, f);
    HideForFewPoints(c, pass.intUsableInSplit(s), 0, p);
}

void SubgroupLines(WorkingChart& c, const StatPass& pass, Long p) {
    const Long e = EffectiveSplit(c, pass.intSplit);
    WriteLines(c, 0, p, TrendLines(c, e, p));
    WriteLines(c, 1, p, {c.Ucl(e, 1), c.Mr(e), c.Lcl(e, 1)});
    for (Line line : kAllLines) {
        if (LineValue(c, line, 0, p) < 0 && !IsTrue(pass.blnNegativeAllowed)) {
            HideLine(c, line, 0, p);
        }
    }
    // A spread LCL of 0 or below is hidden.
    if (c.PointStatsLcl(1, p) <= 0) HideLine(c, Line::kLcl, 1, p);
    if (IsTrue(c.blnLCLForcedZero(e)) && IsTrue(c.blnIgnoreLCL0)) HideLine(c, Line::kLcl, 0, p);
}

void LinearTrendLines(WorkingChart& c, const StatPass&, Long p) {
    for (Line line : kAllLines) HideLine(c, line, 0, p);
}

using PointFiller = void (*)(WorkingChart&, const StatPass&, Long);

PointFiller FillerFor(ChartKind kind) {
    switch (kind) {
        case ChartKind::kRun:
            return RunLines;
        case ChartKind::kCusum:
            return CusumLines;
        case ChartKind::kIndividuals:
            return IndividualsLines;
        case ChartKind::kDefectives:
        case ChartKind::kCount:
            return AttributeLines;
        case ChartKind::kSubgroup:
            return SubgroupLines;
        case ChartKind::kLinearTrend:
            return LinearTrendLines;
        case ChartKind::kProportion:
        case ChartKind::kRate:
        case ChartKind::kUnknown:
            break;
    }
    return nullptr;
}

}  // namespace

Single TrendValue(const WorkingChart& c, Long e, Long point, Single v) {
    // For example, point 12 with hBar 10, a gradient of 0.5 and a value of 20 gives 21.
    return platform::StoreSingle((Double(point) - c.hBar(e)) * c.LTGrad(e) + v);
}

void FillPointLines(WorkingChart& c, const StatPass& pass) {
    const PointFiller fill = FillerFor(ChartKindOf(c.CType));
    // Kinds without a filler leave every point line as it was.
    if (fill == nullptr) return;
    for (Long p = pass.intFirstPoint; p <= pass.intLastPoint; ++p) fill(c, pass, p);
}

}  // namespace tallyscope
