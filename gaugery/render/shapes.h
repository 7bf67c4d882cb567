#pragma once
// Ellipses given by their two radii, drawn with the surface's Circle (which
// takes the longer radius and the ratio of the vertical to the horizontal).
#include <optional>

#include "gaugery/render/destination.h"

namespace gaugery {

// A whole ellipse about (x, y), filled with the surface's fill and outlined in
// `colour`. A radius of 0 gives a line (or a single pixel for both).
void DrawEllipse(Destination& dest, Double x, Double y, Double radiusX, Double radiusY,
                 Long colour);
// An arc of that ellipse from `start` to `end`, radians counter-clockwise
// from 3 o'clock; negative angles also draw the radius to them (a pie).
void DrawEllipseArc(Destination& dest, Double x, Double y, Double radiusX, Double radiusY,
                    Long colour, Single start, Single end);

}  // namespace gaugery
