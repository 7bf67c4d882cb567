// The display window in the Pareto view: one bar per chart dial of the
// example, the kept chart's positions, and drawings that are not kept.
#include <QApplication>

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

class ParetoViewTest : public DisplayTest {};

TEST_F(ParetoViewTest, EveryChartDialIsABarOnTheWindow) {
    OpenExampleCopy();
    Doc().DashboardDisplay = display_kind::kPareto;
    frmDisplay display(Doc());
    display.SetPictureSize(1000, 700);
    display.UpdateDialsFromKelvaneFiles(true, true);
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

}  // namespace
}  // namespace dashboard::display
