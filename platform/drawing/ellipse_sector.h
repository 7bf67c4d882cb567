#pragma once
// Which pixels of an ellipse an arc or a pie covers. The exact rule is the
// parametric angle of the pixel against the arc's angles; the rasteriser asks
// it for every pixel of every pie, so `SectorTest` answers the same question
// with two cross products and keeps the angle for pixels close to the rays.
#include <cmath>
#include <numbers>

#include "platform/runtime/types.h"

namespace platform {

inline constexpr Double kArcFullTurn = 2.0 * std::numbers::pi;
// How far past the end ray a pixel still counts as on the arc.
inline constexpr Double kArcAngleTolerance = 1e-6;

// An arc from the old angle arguments: radians counter-clockwise from
// 3 o'clock; a negative one also asks for its radius line.
struct ArcAngles {
    Double start = 0;
    Double span = kArcFullTurn;
    bool radiusToStart = false;
    bool radiusToEnd = false;

    bool IsPie() const { return radiusToStart && radiusToEnd; }
    bool Contains(Double angle) const {
        const Double fromStart = std::fmod(angle - start + 2 * kArcFullTurn, kArcFullTurn);
        return fromStart <= span + kArcAngleTolerance;
    }
};

// A pixel offset from the centre in the ellipse's parametric frame (the
// ellipse becomes the unit circle; y points up).
struct ParametricPoint {
    Double u;
    Double v;
};

inline ParametricPoint ToParametric(Long dx, Long dy, Double radiusX, Double radiusY) {
    return {dx / std::max(radiusX, 0.5), -dy / std::max(radiusY, 0.5)};
}

// The parametric angle of a pixel offset, in 0..2*pi.
inline Double ParametricAngle(Long dx, Long dy, Double radiusX, Double radiusY) {
    const ParametricPoint p = ToParametric(dx, dy, radiusX, radiusY);
    const Double angle = std::atan2(p.v, p.u);
    return angle < 0 ? angle + kArcFullTurn : angle;
}

// Gives exactly `arc.Contains(ParametricAngle(dx, dy, ...))`. Away from the
// two rays (and the lines they lie on) the side of each ray decides: inside
// both half-planes for a span up to half a turn, inside either for a reflex
// span. Within a small angle of a ray the exact angle test decides, so the
// end ray's tolerance, the wrap at the start and pixel rows lying along an
// axis or a diagonal come out as before.
class SectorTest {
  public:
    SectorTest(const ArcAngles& arc, Double radiusX, Double radiusY)
        : arc_(arc),
          radiusX_(radiusX),
          radiusY_(radiusY),
          startX_(std::cos(arc.start)),
          startY_(std::sin(arc.start)),
          endX_(std::cos(arc.start + arc.span)),
          endY_(std::sin(arc.start + arc.span)),
          reflex_(arc.span > std::numbers::pi) {}

    bool Contains(Long dx, Long dy) const {
        const ParametricPoint p = ToParametric(dx, dy, radiusX_, radiusY_);
        const Double leftOfStart = startX_ * p.v - startY_ * p.u;
        const Double rightOfEnd = p.u * endY_ - p.v * endX_;
        const Double nearRaySquared = kNearRay * kNearRay * (p.u * p.u + p.v * p.v);
        if (leftOfStart * leftOfStart <= nearRaySquared ||
            rightOfEnd * rightOfEnd <= nearRaySquared) {
            return arc_.Contains(ParametricAngle(dx, dy, radiusX_, radiusY_));
        }
        const bool afterStart = leftOfStart > 0;
        const bool beforeEnd = rightOfEnd > 0;
        return reflex_ ? (afterStart || beforeEnd) : (afterStart && beforeEnd);
    }

  private:
    // The sine of the angle within which a ray's neighbours take the exact
    // test: well above the end ray's tolerance and the rounding of the sums.
    static constexpr Double kNearRay = 1e-5;

    ArcAngles arc_;
    Double radiusX_;
    Double radiusY_;
    Double startX_;
    Double startY_;
    Double endX_;
    Double endY_;
    bool reflex_;
};

}  // namespace platform
