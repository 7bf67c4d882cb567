/*
 * Computes each split's centre mx and dispersion Mr before its limits, and PrepareSplitCentres
 * picks the method by chart kind. CountUsablePoints has to run first, since every method divides
 * by pass.intUsableInSplit. A split that does not compute its own values, or has no usable point,
 * is skipped, and its mx and Mr stay as they were. The u, p and moving-range sums add onto mx and
 * Mr without clearing them. Individuals-type charts also get moving ranges, and with blnTrend a
 * least-squares line whose moving ranges, with the trend taken out, replace the plain ones.
 */
#include "tallyscope/spc/split_centres.h"

#include "platform/runtime/numbers.h"
#include "tallyscope/spc/moving_ranges.h"
#include "tallyscope/spc/numeric_routines.h"
#include "tallyscope/spc/subgroup_statistics.h"

namespace tallyscope {

namespace {

using platform::Divide;
using platform::Double;
using platform::StoreSingle;

// Both are needed; otherwise the split's centre is left untouched.
bool HasOwnCentre(const WorkingChart& c, const StatPass& pass, Long s) {
    return ComputesOwnValues(c, s) && pass.intUsableInSplit(s) >= 1;
}

// The split's first and last point whose XDataI is True.
std::pair<Long, Long> OuterUsablePoints(const WorkingChart& c, Long s) {
    // -1 stays in either result when no point of the split has XDataI True.
    Long first = -1;
    Long last = -1;
    for (Long p = FirstPointOf(c, s); p <= LastPointOf(c, s); ++p) {
        if (c.XDataI(p) != kTrue) continue;
        if (first < 0) first = p;
        last = p;
    }
    return {first, last};
}

// The split's centre from the cumulative sums at its first and last usable point.
void CusumCentres(WorkingChart& c, const StatPass& pass) {
    for (Long s = 1; s <= c.SplitP; ++s) {
        if (!HasOwnCentre(c, pass, s)) continue;
        const auto [f, l] = OuterUsablePoints(c, s);
        // The mean rise of the cumulative sum between the outer usable points, on top of the
        // target: GV 10 at f, 40 at l, l - f = 6 gives target + 5.
        c.mx(s) = StoreSingle(c.CusumTarget + Divide(Double{c.GV(l)} - c.GV(f), l - f));
    }
}

// A point enters the sums when PGVI is non-zero and XDataI is negative.
bool CountsInSums(const WorkingChart& c, Long p) { return c.PGVI(p) != 0 && c.XDataI(p) < 0; }

// u chart: mx the counts per unit over the split, Mr the mean sample size.
void RateCentres(WorkingChart& c, const StatPass& pass) {
    for (Long s = 1; s <= c.SplitP; ++s) {
        if (!HasOwnCentre(c, pass, s)) continue;
        for (Long p = FirstPointOf(c, s); p <= LastPointOf(c, s); ++p) {
            if (!CountsInSums(c, p)) continue;
            c.mx(s) = StoreSingle(Double{c.mx(s)} + c.XData(p));
            c.Mr(s) = StoreSingle(Double{c.Mr(s)} + c.RData(p));
        }
        // With a total sample size of 0, mx keeps the plain count sum. Counts 6 and 9 over sizes 3
        // and 2 give mx 15 / 5 = 3 and Mr 5 / 2 = 2.5.
        if (c.Mr(s) != 0) c.mx(s) = StoreSingle(Divide(c.mx(s), c.Mr(s)));
        c.Mr(s) = StoreSingle(Divide(c.Mr(s), pass.intUsableInSplit(s)));
    }
}

// p chart: mx the mean sample size, Mr the total count over the total sample size.
void ProportionCentres(WorkingChart& c, const StatPass& pass) {
    // Here XData holds the sample sizes and RData the counts; the counts and sizes sums only take
    // points whose PGVI is True. Sizes 50 and 50 with counts 5 and 10 give mx 50 and Mr 15 / 100 =
    // 0.15.
    for (Long s = 1; s <= c.SplitP; ++s) {
        if (!HasOwnCentre(c, pass, s)) continue;
        Single counts = 0;
        Single sizes = 0;
        for (Long p = FirstPointOf(c, s); p <= LastPointOf(c, s); ++p) {
            if (CountsInSums(c, p)) c.mx(s) = StoreSingle(Double{c.mx(s)} + c.XData(p));
            if (c.PGVI(p) != kTrue) continue;
            counts = StoreSingle(Double{counts} + c.RData(p));
            sizes = StoreSingle(Double{sizes} + c.XData(p));
        }
        c.mx(s) = StoreSingle(Divide(c.mx(s), pass.intUsableInSplit(s)));
        c.Mr(s) = StoreSingle(Divide(counts, sizes));
    }
}

// The moving ranges of a split; a split that carries on a trend takes the
// trend out with its slope.
void MovingRanges(WorkingChart& c, Long s) {
    // Set when split s carries on the previous split's limits (NewXV(s - 1)) and that split has a
    // trend; its slope goes in. Otherwise a slope of 0 gives plain ranges.
    const bool carriesTrend = IsTrue(c.NewXV(s - 1)) && s > 1 && IsTrue(c.blnTrend(s - 1));
    StoreMovingRanges(c, s, carriesTrend ? c.LTGrad(s - 1) : Single{0});
}

// hBar is reset, so a split without trend has none. Values 4, 6, 5 give mx 5; ranges 2 and 1,
// taken only at points before the last, give Mr 1.5.
void MeanCentre(WorkingChart& c, const StatPass& pass, Long s) {
    const Long first = FirstPointOf(c, s);
    const Long last = LastPointOf(c, s);
    const Long usable = pass.intUsableInSplit(s);
    c.hBar(s) = 0;
    for (Long p = first; p <= last; ++p) {
        if (c.XDataI(p) < 0) c.mx(s) = StoreSingle(Double{c.mx(s)} + c.XData(p));
        if (c.RDataI(p) != 0 && p < last) c.Mr(s) = StoreSingle(Double{c.Mr(s)} + c.RData(p));
    }
    if (usable >= 2) c.Mr(s) = StoreSingle(Divide(c.Mr(s), usable - 1));
    c.mx(s) = StoreSingle(Divide(c.mx(s), usable));
}

// The median of the split's moving ranges (count of them: usable - 1).
Single MedianMovingRange(const WorkingChart& c, Long s, Long usable) {
    // The list has room for usable entries, but only the first usable - 1 are sorted and used.
    // Ranges 3, 1, 2 sort to 1, 2, 3, with median 2.
    CheckedArray<Single> list(1, usable);
    Long k = 0;
    for (Long p = FirstPointOf(c, s); p <= LastPointOf(c, s) - 1; ++p) {
        if (c.RDataI(p) != 0) list(++k) = c.RData(p);
    }
    Shellsort(list, static_cast<Integer>(usable - 1));
    return MedianOfSorted(list, usable - 1);
}

// With one usable point Mr keeps its previous value.
void MedianCentre(WorkingChart& c, const StatPass& pass, Long s) {
    const Long n = pass.intUsableInSplit(s);
    CheckedArray<Single> list(1, n);
    Long k = 0;
    for (Long p = FirstPointOf(c, s); p <= LastPointOf(c, s); ++p) {
        if (c.XDataI(p) < 0) list(++k) = c.XData(p);
    }
    Shellsort(list, static_cast<Integer>(n));
    c.mx(s) = MedianOfSorted(list, n);
    if (n >= 2) c.Mr(s) = MedianMovingRange(c, s, n);
}

// Least-squares line through the split's usable values; its moving ranges
// with the trend taken out replace the plain ones and widen graph 1.
void TrendCentre(WorkingChart& c, const StatPass& pass, Long s) {
    // Points 0, 1, 2 with values 1, 3, 5 give hBar 1 and mx 3, products 2 + 0 + 2 = 4 and squares
    // 2, so LTGrad is 2.
    const Long first = FirstPointOf(c, s);
    const Long last = LastPointOf(c, s);
    const Long usable = pass.intUsableInSplit(s);
    Single sumPoints = 0;
    Single sumValues = 0;
    for (Long p = first; p <= last; ++p) {
        if (c.XDataI(p) >= 0) continue;
        sumPoints = StoreSingle(Double{sumPoints} + p);
        sumValues = StoreSingle(Double{sumValues} + c.XData(p));
    }
    c.hBar(s) = StoreSingle(Divide(sumPoints, usable));
    c.mx(s) = StoreSingle(Divide(sumValues, usable));
    Single products = 0;
    Single squares = 0;
    for (Long p = first; p <= last; ++p) {
        if (c.XDataI(p) >= 0) continue;
        const Double dp = Double(p) - c.hBar(s);
        products = StoreSingle(products + (Double{c.XData(p)} - c.mx(s)) * dp);
        squares = StoreSingle(squares + dp * dp);
    }
    c.LTGrad(s) = StoreSingle(Divide(products, squares));

    c.Mr(s) = 0;
    // The flags are cleared so that only pairs the walk visits carry a range; each new range also
    // widens graph 1's AMinx and AMaxx.
    for (Long p = first; p <= last - 1; ++p) c.RDataI(p) = 0;
    ForEachUsablePair(c, first, last, [&](Long p, Long q) {
        c.RData(p) = MovingRange(c, p, q, c.LTGrad(s));
        c.RDataI(p) = kTrue;
        if (c.RData(p) < c.AMinx(1)) c.AMinx(1) = c.RData(p);
        if (c.RData(p) > c.AMaxx(1)) c.AMaxx(1) = c.RData(p);
        c.Mr(s) = StoreSingle(Double{c.Mr(s)} + c.RData(p));
    });
    if (usable < 2) return;
    c.Mr(s) = StoreSingle(Divide(c.Mr(s), usable - 1));
    // With MedFlag the mean is replaced by the median of the detrended ranges. This runs after
    // MedianCentre or MeanCentre, so it overrides their Mr, and its mx is the plain mean.
    if (IsTrue(c.MedFlag)) c.Mr(s) = MedianMovingRange(c, s, usable);
}

// Individuals, run, count, defectives and old linear-trend charts.
void MovingRangeCentres(WorkingChart& c, const StatPass& pass) {
    // Every range flag is cleared, even where a cyclic chart returns next.
    for (Long p = 0; p <= c.TNVal; ++p) c.RDataI(p) = 0;
    // Cyclic individuals charts take their centres from the cyclic limits.
    if (ChartKindOf(c.CType) == ChartKind::kIndividuals && IsTrue(pass.blnCyclic)) return;
    for (Long s = 1; s <= c.SplitP; ++s) {
        // Ranges are stored for every split, including those that get no centre of their own.
        MovingRanges(c, s);
        if (!HasOwnCentre(c, pass, s)) continue;
        if (IsTrue(c.MedFlag)) {
            MedianCentre(c, pass, s);
        } else {
            MeanCentre(c, pass, s);
        }
        if (IsTrue(c.blnTrend(s))) TrendCentre(c, pass, s);
    }
}

}  // namespace

// Must run before PrepareSplitCentres, whose methods divide by these counts.
void CountUsablePoints(const WorkingChart& c, StatPass& pass) {
    for (Long s = 1; s <= c.SplitP; ++s) {
        Integer usable = 0;
        for (Long p = FirstPointOf(c, s); p <= LastPointOf(c, s); ++p) {
            if (IsUsablePoint(c, p)) ++usable;
        }
        pass.intUsableInSplit(s) = usable;
    }
}

void PrepareSplitCentres(WorkingChart& c, StatPass& pass) {
    switch (ChartKindOf(c.CType)) {
        case ChartKind::kCusum:
            CusumCentres(c, pass);
            return;
        case ChartKind::kRate:
            RateCentres(c, pass);
            return;
        case ChartKind::kProportion:
            ProportionCentres(c, pass);
            return;
        case ChartKind::kSubgroup:
            CalculateSubgroupStatistics(c, pass);
            return;
        case ChartKind::kRun:
        case ChartKind::kIndividuals:
        case ChartKind::kCount:
        case ChartKind::kLinearTrend:
        case ChartKind::kDefectives:
        // Unknown chart types also fall through to the moving-range path.
        case ChartKind::kUnknown:
            break;
    }
    MovingRangeCentres(c, pass);
}

}  // namespace tallyscope
