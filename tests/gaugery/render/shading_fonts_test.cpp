// Colour shading, font copying and fitting, filled triangles, and the
// readings of the drawing's settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gaugery/render/colour_shading.h"
#include "gaugery/render/destination.h"
#include "gaugery/render/font_attributes.h"
#include "gaugery/render/render_settings.h"
#include "gaugery/render/render_test_support.h"
#include "gaugery/render/triangles.h"
#include "platform/drawing/surface.h"
#include "platform/stores/settings.h"
#include "support/isolated_environment.h"

namespace gaugery {
namespace {

using render_test::DefaultSettings;
using render_test::FixedMetrics;

// Colours are Longs with red in the low byte, as 0x030303 darkening to 0x010102 shows. Each case
// darkens the colour by the given fraction.
struct DarkenCase {
    Long colour;
    Single fraction;
    Long expected;
};

TEST(DarkenColour, RoundsRedAndDropsWhatFallsBelowGreenAndBlue) {
    const std::vector<DarkenCase> cases{
        {0xFFFFFF, 0.05f, 0xF2F2F2},  // 242.25 rounds; 62016 and 15876096 mask to F2
        {0x123456, 0.0f, 0x123456},  {0x123456, 1.0f, 0x000000}, {0x808080, 0.5f, 0x404040},
        {0x030303, 0.5f, 0x010102},  // red 1.5 -> 2; green 0x180 and blue 0x18000 lose the half
        {0x010101, 0.5f, 0x000000},  // red 0.5 -> 0, halves to even
    };
    for (const DarkenCase& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(DarkenColour(c.colour, c.fraction), c.expected);
    }
}

// Builds a font with only a name and a size set; every other attribute keeps its default.
platform::FontHandle Font(std::string name, Single size) {
    platform::FontHandle font;
    font.SetName(name);
    font.SetSize(size);
    return font;
}

TEST(CopyFont, CopiesEveryAttributeIntoTheTargetObject) {
    platform::FontHandle source = Font("Arial", 12.5f);
    source.SetBold(true);
    source.SetItalic(true);
    source.SetUnderline(true);
    source.SetStrikethrough(true);
    platform::FontHandle target;
    // sharing is a copy of target taken before CopyFont. It reads Arial afterwards, which shows
    // that copies of a handle share one font object and that CopyFont writes into that object.
    platform::FontHandle sharing = target;
    CopyFont(target, source);
    EXPECT_EQ(sharing.Name(), "Arial");
    EXPECT_EQ(sharing.Size(), 12.5f);
    EXPECT_TRUE(sharing.Bold() && sharing.Italic() && sharing.Underline() &&
                sharing.Strikethrough());
    // After the copy, target must still be its own object, not joined to the source.
    EXPECT_FALSE(target.SharesWith(source));
}

// A maxWidth or maxHeight of 0 means no limit in that direction. lines multiplies the height of
// one line, and minSize sets a floor on the result.
struct FitCase {
    std::string text;
    Single start;
    Double maxWidth;
    Double maxHeight;
    Single minSize;
    Single lines;
    Single expected;
};

TEST(SetFontAttributes, ShrinksInHalfPointsUntilTheTextFits) {
    // Fixed metrics: a character is size / 2 wide, a line 2 x size high.
    const std::vector<FitCase> cases{
        {"abcd", 10, 0, 0, 0, 1, 10},    // no limits: only copied
        {"abcd", 10, 12, 0, 0, 1, 6},    // 2 x size <= 12
        {"A", 10, 0, 15, 0, 1, 7.5},     // 2 x size <= 15
        {"abcd", 10, 12, 15, 0, 1, 6},   // both
        {"abcd", 10, 100, 30, 0, 3, 5},  // three lines: 6 x size <= 30
        {"abcd", 10, 0.5, 0, 0, 1, 1},   // never fits: the last step of at least 1
        {"abcd", 8.25f, 0.5, 0, 0, 1, 1.25f},
        {"abcd", 10, 0.5, 0, 4, 1, 4},     // the minimum wins even though it does not fit
        {"abcd", 10, 12, 0, 8, 1, 8},      // fitted at 6, raised to the minimum
        {"abcd", 10, 0, -1, 0, 1, 1},      // a negative height never fits
        {"abcd", 0.5f, 1, 0, 0, 1, 0.5f},  // below 1 point: not changed
    };
    // The fitted font lands on the destination's surface; the model is only read.
    platform::ImageSurface image(10, 10);
    Destination dest(image, FixedMetrics(), DefaultSettings());
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.start) + " " + std::to_string(c.maxWidth));
        const platform::FontHandle model = Font("Arial", c.start);
        // The size steps down by half a point from the model's size (10, 9.5, 9, and so on) until
        // every limit given is met.
        SetFontAttributes(c.text, dest, model, c.maxWidth, c.maxHeight, c.minSize, c.lines);
        EXPECT_FLOAT_EQ(dest.Font().Size(), c.expected);
        EXPECT_EQ(model.Size(), c.start);  // the model's font is never touched
        EXPECT_EQ(dest.Font().Name(), "Arial");
    }
}

