/*
 * Works out one split's control limits by chart type and then the lines at each of its points.
 * ApplyLimitFormulas picks a handler from ChartKindOf(c.CType); each handler writes the split's
 * Ucl and Lcl into the WorkingChart, applies its clamps, and only then calls FillPointLines or
 * FillWavyLines, so the points get the clamped values. Handlers also read and set StatPass fields:
 * intSplit, the point range, blnAfresh, blnNegativeAllowed, and intHighestGraph, which individuals
 * and subgroup charts raise to 1. Only the defectives handler can return kLeaveSplitLoop.
 */
#include "tallyscope/spc/control_limits.h"

#include "platform/dialogs/message_service.h"
#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/spc/cyclic_limits.h"
#include "tallyscope/spc/limit_formulas.h"
#include "tallyscope/spc/numeric_routines.h"
#include "tallyscope/spc/point_lines.h"
#include "tallyscope/spc/wavy_limits.h"

namespace tallyscope {

namespace {

using platform::Double;
using platform::StoreSingle;
using platform::message_box::kExclamation;

void StoreGraphLimits(WorkingChart& c, Long s, Long graph, const LimitPair& limits) {
    c.Ucl(s, graph) = StoreSingle(limits.upper);
    c.Lcl(s, graph) = StoreSingle(limits.lower);
}

// A graph-0 LCL below 0 is raised to 0 and flagged; a chart that does not
// show forced limits hides it on the split (from its first point).
void RaiseLclToZero(WorkingChart& c, const StatPass& pass) {
    const Long s = pass.intSplit;
    if (c.Lcl(s, 0) >= 0) return;
    c.blnLCLForcedZero(s) = kTrue;
    c.Lcl(s, 0) = 0;
    if (IsTrue(c.blnIgnoreLCL0)) HideLine(c, Line::kLcl, 0, pass.intFirstPoint);
}

// A graph-0 UCL above the cap is held at it and flagged, hidden likewise.
void CapUcl(WorkingChart& c, const StatPass& pass, Single cap) {
    const Long s = pass.intSplit;
    if (c.Ucl(s, 0) <= cap) return;
    c.Ucl(s, 0) = cap;
    c.blnUCLForced100(s) = kTrue;
    if (IsTrue(c.blnIgnoreUCL100)) HideLine(c, Line::kUcl, 0, pass.intFirstPoint);
}

void HideLimitsAtFirstPoint(WorkingChart& c, const StatPass& pass) {
    HideLine(c, Line::kUcl, 0, pass.intFirstPoint);
    HideLine(c, Line::kLcl, 0, pass.intFirstPoint);
}

// Run and CuSum charts: limits just outside the data, never drawn.
void LimitsOutsideData(WorkingChart& c, const StatPass& pass) {
    // Data running from 3 to 12 gives a UCL of 13 and an LCL of 2, so no point ever falls outside
    // the limits.
    c.Ucl(pass.intSplit, 0) = StoreSingle(Double{c.AMaxx(0)} + 1);
    c.Lcl(pass.intSplit, 0) = StoreSingle(Double{c.AMinx(0)} - 1);
    FillPointLines(c, pass);
}

void IndividualsSplitLimits(WorkingChart& c, const StatPass& pass) {
    const Long s = pass.intSplit;
    const bool median = IsTrue(c.MedFlag);
    StoreGraphLimits(c, s, 0, IndividualsLimits(c.mx(s), c.Mr(s), median));
    StoreGraphLimits(c, s, 1, MovingRangeLimits(c.Mr(s), median));
    const bool trend = IsTrue(c.blnTrend(s));
    const bool percent = IsTrue(c.Percent);
    // A trend split keeps a negative LCL. Otherwise the LCL is clamped when negatives are not
    // allowed, or when the chart is in percent even if negatives are allowed. Unlike
    // RaiseLclToZero, this sets the flag but hides no line.
    if (c.Lcl(s, 0) < 0 && !trend && (!IsTrue(pass.blnNegativeAllowed) || percent)) {
        c.blnLCLForcedZero(s) = kTrue;
        c.Lcl(s, 0) = 0;
    }
    if (!trend && percent && c.Ucl(s, 0) > 100) {
        c.blnUCLForced100(s) = kTrue;
        c.Ucl(s, 0) = 100;
    }
}

// Centre ± one sigma: the real standard deviation of the split's values when
// the chart asks for it, else a third of the distance to the UCL.
void OneSigmaBand(WorkingChart& c, Long s) {
    // For example, mx 50 and UCL 62 without the real standard deviation give a sigma of 4 and a
    // band from 46 to 54. The band is set on both the cyclic and the plain path.
    const Double sigma = IsTrue(c.UseRealSDCapab)
                             ? Double{GetRealStandardDeviation(static_cast<Integer>(s))}
                             : (Double{c.Ucl(s, 0)} - c.mx(s)) / 3;
    c.OneSigmaAbove(s) = StoreSingle(c.mx(s) + sigma);
    c.OneSigmaBelow(s) = StoreSingle(c.mx(s) - sigma);
}

void Individuals(WorkingChart& c, StatPass& pass) {
    pass.intHighestGraph = 1;
    if (IsTrue(pass.blnCyclic)) {
        // The cyclic routine writes its own per-point lines and graph-1 residuals, so no
        // split-level limits are set on this path.
        CalculateCyclicLimits(static_cast<Integer>(pass.intSplit), pass.intFirstPoint,
                              pass.intLastPoint, pass.blnNegativeAllowed);
    } else {
        // Without blnAfresh the stored limits are kept and only copied onto the points.
        if (pass.blnAfresh) IndividualsSplitLimits(c, pass);
        FillPointLines(c, pass);
    }
    OneSigmaBand(c, pass.intSplit);
}

// Every split becomes a run-chart split with limits outside the data; the
// current split's limit lines are hidden.
void TreatAsRunChart(WorkingChart& c, const StatPass& pass) {
    // Splits 1 To SplitP are all rewritten, not only the current one, because CType changes for
    // the whole chart.
    for (Long j = 1; j <= c.SplitP; ++j) {
        c.Ucl(j, 0) = StoreSingle(Double{c.AMaxx(0)} + 1);
        c.Lcl(j, 0) = StoreSingle(Double{c.AMinx(0)} - 1);
    }
    c.CType = chart_type::kRun;
    const Long s = pass.intSplit;
    for (Long p = pass.intFirstPoint; p <= pass.intLastPoint; ++p) {
        c.PointStatsUcl(0, p) = c.Ucl(s, 0);
        c.PointStatsLcl(0, p) = c.Lcl(s, 0);
        HideLine(c, Line::kUcl, 0, p);
        HideLine(c, Line::kLcl, 0, p);
        // The centre line is hidden as well when the split has no usable points.
        if (pass.intUsableInSplit(s) == 0) HideLine(c, Line::kCentre, 0, p);
    }
    ShowLibraryMessage(
        "Incorrect sample size for Defectives distribution. Treating data as run chart.",
        kExclamation);
}

LimitsOutcome Defectives(WorkingChart& c, StatPass& pass) {
    const Long s = pass.intSplit;
    // The chart type code itself serves as the sample size n in these formulas.
    const Integer n = c.CType;
    // For example, with n 20 a mean of 23 switches the chart to a run chart and ends the split
    // loop.
    if (c.mx(s) > n) {
        TreatAsRunChart(c, pass);
        return LimitsOutcome::kLeaveSplitLoop;
    }
    StoreGraphLimits(c, s, 0, DefectivesLimits(c.mx(s), n));
    // The UCL is capped at n before the LCL is raised to 0, and both happen before the point lines
    // copy them.
    CapUcl(c, pass, n);
    RaiseLclToZero(c, pass);
    FillPointLines(c, pass);
    return LimitsOutcome::kDone;
}

void Count(WorkingChart& c, StatPass& pass) {
    StoreGraphLimits(c, pass.intSplit, 0, CountLimits(c.mx(pass.intSplit)));
    RaiseLclToZero(c, pass);
    FillPointLines(c, pass);
}

SpreadKind SpreadKindOf(const WorkingChart& c) {
    // SubGpSd takes precedence; MedFlag only chooses between median and mean ranges.
    if (IsTrue(c.SubGpSd)) return SpreadKind::kStandardDeviation;
    return IsTrue(c.MedFlag) ? SpreadKind::kMedianRange : SpreadKind::kMeanRange;
}

void Subgroup(WorkingChart& c, StatPass& pass) {
    pass.intHighestGraph = 1;
    const Long s = pass.intSplit;
    if (pass.blnAfresh) {
        // The table row for the subgroup constants comes from TNVal and NSam.
        const Long row = SubgroupTableRow(c.TNVal, c.NSam);
        const SubgroupLimits limits = SubgroupLimitsOf(c.mx(s), c.Mr(s), row, SpreadKindOf(c));
        StoreGraphLimits(c, s, 0, limits.means);
        StoreGraphLimits(c, s, 1, limits.spreads);
        if (c.Lcl(s, 0) < 0 && !IsTrue(c.blnTrend(s)) && !IsTrue(pass.blnNegativeAllowed)) {
            c.blnLCLForcedZero(s) = kTrue;
            c.Lcl(s, 0) = 0;
        }
        // A negative spread-graph LCL is always clamped to 0, even for trends, and no flag is set.
        if (c.Lcl(s, 1) < 0) c.Lcl(s, 1) = 0;
    }
    FillPointLines(c, pass);
}

// p chart: the centre is Mr (the proportion), mx the mean sample size.
void Proportion(WorkingChart& c, StatPass& pass) {
    const Long s = pass.intSplit;
    if (pass.blnAfresh) {
        // When the mean sample size is 0, no limits are computed; the limit lines are hidden from
        // the split's first point instead.
        if (c.mx(s) == 0) {
            HideLimitsAtFirstPoint(c, pass);
        } else {
            StoreGraphLimits(c, s, 0, ProportionLimits(c.Mr(s), c.mx(s)));
            // The cap is 1 because the centre is a proportion.
            CapUcl(c, pass, 1);
            RaiseLclToZero(c, pass);
        }
    }
    FillWavyLines(c, pass);
}

// u chart: the centre is mx (the rate), Mr the mean sample size.
void Rate(WorkingChart& c, StatPass& pass) {
    const Long s = pass.intSplit;
    if (pass.blnAfresh) {
        // Here Mr holds the mean sample size, so a value of 0 hides the limits the same way.
        if (c.Mr(s) == 0) {
            HideLimitsAtFirstPoint(c, pass);
        } else {
            StoreGraphLimits(c, s, 0, RateLimits(c.mx(s), c.Mr(s)));
            RaiseLclToZero(c, pass);
        }
    }
    FillWavyLines(c, pass);
}

void LinearTrend(WorkingChart& c, StatPass& pass) {
    // This message appears on every pass through this handler. The limits then come from the
    // individuals formula with mean ranges.
    ShowLibraryMessage("Error, linear trend should be single measure with trend (1)", kExclamation);
    const Long s = pass.intSplit;
    StoreGraphLimits(c, s, 0, IndividualsLimits(c.mx(s), c.Mr(s), false));
    FillPointLines(c, pass);
}

}  // namespace

LimitsOutcome ApplyLimitFormulas(WorkingChart& c, StatPass& pass) {
    switch (ChartKindOf(c.CType)) {
        case ChartKind::kRun:
        case ChartKind::kCusum:
            LimitsOutsideData(c, pass);
            break;
        case ChartKind::kIndividuals:
            Individuals(c, pass);
            break;
        case ChartKind::kDefectives:
            return Defectives(c, pass);
        case ChartKind::kCount:
            Count(c, pass);
            break;
        case ChartKind::kSubgroup:
            Subgroup(c, pass);
            break;
        case ChartKind::kProportion:
            Proportion(c, pass);
            break;
        case ChartKind::kRate:
            Rate(c, pass);
            break;
        case ChartKind::kLinearTrend:
            LinearTrend(c, pass);
            break;
        // An unknown kind leaves the limits and point lines as they were and still returns kDone.
        case ChartKind::kUnknown:
            break;
    }
    return LimitsOutcome::kDone;
}

}  // namespace tallyscope
