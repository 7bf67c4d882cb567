/*
 * Works out the vertical range of each graph of the working chart and then sets its axis ends. For
 * each graph, VerticalRange starts from the data range AMinx/AMaxx and cuts it by any fixed ends.
 * It then widens the range to take in reference lines, tolerances, the one-sigma band, each
 * point's centre and limit lines and graph texts, then writes Ulim/Llim and calls
 * CalculateAxisScale. All steps share Minx/Maxx of the chart, so their order matters: the cut
 * comes before every widening, which lets drawn items push the range back past a fixed end.
 */
#include "tallyscope/spc/axis_range.h"

#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/service/plotted_points.h"
#include "tallyscope/spc/axis_scale.h"
#include "tallyscope/spc/graph_text_anchors.h"
#include "tallyscope/spc/point_lines.h"

namespace tallyscope {

namespace {

using platform::Double;
using platform::StoreSingle;

// The range of graph g widened to take in v.
void Widen(WorkingChart& c, Long g, Single v) {
    if (v > c.Maxx(g)) c.Maxx(g) = v;
    if (v < c.Minx(g)) c.Minx(g) = v;
}

// A fixed end as the pass receives it: a mantissa (mode 1) or a plain value.
Single StoredEnd(const WorkingChart& c, Long g, Integer mode, Single end) {
    // A mantissa end is multiplied by TenToThe(pt(g)) to give a plain value on the graph's scale.
    return mode == scale_mode::kStoredMantissa ? StoreSingle(Double{end} * TenToThe(c.pt(g))) : end;
}

void CutByFixedEnds(WorkingChart& c, Long g, Integer maxMode, Integer minMode) {
    // Only the data range is cut here; the later widening steps can still move it past this end.
    if (maxMode != scale_mode::kFromData) {
        const Single top = StoredEnd(c, g, maxMode, c.Ulim(g));
        if (c.Maxx(g) > top) c.Maxx(g) = top;
    }
    if (minMode != scale_mode::kFromData) {
        const Single bottom = StoredEnd(c, g, minMode, c.Llim(g));
        if (c.Minx(g) < bottom) c.Minx(g) = bottom;
    }
}

void TakeInReferenceLines(WorkingChart& c, Long g) {
    for (Long r = 1; r <= kReferenceLines; ++r) {
        for (Long j = 1; j <= c.intNumberSegments1Based(r); ++j) {
            // Both ends of each used segment on this graph count; a sloped segment runs straight
            // between them, so its two ends bound all its values.
            if (c.blnSegmentUsed(r, j) != kTrue || c.intRefLineGroupGType(r) != g) continue;
            Widen(c, g, c.sngRefLineValueAtStartOfSegment(r, j));
            Widen(c, g, c.sngRefLineValueAtEndOfSegment(r, j));
        }
    }
}

// Only an individuals chart's graph 0 shows its tolerance lines.
void TakeInTolerances(WorkingChart& c, Long g) {
    // The same condition under which AppendToleranceTargets gives tolerance targets.
    if (!IsTrue(AreTolerancesUsed()) || IsTrue(c.blnTargetWithin) || g != 0 ||
        c.CType != chart_type::kIndividuals) {
        return;
    }
    for (Long k = 1; k <= c.intNumberTolerancePairs1Based; ++k) {
        if (c.blnUppTolSet(k) == kTrue) Widen(c, 0, c.sngUppTol(k));
        if (c.blnLowTolSet(k) == kTrue) Widen(c, 0, c.sngLowTol(k));
    }
}

// The band of every split without trend that has limits (never a CuSum's).
void TakeInOneSigmaBand(WorkingChart& c, Long g) {
    if (g != 0 || !IsTrue(c.blnTargetWithin) || c.CType == chart_type::kCusum) return;
    for (Long j = 1; j <= c.SplitP; ++j) {
        // After a new x-value split the band and trend are read from the previous split's index,
        // with the run and none flags checked one index lower.
        const Long e = IsTrue(c.NewXV(j - 1)) ? j - 1 : j;
        if (IsTrue(c.blnTrend(e)) || IsTrue(c.SplitRun(e - 1)) || IsTrue(c.SplitNone(e - 1))) {
            continue;
        }
        if (c.OneSigmaAbove(e) > c.Maxx(0)) c.Maxx(0) = c.OneSigmaAbove(e);
        if (c.OneSigmaBelow(e) < c.Minx(0)) c.Minx(0) = c.OneSigmaBelow(e);
    }
}

// Every point's centre, upper and lower line where shown, in that order
// (the order decides between +0 and -0 at an end).
void TakeInPointLines(WorkingChart& c, Long g) {
    const Long last = c.GVMax;
    // A GVMax below 0 means there are no points, so the range stays as it is.
    if (last < 0) return;
    const GraphPoints<const Single> centre(c.PointStatsCentre, g, 0, last);
    const GraphPoints<const Single> ucl(c.PointStatsUcl, g, 0, last);
    const GraphPoints<const Single> lcl(c.PointStatsLcl, g, 0, last);
    const GraphPoints<const Flag> centreShown(c.PointStatsblnCentreVisible, g, 0, last);
    const GraphPoints<const Flag> uclShown(c.PointStatsblnUclVisible, g, 0, last);
    const GraphPoints<const Flag> lclShown(c.PointStatsblnLclVisible, g, 0, last);
    // The range is widened in locals over all points and written back once, after the loop.
    Single top = c.Maxx(g);
    Single bottom = c.Minx(g);
    const auto widen = [&](Single v) {
        if (v > top) top = v;
        if (v < bottom) bottom = v;
    };
    for (Long p = 0; p <= last; ++p) {
        if (IsTrue(centreShown[p])) widen(centre[p]);
        if (IsTrue(uclShown[p])) widen(ucl[p]);
        if (IsTrue(lclShown[p])) widen(lcl[p]);
    }
    c.Maxx(g) = top;
    c.Minx(g) = bottom;
}

void TakeInGraphTexts(WorkingChart& c, Long g) {
    for (Long t = 1; t <= c.NumGraphText; ++t) {
        if (c.GTextGType(t) != g) continue;
        Widen(c, g, c.GTextY(t));
        const Integer text = static_cast<Integer>(t);
        // Free texts also take in their line end ToLineY; point-anchored texts take in their
        // point's plotted value, but only when IsPointPlotted reports the point drawn.
        const Long kind = GetGraphTextAnchorKind(text);
        if (kind == anchor_kind::kFree) Widen(c, g, c.ToLineY(t));
        if (kind != anchor_kind::kPoint) continue;
        const Integer q = GetGraphTextAnchorPoint(text);
        const Integer graph = static_cast<Integer>(g);
        if (IsPointPlotted(q, graph, kFalse, kAxisRangeMarker, kAxisRangeMarker) != 0) {
            Widen(c, g, GetPlottedValue(q, graph));
        }
    }
}

// A mantissa end (mode 1) is taken back to a plain value and widened to
// what is drawn; an end from the data takes the range; any other stays.
void SetAxisEnds(WorkingChart& c, Long g, Integer maxMode, Integer minMode) {
    if (maxMode == scale_mode::kFromData) {
        c.Ulim(g) = c.Maxx(g);
    } else if (maxMode == scale_mode::kStoredMantissa) {
        c.Ulim(g) = StoredEnd(c, g, maxMode, c.Ulim(g));
        // For example, a fixed top of 50 with Maxx 62 after widening becomes 62; a mantissa end
        // grows to cover what is drawn but never shrinks.
        if (c.Ulim(g) < c.Maxx(g)) c.Ulim(g) = c.Maxx(g);
    }
    if (minMode == scale_mode::kFromData) {
        c.Llim(g) = c.Minx(g);
    } else if (minMode == scale_mode::kStoredMantissa) {
        c.Llim(g) = StoredEnd(c, g, minMode, c.Llim(g));
        if (c.Llim(g) > c.Minx(g)) c.Llim(g) = c.Minx(g);
    }
}

void VerticalRange(WorkingChart& c, Long g, Integer maxMode, Integer minMode) {
    // intGraph is set before the steps run, because CalculateAxisScale takes no graph argument.
    c.intGraph = static_cast<Integer>(g);
    c.Minx(g) = c.AMinx(g);
    c.Maxx(g) = c.AMaxx(g);
    // The cut comes first so that everything drawn afterwards can still widen the range.
    CutByFixedEnds(c, g, maxMode, minMode);
    TakeInReferenceLines(c, g);
    TakeInTolerances(c, g);
    TakeInOneSigmaBand(c, g);
    TakeInPointLines(c, g);
    TakeInGraphTexts(c, g);
    SetAxisEnds(c, g, maxMode, minMode);
    CalculateAxisScale();
}

}  // namespace

Flag AreTolerancesUsed() {
    const WorkingChart& c = Chart();
    // Tolerances count as used when any pair exists or a target-within band is set.
    return platform::ToFlag(c.intNumberTolerancePairs1Based > 0 || c.blnTargetWithin == kTrue);
}

void CalculateVerticalRanges(WorkingChart& c, Integer intHighestGraph,
                             const CheckedArray<Integer>& intMaxScaleMode,
                             const CheckedArray<Integer>& intMinScaleMode) {
    // Graphs 0 To intHighestGraph each use their own max and min modes; a negative intHighestGraph
    // computes nothing.
    for (Long g = 0; g <= intHighestGraph; ++g) {
        VerticalRange(c, g, intMaxScaleMode(g), intMinScaleMode(g));
    }
}

}  // namespace tallyscope
