#pragma once
// The last stage of the statistics pass: the range each graph's vertical axis
// must show. It starts from the data's automatic range, is cut by fixed axis
// ends, and widens for everything drawn on the graph (reference lines,
// tolerances of individuals charts, the one-sigma band, the visible lines of
// every point, graph texts and the points or positions their lines lead to);
// then the axis ends are set and turned into an axis scale.
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

// How one end of a graph's axis is chosen (the pass's scale-mode arrays).
namespace scale_mode {
inline constexpr Integer kFromData = 0;
inline constexpr Integer kStoredMantissa = 1;  // Ulim or Llim x 10^pt, widened to what is drawn
// Any other value: the stored end as a plain value, kept as it is.
}  // namespace scale_mode

// True when the chart has tolerance pairs or shows the one-sigma band
// (blnTargetWithin exactly True).
Flag AreTolerancesUsed();

// For graphs 0 To intHighestGraph, each with intGraph set to it; leaves
// intGraph at the last graph handled. A count beyond its array (reference-
// line segments, tolerance pairs, graph texts) raises error 9.
void CalculateVerticalRanges(WorkingChart& c, Integer intHighestGraph,
                             const CheckedArray<Integer>& intMaxScaleMode,
                             const CheckedArray<Integer>& intMinScaleMode);

}  // namespace tallyscope
