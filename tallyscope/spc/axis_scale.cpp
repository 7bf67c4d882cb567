#include "tallyscope/spc/axis_scale.h"

namespace tallyscope {

void CalculateAxisScale() {}

}  // namespace tallyscope
