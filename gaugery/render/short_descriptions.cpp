#include "gaugery/render/short_descriptions.h"

namespace gaugery {

void DrawShortDescription(clsDial& /*dial*/, Destination& /*dest*/) {}

}  // namespace gaugery
