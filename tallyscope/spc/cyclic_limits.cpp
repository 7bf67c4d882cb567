#include "tallyscope/spc/cyclic_limits.h"

namespace tallyscope {

platform::Integer ReadCyclicSettings() { return 0; }

platform::Long ReadCyclicTrendSettings() { return 0; }

void CalculateCyclicLimits(platform::Integer, platform::Long, platform::Long, platform::Flag) {}

}  // namespace tallyscope
