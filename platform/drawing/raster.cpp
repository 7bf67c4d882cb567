#include "platform/drawing/raster.h"

#include <array>
#include <cmath>

#include "platform/drawing/surface.h"

namespace platform {

namespace {

constexpr std::array<int, 2> kDash = {18, 6};
constexpr std::array<int, 2> kDot = {3, 3};
constexpr std::array<int, 4> kDashDot = {9, 6, 3, 6};
constexpr std::array<int, 6> kDashDotDot = {9, 3, 3, 3, 3, 3};

}  // namespace

EllipseRows::EllipseRows(Double radiusX, Double radiusY)
    : a_(std::max(radiusX, 0.0) + 0.5),
      b_(std::max(radiusY, 0.0) + 0.5),
      rows_(static_cast<Long>(std::ceil(b_))) {}

bool EllipseRows::Contains(Long dx, Long dy) const {
    const Double x = dx / a_;
    const Double y = dy / b_;
    return x * x + y * y < 1.0;
}

Long EllipseRows::HalfWidth(Long dy) const {
    const Double y = dy / b_;
    const Double rest = 1.0 - y * y;
    if (rest <= 0) return -1;
    auto reach = static_cast<Long>(std::ceil(a_ * std::sqrt(rest)));
    while (reach >= 0 && !Contains(reach, dy)) --reach;
    return reach;
}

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
