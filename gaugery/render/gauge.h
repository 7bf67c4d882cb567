#pragma once
// The gauge in the upper part of a dial box: the scale arc about a pivot below
// the dial centre, the grey band between the limits, the needle, the limit and
// value texts, the guide lines to the limit texts, the "M" and "R" markers and
// the target lines.
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"
#include "gaugery/render/gauge_angles.h"

namespace gaugery {

// The room test for the value texts: when the box's top edge lies less than
// `textHeight` above the top of the arc, the radius shrinks to make that
// room; below a fraction of 0.17 it keeps its old value and the texts are left
// out (noRoom). A dial of no height (or less) is not tested: its radius stays
// and the texts are drawn.
struct GaugeRoom {
    Double radiusFraction = 0;
    bool noRoom = false;
};
GaugeRoom RoomForValueTexts(Double descriptionTop, Double radiusFraction, Long height,
                            Double textHeight);

// Where the guide line from the pivot through a limit mark meets the level yG
// of the limit texts. A mark straight above the pivot gives a vertical line.
Double GuideLineX(const GaugePoint& pivot, const GaugePoint& mark, Double levelY);

void DrawGauge(clsDial& dial, Destination& dest);

}  // namespace gaugery
