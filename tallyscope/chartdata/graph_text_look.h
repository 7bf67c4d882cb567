#pragma once
// The look of the chart's graph texts. A graph text that has no font of its
// own (one an add-on adds, or one read from a chart file written before graph
// texts had fonts) takes the chart's general graph-text font and colour.
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

// Graph texts first To last (1-based) take GTextF... and GTextCol. Nothing
// happens when last < first.
void GiveGraphTextsTheGeneralLook(WorkingChart& c, Long first, Long last);

}  // namespace tallyscope
