#pragma once
// The elliptical layout: the dials one after the other clockwise from the top
// of the ellipse, spaced by equal lengths of its perimeter.
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"
#include "gaugery/render/ellipse_geometry.h"

namespace gaugery {

// The walk from one dial to the next: from `previousAngle` in steps of 0.001
// radian until the chords walked reach `spacing`. Returns the final angle; the
// dial stands on the point one step before it. A previous angle of 0 (the
// first dial) gives the top of the ellipse and the angle 1E-10.
struct EllipseStep {
    Double angle = 0;
    EllipsePoint point;
};
EllipseStep WalkAlongEllipse(const EllipseGeometry& ellipse, Double previousAngle, Double spacing);

// The box size for a spacing: spacing / 1.68 limited by the room above the
// ellipse, at least the minimum, then the width limit, which may cut the
// height again.
struct DialSize {
    Long width = 0;
    Long height = 0;
};
DialSize DialSizeOnEllipse(const EllipseGeometry& ellipse, Double spacing);

// Half the width of a box's rounded ends: Height / 15 rounded down, at least
// two screen pixels; 0 when `curved` is false.
Double CurveHalfWidth(Long height, bool curved, const Destination& dest);

// The centre X of a box `width` wide nudged inwards by the curve width and one
// unit when its rounded ends reach the right border (areaWidth - 1) or the
// left one (1); a nudge, not a clamp.
Long KeepOffSideBorders(Long x, Long width, Double curveHalfWidth, Double areaWidth);

// Places and sizes one dial (its number in the pass is not used) and returns
// its angle for the next dial.
Double LayoutDialOnEllipse(clsDashboard& dashboard, clsDial& dial, Integer dialNumber,
                           Integer totalDials, Double previousAngle, Destination& dest);

}  // namespace gaugery
