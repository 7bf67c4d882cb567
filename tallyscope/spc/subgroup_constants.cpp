/*
 * Holds the subgroup factor table with one row per size from 2 to 20, where row k is size k + 2.
 * Lookups by size or by row go through the same range check, so a size outside 2 to 20 raises
 * error 9 before the array is indexed. InitialiseSubgroupConstants copies every row into the
 * working chart's constant fields. The range factors are split into a median column and a mean
 * column, which the chart's MedFlag later selects; the standard-deviation factors have one value
 * per size.
 */
#include "tallyscope/spc/subgroup_constants.h"

#include <array>

#include "platform/runtime/errors.h"
#include "tallyscope/chartdata/chart_state.h"

namespace tallyscope {

namespace {

using platform::Long;

// Subgroup sizes kSmallestSubgroupSize (2) to kLargestSubgroupSize (20), one
// row per size.
constexpr std::array<SubgroupFactors, kLargestSubgroupSize - kSmallestSubgroupSize + 1> kFactors{{
    //  A2 med  A2 mean D3 med  D3 mean D4 med  D4 mean A3      B3      B4
    {2.224f, 1.880f, 0.000f, 0.000f, 3.865f, 3.267f, 2.659f, 0.000f, 3.267f},  // 2
    {1.091f, 1.023f, 0.000f, 0.000f, 2.745f, 2.575f, 1.954f, 0.000f, 2.568f},  // 3
    {0.758f, 0.729f, 0.000f, 0.000f, 2.375f, 2.282f, 1.628f, 0.000f, 2.266f},  // 4
    {0.594f, 0.577f, 0.000f, 0.000f, 2.179f, 2.115f, 1.427f, 0.000f, 2.089f},  // 5
    {0.495f, 0.483f, 0.000f, 0.000f, 2.055f, 2.004f, 1.287f, 0.030f, 1.970f},  // 6
    {0.429f, 0.419f, 0.078f, 0.076f, 1.967f, 1.924f, 1.182f, 0.118f, 1.882f},  // 7
    {0.380f, 0.373f, 0.139f, 0.136f, 1.901f, 1.864f, 1.099f, 0.185f, 1.815f},  // 8
    {0.343f, 0.337f, 0.187f, 0.184f, 1.850f, 1.816f, 1.032f, 0.239f, 1.761f},  // 9
    {0.314f, 0.308f, 0.227f, 0.223f, 1.809f, 1.777f, 0.975f, 0.284f, 1.716f},  // 10
    {0.293f, 0.285f, 0.258f, 0.256f, 1.776f, 1.744f, 0.927f, 0.322f, 1.678f},  // 11
    {0.274f, 0.266f, 0.284f, 0.283f, 1.750f, 1.717f, 0.886f, 0.354f, 1.646f},  // 12
    {0.258f, 0.249f, 0.306f, 0.307f, 1.727f, 1.693f, 0.850f, 0.382f, 1.619f},  // 13
    {0.245f, 0.235f, 0.325f, 0.328f, 1.708f, 1.672f, 0.817f, 0.407f, 1.593f},  // 14
    {0.233f, 0.223f, 0.342f, 0.347f, 1.692f, 1.653f, 0.789f, 0.428f, 1.572f},  // 15
    {0.222f, 0.212f, 0.356f, 0.363f, 1.677f, 1.637f, 0.763f, 0.449f, 1.551f},  // 16
    {0.213f, 0.203f, 0.369f, 0.378f, 1.665f, 1.622f, 0.739f, 0.465f, 1.535f},  // 17
    {0.205f, 0.194f, 0.381f, 0.391f, 1.654f, 1.608f, 0.718f, 0.481f, 1.519f},  // 18
    {0.197f, 0.187f, 0.391f, 0.403f, 1.644f, 1.597f, 0.698f, 0.496f, 1.504f},  // 19
    {0.191f, 0.180f, 0.400f, 0.415f, 1.635f, 1.585f, 0.680f, 0.509f, 1.491f},  // 20
}};

// The chart's constant fields end at row kLastConstantSize; it must equal the table's last row
// index, 18, so the copy loop fills every row the chart holds and reads none past the table.
static_assert(kLastConstantSize == kLargestSubgroupSize - kSmallestSubgroupSize,
              "the working chart's constant fields hold one row per table size");

}  // namespace

const SubgroupFactors& SubgroupFactorsForSize(Long n) {
    // Sizes 1 or 21 raise the error; size 5 is row 3.
    if (n < kSmallestSubgroupSize || n > kLargestSubgroupSize) {
        platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
    }
    return kFactors[static_cast<std::size_t>(n - kSmallestSubgroupSize)];
}

const SubgroupFactors& SubgroupFactorsForRow(Long k) {
    // Row 0 is size 2, and the same range check applies to rows outside 0 to 18.
    return SubgroupFactorsForSize(k + kSmallestSubgroupSize);
}

void InitialiseSubgroupConstants() {
    // The column indices are MedFlag's own values, True -1 and False 0, so the flag indexes them
    // directly.
    constexpr Long kMedianColumn = -1;  // MedFlag True
    constexpr Long kMeanColumn = 0;     // MedFlag False
    WorkingChart& c = Chart();
    // Runs over every table row, 0 to 18.
    for (Long k = 0; k <= kLargestSubgroupSize - kSmallestSubgroupSize; ++k) {
        const SubgroupFactors& f = SubgroupFactorsForRow(k);
        c.A2(kMedianColumn, k) = f.A2Median;
        c.A2(kMeanColumn, k) = f.A2Mean;
        c.D3(kMedianColumn, k) = f.D3Median;
        c.D3(kMeanColumn, k) = f.D3Mean;
        c.D4(kMedianColumn, k) = f.D4Median;
        c.D4(kMeanColumn, k) = f.D4Mean;
        c.A3(k) = f.A3;
        c.B3(k) = f.B3;
        c.B4(k) = f.B4;
    }
}

}  // namespace tallyscope
