#pragma once
// The mark from the central disc towards each dial of an elliptical
// dashboard, in the group's colour: a band ending in an arrow head in the
// dial's significance colour for a significant shift, else a band with a
// round end (picture box, smooth lines) or a plain thick line. Where the
// names are not fitted round the centre, the dial's short description goes at
// the mark's outer end.
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"

namespace gaugery {

struct LabelPosition {
    Double x = 0;
    Double y = 0;
};

// Where the label text of size tw x th starts for a dial at `angle` whose
// mark ends at (ex, ey), the text radii being (rtx, rty) about (cx, cy).
LabelPosition CentralLabelTextPosition(Double angle, Double ex, Double ey, Double tw, Double th,
                                       Double cx, Double cy, Double rty);

void DrawDialCentralLabel(clsDashboard& dashboard, Destination& dest, clsBusinessObjective& group,
                          clsDial& dial);

}  // namespace gaugery
