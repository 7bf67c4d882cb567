// The example dashboard's web pages made through a hidden display window, as
// the editor's "/jpeg " run makes them.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "../display/display_test_support.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/web/display_canvas.h"
#include "platform/runtime/item_file.h"
#include "platform/stores/settings.h"
#include "support/source_tree.h"

namespace dashboard::web {
namespace {

namespace fs = std::filesystem;

class ExamplePagesTest : public display::testing::DisplayTest {
  protected:
    fs::path OpenExample() {
        const fs::path examples = test_support::ExamplesFolder();
        const fs::path folder = RootFolder() / "example";
        fs::copy(examples, folder, fs::copy_options::recursive);
        EXPECT_TRUE(OpenData(Doc(), (folder / "Example.dsh").string()));
        return folder;
    }
};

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
    EXPECT_NE(page.find(" href =\"Sites_dsh.htm\" target ='_self'"), std::string::npos);
    EXPECT_NE(page.find(" href =\"Defects.htm\" target ='_self'"), std::string::npos);
    EXPECT_EQ(ReadSetting(settings::kCompletedTo), "");
}

// The Pareto view with bars as categories: a picture for the whole chart and
// one per category, the bars and names linking to the category pictures.
TEST_F(ExamplePagesTest, ParetoCategoryPagesOfTheExample) {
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
    std::string page;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".htm") && name.find("Example") != std::string::npos) {
            page += platform::ReadFileBytes(entry.path().string());
        }
    }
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
        for (std::size_t at = page.find(link); at != std::string::npos; at = page.find(link, at + 1)) ++count;
        EXPECT_GE(count, 2u) << link;
    }
}

}  // namespace
}  // namespace dashboard::web