// Text narrow only at 8 points, and two units high per point.
class NarrowAtEight final : public TextMeasure {
  public:
    Single TextWidth(platform::DrawingSurface& surface, std::string_view) const override {
        // Width is 1 only at exactly 8 points and 100 at every other size, so the width fits at
        // one size alone.
        return surface.Font().Size() == 8 ? 1 : 100;
    }
    Single TextHeight(platform::DrawingSurface& surface, std::string_view) const override {
        return surface.Font().Size() * 2;
    }
};

TEST(SetFontAttributes, ADimensionThatFittedOnceKeepsFitting) {
    // The width fits only at 8 points, the height from 5 down: the font stops
    // at 5, the width counting as fitting since 8.
    platform::ImageSurface image(10, 10);
    const NarrowAtEight measure;
    Destination dest(image, measure, DefaultSettings());
    // Starting from 10, at 8 the width fits but a height of 16 does not. At 7.5 the width is 100
    // again yet still counts as fitting. At 5 the height is 10 and the search stops.
    SetFontAttributes("abcd", dest, Font("Arial", 10), 12, 10, 0, 1);
    EXPECT_FLOAT_EQ(dest.Font().Size(), 5);
}

TEST(Destination, GivesTheSurfaceAFontOfItsOwn) {
    platform::ImageSurface image(10, 10);
    platform::FontHandle shared = Font("Arial", 10);
    image.SetFont(shared);
    // The Destination is made after the surface was given shared. Fitting from 20 down to 6 under
    // the 12-wide limit must leave shared at 10.
    Destination dest(image, FixedMetrics(), DefaultSettings());
    SetFontAttributes("abcd", dest, Font("Arial", 20), 12, 0, 0, 1);
    EXPECT_EQ(shared.Size(), 10);
}

TEST(DrawFilledTriangle, FillsThePolygonInDevicePixels) {
    platform::ImageSurface image(40, 40);
    Destination dest(image, FixedMetrics(), DefaultSettings());
    dest->SetFillStyle(platform::fill_style::kSolid);
    dest->SetFillColor(0x0000FF);
    dest->SetForeColor(0x0000FF);
    // The vertices are (5,30), (35,30) and (20,5); the final false turns smoothing off.
    DrawFilledTriangle(dest, 5, 30, 35, 30, 20, 5, false);
    EXPECT_EQ(image.GetPixel(20, 22), 0x0000FF);
    EXPECT_EQ(image.GetPixel(20, 3), 0xFFFFFF);
    EXPECT_EQ(image.GetPixel(20, 31), 0xFFFFFF);  // no smoothing: nothing outside
    // The left edge crosses row 14 at x = 5 + 15·16/25 = 14.6, so x = 10 lies outside the
    // triangle.
    EXPECT_EQ(image.GetPixel(10, 14), 0xFFFFFF);
}

TEST(DrawFilledTriangle, TurnsTwipsIntoScreenPixels) {
    platform::ImageSurface image(40, 40);
    // At 15 twips to a pixel, the 300-twip coordinates become 20 pixels.
    image.SetScaleMode(platform::scale_mode::kTwips);
    Destination dest(image, FixedMetrics(), DefaultSettings());
    dest->SetFillStyle(platform::fill_style::kSolid);
    dest->SetFillColor(0x00FF00);
    dest->SetForeColor(0x00FF00);
    DrawFilledTriangle(dest, 0, 0, 300, 0, 150, 300, false);  // (0,0) (20,0) (10,20) in pixels
    EXPECT_EQ(image.GetPixel(10, 7), 0x00FF00);
    // Row 25 lies below the apex at row 20, so it stays white.
    EXPECT_EQ(image.GetPixel(10, 25), 0xFFFFFF);
}

