#include "gaugery/render/indicators.h"

namespace gaugery {

void DrawIndicators(clsDial& /*dial*/, Destination& /*dest*/) {}

}  // namespace gaugery
