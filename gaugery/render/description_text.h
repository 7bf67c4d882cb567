#pragma once
// The dial's description, printed centred in the band between the gauge and
// the indicator row in a font fitted to that band.
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// The band the description is fitted into: its height from the gauge pivot
// down to the indicator row (or the box bottom when the row is hidden), and
// its width inside the box's lines.
struct DescriptionBand {
    Double height = 0;
    Long width = 0;
};
DescriptionBand DescriptionBandOf(const clsDial& dial);

// Where the top of a description of the given text height is printed.
Double DescriptionTextTop(const clsDial& dial, Double textHeight);

// Fits, records (DialTextFontUsed, MaxTextHeight, MaxTextWidth) and prints the
// description in the dial's group colour. Reads the drawing state the dial's
// drawing fixed first (LineWidthPixels, DescriptionTopFraction).
void DrawDescriptionText(clsDial& dial, Destination& dest);

}  // namespace gaugery
