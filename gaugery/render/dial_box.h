#pragma once
// One dial: its drawing state for the pass, its box, and the order in which
// its parts are drawn (box, description, gauge, indicator row).
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// A dial's line width in device pixels: Width x 15 / the drawing area's width
// x ppi / 60, rounded, at most 0.02 inch, at least 1. Without a drawing area
// (width 0) the line is 1 pixel.
Long LineWidthForDevice(Long dialWidth, Double areaWidth, Long pixelsPerInch);

// Sets the dial's LineWidthPixels and the destination's DrawWidth to it; with
// atLeastTwo a DrawWidth of 1 becomes 2 (LineWidthPixels stays 1).
void DrawWidthForDevice(clsDial& dial, Destination& dest, bool atLeastTwo);

// The two proportions of the gauge, as parts of Height: where the description
// band starts below the dial centre (the gauge pivot), and the gauge radius.
struct GaugeFractions {
    Double descriptionTop = 0;
    Double gaugeRadius = 0;
};
GaugeFractions ComputeGaugeFractions(bool hasDescription, bool hideValues, bool hideIndicators,
                                     bool dashboardHidesValues);

// The colour of a dial's outline and needle for its significance: 1 the
// positive shift colour, -1 the negative one, anything else no shift.
Long SignificanceColourFor(const clsDial& dial);

// Draws the dial; the dial must belong to a group of a dashboard (else error 91).
void DrawDial(clsDial& dial, Destination& dest);
// The dial's box: rounded ends unless "CurvedEdges" is off or in tile mode.
void DrawDialBody(clsDial& dial, const clsDashboard& dashboard, Destination& dest);

// The dashboard a dial belongs to, through its group; error 91 when either
// link is empty.
std::shared_ptr<clsDashboard> DashboardOfDial(const clsDial& dial);

}  // namespace gaugery
