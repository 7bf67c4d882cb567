// Circles, ellipses, arcs and pies. On a device with pixel memory they are
// rasterised here, centred on a pixel so that they mirror exactly; on other
// devices (the printer) they go through the painter as paths.
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/drawing/ellipse_sector.h"
#include "platform/drawing/qt_pens.h"
#include "platform/drawing/raster.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/errors.h"

namespace platform {

namespace {

// Qt's arc calls take degrees, while Circle's angles are radians.
constexpr Double kDegreesPerRadian = 180.0 / std::numbers::pi;

// One ellipse in device pixels, built by Circle: the centre is the rounded device point, the radii
// are whole pixels, and an empty arc means the whole ellipse.
struct EllipseShape {
    Long centreX;
    Long centreY;
    Double radiusX;  // whole pixels
    Double radiusY;
    std::optional<ArcAngles> arc;  // none: the whole ellipse

    // Circle gives a fill brush only to closed shapes, so an open arc is outline only.
    bool Closed() const { return !arc || arc->IsPie(); }
    Double AngleOf(Long dx, Long dy) const { return ParametricAngle(dx, dy, radiusX, radiusY); }
    // The device pixel on the ellipse at a parametric angle.
    QPoint PointAt(Double angle) const {
        // The y offset is subtracted because device rows grow downwards while angles run
        // counter-clockwise: with radiusY 6, angle pi/2 gives (centreX, centreY - 6).
        return QPoint(centreX + static_cast<int>(std::lround(radiusX * std::cos(angle))),
                      centreY - static_cast<int>(std::lround(radiusY * std::sin(angle))));
    }
};

// NaN, infinities and magnitudes beyond a full turn plus the tolerance raise error 5 before
// anything is drawn.
Double CheckedAngle(Single angle) {
    if (!std::isfinite(angle) || std::fabs(angle) > kArcFullTurn + kArcAngleTolerance) {
        RaiseError(error_number::kInvalidProcedureCall);
    }
    return angle;
}

// Equal angles give the whole turn.
ArcAngles ArcFromAngles(Single start, Single end) {
    const Double from = CheckedAngle(start);
    const Double to = CheckedAngle(end);
    // The arc runs counter-clockwise from |start| to |end|, and a span of zero or less wraps by a
    // full turn: start 3*pi/2 and end pi/2 give -pi + 2*pi = pi.
    Double span = std::fabs(to) - std::fabs(from);
    if (span <= 0) span += kArcFullTurn;
    // A negative angle keeps its magnitude as the position and sets the flag that draws the radius
    // to that end.
    return {std::fabs(from), span, from < 0, to < 0};
}

// The two radii in device pixels: the radius belongs to the longer axis.
std::pair<Double, Double> EllipseRadii(Double radiusPixels, Single aspect) {
    // !(aspect > 0) also rejects NaN. With 100 pixels, aspect 0.5 gives radii (100, 50) and aspect
    // 2 gives (50, 100).
    if (!(aspect > 0) || !std::isfinite(aspect)) RaiseError(error_number::kInvalidProcedureCall);
    if (aspect < 1) return {radiusPixels, radiusPixels * aspect};
    return {radiusPixels / aspect, radiusPixels};
}

OffsetClip ClipAround(QSize device, const EllipseShape& shape) {
    // The device rectangle as offsets from the centre: on a 200 x 100 device with the centre at
    // (50, 40) they run from (-50, -40) to (149, 59).
    return {-shape.centreX, -shape.centreY, device.width() - 1 - shape.centreX,
            device.height() - 1 - shape.centreY};
}

// The fill, row by row, in runs of pixels inside the sector; a solid fill
// straight into memory, a hatched one through the painter.
void RasteriseFill(SurfaceDevice& device, const EllipseShape& shape, const QBrush& brush) {
    const OffsetClip clip = ClipAround(device.PixelSize(), shape);
    const EllipseRows rows(shape.radiusX, shape.radiusY);
    // Runs are inclusive at both ends, hence to + 1 in the memory write and to - from + 1 in the
    // painted width.
    auto fillRun = [&](Long dy, Long from, Long to) {
        const int y = shape.centreY + dy;
        if (brush.style() == Qt::SolidPattern) {
            auto* line = reinterpret_cast<QRgb*>(device.Pixels()->scanLine(y));
            std::fill(line + shape.centreX + from, line + shape.centreX + to + 1,
                      brush.color().rgb());
        } else {
            StartPainting(device).fillRect(QRect(shape.centreX + from, y, to - from + 1, 1), brush);
        }
    };
    const std::optional<SectorTest> sector =
        shape.arc ? std::optional<SectorTest>(std::in_place, *shape.arc, shape.radiusX, shape.radiusY)
                  : std::nullopt;
    // Rows and columns are clamped both to the ellipse and to the device, so every run lies on the
    // surface.
    const Long bottom = std::min(rows.Rows(), clip.bottom);
    for (Long dy = std::max(-rows.Rows(), clip.top); dy <= bottom; ++dy) {
        const Long reach = rows.HalfWidth(dy);
        const Long last = std::min(reach, clip.right);
        const Long first = std::max(-reach, clip.left);
        if (!sector) {
            if (first <= last) fillRun(dy, first, last);
            continue;
        }
        Long runStart = 0;
        bool inRun = false;
        for (Long dx = first; dx <= last; ++dx) {
            // The centre pixel counts as inside whatever the sector test says, so a pie's apex is
            // filled.
            const bool inside = (dx == 0 && dy == 0) || sector->Contains(dx, dy);
            if (inside && !inRun) runStart = dx;
            if (!inside && inRun) fillRun(dy, runStart, dx - 1);
            inRun = inside;
        }
        // A run still open at the last clipped column is flushed here.
        if (inRun) fillRun(dy, runStart, last);
    }
}

void RasteriseOutline(SurfaceDevice& device, const EllipseShape& shape, QRgb colour, Integer width,
                      Integer drawStyle) {
    QImage* pixels = device.Pixels();
    // Dash patterns apply only at width 1; a wider pen is solid here.
    const std::span<const int> pattern =
        width > 1 ? std::span<const int>() : PenStylePattern(drawStyle);
    auto plot = [&](Long dx, Long dy) {
        // plot makes no bounds check of its own; it relies on ForEachOutlinePixel being given the
        // clip around the device.
        reinterpret_cast<QRgb*>(pixels->scanLine(shape.centreY + dy))[shape.centreX + dx] = colour;
    };
    const OffsetClip clip = ClipAround(device.PixelSize(), shape);
    // A solid pen needs an angle only to leave out what lies off the arc.
    if (pattern.empty()) {
        if (!shape.arc) {
            ForEachOutlinePixel(shape.radiusX, shape.radiusY, width, clip, plot);
            return;
        }
        const SectorTest sector(*shape.arc, shape.radiusX, shape.radiusY);
        ForEachOutlinePixel(shape.radiusX, shape.radiusY, width, clip, [&](Long dx, Long dy) {
            if (sector.Contains(dx, dy)) plot(dx, dy);
        });
        return;
    }
    const Double start = shape.arc ? shape.arc->start : 0.0;
    // The larger radius turns radians into pixels along the curve: at radius 20, a pixel 0.5
    // radian past the start is step 10 of the pattern.
    const Double pixelsPerRadian = std::max(shape.radiusX, shape.radiusY);
    ForEachOutlinePixel(shape.radiusX, shape.radiusY, width, clip, [&](Long dx, Long dy) {
        const Double angle = shape.AngleOf(dx, dy);
        if (shape.arc && !shape.arc->Contains(angle)) return;
        // Adding a full turn before fmod keeps the distance non-negative for pixels whose angle
        // lies below the start.
        const Double along = std::fmod(angle - start + kArcFullTurn, kArcFullTurn);
        if (PatternDrawsStep(pattern, static_cast<Long>(along * pixelsPerRadian))) plot(dx, dy);
    });
}

QPainterPath EllipsePath(const QRectF& bounds, const std::optional<ArcAngles>& arc) {
    QPainterPath path;
    if (!arc) {
        path.addEllipse(bounds);
        return path;
    }
    const Double startDegrees = arc->start * kDegreesPerRadian;
    // arcTo joins the current point to the arc's start with a straight line, so starting at the
    // centre draws the radius to the start.
    if (arc->radiusToStart) {
        path.moveTo(bounds.center());
    } else {
        path.arcMoveTo(bounds, startDegrees);
    }
    path.arcTo(bounds, startDegrees, arc->span * kDegreesPerRadian);
    if (arc->radiusToEnd) path.lineTo(bounds.center());
    if (arc->IsPie()) path.closeSubpath();
    return path;
}

// Devices without pixel memory: the painter's own ellipse.
void PaintEllipse(SurfaceDevice& device, const EllipseShape& shape, const std::optional<QPen>& pen,
                  const QBrush& fill) {
    // The bounds are shifted by the pen's offset, as StrokeSegment and Polygon shift their points.
    const double offset = PixelOffsetFor(pen);
    const QRectF bounds(shape.centreX + offset - shape.radiusX,
                        shape.centreY + offset - shape.radiusY, 2 * shape.radiusX,
                        2 * shape.radiusY);
    QPainter& painter = StartPainting(device);
    painter.setPen(pen.value_or(QPen(Qt::NoPen)));
    painter.setBrush(fill);
    painter.drawPath(EllipsePath(bounds, shape.arc));
}

}  // namespace

void DrawingSurface::Circle(Single x, Single y, Single radius, std::optional<Long> colour,
                            std::optional<Single> start, std::optional<Single> end, Single aspect) {
    const Long plain = ResolveColourArgument(colour.value_or(foreColor_));
    const auto [radiusX, radiusY] =
        EllipseRadii(std::fabs(static_cast<Double>(radius) / unitsPerPixelX_), aspect);
    // nearbyint rounds halves to even under the default rounding mode, matching the rule for
    // points.
    EllipseShape shape{ToDeviceX(x), ToDeviceY(y), std::nearbyint(radiusX), std::nearbyint(radiusY),
                       std::nullopt};
    // Giving either angle makes an arc; the one left out counts as 0.
    if (start.has_value() || end.has_value())
        shape.arc = ArcFromAngles(start.value_or(0), end.value_or(0));
    const QBrush fill = shape.Closed() ? FillBrush(ResolveColourArgument(fillColor_), fillStyle_)
                                       : QBrush(Qt::NoBrush);
    const std::optional<QPen> pen = OutlinePen(plain, drawWidth_, drawStyle_);
    // Every error is raised above, so a rejected angle or aspect leaves the current point
    // unchanged.
    currentX_ = x;
    currentY_ = y;
    if (device_->Pixels() == nullptr) {
        PaintEllipse(*device_, shape, pen, fill);
        return;
    }
    // The fill goes first so the outline is drawn over its edge.
    if (fill.style() != Qt::NoBrush) RasteriseFill(*device_, shape, fill);
    if (!pen) return;
    RasteriseOutline(*device_, shape, ToQRgb(plain), drawWidth_, drawStyle_);
    // Only arcs have radii; each is stroked like a Line from the centre to the rounded point at
    // that angle.
    if (!shape.arc) return;
    const QPoint centre(shape.centreX, shape.centreY);
    if (shape.arc->radiusToStart) {
        const QPoint to = shape.PointAt(shape.arc->start);
        StrokeSegment(centre.x(), centre.y(), to.x(), to.y(), plain);
    }
    if (shape.arc->radiusToEnd) {
        const QPoint to = shape.PointAt(shape.arc->start + shape.arc->span);
        StrokeSegment(centre.x(), centre.y(), to.x(), to.y(), plain);
    }
}

}  // namespace platform
