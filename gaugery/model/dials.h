#pragma once
// An objective group's collection of dials.
#include <memory>

#include "gaugery/model/dial.h"
#include "gaugery/model/model_collection.h"

namespace gaugery {

class clsBusinessObjective;

// Removing a dial empties and drops its targets and empties its
// ParentObjective; releasing the collection empties every remaining dial's
// ParentObjective (their targets stay).
class clsDials final : public ModelCollection<clsDial, clsBusinessObjective> {
  public:
    clsDials() = default;
    ~clsDials();

    std::shared_ptr<clsDial> Item(Long iIndex) const { return At(iIndex); }
    void Remove(Long iIndex) { RemoveAt(iIndex); }
    void Remove(const platform::Variant& iIndex);

    // Library-internal back-link to the group that owns the collection.
    std::shared_ptr<clsBusinessObjective> ParentObjective() const { return Parent(); }
    void SetParentObjective(std::weak_ptr<clsBusinessObjective> objective) {
        SetParent(std::move(objective));
    }

  private:
    void Link(clsDial& dial, const std::weak_ptr<clsBusinessObjective>& objective) override;
    void Detach(clsDial& dial) override;
};

}  // namespace gaugery
