/*
 * Answers, for one point of the working chart, which reference-line segments and tolerance pairs
 * cover it and what value a segment has there, then builds tab-separated dial target texts from
 * them. Each span's end is stored as a point number, where -1 stands for the chart's last point,
 * and a span starts one point after the previous span's stored end, the first at point 0.
 * RefLineValueAtPoint takes the first used segment that covers the point. The Append functions add
 * one target per covering used segment or per set tolerance side, reusing an empty last slot of
 * the list. Every value is read through Chart(), so results follow the chart's current state.
 */
#include "tallyscope/service/reference_targets.h"

#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/service/value_format.h"
#include "tallyscope/spc/axis_range.h"

namespace tallyscope {
namespace {

using platform::StoreSingle;

// The end of a span stored as a point, -1 standing for the last point.
Long SpanEnd(Integer storedEnd) { return storedEnd == -1 ? LastPointOfChart() : storedEnd; }

// Closed spans overlap when each begins no later than the other ends; for example 5 To 9 meets 9
// To 12 but not 10 To 12.
bool SpansMeet(Long start, Long end, Long first, Long last) {
    return start <= last && first <= end;
}

Long SegmentStart(Integer r, Integer s) {
    // Segment 1 starts at point 0; segment s starts just after segment s-1's stored end, so an end
    // of 19 makes the next start 20.
    return s == 1 ? 0 : Chart().intRefLineSegmentUntilHaxL(r, s - 1) + 1;
}

}  // namespace

// Subgroup charts count their points by NSam, every other chart type by TNVal.
Integer LastPointOfChart() {
    const WorkingChart& c = Chart();
    return c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
}

Flag IsTolerancePairInRange(Integer intPair, Integer intFirst, Integer intLast) {
    const WorkingChart& c = Chart();
    const Long end = SpanEnd(c.intTolUntilHaxL(intPair));
    // A pair runs from just after the previous pair's stored end (point 0 for pair 1) to its own
    // end, with -1 read as the last point.
    const Long start = intPair == 1 ? 0 : c.intTolUntilHaxL(intPair - 1) + 1;
    return platform::ToFlag(SpansMeet(start, end, intFirst, intLast));
}

Flag IsRefLineSegmentInRange(Integer intRefLine, Integer intSegment, Integer intFirst,
                             Integer intLast) {
    // The same span rule as the tolerance pairs, with the start taken from the previous segment of
    // the same line.
    const Long end = SpanEnd(Chart().intRefLineSegmentUntilHaxL(intRefLine, intSegment));
    return platform::ToFlag(
        SpansMeet(SegmentStart(intRefLine, intSegment), end, intFirst, intLast));
}

Single SegmentValueAtPoint(Integer intRefLine, Integer intSegment, Integer intPoint) {
    const WorkingChart& c = Chart();
    const Single a = c.sngRefLineValueAtStartOfSegment(intRefLine, intSegment);
    const Single b = c.sngRefLineValueAtEndOfSegment(intRefLine, intSegment);
    // A level segment has the same value at every point, so it needs no interpolation.
    if (a == b) return a;
    const Long end = SpanEnd(c.intRefLineSegmentUntilHaxL(intRefLine, intSegment));
    const Long start = SegmentStart(intRefLine, intSegment);
    if (end == start) return a;
    // Linear interpolation, each step rounded to Single; for example a=10, b=20, start=0, end=10
    // gives a slope of 1, and point 4 gives 14.
    const Single slope = StoreSingle(StoreSingle(b - a) / static_cast<Single>(end - start));
    return StoreSingle(a + StoreSingle(slope * static_cast<Single>(intPoint - start)));
}

std::optional<Single> RefLineValueAtPoint(Integer intRefLine, Integer intGType, Integer intPoint) {
    const WorkingChart& c = Chart();
    // A line grouped under another graph has no value for this graph.
    if (c.intRefLineGroupGType(intRefLine) != intGType) return std::nullopt;
    // Segments are scanned in order, so where used segments overlap, the lowest-numbered one
    // covering the point gives the value.
    for (Integer s = 1; s <= c.intNumberSegments1Based(intRefLine); ++s) {
        if (IsTrue(c.blnSegmentUsed(intRefLine, s)) &&
            IsTrue(IsRefLineSegmentInRange(intRefLine, s, intPoint, intPoint))) {
            return SegmentValueAtPoint(intRefLine, s, intPoint);
        }
    }
    return std::nullopt;
}

void GetRefLineValueAtPoint(Integer intRefLine, Integer intGType, Integer intPoint, Flag& blnFound,
                            Single& sngValue) {
    const std::optional<Single> value = RefLineValueAtPoint(intRefLine, intGType, intPoint);
    blnFound = platform::ToFlag(value.has_value());
    if (value) sngValue = *value;
}

std::string FormatValueWithEquals(Integer intRefLine, Integer intSegment) {
    const WorkingChart& c = Chart();
    const Single start = c.sngRefLineValueAtStartOfSegment(intRefLine, intSegment);
    if (!IsTrue(c.blnSegmentUsed(intRefLine, intSegment)) ||
        start != c.sngRefLineValueAtEndOfSegment(intRefLine, intSegment)) {
        return {};
    }
    // The value uses axis 1's decimals and display code with blnReturnValue False, so any suffix
    // or time form appears whatever graph the line belongs to.
    return c.strRefLineText(intRefLine) + "=" + FormatValueForAxis(1, start, kFalse);
}

std::string TargetText(Single sngValue, Long lngColour, const std::string& strDescription) {
    return platform::CStr(sngValue) + "\t" + platform::CStr(lngColour) + "\t" + strDescription;
}

void AppendTarget(std::vector<std::string>& vTargets, std::string target) {
    // An empty last element is a free slot and gets overwritten: {""} becomes {target}, while
    // {"x"} becomes {"x", target}.
    if (vTargets.empty() || !vTargets.back().empty()) vTargets.emplace_back();
    vTargets.back() = std::move(target);
}

void AppendReferenceLineTargets(std::vector<std::string>& vTargets, Integer intGType, Integer L) {
    const WorkingChart& c = Chart();
    for (Integer r = 1; r <= kReferenceLines; ++r) {
        if (c.intRefLineGroupGType(r) != intGType) continue;
        for (Integer s = 1; s <= c.intNumberSegments1Based(r); ++s) {
            if (!IsTrue(c.blnSegmentUsed(r, s)) || !IsTrue(IsRefLineSegmentInRange(r, s, L, L))) {
                continue;
            }
            AppendTarget(vTargets,
                         TargetText(SegmentValueAtPoint(r, s, L), c.lngRefLineColour(r, s),
                                    FormatValueWithEquals(r, s)));
        }
    }
}

void AppendToleranceTargets(std::vector<std::string>& vTargets, Integer intGType, Integer L) {
    const WorkingChart& c = Chart();
    // Tolerance targets exist only for graph 0 of an individuals chart without a target-within
    // band, the same test the vertical range uses for tolerances.
    if (!IsTrue(AreTolerancesUsed()) || intGType != 0 || c.CType != chart_type::kIndividuals ||
        IsTrue(c.blnTargetWithin)) {
        return;
    }
    for (Integer k = 1; k <= c.intNumberTolerancePairs1Based; ++k) {
        const bool upper = IsTrue(c.blnUppTolSet(k));
        const bool lower = IsTrue(c.blnLowTolSet(k));
        // A pair with neither side set, or one that does not cover L, adds nothing; otherwise the
        // upper target comes before the lower.
        if ((!upper && !lower) || !IsTrue(IsTolerancePairInRange(k, L, L))) continue;
        if (upper)
            AppendTarget(vTargets, TargetText(c.sngUppTol(k), c.lngUppTolColour(k), "UppTol"));
        if (lower)
            AppendTarget(vTargets, TargetText(c.sngLowTol(k), c.lngLowTolColour(k), "LowTol"));
    }
}

}  // namespace tallyscope
