#pragma once
// Filled triangles and four-cornered arrow heads, drawn as one polygon in the
// destination's device pixels with its current pen (ForeColor, DrawWidth) and
// fill (FillColor, FillStyle), which the callers set first.
#include "gaugery/render/destination.h"

namespace gaugery {

// Smoothing is asked for by `smooth` and happens on a smooth destination only:
// the three edges are then drawn again as smooth lines in ForeColor.
void DrawFilledTriangle(Destination& dest, Single X1, Single Y1, Single X2, Single Y2, Single X3,
                        Single Y3, bool smooth);
// Four corners, smoothed wherever the destination is smooth, and then only the
// edges from corner 2 to 3 and from corner 4 to 1.
void DrawLabelTriangle(Destination& dest, Single X1, Single Y1, Single X2, Single Y2, Single X3,
                       Single Y3, Single X4, Single Y4);

}  // namespace gaugery
