#pragma once
// Shading of a colour value (0x00BBGGRR).
#include "gaugery/model/model_types.h"

namespace gaugery {

// The colour darkened by `fraction`: each channel scaled by 1 - fraction (in
// single precision) where it lies in the value, rounded half to even and
// masked to its byte, so red is rounded to the nearest step while green and
// blue drop what falls below their byte.
Long DarkenColour(Long colour, Single fraction);

}  // namespace gaugery
