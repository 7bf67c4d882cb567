#include "gaugery/render/centre_labels.h"

namespace gaugery {

void DrawDialCentralLabel(clsDashboard& /*dashboard*/, Destination& /*dest*/,
                          clsBusinessObjective& /*group*/, clsDial& /*dial*/) {}

}  // namespace gaugery
