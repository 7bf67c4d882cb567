#include "tallyscope/spc/axis_range.h"

namespace tallyscope {

void CalculateVerticalRanges(WorkingChart&, Integer, const CheckedArray<Integer>&,
                             const CheckedArray<Integer>&) {}

}  // namespace tallyscope
