#pragma once
// Qt side of fonts: a FontHandle's attributes realised as a QFont at a pixel
// size, with its metrics. Realised fonts are cached per thread by attributes
// and pixel size, so measuring and drawing the same font again reuses them.
// Include only from .cpp files.
#include <QFont>
#include <QFontMetrics>
#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/drawing/font.h"

namespace platform {

struct RealisedFont {
    explicit RealisedFont(QFont qfont) : font(std::move(qfont)), metrics(font) {}

    QFont font;
    QFontMetrics metrics;
};

// The installed face drawn for a font name: the old standard faces map to
// their metric-compatible Liberation faces; any other name is asked for as is.
QString InstalledFaceName(std::string_view name);

// Pixel size of a font of `points` on a device of `dotsPerInch`: the nearest
// whole pixel, at least 1 (fonts were realised at whole pixel heights).
int FontPixelSize(Single points, int dotsPerInch);

// The realised font for these attributes at this pixel size, from the cache.
std::shared_ptr<const RealisedFont> RealiseFont(const FontAttributes& attributes, int pixelSize);

// How many fonts were realised on this thread (not found in the cache): lets
// tests see that measuring again reuses the cached font.
std::size_t RealisedFontCount();

}  // namespace platform
