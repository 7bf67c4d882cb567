#pragma once
// Refitting the vertical axes and rerunning the statistics pass after the
// chart's data changed.
//
// Only the calling contract is in place: the refit of each axis to the data's
// range (and the rebuilding of the moving ranges before it) is not built
// yet, so bit 1 only runs the axis scale and bit 4 does nothing.
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

namespace rescale_mode {
inline constexpr Long kFitAxesToData = 1;  // then both arrays hold 1 for both graphs
inline constexpr Long kRecalculate = 2;    // rerun ValueStat with the two arrays
inline constexpr Long kWidenAxes = 4;
}  // namespace rescale_mode

// The flags are bits of rescale_mode; the arrays (graphs 0 To 1) are the
// scale modes ValueStat receives. intGraph is the same on return as on entry.
void RescaleAndRecalculate(Long lngFlags, CheckedArray<Integer>& intMaxScaleMode,
                           CheckedArray<Integer>& intMinScaleMode);

// Reruns the pass with each axis end following the data where its automatic
// flag is set and kept (in mantissa form) where it is not. The argument has
// no effect.
void RecalculateWithStoredScaling(Integer intUnused = 2);

}  // namespace tallyscope
