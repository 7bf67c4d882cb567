#pragma once
// Cyclic control limits of individuals charts, and the cyclic settings the
// cyclic add-on stores in the chart.
//
// Not built yet: the settings read as "no cyclic limits" and the limits do
// nothing, so every individuals chart gets ordinary limits for now.
#include "platform/runtime/types.h"

namespace tallyscope {

// The points per cycle, or 0 when the chart has no cyclic limits.
platform::Integer ReadCyclicSettings();
// The trend mode of the cyclic limits (0 none, 1 the level follows the data).
platform::Long ReadCyclicTrendSettings();

// Writes the split's cyclic centre line, limits and residuals.
void CalculateCyclicLimits(platform::Integer intSplit, platform::Long intFirstPoint,
                           platform::Long intLastPoint, platform::Flag blnNegativeAllowed);

}  // namespace tallyscope
