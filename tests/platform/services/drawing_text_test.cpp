// Text on the drawing surface: fonts kept by name, the text cell, the line
// ending of Print, multi-line measuring and the font cache.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "drawing_test_util.h"
#include "platform/drawing/qt_font.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/errors.h"

namespace platform {
namespace {

using namespace drawing_test;

// Builds a fresh, unshared handle for each call.
FontHandle Arial(Single size) {
    FontHandle font;
    font.SetName("Arial");
    font.SetSize(size);
    return font;
}

TEST(DrawingFonts, StandardNamesReadBackAsGivenAndDrawWithTheirInstalledFace) {
    struct Case {
        const char* name;
        const char* face;
    };
    // Each name reads back exactly as given, while InstalledFaceName maps it to the face actually
    // present. The realised font must carry that face.
    for (const Case c :
         {Case{"Arial", "Liberation Sans"}, Case{"times new roman", "Liberation Serif"},
          Case{"Courier New", "Liberation Mono"}, Case{"MS Sans Serif", "Liberation Sans"}}) {
        FontHandle font;
        font.SetName(c.name);
        EXPECT_EQ(font.Name(), c.name);
        EXPECT_EQ(InstalledFaceName(c.name), QString(c.face));
        EXPECT_EQ(QFontInfo(RealiseFont(font.Attributes(), 16)->font).family(), QString(c.face))
            << c.name;
    }
    // A name with no mapping passes through unchanged.
    EXPECT_EQ(InstalledFaceName("Some Face"), QString("Some Face"));
}

TEST(DrawingFonts, HandlesShareTheFontAndClonesDoNot) {
    FontHandle font = Arial(10);
    // Copying shares one font, but Clone makes an independent one. The size set through `same`
    // shows in `font`, and the rename of `copy` does not.
    FontHandle same = font;
    FontHandle copy = font.Clone();
    same.SetSize(24);
    copy.SetName("Courier New");
    EXPECT_EQ(font.Size(), 24);
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(copy.Size(), 10);
    EXPECT_TRUE(font.SharesWith(same));
    EXPECT_FALSE(font.SharesWith(copy));
}

TEST(DrawingFonts, BoldIsAViewOfTheWeight) {
    FontHandle font;
    EXPECT_EQ(font.Name(), "MS Sans Serif");
    EXPECT_FLOAT_EQ(font.Size(), 8.25f);
    EXPECT_FALSE(font.Bold());
    font.SetBold(true);
    // The threshold for Bold lies between 500 and 600. SetBold sets 700 or 400 rather than
    // toggling.
    EXPECT_EQ(font.Weight(), 700);
    font.SetWeight(600);
    EXPECT_TRUE(font.Bold());
    font.SetWeight(500);
    EXPECT_FALSE(font.Bold());
    font.SetBold(false);
    EXPECT_EQ(font.Weight(), 400);
}

TEST(DrawingFonts, SizesThatAreNotPositiveRaise380) {
    FontHandle font;
    // A zero or negative size raises error 380, and the default size of 8.25 is kept.
    for (Single size : {0.0f, -1.0f}) {
        try {
            font.SetSize(size);
            FAIL() << size;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), 380);
        }
    }
    EXPECT_FLOAT_EQ(font.Size(), 8.25f);
}

// --- Printing --------------------------------------------------------------------

TEST(DrawingText, PrintDrawsAliasedInForeColorBelowAndRightOfTheCurrentPoint) {
    ImageSurface surface(80, 30);
    surface.SetFont(Arial(12));
    surface.SetForeColor(kRed);
    surface.SetCurrentX(3);
    surface.SetCurrentY(4);
    // This is measured before Print, because Print moves the current point.
    const Single height = surface.TextHeight("Hi");
    surface.Print("Hi");
    EXPECT_GT(CountPixels(surface, kRed), 20);
    // Only red and white appear: the glyphs are drawn without blended edge colours.
    EXPECT_EQ(CountPixels(surface, kRed) + CountPixels(surface, kWhite), 80 * 30)
        << PixelMap(surface);
    const Extent red = ExtentOf(surface, kRed);
    EXPECT_GE(red.left, 3);
    EXPECT_GE(red.top, 4);
    // The glyphs stay inside one text cell, starting at the current point.
    EXPECT_LT(red.bottom, 4 + height);
    EXPECT_EQ(surface.Font().Name(), "Arial");
}

