#include <gtest/gtest.h>

#include <vector>

#include "dashboard/editor/logic/band_layout.h"
#include "dashboard/editor/logic/drag_watcher.h"

namespace dashboard::editor {
namespace {

TEST(BandWidths, FollowTheThreeRanges) {
    // fixed part = 1215 + 240 + 600 = 2055
    struct Case {
        Single width, list, name;
    };
    for (const Case& c : {Case{-1, 3855, 2655},           // standard: rest 6510
                          Case{2055 + 3000, 1575, 1935},  // rest below 3510 counts as 3510
                          Case{2055 + 5000, 3065, 1935},  // rest 5000
                          Case{2055 + 6000, 3855, 2145},  // rest 6000
                          Case{2055 + 9000, 6345, 2655}}) {
        const BandWidths w = BandWidthsFor(c.width);
        EXPECT_EQ(w.list, c.list) << c.width;
        EXPECT_EQ(w.nameBox, c.name) << c.width;
        EXPECT_EQ(w.colourSample, c.name - 1800) << c.width;
    }
}

TEST(BandHeight, HasAMinimumAndHidesTheHeadingWhenShort) {
    EXPECT_EQ(BandHeightFor(-1), (BandHeight{1620, true}));
    EXPECT_EQ(BandHeightFor(100), (BandHeight{975, false}));
    EXPECT_EQ(BandHeightFor(1214), (BandHeight{1214, false}));
    EXPECT_EQ(BandHeightFor(1215), (BandHeight{1215, true}));
}

TEST(PlaceBand, PutsTheControlsWhereTheRulesSay) {
    const BandGeometry g = PlaceBand(120, 1000, BandWidthsFor(-1), BandHeight{1620, true});
    EXPECT_EQ(g.heading, (TwipRect{120, 1000, 2190, 240}));
    EXPECT_EQ(g.nameBox, (TwipRect{720, 1360, 2655, 375}));
    EXPECT_EQ(g.titleLabel.top, 1420);
    EXPECT_EQ(g.colourButton, (TwipRect{720 + 2655 - 1095, 1855, 1095, 375}));
    EXPECT_EQ(g.colourSample.left + g.colourSample.width + 120, g.colourButton.left);
    EXPECT_EQ(g.list, (TwipRect{720 + 2655 + 120, 1000, 3855, 1620}));
    EXPECT_EQ(g.addButton.left, g.list.left + 3855 + 120);
    EXPECT_EQ(g.addButton.top, 1000 + (1620.0F - 855) / 2);
    // Without the heading the rows start at the band's top.
    EXPECT_EQ(PlaceBand(0, 0, BandWidthsFor(-1), BandHeight{975, false}).nameBox.top, 0);
}

TEST(FitBands, SplitsTheHeightAndCapsItOutsideTheHarmoniseMode) {
    WindowMeasures window;
    window.innerWidth = 11400;
    window.innerHeight = 7800;
    // top = 0 + 375 + 120 = 495; available = 7800 - 120 - 615 - 495 = 6570
    auto bands = FitBusinessGroupsInWindow(window, 3);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[1].heading.top - bands[0].heading.top, 2190);
    EXPECT_EQ(bands[0].list.height, 2070);
    // One band: at most 4 * 15 + 20 * 195 = 3960.
    EXPECT_EQ(FitBusinessGroupsInWindow(window, 1)[0].list.height, 3960 - 120);
    window.harmoniseMode = true;
    EXPECT_EQ(FitBusinessGroupsInWindow(window, 1)[0].list.height, 6570 - 120);
    // Twenty-one bands still get the minimum list height.
    window.harmoniseMode = false;
    EXPECT_EQ(FitBusinessGroupsInWindow(window, 21)[20].list.height, 975);
}

// Controls that show a text, with where they sit in a band.
std::vector<TwipRect> TextControls(const BandGeometry& g) {
    return {g.heading, g.titleLabel, g.colourLabel, g.colourButton, g.addButton};
}

bool Overlap(const TwipRect& a, const TwipRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(BandMeasures, TextsThatFitTheirDesignKeepTheDesignedLayout) {
    using namespace band_design;
    // Nothing asked, texts as narrow as the old font's, and texts exactly
    // as wide as their boxes all give the designed band.
    for (const BandTextNeeds& needs :
         {BandTextNeeds{}, BandTextNeeds{{1500, 180}, {300, 180}, {400, 180}, {900, 300}, {1000, 300}},
          BandTextNeeds{kHeading, kTitleLabel, kColourLabel, kColourButton, kAddButton}}) {
        const BandMeasures m = BandMeasuresFor(needs);
        EXPECT_EQ(m, BandMeasures{});
        const BandGeometry g = PlaceBand(120, 1000, BandWidthsFor(-1, m), BandHeight{1620, true}, m);
        EXPECT_EQ(g.nameBox, (TwipRect{720, 1360, 2655, 375}));
        EXPECT_EQ(g.colourLabel, (TwipRect{120, 1915, 450, 195}));
        EXPECT_EQ(g.colourSample, (TwipRect{720 + 585, 1855, 855, 375}));
    }
}

TEST(BandMeasures, WiderTextsWidenTheirControlsAndNothingOverlaps) {
    // DejaVu Sans at 9 and 11 points, the harmonise heading, and one text
    // far too wide for any design.
    for (const BandTextNeeds& needs :
         {BandTextNeeds{{1650, 225}, {450, 225}, {585, 225}, {1155, 375}, {1425, 375}},
          BandTextNeeds{{2895, 270}, {555, 270}, {720, 270}, {1365, 405}, {1710, 405}},
          BandTextNeeds{{6000, 240}, {}, {}, {}, {}},
          BandTextNeeds{{}, {}, {3000, 195}, {}, {}}}) {
        const BandMeasures m = BandMeasuresFor(needs);
        for (const Single width : {-1.0F, 0.0F, 30000.0F}) {
            const BandWidths w = BandWidthsFor(width, m);
            const BandGeometry g = PlaceBand(120, 0, w, BandHeight{1620, true}, m);
            const std::vector<TwipRect> texts = TextControls(g);
            const std::vector<TwipSize> asked = {needs.heading, needs.titleLabel, needs.colourLabel,
                                                 needs.colourButton, needs.addButton};
            for (std::size_t i = 0; i < texts.size(); ++i) {
                EXPECT_GE(texts[i].width, asked[i].width) << i << " at " << width;
                EXPECT_GE(texts[i].height, asked[i].height) << i << " at " << width;
            }
            const std::vector<TwipRect> all = {g.heading,      g.titleLabel,   g.nameBox,
                                               g.colourLabel,  g.colourSample, g.colourButton,
                                               g.list,         g.addButton};
            for (std::size_t i = 0; i < all.size(); ++i) {
                for (std::size_t j = i + 1; j < all.size(); ++j) {
                    EXPECT_FALSE(Overlap(all[i], all[j])) << i << " and " << j << " at " << width;
                }
            }
            EXPECT_GE(w.colourSample, 135) << width;
            EXPECT_GE(w.list, 1575) << width;
        }
    }
}

TEST(BottomRow, TheCheckBoxGrowsLeftAndTheWindowKeepsRoomForIt) {
    // As designed: 120 from the corner, the box left of the button.
    BottomRow row = PlaceBottomRow(11400, 7800, {});
    EXPECT_EQ(row.viewButton, (TwipRect{11400 - 120 - 1335, 7800 - 120 - 615, 1335, 615}));
    EXPECT_EQ(row.externalDataBox, (TwipRect{11400 - 120 - 1335 - 120 - 3015, 7065, 3015, 615}));
    // Texts wider than the boxes: both grow, the row still ends at the corner.
    const BottomRowNeeds wide{{1440, 390}, {5700, 300}};
    row = PlaceBottomRow(11400, 7800, wide);
    EXPECT_EQ(row.viewButton, (TwipRect{11400 - 120 - 1440, 7800 - 120 - 615, 1440, 615}));
    EXPECT_EQ(row.externalDataBox.width, 5700);
    EXPECT_EQ(row.externalDataBox.left + 5700 + 120, row.viewButton.left);
    // At the narrowest inner width the box starts at the left margin.
    const Single narrowest = NarrowestInnerWidth(BandMeasures{}, wide);
    EXPECT_EQ(PlaceBottomRow(narrowest, 7800, wide).externalDataBox.left, 120);
    // The band's narrowest width counts where the bottom row is the smaller.
    EXPECT_EQ(NarrowestInnerWidth(BandMeasures{}, {}), 480 + 600 + 1935 + 1575 + 1215);
}

TEST(DragWatcher, StopsAfterAPressAndARelease) {
    DragWatcher watcher;
    EXPECT_EQ(watcher.Tick(true, false), DragWatcher::Verdict::kIdle);
    watcher.Start();
    EXPECT_EQ(watcher.Tick(false, false), DragWatcher::Verdict::kWatching);
    EXPECT_EQ(watcher.Tick(true, false), DragWatcher::Verdict::kWatching);
    EXPECT_EQ(watcher.Tick(true, false), DragWatcher::Verdict::kWatching);
    EXPECT_EQ(watcher.Tick(false, false), DragWatcher::Verdict::kStopped);
    EXPECT_FALSE(watcher.Running());
}

TEST(DragWatcher, StartsFromTheStateItFirstSeesAndEscapeCancels) {
    DragWatcher watcher;
    watcher.Start();
    // The button that opened the menu is still down: that is no change.
    EXPECT_EQ(watcher.Tick(true, false), DragWatcher::Verdict::kWatching);
    EXPECT_EQ(watcher.Tick(false, false), DragWatcher::Verdict::kWatching);
    EXPECT_EQ(watcher.Tick(false, true), DragWatcher::Verdict::kCancelled);
    EXPECT_FALSE(watcher.Running());
}

}  // namespace
}  // namespace dashboard::editor
