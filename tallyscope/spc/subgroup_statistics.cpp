/*
 * Computes the centre of each split of a subgroup chart as the mean of its usable measurements,
 * its spread as the mean or median of the subgroups' GR values, and, for trend splits, a
 * least-squares gradient. RDataI holds one flag per subgroup, and XData holds the measurements,
 * perSubgroup in a row for each subgroup. Subgroups of flag 1 are first reclassified by their
 * usable measurements, which can give the temporary flag 2 that RestoreFlags turns back to 1 at
 * the end. The order is fixed: Reclassify, then Centre, which zeroes mx and Mr, then the spreads,
 * then Trend, which needs mx. Nothing happens at all unless every split has two points.
 */
#include "tallyscope/spc/subgroup_statistics.h"

#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/kelvane_settings.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/spc/numeric_routines.h"

namespace tallyscope {

namespace {

using platform::Divide;
using platform::Double;
using platform::StoreSingle;

// Exists only while the statistics are computed: a subgroup that had flag 1
// but fewer usable measurements than the minimum.
constexpr Integer kTooFewUsable = 2;

// The measurement layout and rules for subgroups that CalculateSubgroupStatistics fills before
// reclassifying.
struct SubgroupLayout {
    Long perSubgroup = 0;  // observations per subgroup
    Long minimum = 1;      // usable measurements a subgroup needs
    bool allGood = true;
};

// With 5 per subgroup, subgroup 2 holds measurements 10 to 14.
Long FirstMeasurement(const SubgroupLayout& layout, Long sg) { return sg * layout.perSubgroup; }
Long LastMeasurement(const SubgroupLayout& layout, Long sg) {
    return FirstMeasurement(layout, sg) + layout.perSubgroup - 1;
}

bool IsUsed(Integer flag, const SubgroupLayout& layout) {
    // Flag -1 is always used; flag 1 only while the all-values-good setting is off.
    return flag == kTrue || (flag == 1 && !layout.allGood);
}

// A subgroup of flag 1: -1 when all its measurements are usable, 1 when at
// least the minimum are, 2 when fewer are but some are present and left
// out, 0 when fewer are and none is left out.
Integer ReclassifiedFlag(const WorkingChart& c, const SubgroupLayout& layout, Long sg) {
    // With 5 measurements and a minimum of 1: all 5 usable gives -1; 4 usable and 1 left out gives
    // 1; 3 usable and none left out becomes -1, then 1 through the sign flip because not all are
    // usable; none usable with one left out gives 2.
    Long usable = 0;
    Long leftOut = 0;
    for (Long p = FirstMeasurement(layout, sg); p <= LastMeasurement(layout, sg); ++p) {
        if (c.XDataI(p) < 0) ++usable;
        if (c.XDataI(p) == 1) ++leftOut;
    }
    // The minimum is 2 when the chart plots standard deviations.
    Integer flag = usable >= layout.minimum ? kTrue : kFalse;
    if (flag == kTrue && leftOut > 0) flag = 1;
    if (flag == kFalse && leftOut > 0) flag = kTooFewUsable;
    if (usable != layout.perSubgroup && flag < 0) flag = -flag;
    return flag;
}

void Reclassify(WorkingChart& c, const SubgroupLayout& layout) {
    for (Long sg = 0; sg <= c.NSam; ++sg) {
        // Only subgroups of flag 1 change; -1 and 0 stay as they are.
        if (c.RDataI(sg) == 1) c.RDataI(sg) = ReclassifiedFlag(c, layout, sg);
    }
}

// Calls fn(sg, p) for every usable measurement p of every used subgroup sg of split s.
template <typename Fn>
void ForEachUsedMeasurement(const WorkingChart& c, const SubgroupLayout& layout, Long s, Fn&& fn) {
    for (Long sg = FirstPointOf(c, s); sg <= LastPointOf(c, s); ++sg) {
        if (!IsUsed(c.RDataI(sg), layout)) continue;
        for (Long p = FirstMeasurement(layout, sg); p <= LastMeasurement(layout, sg); ++p) {
            if (c.XDataI(p) < 0) fn(sg, p);
        }
    }
}

// Zeroes the split's values so that its limits come from zeros rather than a 0/0 division.
void MarkNoStatistics(WorkingChart& c, StatPass& pass, Long s) {
    pass.blnNoStatistics(s) = kTrue;
    c.mx(s) = 0;
    c.Mr(s) = 0;
    c.hBar(s) = 0;
    c.LTGrad(s) = 0;
}

void Centre(WorkingChart& c, const SubgroupLayout& layout, Long s) {
    // These resets run for every split, so the spread sums below start from 0 even where the split
    // does not compute its own values.
    c.mx(s) = 0;
    c.Mr(s) = 0;
    if (!ComputesOwnValues(c, s)) return;
    Long count = 0;
    ForEachUsedMeasurement(c, layout, s, [&](Long, Long p) {
        c.mx(s) = StoreSingle(Double{c.mx(s)} + c.XData(p));
        ++count;
    });
    if (count > 0) c.mx(s) = StoreSingle(Divide(c.mx(s), count));
}

// A split that does not compute its own values keeps the plain sum.
void MeanSpread(WorkingChart& c, StatPass& pass, const SubgroupLayout& layout, Long s) {
    Long count = 0;
    for (Long sg = FirstPointOf(c, s); sg <= LastPointOf(c, s); ++sg) {
        if (!IsUsed(c.RDataI(sg), layout)) continue;
        c.Mr(s) = StoreSingle(Double{c.Mr(s)} + c.GR(sg));
        ++count;
    }
    if (!ComputesOwnValues(c, s)) return;
    // A split with no used subgroup.
    if (count == 0) {
        MarkNoStatistics(c, pass, s);
        return;
    }
    c.Mr(s) = StoreSingle(Divide(c.Mr(s), count));
}

void MedianSpread(WorkingChart& c, StatPass& pass, const SubgroupLayout& layout,
                  CheckedArray<Single>& list, Long s) {
    // The list is shared by all splits; each split refills it from index 1, and its size NSam + 1
    // is enough for one entry per subgroup.
    Long k = 0;
    for (Long sg = FirstPointOf(c, s); sg <= LastPointOf(c, s); ++sg) {
        if (IsUsed(c.RDataI(sg), layout)) list(++k) = c.GR(sg);
    }
    if (!ComputesOwnValues(c, s)) return;
    if (k == 0) {
        MarkNoStatistics(c, pass, s);
        return;
    }
    Shellsort(list, static_cast<Integer>(k));
    c.Mr(s) = MedianOfSorted(list, k);
}

// Least-squares gradient of the usable measurements against the subgroup
// index; hBar is the mean subgroup index, weighted by usable measurements.
void Trend(WorkingChart& c, StatPass& pass, const SubgroupLayout& layout, Long s) {
    Single sumIndex = 0;
    Long count = 0;
    ForEachUsedMeasurement(c, layout, s, [&](Long sg, Long) {
        sumIndex = StoreSingle(Double{sumIndex} + sg);
        ++count;
    });
    // Reached when the split has no used measurement at all.
    if (count == 0) {
        MarkNoStatistics(c, pass, s);
        return;
    }
    // Each used measurement adds its subgroup index: two measurements in each of subgroups 0 and 1
    // give hBar 0.5.
    c.hBar(s) = StoreSingle(Divide(sumIndex, count));
    Single products = 0;
    Single squares = 0;
    ForEachUsedMeasurement(c, layout, s, [&](Long sg, Long p) {
        const Double d = Double(sg) - c.hBar(s);
        products = StoreSingle(products + (Double{c.XData(p)} - c.mx(s)) * d);
        squares = StoreSingle(squares + d * d);
    });
    // Squares are 0 when every used measurement lies in one subgroup.
    if (squares == 0) {
        MarkNoStatistics(c, pass, s);
        return;
    }
    c.LTGrad(s) = StoreSingle(Divide(products, squares));
}

// Only flag 2 goes back to 1; the -1, 0 and 1 that reclassification gave stay.
void RestoreFlags(WorkingChart& c) {
    for (Long s = 1; s <= c.SplitP; ++s) {
        for (Long sg = FirstPointOf(c, s); sg <= LastPointOf(c, s); ++sg) {
            if (c.RDataI(sg) == kTooFewUsable) c.RDataI(sg) = 1;
        }
    }
}

}  // namespace

bool OnlyUseSubgroupIfAllValuesGood() {
    return ReadKelvaneInteger(kelvane_setting::kOnlyUseSubgroupIfAllValuesGood) != 0;
}

void CalculateSubgroupStatistics(WorkingChart& c, StatPass& pass) {
    SubgroupLayout layout;
    layout.allGood = OnlyUseSubgroupIfAllValuesGood();
    // Returns before any flag or value changes; the setting has already been read by then.
    if (!IsTrue(DoAllSplitsHaveTwoPoints())) return;
    layout.perSubgroup = ObservationsPerSubgroup(c);
    layout.minimum = IsTrue(c.SubGpSd) ? 2 : 1;
    Reclassify(c, layout);
    for (Long s = 1; s <= c.SplitP; ++s) Centre(c, layout, s);
    CheckedArray<Single> list;
    // The sort list is only needed for medians.
    if (IsTrue(c.MedFlag)) list.ReDim(1, Long{c.NSam} + 1);
    for (Long s = 1; s <= c.SplitP; ++s) {
        if (IsTrue(c.MedFlag)) {
            MedianSpread(c, pass, layout, list, s);
        } else {
            MeanSpread(c, pass, layout, s);
        }
    }
    for (Long s = 1; s <= c.SplitP; ++s) {
        // Runs after every spread, so splits already marked without statistics are skipped, and a
        // trend also needs its own values.
        if (IsTrue(c.blnTrend(s)) && ComputesOwnValues(c, s) && !IsTrue(pass.blnNoStatistics(s))) {
            Trend(c, pass, layout, s);
        }
    }
    RestoreFlags(c);
}

}  // namespace tallyscope
