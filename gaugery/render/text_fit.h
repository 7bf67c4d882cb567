#pragma once
// Fitting a text into a polygonal region: the largest size (in half points)
// and line spacing at which it fits, broken at words, each line centred on an
// axis as far as the region allows, at the best of the heights it could
// start at. Also the line breaker and the small polygon routines it uses.
// Texts are the runtime's byte strings; widths are measured on prefixes.
#include <string>
#include <string_view>
#include <vector>

#include "gaugery/model/model_types.h"
#include "gaugery/render/destination.h"

namespace gaugery {

using Region = std::vector<CoOrdinate>;

// The first line of `text` that fits `width`: up to the separator ("" means
// CR); when too wide, cut where it stops fitting, at a word boundary when
// breakAtWords (never inside a word, an opening bracket moved on to the next
// line). "" when the width is 0, the text empty or its first character alone
// too wide.
std::string BreakTextIntoLines(Destination& dest, std::string_view text, std::string_view separator,
                               Single width, bool breakAtWords);

// Word characters: a-z and 0-9 in either case, the non-breaking space, every
// other Windows-1252 letter in either case, the superscripts 1-3 and ª ° µ º.
bool IsWordCharacter(char c);

CoOrdinate GetMinCorner(const Region& region);
CoOrdinate GetMaxCorner(const Region& region);
// Where a horizontal line at y meets the region's edges (0 and 0 when it meets none).
void GetPolygonSpanAtY(const Region& region, Double y, Double& left, Double& right);
Double DistanceFromPointToLine(const CoOrdinate& point, Double m, Double c, bool vertical,
                               Double verticalX);

// Fits and prints `text` (the destination's font and ForeColor set by the
// caller, its size the largest allowed) into `region` on the axis from `a`
// towards `b`, and returns the box of the whole text and of every line. The
// font size is left at the size chosen. A text that yields no line prints
// nothing and gives the region of row 0 only, an empty box at `a`.
void AutoFitText(Destination& dest, std::string_view text, const Region& region,
                 const CoOrdinate& a, const CoOrdinate& b, TextRegion& result,
                 bool ignoreLineBreaks);

}  // namespace gaugery
