#include "tallyscope/chartdata/plotted_values.h"

#include <algorithm>

#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/point_arrays.h"

namespace tallyscope {

namespace {

using platform::Divide;
using platform::Sqr;
using platform::StoreSingle;

// What one pass over a subgroup's observations finds.
struct SubgroupValues {
    Long nAll = 0;      // present values, counted or not (flag not 0)
    Long nCounted = 0;  // flag below 0
    Single sumAll = 0;
    Single sumCounted = 0;
    Single minAll = 0;
    Single maxAll = 0;
    Single minCounted = 0;  // both 0 when nothing counts, so their difference is 0
    Single maxCounted = 0;
};

// Sums are kept in single precision, as every stored value is.
Single AddSingle(Single sum, Double value) { return StoreSingle(Double{sum} + value); }

SubgroupValues CollectSubgroup(const WorkingChart& c, Long first, Long last) {
    SubgroupValues v;
    for (Long j = first; j <= last; ++j) {
        if (c.XDataI(j) == 0) continue;
        const Single x = c.XData(j);
        v.minAll = v.nAll == 0 ? x : std::min(v.minAll, x);
        v.maxAll = v.nAll == 0 ? x : std::max(v.maxAll, x);
        v.sumAll = AddSingle(v.sumAll, x);
        ++v.nAll;
        if (c.XDataI(j) >= 0) continue;
        v.minCounted = v.nCounted == 0 ? x : std::min(v.minCounted, x);
        v.maxCounted = v.nCounted == 0 ? x : std::max(v.maxCounted, x);
        v.sumCounted = AddSingle(v.sumCounted, x);
        ++v.nCounted;
    }
    return v;
}

// The sample standard deviation of the subgroup's values around `mean`, over
// the present values or only the counted ones; 0 for a single value.
Single StandardDeviation(const WorkingChart& c, Long first, Long last, Single mean,
                         bool countedOnly, Long n) {
    if (n < 2) return 0;
    Single squares = 0;
    for (Long j = first; j <= last; ++j) {
        const Integer flag = c.XDataI(j);
        if (flag == 0 || (countedOnly && flag >= 0)) continue;
        const Double deviation = Double{c.XData(j)} - mean;
        squares = AddSingle(squares, deviation * deviation);
    }
    return StoreSingle(Sqr(Divide(squares, n - 1)));
}

// -1 when every observation counts; 1 when enough are present (two in
// standard-deviation mode) but not all count; 0 when the subgroup is not
// plotted.
Integer SubgroupFlag(const WorkingChart& c, Long first, Long last, Long k) {
    Long nOne = 0;
    Long nCounted = 0;
    for (Long j = first; j <= last; ++j) {
        if (c.XDataI(j) == 1) ++nOne;
        if (c.XDataI(j) < 0) ++nCounted;
    }
    const Long minimum = IsTrue(c.SubGpSd) ? 2 : 1;
    if (nCounted == k) return -1;
    return nCounted + nOne >= minimum ? 1 : 0;
}

void SubgroupPoint(WorkingChart& c, Long s) {
    const Long k = ObservationsPerSubgroup(c);
    c.RDataI(s) = 0;
    if (k == 0) return;  // a malformed chart: the subgroup holds no observation
    const Long first = s * k;
    const Long last = first + k - 1;
    c.RDataI(s) = SubgroupFlag(c, first, last, k);
    if (c.RDataI(s) == 0) return;

    const SubgroupValues v = CollectSubgroup(c, first, last);
    const Single mean = StoreSingle(Divide(v.sumAll, v.nAll));
    c.RData(2 * s) = mean;
    if (!IsTrue(c.SubGpSd)) {
        c.RData(2 * s + 1) = StoreSingle(Double{v.maxAll} - v.minAll);
        c.GR(s) = StoreSingle(Double{v.maxCounted} - v.minCounted);
        return;
    }
    c.RData(2 * s + 1) = StandardDeviation(c, first, last, mean, false, v.nAll);
    const Single meanCounted =
        v.nCounted >= 2 ? StoreSingle(Divide(v.sumCounted, v.nCounted)) : Single{0};
    c.GR(s) = StandardDeviation(c, first, last, meanCounted, true, v.nCounted);
}

// A p chart's count over its sample size; a sample of 0 plots at 0.
void ProportionPoint(WorkingChart& c, Long p) {
    if (c.PGVI(p) == 0) return;
    const Single sampleSize = c.XData(p);
    c.GV(p) = sampleSize == 0 ? Single{0} : StoreSingle(Divide(c.RData(p), sampleSize));
}

void RatePoint(WorkingChart& c, Long p) {
    if (c.PGVI(p) == 0) return;
    const Single divisor = c.RData(p);
    c.GV(p) = divisor == 0 ? kRateWithoutDivisor : StoreSingle(Divide(c.XData(p), divisor));
}

// The sums from observation `first` to the last one, starting from `sum`. A
// value that does not count is plotted but does not carry the sum on; an
// observation without a value keeps its plotted value.
void CusumForward(WorkingChart& c, Long first, Single sum) {
    const Double target = c.CusumTarget;
    for (Long q = first; q <= c.TNVal; ++q) {
        const Integer flag = c.XDataI(q);
        if (flag != 0) c.GV(q) = StoreSingle(Double{c.XData(q)} - target + sum);
        if (flag == -1) sum = c.GV(q);
    }
}

// The sum carried into observation p: the plotted value of the nearest
// counted observation before it.
Single CusumCarriedInto(const WorkingChart& c, Long p) {
    for (Long q = p - 1; q >= 0; --q) {
        if (c.XDataI(q) == -1) return c.GV(q);
    }
    return 0;
}

}  // namespace

void CalculatePlottedValues(const Integer& k) {
    WorkingChart& c = Chart();
    switch (c.CType) {
        case chart_type::kSubgroup:
            SubgroupPoint(c, k);
            break;
        case chart_type::kProportion:
            ProportionPoint(c, k);
            break;
        case chart_type::kRate:
            RatePoint(c, k);
            break;
        case chart_type::kCusum:
            CusumForward(c, k, CusumCarriedInto(c, k));
            break;
        default:
            break;
    }
}

void CalculateAllPlottedValues() {
    WorkingChart& c = Chart();
    if (c.CType == chart_type::kCusum) {
        CusumForward(c, 0, 0);
        return;
    }
    for (Long k = 0; k <= c.GVMax; ++k) CalculatePlottedValues(static_cast<Integer>(k));
}

}  // namespace tallyscope
