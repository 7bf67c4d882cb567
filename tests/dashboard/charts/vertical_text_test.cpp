// Turned text: the surface's turned font on screen, the work picture turned
// pixel by pixel, and the two bitmap ways of putting it on a page.
#include "dashboard/charts/vertical_text.h"

#include <string>
#include <vector>

#include "chart_test_support.h"
#include "dashboard/core/settings_keys.h"
#include "platform/drawing/colour.h"
#include "platform/runtime/numbers.h"

namespace dashboard::charts {
namespace {

using testing::AnyPixelIn;
using testing::ChartTest;
using testing::kWhite;

// Fixture whose two one-pixel surfaces are handed to the drawing calls as work pictures; the
// bitmap-size test reads second_ after printing, so its size there is whatever PrintVertical left
// in it.
class VerticalTextTest : public ChartTest {
  protected:
    platform::ImageSurface first_{1, 1};
    platform::ImageSurface second_{1, 1};
    // Built from the two members on each call, so every print in a test uses the same pair of
    // surfaces.
    WorkPictures Pictures() { return {first_, second_}; }
};

// Sets the same font on every page before measuring, so TextWidth and TextHeight taken in a test
// match the text PrintVertical draws.
void UseFont(platform::DrawingSurface& surface) {
    surface.Font().SetName("arial");
    surface.Font().SetSize(12);
}

// Point {40, 150, 10} with a 10-pixel offset puts the turned text's left edge at x = 50; it runs
// upward from y = 150 by the text width and rightward by the text height. The first flag is false
// here, the screen case, as against the printer calls that pass true.
TEST_F(VerticalTextTest, OnScreenTheTextStandsRightOfXAndAboveY) {
    platform::ImageSurface image(200, 200);
    UseFont(image);
    const Long width = platform::CLng(image.TextWidth("Hello"));
    const Long height = platform::CLng(image.TextHeight("Hello"));
    PrintVertical(image, {40, 150, 10}, "Hello", 0xC00000, Pictures(), false, true);
    EXPECT_TRUE(AnyPixelIn(image, 50, 150 - width, 50 + height, 150));
    // The four empty bands leave a two-pixel margin round the expected box, so small rounding in
    // the turned font still passes.
    EXPECT_FALSE(AnyPixelIn(image, 0, 0, 48, 199));             // left of x + offset
    EXPECT_FALSE(AnyPixelIn(image, 52 + height, 0, 199, 199));  // beyond the text height
    EXPECT_FALSE(AnyPixelIn(image, 0, 152, 199, 199));          // below the foot
    EXPECT_FALSE(AnyPixelIn(image, 0, 0, 199, 148 - width));    // above the text
    // The surface's text angle must be back at 0 once the turned text is drawn, or later text on
    // the same surface would also come out turned.
    EXPECT_EQ(0, image.TextAngle());
    // On screen the colour stays, black and white or not.
    bool coloured = false;
    // Looks for one pixel whose blue exceeds its red by more than 50, which shows the requested
    // colour was drawn rather than turned grey, although the last flag passed was true.
    for (Long y = 150 - width; y <= 150; ++y)
        for (Long x = 50; x <= 50 + height; ++x)
            if (platform::BlueOf(image.GetPixel(x, y)) > platform::RedOf(image.GetPixel(x, y)) + 50)
                coloured = true;
    EXPECT_TRUE(coloured);
}

// Source pixel (x, y) of a 3×2 picture must land at (y, 2 − x) of a 2×3 one: for example (0, 0)
// goes to (0, 2) and (2, 0) goes to (0, 0).
TEST_F(VerticalTextTest, RotatePictureTurnsExactlyAQuarterCounterClockwise) {
    platform::ImageSurface source(3, 2);
    source.SetBackColor(kWhite);
    // One source pixel is white, the background colour, so the check also proves background pixels
    // are copied.
    const Long colours[2][3] = {{0x000001, 0x000002, 0x000003}, {0x000004, kWhite, 0x000006}};
    for (Long y = 0; y < 2; ++y)
        for (Long x = 0; x < 3; ++x) source.SetPixel(x, y, colours[y][x]);
    platform::ImageSurface destination(1, 1);
    // The destination starts with another size and background; both must be replaced, the
    // background by the source's.
    destination.SetBackColor(0x00FF00);
    RotatePicture90(source, destination);
    ASSERT_EQ(2, destination.PixelWidth());
    ASSERT_EQ(3, destination.PixelHeight());
    EXPECT_EQ(kWhite, destination.BackColor());
    for (Long y = 0; y < 2; ++y)
        for (Long x = 0; x < 3; ++x) EXPECT_EQ(colours[y][x], destination.GetPixel(y, 2 - x));
}

// Draws the same text both ways on identical pages; wherever the block leaves white, its
// background, the lines way must leave the page untouched, and every other pixel must match.
TEST_F(VerticalTextTest, LinesAreTheBlockLessItsBackground) {
    constexpr Long kUnder = 0xFFE0C0;  // what the page already holds
    platform::ImageSurface block(150, 150);
    platform::ImageSurface lines(150, 150);
    for (platform::ImageSurface* page : {&block, &lines}) {
        page->SetBackColor(kUnder);
        UseFont(*page);
    }
    PrintVerticalByBitmap(block, {20, 130, 0}, "Turned", 0x0000C0, Pictures(), true,
                          kTurnedBlockOption);
    PrintVerticalByBitmap(lines, {20, 130, 0}, "Turned", 0x0000C0, Pictures(), true,
                          kTurnedLinesOption);
    int textPixels = 0;
    for (Long y = 0; y < 150; ++y) {
        for (Long x = 0; x < 150; ++x) {
            const Long fromBlock = block.GetPixel(x, y);
            const Long fromLines = lines.GetPixel(x, y);
            if (fromBlock == kWhite) {
                ASSERT_EQ(kUnder, fromLines) << x << "," << y;  // background never drawn
            } else {
                ASSERT_EQ(fromBlock, fromLines) << x << "," << y;
                // Pixels that are neither the page colour nor white are text; more than 20 of them
                // shows something was really drawn.
                if (fromBlock != kUnder) ++textPixels;
            }
        }
    }
    EXPECT_GT(textPixels, 20);
    // The lines way must leave the page's draw width at 1 when done.
    EXPECT_EQ(1, lines.DrawWidth());
}

// Maps the stored text to the option read back: no setting gives 2, "0", "1" and "3" give
// themselves, "abc" gives 0, and "99999" and "1.6" both give 2.
TEST_F(VerticalTextTest, PrintingOptionFromTheSetting) {
    const std::vector<std::pair<std::string, Integer>> cases = {
        {"", 2}, {"0", 0}, {"1", 1}, {"3", 3}, {"abc", 0}, {"99999", 2}, {"1.6", 2}};
    for (const auto& [stored, option] : cases) {
        // An empty entry stands for no stored setting, so the key is removed instead of saved.
        if (stored.empty()) {
            DeleteSetting(settings::kVerticalPrintingOption);
        } else {
            SaveSetting(settings::kVerticalPrintingOption, stored);
        }
        EXPECT_EQ(option, GetVerticalPrintingOption()) << stored;
    }
}

// Prints with the colour-and-black-and-white flags set under options 0, 1 and 2; each must draw
// text whose red and blue parts are equal, and only option 1 may leave white on the page.
TEST_F(VerticalTextTest, PrinterWaysFollowTheOptionAndBlackAndWhite) {
    constexpr Long kUnder = 0xFFE0C0;
    for (const std::string option : {"0", "1", "2"}) {
        SaveSetting(settings::kVerticalPrintingOption, option);
        platform::ImageSurface page(150, 150);
        page.SetBackColor(kUnder);
        UseFont(page);
        PrintVertical(page, {20, 130, 0}, "Turned", 0x0000C0, Pictures(), true, true);
        bool white = false;
        bool text = false;
        for (Long y = 0; y < 150; ++y) {
            for (Long x = 0; x < 150; ++x) {
                const Long c = page.GetPixel(x, y);
                if (c == kWhite) white = true;
                if (c != kUnder && c != kWhite) {
                    text = true;
                    ASSERT_EQ(platform::RedOf(c), platform::BlueOf(c)) << option;  // black
                }
            }
        }
        EXPECT_TRUE(text) << option;
        // White shows up only when the turned block, background and all, is copied onto the page.
        EXPECT_EQ(option == "1", white) << option;  // only the block covers the page
    }
}

// A printer's text is many screen pixels high; neighbouring sizes often give
// the same pixel height (11 and 12 points both), which must not end the
// search short of the target.
TEST_F(VerticalTextTest, TheBitmapWayMatchesTheSurfacesTextHeight) {
    // Option 1 forces the bitmap way, whose work picture is sized by searching font sizes for the
    // target height.
    SaveSetting(settings::kVerticalPrintingOption, "1");
    // 11 and 12 points are in the list because they share a pixel height, which must not stop the
    // search early.
    for (const Single size : {8.25f, 11.0f, 12.0f, 30.0f, 84.0f}) {
        platform::ImageSurface page(300, 900);
        UseFont(page);
        page.Font().SetSize(size);
        const Single target = page.TextHeight("Xg");
        PrintVertical(page, {20, 880, 0}, "Xg", 0, Pictures(), true, false);
        // The turned block is as thick as the work picture's text is high.
        EXPECT_NEAR(second_.PixelWidth(), target, target * 0.1 + 1) << size;
        EXPECT_TRUE(AnyPixelIn(page, 20, 0, 20 + platform::CLng(target), 880)) << size;
    }
}

// With option 0, text that would run off the page is left out entirely rather than clipped, and a
// later call on the same page still draws.
TEST_F(VerticalTextTest, TurnedTextOffThePrinterPageIsDropped) {
    SaveSetting(settings::kVerticalPrintingOption, "0");
    platform::ImageSurface page(100, 100);
    UseFont(page);
    PrintVertical(page, {90, 60, 0}, "Far too long to fit", 0, Pictures(), true, false);
    EXPECT_FALSE(AnyPixelIn(page, 0, 0, 99, 99));
    PrintVertical(page, {10, 90, 0}, "Fits", 0, Pictures(), true, false);
    // "Fits" starts at (10, 90) and grows upward and to the right, so its ink must fall inside x
    // 10–40, y 40–90.
    EXPECT_TRUE(AnyPixelIn(page, 10, 40, 40, 90));
}

}  // namespace
}  // namespace dashboard::charts
