/*
 * Draws filled polygons in device pixels. DeviceCorner converts each corner from scale units, and
 * DrawPolygon draws all corners as one polygon with the destination's current pen and fill. On a
 * smooth destination, DrawPolygon then draws the chosen edges again with LineGS in ForeColor.
 * Triangles smooth all three edges when asked; the four-cornered label shape smooths only the
 * edges from corner index 1 to 2 and from 3 to 0, whenever the destination is smooth.
 */
#include "gaugery/render/triangles.h"

#include <array>
#include <span>
#include <utility>

#include "gaugery/render/smooth_lines.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

// A corner in device pixels: scale units in twips become screen pixels; the
// coordinate is rounded, then the origin taken off and rounded again.
platform::DevicePoint DeviceCorner(Destination& dest, Single x, Single y) {
    Single fx = 1;
    Single fy = 1;
    // In twips the coordinates are divided by twips per pixel; in any other scale mode they are
    // used as they are.
    if (dest->ScaleMode() == platform::scale_mode::kTwips) {
        fx = 1.0f / kScreenTwipsPerPixelX;
        fy = 1.0f / kScreenTwipsPerPixelX;
    }
    // If the factor were 1/15, x = 1500 would round to 100, and a ScaleLeft of 10 would leave 90.
    const Double deviceX = platform::CLng(static_cast<Double>(x * fx)) - dest->ScaleLeft();
    const Double deviceY = platform::CLng(static_cast<Double>(y * fy)) - dest->ScaleTop();
    return {platform::CLng(deviceX), platform::CLng(deviceY)};
}

void SmoothEdge(Destination& dest, LineGS& drawer, const platform::DevicePoint& from,
                const platform::DevicePoint& to) {
    drawer.LineGP(dest.Surface(), platform::CInt(from.x), platform::CInt(from.y),
                  platform::CInt(to.x), platform::CInt(to.y), dest->ForeColor());
}

// Draws the polygon, then smooths the listed edges (pairs of corner indexes).
template <std::size_t N>
void DrawPolygon(Destination& dest, const std::array<platform::DevicePoint, N>& corners,
                 std::span<const std::pair<int, int>> smoothEdges) {
    dest->Polygon(corners);
    // With no edges to smooth, no LineGS is created.
    if (smoothEdges.empty()) return;
    LineGS drawer;
    for (const auto& [from, to] : smoothEdges) SmoothEdge(dest, drawer, corners[from], corners[to]);
}

}  // namespace

void DrawFilledTriangle(Destination& dest, Single X1, Single Y1, Single X2, Single Y2, Single X3,
                        Single Y3, bool smooth) {
    const std::array corners{DeviceCorner(dest, X1, Y1), DeviceCorner(dest, X2, Y2),
                             DeviceCorner(dest, X3, Y3)};
    // The three edges in corner order, the last closing back to the first.
    static constexpr std::array<std::pair<int, int>, 3> kEdges{{{0, 1}, {1, 2}, {2, 0}}};
    const bool smoothed = smooth && dest.IsSmooth();
    DrawPolygon(dest, corners,
                smoothed ? std::span(kEdges) : std::span<const std::pair<int, int>>());
}

void DrawLabelTriangle(Destination& dest, Single X1, Single Y1, Single X2, Single Y2, Single X3,
                       Single Y3, Single X4, Single Y4) {
    const std::array corners{DeviceCorner(dest, X1, Y1), DeviceCorner(dest, X2, Y2),
                             DeviceCorner(dest, X3, Y3), DeviceCorner(dest, X4, Y4)};
    // Only two of the four edges are smoothed: corner index 1 to 2 and 3 to 0.
    static constexpr std::array<std::pair<int, int>, 2> kEdges{{{1, 2}, {3, 0}}};
    DrawPolygon(dest, corners,
                dest.IsSmooth() ? std::span(kEdges) : std::span<const std::pair<int, int>>());
}

}  // namespace gaugery
