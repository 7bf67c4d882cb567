#pragma once
// The rounding of a split's centre line and limits to what the chart
// displays, when the chart asks for it (blnAlignUclLclToDP): the centre to
// its displayed value, the UCL up and the LCL down at the first graph's
// decimal places, so a rounded limit never lies inside the computed one; the
// same for the visible lines of every point of the split.
#include "tallyscope/chartdata/working_chart.h"
#include "tallyscope/spc/stat_pass.h"

namespace tallyscope {

// sngValue rounded up (blnUp exactly True) or down at intDecimals decimal
// places: 0 when it is 0 or at most 0.00001 of sngReference (a reference of
// 0 has no such test). The scaled value is rounded to a whole number and
// multiplied by the Single nearest 10^-intDecimals, the powers of ten read
// from "1E"+k. A negative number of decimals leaves the value as it is.
Single RoundValue(Single sngValue, Flag blnUp, Integer intDecimals, Single sngReference);

// The displayed value of a centre line: FormatValueForAxis(1, value, True)
// read back as a Single.
Single DisplayedCentre(Single value);

// Rounds the pass's current split (not split 1 of a chart with manual limits).
void RoundSplitLimits(WorkingChart& c, const StatPass& pass);

}  // namespace tallyscope
