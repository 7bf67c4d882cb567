/*
 * Turns an ellipse given by two radii into the surface's Circle call, which takes one radius and a
 * vertical-to-horizontal aspect ratio, for whole ellipses and arcs alike. ForCircle returns the
 * longer radius and ry / rx, with the absolute values of both radii.
 */
#include "gaugery/render/shapes.h"

#include <algorithm>
#include <cmath>

namespace gaugery {

namespace {

// The longest flattening the surface is asked for: a radius of 0 becomes a
// radius far below one pixel, so the ellipse degenerates to a line.
constexpr Double kFlattest = 1e-6;

struct CircleArguments {
    Single radius;
    Single aspect;
};

CircleArguments ForCircle(Double radiusX, Double radiusY) {
    const Double rx = std::fabs(radiusX);
    const Double ry = std::fabs(radiusY);
    // Both radii 0 give radius 0 at aspect 1: a single point.
    if (rx == 0 && ry == 0) return {0, 1};
    if (rx == 0) return {static_cast<Single>(ry), static_cast<Single>(1 / kFlattest)};
    // With rx 10 and ry 0, the aspect is raised to 1e-6, giving a horizontal line; with rx 10 and
    // ry 20, the result is radius 20 and aspect 2.
    const Double aspect = std::max(ry / rx, kFlattest);
    return {static_cast<Single>(std::max(rx, ry)), static_cast<Single>(aspect)};
}

void Circle(Destination& dest, Double x, Double y, Double radiusX, Double radiusY, Long colour,
            std::optional<Single> start, std::optional<Single> end) {
    const CircleArguments circle = ForCircle(radiusX, radiusY);
    dest->Circle(static_cast<Single>(x), static_cast<Single>(y), circle.radius, colour, start, end,
                 circle.aspect);
}

}  // namespace

void DrawEllipse(Destination& dest, Double x, Double y, Double radiusX, Double radiusY,
                 Long colour) {
    Circle(dest, x, y, radiusX, radiusY, colour, std::nullopt, std::nullopt);
}

void DrawEllipseArc(Destination& dest, Double x, Double y, Double radiusX, Double radiusY,
                    Long colour, Single start, Single end) {
    Circle(dest, x, y, radiusX, radiusY, colour, start, end);
}

}  // namespace gaugery
