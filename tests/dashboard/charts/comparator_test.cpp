// The Comparator chart: its layout with fixed metrics, the boxes it writes
// back on screen, and its pixels on pictures and printed pages.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chart_test_support.h"
#include "platform/drawing/colour.h"
#include "platform/printing/print_document.h"
#include "platform/printing/printers.h"
#include "platform/runtime/numbers.h"

namespace dashboard::charts {
namespace {

using testing::AnyPixelIn;
using testing::ChartTest;
using testing::DialSpec;
using testing::kGroupColours;
using testing::kWhite;
using testing::ProbeChart;

constexpr Long kBand = platform::ColourFromRgb(128, 255, 128);
constexpr Long kGreyBand = platform::ColourFromRgb(192, 192, 192);

class ComparatorTest : public ChartTest {
  protected:
    // Draws a Comparator on `surface` (screen unless said) and returns it.
    std::unique_ptr<clsComparator> Draw(platform::DrawingSurface& surface,
                                        const std::string& info = "DrawPicture;v1;0;0;0;0;0;0;0;1;",
                                        bool printer = false) {
        auto chart = std::make_unique<clsComparator>();
        Prepare(*chart, surface);
        chart->blnDrawPictureIsPrinter = printer;
        EXPECT_TRUE(chart->DrawForExternal(info));
        return chart;
    }
    std::vector<std::shared_ptr<gaugery::clsDial>> Dials() {
        std::vector<std::shared_ptr<gaugery::clsDial>> dials;
        for (Long g = 1; g <= Model().BusinessObjectives()->Count(); ++g) {
            auto group = Model().BusinessObjectives()->Item(g)->Dials();
            for (Long d = 1; d <= group->Count(); ++d) dials.push_back(group->Item(d));
        }
        return dials;
    }
};

TEST(ComparatorTitleTest, ReplacesTheFirstDashboardWordInAnyCase) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Plant dashboard", "Plant Comparator"},
        {"Our DASHBOARD of the week", "Our Comparator of the week"},
        {"Dashboard and dashboard", "Comparator and dashboard"},
        {"Weekly figures", "Weekly figures"},
        {"", ""}};
    for (const auto& [title, expected] : cases) EXPECT_EQ(expected, ComparatorTitle(title));
}

TEST_F(ComparatorTest, OneColumnTakesTheRightHalfOfTheRoom) {
    AddDials({{"Scrap"}});
    platform::ImageSurface image(600, 400);
    const auto chart = Draw(image);
    const Integer w2 = chart->Frame().halfCharWidth;
    EXPECT_EQ(2, w2);
    EXPECT_EQ(8, chart->Frame().halfCharHeight);
    const Integer rightEnd = 600 - 4 * w2;
    const double room = rightEnd - chart->AxisX() - 2 * w2;
    const Integer centre = chart->ColumnCentre(1);
    EXPECT_EQ(platform::CInt(chart->AxisX() + 2 * w2 + room / 2), centre);
    EXPECT_EQ(rightEnd - centre, chart->ColumnWidth());
}

TEST_F(ComparatorTest, ManyColumnsShareTheRoom) {
    std::vector<DialSpec> specs;
    for (int i = 0; i < 10; ++i) specs.push_back({"Dial " + std::to_string(i), 1.0 * i, 10.0 + i});
    AddDials(specs);
    platform::ImageSurface image(800, 400);
    const auto chart = Draw(image);
    const Integer rightEnd = 800 - 4 * chart->Frame().halfCharWidth;
    const Integer first = chart->ColumnCentre(1);
    EXPECT_EQ(platform::Int((rightEnd - first) / 10.0), chart->ColumnWidth());
    const double room = rightEnd - chart->AxisX() - 2 * chart->Frame().halfCharWidth;
    EXPECT_NEAR(room / 10, chart->ColumnWidth(), room / 200 + 1);
    for (Integer k = 2; k <= 10; ++k) {
        EXPECT_EQ(platform::Int(first + (k - 1) * chart->ColumnWidth() + 0.5),
                  chart->ColumnCentre(k));
    }
    EXPECT_EQ(10u, chart->Columns().size());
}

TEST_F(ComparatorTest, OnlyDialsWithChartFilesAreColumnsInGroupOrder) {
    auto first = AddGroup();
    auto second = AddGroup();
    AddDial(*second, {"B"});
    AddDial(*first, {"Other", 1, 2, 1.5, "1", "2", "1.5", "notes.txt"});
    AddDial(*first, {"A", 1, 2, 1.5, "1", "2", "1.5", "data.SPC"});
    platform::ImageSurface image(400, 300);
    const auto chart = Draw(image);
    ASSERT_EQ(2u, chart->Columns().size());
    EXPECT_EQ(1, chart->Columns()[0].group);
    EXPECT_EQ(2, chart->Columns()[0].dial);
    EXPECT_EQ(kGroupColours[0], chart->Columns()[0].colour);
    EXPECT_EQ(2, chart->Columns()[1].group);
}

