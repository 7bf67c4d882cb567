#pragma once
// Where the controls of the editor window go, in twips: the width and height
// rules of one objective group band, the placing of its controls, the
// stacking of all bands in the window, and the bottom row (View button and
// external-data check box). Numbers only; the window moves its widgets there.
//
// The window was laid out for a narrow font. A control that shows a text is
// therefore as large as designed or as large as its text needs at the
// window's font, whichever is larger, and the columns of the band follow from
// those sizes; where every text fits its designed box the layout is the
// designed one, to the twip.
#include <vector>

#include "platform/runtime/types.h"

namespace dashboard::editor {

using platform::Integer;
using platform::Long;
using platform::Single;

struct TwipRect {
    Single left = 0;
    Single top = 0;
    Single width = 0;
    Single height = 0;

    bool operator==(const TwipRect&) const = default;
};

struct TwipSize {
    Single width = 0;
    Single height = 0;

    bool operator==(const TwipSize&) const = default;
};

// The controls' sizes as designed.
namespace band_design {
inline constexpr Single kGap = 120;
inline constexpr Single kNameBoxOffset = 600;
inline constexpr Single kTitleLabelOffset = 60;
inline constexpr TwipSize kHeading{2190, 240};
inline constexpr TwipSize kTitleLabel{345, 195};
inline constexpr Single kNameBoxHeight = 375;
inline constexpr TwipSize kColourLabel{450, 195};
inline constexpr Single kColourSampleHeight = 375;
inline constexpr TwipSize kColourButton{1095, 375};
inline constexpr TwipSize kAddButton{1215, 855};
inline constexpr Single kDefaultListHeight = 1620;
inline constexpr Single kMinimumListHeight = 975;
inline constexpr Single kHeadingShownFrom = 1215;
// The width rule's lists and name boxes.
inline constexpr Single kStandardListWidth = 3855;
inline constexpr Single kNarrowestListWidth = 1575;
inline constexpr Single kNarrowNameBoxWidth = 1935;
inline constexpr Single kStandardNameBoxWidth = 2655;
// The colour sample starts this far right of the name box's left.
inline constexpr Single kColourSampleOffset = 585;
// The bottom row.
inline constexpr TwipSize kViewButton{1335, 615};
inline constexpr TwipSize kExternalDataBox{3015, 615};
}  // namespace band_design

// What each text control of a band needs to show its text whole at the
// window's font; zero where nothing is asked (the design then stands).
struct BandTextNeeds {
    TwipSize heading;
    TwipSize titleLabel;
    TwipSize colourLabel;
    TwipSize colourButton;
    TwipSize addButton;
};

// The band's fixed sizes at the window's font and the columns they make.
// Default-constructed, it is the design.
struct BandMeasures {
    TwipSize heading = band_design::kHeading;
    TwipSize titleLabel = band_design::kTitleLabel;
    TwipSize colourLabel = band_design::kColourLabel;
    TwipSize colourButton = band_design::kColourButton;
    TwipSize addButton = band_design::kAddButton;
    Single nameBoxOffset = band_design::kNameBoxOffset;  // from the band's left
    Single colourSampleOffset = band_design::kColourSampleOffset;  // from the name box's left
    Single narrowNameBox = band_design::kNarrowNameBoxWidth;
    Single standardNameBox = band_design::kStandardNameBoxWidth;

    bool operator==(const BandMeasures&) const = default;
};
BandMeasures BandMeasuresFor(const BandTextNeeds& needs);

struct BandWidths {
    Single list = 0;
    Single nameBox = 0;
    Single colourSample = 0;

    bool operator==(const BandWidths&) const = default;
};
// The widths for a band `width` wide; a negative width is the standard one.
BandWidths BandWidthsFor(Single width, const BandMeasures& measures = {});

struct BandHeight {
    Single list = 0;
    bool headingVisible = true;

    bool operator==(const BandHeight&) const = default;
};
// The list's height for a band `height` high; negative means the default.
BandHeight BandHeightFor(Single height);

struct BandGeometry {
    bool headingVisible = true;
    TwipRect heading, titleLabel, nameBox, colourLabel, colourSample, colourButton, list, addButton;
};
// Band controls with the band's top-left corner at (left, top).
BandGeometry PlaceBand(Single left, Single top, const BandWidths& widths, const BandHeight& height,
                       const BandMeasures& measures = {});

struct WindowMeasures {
    Single innerWidth = 0;
    Single innerHeight = 0;
    Single titleTop = 0;
    Single titleHeight = 375;
    Single viewButtonHeight = band_design::kViewButton.height;
    Single twipsPerPixelY = 15;
    Single rowTextHeight = 195;  // the height of "Xg" in the window's font
    bool harmoniseMode = false;
    BandMeasures band;
};
// Every band laid out in the window, from the top.
std::vector<BandGeometry> FitBusinessGroupsInWindow(const WindowMeasures& window, int bands);

// What the View button and the check box need for their texts.
struct BottomRowNeeds {
    TwipSize viewButton;
    TwipSize externalDataBox;
};
struct BottomRow {
    TwipRect viewButton;
    TwipRect externalDataBox;
};
// The View button in the bottom-right corner of the window's inner area, the
// check box left of it with the button's top.
BottomRow PlaceBottomRow(Single innerWidth, Single innerHeight, const BottomRowNeeds& needs);

// The narrowest inner width that shows every text of the bands and the
// bottom row whole, nothing overlapping.
Single NarrowestInnerWidth(const BandMeasures& band, const BottomRowNeeds& bottomRow);

}  // namespace dashboard::editor
