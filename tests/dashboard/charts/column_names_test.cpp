// Names under the Comparator's columns and the Pareto chart's bars at the
// edges: pictures published at reduced sizes, and a damaged dashboard whose
// dial name is a megabyte long.
#include <memory>
#include <string>
#include <vector>

#include "chart_test_support.h"
#include "fitted_names.h"
#include "dashboard/charts/pareto.h"
#include "platform/runtime/text.h"

namespace dashboard::charts {
namespace {

using testing::ChartTest;
using testing::BrokenOnlyAtBlanks;
using testing::DialSpec;
using testing::FittedLines;

// The pictures of an image-size table: the full size and two reduced ones.
struct Picture {
    const char* factor;
    Long width;
    Long height;
};
constexpr Picture kPictures[] = {{"1", 1600, 1000}, {"0.7", 1120, 700}, {"0.4", 640, 400}};

// Forty dials: names with blanks, short names, and one long word.
const std::vector<std::string> kNames = {
    "Customer complaints per thousand orders",
    "R\xE9" "clamations clients par semaine",
    "Scrap rate of the rolled sheet",
    "Lead time",
    "Scrap",
    "Supercalifragilisticexpialidociousness",
    "Returns per customer per month",
    "Training hours per employee",
};
const std::string& NameOf(std::size_t dial) { return kNames[dial % kNames.size()]; }
bool HasBlank(const std::string& name) { return name.find(' ') != std::string::npos; }

enum class View { kComparator, kPareto };

class ColumnNamesTest : public ChartTest {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        std::vector<DialSpec> specs;
        for (std::size_t i = 0; i < 40; ++i) {
            specs.push_back({NameOf(i), 10.0 + i % 7, 30.0 + i % 5, 20.0 + i % 9});
        }
        AddDials(specs);
        for (std::size_t i = 0; i < 40; ++i) {
            Doc().Dial(static_cast<Integer>(i)).strDialName = NameOf(i);
            Doc().DialChartData[i] = testing::TextPointTable({{"1", "1", "a", "0", "", "", "", ""}});
        }
        Doc().Pareto.blnBarsAreCharts = platform::kTrue;
    }

    // The fitted names of the view drawn on `image` at the font factor, in
    // the installed fonts or with the suites' fixed metrics.
    std::vector<VerticalName> FittedNames(View view, platform::ImageSurface& image,
                                          const char* factor, bool installedFonts = true) {
        const std::string info = std::string("DrawPicture;v1;0;0;0;0;0;0;0;") + factor + ";";
        std::unique_ptr<clsChartObject> chart;
        if (view == View::kComparator) {
            chart = std::make_unique<clsComparator>();
        } else {
            auto pareto = std::make_unique<clsParetoDraw>();
            pareto->showMessage = [this](std::string_view text) { shown_.emplace_back(text); };
            chart = std::move(pareto);
        }
        Prepare(*chart, image);
        if (installedFonts) chart->measure = &gaugery::SurfaceTextMeasure();
        EXPECT_TRUE(chart->DrawForExternal(info));
        EXPECT_EQ(chart->ErrorCount(), 0);
        if (view == View::kComparator) return static_cast<clsComparator&>(*chart).Names();
        return static_cast<clsParetoDraw&>(*chart).Names();
    }
    std::vector<VerticalName> FittedNames(View view, const Picture& picture) {
        platform::ImageSurface image(picture.width, picture.height);
        return FittedNames(view, image, picture.factor);
    }
    std::vector<std::string> shown_;
};

std::string Joined(const VerticalName& fitted) {
    std::string joined;
    for (const std::string& line : FittedLines(fitted.lines)) joined += line;
    return joined;
}

// The Pareto chart orders its bars by height; its names are found by text.
std::string FittedNameOf(const std::vector<VerticalName>& names, const std::string& name) {
    for (const VerticalName& fitted : names) {
        if (Joined(fitted) == name) return fitted.lines;
    }
    return "(not drawn)";
}

// A reduced picture is the full-size one made smaller: a name the full-size
// picture breaks between words is broken between words at every reduced
// size too; a name without a blank that cannot fit still breaks anywhere.
TEST_F(ColumnNamesTest, EveryPictureBreaksNamesBetweenWordsWhereTheFullSizeOneDoes) {
    for (const View view : {View::kComparator, View::kPareto}) {
        const char* viewName = view == View::kComparator ? "Comparator" : "Pareto";
        const std::vector<VerticalName> full = FittedNames(view, kPictures[0]);
        ASSERT_EQ(full.size(), 40u) << viewName;
        for (const Picture& picture : kPictures) {
            const std::vector<VerticalName> names = FittedNames(view, picture);
            ASSERT_EQ(names.size(), 40u) << viewName << " " << picture.factor;
            for (const std::string& name : kNames) {
                const std::string fitted = FittedNameOf(names, name);
                const std::string fullSize = FittedNameOf(full, name);
                const std::string where = std::string(viewName) + " at " + picture.factor + ": " + fitted;
                if (HasBlank(name)) {
                    // Each of these names fits between words at full size.
                    EXPECT_TRUE(BrokenOnlyAtBlanks(fullSize)) << viewName << " full size: " << fullSize;
                    EXPECT_TRUE(BrokenOnlyAtBlanks(fitted)) << where;
                } else if (name.size() > 20) {
                    EXPECT_GT(FittedLines(fitted).size(), 1u) << where;  // no blank: anywhere
                } else {
                    EXPECT_EQ(fitted, name + "_") << where;
                }
            }
        }
    }
}

// A damaged dashboard's dial name of a megabyte of words is fitted and drawn
// as its shown part (its first 64K characters, as every drawn text) without
// an error: on a small picture its block is wider than a 16-bit number
// holds. The other columns and names are drawn as ever.
TEST_F(ColumnNamesTest, AMegabyteNameIsFittedAndDrawnAsItsShownPart) {
    std::string name;
    while (name.size() < (std::size_t{1} << 20)) name += "rolled sheet scrap ";
    Model().BusinessObjectives()->Item(1)->Dials()->Item(1)->SetShortDescription(name);
    Doc().Dial(0).strDialName = name;
    const std::string shown = platform::Trim(name.substr(0, 65536));
    for (const View view : {View::kComparator, View::kPareto}) {
        const char* viewName = view == View::kComparator ? "Comparator" : "Pareto";
        platform::ImageSurface image(640, 400);
        const std::vector<VerticalName> names = FittedNames(view, image, "1", false);
        ASSERT_EQ(names.size(), 40u) << viewName;
        EXPECT_EQ(FittedNameOf(names, shown).substr(0, 13), "rolled sheet ") << viewName;
        EXPECT_EQ(FittedNameOf(names, kNames[3]), "Lead time_") << viewName;
        EXPECT_TRUE(Messages().Messages().empty()) << viewName;
        EXPECT_TRUE(shown_.empty()) << viewName;
    }
    const auto& dial = *Model().BusinessObjectives()->Item(1)->Dials()->Item(1);
    EXPECT_GT(dial.ShortDescriptionWidth(), 32767);
    EXPECT_GT(dial.ShortDescriptionHeight(), 0);
}

}  // namespace
}  // namespace dashboard::charts
