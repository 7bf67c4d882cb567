#include "gaugery/render/dial_names.h"

namespace gaugery {

void DrawDialNamesAutoFitIfRoundCentre(clsDashboard& /*dashboard*/, Destination& /*dest*/) {}

}  // namespace gaugery
