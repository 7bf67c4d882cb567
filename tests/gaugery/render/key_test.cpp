// The key: its layout and hit boxes as numbers under fixed text metrics (a
// 10-point character is 5 wide and 20 high), the font it is fitted to, and
// the published DrawKeyForExternalApp.
#include "gaugery/render/key.h"

#include <gtest/gtest.h>

#include "gaugery/render/ellipse_geometry.h"
#include "gaugery/render/render_test_support.h"

namespace gaugery {
namespace {

using render_test::BuildDashboard;
using render_test::DefaultSettings;
using render_test::FixedMetrics;

struct Box {
    Long left, right, top, bottom;
    bool operator==(const Box&) const = default;
};

Box KeyBox(clsDashboard& dashboard, Long group) {
    const auto g = dashboard.BusinessObjectives()->Item(group);
    return {g->KeyText_X_Left(), g->KeyText_X_right(), g->KeyText_Y_Top(), g->KeyText_Y_Bottom()};
}

class Key : public ::testing::Test {
  protected:
    void Draw(clsDashboard& dashboard) {
        SetDrawingArea(1000, 800);
        ComputeEllipse(dashboard);
        DrawKey(dashboard, dest_);
    }
    platform::ImageSurface image_{1000, 800};
    Destination dest_{image_, FixedMetrics(), DefaultSettings()};
};

// W 1000, H 800: band 35, key line 765, g 25, h 12, middle line 782.5 -> 782.
// "Group 1XXGroup 2XX" is 18 characters, 90 wide: row 190, first swatch at
// 500 - 95 + 25 = 430, its name from 455 to 490, the next swatch at
// 455 + 45 + 25 = 525 and its name from 550.
TEST_F(Key, LayoutAndHitBoxes) {
    auto dashboard = BuildDashboard({1, 1});
    dashboard->BusinessObjectivesFont().SetSize(10);
    Draw(*dashboard);
    EXPECT_EQ(dashboard->KeyLineY(), 765);
    EXPECT_EQ(KeyBox(*dashboard, 1), (Box{455, 490, 772, 792}));
    EXPECT_EQ(KeyBox(*dashboard, 2), (Box{550, 585, 772, 792}));
    EXPECT_EQ(image_.Point(430, 782), 0x0000C0);  // the first swatch's centre
    EXPECT_EQ(image_.Point(525, 782), 0x008000);
    EXPECT_EQ(image_.Point(418, 782), 0x0000C0);  // its left point, h = 12 away
    EXPECT_EQ(image_.Point(430, 770), 0x0000C0);  // its top
    EXPECT_EQ(image_.Point(500, 765), 0);         // the key line
    EXPECT_EQ(image_.Point(500, 764), 0xFFFFFF);
    EXPECT_EQ(image_.DrawWidth(), 1);
    EXPECT_EQ(image_.FillStyle(), platform::fill_style::kTransparent);
}

TEST_F(Key, EmptyNameGetsItsSwatchAndAnEmptyBox) {
    auto dashboard = BuildDashboard({1, 1});
    dashboard->BusinessObjectivesFont().SetSize(10);
    dashboard->BusinessObjectives()->Item(1)->SetName("");
    Draw(*dashboard);
    // "XXGroup 2XX" 11 characters, 55 wide: row 155, first swatch at 447.5 -> 448.
    const Box first = KeyBox(*dashboard, 1);
    EXPECT_EQ(first.left, 473);
    EXPECT_EQ(first.right, first.left);
    EXPECT_EQ(KeyBox(*dashboard, 2).left, 473 + 10 + 25 + 25);  // 2g plus "XX" on
}

TEST_F(Key, FontShrinksToTheBandButNotBelowTheMinimum) {
    struct Case {
        Single start, minimum, expected;
    };
    // A line of 30 points is 60 high; the band is 35: 17.5 points fit.
    const Case cases[] = {{30, 0, 17.5f}, {30, 20, 20}, {12, 0, 12}};
    for (const Case& c : cases) {
        auto dashboard = BuildDashboard({1, 1});
        dashboard->BusinessObjectivesFont().SetSize(c.start);
        dashboard->SetMinKeyFontSize(c.minimum);
        Draw(*dashboard);
        EXPECT_EQ(image_.Font().Size(), c.expected) << c.start;
    }
}

TEST_F(Key, TooWideRowOverhangsBothEdgesEqually) {
    auto dashboard = BuildDashboard({1});
    dashboard->BusinessObjectives()->Item(1)->SetName(std::string(3000, 'W'));
    Draw(*dashboard);
    // At the smallest step (1 point) the 3002 characters are 1501 wide; the
    // row is 1551, still centred: the swatch at 500 - 775.5 + 25 = -250.5,
    // rounded to even -250, and the name from -225.
    EXPECT_EQ(image_.Font().Size(), 1.0f);
    EXPECT_EQ(KeyBox(*dashboard, 1).left, -225);
}

TEST_F(Key, NoGroupsDrawsTheLineOnly) {
    clsDashboard dashboard;
    Draw(dashboard);
    EXPECT_EQ(dashboard.KeyLineY(), 765);
}

TEST(KeyForExternalApp, OnlyTheHeightChangesTheAreaButDrawsNothing) {
    auto dashboard = BuildDashboard({2});
    platform::ImageSurface image(400, 300);
    Double height = 0;
    dashboard->DrawKeyForExternalApp(image, 400, 300, true, &height);
    EXPECT_DOUBLE_EQ(height, 14);
    EXPECT_EQ(CurrentDrawingArea().width, 400);
    EXPECT_DOUBLE_EQ(dashboard->KeyBandHeight(), 14);
    for (Long y = 0; y < 300; y += 3)
        for (Long x = 0; x < 400; x += 3) ASSERT_EQ(image.Point(x, y), 0xFFFFFF);
}

TEST(KeyForExternalApp, EachOffsetMovesTheOriginOnItsOwnAndTheScaleIsRestored) {
    auto dashboard = BuildDashboard({2});
    platform::ImageSurface image(400, 300);
    dashboard->DrawKeyForExternalApp(image, 300, 200, false, nullptr, 50, 0);
    EXPECT_EQ(dashboard->KeyLineY(), 190);  // 200 - 10.5 rounds to even
    EXPECT_EQ(image.Point(100, 190), 0);    // line at 189.5: no top offset
    EXPECT_EQ(image.Point(100, 240), 0xFFFFFF);
    EXPECT_EQ(image.Point(20, 190), 0xFFFFFF);  // moved 50 right: nothing at the far left
    image.Cls();
    // No left margin but a top one: the key still stands at the foot of the area.
    dashboard->DrawKeyForExternalApp(image, 300, 200, false, nullptr, 0, 50);
    EXPECT_EQ(image.Point(100, 240), 0);
    EXPECT_EQ(image.Point(100, 190), 0xFFFFFF);
    EXPECT_EQ(image.ScaleLeft(), 0);
    EXPECT_EQ(image.ScaleTop(), 0);
    image.Cls();
    dashboard->DrawKeyForExternalApp(image, 300, 200, false, nullptr, 50, 50);
    EXPECT_EQ(image.Point(100, 240), 0);  // moved 50 down
    EXPECT_EQ(image.ScaleLeft(), 0);
    EXPECT_EQ(image.ScaleTop(), 0);
    EXPECT_EQ(image.ScaleMode(), platform::scale_mode::kPixels);
}

}  // namespace
}  // namespace gaugery
