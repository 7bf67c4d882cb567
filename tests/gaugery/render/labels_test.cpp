// Short descriptions and the labels from the centre under fixed metrics (a
// 10-point character is 5 wide and 20 high): where the label goes in each
// mode, its box, and an unnamed dial in every mode.
#include <gtest/gtest.h>

#include "gaugery/render/centre_labels.h"
#include "gaugery/render/drawing_pass.h"
#include "gaugery/render/ellipse_geometry.h"
#include "gaugery/render/render_test_support.h"
#include "gaugery/render/short_descriptions.h"
#include "platform/runtime/numbers.h"

namespace gaugery {
namespace {

using platform::kPi;
using render_test::BuildDashboard;
using render_test::DefaultSettings;
using render_test::FixedMetrics;

struct Box {
    Long x, y, width, height;
    bool operator==(const Box&) const = default;
};
// These are the four values DrawShortDescription leaves on the dial.
Box BoxOf(const clsDial& d) {
    return {d.ShortDescriptionX(), d.ShortDescriptionY(), d.ShortDescriptionWidth(),
            d.ShortDescriptionHeight()};
}

class ShortDescriptions : public ::testing::Test {
  protected:
    // The drawing area is set before ComputeEllipse, which derives the ellipse from it. At font
    // size 10, "Dial 1" is 6 x 5 = 30 wide and 20 high.
    void SetUp() override {
        SetDrawingArea(1000, 800);
        dashboard_ = BuildDashboard({1});
        ComputeEllipse(*dashboard_);
        dial_ = dashboard_->BusinessObjectives()->Item(1)->Dials()->Item(1);
        dial_->ShortDescriptionFont().SetSize(10);
        dial_->SetX_Position(700);
        dial_->SetY_Position(200);
        dial_->SetWidth(100);
        dial_->SetHeight(80);
        dial_->SetRightOfCentre(true);
        dial_->SetAboveCentre(true);
    }
    std::shared_ptr<clsDashboard> dashboard_;
    std::shared_ptr<clsDial> dial_;
    platform::ImageSurface image_{1000, 800};
    Destination dest_{image_, FixedMetrics(), DefaultSettings()};
};

// Above and right of the centre, one line "Dial 1" (30 x 20), a = 10, D = 1:
// top 200 - 40 - 20 - 2 = 138, left 650 + 15 = 665.
TEST_F(ShortDescriptions, AboveBelowDial) {
    dial_->SetShortDescriptionPositionMode(ShortDescriptionPositionModes::AboveBelowDial);
    DrawShortDescription(*dial_, dest_);
    EXPECT_EQ(BoxOf(*dial_), (Box{665, 138, 30, 20}));
    // Left of centre the text is right-aligned: 700 + 50 - 15 - 30 = 705.
    dial_->SetRightOfCentre(false);  // the line ends 15 inside the right edge
    DrawShortDescription(*dial_, dest_);
    EXPECT_EQ(BoxOf(*dial_), (Box{705, 138, 30, 20}));
    dial_->SetAboveCentre(false);
    dial_->SetShortDescription("ab\r\nwidest\r\nc");  // the first line sets the alignment
    DrawShortDescription(*dial_, dest_);
    // Below the dial the top is 200 + 40 + 2 = 242, and three lines make 60. The width comes from
    // "widest", but the x comes from "ab": it ends at 735, so it starts at 725.
    EXPECT_EQ(BoxOf(*dial_), (Box{725, 242, 30, 60}));
    dial_->SetOnVerticalCentreLine(true);
    DrawShortDescription(*dial_, dest_);
    EXPECT_EQ(BoxOf(*dial_).x, 695);  // "ab" centred on 700
    dial_->SetOnVerticalCentreLine(false);
    // Still left of centre, the line would end at 990 + 50 - 15 = 1025. It is pulled back so it
    // ends at the frame's right edge.
    dial_->SetX_Position(990);  // would end beyond the frame
    dial_->SetShortDescription("Dial 1");
    DrawShortDescription(*dial_, dest_);
    EXPECT_EQ(BoxOf(*dial_).x, 1000 - 30);
}

TEST_F(ShortDescriptions, RelativeToTheDialOrTheCentre) {
    dial_->SetShortDescriptionPositionMode(ShortDescriptionPositionModes::DialRelative);
    // Relative to the dial, 0.5 of its width and -1 of its height put the point at (750, 120).
    dial_->SetShortDescriptionXRelative(0.5);
    dial_->SetShortDescriptionYRelative(-1);
    DrawShortDescription(*dial_, dest_);
    EXPECT_EQ(BoxOf(*dial_), (Box{750 + 20, 120, 30, 20}));  // moved 2a right of the stub
    dial_->SetShowShortDescriptionArrow(false);
    DrawShortDescription(*dial_, dest_);
    EXPECT_EQ(BoxOf(*dial_).x, 750);
    dial_->SetShortDescriptionPositionMode(ShortDescriptionPositionModes::CentreRelative);
    dial_->SetShortDescriptionXRelative(0);
    dial_->SetShortDescriptionYRelative(0);
    DrawShortDescription(*dial_, dest_);
    EXPECT_EQ(BoxOf(*dial_).x, dashboard_->EllipseCentreX());
    EXPECT_EQ(BoxOf(*dial_).y, dashboard_->EllipseCentreY());
}

TEST_F(ShortDescriptions, NotDrawnKeepsTheOldBox) {
    dial_->SetShortDescriptionPositionMode(ShortDescriptionPositionModes::AboveBelowDial);
    // With the name not drawn, none of the box values are written. The planted -7 survives.
    dial_->blnDrawNameShortDescription = false;
    dial_->SetShortDescriptionX(-7);
    DrawShortDescription(*dial_, dest_);
    EXPECT_EQ(dial_->ShortDescriptionX(), -7);
}

// An unnamed dial gets an empty box in every mode and the drawing goes on.
TEST_F(ShortDescriptions, UnnamedDialInEveryMode) {
    dial_->SetShortDescription("");
    for (const auto mode : {ShortDescriptionPositionModes::AboveBelowDial,
                            ShortDescriptionPositionModes::DialRelative,
                            ShortDescriptionPositionModes::CentreRelative}) {
        dial_->SetShortDescriptionPositionMode(mode);
        // Width is planted at 99 before each call to show that the unnamed case resets it to 0
        // instead of leaving it.
        dial_->SetShortDescriptionWidth(99);
        EXPECT_NO_THROW(DrawShortDescription(*dial_, dest_));
        EXPECT_EQ(dial_->ShortDescriptionWidth(), 0);
        EXPECT_EQ(dial_->ShortDescriptionHeight(), 0);
    }
    dial_->SetShortDescriptionPositionMode(ShortDescriptionPositionModes::EndOfCentralLine);
    // With auto-fit off, the end-of-line mode goes through DrawDialCentralLabel, which must also
    // empty the box.
    dashboard_->blnDoNotUseCentralAutoFitForDialNames = true;
    dial_->SetAngle(1.0);
    dial_->SetShortDescriptionWidth(99);
    EXPECT_NO_THROW(DrawDialCentralLabel(*dashboard_, dest_,
                                         *dashboard_->BusinessObjectives()->Item(1), *dial_));
    EXPECT_EQ(dial_->ShortDescriptionWidth(), 0);
}

// At 90 degrees the text starts at the end's x, half its height above the end's y. On the left
// side it ends at the end's x: 300 - 40 = 260. From 177 to 183 degrees it is centred on the centre
// at the text radius below it: 250 - 20 = 230 and 250 + 100 = 350. By 186 degrees it is back
// beside the end.
TEST(CentralLabelText, PositionByAngle) {
    const auto deg = [](Double k) { return k * kPi / 180; };
    struct Case {
        Double angle, x, y;
    };
    // End (300, 200), text 40 x 20, centre (250, 250), text radius down 100.
    const Case cases[] = {
        {deg(90), 300, 190},  {deg(270), 260, 190}, {deg(177), 230, 350}, {deg(180), 230, 350},
        {deg(183), 230, 350}, {deg(186), 260, 190}, {1e-10, 230, 130},    {deg(357), 260, 190},
    };
    for (const Case& c : cases) {
        const LabelPosition at = CentralLabelTextPosition(c.angle, 300, 200, 40, 20, 250, 250, 100);
        EXPECT_DOUBLE_EQ(at.x, c.x) << c.angle;
        EXPECT_DOUBLE_EQ(at.y, c.y) << c.angle;
    }
}

TEST_F(ShortDescriptions, CentralMarkArrowOrPlainLine) {
    // A tiny angle rather than 0 stands for straight up.
    dial_->SetAngle(1e-10);  // straight up
    dial_->SetSignificant(1);
    dial_->SetSignificanceColour(0x00A000);
    auto group = dashboard_->BusinessObjectives()->Item(1);
    DrawDialCentralLabel(*dashboard_, dest_, *group, *dial_);
    const Long cx = dashboard_->EllipseCentreX();
    const Long cy = dashboard_->EllipseCentreY();
    // Tip at 800 x 0.17 + 0.5 x 96 / 8.5 above the centre: the arrow near it.
    EXPECT_EQ(image_.Point(static_cast<Single>(cx), static_cast<Single>(cy - 130)), 0x00A000);
    // Nearer the centre the line is drawn in the group's own colour, not the significance colour.
    EXPECT_EQ(image_.Point(static_cast<Single>(cx), static_cast<Single>(cy - 60)), group->Colour());
}

}  // namespace
}  // namespace gaugery
