#pragma once
// The last stage of the statistics pass: the range each graph's vertical axis
// must show (data, limits, reference lines, tolerances, one-sigma band, point
// lines, graph texts), set as the axis ends and turned into an axis scale.
//
// Not built yet: the axes keep what they held.
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

// For graphs 0 To intHighestGraph; per graph the modes say how the top and
// the bottom are chosen (0 from the data, 1 the stored end in mantissa form,
// any other value the stored end as it is).
void CalculateVerticalRanges(WorkingChart& c, Integer intHighestGraph,
                             const CheckedArray<Integer>& intMaxScaleMode,
                             const CheckedArray<Integer>& intMinScaleMode);

}  // namespace tallyscope
