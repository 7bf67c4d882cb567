/*
 * Keeps the working chart's point count and per-point arrays consistent. ChangeNumberOfData
 * refuses locked, malformed, oversized or 16-bit-overflowing counts, then saves undo, sets NSam
 * and TNVal and resizes the arrays. After that it trims the splits, rebuilds labels and symbols
 * for new points, writes their defaults, resets the split end marker and drops graph texts beyond
 * the end. ObservationsPerSubgroup supplies the subgroup size k, and GetMaxNumberOfData and
 * FindMaxPointInRange use it to report capacity.
 */
#include "tallyscope/chartdata/point_arrays.h"

#include <algorithm>
#include <limits>

#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/date_labels.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/chartdata/undo_redo.h"

namespace tallyscope {

namespace {

using chart_type::kProportion;
using chart_type::kRate;
using chart_type::kSubgroup;

// The largest observation index a 16-bit TNVal can hold.
constexpr Long kHighestInteger = std::numeric_limits<Integer>::max();

// Drops the splits that would start beyond the new last point.
void DropSplitsBeyond(WorkingChart& c, Long lastPoint) {
    // The first boundary beyond the new last point ends the split list. With Split {0,10,20,30},
    // SplitP=3 and lastPoint=15, SplitP becomes 2, and the caller rewrites the end marker.
    for (Long s = 1; s <= c.SplitP - 1; ++s) {
        if (c.Split(s) > lastPoint) {
            c.SplitP = static_cast<Integer>(s);
            return;
        }
    }
}

// New observations carry no value, comment or log number; a p chart's
// divisor and a Pareto chart's category values start at their defaults.
void ClearNewObservations(WorkingChart& c, Long first, Long last) {
    for (Long q = first; q <= last; ++q) {
        if (IsTrue(c.blnLogNos)) c.LogNos(q).clear();
        c.Comments(q).clear();
        c.XDataI(q) = 0;
        if (c.CType == kProportion || c.CType == kRate) {
            c.RDataI(q) = 0;
            c.PGVI(q) = 0;
        }
        for (Long category = 1; category <= c.ParetoNumber; ++category) {
            c.XData(kParetoBlockStart + c.ParetoNumber * q + category - 1) = 0;
        }
        // A p chart's sample size defaults to 1, so a new point divides by 1, not 0.
        if (c.CType == kProportion) c.XData(q) = 1;
    }
}

void ClearNewPoints(WorkingChart& c, Long first, Long last) {
    for (Long q = first; q <= last; ++q) {
        c.PointColour(q) = -1;
        if (c.CType == kSubgroup) c.RDataI(q) = 0;
        // A u chart's divisor defaults to 1.
        if (c.CType == kRate) c.RData(q) = 1;
    }
}

void RemoveGraphTextsBeyondEnd(WorkingChart& c) {
    Long t = 1;
    while (t <= c.NumGraphText) {
        if (c.GTextX(t) > c.GVMax) {
            RemoveGraphText(c, t);
        } else {
            ++t;
        }
    }
}

Long SubgroupSizeOrRefuse(WorkingChart& c) {
    const Long k = ObservationsPerSubgroup(c);
    // Reports a malformed subgroup chart as a side effect for every caller.
    if (k == 0) c.lngChartError = -1;
    return k;
}

}  // namespace

Long ObservationsPerSubgroup(const ChartFields& fields) {
    // For example, TNVal=19 and NSam=3 give 20/4 = 5. TNVal=9 and NSam=3 give 2.5, rounded to 2.
    // TNVal=0 and NSam=4 give 0.2, rounded to 0, which marks the chart malformed.
    const Long subgroups = Long{fields.NSam} + 1;
    if (subgroups <= 0) return 0;
    const Double k =
        platform::RoundHalfEven(static_cast<Double>(Long{fields.TNVal} + 1) / subgroups);
    return k < 1 ? 0 : static_cast<Long>(k);
}

bool IsMalformedSubgroupChart(const ChartFields& fields) {
    return fields.CType == kSubgroup && ObservationsPerSubgroup(fields) == 0;
}

void ResizePointArrays() { SizePointArrays(Chart()); }

Integer GetMaxNumberOfData() {
    WorkingChart& c = Chart();
    if (c.CType == kSubgroup) {
        const Long k = SubgroupSizeOrRefuse(c);
        // With 5 observations per subgroup the limit is 6400 subgroups.
        return k == 0 ? Integer{0} : static_cast<Integer>(kMaxNumberOfData / k);
    }
    if (c.ParetoNumber >= 1) {
        // With 4 categories this gives 1125, capped at 500; with 10 categories it gives 450.
        return static_cast<Integer>(std::min(kMaxParetoPoints, kParetoValueRoom / c.ParetoNumber));
    }
    return static_cast<Integer>(kMaxNumberOfData);
}

Integer FindMaxPointInRange(Integer intFirst, Integer intCount) {
    const Long end = Long{intFirst} + intCount;  // one past the range
    if (end - 1 <= Chart().GVMax) return -1;
    const Long m = GetMaxNumberOfData();
    // With GVMax=99 and m=500, first 450 and count 100 end at 550, so 50 points fit.
    if (end < 2 || intFirst > m) return 0;
    if (end <= m) return -1;
    return static_cast<Integer>(m - intFirst);
}

Integer GetDataSubIndexUBound() {
    WorkingChart& c = Chart();
    if (c.ParetoNumber > 0) return c.ParetoNumber;
    if (c.CType == kProportion || c.CType == kRate) return 1;
    if (c.CType == kSubgroup) {
        const Long k = SubgroupSizeOrRefuse(c);
        return k == 0 ? Integer{0} : static_cast<Integer>(k - 1);
    }
    return 0;
}

Flag ChangeNumberOfData(Integer n, Flag blnSaveUndo) {
    WorkingChart& c = Chart();
    if (IsTrue(c.blnLocked)) return kFalse;
    const bool subgroups = c.CType == kSubgroup;
    const Long k = subgroups ? SubgroupSizeOrRefuse(c) : 1;
    if (k == 0) return kFalse;
    const Long count = std::max<Long>(n, 2);
    const Long last = count - 1;
    // Only growth beyond GVMax is checked against the maximum.
    if (last > c.GVMax && count > GetMaxNumberOfData()) return kFalse;
    const Long oldLastPoint = subgroups ? c.NSam : c.TNVal;
    if (last == oldLastPoint) return kTrue;
    // Count 10 with k=5 gives last observation 49.
    const Long newLastObservation = subgroups ? count * k - 1 : last;
    if (newLastObservation > kHighestInteger) return kFalse;

    if (IsTrue(blnSaveUndo)) SaveUndoState("Number of data", 0, 0);
    if (subgroups) c.NSam = static_cast<Integer>(last);
    c.TNVal = static_cast<Integer>(newLastObservation);
    ResizePointArrays();
    c.blnDataChanged = kTrue;

    Long oldLast = oldLastPoint;
    // When shrinking, oldLast drops to last, so the ranges of new points below start past the end
    // and do nothing.
    if (oldLast > last) {
        DropSplitsBeyond(c, last);
        oldLast = last;
    }
    c.GVMax = static_cast<Integer>(last);
    MakeDateLabels(static_cast<Integer>(oldLast + 1), kFalse);
    DecodeSymbolString(static_cast<Integer>(oldLast + 1), c.GVMax, kFalse);
    ClearNewObservations(c, (oldLast + 1) * k, newLastObservation);
    ClearNewPoints(c, oldLast + 1, last);
    c.intIncludedPoints = 0;
    // Resets the end marker to one past the new last point.
    c.Split(c.SplitP) = platform::CInt(static_cast<Double>(last) + 1);
    RemoveGraphTextsBeyondEnd(c);
    return kTrue;
}

std::string TrimStr(Single value) { return platform::Trim(platform::Str(value)); }
std::string TrimStr(Double value) { return platform::Trim(platform::Str(value)); }
std::string TrimStr(Long value) { return platform::Trim(platform::Str(value)); }

}  // namespace tallyscope
