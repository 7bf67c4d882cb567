// The gauge as numbers: the needle's and the limits' angles with the value on
// and off the scale, points on the gauge radius, the needle's barbs, the room
// test for the value texts, the guide lines, and the target lines.
#include "gaugery/render/gauge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gaugery/render/dial_box.h"
#include "gaugery/render/gauge_angles.h"
#include "gaugery/render/render_test_support.h"
#include "gaugery/render/targets.h"
#include "support/runtime_errors.h"

namespace gaugery {
namespace {

using render_test::DefaultSettings;
using render_test::FixedMetrics;

struct AngleCase {
    Double value;
    bool reversed;
    Double needle, ucl, lcl;
};

TEST(GaugeAngles, LimitsAtThirtyWhileTheNeedleIsOnTheArc) {
    // LCL 10, UCL 20, middle 15.
    const std::vector<AngleCase> cases{
        {15, false, 0, 30, -30},    {15, true, 0, -30, 30},       {10, false, -30, 30, -30},
        {20, false, 30, 30, -30},   {25, false, 60, 30, -30},  // half the range above UCL: held,
                                                               // limits not moved yet
        {40, false, 60, 12, -12},                              // |(15 - 20) x 60 / (15 - 40)| = 12
        {40, true, -60, -12, 12},   {5, false, -60, 30, -30},  // half the range below LCL
        {-10, false, -60, 12, -12}, {24.9, false, 59.4, 30, -30},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.reversed);
        const GaugeScale scale{10, 20, c.value, c.reversed};
        EXPECT_NEAR(ValueAngle(scale), c.needle, 1e-9);
        EXPECT_NEAR(UCLAngle(scale), c.ucl, 1e-9);
        EXPECT_NEAR(LCLAngle(scale), c.lcl, 1e-9);
    }
}

TEST(GaugeAngles, EqualLimitsPointStraightUp) {
    const GaugeScale scale{10, 10, 99, false};
    EXPECT_EQ(ValueAngle(scale), 0);
    EXPECT_EQ(UCLAngle(scale), 30);
    EXPECT_EQ(LCLAngle(scale), -30);
}

TEST(GaugeAngles, PointsOnTheRadiusAndTheNeedleBarbs) {
    // Pivot (100, 200), height 100, fraction 0.4: radius 40.
    const GaugePoint up = PointAtGaugeAngle(100, 200, 100, 0.4, 0);
    EXPECT_NEAR(up.x, 100, 1e-9);
    EXPECT_NEAR(up.y, 160, 1e-9);
    const GaugePoint left = PointAtGaugeAngle(100, 200, 100, 0.4, -60);
    EXPECT_NEAR(left.x, 100 - 40 * std::sqrt(3.0) / 2, 1e-9);
    EXPECT_NEAR(left.y, 180, 1e-9);
    const GaugePoint right = PointAtGaugeAngle(100, 200, 100, 0.4, 30);
    EXPECT_NEAR(right.x, 120, 1e-9);
    EXPECT_NEAR(right.y, 200 - 40 * std::sqrt(3.0) / 2, 1e-9);
    // Needle straight up (direction 90): barbs 12 long at 120 and 60 degrees,
    // back down either side of the shaft.
    const GaugePoint barb1 = NeedleBarb(true, 90, up, 100);
    const GaugePoint barb2 = NeedleBarb(false, 90, up, 100);
    EXPECT_NEAR(barb1.x, 94, 1e-9);
    EXPECT_NEAR(barb2.x, 106, 1e-9);
    EXPECT_NEAR(barb1.y, 160 + 6 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(barb2.y, barb1.y, 1e-9);
}

struct RoomCase {
    Double top, fraction;
    Long height;
    Double textHeight;
    Double expected;
    bool noRoom;
};

TEST(GaugeRoom, ShrinksTheRadiusOrLeavesTheTextsOut) {
    const std::vector<RoomCase> cases{
        {0.1, 0.35, 100, 20, 0.35, false},  // 25 free above the arc
        {0.1, 0.35, 100, 25, 0.35, false},
        {0.1, 0.35, 100, 30, 0.30, false},  // 0.6 - 30 / 100
        {0.1, 0.35, 100, 42, 0.18, false},
        {0.1, 0.35, 100, 50, 0.35, true},  // 0.1 would be below 0.17
        {0.1, 0.35, 0, 30, 0.35, false},   // no height: no test (and no division by 0)
        {0.1, 0.35, -10, 30, 0.35, false},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.textHeight);
        const GaugeRoom room = RoomForValueTexts(c.top, c.fraction, c.height, c.textHeight);
        EXPECT_NEAR(room.radiusFraction, c.expected, 1e-12);
        EXPECT_EQ(room.noRoom, c.noRoom);
    }
}

TEST(GuideLines, RunThroughTheMarkToTheTextLevel) {
    // Pivot (100, 200), mark (90, 180): slope 2, the level y = 100 at x = 50.
    EXPECT_DOUBLE_EQ(GuideLineX({100, 200}, {90, 180}, 100), 50);
    EXPECT_DOUBLE_EQ(GuideLineX({100, 200}, {120, 180}, 100), 200);
    // A mark straight above the pivot: the guide runs straight up.
    EXPECT_DOUBLE_EQ(GuideLineX({100, 200}, {100, 170}, 100), 100);
}

// A drawn dial of an 800 x 600 dashboard: pivot and radius from its state.
class GaugeDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDrawingArea(800, 600);
        dashboard_ = render_test::BuildDashboard({1});
        dashboard_->SetEllipseCentre(400, 300);
        dial_ = render_test::AllDials(*dashboard_)[0];
        dial_->SetX_Position(200);
        dial_->SetY_Position(150);
        dial_->SetWidth(125);
        dial_->SetHeight(100);
        dial_->InheritedDialFont().SetSize(15);
        dial_->SetInheritedMinDialValueFontSize(8);
        dial_->SetDescriptionTopFraction(0.1);
        dial_->SetGaugeRadiusFraction(0.35);
        dial_->SetLineWidthPixels(1);
    }

    platform::ImageSurface image_{800, 600};
    Destination dest_{image_, FixedMetrics(), DefaultSettings()};
    std::shared_ptr<clsDashboard> dashboard_;
    std::shared_ptr<clsDial> dial_;
};

