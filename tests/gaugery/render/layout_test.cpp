// The geometry of the two layouts, as numbers: the ellipse, points on it, the
// dials walked round it (1, 4, 13 and 40 dials), the border nudges and the
// room for short descriptions; the tiles' sizes, rows and columns.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gaugery/render/ellipse_geometry.h"
#include "gaugery/render/layout_ellipse.h"
#include "gaugery/render/layout_tiles.h"
#include "gaugery/render/render_test_support.h"
#include "platform/runtime/numbers.h"

namespace gaugery {
namespace {

using render_test::DefaultSettings;
using render_test::FixedMetrics;
constexpr Double kPi = 3.14159265358979;

// A drawing area of 1000 x 800 under a title 40 high: key band 35, centre
// (500, 402.5), radii 425 and 273.875; the perimeter by Ramanujan's formula.
constexpr Double kWidth = 1000;
constexpr Double kHeight = 800;
constexpr Double kTitle = 40;
constexpr Double kPerimeter = 2221.322301495385;

TEST(EllipseGeometry, FollowsFromTheAreaAndTheTitle) {
    const EllipseGeometry e = ComputeEllipseGeometry(kWidth, kHeight, kTitle);
    EXPECT_DOUBLE_EQ(e.keyBandHeight, 35);
    EXPECT_DOUBLE_EQ(e.centreX, 500);
    EXPECT_DOUBLE_EQ(e.centreY, 402.5);
    EXPECT_DOUBLE_EQ(e.radiusX, 425);
    EXPECT_DOUBLE_EQ(e.radiusY, 273.875);
    EXPECT_NEAR(e.perimeter, kPerimeter, 1e-9);
    EXPECT_DOUBLE_EQ(e.minDialHeight, 30);
    EXPECT_DOUBLE_EQ(e.maxDialHeightOnEllipse, 153.25);  // 2 x (402.5 - 52 - 273.875)
    EXPECT_DOUBLE_EQ(e.maxDialWidthOnEllipse, 139.5);    // 2 x 75 x 0.93
}

TEST(EllipseGeometry, PerimeterIsCloseToTheArcLength) {
    // Ramanujan's approximation against a fine sum of chords.
    const EllipseGeometry e = ComputeEllipseGeometry(kWidth, kHeight, kTitle);
    Double length = 0;
    const int steps = 200000;
    for (int i = 0; i < steps; ++i) {
        const Double a = 2 * kPi * i / steps;
        const Double b = 2 * kPi * (i + 1) / steps;
        length += std::hypot(e.radiusX * (std::cos(b) - std::cos(a)),
                             e.radiusY * (std::sin(b) - std::sin(a)));
    }
    EXPECT_NEAR(e.perimeter, length, 0.01);
}

struct PointCase {
    Double angle;
    Double x;
    Double y;
};

TEST(EllipseGeometry, PointsFollowTheDashboardAngle) {
    const EllipseGeometry e = ComputeEllipseGeometry(kWidth, kHeight, kTitle);
    // The polar form of the ellipse: r = a b / sqrt(b^2 sin^2 + a^2 cos^2),
    // x = cx + r sin, y = cy - r cos for an angle clockwise from the top.
    auto polar = [&](Double a) {
        const Double r =
            e.radiusX * e.radiusY /
            std::sqrt(std::pow(e.radiusY * std::sin(a), 2) + std::pow(e.radiusX * std::cos(a), 2));
        return PointCase{a, 500 + r * std::sin(a), 402.5 - r * std::cos(a)};
    };
    const std::vector<PointCase> cases{
        {0, 500, 128.625},   {kPi / 2 - 1e-9, 925, 402.5},
        {kPi, 500, 676.375}, {3 * kPi / 2 + 1e-9, 75, 402.5},
        polar(1.0),          polar(2.5),
        polar(4.0),          polar(5.9),
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.angle);
        const EllipsePoint p = PointOnEllipse(e, c.angle);
        EXPECT_NEAR(p.x, c.x, 1e-6);
        EXPECT_NEAR(p.y, c.y, 1e-6);
    }
    // The vertical radius comes first.
    EXPECT_NEAR(EllipsePointY(e, 0, 100, 300), 302.5, 1e-9);
    EXPECT_NEAR(EllipsePointX(e, kPi / 2 - 1e-9, 100, 300), 800, 1e-6);
}

class EllipseLayout : public ::testing::Test {
  protected:
    void SetUp() override { SetDrawingArea(kWidth, kHeight); }

