// The example dashboard's web pages made through a hidden display window, as
// the editor's "/jpeg " run makes them.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../charts/fitted_names.h"
#include "../display/display_test_support.h"
#include "dashboard/charts/comparator.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/display/chart_views.h"
#include "dashboard/display/drawing_model.h"
#include "dashboard/display/program_objects.h"
#include "dashboard/web/display_canvas.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/item_file.h"
#include "platform/stores/settings.h"
#include "support/source_tree.h"

namespace dashboard::web {
namespace {

namespace fs = std::filesystem;

// Works on a copy of the example dashboard inside the test's root folder, so the pages and
// pictures a run writes land there.
class ExamplePagesTest : public display::testing::DisplayTest {
  protected:
    // The whole examples tree is copied before opening. A failed OpenData is only recorded, and
    // the folder is still returned.
    fs::path OpenExample() {
        const fs::path examples = test_support::ExamplesFolder();
        const fs::path folder = RootFolder() / "example";
        fs::copy(examples, folder, fs::copy_options::recursive);
        EXPECT_TRUE(OpenData(Doc(), (folder / "Example.dsh").string()));
        return folder;
    }
};

// Screen resolution is off, so the three stored sizes are used and entry 1 is the default. The
// default entry's files carry no size in their names, and the others are named by their first pair
// of numbers. Example_dsh.jpg measures 800 by 600, so the picture takes the second pair of the
// default entry "1024 768 800 600".
TEST_F(ExamplePagesTest, ThreeImageSizesOfTheExample) {
    const fs::path folder = OpenExample();
    SaveSetting(settings::kUseScreenResolution, "0");
    SaveSetting(settings::kDimensionsDefaultIndex, "1");
    platform::SaveSetting("Kelvane", "Jpeg", "Dimensions0", "800\t600\t600\t450");
    platform::SaveSetting("Kelvane", "Jpeg", "Dimensions1", "1024\t768\t800\t600");
    platform::SaveSetting("Kelvane", "Jpeg", "Dimensions2", "1280\t1024\t1000\t750");
    EXPECT_TRUE(MakeWebPageViaHiddenDisplay(Doc()));
    for (const char* name : {"Example_800x600_dsh.htm", "Example_dsh.htm", "Example_1280x1024_dsh.htm",
                             "Example_800x600_dsh.jpg", "Example_dsh.jpg", "Example_1280x1024_dsh.jpg"}) {
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    }
    const QImage picture(QString::fromStdString((folder / "Example_dsh.jpg").string()));
    EXPECT_EQ(picture.width(), 800);
    EXPECT_EQ(picture.height(), 600);
    const std::string page = platform::ReadFileBytes((folder / "Example_dsh.htm").string());
    // The page links to other pages with target _self. A finished run leaves kCompletedTo empty.
    EXPECT_NE(page.find(" href =\"Sites_dsh.htm\" target ='_self'"), std::string::npos);
    EXPECT_NE(page.find(" href =\"Defects.htm\" target ='_self'"), std::string::npos);
    EXPECT_EQ(ReadSetting(settings::kCompletedTo), "");
}

// The Pareto view with bars as categories: a picture for the whole chart and
// one per category, the bars and names linking to the category pictures.
TEST_F(ExamplePagesTest, ParetoCategoryPagesOfTheExample) {
    // A single 800 by 600 size, index 0, with the Pareto view showing two search-text categories.
    const fs::path folder = OpenExample();
    SaveSetting(settings::kUseScreenResolution, "0");
    SaveSetting(settings::kDimensionsDefaultIndex, "0");
    platform::SaveSetting("Kelvane", "Jpeg", "Dimensions0", "800\t600\t800\t600");
    Doc().DashboardDisplay = display_kind::kPareto;
    ParetoSettings& pareto = Doc().Pareto;
    pareto.blnBarsAreCharts = platform::kFalse;
    pareto.intCategoryToShow = 0;
    pareto.intCategoryCount = 2;
    pareto.lngCategoryType = 2;  // search text, containment
    pareto.strTypeCode = "nx";
    pareto.strCategoryNames[0] = "Ones";
    pareto.strCategoryReferences[0] = "1";
    pareto.strCategoryNames[1] = "Twos";
    pareto.strCategoryReferences[1] = "2";
    EXPECT_TRUE(MakeWebPageViaHiddenDisplay(Doc()));
    // Every .htm page whose name holds "Example" is joined into one string, so the link counts
    // below cover all of them.
    std::string page;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".htm") && name.find("Example") != std::string::npos) {
            page += platform::ReadFileBytes(entry.path().string());
        }
    }
    // A .jpg must exist whose name holds each of cat0, cat1 and cat2.
    for (const char* category : {"cat0", "cat1", "cat2"}) {
        bool found = false;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            found = found || (name.find(category) != std::string::npos && name.ends_with(".jpg"));
        }
        EXPECT_TRUE(found) << category;
    }
    // Each category's bar and name: two areas apiece.
    for (const char* link : {"#cat1", "#cat2"}) {
        std::size_t count = 0;
        // Each search starts one past the last hit, so every occurrence counts. Each link needs at
        // least two.
        for (std::size_t at = page.find(link); at != std::string::npos; at = page.find(link, at + 1)) ++count;
        EXPECT_GE(count, 2u) << link;
    }
}

