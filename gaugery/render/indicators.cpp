/*
 * Draws a dial's row of indicator symbols. DrawIndicators places the row with IndicatorRowOf and
 * hands indicators 1 to IndicatorCount in turn to DrawIndicatorSymbol, which picks a shape by the
 * indicator's Value. Positive codes draw in the positive shift colour and negative ones in the
 * negative; codes 0 and 11 draw in black. Codes 2 and -2 fill the triangle that 1 and -1 leave
 * open. Every shape is sized from a SymbolCell built from the dial's symbol width, height and
 * size.
 */
#include "gaugery/render/indicators.h"

#include <algorithm>
#include <utility>

#include "gaugery/render/colour_shading.h"
#include "gaugery/render/triangles.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

using platform::CLng;
using platform::Int;

constexpr Long kBlack = 0;

Single S(Long v) { return static_cast<Single>(v); }

void DrawTriangle(Destination& dest, Long x, Long y, const SymbolCell& c, bool up, bool filled,
                  Long colour) {
    dest->SetFillStyle(filled ? platform::fill_style::kSolid : platform::fill_style::kTransparent);
    dest->SetFillColor(colour);
    dest->SetForeColor(colour);
    // Pointing up puts the base hB below the centre and the apex hB above it, so the triangle
    // spans 2hA across and 2hB down.
    const Long base = up ? y + c.hB : y - c.hB;
    const Long apex = up ? y - c.hB : y + c.hB;
    DrawFilledTriangle(dest, S(x - c.hA), S(base), S(x + c.hA), S(base), S(x), S(apex), false);
    dest->SetFillStyle(platform::fill_style::kTransparent);
}

void DrawSquareSymbol(Destination& dest, Long x, Long y, const SymbolCell& c, Long colour) {
    dest->Line(S(x - c.r), S(y - c.r), S(x + c.r), S(y + c.r), colour,
               platform::LineShape::kFilledBox);
}

void DrawTeeSymbol(Destination& dest, Long x, Long y, const SymbolCell& c, Long colour) {
    dest->Line(S(x), S(y + c.hB), S(x), S(y - c.hB), colour);
    dest->Line(S(x - c.tA), S(y - c.hB), S(x + c.tA), S(y - c.hB), colour);
    dest->PSet(S(x - c.tA), S(y - c.hB), colour);
    dest->PSet(S(x + c.tA), S(y - c.hB), colour);
    dest->PSet(S(x), S(y + c.hB), colour);
}

