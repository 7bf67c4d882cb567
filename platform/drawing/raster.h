#pragma once
// Pixel rules of the old platform's one-pixel pen, kept free of any painter so
// that the picture box can draw them straight into its memory.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "platform/runtime/types.h"

namespace platform {

// Visits the pixels of a one-pixel line from (x1, y1) toward (x2, y2) in
// drawing order, the end point excluded, as visit(x, y, step). A line whose
// ends are the same pixel visits nothing.
template <typename Visit>
void ForEachLinePixel(Long x1, Long y1, Long x2, Long y2, Visit&& visit) {
    const Long dx = std::abs(x2 - x1);
    const Long dy = std::abs(y2 - y1);
    const Long sx = x2 >= x1 ? 1 : -1;
    const Long sy = y2 >= y1 ? 1 : -1;
    const bool alongX = dx >= dy;
    const Long major = alongX ? dx : dy;
    const Long minor = alongX ? dy : dx;
    Long error = major / 2;
    Long x = x1;
    Long y = y1;
    for (Long step = 0; step < major; ++step) {
        visit(x, y, step);
        error -= minor;
        const bool stepMinor = error < 0;
        if (stepMinor) error += major;
        if (alongX) {
            x += sx;
            if (stepMinor) y += sy;
        } else {
            y += sy;
            if (stepMinor) x += sx;
        }
    }
}

// A filled ellipse centred on a pixel: the pixels whose centres lie inside the
// ellipse with radii + 0.5, so that a radius r reaches r pixels each way and
// the shape mirrors exactly around its centre pixel. Offsets are from the
// centre pixel; rows from -Rows() to Rows() may hold pixels.
//
// The rows of shapes up to a few thousand pixels high are worked out once (a
// row and its mirror image have the same width) and kept for the last shapes
// asked for: a dashboard draws the same few circles on every dial. Larger
// shapes, mostly off the device, work out each row asked for.
class EllipseRows {
  public:
    EllipseRows(Double radiusX, Double radiusY);
    Long Rows() const { return rows_; }
    // The largest |dx| of row dy, -1 when the row is empty.
    Long HalfWidth(Long dy) const {
        const Long row = dy < 0 ? -dy : dy;
        if (row > rows_) return -1;
        return halfWidths_ ? (*halfWidths_)[static_cast<std::size_t>(row)] : WorkedOutHalfWidth(row);
    }

  private:
    Long WorkedOutHalfWidth(Long row) const;

    Double a_;
    Double b_;
    Long rows_;
    // Rows 0 to rows_, when kept.
    std::shared_ptr<const std::vector<Long>> halfWidths_;
};

// Offsets from the centre that bound what a shape may visit (the device).
struct OffsetClip {
    Long left;
    Long top;
    Long right;
    Long bottom;
};

// Visits every (dx, dy) of the ring a pen `width` pixels wide draws along the
// ellipse: the pixels of the ellipse widened by half the pen that are not
// inside (with all four neighbours) the ellipse narrowed by the other half.
// A one-pixel pen thus gives the ellipse's own 8-connected edge.
template <typename Visit>
void ForEachOutlinePixel(Double radiusX, Double radiusY, Integer width, const OffsetClip& clip,
                         Visit&& visit) {
    const Long inward = (width - 1) / 2;
    const Long outward = width - 1 - inward;
    const EllipseRows outer(radiusX + outward, radiusY + outward);
    const bool hasInner = radiusX - inward >= 0 && radiusY - inward >= 0;
    const EllipseRows inner(hasInner ? radiusX - inward : 0, hasInner ? radiusY - inward : 0);
    const Long top = std::max(-outer.Rows(), clip.top);
    const Long bottom = std::min(outer.Rows(), clip.bottom);
    for (Long dy = top; dy <= bottom; ++dy) {
        const Long reach = outer.HalfWidth(dy);
        if (reach < 0) continue;
        Long hole = -1;
        if (hasInner) {
            hole = std::min(
                {inner.HalfWidth(dy) - 1, inner.HalfWidth(dy - 1), inner.HalfWidth(dy + 1)});
        }
        auto visitRun = [&](Long from, Long to) {
            for (Long dx = std::max(from, clip.left); dx <= std::min(to, clip.right); ++dx) {
                visit(dx, dy);
            }
        };
        if (hole < 0) {
            visitRun(-reach, reach);
        } else {
            visitRun(-reach, -hole - 1);
            visitRun(hole + 1, reach);
        }
    }
}

// The on and off runs (in pixels, starting with "on") of the one-pixel pen's
// styles: dash, dot, dash-dot, dash-dot-dot. Empty for the solid styles.
std::span<const int> PenStylePattern(Integer drawStyle);

// Whether step `step` of a line in the pattern is drawn (always, when empty).
bool PatternDrawsStep(std::span<const int> pattern, Long step);

}  // namespace platform
