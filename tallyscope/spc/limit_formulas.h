#pragma once
// The control-limit formulas of each chart type, as small pure functions of a
// split's centre and dispersion values. Results are in double precision; the
// caller stores them as Singles (which raises error 6 for a result too large
// for one). Square roots of negative numbers raise error 5 and divisions by 0
// error 11, so content the formulas cannot compute never yields NaN.
#include "platform/runtime/types.h"

namespace tallyscope {

// Individuals chart: the distance of the limits from the centre in moving
// ranges, and the moving-range chart's upper limit in moving ranges, for a
// mean moving range and for a median moving range.
inline constexpr platform::Double kIndividualsFactorMean = 2.66;
inline constexpr platform::Double kIndividualsFactorMedian = 3.14;
inline constexpr platform::Double kMovingRangeFactorMean = 3.267;
inline constexpr platform::Double kMovingRangeFactorMedian = 3.865;
// Attribute charts place their limits three standard deviations from the centre.
inline constexpr platform::Double kSigmas = 3;

struct LimitPair {
    platform::Double upper = 0;
    platform::Double lower = 0;
};

// centre ± 2.66 (3.14 with a median) × moving range.
LimitPair IndividualsLimits(platform::Single centre, platform::Single movingRange, bool median);
// 3.267 (3.865 with a median) × moving range; the lower limit is 0.
LimitPair MovingRangeLimits(platform::Single movingRange, bool median);
// np chart: mean ± 3 √((1 - mean / n) × mean).
LimitPair DefectivesLimits(platform::Single meanDefectives, platform::Long sampleSize);
// c chart: mean ± 3 √mean.
LimitPair CountLimits(platform::Single meanCount);
// p chart: p ± 3 √((1 - p) × p / n), for a split's mean sample size or a
// point's own sample size.
LimitPair ProportionLimits(platform::Single proportion, platform::Single sampleSize);
// u chart: u ± 3 √(u / n).
LimitPair RateLimits(platform::Single rate, platform::Single sampleSize);

// Subgroup chart: the limits of the means and of the spreads, from the
// subgroup table row k = subgroup size - 2 (error 9 outside 0 To 18).
enum class SpreadKind { kMeanRange, kMedianRange, kStandardDeviation };
struct SubgroupLimits {
    LimitPair means;
    LimitPair spreads;
};
SubgroupLimits SubgroupLimitsOf(platform::Single centre, platform::Single spread,
                                platform::Long row, SpreadKind kind);

// The table row of a subgroup chart: observations per subgroup - 2, the
// quotient (TNVal + 1) / (NSam + 1) rounded halves to even.
platform::Long SubgroupTableRow(platform::Integer tnval, platform::Integer nsam);

}  // namespace tallyscope
