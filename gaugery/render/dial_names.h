#pragma once
// The dial names fitted into sectors of the ring round the centre of an
// elliptical dashboard: each dial's sector (equal shares of the ring's area
// mixed with halfway to the neighbours), the four-cornered region inside it,
// and the name fitted there and printed in the group's colour.
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// One dial's sector and region for the mix r (1 areas only, 0 angles only);
// the dials must be visited in pass order. Leaves DrawWidth 1.
void FindAnglesForDialWithGivenAreaRatio(clsDashboard& dashboard, Destination& dest, clsDial& dial,
                                         Single r);

// Tries the mixes 1, 0.75, ... 0 until every dial's sector is sound, then fits
// and prints the names of the dials shown at the ends of their central lines.
// Nothing is drawn when the ring has no area.
void DrawDialNamesAutoFitIfRoundCentre(clsDashboard& dashboard, Destination& dest);

}  // namespace gaugery
