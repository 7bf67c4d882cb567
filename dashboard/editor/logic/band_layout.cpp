#include "dashboard/editor/logic/band_layout.h"

#include <algorithm>

namespace dashboard::editor {

using namespace band_design;

BandWidths BandWidthsFor(Single width) {
    const Single fixed = kAddButton.width + 240 + kNameBoxOffset;
    if (width < 0) width = fixed + 3855 + 2655;
    const Single rest = std::max<Single>(width - fixed, 3510);
    BandWidths result;
    if (rest < 5790) {
        result.list = rest - 1935;
        result.nameBox = 1935;
    } else if (rest <= 6510) {
        result.list = 3855;
        result.nameBox = rest - 3855;
    } else {
        result.list = rest - 2655;
        result.nameBox = 2655;
    }
    result.colourSample = result.nameBox - 1800;
    return result;
}

BandHeight BandHeightFor(Single height) {
    Single h = height < 0 ? kDefaultListHeight : height;
    h = std::max(h, kMinimumListHeight);
    return {h, h >= kHeadingShownFrom};
}

BandGeometry PlaceBand(Single left, Single top, const BandWidths& widths,
                       const BandHeight& height) {
    BandGeometry g;
    g.headingVisible = height.headingVisible;
    g.heading = {left, top, kHeading.width, kHeading.height};
    Single y = height.headingVisible ? top + kHeading.height + kGap : top;
    g.titleLabel = {left, y + kTitleLabelOffset, kTitleLabel.width, kTitleLabel.height};
    g.nameBox = {left + kNameBoxOffset, y, widths.nameBox, kNameBoxHeight};
    y += kNameBoxHeight + kGap;
    g.colourLabel = {left, y + kTitleLabelOffset, kColourLabel.width, kColourLabel.height};
    const Single buttonLeft = g.nameBox.left + g.nameBox.width - kColourButton.width;
    g.colourButton = {buttonLeft, y, kColourButton.width, kColourButton.height};
    g.colourSample = {buttonLeft - kGap - widths.colourSample, y, widths.colourSample,
                      kColourSampleHeight};
    g.list = {g.nameBox.left + g.nameBox.width + kGap, top, widths.list, height.list};
    const Single addTop =
        kAddButton.height > height.list ? top : top + (height.list - kAddButton.height) / 2;
    g.addButton = {g.list.left + g.list.width + kGap, addTop, kAddButton.width, kAddButton.height};
    return g;
}

std::vector<BandGeometry> FitBusinessGroupsInWindow(const WindowMeasures& window, int bands) {
    std::vector<BandGeometry> result;
    if (bands <= 0) return result;
    const Single top = window.titleTop + window.titleHeight + kGap;
    const Single available = window.innerHeight - kGap - window.viewButtonHeight - top;
    Single bandHeight = available / static_cast<Single>(bands);
    if (!window.harmoniseMode) {
        bandHeight = std::min(bandHeight, 4 * window.twipsPerPixelY + 20 * window.rowTextHeight);
    }
    const BandWidths widths = BandWidthsFor(window.innerWidth - 240);
    const BandHeight height = BandHeightFor(bandHeight - kGap);
    for (int i = 0; i < bands; ++i) {
        result.push_back(
            PlaceBand(kGap, top + static_cast<Single>(i) * bandHeight, widths, height));
    }
    return result;
}

}  // namespace dashboard::editor
