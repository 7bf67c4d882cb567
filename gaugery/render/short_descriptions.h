#pragma once
// A dial's short description placed above or below it, or relative to the
// dial or the dashboard centre, with its connector.
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// Draws nothing yet: the short descriptions come with the next part of the drawing.
void DrawShortDescription(clsDial& dial, Destination& dest);

}  // namespace gaugery
