#pragma once
// The tile layout: one row per objective group, the group's dials from left
// to right, every box the same size, the group's name above its row.
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// The sizes shared by every tile of a pass, from the drawing area, the title
// height, the height H of one line of the group names, the number of groups
// and the largest number of dials in a group.
struct TileGeometry {
    Long width = 0;
    Long height = 0;
    Long gapAbove = 0;  // between the name line and the boxes
    Long gapBelow = 0;  // below the boxes, to the next row
    Double lineHeight = 0;
    Double titleHeight = 0;

    // The top of a row (1 for the first group).
    Double RowTop(Integer row) const;
    // The centre of the box in a column (1 for the first dial of a group).
    Long CentreX(Integer column) const;
    Long CentreY(Integer row) const;
    // Where the group's name starts.
    Double NameLeft() const { return width / 20.0; }
};
TileGeometry ComputeTileGeometry(Double areaWidth, Double areaHeight, Double titleHeight,
                                 Double lineHeight, Long groups, Integer maxDials);

// Places one dial of the row of its group; for the first dial of a row it
// prints the group's name in the group's colour and records its box.
void LayoutDialTiled(clsDashboard& dashboard, Destination& dest, clsDial& dial, Integer column,
                     const Integer& row, Long groups, Integer maxDials);

}  // namespace gaugery