TEST_F(GaugeDrawing, ValueTextsMakeRoomAtTheMinimumValueSize) {
    // At 8 points "A" is 16 high; two lines at 0.9: Int(28.8) = 28 > 25 free.
    DrawGauge(*dial_, dest_);
    EXPECT_NEAR(dial_->GaugeRadiusFraction(), 0.6 - 0.28, 1e-12);
    EXPECT_GT(dial_->DialValueFontUsed().Size(), 0);
}

TEST_F(GaugeDrawing, TooLowADialLeavesTheValueTextsOut) {
    dial_->SetHeight(40);  // 0.25 x 40 = 10 free: 0.6 - 0.7 would be below 0.17
    const Single before = dial_->DialValueFontUsed().Size();
    DrawGauge(*dial_, dest_);
    EXPECT_DOUBLE_EQ(dial_->GaugeRadiusFraction(), 0.35);
    EXPECT_EQ(dial_->DialValueFontUsed().Size(), before);  // no value font recorded
}

TEST_F(GaugeDrawing, NoRoomTestWithoutAMinimumValueSize) {
    dial_->SetInheritedMinDialValueFontSize(0);
    DrawGauge(*dial_, dest_);
    EXPECT_DOUBLE_EQ(dial_->GaugeRadiusFraction(), 0.35);
}

TEST_F(GaugeDrawing, ADialOfNoHeightIsDrawnWithoutFailing) {
    // Shrinking can leave a box of no height: the room test is skipped, so the
    // value texts are not left out (their font, with no height to fit, is the
    // dial font).
    dial_->SetHeight(0);
    EXPECT_EQ(test_support::ErrorOf([&] { DrawGauge(*dial_, dest_); }), 0);
    EXPECT_DOUBLE_EQ(dial_->GaugeRadiusFraction(), 0.35);
    EXPECT_FLOAT_EQ(dial_->DialValueFontUsed().Size(), 15);
}

TEST_F(GaugeDrawing, AValueFarOffTheScaleDrawsWithoutFailing) {
    // Smooth rounding can put a compressed limit mark straight above the pivot.
    dial_->SetV(1e9);
    EXPECT_EQ(test_support::ErrorOf([&] { DrawGauge(*dial_, dest_); }), 0);
}

struct TargetCase {
    Double value;
    bool reversed;
    Double angle;
};

TEST_F(GaugeDrawing, TargetsFollowTheNeedlesMapping) {
    const std::vector<TargetCase> cases{
        {10, false, -30}, {10, true, 30}, {40, false, 60}, {-40, false, -60}, {17.5, false, 15},
    };
    auto target = dial_->Targets()->Add();
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.value);
        dial_->SetReversed(c.reversed);
        target->SetValue(c.value);
        EXPECT_NEAR(TargetAngle(*target), c.angle, 1e-9);
    }
    dial_->SetUCL(10);  // equal limits: straight up
    EXPECT_EQ(TargetAngle(*target), 0);
}

TEST_F(GaugeDrawing, TargetLineReachesEightyFivePercentOfTheRadius) {
    auto target = dial_->Targets()->Add();
    target->SetValue(15);
    const TargetLine line = TargetLineOf(*target, 0.1, 0.4);
    EXPECT_DOUBLE_EQ(line.pivotX, 200);
    EXPECT_DOUBLE_EQ(line.pivotY, 160);  // not rounded: 100 x 0.1 + 150
    EXPECT_NEAR(line.endX, 200, 1e-9);
    EXPECT_NEAR(line.endY, 160 - 34, 1e-9);  // 0.85 x 40
}

TEST(TargetLines, DottedTargetsAreOnePixelLinesSideBySide) {
    const std::vector<Long> offsets{0, 1, -1, 2, -2, 3};
    for (Long i = 1; i <= 6; ++i) EXPECT_EQ(DottedLineOffset(i), offsets[i - 1]) << i;
}

TEST(TargetLines, ATargetOfNoDialCannotBeDrawn) {
    platform::ImageSurface image(10, 10);
    Destination dest(image, FixedMetrics(), DefaultSettings());
    clsTarget target;
    EXPECT_EQ(test_support::ErrorOf([&] { DrawTarget(target, dest, 0.1, 0.3); }), 91);
}

}  // namespace
}  // namespace gaugery
