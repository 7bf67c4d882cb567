// Circles, ellipses, arcs, pies, polygons and flood fills of the drawing
// surface. Exact pixels only where coverage is certain (centres, far outside,
// axis-aligned edges); symmetry and extents for the curves.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing_test_util.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/errors.h"

namespace platform {
namespace {

using namespace drawing_test;

constexpr Single kPi = 3.14159265f;

// A pixel's colour at the given polar position around (cx, cy): angle in
// radians counter-clockwise from 3 o'clock, screen y growing downwards.
Long PixelAtAngle(DrawingSurface& surface, Long cx, Long cy, double angle, double distance) {
    // The floor maps a real position to the pixel that contains it. Sine is subtracted because
    // screen y grows downwards, so angle pi/2 at distance 6 around (15, 15) reads pixel (15, 9).
    const auto x = static_cast<Long>(std::floor(cx + distance * std::cos(angle)));
    const auto y = static_cast<Long>(std::floor(cy - distance * std::sin(angle)));
    return surface.GetPixel(x, y);
}

// Returns true when every pixel equals its reflection across column cx and across row cy. With the
// centre in the middle of an odd-sized surface, such as 20 of 41, every reflection stays on the
// surface (x = 0 mirrors to 40).
bool MirrorsAround(DrawingSurface& surface, Long cx, Long cy) {
    for (Long y = 0; y < surface.PixelHeight(); ++y) {
        for (Long x = 0; x < surface.PixelWidth(); ++x) {
            const Long mirrorX = 2 * cx - x;
            const Long mirrorY = 2 * cy - y;
            if (surface.GetPixel(x, y) != surface.GetPixel(mirrorX, y)) return false;
            if (surface.GetPixel(x, y) != surface.GetPixel(x, mirrorY)) return false;
        }
    }
    return true;
}

struct CircleCase {
    const char* name;
    Single radius;
    Integer drawWidth;
    Integer fillStyle;
    Integer drawStyle;
};

// Each CircleCase below runs the same checks, named by the case's name field.
class CirclePixels : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CirclePixels, IsSymmetricAroundItsCentrePixelAndStaysInsideItsRadius) {
    const CircleCase& c = GetParam();
    ImageSurface surface(41, 41);
    surface.SetDrawWidth(c.drawWidth);
    surface.SetFillStyle(c.fillStyle);
    surface.SetDrawStyle(c.drawStyle);
    surface.SetFillColor(kGreen);
    surface.Circle(20, 20, c.radius, kRed);
    EXPECT_TRUE(MirrorsAround(surface, 20, 20)) << PixelMap(surface);
    // The outline radius, plus half the pen width, plus a pixel for rounding. For WidePen, 12 +
    // 1.5 + 1 = 14.5, so a pixel 15 from the centre must stay white.
    const Single reach = c.radius + c.drawWidth / 2.0f + 1.0f;
    for (Long y = 0; y < 41; ++y) {
        for (Long x = 0; x < 41; ++x) {
            if (std::hypot(x - 20.0, y - 20.0) > reach) {
                ASSERT_EQ(surface.GetPixel(x, y), kWhite) << x << "," << y << "\n"
                                                          << PixelMap(surface);
            }
        }
    }
    // A radius of 0 draws only the red point. Otherwise a solid fill paints the centre green, and
    // a transparent fill leaves it white.
    const Long centre = c.radius == 0 ? kRed : c.fillStyle == fill_style::kSolid ? kGreen : kWhite;
    EXPECT_EQ(surface.GetPixel(20, 20), centre);
    EXPECT_GT(CountPixels(surface, kRed), 0);
    // Circle leaves the current point at the circle's centre.
    EXPECT_EQ(surface.CurrentX(), 20);
    EXPECT_EQ(surface.CurrentY(), 20);
}

INSTANTIATE_TEST_SUITE_P(
    Circles, CirclePixels,
    ::testing::Values(CircleCase{"Outline", 10, 1, fill_style::kTransparent, draw_style::kSolid},
                      CircleCase{"Filled", 10, 1, fill_style::kSolid, draw_style::kSolid},
                      CircleCase{"SmallFilled", 3, 1, fill_style::kSolid, draw_style::kSolid},
                      CircleCase{"WidePen", 12, 3, fill_style::kSolid, draw_style::kSolid},
                      CircleCase{"EvenWidePen", 9, 4, fill_style::kTransparent, draw_style::kSolid},
                      CircleCase{"Point", 0, 1, fill_style::kTransparent, draw_style::kSolid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingCircles, DottedOutlineIsAboutHalfOfTheSolidOne) {
    ImageSurface solid(41, 41);
    solid.Circle(20, 20, 15, kRed);
    ImageSurface dotted(41, 41);
    dotted.SetDrawStyle(draw_style::kDot);
    dotted.Circle(20, 20, 15, kRed);
    const int solidCount = CountPixels(solid, kRed);
    const int dottedCount = CountPixels(dotted, kRed);
    // Integer arithmetic: with 100 solid pixels, the dotted count must lie strictly between 35 and
    // 65.
    EXPECT_GT(dottedCount, solidCount * 35 / 100) << PixelMap(dotted);
    EXPECT_LT(dottedCount, solidCount * 65 / 100);
    // Every dotted pixel must also be red in the solid circle, so the dots are a subset of the
    // same outline, not a shifted one.
    for (Long y = 0; y < 41; ++y) {
        for (Long x = 0; x < 41; ++x) {
            if (dotted.GetPixel(x, y) == kRed) {
                EXPECT_EQ(solid.GetPixel(x, y), kRed) << x << "," << y;
            }
        }
    }
}

TEST(DrawingCircles, FilledCircleReachesItsRadiusAndNoFurther) {
    ImageSurface surface(31, 31);
    surface.SetFillStyle(fill_style::kSolid);
    surface.SetFillColor(kGreen);
    surface.Circle(15, 15, 6, kRed);
    EXPECT_EQ(surface.GetPixel(15, 15), kGreen);
    // Offsets 1 to 4 right and up stay inside the radius-6 outline, so they are fill colour.
    for (Long d = 1; d <= 4; ++d) {
        EXPECT_EQ(surface.GetPixel(15 + d, 15), kGreen) << d;
        EXPECT_EQ(surface.GetPixel(15, 15 - d), kGreen) << d;
    }
    // The outline lies on the radius; a pixel two beyond it is untouched.
    EXPECT_EQ(surface.GetPixel(15 + 8, 15), kWhite);
    EXPECT_EQ(surface.GetPixel(15, 15 + 8), kWhite);
    EXPECT_EQ(surface.GetPixel(15 + 5, 15 + 5), kWhite);  // 7.07 from the centre
    const Extent red = ExtentOf(surface, kRed);
    // A diameter of 12 gives an extent of 13, with a pixel of slack either way. Equal width and
    // height show the outline is round.
    EXPECT_GE(red.Width(), 12);
    EXPECT_LE(red.Width(), 14);
    EXPECT_EQ(red.Width(), red.Height());
}

TEST(DrawingCircles, AspectFlattensOrStretchesWithTheRadiusOnTheLongerAxis) {
    struct Case {
        Single aspect;
        Long width;  // expected outline extent, +-2 pixels
        Long height;
    };
    // The radius of 10 stays on the longer axis and the other axis is scaled by the aspect. Aspect
    // 0.5 gives about 21 wide (2 × 10 + 1) and 11 high (2 × 5 + 1); aspect 2 swaps them.
    for (const Case c : {Case{0.5f, 21, 11}, Case{2.0f, 11, 21}, Case{1.0f, 21, 21}}) {
        ImageSurface surface(41, 41);
        // The two std::nullopt arguments leave the start and end unset, so only the aspect differs
        // from a plain circle.
        surface.Circle(20, 20, 10, kRed, std::nullopt, std::nullopt, c.aspect);
        const Extent red = ExtentOf(surface, kRed);
        EXPECT_NEAR(red.Width(), c.width, 2) << c.aspect << "\n" << PixelMap(surface);
        EXPECT_NEAR(red.Height(), c.height, 2) << c.aspect;
        EXPECT_TRUE(MirrorsAround(surface, 20, 20)) << c.aspect;
    }
}

TEST(DrawingCircles, PieIsFilledInsideItsSectorOnly) {
    ImageSurface surface(31, 31);
    surface.SetFillStyle(fill_style::kSolid);
    surface.SetFillColor(kGreen);
    surface.Circle(15, 15, 10, kRed, -0.5f, -2.0f);  // from 0.5 to 2.0 radians, radii drawn
    // 1.25 radians lies between 0.5 and 2.0, so the pixel 6 out along it is fill. 4.0 and -0.3
    // radians lie outside the sector.
    EXPECT_EQ(PixelAtAngle(surface, 15, 15, 1.25, 6), kGreen) << PixelMap(surface);
    EXPECT_EQ(PixelAtAngle(surface, 15, 15, 4.0, 6), kWhite);
    EXPECT_EQ(PixelAtAngle(surface, 15, 15, -0.3, 6), kWhite);
    EXPECT_EQ(surface.GetPixel(15, 15), kRed);  // both radii meet at the centre
    // Nothing below the centre row: the sector lies wholly above it.
    for (Long y = 17; y < 31; ++y) {
        // Both angles lie between 0 and pi, so the sector is above the centre. Starting at row 17
        // leaves a row of slack for the pen at the centre.
        for (Long x = 0; x < 31; ++x) ASSERT_EQ(surface.GetPixel(x, y), kWhite) << x << "," << y;
    }
}

TEST(DrawingCircles, ArcIsOutlinedWithoutFillOrRadii) {
    ImageSurface surface(31, 31);
    surface.SetFillStyle(fill_style::kSolid);
    surface.SetFillColor(kGreen);
    // With positive angles, only the curve is drawn. There is no green even though the fill style
    // is solid, and the centre stays white.
    surface.Circle(15, 15, 10, kRed, 0.5f, 2.0f);
    EXPECT_EQ(CountPixels(surface, kGreen), 0) << PixelMap(surface);
    EXPECT_EQ(surface.GetPixel(15, 15), kWhite);
    EXPECT_GT(CountPixels(surface, kRed), 8);
    // The arc from 0.5 to 2.0 radians lies above the centre row, so no red pixel goes below row
    // 15.
    EXPECT_LE(ExtentOf(surface, kRed).bottom, 15);
}

TEST(DrawingCircles, ANegativeStartAloneDrawsOnlyTheStartRadius) {
    ImageSurface surface(31, 31);
    surface.Circle(15, 15, 10, kRed, -0.5f, 2.0f);
    // Along the start ray, 4 pixels right of centre, the rise is 4 × tan(0.5) ≈ 2.19, so y ≈ 12.8.
    // Either row 12 or row 13 is accepted.
    const Long x = 15 + 4;  // along the start radius, 0.5 radians above 3 o'clock
    EXPECT_TRUE(surface.GetPixel(x, 12) == kRed || surface.GetPixel(x, 13) == kRed)
        << PixelMap(surface);
    // Pixels (12..13, 10..11) lie about 5 out along the 2.0 radian end ray. They stay white
    // because no end radius is drawn.
    for (Long y = 10; y <= 11; ++y) {
        for (Long xx = 12; xx <= 13; ++xx) EXPECT_EQ(surface.GetPixel(xx, y), kWhite);
    }
}

TEST(DrawingCircles, WholeTurnArcIsAFullOutline) {
    ImageSurface arc(31, 31);
    // Equal start and end angles give a whole turn. The pixel count must come within 4 of the
    // plain circle's.
    arc.Circle(15, 15, 8, kRed, 1.0f, 1.0f);
    ImageSurface circle(31, 31);
    circle.Circle(15, 15, 8, kRed);
    EXPECT_NEAR(CountPixels(arc, kRed), CountPixels(circle, kRed), 4);
}

TEST(DrawingCircles, AnglesBeyondAWholeTurnRaise5) {
    ImageSurface surface(10, 10);
    try {
        // 2 × pi + 0.1 exceeds a whole turn.
        surface.Circle(5, 5, 3, kRed, 0.0f, 2 * kPi + 0.1f);
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), 5);
    }
}

// --- Polygons -------------------------------------------------------------------

TEST(DrawingPolygons, RectangleCoversItsEdgesAndInsideExactly) {
    ImageSurface surface(12, 10);
    const std::vector<DevicePoint> corners = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
    surface.FillPolygon(corners, kRed);
    // Filling covers the boundary pixels too: x 2 to 8 and y 2 to 6, 7 × 5 = 35 red pixels, with
    // nothing else changed.
    EXPECT_TRUE(OnlyTheseAre(surface, kRed, [](Long x, Long y) {
        return x >= 2 && x <= 8 && y >= 2 && y <= 6;
    })) << PixelMap(surface);
}

TEST(DrawingPolygons, TriangleHasExactAxisEdgesAndAClearOutside) {
    ImageSurface surface(14, 14);
    // The right angle is at (2, 2) with legs of 8, so the hypotenuse is x + y = 12. (4, 4) sums to
    // 8 and is inside; (8, 8) and (9, 9) are outside.
    const std::vector<DevicePoint> corners = {{2, 2}, {10, 2}, {2, 10}};
    surface.FillPolygon(corners, kBlue);
    for (Long i = 2; i <= 10; ++i) {
        EXPECT_EQ(surface.GetPixel(i, 2), kBlue) << i;
        EXPECT_EQ(surface.GetPixel(2, i), kBlue) << i;
    }
    EXPECT_EQ(surface.GetPixel(11, 2), kWhite);
    EXPECT_EQ(surface.GetPixel(2, 11), kWhite);
    EXPECT_EQ(surface.GetPixel(1, 2), kWhite);
    EXPECT_EQ(surface.GetPixel(2, 1), kWhite);
    EXPECT_EQ(surface.GetPixel(4, 4), kBlue);
    EXPECT_EQ(surface.GetPixel(9, 9), kWhite);
    EXPECT_EQ(surface.GetPixel(8, 8), kWhite);
}

TEST(DrawingPolygons, PolygonUsesThePenAndTheFill) {
    ImageSurface surface(12, 10);
    surface.SetForeColor(kRed);
    surface.SetFillColor(kGreen);
    surface.SetFillStyle(fill_style::kSolid);
    const std::vector<DevicePoint> corners = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
    // Polygon draws the outline in ForeColor and, with a solid fill style, paints the interior in
    // FillColor.
    surface.Polygon(corners);
    for (Long y = 0; y < 10; ++y) {
        for (Long x = 0; x < 12; ++x) {
            const bool inside = x >= 2 && x <= 8 && y >= 2 && y <= 6;
            const bool edge = inside && (x == 2 || x == 8 || y == 2 || y == 6);
            EXPECT_EQ(surface.GetPixel(x, y), edge     ? kRed
                                              : inside ? kGreen
                                                       : kWhite)
                << x << "," << y;
        }
    }
}

TEST(DrawingPolygons, TransparentFillLeavesTheInside) {
    ImageSurface surface(12, 10);
    surface.SetForeColor(kRed);
    const std::vector<DevicePoint> corners = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
    surface.Polygon(corners);
    EXPECT_EQ(surface.GetPixel(5, 4), kWhite);
    // The outline of the 7 × 5 rectangle is two rows of 7 plus two columns of the 3 rows between
    // them, which is 20 pixels.
    EXPECT_EQ(CountPixels(surface, kRed), 2 * 7 + 2 * 3);
}

// --- Flood fills -----------------------------------------------------------------

TEST(DrawingFloodFill, SurfaceFillStopsAtOtherColours) {
    ImageSurface surface(12, 10);
    // The box outline from (2, 2) to (8, 6) encloses a 5 × 3 white interior.
    surface.Line(2, 2, 8, 6, kRed, LineShape::kBox);
    surface.FloodFillSurface(5, 4, kGreen);
    // The fill started at (5, 4) is stopped by the red outline, so only the 15 interior pixels
    // turn green.
    EXPECT_EQ(CountPixels(surface, kGreen), 5 * 3);
    EXPECT_EQ(surface.GetPixel(0, 0), kWhite);
    surface.FloodFillSurface(0, 0, kBlue);
    // Filling from the corner reaches everything outside the box: 120 − 35 = 85 pixels.
    EXPECT_EQ(CountPixels(surface, kBlue), 12 * 10 - 7 * 5);
}

TEST(DrawingFloodFill, BorderFillCrossesOtherColoursUpToTheBorder) {
    ImageSurface surface(12, 10);
    surface.Line(2, 2, 8, 6, kRed, LineShape::kBox);
    surface.PSet(5, 4, kBlack);
    // A border fill replaces every colour until it meets red, so the black pixel at (5, 4) becomes
    // green along with the rest of the 5 × 3 interior.
    surface.FloodFillBorder(4, 4, kRed, kGreen);
    EXPECT_EQ(CountPixels(surface, kGreen), 5 * 3);
    EXPECT_EQ(CountPixels(surface, kRed), 2 * 7 + 2 * 3);
    surface.FloodFillBorder(-1, 4, kRed, kGreen);  // outside: nothing happens
    EXPECT_EQ(CountPixels(surface, kGreen), 5 * 3);
}

}  // namespace
}  // namespace platform