TEST_F(ComparatorTest, HitBoxesAreWrittenOnScreenOnly) {
    AddDials({{"Scrap"}, {"Returns", 0, 30, 12}});
    for (const bool printer : {false, true}) {
        for (const auto& dial : Dials()) {
            dial->SetX_Position(-7);
            dial->SetShortDescriptionWidth(-7);
        }
        Model().SetTitle_X_Left(-7);
        platform::ImageSurface image(500, 400);
        const auto chart = Draw(image, "", printer);
        const auto dials = Dials();
        if (printer) {
            EXPECT_EQ(-7, Model().Title_X_Left());
            for (const auto& dial : dials) EXPECT_EQ(-7, dial->X_Position());
            continue;
        }
        EXPECT_GE(Model().Title_X_Left(), 0);
        EXPECT_GT(Model().Title_X_Right(), Model().Title_X_Left());
        EXPECT_GT(Model().Title_Y_Bottom(), Model().Title_Y_Top());
        EXPECT_EQ(-1, Model().CentralText_X_Left());
        EXPECT_EQ(-1, Model().CentralText_Y_Bottom());
        for (std::size_t k = 0; k < dials.size(); ++k) {
            const auto& dial = *dials[k];
            EXPECT_EQ(chart->ColumnCentre(static_cast<Integer>(k + 1)), dial.X_Position());
            EXPECT_GT(dial.Width(), 0);
            EXPECT_GT(dial.Height(), 0);
            EXPECT_GT(dial.ShortDescriptionWidth(), 0);
            EXPECT_GT(dial.ShortDescriptionHeight(), 0);
            EXPECT_GT(dial.ShortDescriptionY(), dial.Y_Position());
        }
        // The second dial's band (0 to 30) is taller than the first's (10 to 20).
        EXPECT_GT(dials[1]->Height(), dials[0]->Height());
    }
}

TEST_F(ComparatorTest, BracketedLimitsShapeTheBandButHaveNoTicks) {
    AddDials({{"Open", 10, 20, 15, "(10", "[20", "15"}, {"Plain", 10, 20, 15}});
    platform::ImageSurface image(500, 400);
    const auto chart = Draw(image);
    EXPECT_FALSE(chart->Columns()[0].usable[0]);
    EXPECT_FALSE(chart->Columns()[0].usable[1]);
    EXPECT_TRUE(chart->Columns()[1].usable[0]);
    const auto dials = Dials();
    for (std::size_t k = 0; k < 2; ++k) {
        const auto& dial = *dials[k];
        const Long lowerY = dial.Y_Position() + dial.Height() / 2;
        const Long x = dial.X_Position() - dial.Width() / 2 + 2;
        const Long tick = image.GetPixel(x, lowerY);
        if (k == 0) {
            EXPECT_EQ(kBand, tick);  // the band, no tick over it
        } else {
            EXPECT_EQ(kGroupColours[0], tick);
        }
    }
}

TEST_F(ComparatorTest, EmptyValueDrawsNoCrossAndLeavesTheScale) {
    AddDials({{"No value", 10, 20, 1000, "10", "20", ""}});
    platform::ImageSurface image(500, 400);
    const auto chart = Draw(image);
    EXPECT_FALSE(chart->Columns()[0].usable[2]);
    // The axis runs 10 to 20: the scale ignores the value 1000.
    EXPECT_EQ(10, chart->axis.lower * std::pow(10.0, chart->axis.exponent));
    EXPECT_EQ(20, chart->axis.upper * std::pow(10.0, chart->axis.exponent));
    const auto& dial = *Dials()[0];
    EXPECT_NE(0, image.GetPixel(dial.X_Position() - 2, dial.Y_Position() - 2));
}

struct NameCase {
    std::string name;
    Integer nameLength;
    Single columnWidth;
    Single size;
    std::string lines;
    const char* fontScale = "1";  // the information string's factor
};

