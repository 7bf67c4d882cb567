#pragma once
// Directions round the centre of an elliptical dashboard: the ring where the
// dial names are written and the neighbours of a dial in pass order. The
// published angle methods of clsDashboard are defined beside these.
#include <memory>

#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"

namespace gaugery {

// The first dial of the pass (the first dial of the first group that has
// dials): the dial every rule about "the first dial" refers to, so that an
// empty first group changes nothing. Error 9 when no group holds a dial.
std::shared_ptr<clsDial> FirstDialInPassOrder(clsDashboard& dashboard);
bool IsFirstDialInPassOrder(clsDashboard& dashboard, const clsDial& dial);
// The dial before and after a dial by its position fields, round the groups
// and past the groups without dials. Error 9 when the fields name no group.
std::shared_ptr<clsDial> PreviousDial(clsDashboard& dashboard, const clsDial& dial);
std::shared_ptr<clsDial> NextDial(clsDashboard& dashboard, const clsDial& dial);

struct NameRing {
    Double innerX = 0, innerY = 0, outerX = 0, outerY = 0;
};
// The ring between the central disc (plus the destination's DrawWidth) and
// the dials' inner edges.
NameRing NameRingOf(clsDashboard& dashboard, Integer drawWidth);

}  // namespace gaugery
