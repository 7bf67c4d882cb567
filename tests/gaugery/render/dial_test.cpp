// A dial's drawing state and box: the line width for the device, the gauge
// proportions, the shrinking for the short description, the significance
// colour, the description band and the text measures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gaugery/render/description_text.h"
#include "gaugery/render/dial_box.h"
#include "gaugery/render/render_test_support.h"
#include "gaugery/render/text_measures.h"
#include "platform/runtime/errors.h"
#include "support/runtime_errors.h"

namespace gaugery {
namespace {

using render_test::DefaultSettings;
using render_test::FixedMetrics;
using test_support::ErrorOf;

// One row of the table: the dial's width, the drawing area's width, the device's pixels per inch
// and the pen width in pixels that must come out.
struct LineWidthCase {
    Long dialWidth;
    Double areaWidth;
    Long ppi;
    Long expected;
};

// As the notes trace it, the width is dial width x 15 / area width x 1.6, so 100 gives 3, rounded
// half to even. It is capped at 0.02 x ppi rounded (2 at 96, 12 at 600), raised to at least one
// pixel, and is one pixel whenever the area has no width.
TEST(LineWidthForDevice, ScalesWithTheDialAndCapsAtTwoHundredthsOfAnInch) {
    const std::vector<LineWidthCase> cases{
        {100, 800, 96, 2},    // 3, above 1.92: 0.02 x 96 rounds to 2
        {10, 800, 96, 1},     // 0.3 -> 0, raised to 1
        {40, 800, 96, 1},     // 1.2
        {50, 800, 96, 2},     // 1.5 -> 2 (even)
        {100, 800, 600, 12},  // 18.75 capped at 12
        {100, 0, 96, 1},      // no drawing area: one pixel
        {100, 0, 600, 1},
    };
    for (const LineWidthCase& c : cases) {
        SCOPED_TRACE(c.dialWidth);
        EXPECT_EQ(LineWidthForDevice(c.dialWidth, c.areaWidth, c.ppi), c.expected);
    }
    // ErrorOf yields the runtime error number raised inside the lambda, so a dial width this large
    // must fail with the overflow error instead of returning a width.
    EXPECT_EQ(ErrorOf([] { LineWidthForDevice(200000000, 800, 96); }),
              platform::error_number::kOverflow);
}

// A 10-wide dial in an 800-wide area gives 10 x 15 / 800 x 1.6 = 0.3, raised to 1. True makes the
// surface draw at least 2 wide while the dial keeps its 1; false puts the recorded 1 back on the
// surface.
TEST(DrawWidthForDevice, AtLeastTwoWidensThePenButNotTheRecordedWidth) {
    platform::ImageSurface image(10, 10);
    Destination dest(image, FixedMetrics(), DefaultSettings());
    SetDrawingArea(800, 600);
    clsDial dial;
    dial.SetWidth(10);
    DrawWidthForDevice(dial, dest, true);
    EXPECT_EQ(dial.LineWidthPixels(), 1);
    EXPECT_EQ(image.DrawWidth(), 2);
    DrawWidthForDevice(dial, dest, false);
    EXPECT_EQ(image.DrawWidth(), 1);
}

// Inputs say whether the dial has a description, hides its values and hides its indicators.
// Outputs are the description band's top and the gauge radius, both as fractions of the dial's
// height.
struct FractionCase {
    bool described, hideValues, hideIndicators;
    Double top, radius;
};

TEST(GaugeFractions, FollowDescriptionValuesAndIndicators) {
    // The dashboard's HideValues and the inherited one agree in a pass.
    const std::vector<FractionCase> cases{
        {true, false, false, 0.1, 0.35}, {false, false, false, 0.28, 0.53},
        {true, true, false, 0.1, 0.55},  {false, true, false, 0.28, 0.65},  // 0.73 capped
        {true, true, true, 0.14, 0.59},  {false, true, true, 0.32, 0.69},   // cap not again
        {false, false, true, 0.4, 0.65}, {true, false, true, 0.22, 0.47},
    };
    // From the table: no description moves the top from 0.1 to 0.28 and the radius from 0.35 to
    // 0.53. Hiding values adds 0.2 to the radius, capped at 0.65, after which hiding indicators
    // still adds 0.04 to both. Hiding indicators alone adds 0.12 to both.
    for (const FractionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.described << c.hideValues << c.hideIndicators);
        const GaugeFractions f =
            ComputeGaugeFractions(c.described, c.hideValues, c.hideIndicators, c.hideValues);
        EXPECT_NEAR(f.descriptionTop, c.top, 1e-12);
        EXPECT_NEAR(f.gaugeRadius, c.radius, 1e-12);
    }
}

// Significant 1 picks the inherited positive colour and -1 the negative one; 0 and any other
// value, such as 2 or -2, fall back to the no-shift colour.
TEST(SignificanceColour, OnlyOneAndMinusOneShowAShift) {
    clsDial dial;
    dial.SetInheritedPositiveShiftColour(1);
    dial.SetInheritedNegativeShiftColour(2);
    dial.SetInheritedNoShiftColour(3);
    const std::vector<std::pair<Integer, Long>> cases{{1, 1}, {-1, 2}, {0, 3}, {2, 3}, {-2, 3}};
    for (const auto& [significant, colour] : cases) {
        dial.SetSignificant(significant);
        EXPECT_EQ(SignificanceColourFor(dial), colour) << significant;
    }
}

// One dial of one group of a 800 x 600 dashboard centred at (400, 300).
class DialDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDrawingArea(800, 600);
        dashboard_ = render_test::BuildDashboard({1});
        dashboard_->SetEllipseCentre(400, 300);
        dial_ = render_test::AllDials(*dashboard_)[0];
        dial_->SetX_Position(200);
        dial_->SetY_Position(100);
        dial_->SetWidth(250);
        dial_->SetHeight(200);
    }

    platform::ImageSurface image_{800, 600};
    Destination dest_{image_, FixedMetrics(), DefaultSettings()};
    std::shared_ptr<clsDashboard> dashboard_;
    std::shared_ptr<clsDial> dial_;
};

