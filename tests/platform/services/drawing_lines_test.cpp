// Lines, boxes, points and direct pixel access of the drawing surface, read
// back pixel by pixel on small images.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "drawing_test_util.h"
#include "platform/drawing/qt_surface.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/errors.h"

namespace platform {
namespace {

using namespace drawing_test;

using PixelSet = std::set<std::pair<Long, Long>>;

// One line-drawing case for the LinePixels suite. The line is drawn in red on a 12x10 surface, and
// drawn lists the pixels the test expects the OnlyTheseAre predicate to accept.
struct LineCase {
    const char* name;
    Long x1, y1, x2, y2;
    PixelSet drawn;  // every pixel the line sets; the end point is never one
};

class LinePixels : public ::testing::TestWithParam<LineCase> {};

// The end point is never drawn, but it still becomes the current point. In
// LineToStartsAtTheCurrentPoint the corner (5,2) is drawn by the second segment, not the first.
TEST_P(LinePixels, DrawsFromTheStartUpToButExcludingTheEnd) {
    const LineCase& c = GetParam();
    ImageSurface surface(12, 10);
    surface.Line(c.x1, c.y1, c.x2, c.y2, kRed);
    EXPECT_TRUE(OnlyTheseAre(surface, kRed, [&](Long x, Long y) {
        return c.drawn.count({x, y}) > 0;
    })) << PixelMap(surface);
    EXPECT_EQ(surface.CurrentX(), c.x2);
    EXPECT_EQ(surface.CurrentY(), c.y2);
}

// The cases cover each axis direction, both diagonals, a zero-length line (start equals end, so
// nothing is drawn), a one-pixel step, and a line that runs past the 12-pixel-wide surface. In
// that last case x 9..14 would be drawn, but only 9, 10 and 11 exist, and the rest are dropped
// without error. Each name becomes the test name, so names must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Lines, LinePixels,
    ::testing::Values(
        LineCase{"Rightwards", 2, 3, 8, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}},
        LineCase{"Leftwards", 8, 3, 2, 3, {{8, 3}, {7, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        LineCase{"Downwards", 4, 1, 4, 6, {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}},
        LineCase{"Upwards", 4, 6, 4, 1, {{4, 6}, {4, 5}, {4, 4}, {4, 3}, {4, 2}}},
        LineCase{"DiagonalDown", 1, 1, 6, 6, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        LineCase{"DiagonalUpBack", 6, 6, 1, 1, {{6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}}},
        LineCase{"AntiDiagonal", 7, 1, 3, 5, {{7, 1}, {6, 2}, {5, 3}, {4, 4}}},
        LineCase{"SinglePoint", 5, 5, 5, 5, {}}, LineCase{"OneStep", 5, 5, 6, 5, {{5, 5}}},
        LineCase{"CrossingTheEdge", 9, 2, 15, 2, {{9, 2}, {10, 2}, {11, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The line from (1,1) to (11,5) moves 10 columns and 4 rows. Each column 1..10 must hold exactly
// one pixel, and column 11 holds only the end point, which stays white.
TEST(DrawingLines, ShallowSlopeVisitsOnePixelPerColumn) {
    ImageSurface surface(14, 8);
    surface.Line(1, 1, 11, 5, kRed);
    EXPECT_EQ(CountPixels(surface, kRed), 10);
    for (Long x = 1; x <= 10; ++x) {
        int inColumn = 0;
        // Counts the red pixels in column x over all 8 rows; the shallow slope must give exactly
        // one.
        for (Long y = 0; y < 8; ++y) inColumn += surface.GetPixel(x, y) == kRed ? 1 : 0;
        EXPECT_EQ(inColumn, 1) << "column " << x << "\n" << PixelMap(surface);
    }
    EXPECT_EQ(surface.GetPixel(1, 1), kRed);
    EXPECT_EQ(surface.GetPixel(11, 5), kWhite);
}

// A 3-pixel pen on row 6 covers rows 5..7 and leaves rows 4 and 8 white.
TEST(DrawingLines, WidePenCoversThreeRowsWithRoundEnds) {
    ImageSurface surface(20, 12);
    surface.SetDrawWidth(3);
    surface.Line(5, 6, 14, 6, kBlue);
    // This loop includes x = 14. Unlike a 1-pixel line, the wide pen covers its end point.
    for (Long x = 5; x <= 14; ++x) {
        for (Long y = 5; y <= 7; ++y) EXPECT_EQ(surface.GetPixel(x, y), kBlue) << x << "," << y;
    }
    for (Long x = 0; x < 20; ++x) {
        EXPECT_EQ(surface.GetPixel(x, 4), kWhite) << x;
        EXPECT_EQ(surface.GetPixel(x, 8), kWhite) << x;
    }
    // The round end reaches one pixel beyond each end on the line's own row,
    // not two.
    EXPECT_EQ(surface.GetPixel(4, 6), kBlue);
    EXPECT_EQ(surface.GetPixel(15, 6), kBlue);
    EXPECT_EQ(surface.GetPixel(3, 6), kWhite);
    EXPECT_EQ(surface.GetPixel(16, 6), kWhite);
}

// The dot pattern repeats every 6 pixels, counted from the start. x = 0..2 is on, 3..5 is off,
// 6..8 is on, and so on. x = 19 gives 19 % 6 = 1, so it is on. x = 20 is the end point and stays
// white.
TEST(DrawingLines, DottedPenAlternatesThreeOnThreeOff) {
    ImageSurface surface(24, 4);
    surface.SetDrawStyle(draw_style::kDot);
    surface.Line(0, 2, 20, 2, kRed);
    EXPECT_TRUE(OnlyTheseAre(surface, kRed, [](Long x, Long y) {
        return y == 2 && x < 20 && x % 6 < 3;
    })) << PixelMap(surface);
}

// With a pen wider than 1, kDot is ignored. Every pixel from 2 to 20, the end included, is red.
// Only row 2 is checked.
TEST(DrawingLines, DottedStyleIsSolidOnWidePens) {
    ImageSurface surface(24, 6);
    surface.SetDrawStyle(draw_style::kDot);
    surface.SetDrawWidth(2);
    surface.Line(2, 2, 20, 2, kRed);
    for (Long x = 2; x <= 20; ++x) EXPECT_EQ(surface.GetPixel(x, 2), kRed) << x;
}

// 100 is the whole 10x10 surface; an invisible pen writes no pixel at all.
TEST(DrawingLines, InvisiblePenDrawsNothing) {
    ImageSurface surface(10, 10);
    surface.SetDrawStyle(draw_style::kInvisible);
    surface.Line(0, 0, 9, 9, kRed);
    EXPECT_EQ(CountPixels(surface, kWhite), 100);
}

// LineTo starts at the point set by SetCurrentX/Y and draws in ForeColor. The first segment sets x
// 1..4 on row 2. The second starts at (5,2) and sets (5,2) and (5,3), while (5,4) is its excluded
// end.
TEST(DrawingLines, LineToStartsAtTheCurrentPoint) {
    ImageSurface surface(10, 6);
    surface.SetCurrentX(1);
    surface.SetCurrentY(2);
    surface.SetForeColor(kGreen);
    surface.LineTo(5, 2);
    surface.LineTo(5, 4);
    EXPECT_TRUE(OnlyTheseAre(surface, kGreen, [](Long x, Long y) {
        return (y == 2 && x >= 1 && x <= 4) || (x == 5 && (y == 2 || y == 3));
    })) << PixelMap(surface);
}

// --- Boxes ---------------------------------------------------------------------

struct BoxCase {
    const char* name;
    Long x1, y1, x2, y2;
};

class BoxPixels : public ::testing::TestWithParam<BoxCase> {};

// The outline of the rectangle from (2,2) to (7,5), with both corners included.
bool OnBoxEdge(Long x, Long y) {
    const bool inside = x >= 2 && x <= 7 && y >= 2 && y <= 5;
    return inside && (x == 2 || x == 7 || y == 2 || y == 5);
}

// Each case names the same rectangle by a different pair of opposite corners. Unlike a plain line,
// a kBox outline includes the far corner, whichever corner comes first.
TEST_P(BoxPixels, OutlineIncludesBothCorners) {
    const BoxCase& c = GetParam();
    ImageSurface surface(10, 8);
    surface.Line(c.x1, c.y1, c.x2, c.y2, kRed, LineShape::kBox);
    EXPECT_TRUE(OnlyTheseAre(surface, kRed, OnBoxEdge)) << PixelMap(surface);
}

// kFilledBox sets all 6 x 4 = 24 pixels of the rectangle, edges included, in the line colour.
TEST_P(BoxPixels, FilledBoxCoversTheWholeRectangle) {
    const BoxCase& c = GetParam();
    ImageSurface surface(10, 8);
    surface.Line(c.x1, c.y1, c.x2, c.y2, kBlue, LineShape::kFilledBox);
    EXPECT_TRUE(OnlyTheseAre(surface, kBlue, [](Long x, Long y) {
        return x >= 2 && x <= 7 && y >= 2 && y <= 5;
    })) << PixelMap(surface);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxPixels,
                         ::testing::Values(BoxCase{"TopLeftFirst", 2, 2, 7, 5},
                                           BoxCase{"BottomRightFirst", 7, 5, 2, 2},
                                           BoxCase{"TopRightFirst", 7, 2, 2, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a solid fill, the inside takes FillColor, the border keeps the line colour, and the outside
// stays white.
TEST(DrawingBoxes, OutlinedBoxIsFilledWithTheSolidFill) {
    ImageSurface surface(10, 8);
    surface.SetFillStyle(fill_style::kSolid);
    surface.SetFillColor(kGreen);
    surface.Line(2, 2, 7, 5, kRed, LineShape::kBox);
    for (Long y = 0; y < 8; ++y) {
        for (Long x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x <= 7 && y >= 2 && y <= 5;
            // The edge test comes first because edge pixels also satisfy inside.
            const Long want = OnBoxEdge(x, y) ? kRed : inside ? kGreen : kWhite;
            EXPECT_EQ(surface.GetPixel(x, y), want) << x << "," << y;
        }
    }
}

// The outline follows the same 3-on, 3-off dots, starting at the corner. On the top edge, x = 1 is
// on, x = 4 = 1 + 3 is off, and x = 7 = 1 + 6 is on again.
TEST(DrawingBoxes, DottedBoxOutlineLeavesGaps) {
    ImageSurface surface(30, 12);
    surface.SetDrawStyle(draw_style::kDot);
    surface.Line(1, 1, 25, 10, kRed, LineShape::kBox);
    EXPECT_EQ(surface.GetPixel(1, 1), kRed);
    EXPECT_EQ(surface.GetPixel(4, 1), kWhite);
    EXPECT_EQ(surface.GetPixel(7, 1), kRed);
}

// --- Points and direct pixels -------------------------------------------------------

TEST(DrawingPixels, PointReadsExactColoursWithRedInTheLowByte) {
    // Colours are 0x00BBGGRR, so 0x123456 is red 0x56, green 0x34 and blue 0x12. The backing
    // QImage keeps Qt's own channel order.
    ImageSurface surface(4, 4);
    surface.SetPixel(1, 1, 0x123456);
    surface.PSet(2, 2, kRed);
    EXPECT_EQ(surface.Point(1, 1), 0x123456);
    EXPECT_EQ(surface.Point(2, 2), kRed);
    const QImage& image = SurfaceImage(surface);
    EXPECT_EQ(qRed(image.pixel(1, 1)), 0x56);
    EXPECT_EQ(qGreen(image.pixel(1, 1)), 0x34);
    EXPECT_EQ(qBlue(image.pixel(1, 1)), 0x12);
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFFu, 0xFF0000u);  // pure red in Qt's 0xRRGGBB
}

// PSet without a colour uses ForeColor. It sets only that pixel and moves the current point there.
TEST(DrawingPixels, PSetSetsOnePixelAndMovesTheCurrentPoint) {
    ImageSurface surface(6, 6);
    surface.SetForeColor(kBlue);
    surface.PSet(3, 4);
    EXPECT_TRUE(OnlyTheseAre(surface, kBlue, [](Long x, Long y) { return x == 3 && y == 4; }));
    EXPECT_EQ(surface.CurrentX(), 3);
    EXPECT_EQ(surface.CurrentY(), 4);
}

// SetBackColor erases the whole surface to black first.
TEST(DrawingPixels, ReadsOutsideAreWhiteAndWritesOutsideDoNothing) {
    ImageSurface surface(5, 4);
    surface.SetBackColor(kBlack);
    for (auto [x, y] :
         std::vector<std::pair<Long, Long>>{{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {100000, -100000}}) {
        EXPECT_EQ(surface.GetPixel(x, y), kWhite) << x << "," << y;
        surface.SetPixel(x, y, kRed);
        // Point reports an off-surface coordinate as -1, which no 0x00BBGGRR colour can be.
        EXPECT_EQ(surface.Point(x, y), -1) << x << "," << y;
    }
    // 20 = 5 x 4: every pixel is still black, so none of the outside writes landed.
    EXPECT_EQ(CountPixels(surface, kBlack), 20);
}

// Direct pixel writes and painted shapes are interleaved. Each read must see the most recent of
// them, whichever way they were made.
TEST(DrawingPixels, DirectWritesAndPainterWorkKeepProgramOrder) {
    ImageSurface surface(10, 10);
    surface.SetPixel(5, 5, kGreen);
    surface.Line(0, 0, 9, 9, kRed, LineShape::kFilledBox);  // painted over the pixel
    EXPECT_EQ(surface.GetPixel(5, 5), kRed);
    surface.SetPixel(5, 5, kGreen);  // written over the painting
    EXPECT_EQ(surface.Point(5, 5), kGreen);
    surface.SetFillStyle(fill_style::kSolid);
    surface.SetFillColor(kBlue);
    // A solid-filled circle of radius 3 around (5,5) covers the green pixel again.
    surface.Circle(5, 5, 3, kBlue);
    EXPECT_EQ(surface.GetPixel(5, 5), kBlue);
    surface.SetDrawWidth(3);
    // With width 3, this red line covers rows 4..6.
    surface.Line(0, 5, 9, 5, kRed);
    surface.SetPixel(6, 5, kGreen);
    // This black line covers rows 1..3, so it leaves (6,5) green and (5,5) red.
    surface.Line(0, 2, 9, 2, kBlack);
    EXPECT_EQ(surface.GetPixel(5, 5), kRed);
    EXPECT_EQ(surface.GetPixel(6, 5), kGreen);
    EXPECT_EQ(surface.GetPixel(6, 2), kBlack);
    // Reads the backing QImage itself, so the direct write must have reached the image, not just
    // what GetPixel returns.
    EXPECT_EQ(SurfaceImage(surface).pixel(6, 5) & 0xFFFFFFu, 0x00FF00u);
}

// --- Origin, erasing ------------------------------------------------------------

TEST(DrawingOrigin, ScaleLeftAndTopShiftTheOrigin) {
    // Setting ScaleLeft or ScaleTop switches to user scale. Logical (13,25) becomes pixel (13 -
    // 10, 25 - 20) = (3,5).
    ImageSurface surface(10, 10);
    surface.SetScaleLeft(10);
    surface.SetScaleTop(20);
    EXPECT_EQ(surface.ScaleMode(), scale_mode::kUser);
    surface.PSet(13, 25, kRed);
    // Logical x 10..14 maps to pixels 0..4. Pixel 4 is the excluded end, so it stays white.
    surface.Line(10, 20, 14, 20, kBlue);
    EXPECT_EQ(surface.GetPixel(3, 5), kRed);
    for (Long x = 0; x <= 3; ++x) EXPECT_EQ(surface.GetPixel(x, 0), kBlue) << x;
    EXPECT_EQ(surface.GetPixel(4, 0), kWhite);
    // Point takes logical coordinates as well.
    EXPECT_EQ(surface.Point(13, 25), kRed);
    surface.SetScaleMode(scale_mode::kPixels);
    // Going back to pixel mode resets the origin to 0,0.
    EXPECT_EQ(surface.ScaleLeft(), 0);
    EXPECT_EQ(surface.ScaleTop(), 0);
}

// 30 is the whole 6x5 surface.
TEST(DrawingOrigin, ClsErasesToBackColorAndResetsTheCurrentPoint) {
    ImageSurface surface(6, 5);
    surface.Line(0, 0, 5, 4, kRed, LineShape::kFilledBox);
    surface.SetCurrentX(3);
    surface.SetCurrentY(2);
    surface.SetBackColor(kGreen);  // erases already, as a picture box did
    EXPECT_EQ(CountPixels(surface, kGreen), 30);
    surface.Line(0, 0, 5, 4, kRed, LineShape::kFilledBox);
    // Cls erases to BackColor again and moves the current point back to (0,0).
    surface.Cls();
    EXPECT_EQ(CountPixels(surface, kGreen), 30);
    EXPECT_EQ(surface.CurrentX(), 0);
    EXPECT_EQ(surface.CurrentY(), 0);
}

// BackColor keeps the system-colour value exactly as given, while the pixels hold the plain colour
// it resolves to.
TEST(DrawingOrigin, SystemColoursAreDrawnAsTheirPlainColour) {
    ImageSurface surface(4, 4);
    surface.SetBackColor(static_cast<Long>(0x8000000Fu));  // button face
    EXPECT_EQ(surface.BackColor(), static_cast<Long>(0x8000000Fu));
    EXPECT_EQ(surface.GetPixel(0, 0), 0xF0F0F0);
}

TEST(DrawingOrigin, InvalidPropertiesRaise380) {
    ImageSurface surface(4, 4);
    // Runs the action and returns the number of the RuntimeError it throws, or 0 if it throws
    // none.
    auto numberOf = [](auto&& action) {
        try {
            action();
        } catch (const RuntimeError& error) {
            return error.Number();
        }
        // Written as Long{0} so both returns deduce the same type as error.Number().
        return Long{0};
    };
    EXPECT_EQ(numberOf([&] { surface.SetDrawWidth(0); }), 380);
    EXPECT_EQ(numberOf([&] { surface.SetDrawStyle(7); }), 380);
    EXPECT_EQ(numberOf([&] { surface.SetFillStyle(8); }), 380);
    EXPECT_EQ(numberOf([&] { surface.SetScaleMode(8); }), 380);
    EXPECT_EQ(numberOf([&] { surface.SetForeColor(0x01000000); }), 380);
    // An out-of-range coordinate raises a different number than the invalid property values above.
    EXPECT_EQ(numberOf([&] { surface.Line(0, 0, 1e12f, 0); }), 6);
}

}  // namespace
}  // namespace platform
