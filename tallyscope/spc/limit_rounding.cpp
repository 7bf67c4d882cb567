#include "tallyscope/spc/limit_rounding.h"

namespace tallyscope {

Single RoundValue(Single sngValue, Flag, Integer, Single) { return sngValue; }

void RoundSplitLimits(WorkingChart&, const StatPass&) {}

}  // namespace tallyscope
