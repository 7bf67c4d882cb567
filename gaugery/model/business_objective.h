#pragma once
// An objective group (business objective) with its dials, and the dashboard's
// collection of groups.
#include <memory>
#include <string>

#include "gaugery/model/dials.h"
#include "gaugery/model/model_collection.h"
#include "gaugery/model/model_types.h"
#include "gaugery/model/value_property.h"

namespace gaugery {

class clsDashboard;

// The hit box of the group's name is written by every drawing pass.
#define GAUGERY_OBJECTIVE_VALUES(X) \
    X(Name, std::string, {})        \
    X(Colour, Long, 0)              \
    X(KeyText_X_Left, Long, 0)      \
    X(KeyText_X_right, Long, 0)     \
    X(KeyText_Y_Top, Long, 0)       \
    X(KeyText_Y_Bottom, Long, 0)

class clsBusinessObjective final : public std::enable_shared_from_this<clsBusinessObjective> {
    GAUGERY_VALUE_PROPERTIES(GAUGERY_OBJECTIVE_VALUES)

  public:
    clsBusinessObjective() = default;
    clsBusinessObjective(const clsBusinessObjective&) = delete;
    clsBusinessObjective& operator=(const clsBusinessObjective&) = delete;

    // The group's dials, created on first use.
    std::shared_ptr<clsDials> Dials();

    // --- Library-internal --------------------------------------------------
    std::shared_ptr<clsDashboard> ParentDashboard() const { return parentDashboard_.lock(); }
    void SetParentDashboard(std::weak_ptr<clsDashboard> dashboard) {
        parentDashboard_ = std::move(dashboard);
    }
    // Replaces the held dial collection (nullptr drops it).
    void SetDialsRef(std::shared_ptr<clsDials> dials) { dials_ = std::move(dials); }

  private:
    std::shared_ptr<clsDials> dials_;
    std::weak_ptr<clsDashboard> parentDashboard_;
};

// Removing a group empties and drops its dials and empties its
// ParentDashboard; releasing the collection leaves the groups' back-links.
class clsBusinessObjectives final : public ModelCollection<clsBusinessObjective, clsDashboard> {
  public:
    clsBusinessObjectives() = default;
    ~clsBusinessObjectives() = default;

    std::shared_ptr<clsBusinessObjective> Item(Long Index) const { return At(Index); }
    void Remove(Long Index) { RemoveAt(Index); }

    // Library-internal back-link to the dashboard that owns the collection.
    std::shared_ptr<clsDashboard> ParentDashboard() const { return Parent(); }
    void SetParentDashboard(std::weak_ptr<clsDashboard> dashboard) {
        SetParent(std::move(dashboard));
    }

  private:
    void Link(clsBusinessObjective& objective,
              const std::weak_ptr<clsDashboard>& dashboard) override;
    void Detach(clsBusinessObjective& objective) override;
};

}  // namespace gaugery