TEST_F(ComparatorTest, NamesShrinkBetweenWordsThenAnywhere) {
    // Fixed metrics: a line is twice the size high, so one line is 1.6 x size
    // across once the fifth of a line is taken off; a character is half the
    // size wide.
    const std::vector<NameCase> cases = {
        {"Scrap", 200, 100, 14, "Scrap_"},
        {"Scrap", 200, 18, 11.5f, "Scrap_"},       // fits in the between-words pass
        {"Scrap", 200, 17, 10.5f, "Scrap_"},       // below 11: the second pass
        {"Scrap", 200, 5, 7, "Scrap_"},            // never fits: the smallest size
        {"Lead Time", 45, 40, 11, "Lead _Time_"},  // two lines between the words
        // Reduced web pictures (14 x the factor below 11): each pass starts
        // at 14 x the factor, so a name that fits there keeps its words.
        {"rolled sheet", 45, 36, 9.8f, "rolled _sheet_", "0.7"},
        {"painted", 45, 16, 9.8f, "painted_", "0.7"},
        // Reduced pictures go on between words down to 11 x the factor
        // (7.7 here) before any name is broken inside a word.
        {"rolled sheet", 45, 30, 8.3f, "rolled _sheet_", "0.7"},
        {"rolled sheet", 45, 28, 7.8f, "rolled _sheet_", "0.7"},
        {"rolled sheet", 45, 26, 7.3f, "rolled she_et_", "0.7"},  // below 7.7: anywhere
        {"five", 17, 10, 5.6f, "five_", "0.4"},
        {"rolled sheet", 30, 20, 5.6f, "rolled _sheet_", "0.4"},
        {"five", 17, 5, 7, "fiv_e_", "0.4"},  // fits at no size: 7, never smaller
    };
    for (const NameCase& c : cases) {
        platform::ImageSurface image(200, 200);
        ProbeChart chart;
        Prepare(chart, image);
        VerticalName fitted;
        chart.body = [&](ProbeChart& p, platform::DrawingSurface& s) {
            fitted = p.FitName(s, c.name, c.nameLength, c.columnWidth);
        };
        chart.DrawForExternal(std::string("DrawPicture;v1;0;0;0;0;0;0;0;") + c.fontScale + ";");
        EXPECT_FLOAT_EQ(c.size, fitted.fontSize)
            << c.name << " " << c.columnWidth << " " << c.fontScale;
        EXPECT_EQ(c.lines, fitted.lines) << c.name << " " << c.columnWidth << " " << c.fontScale;
    }
}

// Any two finite values a chart file can hold share one scale: tiny limits
// beside ordinary ones, and values at the ends of the Single range.
struct ExtremeCase {
    double lcl, ucl, value;
};

class ComparatorExtremeTest : public ComparatorTest,
                              public ::testing::WithParamInterface<ExtremeCase> {};

TEST_P(ComparatorExtremeTest, MakesThePicture) {
    const ExtremeCase c = GetParam();
    AddDials({{"Tiny", c.lcl, c.ucl, c.value, "a", "b", "c"}, {"Plain", c.lcl, c.ucl, c.value}});
    platform::ImageSurface image(500, 400);
    const auto chart = Draw(image);
    EXPECT_TRUE(Messages().Messages().empty());
    EXPECT_EQ(0, chart->ErrorCount());
    const double scale = std::pow(10.0, chart->axis.exponent);
    EXPECT_LE(chart->axis.lower * scale, c.lcl * (c.lcl > 0 ? 1 + 1e-6 : 1 - 1e-6));
    EXPECT_GE(chart->axis.upper * scale, c.ucl * (c.ucl > 0 ? 1 - 1e-6 : 1 + 1e-6));
    for (const auto& dial : Dials()) {
        // The column's band and cross are drawn about its centre.
        EXPECT_TRUE(AnyPixelIn(image, dial->X_Position() - 3, dial->Y_Position() - 3,
                               dial->X_Position() + 3, dial->Y_Position() + 3));
    }
}

constexpr double kLargestSingle = 3.4028234663852886e38;
INSTANTIATE_TEST_SUITE_P(
    FiniteSingles, ComparatorExtremeTest,
    ::testing::Values(ExtremeCase{1e-38, 3.5, 1.2e-38}, ExtremeCase{1.17549435e-38, 1000, 12},
                      ExtremeCase{1.4e-45, kLargestSingle, 1},
                      ExtremeCase{-kLargestSingle, kLargestSingle, 0},
                      ExtremeCase{kLargestSingle, kLargestSingle, kLargestSingle},
                      ExtremeCase{-kLargestSingle, -1e-38, -kLargestSingle}));

TEST_F(ComparatorTest, ErrorsThatEndTheDrawingAreReported) {
    AddDials({{"Scrap"}});
    platform::ImageSurface image(400, 300);
    clsComparator chart;
    Prepare(chart, image);
    // A font scale of 0 makes every chart font size fail.
    EXPECT_FALSE(chart.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;0;0;"));
    EXPECT_EQ(3u, Messages().Messages().size());
    EXPECT_FLOAT_EQ(10, Model().BusinessObjectivesFont().Size());
}

}  // namespace
}  // namespace dashboard::charts
