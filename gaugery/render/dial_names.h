#pragma once
// The dial names fitted into sectors of the ring round the centre of an
// elliptical dashboard.
#include "gaugery/model/dashboard.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// Draws nothing yet: the names round the centre come with the next part of the drawing.
void DrawDialNamesAutoFitIfRoundCentre(clsDashboard& dashboard, Destination& dest);

}  // namespace gaugery
