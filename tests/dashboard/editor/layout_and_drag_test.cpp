#include <gtest/gtest.h>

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
