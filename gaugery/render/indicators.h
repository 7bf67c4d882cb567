#pragma once
// The row of indicator symbols below the centre of a dial: one symbol per
// indicator, left to right, its shape and colour given by the indicator's code.
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// Where the row goes: the spacing of the symbols, the offset of the first
// from the dial's centre (centre i is X_Position + i x spacing - half) and the
// row's Y.
struct IndicatorRow {
    Long spacing = 0;
    Long half = 0;
    Long y = 0;
};
IndicatorRow IndicatorRowOf(Long width, Long yPosition, Long height, Integer count,
                            Integer symbolWidth);

// Half sizes of a symbol's cell for a symbol width (height = width + 1).
struct SymbolCell {
    Long hA = 0;  // half width (triangles, pixel symbol)
    Long hB = 0;  // half height (triangles, T, pixel symbol)
    Long tA = 0;  // half bar of the T
    Long r = 0;   // square, cross, diamond
};
SymbolCell SymbolCellOf(Integer symbolWidth, Integer symbolHeight, Integer symbolSize);

// Draws the dial's row of symbols.
void DrawIndicators(clsDial& dial, Destination& dest);

// One symbol of `code` centred on (x, y), as the row draws it.
void DrawIndicatorSymbol(clsDial& dial, Destination& dest, const clsIndicator& indicator, Long x,
                         Long y);

}  // namespace gaugery
