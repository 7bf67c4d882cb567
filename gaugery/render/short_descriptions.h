#pragma once
// A dial's short description placed above or below it, or relative to the
// dial or the dashboard centre, with its connector; the label's box is written
// into the dial for the host's hit testing.
#include <string>
#include <vector>

#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// The measures of a label of lines in the destination's current font: the
// widest line and the lines' height (n x TextHeight("A")). A label of no lines
// (an empty short description) measures 0 x 0.
struct LabelSize {
    Long width = 0;
    Long height = 0;
};
LabelSize MeasureLabel(const std::vector<std::string>& lines, Destination& dest);

// Draws the label in modes AboveBelowDial, DialRelative and CentreRelative
// (mode EndOfCentralLine is drawn with the marks from the centre).
void DrawShortDescription(clsDial& dial, Destination& dest);

}  // namespace gaugery
