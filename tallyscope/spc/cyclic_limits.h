#pragma once
// Cyclic control limits of individuals charts whose data repeat a pattern
// every L points (L from the cyclic settings). Every point gets its own
// centre line, the mean of the values at the same position of the cycle, and
// limits 2.66 mean moving ranges from it, the moving ranges taken from the
// values with the pattern divided out. With the trend mode the level follows
// the data cycle by cycle. Graph 1 shows each point's residual from its
// centre line, with their mean as its centre line and no limits.
#include "platform/runtime/types.h"
#include "tallyscope/spc/cyclic_settings.h"

namespace tallyscope {

// The split's limits lie just outside the data and its points' lines start
// hidden; with too little data (no usable point, a window that would start
// before point 0, a position of the cycle with fewer than two usable values,
// no moving range in the whole cycles) they stay so. A split that carries on
// the limits before it repeats the lines of the points one cycle earlier.
void CalculateCyclicLimits(platform::Integer intSplit, platform::Long intFirstPoint,
                           platform::Long intLastPoint, platform::Flag blnNegativeAllowed);

}  // namespace tallyscope