// A damaged file's title of megabytes is measured and drawn as its first
// 64K characters (wider than any picture), not shaped whole.
TEST(DrawingText, TextsAreCutAt64KCharactersBeforeTheyAreMeasured) {
    ImageSurface surface(10, 10);
    surface.SetFont(Arial(1));
    // The text is 65536 'W' characters. `huge` adds 4 million more and a second line. Because the
    // cut comes first, the second line is never seen and the height is one line.
    const std::string shown(65536, 'W');
    const std::string huge = shown + std::string(4000000, 'W') + "\r\nsecond line";
    EXPECT_EQ(surface.TextWidth(huge), surface.TextWidth(shown));
    EXPECT_EQ(surface.TextHeight(huge), surface.TextHeight("W"));
    surface.Print(huge, PrintEnd::kKeepLine);
    // kKeepLine leaves CurrentX at the end of the drawn part.
    EXPECT_EQ(surface.CurrentX(), surface.TextWidth(shown));
}

TEST(DrawingText, Arial12PointLineIsAboutEighteenPixels) {
    // 12 points at 96 per inch is a 16-pixel em; ascent plus descent of the
    // face is 1.117 em.
    ImageSurface surface(10, 10);
    surface.SetFont(Arial(12));
    EXPECT_GE(surface.TextHeight("Ab"), 17);
    EXPECT_LE(surface.TextHeight("Ab"), 19);
}

TEST(DrawingText, PrintEndsTheLine) {
    ImageSurface surface(80, 40);
    surface.SetFont(Arial(10));
    surface.SetCurrentX(5);
    surface.SetCurrentY(3);
    const Single height = surface.TextHeight("Ab");
    surface.Print("Ab");
    // Ending the line sends X to the left edge (0 here) and advances Y by one text height. An
    // empty Print still advances Y.
    EXPECT_EQ(surface.CurrentX(), 0);
    EXPECT_EQ(surface.CurrentY(), 3 + height);
    surface.Print("");
    EXPECT_EQ(surface.CurrentY(), 3 + 2 * height);
}

TEST(DrawingText, PrintReturnsToTheLeftEdgeOfAShiftedScale) {
    ImageSurface surface(80, 40);
    surface.SetScaleLeft(-10);
    surface.SetCurrentX(5);
    surface.Print("Ab");
    // The left edge is the scale's left, -10, not pixel 0.
    EXPECT_EQ(surface.CurrentX(), -10);
}

TEST(DrawingText, PrintKeepingTheLineEndsAtTheTextsEnd) {
    ImageSurface surface(80, 40);
    surface.SetFont(Arial(10));
    surface.SetCurrentX(5);
    surface.SetCurrentY(3);
    surface.Print("A", PrintEnd::kKeepLine);
    surface.Print("V", PrintEnd::kKeepLine);
    // No kerning: the pair is as wide as its two letters.
    EXPECT_EQ(surface.CurrentX(), 5 + surface.TextWidth("AV"));
    EXPECT_EQ(surface.TextWidth("AV"), surface.TextWidth("A") + surface.TextWidth("V"));
    EXPECT_EQ(surface.CurrentY(), 3);
}

TEST(DrawingText, MultiLineTextIsMeasuredByItsWidestLineAndLineCount) {
    ImageSurface surface(10, 10);
    surface.SetFont(Arial(10));
    const Single line = surface.TextHeight("a");
    EXPECT_GT(line, 0);
    // A "\r\n" pair is one break, and a lone "\n" or "\r" is one break each, so "a\nb\rc" is three
    // lines. Empty text still measures one line.
    EXPECT_EQ(surface.TextHeight("a\r\nb"), 2 * line);
    EXPECT_EQ(surface.TextHeight("a\nb\rc"), 3 * line);
    EXPECT_EQ(surface.TextHeight(""), line);
    // The width is that of the widest line.
    EXPECT_EQ(surface.TextWidth("ab\r\nabcdef\r\nabc"), surface.TextWidth("abcdef"));
    EXPECT_GT(surface.TextWidth("abcdef"), surface.TextWidth("abc"));
}

TEST(DrawingText, MultiLinePrintStartsLaterLinesAtTheLeftEdge) {
    ImageSurface surface(80, 60);
    surface.SetFont(Arial(10));
    surface.SetForeColor(kRed);
    surface.SetCurrentX(20);
    surface.SetCurrentY(3);
    const auto line = static_cast<Long>(surface.TextHeight("M"));
    surface.Print("MM\r\nMM");
    EXPECT_EQ(surface.CurrentY(), 3 + 2 * line);
    EXPECT_EQ(surface.CurrentX(), 0);
    auto redInRows = [&](Long top, Long bottom, Long left, Long right) {
        int count = 0;
        for (Long y = top; y < bottom; ++y) {
            for (Long x = left; x < right; ++x) count += surface.GetPixel(x, y) == kRed ? 1 : 0;
        }
        return count;
    };
    // The first line starts at X = 20, so columns 0 to 19 of its rows stay clear. The second line
    // starts at the left edge, so red appears there.
    EXPECT_EQ(redInRows(0, 3 + line, 0, 20), 0) << PixelMap(surface);
    EXPECT_GT(redInRows(3 + line, 3 + 2 * line, 0, 20), 0);
}

