#pragma once
// The row of indicator symbols below the centre of a dial.
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// Draws nothing yet: the symbols come with the next part of the drawing.
void DrawIndicators(clsDial& dial, Destination& dest);

}  // namespace gaugery
