// The text auto-fit under fixed metrics (a 10-point character is 5 wide and
// every line 20 high): line breaking, the polygon routines, the size and
// spacing chosen, where the lines go, and a text that yields no line.
#include "gaugery/render/text_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gaugery/render/render_test_support.h"

namespace gaugery {
namespace {

using render_test::DefaultSettings;
using render_test::FixedMetrics;

class TextFit : public ::testing::Test {
  protected:
    void SetUp() override { image_.Font().SetSize(10); }
    Destination Dest() { return Destination(image_, FixedMetrics(), settings_); }
    platform::ImageSurface image_{200, 200};
    RenderSettings settings_ = DefaultSettings();
};

TEST_F(TextFit, BreakTextIntoLines) {
    struct Case {
        std::string text;
        Single width;
        bool words;
        std::string expected;
    };
    const Case cases[] = {
        {"hello world", 40, true, "hello "},     // cut inside "world": back to the blank
        {"hello world", 25, true, "hello"},      // the next character is the blank
        {"hello world", 40, false, "hello wo"},  // without word breaking
        {"hello world", 100, true, "hello world"},
        {"abc(def", 25, true, "abc"},  // the bracket begins the rest
        {"ab cd)", 25, true, "ab "},   // a closing bracket does not fit: last blank
        {"ab) cd", 15, true, "ab)"},   // the bracket fits, the blank after it does not
        {"ab\xA0"
         "cd ef",
         25, true,
         "ab\xA0"
         "cd"},  // a non-breaking space is a word character
        {"ab\xA0"
         "cd ef",
         20, true, ""},               // no break character to go back to
        {"abcdefgh", 20, true, ""},   // one long word
        {"ab\rcd", 100, true, "ab"},  // up to the separator
        {"", 100, true, ""},
        {"abc", 0, true, ""},
        {"abc", 4, true, ""},  // the first character alone is too wide
    };
    Destination dest = Dest();
    for (const Case& c : cases) {
        EXPECT_EQ(BreakTextIntoLines(dest, c.text, "", c.width, c.words), c.expected)
            << c.text << " @" << c.width;
    }
    EXPECT_EQ(BreakTextIntoLines(dest, "ab;cd", ";", 100, true), "ab");
}

TEST_F(TextFit, EveryWindows1252LetterIsAWordCharacter) {
    const std::string words =
        "azAZ09\xA0\xC0\xD6\xD8\xDE\xDF\xE0\xF6\xF8\xFF"  // À Ö Ø Þ ß à ö ø ÿ
        "\x8A\x8C\x8E\x9A\x9C\x9E\x9F\x83"                  // Š Œ Ž š œ ž Ÿ ƒ
        "\xB2\xB3\xB9\xAA\xB0\xB5\xBA";                     // ² ³ ¹ ª ° µ º
    for (char c : words) EXPECT_TRUE(IsWordCharacter(c)) << static_cast<int>(c & 0xFF);
    const std::string breaks = " -.,;'()/\xD7\xF7\xA7\xB7\x96\x80";  // × ÷ § · – €
    for (char c : breaks) EXPECT_FALSE(IsWordCharacter(c)) << static_cast<int>(c & 0xFF);
}

// Names in German, French and Spanish in a small dial's name region: lines
// break only between words, and a long accented word lowers the size.
TEST_F(TextFit, AccentedNamesBreakOnlyBetweenWords) {
    Destination dest = Dest();
    EXPECT_EQ(BreakTextIntoLines(dest, "\xDC" "berpr\xFC" "fung", "", 40, true), "");
    EXPECT_EQ(BreakTextIntoLines(dest, "Ma\xDF" "e in \xB5" "m", "", 40, true), "Ma\xDF" "e in ");
    const struct {
        std::string name;
        float size;
    } cases[] = {
        {"\xDC" "berpr\xFC" "fung der Ma\xDF" "haltigkeit", 9},  // Überprüfung der Maßhaltigkeit
        {"Contr\xF4le qualit\xE9 \xE0 l'arriv\xE9" "e", 10},      // Contrôle qualité à l'arrivée
        {"Se\xF1" "alizaci\xF3" "n 1\xAA revisi\xF3" "n", 10},    // Señalización 1ª revisión
        {"Temperatur \xB0" "C", 10},
    };
    const Region box{{0, 0}, {60, 0}, {60, 120}, {0, 120}};
    for (const auto& c : cases) {
        image_.Font().SetSize(10);
        TextRegion result;
        AutoFitText(dest, c.name, box, {30, 60}, {30, 0}, result, false);
        EXPECT_EQ(image_.Font().Size(), c.size) << c.name;
        std::string joined;
        for (long i = 1; i <= result.UBound(); ++i) {
            const std::string& line = result(i).text;
            if (i > 1 && !line.empty()) {
                EXPECT_FALSE(IsWordCharacter(joined.back()) && IsWordCharacter(line.front()))
                    << c.name << " line " << i;
            }
            joined += line;
        }
        EXPECT_EQ(joined, c.name);
    }
}

TEST_F(TextFit, PolygonRoutines) {
    // A trapezoid: 0..100 at the top (y 0), 25..75 at the bottom (y 50).
    const Region region{{0, 0}, {100, 0}, {75, 50}, {25, 50}};
    EXPECT_EQ(GetMinCorner(region), (CoOrdinate{0, 0}));
    EXPECT_EQ(GetMaxCorner(region), (CoOrdinate{100, 50}));
    struct Case {
        Double y, left, right;
    };
    for (const Case& c :
         {Case{0, 0, 100}, Case{25, 12.5, 87.5}, Case{50, 25, 75}, Case{60, 0, 0}}) {
        Double left = -1, right = -1;
        GetPolygonSpanAtY(region, c.y, left, right);
        EXPECT_DOUBLE_EQ(left, c.left) << c.y;
        EXPECT_DOUBLE_EQ(right, c.right) << c.y;
    }
    EXPECT_DOUBLE_EQ(DistanceFromPointToLine({3, 4}, 0, 0, true, 10), 7);
    EXPECT_DOUBLE_EQ(DistanceFromPointToLine({3, 4}, 0, 10, false, 0), 6);
    EXPECT_NEAR(DistanceFromPointToLine({0, 2}, 1, 0, false, 0), std::sqrt(2.0), 1e-12);
}

// "alpha beta" at 20 points is 100 wide: one line of 40 in a 100 x 100 box,
// placed at 0, 20, 40 and 60; the anchor at the bottom picks the lowest.
TEST_F(TextFit, BestPlacementNearestTheAnchorOnTheAxis) {
    Destination dest = Dest();
    image_.Font().SetSize(20);
    const Region box{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    TextRegion result;
    AutoFitText(dest, "alpha beta", box, {50, 100}, {50, 0}, result, false);
    ASSERT_EQ(result.UBound(), 1);
    EXPECT_EQ(result(1), (TextRegionLine{0, 60, 100, 100, "alpha beta"}));
    EXPECT_EQ(result(0), (TextRegionLine{0, 60, 100, 100, "alpha beta"}));
    EXPECT_EQ(image_.Font().Size(), 20.0f);
    AutoFitText(dest, "alpha beta", box, {50, 0}, {50, 100}, result, false);
    EXPECT_EQ(result(1).top, 0);
}

TEST_F(TextFit, ShortLineCentredOnTheAxisAsFarAsItsWidthAllows) {
    Destination dest = Dest();
    const Region box{{0, 0}, {100, 0}, {100, 20}, {0, 20}};
    TextRegion result;
    AutoFitText(dest, "ab", box, {50, 0}, {50, 100}, result, false);  // 10 wide
    EXPECT_EQ(result(1), (TextRegionLine{45, 0, 55, 20, "ab"}));
    AutoFitText(dest, "ab", box, {98, 0}, {98, 100}, result, false);  // held at the right end
    EXPECT_EQ(result(1), (TextRegionLine{90, 0, 100, 20, "ab"}));
    AutoFitText(dest, "ab", box, {-30, 0}, {-30, 100}, result, false);  // never left of the start
    EXPECT_EQ(result(1).left, 0);
}

// The longest word decides the starting size: 12 characters in 100 need 16.5 points.
TEST_F(TextFit, WordTooWideShrinksInHalfPoints) {
    Destination dest = Dest();
    image_.Font().SetSize(20);
    const Region box{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    TextRegion result;
    AutoFitText(dest, "abcdefghijkl", box, {50, 50}, {50, 0}, result, false);
    EXPECT_EQ(image_.Font().Size(), 16.5f);
    EXPECT_EQ(result(1).text, "abcdefghijkl");
}

// Three lines of 20 need 60; the region is 57 high. With the reduce factor 0.9
// they fit at 10 points with lines 18 apart, each box 1 higher; with "1" the
// size drops to 9.5 (lines of 19).
TEST_F(TextFit, ReducedSpacingBeforeASmallerSize) {
    const Region box{{0, 0}, {30, 0}, {30, 57}, {0, 57}};
    TextRegion result;
    {
        Destination dest = Dest();
        AutoFitText(dest, "aaaa bbbb cccc", box, {15, 0}, {15, 50}, result, false);
        EXPECT_EQ(image_.Font().Size(), 10.0f);
        ASSERT_EQ(result.UBound(), 3);
        EXPECT_FLOAT_EQ(static_cast<float>(result(1).top), -1);
        EXPECT_FLOAT_EQ(static_cast<float>(result(2).top), 17);
        EXPECT_FLOAT_EQ(static_cast<float>(result(3).bottom), 53);
        EXPECT_EQ(result(1).text, "aaaa ");
        EXPECT_EQ(result(1).right - result(1).left, 20);  // trailing blank not counted
    }
    settings_.TextHeightReduceFactor = 1;
    image_.Font().SetSize(10);
    Destination dest = Dest();
    AutoFitText(dest, "aaaa bbbb cccc", box, {15, 0}, {15, 50}, result, false);
    EXPECT_EQ(image_.Font().Size(), 9.5f);
    EXPECT_EQ(result(3).top, 38);
}

TEST_F(TextFit, CarriageReturnsForceLinesUnlessIgnored) {
    Destination dest = Dest();
    const Region box{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    TextRegion result;
    AutoFitText(dest, "ab\r\n\r\ncd", box, {0, 0}, {0, 100}, result, false);
    ASSERT_EQ(result.UBound(), 3);
    EXPECT_EQ(result(2).text, "");
    EXPECT_EQ(result(0).text, "ab\r\rcd");
    AutoFitText(dest, "ab\r\n\r\ncd", box, {0, 0}, {0, 100}, result, true);
    ASSERT_EQ(result.UBound(), 1);
    EXPECT_EQ(result(1).text, "abcd");
}

TEST_F(TextFit, KeepsAtMostAHundredLines) {
    Destination dest = Dest();
    std::string text;
    for (int i = 0; i < 150; ++i) text += "a\r";
    const Region tall{{0, 0}, {100, 0}, {100, 3100}, {0, 3100}};
    TextRegion result;
    AutoFitText(dest, text, tall, {0, 0}, {0, 100}, result, false);
    EXPECT_EQ(result.UBound(), 100);
}

TEST_F(TextFit, NarrowTopPushesTheFirstLineDown) {
    Destination dest = Dest();
    // A triangle pointing up: 0 wide at y 0, 100 wide at y 100.
    const Region triangle{{50, 0}, {100, 100}, {0, 100}};
    TextRegion result;
    AutoFitText(dest, "abcdefgh", triangle, {50, 0}, {50, 100}, result, false);  // 40 wide
    ASSERT_EQ(result.UBound(), 1);
    EXPECT_GE(result(1).top, 40);  // where the span is at least 40 wide
}

TEST_F(TextFit, EmptyTextPrintsNothingAndGivesAnEmptyBox) {
    Destination dest = Dest();
    const Region box{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    TextRegion result;
    AutoFitText(dest, "", box, {40, 60}, {50, 0}, result, false);
    ASSERT_TRUE(result.IsDimensioned());
    EXPECT_EQ(result.UBound(), 0);
    EXPECT_EQ(result(0), (TextRegionLine{40, 60, 40, 60, ""}));
    AutoFitText(dest, "\r\n", box, {40, 60}, {50, 0}, result, true);
    EXPECT_EQ(result.UBound(), 0);
}

}  // namespace
}  // namespace gaugery