TEST(DrawingText, SizesFollowTheScaleMode) {
    ImageSurface surface(10, 10);
    surface.SetFont(Arial(10));
    const Single pixelsHigh = surface.TextHeight("Ab");
    const Single pixelsWide = surface.TextWidth("Ab");
    surface.SetScaleMode(scale_mode::kTwips);
    // The factor of 15 is twips per pixel on this surface. Heights and widths both scale by it
    // exactly.
    EXPECT_EQ(surface.TextHeight("Ab"), 15 * pixelsHigh);
    EXPECT_EQ(surface.TextWidth("Ab"), 15 * pixelsWide);
}

TEST(DrawingText, TextIsWindows1252) {
    // The euro sign (0x80) is as wide as a digit in this face's metrics.
    ImageSurface surface(10, 10);
    surface.SetFont(Arial(12));
    // Strings are read as Windows-1252 bytes, not UTF-8; a lone 0x80 byte would not be valid
    // UTF-8.
    EXPECT_EQ(surface.TextWidth("\x80"), surface.TextWidth("0"));
    EXPECT_GT(surface.TextWidth("\xE6"), surface.TextWidth("a"));  // ae is wider than a
}

TEST(DrawingText, ChangingTheSharedFontChangesTheNextText) {
    ImageSurface surface(10, 10);
    FontHandle font = Arial(10);
    surface.SetFont(font);
    const Single small = surface.TextHeight("A");
    const Single narrow = surface.TextWidth("Hello");
    // The surface holds the shared handle, so changing the size affects the next measurement
    // without calling SetFont again. The factor 1.8 leaves room for rounding when doubling from 10
    // to 20.
    font.SetSize(20);
    EXPECT_GT(surface.TextHeight("A"), 1.8f * small);
    font.SetSize(10);
    font.SetBold(true);
    EXPECT_GT(surface.TextWidth("Hello"), narrow);
}

TEST(DrawingText, OpaqueTextFillsItsCellWithBackColor) {
    for (bool transparent : {true, false}) {
        ImageSurface surface(40, 30);
        surface.SetBackColor(kGreen);
        // The filled box paints the whole surface white, so green can only come from the filled
        // text cell.
        surface.Line(0, 0, 39, 29, kWhite, LineShape::kFilledBox);
        surface.SetFont(Arial(12));
        surface.SetFontTransparent(transparent);
        surface.SetCurrentX(2);
        surface.SetCurrentY(2);
        surface.Print("H");
        // (2, 2) is the top-left corner of the text cell, where the glyph leaves no mark. It is
        // green only when the cell is filled; (1, 1) is outside the cell either way.
        EXPECT_EQ(surface.GetPixel(2, 2), transparent ? kWhite : kGreen) << transparent;
        EXPECT_EQ(surface.GetPixel(1, 1), kWhite);
    }
}

TEST(DrawingText, TurnedTextRunsUpwards) {
    ImageSurface surface(60, 80);
    surface.SetFont(Arial(12));
    surface.SetForeColor(kRed);
    surface.SetTextAngle(900);
    surface.SetCurrentX(5);
    surface.SetCurrentY(70);
    surface.Print("Hello");
    const Extent red = ExtentOf(surface, kRed);
    // An angle of 900 must make the text run upwards: red taller than twice its width, and ending
    // at or above the start row 70.
    EXPECT_GT(red.Height(), 2 * red.Width()) << PixelMap(surface);
    EXPECT_LE(red.bottom, 70);
}

TEST(DrawingText, MeasuringAgainReusesTheRealisedFont) {
    ImageSurface surface(60, 30);
    surface.SetFont(Arial(11));
    surface.TextWidth("x");
    // RealisedFontCount counts a shared cache of realised fonts. More measuring, multi-line
    // measuring, printing, and another surface with equal attributes all reuse the entry. Size 15
    // adds one, and returning to 11 finds the old entry.
    const std::size_t realised = RealisedFontCount();
    surface.TextWidth("other text");
    surface.TextHeight("x\r\ny");
    surface.Print("drawn");
    ImageSurface other(10, 10);
    other.SetFont(Arial(11));
    other.TextWidth("x");
    EXPECT_EQ(RealisedFontCount(), realised);
    surface.Font().SetSize(15);
    surface.TextWidth("x");
    EXPECT_EQ(RealisedFontCount(), realised + 1);
    surface.Font().SetSize(11);
    surface.TextWidth("x");
    EXPECT_EQ(RealisedFontCount(), realised + 1);
}

}  // namespace
}  // namespace platform
