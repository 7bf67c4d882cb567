#pragma once
// The rounding of a split's centre line and limits to the chart's decimal
// places, outwards, when the chart asks for it.
//
// Not built yet: values are left unrounded.
#include "tallyscope/chartdata/working_chart.h"
#include "tallyscope/spc/stat_pass.h"

namespace tallyscope {

// sngValue rounded up (blnUp True) or down at intDecimals decimal places; 0
// when it is negligible beside sngReference.
Single RoundValue(Single sngValue, Flag blnUp, Integer intDecimals, Single sngReference);

// Rounds the pass's current split.
void RoundSplitLimits(WorkingChart& c, const StatPass& pass);

}  // namespace tallyscope