    // Lays out `count` dials of one group and returns them.
    std::vector<std::shared_ptr<clsDial>> Layout(int count, Double title = kTitle) {
        dashboard_ = render_test::BuildDashboard({count});
        dashboard_->SetTitleHeight(title);
        ComputeEllipse(*dashboard_);
        auto dials = render_test::AllDials(*dashboard_);
        Double angle = 0;
        Integer number = 0;
        for (const auto& dial : dials) {
            angle = LayoutDialOnEllipse(*dashboard_, *dial, ++number, static_cast<Integer>(count),
                                        angle, dest_);
        }
        return dials;
    }

    platform::ImageSurface image_{10, 10};
    Destination dest_{image_, FixedMetrics(), DefaultSettings()};
    std::shared_ptr<clsDashboard> dashboard_;
};

TEST_F(EllipseLayout, OneDialStandsAtTheTopCutByTheRoomAbove) {
    const auto dials = Layout(1);
    const clsDial& d = *dials[0];
    EXPECT_EQ(d.Angle(), 1E-10);
    EXPECT_EQ(d.X_Position(), 500);
    EXPECT_EQ(d.Y_Position(), 129);  // 128.625
    // 2221 / 1.68 is cut to 153 by the room above; width 191.25 -> 191 is cut
    // to 139.5 -> 140, and the height follows: 112.
    EXPECT_EQ(d.Width(), 140);
    EXPECT_EQ(d.Height(), 112);
}

TEST_F(EllipseLayout, FourDialsStandAtTheQuarters) {
    const auto dials = Layout(4);
    const std::vector<Double> angles{0, kPi / 2, kPi, 3 * kPi / 2};
    // Right and left are nudged in by the curve width 7 and one unit: the
    // rounded ends of a 140-wide box would reach the border.
    const std::vector<EllipsePoint> places{{500, 129}, {917, 402.5}, {500, 676}, {83, 402.5}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(dials[i]->Angle(), angles[i], 0.006);
        EXPECT_NEAR(dials[i]->X_Position(), places[i].x, 2);
        EXPECT_NEAR(dials[i]->Y_Position(), places[i].y, 2);
        EXPECT_EQ(dials[i]->Height(), 112);
        EXPECT_EQ(dials[i]->Width(), 140);
    }
}

// The point of the ellipse at a dashboard angle, in the polar form.
EllipsePoint PolarPoint(Double a) {
    const Double r = 425 * 273.875 /
                     std::sqrt(std::pow(273.875 * std::sin(a), 2) + std::pow(425 * std::cos(a), 2));
    return {500 + r * std::sin(a), 402.5 - r * std::cos(a)};
}

// The arc length of the ellipse from the top to `angle`, continuing a sum
// that stands at `from` with `length`.
Double ArcLengthTo(Double angle, Double& from, Double& length) {
    constexpr Double kStep = 1e-5;
    while (from < angle) {
        const Double to = std::min(from + kStep, angle);
        const EllipsePoint p = PolarPoint(from);
        const EllipsePoint q = PolarPoint(to);
        length += std::hypot(q.x - p.x, q.y - p.y);
        from = to;
    }
    return length;
}

// The dials walked round the ellipse: dial k stands where the arc from the
// top reaches k spacings, plus what the earlier walks overshot (each at most
// one step of 0.001 radian, no more than 0.66 along this ellipse); its point
// is one step behind its angle.
void ExpectEvenRun(const std::vector<std::shared_ptr<clsDial>>& dials, Long height, Long width) {
    const Double spacing = kPerimeter / dials.size();
    constexpr Double kLongestStep = 0.001 * 425 * 425 / 273.875;
    Double from = 0;
    Double length = 0;
    for (std::size_t k = 0; k < dials.size(); ++k) {
        SCOPED_TRACE(k);
        const clsDial& d = *dials[k];
        EXPECT_EQ(d.Height(), height);
        EXPECT_EQ(d.Width(), width);
        EXPECT_LT(d.Angle(), 2 * kPi);
        const Double placedAt = k == 0 ? 0 : d.Angle() - 0.001;
        EXPECT_NEAR(d.X_Position(), PolarPoint(placedAt).x, 0.5 + 1e-6);
        EXPECT_NEAR(d.Y_Position(), PolarPoint(placedAt).y, 0.5 + 1e-6);
        if (k == 0) continue;
        EXPECT_GT(d.Angle(), dials[k - 1]->Angle());
        const Double arc = ArcLengthTo(d.Angle(), from, length);
        EXPECT_GE(arc, k * spacing - 0.01);
        EXPECT_LE(arc, k * spacing + k * kLongestStep + 0.01);
    }
}

TEST_F(EllipseLayout, ThirteenDialsShareThePerimeter) {
    // 2221.3 / 13 / 1.68 = 101.7 -> 102; width 127.5 -> 128 (halves to even).
    ExpectEvenRun(Layout(13), 102, 128);
}

TEST_F(EllipseLayout, FortyDialsShareThePerimeter) {
    // 2221.3 / 40 / 1.68 = 33.06 -> 33; width 41.25 -> 41.
    ExpectEvenRun(Layout(40), 33, 41);
}

TEST_F(EllipseLayout, TallTitleLeavesTheMinimumHeight) {
    const auto dials = Layout(1, 400);
    EXPECT_LT(dashboard_->MaxDialHeightOnEllipse(), 0);
    EXPECT_EQ(dials[0]->Height(), 30);
    EXPECT_EQ(dials[0]->Width(), 38);  // 37.5, halves to even
}

TEST_F(EllipseLayout, ManyDialsKeepTheMinimumAndOverlap) {
    const auto dials = Layout(120);  // 2221 / 120 / 1.68 = 11
    EXPECT_EQ(dials[5]->Height(), 30);
    EXPECT_EQ(dials[5]->Width(), 38);
}

struct NudgeCase {
    Long x;
    Double curve;
    Long expected;
};

TEST(EllipseBorders, NudgeByTheCurveWidthAndOneUnit) {
    // Area 1000 wide, box 100 wide (half 50).
    const std::vector<NudgeCase> cases{
        {949, 0, 948},               // right end 999 = area - 1: nudged
        {948, 0, 948},               // one unit further in: not
        {942, 7, 934},               // with the curve: 50 + 942 + 7 = 999
        {941, 7, 941}, {51, 0, 52},  // left end at 1: nudged right
        {52, 0, 52},   {58, 7, 66}, {59, 7, 59},
    };
    for (const NudgeCase& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(KeepOffSideBorders(c.x, 100, c.curve, 1000), c.expected);
    }
}

TEST(EllipseBorders, CurveHalfWidthHasAFloorOfTwoScreenPixels) {
    platform::ImageSurface image(10, 10);
    Destination dest(image, FixedMetrics(), DefaultSettings());
    EXPECT_EQ(CurveHalfWidth(112, true, dest), 7);
    EXPECT_EQ(CurveHalfWidth(20, true, dest), 2);  // Int(1.33) = 1, raised to 2
    EXPECT_EQ(CurveHalfWidth(112, false, dest), 0);
}

TEST_F(EllipseLayout, AboveBelowDialMovesDownOutOfTheTitle) {
    dashboard_ = render_test::BuildDashboard({1});
    dashboard_->SetTitleHeight(kTitle);
    dashboard_->SetTitle_Y_Bottom(40);
    ComputeEllipse(*dashboard_);
    clsDial& dial = *render_test::AllDials(*dashboard_)[0];
    dial.SetShortDescriptionPositionMode(ShortDescriptionPositionModes::AboveBelowDial);
    dial.SetShortDescription("one\r\ntwo\r\nthree");
    dial.ShortDescriptionFont().SetSize(8.25f);  // a line 16.5 high, the block 49.5
    LayoutDialOnEllipse(*dashboard_, dial, 1, 1, 0, dest_);
    EXPECT_EQ(dial.Y_Position(), 178);  // 129 + 49.5 = 178.5, halves to even
}

TEST_F(EllipseLayout, AboveBelowDialInALowAreaMovesDownThenBackUp) {
    // 1000 x 200 without a title: the dial stands at 18.625 -> 19, 37 high.
    SetDrawingArea(1000, 200);
    dashboard_ = render_test::BuildDashboard({1});
    dashboard_->SetTitle_Y_Bottom(10);
    ComputeEllipse(*dashboard_);
    clsDial& dial = *render_test::AllDials(*dashboard_)[0];
    dial.SetShortDescriptionPositionMode(ShortDescriptionPositionModes::AboveBelowDial);
    dial.SetShortDescription("one\r\ntwo\r\nthree");
    dial.ShortDescriptionFont().SetSize(20);  // the block is 120 high
    LayoutDialOnEllipse(*dashboard_, dial, 1, 1, 0, dest_);
    EXPECT_EQ(dial.Height(), 37);
    EXPECT_EQ(dial.Y_Position(), 19);  // down to 139 for the title, back up for the key band
}

TEST_F(EllipseLayout, OtherShortDescriptionModesDoNotMoveTheDial) {
    dashboard_ = render_test::BuildDashboard({1});
    dashboard_->SetTitleHeight(kTitle);
    dashboard_->SetTitle_Y_Bottom(40);
    ComputeEllipse(*dashboard_);
    clsDial& dial = *render_test::AllDials(*dashboard_)[0];
    dial.SetShortDescription("one\r\ntwo\r\nthree");
    LayoutDialOnEllipse(*dashboard_, dial, 1, 1, 0, dest_);
    EXPECT_EQ(dial.Y_Position(), 129);
}

TEST(TileGeometry, FourDialsInAThousandWideRow) {
    const TileGeometry t = ComputeTileGeometry(1000, 800, 40, 20, 1, 4);
    EXPECT_EQ(t.width, 234);    // 1000 / 4 / 1.07 = 233.6
    EXPECT_EQ(t.height, 187);   // 187.2
    EXPECT_EQ(t.gapAbove, 15);  // 207 / 14 = 14.8
    EXPECT_EQ(t.gapBelow, 30);  // 207 / 7 = 29.6
    EXPECT_DOUBLE_EQ(t.RowTop(1), 60);
    const std::vector<Long> centres{135, 380, 626, 872};
    for (Integer column = 1; column <= 4; ++column) {
        EXPECT_EQ(t.CentreX(column), centres[column - 1]);
    }
    EXPECT_EQ(t.CentreY(1), 188);  // 60 + 20 + 15 + 93.5 = 188.5, halves to even
}

TEST(TileGeometry, ManyGroupsInALowAreaLetTheRowHeightCutTheBox) {
    // Row height (380 - 30) / 5 = 70; largest box 70 - 20 - 10.5 = 39.5 -> 40.
    const TileGeometry t = ComputeTileGeometry(1000, 400, 20, 20, 5, 4);
    EXPECT_EQ(t.height, 40);
    EXPECT_EQ(t.width, 50);
    EXPECT_EQ(t.gapAbove, 4);  // 60 / 14 = 4.3
    EXPECT_EQ(t.gapBelow, 9);  // 60 / 7 = 8.6
    EXPECT_DOUBLE_EQ(t.RowTop(3), 2 * (20 + 4 + 9 + 40) + 30);
    EXPECT_EQ(t.CentreX(1), 29);   // 26.25 + 2.5 = 28.75
    EXPECT_EQ(t.CentreY(3), 220);  // 176 + 20 + 4 + 20
}

}  // namespace
}  // namespace gaugery
