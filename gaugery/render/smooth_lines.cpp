#include "gaugery/render/smooth_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/drawing/colour.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

constexpr Single kQuarterTurn = 1.570796f;
constexpr Double kQuarterTurnDouble = 1.570796;
constexpr Single kDegreesToRadians = 0.017453289f;
constexpr Long kFullWeight = 252;

Single ToSingle(Double value) { return static_cast<Single>(value); }

// A curve offset moved off whole numbers, so that a point never sits exactly
// on a pixel edge.
Single OffWholeNumber(Single value) {
    return value == std::floor(value) ? ToSingle(value + 0.001) : value;
}

// Rounds half to even as the default rounding mode does, without a library
// call: below 2^51 in magnitude, adding and taking away 2^52 leaves the value
// rounded to a whole number in that mode.
constexpr Double kRoundingShift = 4503599627370496.0;  // 2^52
constexpr Double kShiftRoundsBelow = 2251799813685248.0;  // 2^51

Double RoundedHalfEven(Double value) {
    return value >= 0 ? (value + kRoundingShift) - kRoundingShift
                      : -((-value + kRoundingShift) - kRoundingShift);
}

// A blend weight (0 to 255 by construction), rounded half to even.
Long RoundedWeight(Single weight) { return static_cast<Long>(RoundedHalfEven(weight)); }

// CLng of a curve coordinate; what is out of its range (or not a number)
// goes to CLng for its error. Inlined: it runs three times per curve point.
[[gnu::always_inline]] inline Long WholePixel(Single value) {
    const Double rounded = RoundedHalfEven(value);
    if (std::fabs(static_cast<Double>(value)) < kShiftRoundsBelow && rounded >= -2147483648.0 &&
        rounded <= 2147483647.0) {
        return static_cast<Long>(rounded);
    }
    return platform::CLng(value);
}

// The curve offsets of one ellipse or arc shape, in drawing order.
struct CurveOffset {
    Single dx;
    Single dy;
};

// A dashboard draws the same few shapes for every dial, so the offsets of
// the last shapes drawn are kept: the sines and cosines are worked out once.
struct CurveShape {
    Long radiusX, radiusY, thickness;
    bool arc;
    Single from, to;
    bool operator==(const CurveShape&) const = default;
};

struct CurveCacheState {
    static constexpr std::size_t kShapesKept = 16;
    std::vector<std::pair<CurveShape, std::vector<CurveOffset>>> shapes;
};

CurveCacheState& CurveCache() {
    thread_local CurveCacheState state;
    return state;
}

const std::vector<CurveOffset>& CachedOffsets(const CurveShape& shape,
                                              std::vector<CurveOffset> (*make)(const CurveShape&)) {
    auto& shapes = CurveCache().shapes;
    for (const auto& [kept, offsets] : shapes) {
        if (kept == shape) return offsets;
    }
    if (shapes.size() == CurveCacheState::kShapesKept) shapes.erase(shapes.begin());
    shapes.emplace_back(shape, make(shape));
    return shapes.back().second;
}

// A line seen along its main direction, which walks every pixel, and across
// it, where the walk steps when the error term overflows.
struct LineAxes {
    Long mainFrom, crossFrom, mainTo, crossTo;
    Long mainStep, crossStep;
    Long mainLength, crossLength;
};

}  // namespace

void LineGS::SetRGBComponents(Long Color) {
    Color_ = platform::TranslateOleColour(Color).value_or(0);
    Red_ = Color_ & 0xFF;
    Green_ = (Color_ / 256) & 0xFF;
    Blue_ = Color_ / 65536;
}

Single LineGS::GetAngleStep(Long radius, Long Thickness) {
    const Single base = Thickness == 1 ? 0.5340707f : 1.0681413f;
    if (radius > 0) return ToSingle(static_cast<Double>(base) / radius);
    if (radius == 0) return base;
    return ToSingle(-static_cast<Double>(base) / radius);
}

void LineGS::Begin(platform::DrawingSurface& hdc, Long Color) {
    pixels_.emplace(hdc);
    SetRGBComponents(Color);
}

[[gnu::always_inline]] inline void LineGS::BlendLinePixel(Long X, Long Y, Long weight) {
    if (weight > kFullWeight) {
        pixels_->Set(X, Y, Color_);
        return;
    }
    const Long background = pixels_->Get(X, Y);
    const Long r = background & 0xFF;
    const Long g = (background >> 8) & 0xFF;
    const Long b = (background >> 16) & 0xFF;
    const Long keep = 255 - weight;
    const Long red = (Red_ * weight + r * keep) / 256;
    const Long green = (Green_ * weight + g * keep) / 256;
    const Long blue = (Blue_ * weight + b * keep) / 256;
    pixels_->Set(X, Y, platform::ColourFromRgb(red, green, blue));
}

