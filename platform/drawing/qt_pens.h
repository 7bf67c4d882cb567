#pragma once
// Qt pens, brushes and painter set-up shared by the surface's drawing calls.
// Internal to the drawing folder.
#include <QBrush>
#include <QPainter>
#include <QPen>
#include <optional>

#include "platform/drawing/qt_surface.h"

namespace platform {

// The plain colour of a colour argument; one that does not translate raises
// error 5.
Long ResolveColourArgument(Long colour);
QColor ToQColor(Long plainColour);

// The pen of the old platform: one pixel wide (cosmetic, flat ends, the
// style's dash pattern) or wider (solid, round ends and joins); nullopt for
// the invisible style.
std::optional<QPen> OutlinePen(Long plainColour, Integer width, Integer drawStyle);
// The fill of FillStyle; Qt::NoBrush for transparent.
QBrush FillBrush(Long plainColour, Integer fillStyle);

// Where shapes sit for a pen: a one-pixel pen draws a point (x, y) on pixel
// (x, y) itself; filled areas and wide pens are placed on pixel centres.
double PixelOffsetFor(const std::optional<QPen>& pen);

// The device's painter, aliased, with plain source-over painting.
QPainter& StartPainting(SurfaceDevice& device);

// Whether (x, y) is a pixel of the device.
bool IsOnDevice(const SurfaceDevice& device, Long x, Long y);

}  // namespace platform