// How many pixels of the box (inclusive) differ by more than `tolerance` in
// a colour channel between the published picture and a drawing; and how
// many of the drawing's are ink (darker than light grey).
struct BoxDifference {
    // Pixels that differ by more than the tolerance in any channel.
    long differing = 0;
    // Drawing pixels whose channel sum is below 480.
    long ink = 0;
};
// The box is clipped to the published picture's bounds. Drawn colours are unpacked from
// 0x00BBGGRR. Ink is judged on the drawing alone, whatever the difference: grey (100,100,100) sums
// to 300 and is ink, while (200,200,200) sums to 600 and is not.
BoxDifference CompareBox(const QImage& published, platform::ImageSurface& drawn, Long x1, Long y1,
                         Long x2, Long y2, int tolerance) {
    BoxDifference result;
    // Coordinates outside the picture are cut off, so a box partly off the edge compares only its
    // visible part.
    for (Long y = std::max<Long>(y1, 0); y <= std::min<Long>(y2, published.height() - 1); ++y) {
        for (Long x = std::max<Long>(x1, 0); x <= std::min<Long>(x2, published.width() - 1); ++x) {
            const QColor seen = published.pixelColor(static_cast<int>(x), static_cast<int>(y));
            const Long colour = drawn.GetPixel(x, y);
            const int r = static_cast<int>(colour & 0xFF);
            const int g = static_cast<int>((colour >> 8) & 0xFF);
            const int b = static_cast<int>((colour >> 16) & 0xFF);
            if (std::abs(seen.red() - r) > tolerance || std::abs(seen.green() - g) > tolerance ||
                std::abs(seen.blue() - b) > tolerance) {
                ++result.differing;
            }
            if (r + g + b < 3 * 160) ++result.ink;
        }
    }
    return result;
}