void LineGS::LineGP(platform::DrawingSurface& hdc, Integer X1, Integer Y1, Integer X2, Integer Y2,
                    Long Color) {
    const Long dx = std::abs(platform::CInt(static_cast<Double>(X2) - X1));
    const Long dy = std::abs(platform::CInt(static_cast<Double>(Y2) - Y1));
    if (dx + dy == 0) return;
    Begin(hdc, Color);
    const Long sx = X2 >= X1 ? 1 : -1;
    const Long sy = Y2 >= Y1 ? 1 : -1;
    // Mostly horizontal lines walk x; the rest (diagonals too) walk y. The
    // pixel at (main, cross) of the walk is (x, y) or (y, x).
    const bool alongX = dx > dy;
    const LineAxes axes = alongX ? LineAxes{X1, Y1, X2, Y2, sx, sy, dx, dy}
                                 : LineAxes{Y1, X1, Y2, X2, sy, sx, dy, dx};
    auto blend = [&](Long main, Long cross, Long weight) {
        if (alongX) {
            BlendLinePixel(main, cross, weight);
        } else {
            BlendLinePixel(cross, main, weight);
        }
    };
    const Long endWeight = (axes.crossLength * 85) / axes.mainLength;
    blend(axes.mainFrom - axes.mainStep, axes.crossFrom - axes.crossStep, endWeight);
    blend(axes.mainFrom - axes.mainStep, axes.crossFrom, 127);
    blend(axes.mainTo + axes.mainStep, axes.crossTo + axes.crossStep, endWeight);
    blend(axes.mainTo + axes.mainStep, axes.crossTo, 127);
    Long error = axes.mainLength / 2;
    Long main = axes.mainFrom;
    Long cross = axes.crossFrom;
    for (Long i = 0; i <= axes.mainLength; ++i) {
        blend(main, cross, 255);
        const Long weight = (error * 255) / axes.mainLength;
        blend(main, cross - axes.crossStep, 255 - weight);
        blend(main, cross + axes.crossStep, weight);
        error += axes.crossLength;
        if (error >= axes.mainLength) {
            error -= axes.mainLength;
            cross += axes.crossStep;
        }
        main += axes.mainStep;
    }
}

void LineGS::PlaceCurvePoint(Single fx, Single fy) {
    const Long ix = WholePixel(fx);
    const Long iy = WholePixel(fy);
    const Single fyBelow = fy + 1.0f;
    const Long iy2 = WholePixel(fyBelow);
    const Single ax = ToSingle(255.0 * (ix + 0.5 - fx));
    const Single bx = ToSingle(255.0 - ax);
    const Single ay = ToSingle(iy + 0.5 - fy);
    const Single by = ToSingle(static_cast<Double>(fyBelow) - iy2 + 0.5);
    BlendLinePixel(ix, iy, RoundedWeight(ax * ay));
    BlendLinePixel(ix + 1, iy, RoundedWeight(bx * ay));
    BlendLinePixel(ix, iy2, RoundedWeight(by * ax));
    BlendLinePixel(ix + 1, iy2, RoundedWeight(by * bx));
}

namespace {

// A quarter of the ellipse from 3 o'clock up to 12, mirrored by the caller.
std::vector<CurveOffset> QuarterEllipseOffsets(const CurveShape& shape) {
    std::vector<CurveOffset> offsets;
    const Single step = LineGS::GetAngleStep(std::max(shape.radiusX, shape.radiusY), shape.thickness);
    for (Single a = 0; a <= kQuarterTurn; a = a + step) {
        offsets.push_back(
            {OffWholeNumber(ToSingle(shape.radiusX * std::cos(static_cast<Double>(a)))),
             OffWholeNumber(ToSingle(shape.radiusY * std::sin(static_cast<Double>(a))))});
    }
    return offsets;
}

// The arc's points from its start angle on, with y pointing down.
std::vector<CurveOffset> ArcOffsets(const CurveShape& shape) {
    std::vector<CurveOffset> offsets;
    const Single step = LineGS::GetAngleStep(std::max(shape.radiusX, shape.radiusY), shape.thickness);
    for (Single a = shape.from; a <= shape.to; a = a + step) {
        const Double fromTop = static_cast<Double>(a) - kQuarterTurnDouble;
        offsets.push_back({OffWholeNumber(ToSingle(shape.radiusX * std::cos(fromTop))),
                           OffWholeNumber(ToSingle(shape.radiusY * std::sin(fromTop)))});
    }
    return offsets;
}

}  // namespace

void LineGS::CircleGP(platform::DrawingSurface& hdc, Long X1, Long Y1, Long RadiusX, Long RadiusY,
                      Long Color, Long Thickness) {
    Begin(hdc, Color);
    const Double x = X1;
    const Double y = Y1;
    const CurveShape shape{RadiusX, RadiusY, Thickness, false, 0, 0};
    for (const auto [dx, dy] : CachedOffsets(shape, QuarterEllipseOffsets)) {
        PlaceCurvePoint(ToSingle(x + dx - 0.5), ToSingle(y - dy - 0.5));
        PlaceCurvePoint(ToSingle(x + dx - 0.5), ToSingle(y + dy - 0.5));
        PlaceCurvePoint(ToSingle(x - dx - 0.5), ToSingle(y + dy - 0.5));
        PlaceCurvePoint(ToSingle(x - dx - 0.5), ToSingle(y - dy - 0.5));
    }
}

void LineGS::ArcGP(platform::DrawingSurface& hdc, Long X1, Long Y1, Long RadiusX, Long RadiusY,
                   Single StartAngle, Single StopAngle, Long Color, Long Thickness) {
    if (StartAngle > StopAngle) StopAngle = StopAngle + 360.0f;
    const Single from = StartAngle * kDegreesToRadians;
    const Single to = StopAngle * kDegreesToRadians;
    Begin(hdc, Color);
    const CurveShape shape{RadiusX, RadiusY, Thickness, true, from, to};
    for (const auto [dx, dy] : CachedOffsets(shape, ArcOffsets)) {
        PlaceCurvePoint(ToSingle(static_cast<Double>(X1) + dx - 0.5),
                        ToSingle(static_cast<Double>(Y1) + dy - 0.5));
    }
}

}  // namespace gaugery
