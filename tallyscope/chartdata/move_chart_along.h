#pragma once
// Moving a full chart along: the first points leave the chart and every later
// point, with its label, symbol, split and trend boundaries, graph-text
// anchors, tolerance and reference-line spans, moves to the left, leaving a
// freed tail at the end for records an import places there.
#include "platform/runtime/types.h"

namespace tallyscope {

// Moves the working chart along by n points (at most every plotted point;
// the label definition, the symbol pattern and ExDataStartHaxlPosition move
// by the whole n). The last point index stays; the tail keeps its values but
// loses its flags, colours and comments, and takes labels and symbols from
// the moved definition and pattern. The first split either carries the old
// limits of the split it lay in as manual limits, or (a trend, a split
// without limits or a run-chart split) computes or shows none of its own.
// The chart is recalculated with its stored scaling.
//
// True when every split that computes its own limits still holds two usable
// points; False otherwise, with SplitNone(0) set (the caller clears it once
// new data give every split two points). blnMarkedNoLimits tells whether
// this call set SplitNone(0), so a caller never clears a first split's own
// no-limits flag. Error 5 for a negative n; other run-time errors go to the
// caller with the chart half moved.
platform::Flag MoveChartAlong(platform::Long n, bool& blnMarkedNoLimits);
platform::Flag MoveChartAlong(platform::Long n);

}  // namespace tallyscope
