/*
 * Turns the designed twip sizes and the sizes texts need at the window's font into band measures,
 * widths, list heights and control rectangles. BandMeasuresFor is worked out once per font, and
 * its result feeds BandWidthsFor, PlaceBand and NarrowestInnerWidth. FitBusinessGroupsInWindow
 * chains these for every band: each band gets an equal share of the height between the title and
 * the View button, and all bands share one width split. PlaceBottomRow anchors the View button and
 * check box to the inner area's bottom-right corner.
 */
#include "dashboard/editor/logic/band_layout.h"

#include <algorithm>

namespace dashboard::editor {

using namespace band_design;

namespace {

// The band's two margins.
constexpr Single kMargins = 2 * kGap;
// The colour sample is never narrower than the design's narrowest band
// leaves it.
constexpr Single kNarrowestColourSample =
    kNarrowNameBoxWidth - kColourSampleOffset - kGap - kColourButton.width;

TwipSize AtLeast(TwipSize designed, TwipSize needed) {
    return {std::max(designed.width, needed.width), std::max(designed.height, needed.height)};
}

// A label stands 60 below its row's top; a label taller than designed is
// moved up by half of what it grows, so that it stays centred on its row.
Single LabelTop(Single rowTop, Single labelHeight) {
    // At the designed height 195 the label sits 60 below its row, and a 255-high label sits 30
    // below. From 315 up the offset is clamped at zero, so the label never rises above its row.
    return rowTop + std::max<Single>(0, kTitleLabelOffset - (labelHeight - kTitleLabel.height) / 2);
}

}  // namespace

// With no needs the design comes back unchanged: offset max(600, 345+120)=600; sample offset
// max(1185, 570)-600=585; colour row 585+135+120+1095=1935; narrow box max(1935, 1935,
// 2190-600)=1935; standard box 2655.
BandMeasures BandMeasuresFor(const BandTextNeeds& needs) {
    BandMeasures m;
    m.heading = AtLeast(kHeading, needs.heading);
    m.titleLabel = AtLeast(kTitleLabel, needs.titleLabel);
    m.colourLabel = AtLeast(kColourLabel, needs.colourLabel);
    m.colourButton = AtLeast(kColourButton, needs.colourButton);
    m.addButton = AtLeast(kAddButton, needs.addButton);
    // The name box keeps a gap from its label; the colour sample from its.
    m.nameBoxOffset = std::max(kNameBoxOffset, m.titleLabel.width + kGap);
    // The two candidate left edges for the sample are measured from the band's left, so the larger
    // one is turned back into an offset from the name box.
    m.colourSampleOffset =
        std::max(m.nameBoxOffset + kColourSampleOffset, m.colourLabel.width + kGap) - m.nameBoxOffset;
    // The narrow name box holds the colour row; the heading stands above
    // the name box's column, clear of the list.
    const Single colourRow =
        m.colourSampleOffset + kNarrowestColourSample + kGap + m.colourButton.width;
    m.narrowNameBox =
        std::max({kNarrowNameBoxWidth, colourRow, m.heading.width - m.nameBoxOffset});
    m.standardNameBox = m.narrowNameBox + (kStandardNameBoxWidth - kNarrowNameBoxWidth);
    return m;
}

BandWidths BandWidthsFor(Single width, const BandMeasures& m) {
    // Everything but the name box and the list is fixed, and kMargins here stands for the two gaps
    // PlaceBand leaves before the list and before the Add button. With the design, fixed is 2055,
    // and a negative width becomes 2055+3855+2655=8565.
    const Single fixed = m.addButton.width + kMargins + m.nameBoxOffset;
    if (width < 0) width = fixed + kStandardListWidth + m.standardNameBox;
    const Single rest = std::max<Single>(width - fixed, m.narrowNameBox + kNarrowestListWidth);
    BandWidths result;
    // With the design numbers there are three ranges. Below 5790 the box stays 1935 and the list
    // shrinks, but never under 1575. Up to 6510 the list stays 3855 and the box grows to 2655.
    // Beyond that the box stays 2655 and the list takes the rest.
    if (rest < m.narrowNameBox + kStandardListWidth) {
        result.list = rest - m.narrowNameBox;
        result.nameBox = m.narrowNameBox;
    } else if (rest <= m.standardNameBox + kStandardListWidth) {
        result.list = kStandardListWidth;
        result.nameBox = rest - kStandardListWidth;
    } else {
        result.list = rest - m.standardNameBox;
        result.nameBox = m.standardNameBox;
    }
    // The sample gets what the name box leaves between its offset and the colour button with its
    // gap: 1935-585-120-1095=135 at the narrow design box.
    result.colourSample = result.nameBox - m.colourSampleOffset - kGap - m.colourButton.width;
    return result;
}

BandHeight BandHeightFor(Single height) {
    Single h = height < 0 ? kDefaultListHeight : height;
    h = std::max(h, kMinimumListHeight);
    return {h, h >= kHeadingShownFrom};
}

BandGeometry PlaceBand(Single left, Single top, const BandWidths& widths, const BandHeight& height,
                       const BandMeasures& m) {
    BandGeometry g;
    g.headingVisible = height.headingVisible;
    g.heading = {left, top, m.heading.width, m.heading.height};
    // Without the heading the name row moves up to the band's top. The heading's rectangle is
    // still filled in, but flagged hidden.
    Single y = height.headingVisible ? top + m.heading.height + kGap : top;
    g.titleLabel = {left, LabelTop(y, m.titleLabel.height), m.titleLabel.width, m.titleLabel.height};
    g.nameBox = {left + m.nameBoxOffset, y, widths.nameBox, kNameBoxHeight};
    y += kNameBoxHeight + kGap;
    g.colourLabel = {left, LabelTop(y, m.colourLabel.height), m.colourLabel.width,
                     m.colourLabel.height};
    const Single buttonLeft = g.nameBox.left + g.nameBox.width - m.colourButton.width;
    g.colourButton = {buttonLeft, y, m.colourButton.width, m.colourButton.height};
    g.colourSample = {buttonLeft - kGap - widths.colourSample, y, widths.colourSample,
                      kColourSampleHeight};
    g.list = {g.nameBox.left + g.nameBox.width + kGap, top, widths.list, height.list};
    // The Add button is centred on the list's height, or aligned with the list's top when the
    // button is the taller of the two.
    const Single addTop = m.addButton.height > height.list
                              ? top
                              : top + (height.list - m.addButton.height) / 2;
    g.addButton = {g.list.left + g.list.width + kGap, addTop, m.addButton.width,
                   m.addButton.height};
    return g;
}

std::vector<BandGeometry> FitBusinessGroupsInWindow(const WindowMeasures& window, int bands) {
    std::vector<BandGeometry> result;
    if (bands <= 0) return result;
    const Single top = window.titleTop + window.titleHeight + kGap;
    // Example: inner height 6000 and a title at 0 that is 375 high give top 495 and available
    // 6000-120-615-495=4770. Two bands then get 2385 each, with lists 2265 high and the heading
    // shown.
    const Single available = window.innerHeight - kGap - window.viewButtonHeight - top;
    Single bandHeight = available / static_cast<Single>(bands);
    if (!window.harmoniseMode) {
        // Outside the harmonise mode a band is never taller than 4 pixels plus 20 text rows, which
        // is 4*15+20*195=3960 at the defaults.
        bandHeight = std::min(bandHeight, 4 * window.twipsPerPixelY + 20 * window.rowTextHeight);
    }
    const BandWidths widths = BandWidthsFor(window.innerWidth - kMargins, window.band);
    const BandHeight height = BandHeightFor(bandHeight - kGap);
    for (int i = 0; i < bands; ++i) {
        result.push_back(PlaceBand(kGap, top + static_cast<Single>(i) * bandHeight, widths, height,
                                   window.band));
    }
    return result;
}

BottomRow PlaceBottomRow(Single innerWidth, Single innerHeight, const BottomRowNeeds& needs) {
    const TwipSize button = AtLeast(kViewButton, needs.viewButton);
    const TwipSize box = AtLeast(kExternalDataBox, needs.externalDataBox);
    BottomRow row;
    row.viewButton = {innerWidth - kGap - button.width, innerHeight - kGap - button.height,
                      button.width, button.height};
    row.externalDataBox = {row.viewButton.left - kGap - box.width, row.viewButton.top, box.width,
                           box.height};
    return row;
}

Single NarrowestInnerWidth(const BandMeasures& band, const BottomRowNeeds& bottomRow) {
    const Single bandWidth = kMargins + band.nameBoxOffset + band.narrowNameBox + kGap +
                             kNarrowestListWidth + kGap + band.addButton.width;
    // Placed at inner width zero, the check box's left edge is minus the row's width, and kGap
    // adds the left gap. That gives 4710 with the design, against 5805 for the band.
    const BottomRow row = PlaceBottomRow(0, 0, bottomRow);
    return std::max(bandWidth, kGap - row.externalDataBox.left);
}

}  // namespace dashboard::editor
