/*
 * Turns a dial's limits and value into gauge angles, and those angles into drawing points. ScaleOf
 * copies the dial's numbers into the GaugeScale that every angle function reads. The limit angles
 * depend on the needle's angle: when the needle is held at an end of the arc, the scale is
 * compressed around the limits' middle.
 */
#include "gaugery/render/gauge_angles.h"

#include <cmath>

#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

using platform::kPi;

Double Turned(const GaugeScale& scale, Double angle) { return scale.reversed ? -angle : angle; }

// The angle at which `limit` stands when the scale is compressed to put the
// value at the end of the arc.
Double CompressedAngle(const GaugeScale& scale, Double limit) {
    const Double middle = (scale.lcl + scale.ucl) / 2;
    // Example: lcl 0, ucl 10 and value 20 give middle 5 and 20 degrees for each limit, while the
    // needle sits at 60.
    return std::fabs(platform::Divide((middle - limit) * 60, middle - scale.value));
}

bool NeedleOnArc(const GaugeScale& scale) {
    const Double angle = ValueAngle(scale);
    // The bounds are strict, so a needle held at exactly 60 or -60 counts as off the arc; value 15
    // with limits 0 and 10 is such a case.
    return -60 < angle && angle < 60;
}

}  // namespace

GaugeScale ScaleOf(const clsDial& dial) {
    return {dial.LCL(), dial.UCL(), dial.V(), dial.Reversed()};
}

Double ScaleAngle(const GaugeScale& scale, Double value) {
    if (scale.lcl == scale.ucl) return 0;
    Double angle = (value - scale.lcl) * 60 / (scale.ucl - scale.lcl) - 30;
    if (angle >= 60) {
        angle = 60;
    } else if (angle <= -60) {
        angle = -60;
    }
    return Turned(scale, angle);
}

Double ValueAngle(const GaugeScale& scale) { return ScaleAngle(scale, scale.value); }

Double UCLAngle(const GaugeScale& scale) {
    return Turned(scale, NeedleOnArc(scale) ? 30 : CompressedAngle(scale, scale.ucl));
}

Double LCLAngle(const GaugeScale& scale) {
    return Turned(scale, NeedleOnArc(scale) ? -30 : -CompressedAngle(scale, scale.lcl));
}

GaugePoint PointAtGaugeAngle(Double pivotX, Double pivotY, Double height, Double radiusFraction,
                             Double angle) {
    // Gauge angle 0 gives theta 90 degrees and a point straight above the pivot; +30 gives theta
    // 120 and a point to the right of it.
    const Double theta = (angle + 90) * kPi / 180;
    return {pivotX - height * std::cos(theta) * radiusFraction,
            pivotY - height * std::sin(theta) * radiusFraction};
}

GaugePoint NeedleBarb(bool plus, Double direction, const GaugePoint& tip, Double height) {
    const Double b = plus ? direction + 30 : direction - 30;
    return {tip.x + std::cos(b * kPi / 180) * 0.12 * height,
            tip.y + std::sin(b * kPi / 180) * 0.12 * height};
}

}  // namespace gaugery
