#pragma once
// The parts of the picture that belong to the dashboard as a whole: the title
// at the top, the logos in the chosen corners, the frame round the drawing
// area, and in the middle of the ellipse a coloured ring with the central
// text inside.
#include "gaugery/model/dashboard.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// Prints the title centred at the top, its font shrunk to fit between the top
// logos, and measures TitleHeight; writes the title's hit box.
void DrawTitle(clsDashboard& dashboard, Destination& dest);
// Paints the logo, scaled, into each chosen corner; the bottom ones stand on
// the key band.
void DrawLogos(clsDashboard& dashboard, Destination& dest);
// A black frame along the edges of the drawing area, 1/30 inch wide; sets
// FrameLineWidth.
void DrawFrame(clsDashboard& dashboard, Destination& dest);
// A ring 0.05 inch wide in CentralTextColour round a white disc, at the ellipse
// centre; its inside is the central text's hit box.
void DrawCentralDisc(clsDashboard& dashboard, Destination& dest);
// The central text's lines, centred on the ellipse centre, fitted into the disc.
void DrawCentralText(clsDashboard& dashboard, Destination& dest);

// The width limit of the central text: the inner disc's width less 5 %, and
// 80 % of that for more than one line.
Double CentralTextMaxWidth(Double areaWidth, Long pixelsPerInch, std::size_t lines);

}  // namespace gaugery
