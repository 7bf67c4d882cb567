#pragma once
// The mark from the central disc towards each dial of an elliptical
// dashboard, in the group's colour, ending in an arrow head or a round end.
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// Draws nothing yet: the labels from the centre come with the next part of the drawing.
void DrawDialCentralLabel(clsDashboard& dashboard, Destination& dest, clsBusinessObjective& group,
                          clsDial& dial);

}  // namespace gaugery
