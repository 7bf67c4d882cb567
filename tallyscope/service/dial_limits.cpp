// The dial's limits at its last plotted point: the chart's control limits,
// or in target mode the reference lines the run-rule add-on named.
#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/service/dial_info_steps.h"
#include "tallyscope/service/plotted_points.h"
#include "tallyscope/service/reference_targets.h"
#include "tallyscope/service/value_format.h"

namespace tallyscope {
namespace {

using platform::StoreSingle;

void SetControlLimits(DialRead& read) {
    const WorkingChart& c = Chart();
    DialInfo& info = read.info;
    const Integer g = read.Graph();
    const Integer L = read.L;
    info.sngUCL = c.PointStatsUcl(g, L);
    info.strUCLText = DialAxisText(read, info.sngUCL);
    info.blnUCLToBeChecked = platform::ToFlag(IsTrue(c.PointStatsblnUclVisible(g, L)));
    info.sngLCL = c.PointStatsLcl(g, L);
    // The lower limit is clamped only when the upper limit shows. For example, UCL 5 and LCL 7
    // give an LCL of 5.
    if (IsTrue(c.PointStatsblnUclVisible(g, L)) && info.sngLCL > info.sngUCL) {
        info.sngLCL = info.sngUCL;
    }
    info.strLCLText = DialAxisText(read, info.sngLCL);
    info.blnLCLToBeChecked = platform::ToFlag(IsTrue(c.PointStatsblnLclVisible(g, L)));
    // For CuSum both ends are checked and their texts blanked. "CuSum" goes on the lower end, or
    // on the upper end when the scale is reversed.
    if (c.CType != chart_type::kCusum) return;
    info.strUCLText = info.strLCLText = " ";
    info.blnUCLToBeChecked = info.blnLCLToBeChecked = kTrue;
    (IsTrue(info.blnReversed) ? info.strUCLText : info.strLCLText) = "CuSum";
}

// A band around the centre that shows on which side of it the value lies:
// a value beyond the checked limit sits halfway out, a value within it two
// thirds of the way in.
void SpreadAroundCentre(DialInfo& info, Single C) {
    const Single v = info.sngValueIndicator;
    const auto set = [&](Single half) {
        info.sngUCL = StoreSingle(C + half);
        info.sngLCL = StoreSingle(C - half);
    };
    if (v < C) {
        // Example: C 10 and v 8 give d 2. With the lower end checked, half is 1, so the limits are
        // 11 and 9 and v lies outside. Unchecked, half is 3, so the limits are 13 and 7 and v lies
        // inside.
        const Single d = StoreSingle(C - v);
        set(IsTrue(info.blnLCLToBeChecked) ? StoreSingle(d / 2) : StoreSingle(1.5 * d));
    } else if (v > C) {
        const Single d = StoreSingle(v - C);
        set(IsTrue(info.blnUCLToBeChecked) ? StoreSingle(d / 2) : StoreSingle(1.5 * d));
    } else {
        set(1);
        info.blnUCLToBeChecked = info.blnLCLToBeChecked = kFalse;
    }
}

void SetTargetLimits(DialRead& read) {
    DialInfo& info = read.info;
    const Integer g = read.Graph();
    info.blnManualLimits = kTrue;
    const std::optional<Single> centre = NamedLineAt(read.runRule.RC, g, read.L);
    // When RC names no line or its line does not cover L, the value itself stands as the centre.
    info.sngUCL = info.sngLCL = centre.value_or(info.sngValueIndicator);
    const auto setEnd = [&](Integer line, Single& limit, std::string& text, Flag& checked) {
        // Without a line the end keeps "n/a" and the centre value, and is left unchecked.
        text = "n/a";
        const std::optional<Single> value = NamedLineAt(line, g, read.L);
        if (value) {
            limit = *value;
            text = DialAxisText(read, limit);
        }
        checked = platform::ToFlag(value.has_value());
    };
    setEnd(read.runRule.RU, info.sngUCL, info.strUCLText, info.blnUCLToBeChecked);
    setEnd(read.runRule.RL, info.sngLCL, info.strLCLText, info.blnLCLToBeChecked);
    // A spread is made only when both ends coincide, such as when neither named line covers L;
    // otherwise the named lines stand as the limits.
    if (info.sngUCL != info.sngLCL) return;
    const Single C = centre.value_or(info.sngUCL);
    info.strUCLText = info.strLCLText = " ";
    SpreadAroundCentre(info, C);
}

}  // namespace

std::string DialAxisText(const DialRead& read, Single value) {
    return FormatValueForAxis(read.Axis(), value, kFalse);
}

std::optional<Single> NamedLineAt(Integer line, Integer g, Integer L) {
    // Numbers below 1, including the -1 that names none, give nothing without a lookup.
    return line >= 1 ? RefLineValueAtPoint(line, g, L) : std::nullopt;
}

Integer SplitOfPoint(Integer intPoint) {
    const WorkingChart& c = Chart();
    // Split j covers Split(j) To Split(j + 1) - 1. A point in split 0 and a point in no split both
    // give 0.
    for (Integer j = 0; j < c.SplitP; ++j) {
        if (c.Split(j) <= intPoint && intPoint <= c.Split(j + 1) - 1) return j;
    }
    return 0;
}

void SetCusumDialLines(Integer g) {
    WorkingChart& c = Chart();
    // Every point's stats on graph g are overwritten. Limits are then read from these lines, one
    // either side of each value.
    for (Integer i = 0; i <= c.TNVal; ++i) {
        const Single value = GetPlottedValue(i, g);
        c.PointStatsCentre(g, i) = 0;
        c.PointStatsblnCentreVisible(g, i) = kTrue;
        c.PointStatsUcl(g, i) = StoreSingle(value + 1.0);
        c.PointStatsblnUclVisible(g, i) = kFalse;
        c.PointStatsLcl(g, i) = StoreSingle(value - 1.0);
        c.PointStatsblnLclVisible(g, i) = kFalse;
    }
}

void SetDialLimits(DialRead& read) {
    const WorkingChart& c = Chart();
    const Integer g = read.Graph();
    const Integer L = read.L;
    Integer j = SplitOfPoint(L);
    // When NewXV(j) is nonzero the split before is used, so ManualLim then applies to a point in
    // split 1 as well as split 0.
    if (c.NewXV(j) != 0) --j;
    if (j == 0 && c.ManualLim != 0) read.info.blnManualLimits = kTrue;
    if (IsTrue(read.request.blnCentreLineIncludedAsTarget) &&
        IsTrue(c.PointStatsblnCentreVisible(g, L))) {
        AppendTarget(read.info.vTargets,
                     TargetText(c.PointStatsCentre(g, L), c.MxCol, "Centre Line"));
    }
    // Target mode holds when any of RU, RC or RL names a line; otherwise the chart's control
    // limits at L are used.
    if (read.runRule.TargetMode()) {
        SetTargetLimits(read);
    } else {
        SetControlLimits(read);
    }
}

}  // namespace tallyscope
