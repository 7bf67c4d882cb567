// The Pareto chart's drawing: layout with fixed metrics, the position store,
// the model's boxes on screen, and pixels.
#include "dashboard/charts/pareto.h"

#include <string>
#include <vector>

#include "chart_test_support.h"
#include "platform/drawing/colour.h"
#include "platform/runtime/numbers.h"

namespace dashboard::charts {
namespace {

using testing::AnyPixelIn;
using testing::ChartTest;
using testing::DialSpec;
using testing::kWhite;
using testing::TextPointTable;

// A table of `count` points of value 1, each in, with the same labels.
std::shared_ptr<const PointTable> Points(int count, const std::string& value = "1") {
    // The labels are the run numbers 1 to count, so every dial's labels agree.
    std::vector<std::array<std::string, 8>> rows;
    for (int j = 0; j < count; ++j) rows.push_back({value, "1", std::to_string(j + 1), "1", "", "", "", ""});
    return TextPointTable(rows);
}

// Draws a clsParetoDraw onto an image surface and collects the texts it shows.
class ParetoTest : public ChartTest {
  protected:
    // Chart dials whose tables hold `counts` points each (0: no table).
    void AddCharts(const std::vector<int>& counts, const std::string& value = "1") {
        std::vector<DialSpec> specs;
        for (std::size_t i = 0; i < counts.size(); ++i) specs.push_back({"Chart " + std::to_string(i)});
        AddDials(specs);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            Doc().Dial(static_cast<Integer>(i)).strDialName = "Chart " + std::to_string(i);
            // A dial's bar is the sum of its points, so a count of 5 with value 1 gives 5.
            Doc().DialChartData[i] = counts[i] > 0 ? Points(counts[i], value) : nullptr;
        }
    }
    std::unique_ptr<clsParetoDraw> Draw(platform::DrawingSurface& surface,
                                        const std::string& info = "DrawPicture;v1;0;0;0;0;0;0;0;1;",
                                        bool printer = false) {
        auto chart = std::make_unique<clsParetoDraw>();
        Prepare(*chart, surface);
        chart->blnDrawPictureIsPrinter = printer;
        // ParetoNumber is copied from the category count before drawing, as in the data tests.
        chart->ParetoNumber = Doc().Pareto.intCategoryCount;
        chart->showMessage = [this](std::string_view text) { shown_.emplace_back(text); };
        // Each draw must report success, even when there is nothing to draw.
        EXPECT_TRUE(chart->DrawForExternal(info));
        return chart;
    }
    std::vector<std::string> shown_;
};

// 1, 3 and 40 bars across 1000 pixels, with point counts repeating 1 to 5.
TEST_F(ParetoTest, BarsShareTheRoomTallestFirst) {
    for (int n : {1, 3, 40}) {
        SCOPED_TRACE(n);
        Doc().intHighestDial = -1;
        std::vector<int> counts;
        for (int i = 0; i < n; ++i) counts.push_back(i % 5 + 1);
        AddCharts(counts);
        platform::ImageSurface image(1000, 600);
        const auto chart = Draw(image);
        ASSERT_TRUE(chart->Prepared());
        ASSERT_EQ(chart->ParetoBars().size(), static_cast<std::size_t>(n));
        const Integer w2 = chart->Frame().halfCharWidth;
        // The plot's right edge sits four half character widths in from the image's right.
        const Integer plotRight = 1000 - 4 * w2;
        // The room per bar is the plot width less two half widths, divided by n; the first centre
        // lies half a room past that margin.
        const double room = (plotRight - chart->PlotLeft() - 2.0 * w2) / n;
        const Integer x1 = platform::CInt(room / 2 + chart->PlotLeft() + 2 * w2);
        EXPECT_EQ(chart->FirstCentre(), x1);
        // The last bar must end inside the plot: the pitch shrinks to fit.
        const double pitch = room * n > plotRight - x1 ? platform::Int((plotRight - x1) / double(n)) : room;
        EXPECT_NEAR(chart->Pitch(), pitch, 0.01);
        for (Integer i = 1; i <= n; ++i) {
            // Each centre is FirstCentre + (i - 1) * Pitch, rounded to the nearest pixel by adding
            // 0.5 before Int.
            EXPECT_EQ(chart->BarCentre(i), platform::Int(chart->FirstCentre() + 0.5 + (i - 1) * chart->Pitch()));
            EXPECT_EQ(chart->Positions().Get(ParetoPosition::kCategoryXCentre, i), chart->BarCentre(i));
        }
        for (std::size_t i = 1; i < chart->ParetoBars().size(); ++i) {
            EXPECT_GE(chart->ParetoBars()[i - 1].sngValue, chart->ParetoBars()[i].sngValue);
        }
        // Heights grow with the values, tallest at position 1.
        EXPECT_GE(chart->Positions().Get(ParetoPosition::kCategoryHeight, 1),
                  chart->Positions().Get(ParetoPosition::kCategoryHeight, n));
    }
}

// Dial 0 sums to 2 and dial 1 to 5, so position 1 is dial 1.
TEST_F(ParetoTest, ScreenPixelsAndTheModelsBoxes) {
    AddCharts({2, 5});
    platform::ImageSurface image(600, 400);
    const auto chart = Draw(image);
    const Long x = static_cast<Long>(chart->Positions().Get(ParetoPosition::kCategoryXCentre, 1));
    const Long y = static_cast<Long>(chart->Positions().Get(ParetoPosition::kCategoryYCentre, 1));
    // Three pixels left of the centre lies inside bar 1, drawn in the default pink.
    EXPECT_EQ(kParetoPink, image.GetPixel(x - 3, y));
    EXPECT_EQ(chart->Positions().Get(ParetoPosition::kCategoryReference, 1), 1);  // dial 1: 5 points
    EXPECT_EQ(chart->Positions().Get(ParetoPosition::kCategoryReference, 2), 0);
    EXPECT_EQ(0, image.GetPixel(0, 200));  // the frame
    // The model's second dial of the first objective takes bar 1's centre as its screen position.
    const auto dial = Model().BusinessObjectives()->Item(1)->Dials()->Item(2);
    EXPECT_EQ(dial->X_Position(), x);
    EXPECT_EQ(dial->Y_Position(), y);
    EXPECT_GT(dial->ShortDescriptionHeight(), 0);
    // The zero line under the bars.
    EXPECT_EQ(0, image.GetPixel(chart->PlotLeft() + 2, chart->ZeroLineY()));
}

TEST_F(ParetoTest, MakeTypeColoursAndGreyPrinting) {
    AddCharts({3});
    // Make types 5 and 6 colour the only bar green and red.
    for (const auto& [type, colour] : {std::pair<Long, Long>{5, kParetoGreen}, {6, kParetoRed}}) {
        Doc().Pareto.lngMakeType = type;
        platform::ImageSurface image(400, 300);
        const auto chart = Draw(image);
        ASSERT_EQ(chart->ParetoBars().size(), 1u);
        EXPECT_EQ(chart->ParetoBars()[0].lngColour, colour);
    }
    Doc().Pareto.lngMakeType = 0;
    platform::ImageSurface page(600, 500);
    auto chart = std::make_unique<clsParetoDraw>();
    Prepare(*chart, page);
    chart->blnDrawPictureIsPrinter = true;
    // Black-and-white printing fills the bars with 192 grey, which the scan below looks for.
    chart->PrintBlackWhite = true;
    EXPECT_TRUE(chart->DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;0;1;"));
    EXPECT_EQ(chart->Positions().Get(ParetoPosition::kCategoryXCentre, 1), 0);  // printing: references only
    EXPECT_EQ(chart->Positions().Get(ParetoPosition::kCategoryReference, 1), 0);
    bool grey = false;
    for (Long y = 0; y < 500 && !grey; ++y) {
        for (Long x = 0; x < 600 && !grey; ++x) grey = page.GetPixel(x, y) == platform::ColourFromRgb(192, 192, 192);
    }
    EXPECT_TRUE(grey);
}

// Two points of -3 sum to -6 per dial.
TEST_F(ParetoTest, AllZeroAndAllNegativeBarsKeepZeroOnTheAxis) {
    AddCharts({2, 2}, "-3");
    platform::ImageSurface image(500, 400);
    auto chart = Draw(image);
    EXPECT_EQ(chart->ParetoBars()[0].sngValue, -6);
    EXPECT_LT(chart->ZeroLineY(), chart->Frame().bottom);  // bars hang down from zero
    // Make type -1 keeps no point, so every bar is 0 with no height, and the zero line drops to
    // the frame's bottom.
    Doc().Pareto.lngMakeType = -1;
    chart = Draw(image);
    EXPECT_EQ(chart->ParetoBars()[0].sngValue, 0);
    EXPECT_EQ(chart->Positions().Get(ParetoPosition::kCategoryHeight, 1), 0);
    EXPECT_EQ(chart->ZeroLineY(), chart->Frame().bottom);
}

// A sites.dsh dial is no chart, so chart bars have nothing; a chart.kvf dial with bars as
// categories has no categories. In both cases the text is drawn.
TEST_F(ParetoTest, NothingToDrawWritesItsText) {
    struct Case {
        std::string file;
        bool barsAreCharts;
        bool drawsText;
    } cases[] = {{"sites.dsh", true, true}, {"chart.kvf", false, true}};
    for (const Case& c : cases) {
        Doc().intHighestDial = -1;
        AddDials({{"Other", 1, 2, 1.5, "1", "2", "1.5", c.file}});
        Doc().Pareto.blnBarsAreCharts = c.barsAreCharts ? platform::kTrue : platform::kFalse;
        platform::ImageSurface image(500, 300);
        const auto chart = Draw(image);
        EXPECT_FALSE(chart->Prepared());
        // Nothing is drawn above row 65; the text falls in rows 66 to 85.
        EXPECT_FALSE(AnyPixelIn(image, 0, 0, 499, 64));
        EXPECT_EQ(c.drawsText, AnyPixelIn(image, 0, 66, 499, 85));
    }
}

// Hiding values changes at least one pixel, and quick drawing through DrawPictureQuick still
// prepares.
TEST_F(ParetoTest, HiddenValuesAndQuickDrawing) {
    AddCharts({4});
    platform::ImageSurface shown(500, 400);
    Draw(shown);
    Doc().HideValues = platform::kTrue;
    platform::ImageSurface hidden(500, 400);
    Draw(hidden);
    bool differ = false;
    for (Long y = 0; y < 400 && !differ; ++y) {
        for (Long x = 0; x < 500 && !differ; ++x) differ = shown.GetPixel(x, y) != hidden.GetPixel(x, y);
    }
    EXPECT_TRUE(differ);
    platform::ImageSurface quick(500, 400);
    const auto chart = Draw(quick, "DrawPictureQuick;v1;0;0;0;0;0;0;0;1;");
    EXPECT_TRUE(chart->Prepared());
}

// There are 301 bars but the store keeps 300 positions, so position 300 holds dial 299; drawing
// still counts no errors and shows no message.
TEST_F(ParetoTest, ThreeHundredAndOneChartsDrawEveryBar) {
    std::vector<int> counts(301, 1);
    AddCharts(counts);
    platform::ImageSurface image(1920, 1080);
    const auto chart = Draw(image);
    EXPECT_EQ(chart->ParetoBars().size(), 301u);
    EXPECT_EQ(chart->ErrorCount(), 0);
    EXPECT_EQ(chart->Positions().Get(ParetoPosition::kCategoryReference, 300), 299);
    EXPECT_TRUE(Messages().Messages().empty());
}

}  // namespace
}  // namespace dashboard::charts
