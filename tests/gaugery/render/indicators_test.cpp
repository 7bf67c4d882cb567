// The row of indicator symbols: the row's spacing and offsets as numbers, then
// the pixels of each symbol code on a small picture box.
#include "gaugery/render/indicators.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gaugery/render/render_test_support.h"

namespace gaugery {
namespace {

using render_test::DefaultSettings;
using render_test::FixedMetrics;

// Every test cell starts white: Count(kWhite) over an image where nothing was drawn comes to the
// full 40 x 40.
constexpr Long kWhite = 0xFFFFFF;
// Draw gives every indicator these two colours. Codes above zero come out in kPos and codes below
// zero in kNeg.
constexpr Long kPos = 0x00A000;
constexpr Long kNeg = 0x0000C0;
constexpr Long kShade = 0xBFBFBF;  // white darkened by a quarter

TEST(IndicatorRow, SpacingAndOffsets) {
    struct Case {
        Long width;
        Integer count, symbolWidth;
        Long spacing, half;
    };
    const Case cases[] = {
        {1500, 8, 125, 166, 747},  // 1500 \ 9
        {60, 8, 5, 7, 32},         // 60 \ 9 = 6 is below 5 + 2; 31.5 rounds to even 32
        {0, 8, -1, 1, 4},          // a dial of no width: spacing 1, 4.5 rounds to 4
        {100, 1, 61, 63, 63},
    };
    for (const Case& c : cases) {
        // 200 and 100 are the dial's top and height. The row sits 0.38 of the height below the
        // top, 200 + 38 = 238, whatever the width.
        const IndicatorRow row = IndicatorRowOf(c.width, 200, 100, c.count, c.symbolWidth);
        EXPECT_EQ(row.spacing, c.spacing) << c.width;
        EXPECT_EQ(row.half, c.half) << c.width;
        EXPECT_EQ(row.y, 238);
    }
}

// A width of -1 with no spacing gives zeros, except tA, which keeps the -1.
TEST(IndicatorRow, HalfSizesOfTheCell) {
    const SymbolCell nine = SymbolCellOf(9, 10, 9);
    EXPECT_EQ(std::vector<Long>({nine.hA, nine.hB, nine.tA, nine.r}),
              std::vector<Long>({5, 5, 4, 5}));
    const SymbolCell none = SymbolCellOf(-1, 0, -1);
    EXPECT_EQ(std::vector<Long>({none.hA, none.hB, none.tA, none.r}),
              std::vector<Long>({0, 0, -1, 0}));
}

// Each test draws one symbol centred at (20, 20) on a 40 x 40 surface and reads back single pixels
// or whole-image colour counts.
class Symbols : public ::testing::Test {
  protected:
    // A dial with 8 indicators whose symbols are `symbolWidth` wide.
    void SetUp() override { UseSymbolWidth(9); }
    // The symbol width is a twelfth of the dial width: 9 gives 108, and the row test's 60 gives 5.
    void UseSymbolWidth(Integer symbolWidth) { dial_.SetWidth(symbolWidth * 12); }
    // A fresh indicator is built on each call, so only its value and the two shift colours differ
    // from the defaults.
    void Draw(Integer code, Long x = 20, Long y = 20) {
        clsIndicator indicator;
        indicator.SetValue(code);
        indicator.SetPositiveShiftColour(kPos);
        indicator.SetNegativeShiftColour(kNeg);
        DrawIndicatorSymbol(dial_, dest_, indicator, x, y);
    }
    Long At(Long x, Long y) { return image_.Point(static_cast<Single>(x), static_cast<Single>(y)); }
    void ExpectPixels(const std::vector<std::pair<Long, Long>>& points, Long colour) {
        for (const auto& [x, y] : points) EXPECT_EQ(At(x, y), colour) << x << "," << y;
    }
    // This scans the whole 40 x 40 image, so anything left from an earlier Draw is counted too.
    int Count(Long colour) {
        int n = 0;
        for (Long y = 0; y < 40; ++y)
            for (Long x = 0; x < 40; ++x) n += At(x, y) == colour;
        return n;
    }

