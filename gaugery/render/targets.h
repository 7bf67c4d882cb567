#pragma once
// A dial's target lines: radial lines from the gauge pivot towards each
// target's value, in the target's colour; "Centre Line" may be dotted.
#include "gaugery/model/target.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// The target's gauge angle: the needle's mapping of its value (it does not
// follow the compression of the scale). Error 91 when the target belongs to no
// dial.
Double TargetAngle(const clsTarget& target);

// The end of the target line: 85 % of the gauge radius from the pivot.
struct TargetLine {
    Double pivotX = 0;
    Double pivotY = 0;
    Double endX = 0;
    Double endY = 0;
};
TargetLine TargetLineOf(const clsTarget& target, Double pivotFraction, Double radiusFraction);

// The horizontal offsets of the one-pixel lines that make a dotted target as
// wide as `drawWidth`: 0, 1, -1, 2, -2, ...
Long DottedLineOffset(Long line);

// Draws the line on the target's dial, with the pivot and radius fractions
// the gauge has at that moment.
void DrawTarget(const clsTarget& target, Destination& dest, Double pivotFraction,
                Double radiusFraction);

}  // namespace gaugery
