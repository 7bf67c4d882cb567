// The chart drawing interface: the drawing information string, the printer
// flag, the chart fonts, the point symbols and the error rule.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chart_test_support.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"

namespace dashboard::charts {
namespace {

using testing::ChartTest;
using testing::DialSpec;
using testing::kWhite;
using testing::ProbeChart;

// One case of reading a drawing information string: the text, the locale it is read in, and the
// fields expected back. The fields after the mode and version are, in order, an unchecked value,
// startv, another value, the four margins and the font factor; in "print", "3" lands in startv and
// 10, 20, 30, 40 in the margins.
struct InfoCase {
    std::string name;
    std::string text;
    bool comma;
    bool quick;
    Integer startv;
    Margins marg;
    Single factor;
};

// A mode of "DrawPictureQuick" sets the quick flag. "V1" and "v1.2" read like "v1". A version
// other than v1 ignores every number, so "v2" with all 7s still gives zero margins and factor 1.
TEST(ReadDrawAddOnInfoTest, ReadsTheFields) {
    const std::vector<InfoCase> cases = {
        {"screen", "DrawPicture;v1;0;0;0;0;0;0;0;1;", false, false, 0, {0, 0, 0, 0}, 1},
        {"quick", "DrawPictureQuick;v1;0;0;0;0;0;0;0;0.5;", false, true, 0, {0, 0, 0, 0}, 0.5f},
        {"print", "DrawPicture;V1;0;3;0;10;20;30;40;1;", false, false, 3, {10, 20, 30, 40}, 1},
        {"version with more",
         "DrawPicture;v1.2;0;0;0;1.5;0;0;0;2;",
         false,
         false,
         0,
         {1.5f, 0, 0, 0},
         2},
        {"other version", "DrawPicture;v2;7;7;7;7;7;7;7;7;", false, false, 0, {0, 0, 0, 0}, 1},
        {"comma locale",
         "DrawPicture;v1;0;0;0;1,5;0;0;0;0,75;",
         true,
         false,
         0,
         {1.5f, 0, 0, 0},
         0.75f},
    };
    for (const InfoCase& c : cases) {
        // The locale decides the decimal mark, so "1,5" reads as 1.5 only under the comma locale.
        platform::SetCurrentLocale(c.comma ? platform::CommaLocale() : platform::PeriodLocale());
        const DrawAddOnInfo info = ReadDrawAddOnInfo(c.text);
        EXPECT_EQ(c.quick, info.blnQuickDraw) << c.name;
        EXPECT_EQ(c.startv, info.startv) << c.name;
        // A string read this way always carries margins, even zero ones; only a call with no
        // string leaves them absent.
        ASSERT_TRUE(info.marg.has_value()) << c.name;
        EXPECT_EQ(c.marg, *info.marg) << c.name;
        EXPECT_EQ(c.factor, info.PrintingFontShrinkSent) << c.name;
    }
    // The period locale is restored so that a failing case cannot leave the comma locale to later
    // tests.
    platform::SetCurrentLocale(platform::PeriodLocale());
}

// Each bad string must raise, with the error number listed beside it. A last field without its
// closing semicolon and a lone mode give 5; a letter or an empty field where a number belongs
// gives 13. 99999 in startv gives 6, which the error rule test below shows as Overflow.
TEST(ReadDrawAddOnInfoTest, RaisesOnAMissingSeparatorOrANonNumber) {
    const std::vector<std::pair<std::string, Long>> cases = {
        {"DrawPicture;v1;0;0;0;0;0;0;0;1", 5},  // last field not closed
        {"DrawPicture", 5},
        {"DrawPicture;v1;x;0;0;0;0;0;0;1;", 13},
        {"DrawPicture;v1;0;0;0;0;0;0;0;;", 13},
        {"DrawPicture;v1;99999;0;0;0;0;0;0;1;", 6},
    };
    for (const auto& [text, number] : cases) {
        try {
            ReadDrawAddOnInfo(text);
            // Reached only if the read did not raise, so a string that is wrongly accepted fails
            // the test.
            ADD_FAILURE() << text;
        } catch (const platform::RuntimeError& error) {
            EXPECT_EQ(number, error.Number()) << text;
        }
    }
}

class ChartObjectTest : public ChartTest {};

// With no string at all, DrawForExternal still draws and passes absent margins, factor 1 and no
// quick draw.
TEST_F(ChartObjectTest, EmptyStringGivesNoMarginsAndScaleOne) {
    platform::ImageSurface image(100, 100);
    ProbeChart chart;
    Prepare(chart, image);
    EXPECT_TRUE(chart.DrawForExternal());
    EXPECT_FALSE(chart.seen.marg.has_value());
    EXPECT_EQ(1, chart.seen.PrintingFontShrinkSent);
    EXPECT_FALSE(chart.seen.blnQuickDraw);
}

// The printer flag is raised only while the drawing body runs: the body sees true, and the chart
// reports false once DrawForExternal returns.
TEST_F(ChartObjectTest, PrinterFlagHoldsOnlyDuringTheDrawing) {
    platform::ImageSurface image(100, 100);
    ProbeChart chart;
    Prepare(chart, image);
    bool during = false;
    chart.body = [&](ProbeChart& c, platform::DrawingSurface&) { during = c.PrinterFlag(); };
    chart.blnDrawPictureIsPrinter = true;
    chart.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;0;1;");
    EXPECT_TRUE(during);
    EXPECT_FALSE(chart.PrinterFlag());
}

// The string is read before the drawing starts, so a malformed one raises out of DrawForExternal
// and the body is never entered. It does not simply return false.
TEST_F(ChartObjectTest, BadStringDrawsNothing) {
    platform::ImageSurface image(100, 100);
    ProbeChart chart;
    Prepare(chart, image);
    bool drawn = false;
    chart.body = [&](ProbeChart&, platform::DrawingSurface&) { drawn = true; };
    EXPECT_THROW(chart.DrawForExternal("DrawPicture;v1;0;"), platform::RuntimeError);
    EXPECT_FALSE(drawn);
}

// --- Fonts ----------------------------------------------------------------------

struct FontCase {
    // One font case: the font factor from the string, the two bold switches, the sizes expected
    // after each setter, and whether the title comes out bold.
    std::string name;
    Single factor;
    bool printBold;
    bool titleBold;
    Single defaultSize, axisSize, titleSize;
    bool titleBoldSeen;
};

TEST_F(ChartObjectTest, FontSettersScaleAndBold) {
    const std::vector<FontCase> cases = {
        {"half size", 0.5f, false, false, 4.125f, 6, 9, false},
        {"bold title font", 1, false, true, 8.25f, 12, 18, true},
        {"print bold", 1, true, false, 8.25f, 12, 18, true},
    };
    // One group with one dial, so the model the title font belongs to has content.
    AddDials({{"A"}});
    for (const FontCase& c : cases) {
        platform::ImageSurface image(50, 50);
        ProbeChart chart;
        Prepare(chart, image);
        chart.PrintBold = c.printBold;
        Model().TitleFont().SetSize(18);
        Model().TitleFont().SetBold(c.titleBold);
        Model().TitleFont().SetUnderline(true);
        Model().SetTitleColour(0x123456);
        chart.body = [&](ProbeChart& p, platform::DrawingSurface& s) {
            p.setdefaultfont(s);
            EXPECT_EQ("arial", s.Font().Name()) << c.name;
            EXPECT_FLOAT_EQ(c.defaultSize, s.Font().Size()) << c.name;
            EXPECT_EQ(c.printBold, s.Font().Bold()) << c.name;
            p.setlaxisfont(s);
            EXPECT_FLOAT_EQ(c.axisSize, s.Font().Size()) << c.name;
            p.settitlefont(s);
            EXPECT_FLOAT_EQ(c.titleSize, s.Font().Size()) << c.name;
            EXPECT_EQ(c.titleBoldSeen, s.Font().Bold()) << c.name;
            EXPECT_TRUE(s.Font().Underline()) << c.name;
            EXPECT_EQ(0x123456, s.ForeColor()) << c.name;
            // The horizontal axis font here comes out as the default font again, so the title's
            // underline must not carry over.
            p.sethaxisfont(s);  // the Comparator's: the default font
            EXPECT_EQ("arial", s.Font().Name()) << c.name;
            EXPECT_FLOAT_EQ(c.defaultSize, s.Font().Size()) << c.name;
            EXPECT_FALSE(s.Font().Underline()) << c.name;
        };
        // The factor is written with CStr, the same number form the reader expects in the current
        // period locale.
        chart.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;0;" + platform::CStr(c.factor) + ";");
        // settitlefont works on the surface's font only; PrintBold must not leave the model's
        // title font bold.
        EXPECT_FALSE(Model().TitleFont().Bold() != c.titleBold) << "model font unchanged";
    }
}

// With no group or dial, sethaxlfont leaves the surface font as setlaxisfont set it, arial 12.
// With a dial, it copies the first dial's short description font and scales it: 10 times factor 2
// gives 20, while the dial keeps 10.
TEST_F(ChartObjectTest, NameFontFollowsTheFirstDialAndStaysWithoutOne) {
    platform::ImageSurface image(50, 50);
    ProbeChart chart;
    Prepare(chart, image);
    chart.body = [&](ProbeChart& p, platform::DrawingSurface& s) {
        p.setlaxisfont(s);
        p.sethaxlfont(s);  // no group, no dial: left as it was
        EXPECT_EQ("arial", s.Font().Name());
        EXPECT_FLOAT_EQ(12, s.Font().Size());
    };
    chart.DrawForExternal();
    // Dials are added after the first drawing, to show the same chart picks them up on the next
    // one.
    auto group = AddGroup();
    auto dial = AddDial(*group, {"A"});
    dial->ShortDescriptionFont().SetName("Courier New");
    dial->ShortDescriptionFont().SetSize(10);
    chart.body = [&](ProbeChart& p, platform::DrawingSurface& s) {
        p.sethaxlfont(s);
        EXPECT_EQ("Courier New", s.Font().Name());
        EXPECT_FLOAT_EQ(20, s.Font().Size());
    };
    chart.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;0;2;");
    EXPECT_FLOAT_EQ(10, dial->ShortDescriptionFont().Size());
}

// Texts and lines are shifted right by the left offset of 20, taken from the last margin field. On
// the printer, text that would reach the page edge is dropped. At x 70 "AB" spans 90 to 100 and is
// dropped; at 69 it ends at 99 and is written. At -25 it would start at -5, off the page. On
// screen, x 70 is still written.
TEST_F(ChartObjectTest, LinesAndTextsGoThroughTheLeftOffsetAndThePageEdge) {
    struct TextCase {
        Integer x;
        bool printer;
        bool written;
    };
    // Fixed metrics at 10 points: "AB" is 10 wide and 20 high; the page is
    // 100 wide and the left offset 20.
    const std::vector<TextCase> cases = {
        {70, true, false}, {69, true, true}, {70, false, true}, {-25, true, false}};
    for (const TextCase& c : cases) {
        platform::ImageSurface image(100, 60);
        ProbeChart chart;
        Prepare(chart, image);
        chart.blnDrawPictureIsPrinter = c.printer;
        chart.body = [&](ProbeChart& p, platform::DrawingSurface& s) {
            // The margins must be settled before drawing, or the left offset would not yet apply.
            p.SettleMargins(s);
            s.Font().SetName("arial");
            s.Font().SetSize(10);
            p.gprin(s, c.x, 10, "AB", 0);
        };
        chart.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;20;1;");
        EXPECT_EQ(c.written, testing::AnyPixelIn(image, 0, 0, 99, 59)) << c.x << " " << c.printer;
    }
    for (const bool printer : {false, true}) {
        platform::ImageSurface image(100, 60);
        ProbeChart chart;
        Prepare(chart, image);
        chart.blnDrawPictureIsPrinter = printer;
        chart.body = [&](ProbeChart& p, platform::DrawingSurface& s) {
            p.SettleMargins(s);
            // A line of no length draws nothing: shifted by 20, its point (25, 5) stays white.
            p.lin(s, 5, 5, 5, 5, 0);  // a line of no length: nothing
            p.lin(s, 0, 30, 10, 30, 0xFF);
        };
        chart.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;20;1;");
        EXPECT_EQ(kWhite, image.GetPixel(25, 5));
        // The line from 0 to 10 is drawn from 20 to 30. Only the screen sets its end point at 30.
        EXPECT_EQ(0xFF, image.GetPixel(20, 30));
        // On screen a one-pixel line gets its end point.
        EXPECT_EQ(printer ? kWhite : 0xFF, image.GetPixel(30, 30));
    }
}

// The block expected from a vertical name: its thickness across the lines and its length along the
// longest one.
struct BlockCase {
    std::string text;
    Long thickness;
    Long length;
};

TEST_F(ChartObjectTest, VerticalLinesMeasureTheBlock) {
    // Fixed metrics at 10 points: a character 5 wide, a line 20 high.
    const std::vector<BlockCase> cases = {{"", 20, 0},
                                          {"Scrap", 20, 25},
                                          {"Lead_Time", 40, 20},
                                          {"Lead_Time_", 40, 20},
                                          {"Lead__Time", 60, 20}};
    for (const BlockCase& c : cases) {
        platform::ImageSurface image(100, 100);
        ProbeChart chart;
        Prepare(chart, image);
        chart.body = [&](ProbeChart& p, platform::DrawingSurface& s) {
            s.Font().SetSize(10);
            Long thickness = 0;
            Long length = 0;
            // The last argument asks only for the measure, so nothing may reach the picture.
            p.PrintVerticalLines(s, c.text, 50, 10, 0, thickness, length, true);
            EXPECT_EQ(c.thickness, thickness) << c.text;
            EXPECT_EQ(c.length, length) << c.text;
        };
        chart.DrawForExternal();
        EXPECT_FALSE(testing::AnyPixelIn(image, 0, 0, 99, 99)) << "measuring writes nothing";
    }
}

// Drawn in the installed fonts, the lines stand side by side. The block is centred on x 100, its
// first half left of it and its second right. Within two pixels, no pixel falls outside the
// measured block.
TEST_F(ChartObjectTest, VerticalLinesStandSideBySideCentredOnX) {
    platform::ImageSurface image(200, 200);
    ProbeChart chart;
    Prepare(chart, image);
    chart.measure = &gaugery::SurfaceTextMeasure();
    Long thickness = 0;
    Long length = 0;
    chart.body = [&](ProbeChart& p, platform::DrawingSurface& s) {
        s.Font().SetName("arial");
        s.Font().SetSize(10);
        p.PrintVerticalLines(s, "Lead_Time", 100, 20, 0xC00000, thickness, length, false);
    };
    chart.DrawForExternal();
    const Long left = 100 - thickness / 2;
    EXPECT_TRUE(testing::AnyPixelIn(image, left, 20, left + thickness / 2, 20 + length));
    EXPECT_TRUE(testing::AnyPixelIn(image, 100, 20, left + thickness, 20 + length));
    EXPECT_FALSE(testing::AnyPixelIn(image, 0, 0, left - 2, 199));
    EXPECT_FALSE(testing::AnyPixelIn(image, left + thickness + 2, 0, 199, 199));
    EXPECT_FALSE(testing::AnyPixelIn(image, 0, 22 + length, 199, 199));
}

// --- Point symbols ------------------------------------------------------------------

// The pixels a symbol leaves on a fresh 40 x 40 picture.
std::vector<Long> SymbolPixels(ChartTest& test, ProbeChart& chart, Integer code, Long colour,
                               Integer w, bool printer = false, bool blackWhite = false) {
    (void)test;
    // Each call draws on a new 40 x 40 picture, so results from different calls compare pixel for
    // pixel.
    platform::ImageSurface image(40, 40);
    chart.DrawPictureObject = &image;
    chart.blnDrawPictureIsPrinter = printer;
    chart.PrintBlackWhite = blackWhite;
    chart.body = [&](ProbeChart& p, platform::DrawingSurface& s) {
        s.Font().SetName("arial");
        s.Font().SetSize(12);
        // The symbol is centred at (20, 20), with the same half size w across and down.
        p.PrintSymbol(s, code, 20, 20, colour, w, w, true);
    };
    chart.DrawForExternal();
    std::vector<Long> pixels;
    // Row by row, so pixel (x, y) sits at index y * 40 + x.
    for (Long y = 0; y < 40; ++y)
        for (Long x = 0; x < 40; ++x) pixels.push_back(image.GetPixel(x, y));
    return pixels;
}

int Count(const std::vector<Long>& pixels, Long colour) {
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

// Codes outside 1 to 13, such as 0, 14, 20 and 31, draw the open square of code 1. Negative codes
// draw as their absolute value. Codes 1 to 13 each leave at least one coloured pixel among the
// 1600.
TEST_F(ChartObjectTest, SymbolCodesFoldOntoTheCatalogue) {
    ProbeChart chart;
    platform::ImageSurface image(1, 1);
    Prepare(chart, image);
    const auto openSquare = SymbolPixels(*this, chart, 1, 0xFF, 4);
    const struct {
        Integer code;
        Integer drawnAs;
    } folds[] = {{0, 1}, {14, 1}, {20, 1}, {31, 1}, {-3, 3}, {-5, 5}};
    for (const auto& fold : folds) {
        EXPECT_EQ(SymbolPixels(*this, chart, fold.drawnAs, 0xFF, 4),
                  SymbolPixels(*this, chart, fold.code, 0xFF, 4))
            << fold.code;
    }
    EXPECT_GT(Count(openSquare, 0xFF), 0);
    for (Integer code = 1; code <= 13; ++code) {
        EXPECT_NE(Count(SymbolPixels(*this, chart, code, 0xFF, 4), kWhite), 1600) << code;
    }
    // A character: "A" differs from "?".
    EXPECT_NE(SymbolPixels(*this, chart, 65, 0xFF, 4), SymbolPixels(*this, chart, 13, 0xFF, 4));
}

// w 4 makes the cross reach (24, 24) and (16, 24), and a filled box 9 pixels square, 81 pixels.
// With w 0 the square or the diamond collapses to one pixel.
TEST_F(ChartObjectTest, SymbolShapesAndColours) {
    ProbeChart chart;
    platform::ImageSurface image(1, 1);
    Prepare(chart, image);
    const auto at = [](const std::vector<Long>& p, int x, int y) { return p[y * 40 + x]; };
    // The cross: centre and end points (set on screen) in the colour.
    const auto cross = SymbolPixels(*this, chart, 5, 0xFF, 4);
    EXPECT_EQ(0xFF, at(cross, 20, 20));
    EXPECT_EQ(0xFF, at(cross, 24, 24));
    EXPECT_EQ(0xFF, at(cross, 16, 24));
    // A negative colour draws black; black and white printing draws black.
    EXPECT_EQ(0, at(SymbolPixels(*this, chart, 5, -3, 4), 20, 20));
    EXPECT_EQ(0, at(SymbolPixels(*this, chart, 2, 0xFF, 4, true, true), 20, 20));
    EXPECT_EQ(0xFF, at(SymbolPixels(*this, chart, 2, 0xFF, 4, true, false), 20, 20));
    // Filled square: every pixel of the box; with w = 0 one pixel.
    EXPECT_EQ(81, Count(SymbolPixels(*this, chart, 2, 0xFF, 4), 0xFF));
    EXPECT_EQ(1, Count(SymbolPixels(*this, chart, 2, 0xFF, 0), 0xFF));
    // Filled diamond with w = 0: a single zero-length row, its end point set.
    EXPECT_EQ(1, Count(SymbolPixels(*this, chart, 8, 0xFF, 0), 0xFF));
    // Filled triangles: apex row one pixel, base from x - w to x + w.
    const auto up = SymbolPixels(*this, chart, 10, 0xFF, 4);
    EXPECT_EQ(0xFF, at(up, 16, 24));
    EXPECT_EQ(0xFF, at(up, 24, 24));
    EXPECT_EQ(kWhite, at(up, 16, 16));
    const auto down = SymbolPixels(*this, chart, 12, 0xFF, 4);
    EXPECT_EQ(0xFF, at(down, 16, 16));
    EXPECT_EQ(kWhite, at(down, 16, 24));
}

// On the printer, a character symbol that would cross the right edge at x 38 is not drawn. The
// surface's font transparency is left as it was. Shapes have no such check, so the filled square
// still marks (38, 20) while (30, 20) stays white.
TEST_F(ChartObjectTest, CharacterSymbolKeepsTheTransparencyAndStaysOnThePage) {
    ProbeChart chart;
    platform::ImageSurface image(40, 40);
    Prepare(chart, image);
    chart.blnDrawPictureIsPrinter = true;
    chart.body = [&](ProbeChart& p, platform::DrawingSurface& s) {
        s.SetFontTransparent(false);
        p.PrintSymbol(s, 13, 38, 20, 0, 4, 4, true);  // would cross the right edge
        EXPECT_FALSE(s.FontTransparent());
        p.PrintSymbol(s, 2, 38, 20, 0, 4, 4, true);  // a shape is drawn anyway
    };
    chart.DrawForExternal();
    EXPECT_EQ(0, image.GetPixel(38, 20));
    EXPECT_EQ(kWhite, image.GetPixel(30, 20));
}

// --- The error rule ---------------------------------------------------------------

struct RuleCase {
    // How many times in a row the failing step raises before it succeeds, and what the drawing
    // should then show.
    int failures;  // how often the failing step raises
    bool drawn;
    int runsOfFailingStep;
    bool laterStepRan;
};

// Step runs its action and catches a raised error, showing one message per error. After the first
// error the step is retried; after the second it is skipped and Step returns true, so the later
// step still runs. With 3 failures the action runs only twice, as the skip comes before a third
// raise.
TEST_F(ChartObjectTest, ErrorRuleRetriesThenSkipsThenEnds) {
    const std::vector<RuleCase> cases = {
        {0, true, 1, true}, {1, true, 2, true}, {2, true, 2, true}, {3, true, 2, true}};
    for (const RuleCase& c : cases) {
        Messages().Clear();
        platform::ImageSurface image(10, 10);
        ProbeChart chart;
        Prepare(chart, image);
        int runs = 0;
        bool later = false;
        chart.body = [&](ProbeChart& p, platform::DrawingSurface&) {
            if (!p.Step([&] {
                    // Error 6, whose message the assertion below expects to read Overflow.
                    if (++runs <= c.failures) platform::RaiseError(6);
                })) {
                return;
            }
            p.Step([&] { later = true; });
        };
        EXPECT_EQ(c.drawn, chart.DrawForExternal()) << c.failures;
        EXPECT_EQ(c.runsOfFailingStep, runs) << c.failures;
        EXPECT_EQ(c.laterStepRan, later) << c.failures;
        const auto boxes = Messages().Messages();
        // One message per error actually raised: failures capped at 2, since a skipped step raises
        // no more.
        ASSERT_EQ(static_cast<std::size_t>(std::min(c.failures, 2)), boxes.size());
        for (const auto& box : boxes) {
            EXPECT_EQ("Error in Change Diagram chart:\nOverflow", box.prompt);
        }
    }
}

// Errors are counted across the whole drawing, not per step. The first step fails twice, so it is
// retried and then skipped; the second step's failure is the third error. That one makes Step
// return false and DrawForExternal report false.
TEST_F(ChartObjectTest, ThirdErrorEndsTheDrawing) {
    platform::ImageSurface image(10, 10);
    ProbeChart chart;
    Prepare(chart, image);
    int steps = 0;
    chart.body = [&](ProbeChart& p, platform::DrawingSurface&) {
        for (int i = 0; i < 5; ++i) {
            if (!p.Step([&] {
                    ++steps;
                    platform::RaiseError(5);
                })) {
                return;
            }
        }
    };
    EXPECT_FALSE(chart.DrawForExternal());
    EXPECT_EQ(3, steps);  // retried once, skipped once, ended at the third
    EXPECT_EQ(3u, Messages().Messages().size());
}

}  // namespace
}  // namespace dashboard::charts
