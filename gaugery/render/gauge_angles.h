#pragma once
// Gauge geometry. Gauge angles are degrees from the gauge pivot, 0 straight
// up, positive to the right; the arc spans -60 to +60 and the limits stand at
// -30 and +30 while the value is on the scale.
#include "gaugery/model/dial.h"
#include "gaugery/model/model_types.h"

namespace gaugery {

struct GaugeScale {
    Double lcl = 0;
    Double ucl = 0;
    Double value = 0;
    bool reversed = false;
};
GaugeScale ScaleOf(const clsDial& dial);

// The angle of a value on the scale: lcl at -30, ucl at +30, held at the ends
// of the arc; 0 when the limits are equal; turned over when reversed.
Double ScaleAngle(const GaugeScale& scale, Double value);
// The needle's angle.
Double ValueAngle(const GaugeScale& scale);
// The limits' angles: +-30 while the needle is on the arc; with the needle held
// at an end, the scale is compressed so the limits move towards the middle.
Double UCLAngle(const GaugeScale& scale);
Double LCLAngle(const GaugeScale& scale);

struct GaugePoint {
    Double x = 0;
    Double y = 0;
};
// The point at gauge angle `angle` at distance height x radiusFraction from
// the pivot.
GaugePoint PointAtGaugeAngle(Double pivotX, Double pivotY, Double height, Double radiusFraction,
                             Double angle);
// The end of one barb of the needle's head, 0.12 x height long and 30 degrees
// to one side (plus or minus) of the line from the tip back to the pivot.
// `direction` is the needle's gauge angle + 90.
GaugePoint NeedleBarb(bool plus, Double direction, const GaugePoint& tip, Double height);

}  // namespace gaugery