TEST(DrawFilledTriangle, SmoothEdgesBlendJustOutsideOnlyWhenAskedAndAllowed) {
    for (const bool smoothSetting : {true, false}) {
        SCOPED_TRACE(smoothSetting);
        platform::ImageSurface image(40, 40);
        RenderSettings settings = DefaultSettings();
        settings.UseSmoothLines = smoothSetting;
        Destination dest(image, FixedMetrics(), settings);
        dest->SetFillStyle(platform::fill_style::kSolid);
        dest->SetFillColor(0x000000);
        dest->SetForeColor(0x000000);
        // Smoothing is asked for here. Only when the setting is also on may the row under the base
        // blend into a shade that is neither white nor black.
        DrawFilledTriangle(dest, 5, 30, 35, 30, 20, 5, true);
        // The row below the base edge takes the smooth line's blend.
        const Long below = image.GetPixel(20, 31);
        if (smoothSetting) {
            EXPECT_NE(below, 0xFFFFFF);
            EXPECT_NE(below, 0x000000);
        } else {
            EXPECT_EQ(below, 0xFFFFFF);
        }
    }
}

struct ReadingCase {
    std::string text;
    std::string defaultText;
    SettingReading reading;
    Double expected;
};

TEST(RenderSettings, ReadsEachKindAndFallsBackToTheDefault) {
    using R = SettingReading;
    // For kBoolean, text that is neither a number nor true or false, such as "yes" or "", gives
    // back the default. kNumberFlag gives −1 for any non-zero number. kWholeNumberFlag rounds
    // first, so 0.4 reads 0 and 0.6 reads −1. kLeadingNumber reads the number at the start of the
    // text, and 0 when there is none.
    const std::vector<ReadingCase> cases{
        {"-1", "0", R::kBoolean, -1},
        {"0", "-1", R::kBoolean, 0},
        {"True", "0", R::kBoolean, -1},
        {"false", "-1", R::kBoolean, 0},
        {"yes", "-1", R::kBoolean, -1},
        {"yes", "0", R::kBoolean, 0},
        {"", "-1", R::kBoolean, -1},
        {"2", "0", R::kNumberFlag, -1},
        {"0.0", "-1", R::kNumberFlag, 0},
        {"True", "0", R::kNumberFlag, 0},
        {"0.4", "-1", R::kWholeNumberFlag, 0},
        {"0.6", "0", R::kWholeNumberFlag, -1},
        {"70000", "0", R::kWholeNumberFlag, 0},
        {"0.75abc", "0.9", R::kLeadingNumber, 0.75f},
        {"abc", "0.9", R::kLeadingNumber, 0},
        {"0.9", "0.9", R::kLeadingNumber, 0.9f},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.defaultText);
        // EXPECT_EQ compares exactly, so the expected 0.75f and 0.9f mean leading-number readings
        // pass through a Single.
        EXPECT_EQ(ReadSettingText(c.text, c.defaultText, c.reading), c.expected);
    }
}

class StoredRenderSettings : public test_support::IsolatedTest {};

TEST_F(StoredRenderSettings, DefaultsAndStoredValues) {
    // The first reading is expected to see only the defaults, since nothing has been saved yet in
    // this test's isolated store.
    const RenderSettings defaults = ReadRenderSettings();
    EXPECT_TRUE(defaults.DrawCentralFaintLines);
    EXPECT_TRUE(defaults.CurvedEdges);
    EXPECT_TRUE(defaults.UseSmoothLines);
    EXPECT_FLOAT_EQ(defaults.TextHeightReduceFactor, 0.9f);
    EXPECT_TRUE(defaults.LinesToLimitsText);
    EXPECT_TRUE(defaults.DrawCentreLineDotted);
    EXPECT_TRUE(defaults.SingleEmptyTrianglesNotSignificant);

    platform::SaveSetting("Vedivurev", "Defaults", "UseSmoothLines", "0");
    platform::SaveSetting("Vedivurev", "Defaults", "TextHeightReduceFactor", "0.8");
    // This setting is saved under VeruDIVA, not Vedivurev, and is still expected to take effect.
    platform::SaveSetting("VeruDIVA", "Defaults", "SingleEmptyTrianglesNotSignificant", "False");
    // Text that is not a number leaves DrawCentralFaintLines at its default of true.
    platform::SaveSetting("Vedivurev", "Defaults", "DrawCentralFaintLines", "not a number");
    const RenderSettings stored = ReadRenderSettings();
    EXPECT_FALSE(stored.UseSmoothLines);
    EXPECT_FLOAT_EQ(stored.TextHeightReduceFactor, 0.8f);
    EXPECT_FALSE(stored.SingleEmptyTrianglesNotSignificant);
    EXPECT_TRUE(stored.DrawCentralFaintLines);
}

}  // namespace
}  // namespace gaugery
