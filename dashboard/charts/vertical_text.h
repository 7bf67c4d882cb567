#pragma once
// Text turned by 90 degrees, reading from bottom to top, on a picture or a
// printer page: the foot of the text at y, its glyphs to the right of
// x + offset by the text height.
//
// The screen always uses the surface's turned text. On a printer the
// "VerticalPrintingOption" setting chooses: 0 turned text as well; 1 the text
// drawn into a work picture, turned pixel by pixel and put on as one block; 2
// and any other value the turned picture drawn as short lines, one per run of
// equal-coloured pixels, so nothing under the text is covered.
#include <string_view>

#include "gaugery/render/destination.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/types.h"

namespace dashboard::charts {

using platform::Integer;
using platform::Long;
using platform::Single;

inline constexpr Integer kTurnedFontOption = 0;
inline constexpr Integer kTurnedBlockOption = 1;
inline constexpr Integer kTurnedLinesOption = 2;

// The option as a whole number: 2 when missing, empty or out of range.
Integer GetVerticalPrintingOption();

// Makes the surface's text turned upward; cannot fail, so always false (no
// fall-back needed). Each call is paired with one RestoreFont.
bool SelectRotatedFont(platform::DrawingSurface& surface);
void RestoreFont(platform::DrawingSurface& surface);

// The two hidden work pictures the bitmap way draws in.
struct WorkPictures {
    platform::ImageSurface& first;
    platform::ImageSurface& second;
};

struct VerticalTextPlace {
    Single x = 0;
    Single y = 0;
    Single offsetX = 0;  // the chart's left margin
};

void PrintVertical(platform::DrawingSurface& objTarget, const VerticalTextPlace& place,
                   std::string_view text, Long colour, const WorkPictures& pictures,
                   bool blnIsPrinter, bool blnBlackWhite,
                   const gaugery::TextMeasure& measure = gaugery::SurfaceTextMeasure());

// The bitmap way with the option given (1: one block; else lines). The block
// is also used off the printer.
void PrintVerticalByBitmap(platform::DrawingSurface& objTarget, const VerticalTextPlace& place,
                           std::string_view text, Long colour, const WorkPictures& pictures,
                           bool blnIsPrinter, Integer option);

// Turns the source a quarter counter-clockwise into the destination (its left
// edge becomes the bottom); the destination takes the source's back colour
// and only pixels of other colours are copied.
void RotatePicture90(platform::ImageSurface& source, platform::ImageSurface& destination);

}  // namespace dashboard::charts
