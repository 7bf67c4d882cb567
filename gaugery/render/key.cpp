#include "gaugery/render/key.h"

namespace gaugery {

void DrawKey(clsDashboard& /*dashboard*/, Destination& /*dest*/) {}

}  // namespace gaugery
