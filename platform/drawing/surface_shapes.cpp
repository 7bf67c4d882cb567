// Lines, boxes, points, polygons and flood fills of the surface.
#include <QPolygon>
#include <QPolygonF>
#include <algorithm>
#include <vector>

#include "platform/drawing/qt_pens.h"
#include "platform/drawing/raster.h"
#include "platform/drawing/surface.h"

namespace platform {

namespace {

// Pixels that a one-pixel line in a pen style draws, straight into memory.
void RasteriseSegment(QImage& pixels, Long x1, Long y1, Long x2, Long y2, QRgb colour,
                      std::span<const int> pattern) {
    const int width = pixels.width();
    const int height = pixels.height();
    // Pixels off the image are skipped, and the step index decides through the dash pattern
    // whether a pixel is drawn.
    ForEachLinePixel(x1, y1, x2, y2, [&](Long x, Long y, Long step) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        if (!PatternDrawsStep(pattern, step)) return;
        reinterpret_cast<QRgb*>(pixels.scanLine(y))[x] = colour;
    });
}

// Scanline fill with an explicit stack: each popped seed is widened left and right while pixels
// are inside, that run is filled, and every inside pixel in the rows above and below is pushed.
void FloodFillPixels(QImage& pixels, QPoint start, QRgb fill, auto inside) {
    std::vector<QPoint> pending{start};
    const int width = pixels.width();
    const int height = pixels.height();
    auto pixelAt = [&](int x, int y) -> QRgb& {
        return reinterpret_cast<QRgb*>(pixels.scanLine(y))[x];
    };
    while (!pending.empty()) {
        const QPoint seed = pending.back();
        pending.pop_back();
        // A seed may have been filled since it was pushed; skipping it relies on filled pixels no
        // longer testing inside, which both callers ensure, or the loop would never end.
        if (!inside(pixelAt(seed.x(), seed.y()))) continue;
        int left = seed.x();
        int right = seed.x();
        while (left > 0 && inside(pixelAt(left - 1, seed.y()))) --left;
        while (right + 1 < width && inside(pixelAt(right + 1, seed.y()))) ++right;
        for (int x = left; x <= right; ++x) pixelAt(x, seed.y()) = fill;
        for (int y : {seed.y() - 1, seed.y() + 1}) {
            if (y < 0 || y >= height) continue;
            for (int x = left; x <= right; ++x) {
                if (inside(pixelAt(x, y))) pending.emplace_back(x, y);
            }
        }
    }
}

}  // namespace

// --- Lines and boxes -------------------------------------------------------------

void DrawingSurface::StrokeSegment(Long x1, Long y1, Long x2, Long y2, Long plainColour) {
    const std::optional<QPen> pen = OutlinePen(plainColour, drawWidth_, drawStyle_);
    if (!pen) return;
    // A cosmetic pen on a device with pixel memory is rasterised straight into memory with the
    // style's pattern; everything else goes through the painter.
    if (pen->isCosmetic()) {
        if (QImage* pixels = device_->Pixels()) {
            RasteriseSegment(*pixels, x1, y1, x2, y2, ToQRgb(plainColour),
                             PenStylePattern(drawStyle_));
            return;
        }
    }
    QPainter& painter = StartPainting(*device_);
    painter.setPen(*pen);
    const double offset = PixelOffsetFor(pen);
    painter.drawLine(QPointF(x1 + offset, y1 + offset), QPointF(x2 + offset, y2 + offset));
}

void DrawingSurface::DrawBox(Long x1, Long y1, Long x2, Long y2, Long plainColour,
                             LineShape shape) {
    // Corners are ordered first so the inclusive QRect is valid: (10, 5) to (2, 8) gives left 2,
    // right 10, top 5, bottom 8, a 9 x 4 pixel box.
    const Long left = std::min(x1, x2);
    const Long right = std::max(x1, x2);
    const Long top = std::min(y1, y2);
    const Long bottom = std::max(y1, y2);
    const QRect inclusive(QPoint(left, top), QPoint(right, bottom));
    const bool filled = shape == LineShape::kFilledBox;
    const QBrush fill = filled ? QBrush(ToQColor(plainColour))
                               : FillBrush(ResolveColourArgument(fillColor_), fillStyle_);
    if (fill.style() != Qt::NoBrush) StartPainting(*device_).fillRect(inclusive, fill);
    const std::optional<QPen> pen =
        OutlinePen(plainColour, drawWidth_, filled ? draw_style::kSolid : drawStyle_);
    // With a cosmetic pen a BF box is already covered by its fill; a wider pen still strokes the
    // edge.
    if (!pen || (filled && pen->isCosmetic())) return;
    if (pen->isCosmetic()) {
        // A box collapsed to one pixel is set as that pixel.
        if (left == right && top == bottom) {
            StartPainting(*device_).fillRect(inclusive, ToQColor(plainColour));
            return;
        }
        // Each side starts on the corner where the previous one ended; as a line leaves out its
        // end point, each corner is drawn once.
        StrokeSegment(left, top, right, top, plainColour);
        StrokeSegment(right, top, right, bottom, plainColour);
        StrokeSegment(right, bottom, left, bottom, plainColour);
        StrokeSegment(left, bottom, left, top, plainColour);
        return;
    }
    QPainter& painter = StartPainting(*device_);
    QPen boxPen = *pen;
    boxPen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(boxPen);
    painter.setBrush(Qt::NoBrush);
    // The half-pixel shift puts the stroke through the centres of the corner pixels, and mitred
    // joins keep its corners square.
    painter.drawRect(QRectF(left + 0.5, top + 0.5, right - left, bottom - top));
}

