#pragma once
// Where the controls of the objective group bands go, in twips: the width and
// height rules of one band, the placing of its controls, and the stacking of
// all bands in the window. Numbers only; the window moves its widgets there.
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

// The controls' sizes as designed.
namespace band_design {
inline constexpr Single kGap = 120;
inline constexpr Single kNameBoxOffset = 600;
inline constexpr Single kTitleLabelOffset = 60;
inline constexpr TwipRect kHeading{0, 0, 2190, 240};
inline constexpr TwipRect kTitleLabel{0, 0, 345, 195};
inline constexpr Single kNameBoxHeight = 375;
inline constexpr TwipRect kColourLabel{0, 0, 450, 195};
inline constexpr Single kColourSampleHeight = 375;
inline constexpr TwipRect kColourButton{0, 0, 1095, 375};
inline constexpr TwipRect kAddButton{0, 0, 1215, 855};
inline constexpr Single kDefaultListHeight = 1620;
inline constexpr Single kMinimumListHeight = 975;
inline constexpr Single kHeadingShownFrom = 1215;
}  // namespace band_design

struct BandWidths {
    Single list = 0;
    Single nameBox = 0;
    Single colourSample = 0;

    bool operator==(const BandWidths&) const = default;
};
// The widths for a band `width` wide; a negative width is the standard one.
BandWidths BandWidthsFor(Single width);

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
BandGeometry PlaceBand(Single left, Single top, const BandWidths& widths, const BandHeight& height);

struct WindowMeasures {
    Single innerWidth = 0;
    Single innerHeight = 0;
    Single titleTop = 0;
    Single titleHeight = 375;
    Single viewButtonHeight = 615;
    Single twipsPerPixelY = 15;
    Single rowTextHeight = 195;  // the height of "Xg" in the window's font
    bool harmoniseMode = false;
};
// Every band laid out in the window, from the top.
std::vector<BandGeometry> FitBusinessGroupsInWindow(const WindowMeasures& window, int bands);

}  // namespace dashboard::editor
