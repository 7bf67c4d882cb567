/*
 * Runs the statistics pass over the working chart in a fixed order of stages. SetUp resets
 * per-split values and clears options the chart type lacks. CountUsablePoints and
 * PrepareSplitCentres gather the data, and the split loop then gives each split its limits:
 * carried from the previous split, taken from the manual limits (first split only) or computed by
 * the limit formulas, then held at the chart bounds and rounded. StatPass carries the shared state
 * between stages: the current split, its point range and the blnCompute and blnAfresh flags that
 * each split resets and later steps consult. ValueStatLimits returns the highest graph, which
 * ValueStatRanges needs to set the vertical ranges.
 */
#include "tallyscope/spc/value_stat.h"

#include "platform/dialogs/message_service.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/kelvane_settings.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/spc/axis_range.h"
#include "tallyscope/spc/control_limits.h"
#include "tallyscope/spc/cyclic_limits.h"
#include "tallyscope/spc/limit_postprocessing.h"
#include "tallyscope/spc/limit_rounding.h"
#include "tallyscope/spc/point_lines.h"
#include "tallyscope/spc/split_centres.h"

namespace tallyscope {

namespace {

using platform::StoreSingle;

// The setting holds a percentage and is turned into a fraction stored as a Single; for example
// "10" gives 0.1.
Single WavyTolerance() {
    const std::string text =
        ReadSetting(kKelvaneApplication, kelvane_setting::kWavyTolerancePercentage);
    return StoreSingle(platform::Val(text) / 100);
}

bool IsIndividualsOrSubgroup(const WorkingChart& c) {
    const ChartKind kind = ChartKindOf(c.CType);
    return kind == ChartKind::kIndividuals || kind == ChartKind::kSubgroup;
}

// Options that only some chart types have are cleared for the others, so a
// stored median or trend on such a chart has no effect.
void SetUp(WorkingChart& c, StatPass& pass) {
    // The cyclic settings are read (and any fault in them shown) for every
    // chart; only individuals charts get cyclic limits.
    const Integer pointsPerCycle = ReadCyclicSettings();
    // Cyclic limits need both an individuals chart and cyclic settings that UseCyclicLimits
    // accepts.
    pass.blnCyclic = platform::ToFlag(ChartKindOf(c.CType) == ChartKind::kIndividuals &&
                                      UseCyclicLimits(pointsPerCycle));
    pass.sngWavyTolerance = WavyTolerance();
    const ChartKind kind = ChartKindOf(c.CType);
    // Subgroup charts take NSam here; every other kind takes TNVal.
    c.GVMax = kind == ChartKind::kSubgroup ? c.NSam : c.TNVal;
    // Only run, individuals and subgroup charts keep the median flag.
    if (kind != ChartKind::kRun && !IsIndividualsOrSubgroup(c)) c.MedFlag = kFalse;
    // hBar and LTGrad are cleared for every index 0 To kMaxSplits, whereas mx and Mr are cleared
    // below only for the splits in use.
    for (Long i = 0; i <= kMaxSplits; ++i) {
        c.hBar(i) = 0;
        c.LTGrad(i) = 0;
    }
    // SplitLoop reads NewXV(s - 1), so clearing index 0 keeps split 1 from ever carrying limits
    // from a predecessor.
    c.NewXV(0) = kFalse;
    if (!IsIndividualsOrSubgroup(c)) {
        for (Long s = 1; s <= kMaxSplits; ++s) c.blnTrend(s) = kFalse;
    }
    // Manual limits only ever apply to split 1 in SplitLoop, so a trend there could not be
    // honoured and is dropped with a message.
    if (c.blnTrend(1) == kTrue && IsTrue(c.ManualLim)) {
        ShowLibraryMessage(
            "Can not have both manual limits and trend on the first split - removing trend "
            "option.",
            platform::message_box::kExclamation);
        c.blnTrend(1) = kFalse;
    }
    for (Long s = 1; s <= c.SplitP; ++s) {
        c.mx(s) = 0;
        c.Mr(s) = 0;
    }
}

// Individuals and subgroup charts allow negative limit lines as soon as one
// value is negative (counted or not); other charts only when the chart says so.
Flag NegativeAllowed(const WorkingChart& c) {
    if (IsTrue(c.NegLcl)) return kTrue;
    if (!IsIndividualsOrSubgroup(c)) return kFalse;
    // Only points with a nonzero XDataI are looked at; one negative value among them is enough.
    for (Long p = 0; p <= c.TNVal; ++p) {
        if (c.XDataI(p) != 0 && c.XData(p) < 0) return kTrue;
    }
    return kFalse;
}

// Every line of both graphs shown at points first To last.
void ShowAllLines(WorkingChart& c, Long first, Long last) {
    // An empty point range leaves the visibility untouched.
    if (last < first) return;
    for (Long g = 0; g <= 1; ++g) {
        // Sets the upper, centre and lower line visible at each point of the range on both graphs
        // (0 and 1).
        const GraphPoints<Flag> ucl(c.PointStatsblnUclVisible, g, first, last);
        const GraphPoints<Flag> centre(c.PointStatsblnCentreVisible, g, first, last);
        const GraphPoints<Flag> lcl(c.PointStatsblnLclVisible, g, first, last);
        for (Long p = first; p <= last; ++p) ucl[p] = centre[p] = lcl[p] = kTrue;
    }
}

// Resets the per-split state. The pass both computes and computes afresh by default, and later
// steps clear one or the other flag.
void StartSplit(WorkingChart& c, StatPass& pass, Long s) {
    pass.intSplit = s;
    pass.intFirstPoint = FirstPointOf(c, s);
    pass.intLastPoint = LastPointOf(c, s);
    c.blnUCLForced100(s) = kFalse;
    c.blnLCLForcedZero(s) = kFalse;
    ShowAllLines(c, pass.intFirstPoint, pass.intLastPoint);
    pass.blnCompute = true;
    pass.blnAfresh = true;
}

// Copies both graphs' limits and every per-split statistic from split from to split to.
void CopySplitValues(WorkingChart& c, Long from, Long to) {
    for (Long g = 0; g <= 1; ++g) {
        c.Ucl(to, g) = c.Ucl(from, g);
        c.Lcl(to, g) = c.Lcl(from, g);
    }
    c.mx(to) = c.mx(from);
    c.Mr(to) = c.Mr(from);
    c.LTGrad(to) = c.LTGrad(from);
    c.hBar(to) = c.hBar(from);
    c.OneSigmaAbove(to) = c.OneSigmaAbove(from);
    c.OneSigmaBelow(to) = c.OneSigmaBelow(from);
    c.blnUCLForced100(to) = c.blnUCLForced100(from);
    c.blnLCLForcedZero(to) = c.blnLCLForcedZero(from);
}

// Gives every point in the range the value and visibility of each line at point from, on both
// graphs.
void CopyLinesOfPoint(WorkingChart& c, Long from, Long firstPoint, Long lastPoint) {
    for (Long p = firstPoint; p <= lastPoint; ++p) {
        for (Long g = 0; g <= 1; ++g) {
            for (Line line : kAllLines) {
                LineValue(c, line, g, p) = LineValue(c, line, g, from);
                LineVisible(c, line, g, p) = LineVisible(c, line, g, from);
            }
        }
    }
}

// Lines that change from point to point must still be drawn for a split that
// carries on its predecessor's limits: trends, wavy limits, cyclic limits.
bool CarriedLinesVary(const WorkingChart& c, const StatPass& pass, Long s) {
    // A carried trend only counts on individuals and subgroup charts, wavy limits only on rate and
    // proportion charts, and cyclic limits only on individuals charts.
    const ChartKind kind = ChartKindOf(c.CType);
    if (IsTrue(c.blnTrend(s - 1)) && IsIndividualsOrSubgroup(c)) return true;
    if ((kind == ChartKind::kRate || kind == ChartKind::kProportion) && IsTrue(c.blnWavypuChart)) {
        return true;
    }
    return kind == ChartKind::kIndividuals && IsTrue(pass.blnCyclic);
}

// When the carried lines vary, blnCompute stays set, so ComputeSplitLimits still runs, but with
// blnAfresh cleared.
void CarryLimits(WorkingChart& c, StatPass& pass, Long s) {
    CopySplitValues(c, s - 1, s);
    if (CarriedLinesVary(c, pass, s)) {
        pass.blnAfresh = false;
        return;
    }
    // With blnCompute cleared the split skips ComputeSplitLimits, but it is still held at the
    // chart bounds and rounded in SplitLoop.
    pass.blnCompute = false;
    CopyLinesOfPoint(c, c.Split(s - 2), pass.intFirstPoint, pass.intLastPoint);
}

// Fills split 1 from the manual values on both graphs.
void ApplyManualLimits(WorkingChart& c, StatPass& pass) {
    const ChartKind kind = ChartKindOf(c.CType);
    for (Long g = 0; g <= 1; ++g) {
        c.Ucl(1, g) = c.ManualUcl(g);
        c.Lcl(1, g) = c.ManualLcl(g);
    }
    c.mx(1) = c.ManualMx(0);
    // A p chart's centre line is Mr.
    c.Mr(1) = kind == ChartKind::kProportion ? c.ManualMx(0) : c.ManualMx(1);
    // Sigma is a third of the distance from the manual centre to the upper limit, worked in
    // Double. For example, Ucl 13 and centre 10 give sigma 1 and one-sigma lines at 11 and 9.
    const platform::Double sigma = (platform::Double{c.ManualUcl(0)} - c.ManualMx(0)) / 3;
    c.OneSigmaAbove(1) = StoreSingle(c.mx(1) + sigma);
    c.OneSigmaBelow(1) = StoreSingle(c.mx(1) - sigma);
    // Wavy p and u charts still need per-point lines, so computing goes on, but not afresh.
    if ((kind == ChartKind::kRate || kind == ChartKind::kProportion) && IsTrue(c.blnWavypuChart)) {
        pass.blnAfresh = false;
        return;
    }
    pass.blnCompute = false;
    // Graph 0's centre is Mr on p charts and mx otherwise; graph 1's centre is always Mr.
    const Single centre = kind == ChartKind::kProportion ? c.Mr(1) : c.mx(1);
    for (Long p = pass.intFirstPoint; p <= pass.intLastPoint; ++p) {
        c.PointStatsUcl(0, p) = c.Ucl(1, 0);
        c.PointStatsLcl(0, p) = c.Lcl(1, 0);
        c.PointStatsCentre(0, p) = centre;
        c.PointStatsUcl(1, p) = c.Ucl(1, 1);
        c.PointStatsLcl(1, p) = c.Lcl(1, 1);
        c.PointStatsCentre(1, p) = c.Mr(1);
    }
}

// The limits of a split whose compute flag is set; false when the chart
// turned into a run chart and the split loop must end.
bool ComputeSplitLimits(WorkingChart& c, StatPass& pass) {
    const Long s = pass.intSplit;
    // k is the previous split, or the one before it when this split carried limits. For example,
    // split 3 with NewXV(2) set gives k = 1.
    const Long k = IsTrue(c.NewXV(s - 1)) ? s - 2 : s - 1;
    // A split with no statistics gets no limit lines but does not stop the loop.
    if (IsTrue(c.SplitNone(k)) || IsTrue(pass.blnNoStatistics(k + 1))) {
        SetSplitWithoutLimits(c, pass);
        return true;
    }
    // Only the run-chart outcome ends the loop; every later split is then left as StartSplit set
    // it.
    if (ApplyLimitFormulas(c, pass) == LimitsOutcome::kLeaveSplitLoop) return false;
    HideRunChartSplitLimits(c, pass, k);
    return true;
}

void SplitLoop(WorkingChart& c, StatPass& pass) {
    for (Long s = 1; s <= c.SplitP; ++s) {
        StartSplit(c, pass, s);
        if (IsTrue(c.NewXV(s - 1))) CarryLimits(c, pass, s);
        const bool manual = IsTrue(c.ManualLim) && s == 1;
        if (manual) ApplyManualLimits(c, pass);
        if (pass.blnCompute && !ComputeSplitLimits(c, pass)) return;
        // Manual limits are used exactly as entered, without holding or rounding.
        if (manual) continue;
        HoldLimitsAtChartBounds(c, pass);
        RoundSplitLimits(c, pass);
    }
}

}  // namespace

void ValueStat(CheckedArray<Integer>& intMaxScaleMode, CheckedArray<Integer>& intMinScaleMode) {
    // The limits are computed first, and their highest graph feeds the range stage.
    ValueStatRanges(ValueStatLimits(), intMaxScaleMode, intMinScaleMode);
}

// The stage order matters: the setup clears flags and sums that the counting and centre stages
// then fill. NegativeAllowed is read before any split is computed.
Integer ValueStatLimits() {
    WorkingChart& c = Chart();
    StatPass pass = MakeStatPass(c);
    SetUp(c, pass);
    CountUsablePoints(c, pass);
    PrepareSplitCentres(c, pass);
    pass.blnNegativeAllowed = NegativeAllowed(c);
    SplitLoop(c, pass);
    return pass.intHighestGraph;
}

void ValueStatRanges(Integer intHighestGraph, const CheckedArray<Integer>& intMaxScaleMode,
                     const CheckedArray<Integer>& intMinScaleMode) {
    WorkingChart& c = Chart();
    CalculateVerticalRanges(c, intHighestGraph, intMaxScaleMode, intMinScaleMode);
    // Set only after the ranges are done, so an error raised earlier leaves the statistics
    // unmarked.
    c.blnStatsCalculated = kTrue;
}

}  // namespace tallyscope