void DrawingSurface::Line(Single x1, Single y1, Single x2, Single y2, std::optional<Long> colour,
                          LineShape shape) {
    const Long plain = ResolveColourArgument(colour.value_or(foreColor_));
    const Long deviceX1 = ToDeviceX(x1);
    const Long deviceY1 = ToDeviceY(y1);
    const Long deviceX2 = ToDeviceX(x2);
    const Long deviceY2 = ToDeviceY(y2);
    if (shape == LineShape::kLine) {
        StrokeSegment(deviceX1, deviceY1, deviceX2, deviceY2, plain);
    } else {
        DrawBox(deviceX1, deviceY1, deviceX2, deviceY2, plain, shape);
    }
    // The current point keeps the scale-unit end, not the rounded device pixel, so chained LineTo
    // calls gather no rounding.
    currentX_ = x2;
    currentY_ = y2;
}

void DrawingSurface::LineTo(Single x2, Single y2, std::optional<Long> colour, LineShape shape) {
    Line(currentX_, currentY_, x2, y2, colour, shape);
}

// --- Points --------------------------------------------------------------------

void DrawingSurface::PSet(Single x, Single y, std::optional<Long> colour) {
    const Long plain = ResolveColourArgument(colour.value_or(foreColor_));
    const Long deviceX = ToDeviceX(x);
    const Long deviceY = ToDeviceY(y);
    // The current point moves before drawing, even when the pixel falls off the surface.
    currentX_ = x;
    currentY_ = y;
    // Width 1 with pixel memory goes through SetPixel, width 1 without it is a 1 x 1 rectangle,
    // and wider pens draw a disc.
    if (drawWidth_ <= 1 && device_->Pixels() != nullptr) {
        SetPixel(deviceX, deviceY, plain);
        return;
    }
    QPainter& painter = StartPainting(*device_);
    if (drawWidth_ <= 1) {
        painter.fillRect(QRect(deviceX, deviceY, 1, 1), ToQColor(plain));
        return;
    }
    const double diameter = drawWidth_;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(plain));
    // The disc is centred on the pixel's centre: width 4 at device (10, 10) covers 8.5 to 12.5 on
    // both axes.
    painter.drawEllipse(
        QRectF(deviceX + 0.5 - diameter / 2, deviceY + 0.5 - diameter / 2, diameter, diameter));
}

Long DrawingSurface::Point(Single x, Single y) {
    const Long deviceX = ToDeviceX(x);
    const Long deviceY = ToDeviceY(y);
    // -1 covers both a device without pixel memory and a point off it, so GetPixel only sees
    // points on the device.
    if (device_->Pixels() == nullptr || !IsOnDevice(*device_, deviceX, deviceY)) return -1;
    return GetPixel(deviceX, deviceY);
}

// --- Polygons and flood fills -------------------------------------------------------

void DrawingSurface::Polygon(std::span<const DevicePoint> points) {
    if (points.empty()) return;
    const std::optional<QPen> pen =
        OutlinePen(ResolveColourArgument(foreColor_), drawWidth_, drawStyle_);
    // Without a pen the polygon is only filled, shifted by the same offset as the other shapes.
    const double offset = PixelOffsetFor(pen);
    QPolygonF polygon;
    for (const DevicePoint& point : points) polygon << QPointF(point.x + offset, point.y + offset);
    QPainter& painter = StartPainting(*device_);
    painter.setPen(pen.value_or(QPen(Qt::NoPen)));
    painter.setBrush(FillBrush(ResolveColourArgument(fillColor_), fillStyle_));
    painter.drawPolygon(polygon, Qt::OddEvenFill);
}

void DrawingSurface::FillPolygon(std::span<const DevicePoint> points, Long colour) {
    if (points.empty()) return;
    const Long plain = ResolveColourArgument(colour);
    QPolygon polygon;
    for (const DevicePoint& point : points) polygon << QPoint(point.x, point.y);
    QPainter& painter = StartPainting(*device_);
    // Outline and fill share the colour, so the edge pixels get it too.
    painter.setPen(*OutlinePen(plain, 1, draw_style::kSolid));
    painter.setBrush(ToQColor(plain));
    painter.drawPolygon(polygon, Qt::OddEvenFill);
}

void DrawingSurface::FloodFill(Long x, Long y, Long colour, std::optional<Long> border) {
    const QRgb fill = ToQRgb(ResolveColourArgument(colour));
    QImage* pixels = device_->Pixels();
    if (pixels == nullptr || !IsOnDevice(*device_, x, y)) return;
    // Pixels are compared in the memory's QRgb form, so the fill and border colours are converted
    // before reading.
    const QRgb seed = reinterpret_cast<const QRgb*>(pixels->constScanLine(y))[x];
    if (border) {
        const QRgb edge = ToQRgb(ResolveColourArgument(*border));
        // Leaving the fill colour out of inside is what stops filled pixels being revisited.
        FloodFillPixels(*pixels, QPoint(x, y), fill,
                        [&](QRgb pixel) { return pixel != edge && pixel != fill; });
    } else if (seed != fill) {
        FloodFillPixels(*pixels, QPoint(x, y), fill, [&](QRgb pixel) { return pixel == seed; });
    }
}

void DrawingSurface::FloodFillSurface(Long x, Long y, Long colour) {
    FloodFill(x, y, colour, std::nullopt);
}

// The border comes before the fill colour in the arguments.
void DrawingSurface::FloodFillBorder(Long x, Long y, Long border, Long colour) {
    FloodFill(x, y, colour, border);
}

}  // namespace platform
