#pragma once
// A target line of a dial, and the dial's collection of them.
#include <memory>

#include "gaugery/model/model_collection.h"
#include "gaugery/model/model_types.h"
#include "gaugery/model/value_property.h"

namespace gaugery {

class clsDial;

// A target named "Centre Line" may be drawn dotted.
#define GAUGERY_TARGET_VALUES(X)    \
    X(Value, Double, 0)             \
    X(Description, std::string, {}) \
    X(Colour, Long, 0)

class clsTarget final {
    GAUGERY_VALUE_PROPERTIES(GAUGERY_TARGET_VALUES)

  public:
    // Library-internal: the dial whose targets hold this one; empty once that
    // dial is gone or its target collection was released.
    std::shared_ptr<clsDial> ParentDial() const { return parentDial_.lock(); }
    void SetParentDial(std::weak_ptr<clsDial> dial) { parentDial_ = std::move(dial); }

  private:
    std::weak_ptr<clsDial> parentDial_;
};

// "A Collection of Targets". Removing a target only takes it out of the list;
// releasing the collection empties every remaining target's ParentDial.
class clsTargets final : public ModelCollection<clsTarget, clsDial> {
  public:
    clsTargets() = default;
    ~clsTargets();

    std::shared_ptr<clsTarget> Item(Long position) const { return At(position); }
    std::shared_ptr<clsTarget> Item(const platform::Variant& vntIndexKey) const;
    void Remove(Long position) { RemoveAt(position); }
    void Remove(const platform::Variant& vntIndexKey);

    // Library-internal back-link to the dial that owns the collection.
    std::shared_ptr<clsDial> ParentDial() const { return Parent(); }
    void SetParentDial(std::weak_ptr<clsDial> dial) { SetParent(std::move(dial)); }

  private:
    void Link(clsTarget& target, const std::weak_ptr<clsDial>& dial) override;
    void Detach(clsTarget&) override {}
};

}  // namespace gaugery
