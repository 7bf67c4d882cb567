#pragma once
// The factors that turn a subgroup chart's centre range or centre standard
// deviation into control limits, for subgroup sizes 2 to 20. The table holds
// the charting program's own values, which differ from some published tables
// in the third decimal (B3, B4, two of D4); limits are computed with them.
#include "platform/runtime/types.h"

namespace tallyscope {

// The sizes the table covers; a lookup outside them raises error 9
// (subscript out of range), as the old tables did.
inline constexpr platform::Long kSmallestSubgroupSize = 2;
inline constexpr platform::Long kLargestSubgroupSize = 20;

struct SubgroupFactors {
    // Range charts: the centre range is the median range or the mean range.
    platform::Single A2Median, A2Mean;
    platform::Single D3Median, D3Mean;
    platform::Single D4Median, D4Mean;
    // Standard-deviation charts.
    platform::Single A3, B3, B4;
};

// The factors of subgroup size n (2 To 20).
const SubgroupFactors& SubgroupFactorsForSize(platform::Long n);
// The factors of table row k = subgroup size - 2 (0 To 18).
const SubgroupFactors& SubgroupFactorsForRow(platform::Long k);

// Stores the table in the working chart's constant fields A2, D3, D4
// (column -1 the median range, column 0 the mean range, so the chart's
// MedFlag of -1 or 0 picks the column), A3, B3 and B4, row k for subgroup
// size k + 2. d2 is left as it is: the program never had values for it.
void InitialiseSubgroupConstants();

}  // namespace tallyscope