// The example grown to 40 chart dials with long names, its Comparator
// published at full size and at 0.7 of it: the reduced picture shows the
// names broken between words, as the full-size one does.
TEST_F(ExamplePagesTest, AReducedComparatorPictureShowsNamesBrokenBetweenWords) {
    // The five names are handed out in turn over the chart dials.
    const fs::path folder = OpenExample();
    const std::vector<std::string> names = {
        "Customer complaints per thousand orders", "R\xE9" "clamations clients par semaine",
        "Scrap rate of the rolled sheet", "Returns per customer per month",
        "Training hours per employee"};
    const std::vector<std::string> charts = {"Defects.kvf", "Scrap.kvf", "LeadTime.kvf",
                                             "OnTime.kvf", "Training.kvf"};
    // Counts the .kvf dials already present, then adds dials up to 40. The chart files cycle, and
    // groups cycle by k modulo (intHighestGroup + 1): with intHighestGroup 2, dial 7 goes to group
    // 1. A negative AddDial result stops the test.
    int chartDials = 0;
    for (Integer i = 0; i <= Doc().intHighestDial; ++i) {
        chartDials += Doc().IsDialInUse(i) && Doc().Dial(i).strFileName.ends_with(".kvf");
    }
    for (int k = chartDials; k < 40; ++k) {
        ASSERT_GE(Doc().AddDial(charts[static_cast<std::size_t>(k) % charts.size()],
                                static_cast<Integer>(k % (Doc().intHighestGroup + 1))),
                  0);
    }
    // The names go in dial order, so 40 dials give each of the five names to eight dials, which is
    // where the lower bound of eight broken names comes from.
    std::size_t next = 0;
    for (Integer i = 0; i <= Doc().intHighestDial; ++i) {
        if (Doc().IsDialInUse(i) && Doc().Dial(i).strFileName.ends_with(".kvf")) {
            Doc().Dial(i).strDialName = names[next++ % names.size()];
        }
    }
    // Entry 0 is the 1600 by 1000 full size and is the default. Entry 1 is 0.7 of it, 1120 by 700,
    // and is written with that size in the file name.
    Doc().DashboardDisplay = display_kind::kComparator;
    SaveSetting(settings::kUseScreenResolution, "0");
    SaveSetting(settings::kDimensionsDefaultIndex, "0");
    platform::SaveSetting("Kelvane", "Jpeg", "Dimensions0", "1600\t1000\t1600\t1000");
    platform::SaveSetting("Kelvane", "Jpeg", "Dimensions1", "1120\t700\t1120\t700");
    ASSERT_TRUE(MakeWebPageViaHiddenDisplay(Doc()));
    const QImage published(QString::fromStdString((folder / "Example_1120x700_dsh.jpg").string()));
    ASSERT_EQ(published.width(), 1120);

    // The same picture drawn here, as the display draws a chart view at 0.7.
    const auto model = display::CreateDashboardObject()->DrawingModel();
    display::ModelBuildOptions options;
    options.now = platform::Now();
    ASSERT_TRUE(display::FillDrawingModelFromDashboard(Doc(), *model, options));
    platform::ImageSurface picture(1120, 700);
    platform::ImageSurface temp1(1, 1);
    platform::ImageSurface temp2(1, 1);
    const display::ChartViewDrawing drawing{picture, temp1, temp2, Doc(), *model,
                                            display::DrawingInfoString(0.7f)};
    const auto chart = display::MakeChartViewObject(drawing, display_kind::kComparator);
    ASSERT_TRUE(chart->DrawForExternal(drawing.strAdditionalInfo));
    // The object made for kComparator is read as clsComparator to reach its fitted names, one for
    // each of the 40 chart dials.
    const auto& fitted = static_cast<charts::clsComparator&>(*chart).Names();
    ASSERT_EQ(fitted.size(), 40u);
    int broken = 0;
    for (const charts::VerticalName& name : fitted) {
        EXPECT_TRUE(charts::testing::BrokenOnlyAtBlanks(name.lines))
            << name.lines << " at " << name.fontSize;
        // Counts names whose fitted text holds more than one underscore.
        broken += std::count(name.lines.begin(), name.lines.end(), '_') > 1;
    }
    EXPECT_GE(broken, 8);  // the longest name's eight dials at least
    // Each name's box in the published picture is the one drawn here.
    const auto groups = model->BusinessObjectives();
    // The model's collections are numbered from 1.
    for (Long g = 1; g <= groups->Count(); ++g) {
        const auto dials = groups->Item(g)->Dials();
        for (Long d = 1; d <= dials->Count(); ++d) {
            const auto& dial = *dials->Item(d);
            // Dials with no description width have no box to compare.
            if (dial.ShortDescriptionWidth() <= 0) continue;
            const Long x = dial.ShortDescriptionX();
            const Long y = dial.ShortDescriptionY();
            // A tolerance of 64 per channel allows for JPEG loss. Each box needs over 20 ink
            // pixels and fewer than ink/10 + 5 differing ones, so a box with 300 ink pixels may
            // differ in at most 34.
            const BoxDifference box =
                CompareBox(published, picture, x, y, x + dial.ShortDescriptionWidth() - 1,
                           y + dial.ShortDescriptionHeight() - 1, 64);
            EXPECT_GT(box.ink, 20) << dial.ShortDescription();
            EXPECT_LT(box.differing, box.ink / 10 + 5) << dial.ShortDescription();
        }
    }
}

}  // namespace
}  // namespace dashboard::web