// With Shrink and two short-description lines of 15, a dial above the centre loses 30 of its
// height and moves down 15 (100 -> 115, 200 -> 170). A dial below the centre moves up 15 instead
// (500 -> 485).
TEST_F(DialDrawing, ShrinkGivesUpTheShortDescriptionAwayFromTheCentre) {
    dial_->SetShrink(true);
    dial_->SetShortDescription("one\r\ntwo");
    dial_->ShortDescriptionFont().SetSize(7.5f);  // lines 15 high
    DrawDial(*dial_, dest_);
    EXPECT_TRUE(dial_->AboveCentre());
    EXPECT_EQ(dial_->Y_Position(), 115);
    EXPECT_EQ(dial_->Height(), 170);

    dial_->SetY_Position(500);
    dial_->SetHeight(200);
    DrawDial(*dial_, dest_);
    EXPECT_FALSE(dial_->AboveCentre());
    EXPECT_EQ(dial_->Y_Position(), 485);
}

TEST_F(DialDrawing, ShrinkWithoutShortDescriptionChangesNothing) {
    dial_->SetShrink(true);
    dial_->SetShortDescription("");
    DrawDial(*dial_, dest_);
    EXPECT_EQ(dial_->Y_Position(), 100);
    EXPECT_EQ(dial_->Height(), 200);
}

// X 402, only a little right of the centre at 400, already counts as on the vertical centre line.
TEST_F(DialDrawing, PlacesTheDialAgainstTheCentre) {
    DrawDial(*dial_, dest_);
    EXPECT_FALSE(dial_->RightOfCentre());
    EXPECT_TRUE(dial_->AboveCentre());
    EXPECT_FALSE(dial_->OnVerticalCentreLine());
    dial_->SetX_Position(402);
    dial_->SetY_Position(300);  // level with the centre counts as below
    DrawDial(*dial_, dest_);
    EXPECT_TRUE(dial_->RightOfCentre());
    EXPECT_FALSE(dial_->AboveCentre());
    EXPECT_TRUE(dial_->OnVerticalCentreLine());
    dial_->SetX_Position(600);
    DrawDial(*dial_, dest_);
    EXPECT_TRUE(dial_->OnVerticalCentreLine());  // never cleared by the drawing
}

// A single DrawDial writes the significance colour, the description top and the line width back
// onto the dial, where the later steps of the pass read them.
TEST_F(DialDrawing, FixesTheStateForThePass) {
    dial_->SetSignificant(-1);
    dial_->SetInheritedNegativeShiftColour(0x0000FF);
    dial_->SetDescription("   ");
    DrawDial(*dial_, dest_);
    EXPECT_EQ(dial_->SignificanceColour(), 0x0000FF);
    EXPECT_DOUBLE_EQ(dial_->DescriptionTopFraction(), 0.28);  // only spaces: no description
    EXPECT_EQ(dial_->LineWidthPixels(), 2);                   // 250 x 15 / 800 x 1.6 = 7.5, capped
}

