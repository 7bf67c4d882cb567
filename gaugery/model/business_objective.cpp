/*
 * Creates an objective's dial collection on first use, linked back to the objective, and sets or
 * clears an objective's dashboard link as the collection adds or removes it.
 */
#include "gaugery/model/business_objective.h"

namespace gaugery {

std::shared_ptr<clsDials> clsBusinessObjective::Dials() {
    if (!dials_) {
        dials_ = std::make_shared<clsDials>();
        dials_->SetParentObjective(weak_from_this());
    }
    return dials_;
}

void clsBusinessObjectives::Link(clsBusinessObjective& objective,
                                 const std::weak_ptr<clsDashboard>& dashboard) {
    objective.SetParentDashboard(dashboard);
}

void clsBusinessObjectives::Detach(clsBusinessObjective& objective) {
    // Dials() makes an empty collection if none existed before it is cleared and dropped.
    objective.Dials()->Clear();
    objective.SetDialsRef(nullptr);
    objective.SetParentDashboard({});
}

}  // namespace gaugery