void DrawCrossSymbol(Destination& dest, Long x, Long y, const SymbolCell& c) {
    // Two diagonals of a square with side 2r; the loop then sets each of its four corner points.
    dest->Line(S(x - c.r), S(y + c.r), S(x + c.r), S(y - c.r), kBlack);
    dest->Line(S(x - c.r), S(y - c.r), S(x + c.r), S(y + c.r), kBlack);
    for (const auto& [dx, dy] : {std::pair{-1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
        dest->PSet(S(x + dx * c.r), S(y + dy * c.r), kBlack);
    }
}

// The ring four points across and down without its corners, for the 7-pixel
// cell on screen, where a circle of radius 1 would be too small and 2 too big.
void DrawEightPointRing(Destination& dest, Long x, Long yc, Long colour) {
    // The points span x-1 to x+2 and yc-1 to yc+2, so the ring sits half a point right of and
    // below (x, yc).
    static constexpr std::pair<int, int> kPoints[] = {{0, -1}, {1, -1}, {2, 0}, {-1, 0},
                                                      {-1, 1}, {2, 1},  {1, 2}, {0, 2}};
    for (const auto& [dx, dy] : kPoints) dest->PSet(S(x + dx), S(yc + dy), colour);
}

void DrawPixelSymbol(clsDial& dial, Destination& dest, Long x, Long y, int kind, Long colour) {
    const SymbolCell cell = SymbolCellOf(dial.IndicatorSymbolWidth(), dial.IndicatorSymbolHeight(),
                                         dial.IndicatorSymbolSize());
    const Long a = cell.hA;
    const Long b = cell.hB;
    // c is half the symbol height, but no more than hA. The radius is Int((c - 1) / 2), and half
    // records a fraction of at least 0.5. Example: height 8 and hA 4 give c 4, q 1.5, radius 1 and
    // half true.
    const Long c = std::min<Long>(static_cast<Long>(Int(dial.IndicatorSymbolHeight() / 2.0)), a);
    const Single q = static_cast<Single>((c - 1) / 2.0);
    Long radius = static_cast<Long>(Int(q));
    bool half = Int(q + 0.5) != Int(q);
    const bool pictureBox = dest.IsPictureBox();
    // On a picture box the radius is at least 1 and the half is dropped; on screen the radius is
    // at least one screen pixel in device units.
    if (pictureBox && radius < 1) {
        radius = 1;
        half = false;
    } else if (!pictureBox) {
        const Double least = dest.ScreenPixelsInDevice(1);
        if (radius < least) radius = CLng(least);
    }
    Long yc = y;
    // Kind 1 lifts the centre so the circle's top meets the cell top y - b, and kind -1 lowers it
    // to the cell bottom; kind 0 stays centred.
    if (kind == 1) yc = CLng(static_cast<Double>(y - b + radius));
    if (kind == -1) yc = CLng(static_cast<Double>(y + b - radius));
    const Long shade = DarkenColour(dial.InheritedDialBackColour(), 0.25f);
    // The shaded baseline across the cell is two wide on screen; the width goes back to 1 before
    // the circle or ring is drawn.
    dest->SetDrawWidth(pictureBox ? 1 : 2);
    dest->Line(S(x - a), S(y), S(x + a), S(y), shade);
    dest->PSet(S(x + a), S(y), shade);
    dest->SetDrawWidth(1);
    if (pictureBox && half && radius == 1) {
        // The ring reaches two points below its yc but only one above, so for the bottom symbol it
        // moves up one to stay inside the cell.
        if (kind == -1) yc = yc - 1;
        DrawEightPointRing(dest, x, yc, colour);
        return;
    }
    dest->SetFillStyle(platform::fill_style::kTransparent);
    dest->Circle(S(x), S(yc), S(radius), colour);
    dest->SetFillStyle(platform::fill_style::kTransparent);
}

void DrawNonSignificantSymbol(clsDial& dial, Destination& dest, Long x, Long y,
                              const SymbolCell& c) {
    // With this setting, code 0 becomes the black pixel symbol centred in the cell; otherwise it
    // is a black diamond through the four points r from the centre.
    if (dest.Settings().SingleEmptyTrianglesNotSignificant) {
        DrawPixelSymbol(dial, dest, x, y, 0, kBlack);
        return;
    }
    dest->SetForeColor(kBlack);
    dest->Line(S(x), S(y - c.r), S(x + c.r), S(y));
    dest->Line(S(x + c.r), S(y), S(x), S(y + c.r));
    dest->Line(S(x), S(y + c.r), S(x - c.r), S(y));
    dest->Line(S(x - c.r), S(y), S(x), S(y - c.r));
}

}  // namespace

IndicatorRow IndicatorRowOf(Long width, Long yPosition, Long height, Integer count,
                            Integer symbolWidth) {
    IndicatorRow row;
    // Example: width 100, 3 symbols and symbol width 8 give spacing 25 and half 50, so the centres
    // fall 25 left of, on, and 25 right of X_Position. The spacing never drops below symbolWidth +
    // 2.
    row.spacing = platform::IntDiv(width, count + 1.0);
    if (row.spacing < symbolWidth + 2) row.spacing = symbolWidth + 2;
    row.half = CLng((count + 1.0) / 2.0 * row.spacing);
    row.y = CLng(yPosition + 0.38 * height);
    return row;
}

SymbolCell SymbolCellOf(Integer symbolWidth, Integer symbolHeight, Integer symbolSize) {
    // hA, hB and r are halves rounded up at .5, while tA is the half width rounded down, so width
    // 7 gives hA 4 and tA 3.
    return {static_cast<Long>(Int(symbolWidth / 2.0 + 0.5)),
            static_cast<Long>(Int(symbolHeight / 2.0 + 0.5)),
            static_cast<Long>(Int(symbolWidth / 2.0)),
            static_cast<Long>(Int(symbolSize / 2.0 + 0.5))};
}

void DrawIndicatorSymbol(clsDial& dial, Destination& dest, const clsIndicator& indicator, Long x,
                         Long y) {
    const SymbolCell cell = SymbolCellOf(dial.IndicatorSymbolWidth(), dial.IndicatorSymbolHeight(),
                                         dial.IndicatorSymbolSize());
    const Integer code = indicator.Value();
    const Long positive = indicator.PositiveShiftColour();
    const Long negative = indicator.NegativeShiftColour();
    switch (code) {
        case 0:
            DrawNonSignificantSymbol(dial, dest, x, y, cell);
            break;
        case 1:
        case 2:
            DrawTriangle(dest, x, y, cell, true, code == 2, positive);
            break;
        case -1:
        case -2:
            DrawTriangle(dest, x, y, cell, false, code == -2, negative);
            break;
        case 3:
            DrawSquareSymbol(dest, x, y, cell, positive);
            break;
        case -3:
            DrawSquareSymbol(dest, x, y, cell, negative);
            break;
        case 4:
            DrawTeeSymbol(dest, x, y, cell, positive);
            break;
        case -4:
            DrawTeeSymbol(dest, x, y, cell, negative);
            break;
        case 5:
            DrawPixelSymbol(dial, dest, x, y, 1, positive);
            break;
        case -5:
            DrawPixelSymbol(dial, dest, x, y, -1, negative);
            break;
        case 11:
            DrawCrossSymbol(dest, x, y, cell);
            break;
        default:
            break;  // 6 to 10 and unknown codes leave the place empty
    }
}

void DrawIndicators(clsDial& dial, Destination& dest) {
    const Integer count = dial.IndicatorCount();
    const IndicatorRow row = IndicatorRowOf(dial.Width(), dial.Y_Position(), dial.Height(), count,
                                            dial.IndicatorSymbolWidth());
    if (dest.IsPictureBox()) dest->SetDrawWidth(1);
    for (Integer i = 1; i <= count; ++i) {
        const Long x = dial.X_Position() + i * row.spacing - row.half;
        DrawIndicatorSymbol(dial, dest, *dial.Indicator(i), x, row.y);
    }
}

}  // namespace gaugery
