/*
 * Registers a factory for each of the library's two creatable classes; each call makes a new
 * shared instance of its model class.
 */
#include "gaugery/model/registration.h"

#include <memory>

#include "gaugery/model/dashboard.h"
#include "gaugery/model/indicator.h"
#include "platform/components/component_factory.h"

namespace gaugery {

void RegisterGaugeryClasses() {
    platform::RegisterClass(kDashboardClassId, [] { return std::make_shared<clsDashboard>(); });
    platform::RegisterClass(kIndicatorClassId, [] { return std::make_shared<clsIndicator>(); });
}

}  // namespace gaugery