// A dial made on its own, with no group or dashboard behind it, fails with error 91 instead of
// drawing.
TEST_F(DialDrawing, NeedsItsGroupAndDashboard) {
    clsDial loose;
    loose.SetWidth(100);
    loose.SetHeight(80);
    EXPECT_EQ(ErrorOf([&] { DrawDial(loose, dest_); }), 91);
}

TEST_F(DialDrawing, DescriptionBandFromTheWorkedExample) {
    // Height 100, Width 120 (8 indicators: symbol height 10), line width 1,
    // band top 0.1 below the centre.
    dial_->SetHeight(100);
    dial_->SetWidth(120);
    dial_->SetLineWidthPixels(1);
    dial_->SetDescriptionTopFraction(0.1);
    ASSERT_EQ(dial_->IndicatorSymbolHeight(), 10);
    const DescriptionBand band = DescriptionBandOf(*dial_);
    EXPECT_NEAR(band.height, 23, 1e-9);  // 38 - 10 - 5
    EXPECT_EQ(band.width, 116);
    EXPECT_NEAR(DescriptionTextTop(*dial_, 20), 100 + 28 - 17, 1e-9);

    // With indicators hidden and the top at 0.22, the band is 28 high and a 20-high text has its
    // top half its height above Y + 36.
    dial_->SetHideIndicators(true);
    dial_->SetDescriptionTopFraction(0.22);
    EXPECT_NEAR(DescriptionBandOf(*dial_).height, 28, 1e-9);
    EXPECT_NEAR(DescriptionTextTop(*dial_, 20), 100 + 36 - 10, 1e-9);  // centred at Y + 36
}

// The fitted description font and the band size are stored on the dial while its inherited font
// keeps size 15. With an empty description the dial records the dial font itself.
TEST_F(DialDrawing, DescriptionRecordsItsFontAndBand) {
    dial_->SetHeight(100);
    dial_->SetWidth(120);
    dial_->SetLineWidthPixels(1);
    dial_->SetDescriptionTopFraction(0.1);
    dial_->InheritedDialFont().SetSize(15);
    dial_->SetDescription("Yield");
    DrawDescriptionText(*dial_, dest_);
    // 23 high: 2 x size <= 23 first at 11.5; "Yield" 2.5 x 11.5 wide fits 116.
    EXPECT_FLOAT_EQ(dial_->DialTextFontUsed().Size(), 11.5f);
    EXPECT_EQ(dial_->MaxTextHeight(), 23);
    EXPECT_EQ(dial_->MaxTextWidth(), 116);
    EXPECT_EQ(dial_->InheritedDialFont().Size(), 15);

    dial_->SetDescription("");
    DrawDescriptionText(*dial_, dest_);
    EXPECT_FLOAT_EQ(dial_->DialTextFontUsed().Size(), 15);  // the dial font unchanged
    EXPECT_FLOAT_EQ(image_.Font().Size(), 11.5f);  // the destination still fitted "A" height
}

// Only the CR LF pair separates lines: a lone LF or CR stays inside the line, an empty string
// gives no lines, and a trailing CR LF gives a last empty line.
TEST(TextMeasures, SplitsAtCrLfOnly) {
    EXPECT_TRUE(SplitAtCrLf("").empty());
    EXPECT_EQ(SplitAtCrLf("a\r\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(SplitAtCrLf("a\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(SplitAtCrLf("a\nb\rc"), (std::vector<std::string>{"a\nb\rc"}));
}

TEST(TextMeasures, WidestLineAndTotalHeight) {
    platform::ImageSurface image(10, 10);
    Destination dest(image, FixedMetrics(), DefaultSettings());
    dest.Font().SetSize(10);
    const std::vector<std::string> lines{"ab", "abcd", "wxyz"};
    EXPECT_EQ(WidestLineIndex(lines, dest), 1u);  // the earlier of two equal widths
    EXPECT_EQ(WidestLineWidth(lines, dest), 20);
    EXPECT_EQ(TotalLinesHeight(lines, dest), 60);
    EXPECT_EQ(TotalLinesHeight({"", "", ""}, dest), 60);
    EXPECT_EQ(TotalLinesHeight({}, dest), 0);
    EXPECT_EQ(ErrorOf([&] { WidestLineWidth({}, dest); }),
              platform::error_number::kSubscriptOutOfRange);
}

}  // namespace
}  // namespace gaugery
