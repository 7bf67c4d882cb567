/*
 * Computes each chart type's limits in double precision from Single inputs. Around places a
 * symmetric pair about a centre, and the subgroup formulas take their factors from the table row
 * the caller supplies.
 */
#include "tallyscope/spc/limit_formulas.h"

#include "platform/runtime/numbers.h"
#include "tallyscope/spc/subgroup_constants.h"

namespace tallyscope {

using platform::Divide;
using platform::Double;
using platform::Long;
using platform::Single;
using platform::Sqr;

namespace {

LimitPair Around(Double centre, Double distance) { return {centre + distance, centre - distance}; }

}  // namespace

LimitPair IndividualsLimits(Single centre, Single movingRange, bool median) {
    // The median flag switches the factor: a centre of 10 and a moving range of 2 give 15.32 and
    // 4.68 with the mean, and 16.28 and 3.72 with the median.
    const Double factor = median ? kIndividualsFactorMedian : kIndividualsFactorMean;
    return Around(centre, factor * movingRange);
}

LimitPair MovingRangeLimits(Single movingRange, bool median) {
    const Double factor = median ? kMovingRangeFactorMedian : kMovingRangeFactorMean;
    return {factor * movingRange, 0};
}

LimitPair DefectivesLimits(Single meanDefectives, Long sampleSize) {
    const Double m = meanDefectives;
    // For example, a mean of 4 with n 20 gives 3 × √(0.8 × 4) ≈ 5.367, so 9.367 and -1.367. The
    // lower limit is returned as computed.
    return Around(m, kSigmas * Sqr((1 - Divide(m, sampleSize)) * m));
}

LimitPair CountLimits(Single meanCount) { return Around(meanCount, kSigmas * Sqr(meanCount)); }

LimitPair ProportionLimits(Single proportion, Single sampleSize) {
    const Double p = proportion;
    return Around(p, kSigmas * Sqr(Divide((1 - p) * p, sampleSize)));
}

LimitPair RateLimits(Single rate, Single sampleSize) {
    return Around(rate, kSigmas * Sqr(Divide(rate, sampleSize)));
}

SubgroupLimits SubgroupLimitsOf(Single centre, Single spread, Long row, SpreadKind kind) {
    const SubgroupFactors& f = SubgroupFactorsForRow(row);
    const Double s = spread;
    switch (kind) {
        case SpreadKind::kStandardDeviation:
            return {Around(centre, f.A3 * s), {f.B4 * s, f.B3 * s}};
        case SpreadKind::kMedianRange:
            return {Around(centre, f.A2Median * s), {f.D4Median * s, f.D3Median * s}};
        case SpreadKind::kMeanRange:
            // The mean-range case leaves the switch and shares the final return with the
            // enumerators not listed.
            break;
    }
    return {Around(centre, f.A2Mean * s), {f.D4Mean * s, f.D3Mean * s}};
}

Long SubgroupTableRow(platform::Integer tnval, platform::Integer nsam) {
    // For example, TNVal 49 and NSam 9 give 50 / 10 - 2 = row 3, a subgroup size of 5.
    return platform::CLng(Divide(Double(tnval) + 1, Double(nsam) + 1) - 2);
}

}  // namespace tallyscope
