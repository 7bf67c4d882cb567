// The display window in the Comparator view: every chart dial of the
// example becomes a column, the boxes for the hit test are written, and a
// drawing that errors end is not taken as drawn.
#include <QApplication>

#include "dashboard/display/display_window.h"
#include "display_test_support.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/drawing/colour.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

constexpr Long kBand = platform::ColourFromRgb(128, 255, 128);

class ComparatorViewTest : public DisplayTest {};

TEST_F(ComparatorViewTest, EveryChartDialIsAColumnOnTheWindow) {
    OpenExampleCopy();
    Doc().DashboardDisplay = display_kind::kComparator;
    frmDisplay display(Doc());
    display.resize(1000, 700);
    display.show();
    QApplication::processEvents();  // the first activation updates and draws
    auto model = display.DrawingModel();
    platform::ImageSurface& surface = display.PictureSurface();
    int columns = 0;
    for (Long g = 1; g <= model->BusinessObjectives()->Count(); ++g) {
        auto dials = model->BusinessObjectives()->Item(g)->Dials();
        for (Long d = 1; d <= dials->Count(); ++d) {
            auto dial = dials->Item(d);
            if (dial->Width() <= 0) continue;  // the nested dashboard has no column
            ++columns;
            const Long x = dial->X_Position() - dial->Width() / 2 + 2;
            EXPECT_EQ(kBand, surface.GetPixel(x, dial->Y_Position())) << dial->ShortDescription();
            EXPECT_GT(dial->ShortDescriptionHeight(), 0);
        }
    }
    EXPECT_EQ(8, columns);
    EXPECT_GT(model->Title_X_Right(), model->Title_X_Left());
    EXPECT_TRUE(Messages().Messages().empty());
    display.Unload();
}

TEST_F(ComparatorViewTest, ADrawingEndedByErrorsIsNotDrawn) {
    OpenExampleCopy();
    Doc().DashboardDisplay = display_kind::kComparator;
    frmDisplay display(Doc());
    display.SetPictureSize(800, 600);
    display.UpdateDialsFromKelvaneFiles(true, true);
    EXPECT_TRUE(display.ShowAndRefreshDashboard(false, false, 1));
    // A font scale of 0: every chart font fails, and the third error ends it.
    EXPECT_FALSE(display.ShowAndRefreshDashboard(false, false, 0));
    EXPECT_EQ(3u, Messages().Messages().size());
    display.Unload();
}

}  // namespace
}  // namespace dashboard::display
