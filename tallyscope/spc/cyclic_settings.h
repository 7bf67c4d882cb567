#pragma once
// The settings of cyclic limits, which the cyclic add-on stores in the chart
// itself: the element of strDLLInfoString named "RozuzuZO" (any letter case,
// blanks around the name), whose fields after the name are the format tag
// ("1;", with ";trendinfo;" when a trend mode follows), the cyclic switch, the
// points per cycle and the trend mode. Every call parses the entry afresh.
#include "platform/runtime/types.h"

namespace tallyscope {

// The points per cycle when the chart has a cyclic entry whose tag is not
// empty and whose switch is not 0; otherwise 0. A tag that does not begin
// with "1;" shows a message and is read anyway. A number field that does not
// convert to a 16-bit whole number raises error 13 (6 beyond 16 bits).
platform::Integer ReadCyclicSettings();

// The trend mode (0 none, 1 the level follows the data cycle by cycle) when
// the tag holds ";trendinfo;"; otherwise 0. Fails as ReadCyclicSettings.
platform::Long ReadCyclicTrendSettings();

// Whether the chart gets cyclic limits: a points per cycle of 1 or more. One
// below 1 gives none (loops step by it), reported once per chart read.
bool UseCyclicLimits(platform::Integer intPointsPerCycle);

}  // namespace tallyscope
