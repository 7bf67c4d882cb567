/*
 * Gives clsTargets its Variant lookups and removals by first resolving a position, and links each
 * added target back to the owning dial.
 */
#include "gaugery/model/target.h"

namespace gaugery {

clsTargets::~clsTargets() { ReleaseCuttingBackLinks(); }

std::shared_ptr<clsTarget> clsTargets::Item(const platform::Variant& vntIndexKey) const {
    return At(PositionFromVariant(vntIndexKey));
}

void clsTargets::Remove(const platform::Variant& vntIndexKey) {
    RemoveAt(PositionFromVariant(vntIndexKey));
}

void clsTargets::Link(clsTarget& target, const std::weak_ptr<clsDial>& dial) {
    target.SetParentDial(dial);
}

}  // namespace gaugery
