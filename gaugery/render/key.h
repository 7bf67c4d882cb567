#pragma once
// The key along the bottom of an elliptical dashboard: a black line across
// the drawing area and, centred in one row below it, a diamond swatch in each
// objective group's colour followed by the group's name. The box round each
// name is written into the group for the host's hit testing.
#include "gaugery/model/dashboard.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// Draws the key for the current drawing area and writes KeyLineY and every
// group's KeyText box.
void DrawKey(clsDashboard& dashboard, Destination& dest);

}  // namespace gaugery
