/*
 * Binds the generic collection to dials: adding one sets its parent objective, removing one clears
 * its targets and parent, and destruction clears only parents.
 */
#include "gaugery/model/dials.h"

namespace gaugery {

clsDials::~clsDials() { ReleaseCuttingBackLinks(); }

void clsDials::Remove(const platform::Variant& iIndex) { RemoveAt(PositionFromVariant(iIndex)); }

void clsDials::Link(clsDial& dial, const std::weak_ptr<clsBusinessObjective>& objective) {
    dial.SetParentObjective(objective);
}

void clsDials::Detach(clsDial& dial) {
    dial.Targets()->Clear();
    dial.SetTargetsRef(nullptr);
    dial.SetParentObjective({});
}

}  // namespace gaugery