    clsDial dial_;
    platform::ImageSurface image_{40, 40};
    // settings_ is declared before dest_, which is built from image_ and settings_, so both must
    // exist first.
    RenderSettings settings_ = DefaultSettings();
    Destination dest_{image_, FixedMetrics(), settings_};
};

// At symbol width 9 the square runs from x - 5 to x + 5 each way, 15 to 25, giving 121 pixels. The
// negative square drawn over it covers every one of them again.
TEST_F(Symbols, FilledSquareCoversItsBoxWithBothCorners) {
    Draw(3);
    ExpectPixels({{15, 15}, {25, 25}, {15, 25}, {20, 20}}, kPos);
    ExpectPixels({{14, 20}, {26, 20}, {20, 14}, {20, 26}}, kWhite);
    EXPECT_EQ(Count(kPos), 11 * 11);
    Draw(-3, 20, 20);
    EXPECT_EQ(Count(kNeg), 11 * 11);
}

TEST_F(Symbols, TeeRunsTheFullHeightWithItsBarOnTop) {
    for (const Integer code : {4, -4}) {
        SCOPED_TRACE(code);
        // Count scans the whole image, so the previous code's tee must be cleared first.
        image_.Cls();
        Draw(code);
        const Long colour = code > 0 ? kPos : kNeg;
        ExpectPixels({{20, 15}, {20, 25}, {16, 15}, {24, 15}, {20, 20}}, colour);
        ExpectPixels({{15, 15}, {25, 15}, {19, 25}, {21, 20}}, kWhite);
        // The stem at x = 20 runs y 15..25. The bar at y = 15 runs x 16..24, and one of its 9
        // pixels is shared with the stem.
        EXPECT_EQ(Count(colour), 11 + 8);  // stem of 11 and the bar's other 8
    }
}

TEST_F(Symbols, CrossIsBlackWithAllFourEnds) {
    Draw(11);
    ExpectPixels({{15, 25}, {25, 15}, {15, 15}, {25, 25}, {20, 20}, {17, 17}}, 0);
    ExpectPixels({{20, 15}, {15, 20}}, kWhite);
    // Two diagonals of 11 pixels each meet at (20, 20), so 11 + 11 - 1 = 21.
    EXPECT_EQ(Count(0), 21);
}

TEST_F(Symbols, DiamondWhenSingleEmptyTrianglesAreSignificant) {
    settings_.SingleEmptyTrianglesNotSignificant = false;
    // Changing settings_ is not relied on to reach dest_; a Destination is built from the changed
    // settings instead.
    Destination dest(image_, FixedMetrics(), settings_);
    clsIndicator indicator;  // code 0
    DrawIndicatorSymbol(dial_, dest, indicator, 20, 20);
    ExpectPixels({{20, 15}, {25, 20}, {20, 25}, {15, 20}, {22, 17}, {18, 23}}, 0);
    ExpectPixels({{20, 20}, {21, 15}}, kWhite);
    // Four edges of 6 pixels each, (20, 15) to (25, 20) and so on, share their 4 corners: 24 - 4 =
    // 20.
    EXPECT_EQ(Count(0), 20);
}

// Triangles are the surface's own polygon through the cell's corners.
TEST_F(Symbols, TrianglesAreTheSurfacesPolygonOutlinedOrFilled) {
    struct Case {
        Integer code;
        Long colour, baseY, apexY, insideY;
        bool filled;
    };
    // Positive codes point up, with the apex at y 15 and the base at 25. Negative codes are
    // flipped. Odd magnitudes are outlines, even ones are filled.
    const Case cases[] = {{1, kPos, 25, 15, 22, false},
                          {2, kPos, 25, 15, 22, true},
                          {-1, kNeg, 15, 25, 18, false},
                          {-2, kNeg, 15, 25, 18, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        image_.Cls();
        Draw(c.code);
        // The expected picture comes from the same Polygon call, so the comparison is pixel for
        // pixel.
        platform::ImageSurface expected(40, 40);
        expected.SetForeColor(c.colour);
        expected.SetFillColor(c.colour);
        expected.SetFillStyle(c.filled ? platform::fill_style::kSolid
                                       : platform::fill_style::kTransparent);
        const platform::DevicePoint corners[] = {{15, c.baseY}, {25, c.baseY}, {20, c.apexY}};
        expected.Polygon(corners);
        for (Long y = 0; y < 40; ++y)
            for (Long x = 0; x < 40; ++x)
                ASSERT_EQ(At(x, y), expected.Point(x, y)) << x << "," << y;
        ExpectPixels({{15, c.baseY}, {20, c.baseY}, {20, c.apexY}}, c.colour);
        EXPECT_EQ(At(20, c.insideY), c.filled ? c.colour : kWhite);
        // After a filled triangle the fill style must be back to transparent, or later shapes
        // would be filled.
        EXPECT_EQ(image_.FillStyle(), platform::fill_style::kTransparent);
    }
}

TEST_F(Symbols, EightPointRingAtSevenPixels) {
    UseSymbolWidth(7);
    Draw(5);
    ExpectPixels({{16, 20}, {24, 20}, {20, 20}}, kShade);  // line x - 4 .. x + 4
    ExpectPixels({{15, 20}, {25, 20}}, kWhite);
    // For a positive code the ring occupies rows y - 4 to y - 1, two pixels in each row.
    ExpectPixels({{20, 16}, {21, 16}, {22, 17}, {19, 17}, {19, 18}, {22, 18}, {21, 19}, {20, 19}},
                 kPos);
    ExpectPixels({{19, 16}, {22, 16}, {20, 17}, {21, 18}, {19, 19}, {22, 19}}, kWhite);
    EXPECT_EQ(Count(kPos), 8);
    image_.Cls();
    Draw(-5);  // rows y + 1 to y + 4
    ExpectPixels({{20, 21}, {21, 21}, {22, 22}, {19, 22}, {19, 23}, {22, 23}, {21, 24}, {20, 24}},
                 kNeg);
    EXPECT_EQ(Count(kNeg), 8);
}

// Where the symbol is a circle, its outline is the surface's own.
TEST_F(Symbols, PixelSymbolCirclesAreTheSurfacesOwn) {
    struct Case {
        Integer symbolWidth, code;
        Long yc, radius, halfLine, colour;
    };
    const Case cases[] = {
        {9, 5, 17, 2, 5, kPos},   // c 5: R 2, at y - 5 + 2
        {9, -5, 23, 2, 5, kNeg},  // at y + 5 - 2
        {3, 5, 19, 1, 2, kPos},   // R 0 raised to 1, not the ring
        {5, 5, 18, 1, 3, kPos},   // c 3: R 1
        {9, 0, 20, 2, 5, 0},      // code 0: black, on the centre
    };
    for (const Case& c : cases) {
        // symbolWidth x 100 + code tells the cases apart in a failure message.
        SCOPED_TRACE(c.symbolWidth * 100 + c.code);
        UseSymbolWidth(c.symbolWidth);
        image_.Cls();
        Draw(c.code);
        platform::ImageSurface expected(40, 40);
        // The end pixel is set on its own, so the expected line covers x - halfLine through x +
        // halfLine.
        expected.Line(20 - c.halfLine, 20, 20 + c.halfLine, 20, kShade);
        expected.PSet(20 + c.halfLine, 20, kShade);
        expected.Circle(20, static_cast<Single>(c.yc), static_cast<Single>(c.radius), c.colour);
        for (Long y = 0; y < 40; ++y)
            for (Long x = 0; x < 40; ++x)
                ASSERT_EQ(At(x, y), expected.Point(x, y)) << x << "," << y;
    }
}

TEST_F(Symbols, CodesWithoutASymbolLeaveThePlaceEmpty) {
    // None of these codes, including the out-of-range 100, draws anything. The image stays
    // entirely white.
    for (const Integer code : {6, 7, 8, 9, 10, 12, -6, 100}) Draw(code);
    EXPECT_EQ(Count(kWhite), 40 * 40);
}

TEST_F(Symbols, RowPlacesEverySymbolFromItsSpacing) {
    clsDial dial;
    dial.SetWidth(60);  // symbol width 5: spacing 7, half 32
    dial.SetX_Position(50);
    dial.SetY_Position(10);
    dial.SetHeight(20);  // row at 10 + 7.6, rounded 18
    // Indicator 3 gets code 6, which draws nothing. Its place must stay white while every other
    // place shows the square.
    for (Integer i = 1; i <= 8; ++i) {
        auto indicator = std::make_shared<clsIndicator>();
        indicator->SetValue(i == 3 ? 6 : 3);
        indicator->SetPositiveShiftColour(kPos);
        dial.SetIndicator(i, indicator);
    }
    platform::ImageSurface image(100, 40);
    Destination dest(image, FixedMetrics(), settings_);
    DrawIndicators(dial, dest);
    for (Integer i = 1; i <= 8; ++i) {
        // Indicator i is centred at left + i x spacing - half: 50 + 7 - 32 = 25 for the first.
        const Single x = static_cast<Single>(50 + i * 7 - 32);  // 25 to 74
        EXPECT_EQ(image.Point(x, 18), i == 3 ? kWhite : kPos) << i;
    }
}

}  // namespace
}  // namespace gaugery
