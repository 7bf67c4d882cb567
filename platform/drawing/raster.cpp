/*
 * Pixel rules for filled ellipses and dash patterns of the one-pixel pen. EllipseRows asks RowsOf
 * for the half-width of every row. HalfWidthOfRow works these out, and a short per-thread list
 * keyed by the two half-axes keeps them, so shapes of the same size share one vector.
 * PenStylePattern maps a draw style to its on and off runs, and PatternDrawsStep tells whether a
 * given step of a line falls in an "on" run.
 */
#include "platform/drawing/raster.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/drawing/surface.h"

namespace platform {

namespace {

// Runs are in pixels, starting with "on". Dash repeats every 24 pixels and dash-dot every 24.
constexpr std::array<int, 2> kDash = {18, 6};
constexpr std::array<int, 2> kDot = {3, 3};
constexpr std::array<int, 4> kDashDot = {9, 6, 3, 6};
constexpr std::array<int, 6> kDashDotDot = {9, 3, 3, 3, 3, 3};

// The pixels whose centres lie inside the ellipse with half-axes a and b.
bool InsideEllipse(Double a, Double b, Long dx, Long dy) {
    const Double x = dx / a;
    const Double y = dy / b;
    // The test is strictly less-than, so a pixel centre exactly on the boundary is outside.
    return x * x + y * y < 1.0;
}

Long HalfWidthOfRow(Double a, Double b, Long dy) {
    const Double y = dy / b;
    const Double rest = 1.0 - y * y;
    // A row at or beyond the half-axis is empty, marked -1.
    if (rest <= 0) return -1;
    // The estimate from the ellipse equation is rounded up, then walked down until strictly
    // inside. Take a = b = 3.5 (radius 3) and dy = 3: the estimate is ceil(1.80) = 2, which fails
    // the test (1.06), and 1 passes (0.82). The half-width is 1.
    auto reach = static_cast<Long>(std::ceil(a * std::sqrt(rest)));
    while (reach >= 0 && !InsideEllipse(a, b, reach, dy)) --reach;
    return reach;
}

// Shapes with more rows than this get no table; each row is worked out when asked for.
constexpr Long kMostRowsKept = 4096;

struct KeptRows {
    Double a;
    Double b;
    std::shared_ptr<const std::vector<Long>> halfWidths;
};

std::shared_ptr<const std::vector<Long>> RowsOf(Double a, Double b, Long rows) {
    // Each thread keeps up to 32 shapes, matched by exact equality of both half-axes. A hit does
    // not move an entry, so the oldest one added is dropped first.
    constexpr std::size_t kShapesKept = 32;
    thread_local std::vector<KeptRows> kept;
    for (const KeptRows& shape : kept) {
        if (shape.a == a && shape.b == b) return shape.halfWidths;
    }
    // rows + 1 entries cover rows 0 to rows; negative rows use their mirror.
    auto widths = std::make_shared<std::vector<Long>>(static_cast<std::size_t>(rows) + 1);
    for (Long dy = 0; dy <= rows; ++dy) {
        (*widths)[static_cast<std::size_t>(dy)] = HalfWidthOfRow(a, b, dy);
    }
    if (kept.size() == kShapesKept) kept.erase(kept.begin());
    kept.push_back({a, b, widths});
    return widths;
}

}  // namespace

// Negative radii count as 0. Radius 3 gives a = 3.5 and rows_ = ceil(3.5) = 4, and row 4 turns out
// empty (-1), so the last row counted may hold no pixels.
EllipseRows::EllipseRows(Double radiusX, Double radiusY)
    : a_(std::max(radiusX, 0.0) + 0.5),
      b_(std::max(radiusY, 0.0) + 0.5),
      rows_(static_cast<Long>(std::ceil(b_))) {
    // Without a table halfWidths_ stays null, and HalfWidth works out each row on demand.
    if (rows_ <= kMostRowsKept) halfWidths_ = RowsOf(a_, b_, rows_);
}

Long EllipseRows::WorkedOutHalfWidth(Long row) const { return HalfWidthOfRow(a_, b_, row); }

std::span<const int> PenStylePattern(Integer drawStyle) {
    switch (drawStyle) {
        case draw_style::kDash:
            return kDash;
        case draw_style::kDot:
            return kDot;
        case draw_style::kDashDot:
            return kDashDot;
        case draw_style::kDashDotDot:
            return kDashDotDot;
        default:
            return {};
    }
}

// Take dash-dot (period 24) at step 10: it is past the first run of 9, and 1 falls inside the
// 6-pixel gap (odd index), so the step is not drawn.
bool PatternDrawsStep(std::span<const int> pattern, Long step) {
    if (pattern.empty()) return true;
    int period = 0;
    for (int run : pattern) period += run;
    Long position = step % period;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (position < pattern[i]) return i % 2 == 0;
        position -= pattern[i];
    }
    return true;
}

}  // namespace platform
