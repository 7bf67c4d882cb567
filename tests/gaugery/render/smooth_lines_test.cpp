// The smooth lines, ellipses and arcs, pixel by pixel on small picture boxes:
// the blend rule, the three-pixel line with its end pixels, the angular step,
// and where curves put their points.
#include "gaugery/render/smooth_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/drawing/colour.h"
#include "platform/drawing/surface.h"
#include "support/runtime_errors.h"

namespace gaugery {
namespace {

constexpr Long kWhite = 0xFFFFFF;
constexpr Long kBlack = 0x000000;

// The grey a black line leaves on white where it blends with weight w:
// (255 - w) x 255 \ 256 in each channel.
Long GreyOfWeight(int weight) {
    const int channel = (255 - weight) * 255 / 256;
    return platform::ColourFromRgb(channel, channel, channel);
}

struct PixelCase {
    Long x;
    Long y;
    Long colour;
};

void ExpectPixels(platform::ImageSurface& image, const std::vector<PixelCase>& cases) {
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(image.GetPixel(c.x, c.y), c.colour);
    }
}

TEST(SmoothLine, HorizontalLineCoversThreeRowsAndBlendsBeyondItsEnds) {
    platform::ImageSurface image(30, 20);
    LineGS drawer;
    drawer.LineGP(image, 10, 10, 14, 10, kBlack);
    // Even length 4: the row above takes weight 128, the row below 127; the
    // pixel beyond each end on the line's row 127, the diagonal one 0.
    std::vector<PixelCase> cases{
        {9, 10, GreyOfWeight(127)},
        {15, 10, GreyOfWeight(127)},
        {9, 9, GreyOfWeight(0)},
        {15, 11, GreyOfWeight(0)},
        {9, 11, kWhite},
        {15, 9, kWhite},
        {16, 10, kWhite},
        {8, 10, kWhite},
    };
    for (Long x = 10; x <= 14; ++x) {
        cases.push_back({x, 10, kBlack});
        cases.push_back({x, 9, GreyOfWeight(128)});
        cases.push_back({x, 11, GreyOfWeight(127)});
        cases.push_back({x, 8, kWhite});
        cases.push_back({x, 12, kWhite});
    }
    ExpectPixels(image, cases);
    EXPECT_EQ(GreyOfWeight(0), 0xFEFEFE);  // a weight-0 blend still darkens white
}

TEST(SmoothLine, DiagonalFollowsTheMostlyVerticalRule) {
    platform::ImageSurface image(20, 20);
    LineGS drawer;
    drawer.LineGP(image, 5, 5, 8, 8, kBlack);
    // Along y: the pixel above the start takes 127 and the one diagonally
    // before it 85; each row's left neighbour 170, the right one 85.
    ExpectPixels(image, {{5, 4, GreyOfWeight(127)},
                         {4, 4, GreyOfWeight(85)},
                         {8, 9, GreyOfWeight(127)},
                         {9, 9, GreyOfWeight(85)},
                         {4, 5, GreyOfWeight(170)},
                         {6, 5, GreyOfWeight(85)},
                         {5, 5, kBlack},
                         {6, 6, kBlack},
                         {8, 8, kBlack}});
}

TEST(SmoothLine, SameEndsDrawNothing) {
    platform::ImageSurface image(10, 10);
    LineGS drawer;
    drawer.LineGP(image, 4, 4, 4, 4, kBlack);
    for (Long y = 0; y < 10; ++y) {
        for (Long x = 0; x < 10; ++x) ASSERT_EQ(image.GetPixel(x, y), kWhite);
    }
}

TEST(SmoothLine, ColoursTranslateAndAnUntranslatableOneDrawsBlack) {
    platform::ImageSurface image(20, 10);
    LineGS drawer;
    drawer.LineGP(image, 2, 2, 8, 2, platform::system_colour::kWindowText);
    drawer.LineGP(image, 2, 6, 8, 6, 0x12345678);
    EXPECT_EQ(image.GetPixel(5, 2),
              platform::TranslateOleColour(platform::system_colour::kWindowText));
    EXPECT_EQ(image.GetPixel(5, 6), kBlack);
}

TEST(SmoothLine, CoordinateDifferenceBeyondSixteenBitsOverflows) {
    platform::ImageSurface image(10, 10);
    LineGS drawer;
    EXPECT_EQ(test_support::ErrorOf([&] { drawer.LineGP(image, -20000, 0, 20000, 0, kBlack); }),
              platform::error_number::kOverflow);
}

TEST(SmoothLine, BlendsIntoWhatIsAlreadyThere) {
    platform::ImageSurface image(20, 10);
    image.SetPixel(9, 4, 0x0000FF);  // red under the row above the line
    LineGS drawer;
    drawer.LineGP(image, 5, 5, 13, 5, 0xFF0000);  // blue, length 8
    // Weight 128 of blue over red: red (255 x 127) \ 256 = 126, blue
    // (255 x 128) \ 256 = 127.
    EXPECT_EQ(image.GetPixel(9, 4), platform::ColourFromRgb(126, 0, 127));
}

TEST(SmoothCurve, AngleStepFollowsTheLargerRadius) {
    EXPECT_FLOAT_EQ(LineGS::GetAngleStep(10, 1), 0.05340707f);
    EXPECT_FLOAT_EQ(LineGS::GetAngleStep(10, 2), 0.10681413f);
    EXPECT_FLOAT_EQ(LineGS::GetAngleStep(0, 1), 0.5340707f);
    EXPECT_FLOAT_EQ(LineGS::GetAngleStep(0, 0), 1.0681413f);
    EXPECT_FLOAT_EQ(LineGS::GetAngleStep(-10, 2), 0.10681413f);
}

// The pixels a drawing changed on a white picture box.
std::vector<std::pair<Long, Long>> ChangedPixels(platform::ImageSurface& image) {
    std::vector<std::pair<Long, Long>> changed;
    for (Long y = 0; y < image.PixelHeight(); ++y) {
        for (Long x = 0; x < image.PixelWidth(); ++x) {
            if (image.GetPixel(x, y) != kWhite) changed.emplace_back(x, y);
        }
    }
    return changed;
}

TEST(SmoothCurve, ArcWithEqualAnglesPlacesOnePoint) {
    platform::ImageSurface image(100, 100);
    LineGS drawer;
    drawer.ArcGP(image, 50, 50, 10, 10, 90, 90, kBlack, 2);
    const auto changed = ChangedPixels(image);
    ASSERT_FALSE(changed.empty());
    EXPECT_LE(changed.size(), 4u);
    for (const auto& [x, y] : changed) {  // about (60, 50), the right of the circle
        EXPECT_NEAR(x, 60, 1);
        EXPECT_NEAR(y, 50, 1);
    }
}

TEST(SmoothCurve, ArcFromBelowTheStopRunsThroughTheTop) {
    platform::ImageSurface image(100, 100);
    LineGS drawer;
    drawer.ArcGP(image, 50, 50, 20, 20, 300, 60, kBlack, 2);
    const auto changed = ChangedPixels(image);
    ASSERT_FALSE(changed.empty());
    Long leftmost = 100;
    Long rightmost = 0;
    for (const auto& [x, y] : changed) {
        EXPECT_LE(y, 41) << x;  // 120 degrees about the top: y <= 50 - 20 cos 60 (+ blend)
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
    }
    EXPECT_NEAR(leftmost, 50 - 17, 1);  // 20 sin 60 = 17.3 each side
    EXPECT_NEAR(rightmost, 50 + 18, 1);
}

TEST(SmoothCurve, EllipseReachesItsRadiiAndLeavesItsInsideAlone) {
    platform::ImageSurface image(100, 100);
    LineGS drawer;
    drawer.CircleGP(image, 50, 50, 30, 15, 0x0000FF, 2);
    const auto changed = ChangedPixels(image);
    Long left = 100, right = 0, top = 100, bottom = 0;
    for (const auto& [x, y] : changed) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Points sit half a pixel up and left of the offsets and spread over 2 x 2.
    EXPECT_NEAR(left, 20, 1);
    EXPECT_NEAR(right, 80, 1);
    EXPECT_NEAR(top, 35, 1);
    EXPECT_NEAR(bottom, 65, 1);
    EXPECT_EQ(image.GetPixel(50, 50), kWhite);
    EXPECT_EQ(image.GetPixel(65, 50), kWhite);
}

TEST(SmoothCurve, ZeroRadiiStayAtTheCentre) {
    platform::ImageSurface image(20, 20);
    LineGS drawer;
    drawer.CircleGP(image, 10, 10, 0, 0, kBlack, 1);
    const auto changed = ChangedPixels(image);
    ASSERT_FALSE(changed.empty());
    for (const auto& [x, y] : changed) {
        EXPECT_NEAR(x, 10, 1);
        EXPECT_NEAR(y, 10, 1);
    }
}

TEST(PixelAccess, ReadsAndWritesLikeTheSingleCalls) {
    platform::ImageSurface image(8, 6);
    image.Line(0, 2, 8, 2, 0x123456);  // drawn before the access is taken
    platform::PixelAccess pixels(image);
    EXPECT_EQ(pixels.Get(4, 2), 0x123456);
    EXPECT_EQ(pixels.Get(4, 3), kWhite);
    EXPECT_EQ(pixels.Get(-1, 0), kWhite);
    EXPECT_EQ(pixels.Get(8, 0), kWhite);
    pixels.Set(7, 5, 0x0000FF);
    pixels.Set(8, 5, 0x0000FF);  // outside: nothing
    pixels.Set(0, -1, 0x0000FF);
    EXPECT_EQ(image.GetPixel(7, 5), 0x0000FF);
    EXPECT_EQ(image.Point(7, 5), 0x0000FF);
}

TEST(PixelAccess, ASurfaceWithoutPixelsReadsWhite) {
    platform::ImageSurface image(0, 0);
    platform::PixelAccess pixels(image);
    EXPECT_EQ(pixels.Get(0, 0), kWhite);
    pixels.Set(0, 0, kBlack);
}

}  // namespace
}  // namespace gaugery
