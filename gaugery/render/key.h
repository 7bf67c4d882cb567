#pragma once
// The key along the bottom of an elliptical dashboard: a swatch and the name
// of every objective group.
#include "gaugery/model/dashboard.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// Draws nothing yet: the key comes with the next part of the drawing.
void DrawKey(clsDashboard& dashboard, Destination& dest);

}  // namespace gaugery
