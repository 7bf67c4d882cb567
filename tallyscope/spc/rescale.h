#pragma once
// Refitting the vertical axes and rerunning the statistics pass after the
// chart's data changed (a read, an import, a move along, an add-on's return).
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

namespace rescale_mode {
// Each axis fitted to the data: automatic ends from the data, fixed ends kept
// but widened to take the data in; then both arrays hold 1 for both graphs.
inline constexpr Long kFitAxesToData = 1;
// Then ValueStat with the two arrays.
inline constexpr Long kRecalculate = 2;
// Each axis only widened: automatic ends moved out to the data, fixed ends kept.
inline constexpr Long kWidenAxes = 4;
}  // namespace rescale_mode

// The flags are bits of rescale_mode; the arrays (graphs 0 To 1) are the
// scale modes ValueStat receives. Before anything else an individuals chart
// gets its moving ranges rebuilt, every graph (1 only for individuals and
// subgroup charts) its automatic range AMaxx/AMinx from its plotted entries
// (kept when it has none), and an individuals chart whose values leave 0 to
// 100 loses its percentage flag. intGraph is the same on return as on entry.
void RescaleAndRecalculate(Long lngFlags, CheckedArray<Integer>& intMaxScaleMode,
                           CheckedArray<Integer>& intMinScaleMode);

// Reruns the pass with each axis end following the data where its automatic
// flag is set and kept (in mantissa form) where it is not. The argument has
// no effect.
void RecalculateWithStoredScaling(Integer intUnused = 2);

}  // namespace tallyscope
