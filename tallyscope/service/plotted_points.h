#pragma once
// What a point shows on a graph of the working chart, by chart type, and the
// points of one partition of the chart.
#include "platform/runtime/types.h"

namespace tallyscope {

// The marker both bounds carry when the test is against the graph's own
// vertical axis range.
inline constexpr platform::Single kAxisRangeMarker = -12.34567f;

// The point's value flag on graph intGType (0 or 1): not 0 when it has a
// value (counted or not), 0 when it has none. With blnCheckRange set also 0
// when the value lies outside sngLow to sngHigh (either order; both
// kAxisRangeMarker: the graph's vertical axis range), within a relative
// 0.0000001 of the range's width. Any error inside (a point outside the
// arrays) gives 0.
platform::Integer IsPointPlotted(platform::Integer intPoint, platform::Integer intGType,
                                 platform::Flag blnCheckRange, platform::Single sngLow,
                                 platform::Single sngHigh);

// The value the point shows on graph intGType; error 9 for a point outside
// the arrays.
platform::Single GetPlottedValue(platform::Integer intPoint, platform::Integer intGType);

// The first and last point of partition intPart (0 To intPartitions - 1):
// the points 0 To the last plotted point shared out evenly, the first
// partitions taking one more where they do not divide. A partition outside
// shows a message and gives the whole chart. Error 6 when the counts overflow
// 16 bits.
void GetPartStartEnd(platform::Integer intPart, platform::Integer& intStart,
                     platform::Integer& intEnd);

}  // namespace tallyscope
