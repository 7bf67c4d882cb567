// The display window in the Pareto view: one bar per chart dial of the
// example, the kept chart's positions, and drawings that are not kept.
#include <QApplication>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/charts/comparator.h"
#include "dashboard/charts/pareto_data.h"
#include "dashboard/display/chart_views.h"
#include "dashboard/display/display_window.h"
#include "display_test_support.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/runtime/errors.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

class ParetoViewTest : public DisplayTest {
  protected:
    // The example in the Pareto view, its dials updated from their charts.
    std::unique_ptr<frmDisplay> ExampleInParetoView() {
        OpenExampleCopy();
        Doc().DashboardDisplay = display_kind::kPareto;
        auto display = std::make_unique<frmDisplay>(Doc());
        display->SetPictureSize(1000, 700);
        display->UpdateDialsFromKelvaneFiles(true, true);
        return display;
    }
};

TEST_F(ParetoViewTest, EveryChartDialIsABarOnTheWindow) {
    const auto window = ExampleInParetoView();
    frmDisplay& display = *window;
    EXPECT_TRUE(display.ShowAndRefreshDashboard(false, false, 1));
    const auto kept = display.KeptParetoChart();
    ASSERT_NE(kept, nullptr);
    auto model = display.DrawingModel();
    int bars = 0;
    for (Long g = 1; g <= model->BusinessObjectives()->Count(); ++g) {
        auto dials = model->BusinessObjectives()->Item(g)->Dials();
        for (Long d = 1; d <= dials->Count(); ++d) bars += dials->Item(d)->Width() > 0 ? 1 : 0;
    }
    EXPECT_EQ(8, bars);
    EXPECT_GT(kept->sngCategoryWidth(1), 0);
    EXPECT_EQ(kept->sngCategoryWidth(9), 0);
    for (Integer index : {Integer{0}, Integer{301}}) {
        try {
            kept->sngNameOfCategoryHeight(index);
            ADD_FAILURE() << index;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.Number(), 9);
        }
    }
    EXPECT_TRUE(Messages().Messages().empty());
    display.Unload();
}

TEST_F(ParetoViewTest, NothingToShowIsDrawnButErrorsEndingTheDrawingAreNot) {
    OpenExampleCopy();
    Doc().DashboardDisplay = display_kind::kPareto;
    Doc().Pareto.blnBarsAreCharts = platform::kFalse;
    Doc().Pareto.intCategoryCount = 0;
    frmDisplay display(Doc());
    display.SetPictureSize(800, 600);
    display.UpdateDialsFromKelvaneFiles(true, true);
    EXPECT_TRUE(display.ShowAndRefreshDashboard(false, false, 1));  // "no categories" text
    Doc().Pareto.blnBarsAreCharts = platform::kTrue;
    // A font scale of 0: every chart font fails, and the third error ends it.
    EXPECT_FALSE(display.ShowAndRefreshDashboard(false, false, 0));
    EXPECT_EQ(display.KeptParetoChart(), nullptr);
    display.Unload();
}

// The example's Scrap u chart has a subgroup with nothing inspected (count
// 5, divisor 0), plotted at the 1E10 marker: it has no rate, so the Pareto
// sums leave it out and the eight bars compare. Scrap's points are 3/2,
// 0/4, 5/0, 2/1 (present, not counted in the limits) and 4/2 (no value):
// 1.5 + 0 + 2 = 3.5. The chart's table, its dial and the Comparator keep
// what the chart says.
TEST_F(ParetoViewTest, TheExamplesEightBarsLeaveOutTheSubgroupWithoutDivisor) {
    const auto window = ExampleInParetoView();
    frmDisplay& display = *window;
    charts::ParetoMessages messages([](std::string_view) {});
    charts::ParetoData data(Doc(), messages);
    data.ParetoNumber = Doc().Pareto.intCategoryCount;
    ASSERT_TRUE(data.PrepareParetoData("Example dashboard"));
    const std::vector<std::pair<std::string, Single>> expected = {
        {"Training", 173}, {"Safety", 173}, {"Defects", 14}, {"Absence", 14},
        {"LeadTime", 12},  {"Returns", 7},  {"OnTime", 7},   {"Scrap", 3.5f}};
    std::vector<std::pair<std::string, Single>> bars;
    for (const auto& bar : data.ParetoBars) bars.emplace_back(bar.strName, bar.sngValue);
    EXPECT_EQ(expected, bars);

    // Drawn, every bar stands above the zero line.
    EXPECT_TRUE(display.ShowAndRefreshDashboard(false, false, 1));
    const auto kept = display.KeptParetoChart();
    ASSERT_NE(kept, nullptr);
    for (Integer p = 1; p <= 8; ++p) EXPECT_GE(kept->sngCategoryHeight(p), 3) << p;

    // The chart keeps its marker; the dial and the Comparator are as before.
    const Integer scrap = DialOf("Scrap.kvf");
    const auto& table = Doc().DialChartData[static_cast<std::size_t>(scrap)];
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Number(tallyscope::RDAI_Data, 2), 1e10);
    EXPECT_TRUE(table->HasNoRate(2));
    const DialRecord& dial = Doc().Dial(scrap);
    EXPECT_EQ(dial.sngValueIndicator, 2);
    EXPECT_EQ(dial.sngUCL, 1);
    EXPECT_EQ(dial.sngLCL, 0);
    EXPECT_EQ(dial.strVText + dial.strUCLText + dial.strLCLText, "2.000(1.000)(0.000)");
    Doc().DashboardDisplay = display_kind::kComparator;
    EXPECT_TRUE(display.ShowAndRefreshDashboard(false, false, 1));
    charts::clsComparator comparator;
    platform::ImageSurface image(1000, 700);
    platform::ImageSurface work1(1, 1);
    platform::ImageSurface work2(1, 1);
    comparator.DrawPictureObject = &image;
    comparator.picTemp1 = &work1;
    comparator.picTemp2 = &work2;
    comparator.document = &Doc();
    comparator.model = display.DrawingModel().get();
    ASSERT_TRUE(comparator.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;0;1;"));
    EXPECT_EQ(charts::AxisReal(comparator.axis.lower, comparator.axis.exponent), -10);
    EXPECT_EQ(charts::AxisReal(comparator.axis.upper, comparator.axis.exponent), 70);
    EXPECT_EQ(comparator.axis.tickIntervals, 16);
    bool scrapColumn = false;
    for (const auto& column : comparator.Columns()) {
        if (column.dialObject->ShortDescription() != "Scrap") continue;
        scrapColumn = true;
        EXPECT_EQ(column.values, (std::array<Single, 3>{0, 1, 2}));
    }
    EXPECT_TRUE(scrapColumn);
    EXPECT_TRUE(Messages().Messages().empty());
    display.Unload();
}

}  // namespace
}  // namespace dashboard::display
