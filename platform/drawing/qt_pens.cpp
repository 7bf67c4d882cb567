/*
 * Turns the surface's colour and style properties into Qt pens and brushes, and prepares the
 * painter. A drawing call resolves its colour argument, builds its pen and brush from that colour,
 * and uses PixelOffsetFor to place its shapes for that pen. It then gets its painter through
 * StartPainting, which resets the hints and the composition mode every time, because a device may
 * keep one painter open across calls.
 */
#include "platform/drawing/qt_pens.h"

#include <QList>

#include "platform/drawing/colour.h"
#include "platform/drawing/raster.h"
#include "platform/runtime/errors.h"

namespace platform {

Long ResolveColourArgument(Long colour) {
    const std::optional<Long> plain = TranslateOleColour(colour);
    // Unlike the property setters, a colour argument that does not translate raises error 5
    // without a property name.
    if (!plain) RaiseError(error_number::kInvalidProcedureCall);
    return *plain;
}

QColor ToQColor(Long plainColour) { return QColor::fromRgb(ToQRgb(plainColour)); }

std::optional<QPen> OutlinePen(Long plainColour, Integer width, Integer drawStyle) {
    if (drawStyle == draw_style::kInvisible) return std::nullopt;
    QPen pen(ToQColor(plainColour));
    // Wide pens return before any dash pattern is applied, so they are always solid, whatever the
    // draw style.
    if (width > 1) {
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    pen.setWidth(1);
    // A cosmetic pen stays one device pixel wide under any transform.
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const std::span<const int> pattern = PenStylePattern(drawStyle);
    // Qt measures dash entries in pen widths, and at width 1 those are pixels. kDash, for example,
    // draws 18 pixels and then skips 6.
    if (!pattern.empty()) pen.setDashPattern(QList<qreal>(pattern.begin(), pattern.end()));
    return pen;
}

QBrush FillBrush(Long plainColour, Integer fillStyle) {
    static constexpr Qt::BrushStyle kStyles[] = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
    };
    // Entry n of kStyles is the brush for fill style n. The range check keeps any other value from
    // indexing past the table and gives no brush instead.
    if (fillStyle < 0 || fillStyle > fill_style::kDiagonalCross) return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(plainColour), kStyles[fillStyle]);
}

double PixelOffsetFor(const std::optional<QPen>& pen) {
    // An invisible style (no pen) is placed on pixel centres, like a wide pen.
    return pen && pen->isCosmetic() ? 0.0 : 0.5;
}

QPainter& StartPainting(SurfaceDevice& device) {
    QPainter& painter = device.Painter();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBackgroundMode(Qt::TransparentMode);
    return painter;
}

bool IsOnDevice(const SurfaceDevice& device, Long x, Long y) {
    const QSize size = device.PixelSize();
    // The test uses the device's reported size, not the image's at-least-1x1 size, so a surface of
    // no size has no pixels.
    return x >= 0 && y >= 0 && x < size.width() && y < size.height();
}

}  // namespace platform
