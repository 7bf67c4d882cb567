// The angular geometry round the centre with its edge values, the sectors and
// regions of the names round the centre, and whole elliptical passes with the
// names fitted: unnamed dials, an empty first group, a ring with no area.
#include <gtest/gtest.h>

#include <cmath>

#include "gaugery/render/angular_geometry.h"
#include "gaugery/render/dial_names.h"
#include "gaugery/render/drawing_pass.h"
#include "gaugery/render/render_test_support.h"
#include "platform/runtime/numbers.h"

namespace gaugery {
namespace {

using platform::kPi;
using render_test::AllDials;
using render_test::BuildDashboard;
using render_test::DefaultSettings;
using render_test::FixedMetrics;

TEST(AngularGeometry, DashboardToCartesianAndArcTanQuarter) {
    clsDashboard d;
    // A dashboard angle x maps to π/2 − x brought into 0..2π: 2.0 gives π/2 − 2 = −0.4292, and
    // adding 2π gives 5.8539816; π gives −π/2, which becomes 3π/2.
    EXPECT_NEAR(d.AngleInDashboardToCartesianAngle(0), kPi / 2, 1e-12);
    EXPECT_NEAR(d.AngleInDashboardToCartesianAngle(kPi / 2), 0, 1e-12);
    EXPECT_NEAR(d.AngleInDashboardToCartesianAngle(kPi), 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(d.AngleInDashboardToCartesianAngle(3 * kPi / 2), kPi, 1e-12);
    EXPECT_NEAR(d.AngleInDashboardToCartesianAngle(2.0), 5.8539816, 1e-7);
    // ModifyArcTanResult keeps 0.3 for (0.3, 0.5). It turns −0.3 into π − 0.3 when the second
    // argument is 2.0, and turns −0.5 into 1.0707963, which is π/2 − 0.5, when the second argument
    // is 7.0.
    EXPECT_NEAR(d.ModifyArcTanResult(0.3, 0.5), 0.3, 1e-12);
    EXPECT_NEAR(d.ModifyArcTanResult(-0.3, 2.0), kPi - 0.3, 1e-12);
    EXPECT_NEAR(d.ModifyArcTanResult(0, kPi / 2), kPi / 2, 1e-12);
    EXPECT_NEAR(d.ModifyArcTanResult(-0.5, 7.0), 1.0707963, 1e-7);
}

TEST(AngularGeometry, SectorAreas) {
    clsDashboard d;
    // On a unit circle a sector's area is half its angle: 0.25 to 1.25 gives 0.5, and π/4 to 3π/4
    // gives π/4 in either order.
    EXPECT_NEAR(d.AreaOfEllipticalSector(0.25, 1.25, 1, 1), 0.5, 1e-12);
    EXPECT_NEAR(d.AreaOfEllipticalSector(kPi / 4, 3 * kPi / 4, 1, 1), kPi / 4, 1e-12);
    EXPECT_NEAR(d.AreaOfEllipticalSector(3 * kPi / 4, kPi / 4, 1, 1), kPi / 4, 1e-12);
    // Bounds 0.0001 and 2π − 0.0001 are expected to give the 0.0002-radian sector across zero,
    // with area 0.0001, not the near-full turn.
    EXPECT_NEAR(d.AreaOfEllipticalSector(0.0001, 2 * kPi - 0.0001, 1, 1), 0.0001, 1e-9);
    // With 2 and 1 as the last arguments, the expected 2.2142974 is (2·1/2)(π − 2·atan(0.5)).
    EXPECT_NEAR(d.AreaOfEllipticalSector(kPi / 4, 3 * kPi / 4, 2, 1), 2.2142974, 1e-7);
}

TEST(AngularGeometry, AngleBetweenOtherTwo) {
    clsDashboard d;
    struct Case {
        Double x, a1, a2;
        Single p;
        bool expected;
    };
    // 1.45 lies inside 0.5..1.5 but is rejected with a last argument of 0.1, being nearer than 0.1
    // to 1.5. In the last four cases the bounds are reversed or more than π apart, and the short
    // arc through zero is taken: 6.25 counts as between 0.1 and 6.2, while 3.0 and −0.1 do not.
    const Case cases[] = {{1.0, 0.5, 1.5, 0.1f, true}, {1.45, 0.5, 1.5, 0.1f, false},
                          {0.05, 6.2, 0.1, 0, true},   {6.25, 0.1, 6.2, 0, true},
                          {3.0, 0.1, 6.2, 0, false},   {-0.1, 0.1, 6.2, 0, false}};
    for (const Case& c : cases) {
        // The bounds go in as copies because the method may change them; afterwards the lower
        // bound must not exceed the upper.
        Double a1 = c.a1, a2 = c.a2;
        EXPECT_EQ(d.IsAngleBetweenOtherTwo(c.x, a1, a2, c.p), c.expected) << c.x;
        EXPECT_LE(a1, a2);
    }
}

class Names : public ::testing::Test {
  protected:
    // The drawing area is set to the 1000 by 800 of image_ before each pass, so the layout and the
    // surface agree.
    void Draw(clsDashboard& dashboard) {
        SetDrawingArea(1000, 800);
        DrawDashboard(dashboard, dest_);
    }
    platform::ImageSurface image_{1000, 800};
    Destination dest_{image_, FixedMetrics(), DefaultSettings()};
};

TEST_F(Names, FewerThanFourDialsSearchNoArea) {
    auto dashboard = BuildDashboard({3});
    Draw(*dashboard);
    // With only three dials the search is expected to find no sector, so next ends at the starting
    // 1.0.
    Double prev = 1.0, next = 0;
    dashboard->FindAnglesForTextArea(image_, prev, next);
    EXPECT_EQ(next, 1.0);
}

// Each dial's sector holds its own direction and the sectors follow each
// other round the ring; every name lies inside the drawing and in its region.
TEST_F(Names, SectorsAndNamesForRingsOfDifferentSizes) {
    for (const int dials : {4, 6, 9}) {
        SCOPED_TRACE(dials);
        for (const Long width : {1000, 600}) {
            // The image and the drawing area keep the same 5:4 shape, 1000 by 800 or 600 by 480.
            // The dials are split into two groups: 2 and 2, 3 and 3, or 4 and 5.
            image_.Resize(width, width * 4 / 5);
            auto dashboard = BuildDashboard({dials / 2, dials - dials / 2});
            SetDrawingArea(width, width * 0.8);
            DrawDashboard(*dashboard, dest_);
            const auto all = AllDials(*dashboard);
            for (const auto& dial : all) {
                Double lo = dial->dblPrevAngleForName, hi = dial->dblNextAngleForName;
                EXPECT_TRUE(dashboard->IsAngleBetweenOtherTwo(dial->Angle(), lo, hi));
                ASSERT_TRUE(dial->vTextRegion.IsDimensioned());
                EXPECT_GE(dial->vTextRegion.UBound(), 1);
                EXPECT_GT(dial->ShortDescriptionWidth(), 0);
                EXPECT_GE(dial->ShortDescriptionX(), 0);
                EXPECT_LE(dial->ShortDescriptionX() + dial->ShortDescriptionWidth(), width);
            }
            // Neighbouring dials in collection order must share a sector boundary to within 0.2
            // radians.
            for (std::size_t i = 1; i < all.size(); ++i) {
                EXPECT_NEAR(all[i]->dblPrevAngleForName, all[i - 1]->dblNextAngleForName, 0.2);
            }
        }
    }
}

TEST_F(Names, FiveDialsLeaveAGapAtTheBottom) {
    auto dashboard = BuildDashboard({5});
    Draw(*dashboard);
    const auto all = AllDials(*dashboard);
    // The fourth dial's sector starts after the third one's ends, so no name is fitted in the
    // space between them.
    EXPECT_GT(all[3]->dblPrevAngleForName, all[2]->dblNextAngleForName);
}

TEST_F(Names, EmptyFirstGroupUsesTheFirstDialOfThePass) {
    auto dashboard = BuildDashboard({0, 3, 3});
    EXPECT_NO_THROW(Draw(*dashboard));
    // The empty first group yields no dial, so the pass starts from the first dial of the second
    // group, which is also the first entry of AllDials.
    const auto first = FirstDialInPassOrder(*dashboard);
    EXPECT_EQ(first.get(), AllDials(*dashboard)[0].get());
    EXPECT_GT(first->dblNextAngleForName, 0);
    EXPECT_GT(dashboard->KeyLineY(), 0);  // the pass went on to the key
}

TEST_F(Names, UnnamedDialGetsAnEmptyBoxAndThePassGoesOn) {
    auto dashboard = BuildDashboard({3, 3});
    auto all = AllDials(*dashboard);
    // The width of 99 is set beforehand so that the checks below show the pass resets an unnamed
    // dial's box to zero. The dial after it, the first of the second group, is still named.
    all[2]->SetShortDescription("");
    all[2]->SetShortDescriptionWidth(99);
    EXPECT_NO_THROW(Draw(*dashboard));
    EXPECT_EQ(all[2]->ShortDescriptionWidth(), 0);
    EXPECT_EQ(all[2]->ShortDescriptionHeight(), 0);
    EXPECT_GT(all[3]->ShortDescriptionWidth(), 0);
}

// Dials so big that the ring's outer edge lies inside the central disc: the
// ring has no area and no name is fitted.
TEST_F(Names, RingWithoutAreaSkipsTheNames) {
    auto dashboard = BuildDashboard({4});
    Draw(*dashboard);
    for (const auto& dial : AllDials(*dashboard)) {
        dial->SetWidth(600);
        dial->SetHeight(300);
        // Each region is cleared first, so the last check can pass only if the fitting leaves the
        // region unset.
        dial->vTextRegion = TextRegion();
    }
    // A sector from 0 to 0 on this shrunken ring must give no positive area.
    EXPECT_LE(dashboard->TextAreaBetweenAngles(image_, 0, 0), 0);
    EXPECT_NO_THROW(DrawDialNamesAutoFitIfRoundCentre(*dashboard, dest_));
    EXPECT_FALSE(AllDials(*dashboard)[0]->vTextRegion.IsDimensioned());
}

// A search from any boundary ends by the time its sector covers the ring.
TEST_F(Names, AreaSearchIsBounded) {
    auto dashboard = BuildDashboard({4});
    Draw(*dashboard);
    // The starting angles run up to 6.28, just under 2π, to check that a search begun almost a
    // full turn round still stops within one turn.
    for (const Double start : {0.5, 3.0, 6.0, 6.28}) {
        Double prev = start, next = 0;
        dashboard->FindAnglesForTextArea(image_, prev, next);
        EXPECT_GT(next, start);
        EXPECT_LE(next - start, 2 * kPi + 0.01) << start;
    }
}

}  // namespace
}  // namespace gaugery
