// The symbols of a dial's last points: each point's side of the centre line
// and its limits, with markers where a split ends; or the chart's own symbol
// codes when the run-rule add-on's setting says so and the add-on or the
// chart file gave them.
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/service/dial_info_steps.h"
#include "tallyscope/service/plotted_points.h"
#include "tallyscope/service/reference_targets.h"
#include "tallyscope/service/run_rule_addon.h"
#include "tallyscope/spc/point_lines.h"

namespace tallyscope {
namespace {

namespace symbol_code {
constexpr Integer kNone = 10;
constexpr Integer kNotPlotted = 11;
constexpr Integer kAbove = 1;
constexpr Integer kOn = 0;
constexpr Integer kBelow = -1;
constexpr Integer kAtUpperLimit = 2;
constexpr Integer kAtLowerLimit = -2;
constexpr Integer kShift = 3;
constexpr Integer kShiftToTrend = 4;
}  // namespace symbol_code

struct PointLines {
    std::optional<Single> centre, upper, lower;
};

PointLines TargetLines(const DialRead& read) {
    const auto at = [&](Integer line) { return NamedLineAt(line, read.Graph(), read.L); };
    return {at(read.runRule.RC), at(read.runRule.RU), at(read.runRule.RL)};
}

PointLines ChartLines(Integer g, Integer k) {
    WorkingChart& c = Chart();
    return {ShownLineValue(c, Line::kCentre, g, k), ShownLineValue(c, Line::kUcl, g, k),
            ShownLineValue(c, Line::kLcl, g, k)};
}

PointLines LinesAtPoint(const DialRead& read, const PointLines& targetLines, Integer k) {
    const bool targetMode = read.runRule.TargetMode();
    PointLines lines = targetMode ? targetLines : ChartLines(read.Graph(), k);
    if (lines.upper && lines.lower && *lines.lower > *lines.upper) lines.lower = lines.upper;
    if (targetMode || !lines.centre) return lines;
    // A control limit on the centre line tells nothing about a side.
    if (lines.upper == lines.centre) lines.upper.reset();
    if (lines.lower == lines.centre) lines.lower.reset();
    return lines;
}

// The marker for the end of split j at its last point k: the direction in
// which the next split's centre lies, or nothing when it cannot be told.
Integer SplitEndMarker(const DialRead& read, const PointLines& lines, Integer j) {
    const WorkingChart& c = Chart();
    const Integer g = read.Graph();
    const Integer e = j + 1 < c.SplitP - 1 ? static_cast<Integer>(c.Split(j + 2) - 1) : read.L;
    if (!lines.centre || !IsTrue(c.PointStatsblnCentreVisible(g, e))) return symbol_code::kNone;
    const Integer code =
        IsTrue(c.blnTrend(j + 2)) ? symbol_code::kShiftToTrend : symbol_code::kShift;
    return c.PointStatsCentre(g, e) >= *lines.centre ? code : static_cast<Integer>(-code);
}

bool EndsSplit(Integer k, Integer j) {
    const WorkingChart& c = Chart();
    return j < c.SplitP - 1 && k == c.Split(j + 1) - 1 && c.SplitNone(j + 1) == 0 &&
           c.NewXV(j + 1) == 0;
}

Integer PointSymbol(const DialRead& read, const PointLines& lines, Integer k) {
    const Integer g = read.Graph();
    if (IsPointPlotted(k, g, kFalse, kAxisRangeMarker, kAxisRangeMarker) == 0) {
        return symbol_code::kNotPlotted;
    }
    if (read.chartSymbols) return Chart().Symbol(k);
    const Single v = GetPlottedValue(k, g);
    Integer symbol = symbol_code::kNone;
    if (lines.centre) {
        symbol = v > *lines.centre   ? symbol_code::kAbove
                 : v < *lines.centre ? symbol_code::kBelow
                                     : symbol_code::kOn;
    }
    if (read.runRule.TargetMode() && symbol == symbol_code::kOn) return symbol;
    if (lines.upper && v >= *lines.upper) symbol = symbol_code::kAtUpperLimit;
    if (lines.lower && v <= *lines.lower) symbol = symbol_code::kAtLowerLimit;
    return symbol;
}

Integer SideOf(Integer symbol) {
    if (symbol == symbol_code::kAtUpperLimit) return symbol_code::kAbove;
    if (symbol == symbol_code::kAtLowerLimit) return symbol_code::kBelow;
    return symbol;
}

}  // namespace

void SetIndicatorSymbols(DialRead& read) {
    const bool addOnAnswered = RecomputeSymbolsWithRunRuleAddOn(read.Graph());
    // Without the add-on and without symbols in the file every Symbol is the
    // default -1, which the dial would draw as "below the centre" on every
    // point: classify the points here instead, as the add-on does for points
    // that break no run rule. The consecutive option stays off, as it is
    // while the chart's own symbols stand.
    if (read.chartSymbols && !addOnAnswered && !IsTrue(Chart().blnSymbolsReadFromFile)) {
        read.chartSymbols = false;
    }
    CheckedArray<Integer>& slots = read.info.intIndicatorSymbols;
    const Integer N = read.request.intNumberOfSymbols;
    const Long B = slots.LBound();
    for (Long i = B; i <= B + N - 1; ++i) slots(i) = symbol_code::kNone;
    const bool targetMode = read.runRule.TargetMode();
    const PointLines targetLines = targetMode ? TargetLines(read) : PointLines{};
    const Long first = read.L - (N - 1);
    Long q = B + N - 1;
    Integer side = 0;
    for (Integer k = read.L; k >= first && k >= 0 && q >= B; --k) {
        const Integer j = SplitOfPoint(k);
        const PointLines lines = LinesAtPoint(read, targetLines, k);
        if (!targetMode && EndsSplit(k, j)) {
            slots(q) = SplitEndMarker(read, lines, j);
            if (--q < B) return;
        }
        slots(q) = PointSymbol(read, lines, k);
        if (read.consecutiveOnly) {
            const Integer pointSide = SideOf(slots(q));
            if (k == read.L) side = pointSide;
            if (pointSide != side || (side != symbol_code::kAbove && side != symbol_code::kBelow)) {
                slots(q) = symbol_code::kNone;
                return;
            }
        }
        if (--q < B) return;
    }
}

}  // namespace tallyscope
