// The Pareto tool box's rules without its widgets.
#include "dashboard/charts/pareto_toolbox.h"

#include <gtest/gtest.h>

#include "chart_test_support.h"

namespace dashboard::charts {
namespace {

// Type 0 sits alone in row 0, and types 1 to 6 fill rows 1 to 3 two to a row; cell (0, 1) holds
// the note and has no make type.
TEST(ParetoToolBoxGridTest, MakeTypesAndCellsCorrespond) {
    const std::pair<Long, GridCell> cells[] = {{0, {0, 0}}, {1, {1, 0}}, {2, {1, 1}}, {3, {2, 0}},
                                               {4, {2, 1}}, {5, {3, 0}}, {6, {3, 1}}};
    for (const auto& [type, cell] : cells) {
        EXPECT_EQ(SetRowColForReadCharts(type), cell) << type;
        EXPECT_EQ(MakeTypeOfCell(cell), type) << type;
    }
    EXPECT_EQ(MakeTypeOfCell({0, 1}), std::nullopt);  // the note
}

class ParetoToolBoxTest : public testing::ChartTest {
  protected:
    // Two named categories and a cleared modified flag; the model's callback counts redraws.
    void SetUp() override {
        ChartTest::SetUp();
        Doc().Pareto.intCategoryCount = 2;
        Doc().Pareto.strCategoryNames[0] = "Scratches";
        Doc().Pareto.strCategoryNames[1] = "Dents";
        Doc().blnModified = platform::kFalse;
        model_ = std::make_unique<ParetoToolBoxModel>(Doc(), [this] { ++redraws_; });
    }
    int redraws_ = 0;
    std::unique_ptr<ParetoToolBoxModel> model_;
};

// Each reaction writes its setting, marks the document modified and redraws exactly once.
TEST_F(ParetoToolBoxTest, EachReactionWritesMarksModifiedAndRedraws) {
    const std::vector<std::pair<std::string, std::function<void()>>> reactions = {
        {"grid", [&] { model_->GridSelected({2, 1}); }},
        {"sum off", [&] { model_->CountOrSum(false); }},
        {"charts", [&] { model_->CategoryChosen(2); }},
        {"causes", [&] { model_->BarsAreCharts(false); }},
    };
    for (const auto& [name, react] : reactions) {
        SCOPED_TRACE(name);
        Doc().blnModified = platform::kFalse;
        const int before = redraws_;
        react();
        EXPECT_NE(Doc().blnModified, 0);
        EXPECT_EQ(redraws_, before + 1);
    }
    EXPECT_EQ(Doc().Pareto.lngMakeType, 4);
    EXPECT_EQ(Doc().Pareto.blnSumValues, 0);
    EXPECT_EQ(Doc().Pareto.blnBarsAreCharts, 0);
    EXPECT_EQ(Doc().Pareto.intCategoryToShow, 0);  // causes reset the category shown
    model_->GridSelected({0, 1});                   // the note cell
    EXPECT_EQ(Doc().Pareto.lngMakeType, 4);
}

// A category to show beyond the count is reset to 0 and marks the document modified. The list
// starts with the no-category entry, then each name with its 1-based index; with no categories
// only the set-categories-first entry is shown.
TEST_F(ParetoToolBoxTest, ViewListsCategoriesAndLimits) {
    Doc().Pareto.intCategoryToShow = 5;  // beyond the count
    ParetoToolBoxView view = model_->SetDisplay();
    EXPECT_EQ(Doc().Pareto.intCategoryToShow, 0);
    EXPECT_NE(Doc().blnModified, 0);
    ASSERT_EQ(view.categories.size(), 3u);
    EXPECT_EQ(view.categories[0].first, kNoParticularCategory);
    EXPECT_EQ(view.categories[2], (std::pair<std::string, Integer>{"Dents", 2}));
    EXPECT_EQ(view.upperLimit, "Upper(Max) Limit unset");
    Doc().Pareto.intCategoryCount = 0;
    view = model_->SetDisplay();
    ASSERT_EQ(view.categories.size(), 1u);
    EXPECT_EQ(view.categories[0].first, kSetCategoriesFirst);
}

// After the answer 10, the answer abc is refused with a single prompt; manual limits stay off and
// no upper limit is stored.
TEST_F(ParetoToolBoxTest, LimitsTenThenAbcLeaveManualLimitsOff) {
    Messages().QueueText("10");
    Messages().QueueText("abc");
    model_->ManualLimitsTicked(true);  // equal limits: the questions instead
    EXPECT_EQ(Doc().Pareto.blnManualLimits, 0);
    EXPECT_EQ(Doc().Pareto.sngManualUpperLimit, 0);
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Messages().Messages()[0].prompt, "Please type in a number.");
    Messages().QueueText("12.5");
    Messages().QueueText("3");
    // SetLimits with 12.5 then 3 succeeds, and the view shows both values.
    EXPECT_TRUE(model_->SetLimits());
    EXPECT_NE(Doc().Pareto.blnManualLimits, 0);
    const ParetoToolBoxView view = model_->SetDisplay();
    EXPECT_EQ(view.upperLimit, "Upper(Max) Limit= 12.5");
    EXPECT_EQ(view.lowerLimit, "Lower(Min) Limit= 3");
}

// Backspace acts only after one category's charts have been chosen; it then returns to category
// bars and clears the chosen category.
TEST_F(ParetoToolBoxTest, BackspaceReturnsFromOneCategorysCharts) {
    EXPECT_FALSE(model_->Backspace());
    model_->CategoryChosen(1);
    EXPECT_TRUE(model_->Backspace());
    EXPECT_EQ(Doc().Pareto.blnBarsAreCharts, 0);
    EXPECT_EQ(Doc().Pareto.intCategoryToShow, 0);
}

}  // namespace
}  // namespace dashboard::charts
