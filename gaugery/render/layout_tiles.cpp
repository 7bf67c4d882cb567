/*
 * Lays out the tiled dashboard: one row per objective group, with the group's name at the row's
 * top left and its dials in columns below it. LayoutDialTiled works out the same TileGeometry
 * again for every dial. It uses the area, the title height, the line height, the group count and
 * maxDials. It sizes the dial from that geometry, prints the group name along with column 1 and
 * places the dial's centre. The name's box is written into the group.
 */
#include "gaugery/render/layout_tiles.h"

#include "gaugery/model/model_errors.h"
#include "gaugery/render/font_attributes.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

using platform::CLng;

// The short-description font of the first dial of the first group: the group
// names of every row are measured and printed in it.
platform::FontHandle GroupNameFont(clsDashboard& dashboard) {
    return dashboard.BusinessObjectives()->Item(1)->Dials()->Item(1)->ShortDescriptionFont();
}

void PrintGroupName(Destination& dest, clsBusinessObjective& group, const TileGeometry& tiles,
                    Integer row) {
    dest->SetCurrentX(static_cast<Single>(tiles.NameLeft()));
    dest->SetCurrentY(static_cast<Single>(tiles.RowTop(row)));
    dest->SetForeColor(group.Colour());
    const Single x = dest->CurrentX();
    const Single y = dest->CurrentY();
    group.SetKeyText_X_Left(CLng(x));
    group.SetKeyText_X_right(CLng(x + static_cast<Double>(dest.TextWidth(group.Name()))));
    group.SetKeyText_Y_Top(CLng(y));
    group.SetKeyText_Y_Bottom(CLng(y + tiles.lineHeight));
    dest->Print(group.Name());
}

}  // namespace

Double TileGeometry::RowTop(Integer row) const {
    // Each row takes lineHeight + gapAbove + gapBelow + height, and the first starts 1.5 title
    // heights down.
    return (row - 1) * (lineHeight + gapAbove + gapBelow + height) + 1.5 * titleHeight;
}

Long TileGeometry::CentreX(Integer column) const {
    // Columns are 1.05 widths apart after a margin of width/20: width 100 puts column 1 at 55 and
    // column 2 at 160.
    return CLng((column - 0.5) * width * 1.05 + width / 20.0);
}

Long TileGeometry::CentreY(Integer row) const {
    return CLng(RowTop(row) + lineHeight + gapAbove + height / 2.0);
}

TileGeometry ComputeTileGeometry(Double areaWidth, Double areaHeight, Double titleHeight,
                                 Double lineHeight, Long groups, Integer maxDials) {
    TileGeometry t;
    t.lineHeight = lineHeight;
    t.titleHeight = titleHeight;
    t.width = CLng(platform::Divide(areaWidth, maxDials) / 1.07);
    t.height = CLng(t.width / 1.25);
    const Long rowHeight = CLng(platform::Divide(areaHeight * 0.95 - titleHeight * 1.5, groups));
    // A tile may be at most the row height less the name's line and 15% of the row. A taller tile
    // is cut to that height, and its width follows at 1.25 to 1.
    const Long largestHeight = CLng(rowHeight - lineHeight - 0.15 * rowHeight);
    if (t.height > largestHeight) {
        t.height = largestHeight;
        t.width = CLng(t.height * 1.25);
    }
    t.gapAbove = CLng((t.height + lineHeight) * (1.0 / 14.0));
    t.gapBelow = CLng((t.height + lineHeight) * (1.0 / 7.0));
    return t;
}

void LayoutDialTiled(clsDashboard& dashboard, Destination& dest, clsDial& dial, Integer column,
                     const Integer& row, Long groups, Integer maxDials) {
    // This is set first so that TextHeight("A") below measures in this font and PrintGroupName
    // prints in it.
    CopyFont(dest.Font(), GroupNameFont(dashboard));
    const DrawingArea& area = CurrentDrawingArea();
    const TileGeometry tiles = ComputeTileGeometry(area.width, area.height, dashboard.TitleHeight(),
                                                   dest.TextHeight("A"), groups, maxDials);
    dial.SetWidth(tiles.width);
    dial.SetHeight(tiles.height);
    if (column == 1) {
        const auto group = dial.ParentObjective();
        if (!group) RaiseObjectVariableNotSet();
        PrintGroupName(dest, *group, tiles, row);
    }
    dial.SetX_Position(tiles.CentreX(column));
    dial.SetY_Position(tiles.CentreY(row));
}

}  // namespace gaugery
