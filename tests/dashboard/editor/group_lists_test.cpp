/*
 * Exercises GroupLists, the per-group row lists that mirror a DashboardDocument's dials. Adding a
 * file creates a dial, dropping selected rows moves dials between or within lists, and removal
 * takes dials out of use; each change is expected to renumber intOrderInGroup and mark the
 * document modified. ExpectInStep is the shared check: for every list, the document's dials of
 * that group equal the list's dials in row order, each numbered by its row, and no message was
 * shown. RemoveBusinessGroup and ReorderGroups are checked directly on the document. Fill has to
 * run again after intHighestGroup changes so that the lists match the groups.
 */
#include "dashboard/editor/logic/group_lists.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/dialogs/message_service.h"
#include "support/isolated_environment.h"

namespace dashboard::editor {
namespace {

// Returns the same values for every file, so a test steers AddFileByGraphRule only through
// maxGType and title.
class FakeCharts : public ChartTitleSource {
  public:
    Integer ReadMaxGType(const std::string&) override { return maxGType; }
    std::optional<std::string> ReadTitle(const std::string&, Integer) override { return title; }
    Integer maxGType = 0;
    std::optional<std::string> title;
};

class GroupListsTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        // A fresh recorder for each test, so ExpectInStep's empty-message check sees only this
        // test's prompts.
        messages = std::make_shared<platform::RecordingMessageService>();
        platform::InstallMessageService(messages);
        document.InitVars();
        document.intHighestGroup = 2;
        // Fill runs after the highest group is set to 2, so the fixture starts with three empty
        // lists, one for each of groups 0..2.
        lists.Fill();
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }
    // Adds files "<g><n>.kvf" to group g.
    std::vector<Integer> Add(Integer g, std::initializer_list<const char*> names) {
        std::vector<Integer> dials;
        for (const char* name : names)
            dials.push_back(lists.AddFileToBusinessGroup(g, name, 0, nullptr));
        return dials;
    }
    void Select(Integer g, std::initializer_list<int> rows, Integer current) {
        // at() throws for a row outside the list instead of writing past it; currentRow is set on
        // its own and does not have to be one of the selected rows.
        for (int row : rows) lists.List(g).rows.at(static_cast<std::size_t>(row)).selected = true;
        lists.List(g).currentRow = current;
    }
    std::vector<std::string> Names(Integer g) const {
        std::vector<std::string> names;
        for (Integer d : lists.DialsOf(g)) names.push_back(document.Dial(d).strFileName);
        return names;
    }
    // The document agrees with the lists: every row's dial is in use, in
    // that group, numbered by its row.
    void ExpectInStep() const {
        for (Integer g = 0; g < static_cast<Integer>(lists.Count()); ++g) {
            const auto dials = lists.DialsOf(g);
            EXPECT_EQ(document.GetDialsOfGroup(g), dials) << "group " << g;
            for (std::size_t i = 0; i < dials.size(); ++i) {
                EXPECT_EQ(document.Dial(dials[i]).intOrderInGroup, static_cast<Integer>(i));
            }
        }
        EXPECT_TRUE(messages->Messages().empty());
    }

    DashboardDocument document;
    GroupLists lists{document};
    std::shared_ptr<platform::RecordingMessageService> messages;
};

TEST_F(GroupListsTest, AddedFilesBecomeDialsInListOrderAndMarkTheDocument) {
    Add(0, {"a.kvf", "b.kvf"});
    Add(1, {"c.dsh"});
    EXPECT_EQ(Names(0), (std::vector<std::string>{"a.kvf", "b.kvf"}));
    EXPECT_EQ(Names(1), (std::vector<std::string>{"c.dsh"}));
    EXPECT_NE(document.blnModified, platform::kFalse);
    ExpectInStep();
}

TEST_F(GroupListsTest, GraphRuleAddsTheRangesGraphAsAsked) {
    FakeCharts charts;
    charts.maxGType = 1;
    struct Case {
        Long option;
        std::vector<Integer> gtypes;
    };
    // With maxGType 1, option 0 is expected to add one dial of graph type 0, option 1 one dial of
    // type 1, and option 2 one dial for each type 0..1, in that order.
    for (const Case& c : {Case{0, {0}}, Case{1, {1}}, Case{2, {0, 1}}}) {
        // Clearing the rows and re-initialising the document gives each option an empty group 0,
        // so the graph types come from this call alone.
        lists.List(0).rows.clear();
        document.InitVars();
        document.intHighestGroup = 2;
        lists.Fill();
        lists.AddFileByGraphRule(0, "r.kvf", c.option, &charts);
        std::vector<Integer> gtypes;
        for (Integer d : lists.DialsOf(0)) gtypes.push_back(document.Dial(d).intGType);
        EXPECT_EQ(gtypes, c.gtypes) << c.option;
    }
    // After the last case (option 2), the second dial, the one of type 1, is listed with the
    // "RANGE> " prefix before its file name.
    EXPECT_EQ(lists.FileNameForListFromDial(lists.DialsOf(0)[1]), "RANGE> r.kvf");
}

TEST_F(GroupListsTest, ListTextsCutAtEverySeparatorUnlessFullNamesAreShown) {
    // Backslash, slash and colon each count as a separator: only the text after the last one is
    // shown.
    const auto dials = Add(0, {"sub\\a.kvf", "/home/x/b.kvf", "C:c.kvf"});
    EXPECT_EQ(lists.FileNameForListFromDial(dials[0]), "a.kvf");
    EXPECT_EQ(lists.FileNameForListFromDial(dials[1]), "b.kvf");
    EXPECT_EQ(lists.FileNameForListFromDial(dials[2]), "c.kvf");
    lists.fullFileNames = true;
    EXPECT_EQ(lists.FileNameForListFromDial(dials[1]), "/home/x/b.kvf");
    // The second argument asks for the short form even while fullFileNames is set.
    EXPECT_EQ(lists.FileNameForListFromDial(dials[1], true), "b.kvf");
}

TEST_F(GroupListsTest, DropAppendsBelowTheRowsAndInsertsAtTheTopOnTheBorder) {
    Add(0, {"a", "b", "c"});
    Add(1, {"x", "y"});
    // Rows 0 and 2 (a and c) are selected, with row 2 as the current row.
    Select(0, {0, 2}, 2);
    EXPECT_EQ(lists.DropMovedRows(0, 1, kDropBelowRows), DropOutcome::kMoved);
    // Each moved row goes in at the same place: appended in order here.
    EXPECT_EQ(Names(0), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Names(1), (std::vector<std::string>{"x", "y", "a", "c"}));
    // The target's current row follows the last moved row: x, y, a, c puts c at row 3.
    EXPECT_EQ(lists.List(1).currentRow, 3);
    Select(1, {0}, 0);
    // kDropOnBorder inserts at the top of list 0, so x lands before b.
    lists.DropMovedRows(1, 0, kDropOnBorder);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"x", "b"}));
    ExpectInStep();
}

TEST_F(GroupListsTest, RowsInsertedAtOneRowLandInReverseOrder) {
    Add(0, {"a", "b"});
    Add(1, {"x", "y"});
    Select(0, {0, 1}, 1);
    // Each moved row is inserted at row 1 in turn; b goes in after a and pushes a down, giving x,
    // b, a, y.
    lists.DropMovedRows(0, 1, 1);
    EXPECT_EQ(Names(1), (std::vector<std::string>{"x", "b", "a", "y"}));
    ExpectInStep();
}

TEST_F(GroupListsTest, OneRowDroppedOnItselfMovesNothing) {
    Add(0, {"a", "b"});
    document.blnModified = platform::kFalse;
    Select(0, {1}, 1);
    // A single selected row dropped on its own row reports kNothingToMove and leaves blnModified
    // clear.
    EXPECT_EQ(lists.DropMovedRows(0, 0, 1), DropOutcome::kNothingToMove);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(document.blnModified, platform::kFalse);
}

TEST_F(GroupListsTest, AMoveWithinOneListPastItsNewEndStaysWithinBounds) {
    Add(0, {"a", "b", "c", "d"});
    Select(0, {0, 1}, 1);
    // Row 3 is past the end once the two rows are out: they go to the end.
    lists.DropMovedRows(0, 0, 3);
    // With a and b out, the list holds c and d, so target 3 lies past the end; a and b go to the
    // end in their old order.
    EXPECT_EQ(Names(0), (std::vector<std::string>{"c", "d", "a", "b"}));
    ExpectInStep();
}

TEST_F(GroupListsTest, EverySelectedRowMovesEvenMoreThanAHundredAndOne) {
    // Only groups 0 and 1 here, so Fill builds two lists.
    document.intHighestGroup = 1;
    lists.Fill();
    for (int i = 0; i < 150; ++i)
        lists.AddFileToBusinessGroup(0, "f" + std::to_string(i), 0, nullptr);
    for (auto& row : lists.List(0).rows) row.selected = true;
    // All 150 rows are selected, more than the hundred and one in the test name, and every one is
    // expected to arrive in list 1.
    lists.DropMovedRows(0, 1, kDropBelowRows);
    EXPECT_EQ(lists.List(0).rows.size(), 0u);
    EXPECT_EQ(lists.List(1).rows.size(), 150u);
    ExpectInStep();
}

TEST_F(GroupListsTest, RemovingFilesTakesTheirDialsOutAndMarksTheDocument) {
    const auto dials = Add(0, {"a", "b", "c"});
    document.blnModified = platform::kFalse;
    Select(0, {0, 2}, 2);
    // Rows a and c are removed; their dials go out of use, and b becomes row 0.
    lists.RemoveSelectedRows(0);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"b"}));
    EXPECT_FALSE(document.IsDialInUse(dials[0]));
    EXPECT_FALSE(document.IsDialInUse(dials[2]));
    EXPECT_NE(document.blnModified, platform::kFalse);
    // Nothing selected: nothing removed, nothing marked.
    document.blnModified = platform::kFalse;
    lists.RemoveSelectedRows(0);
    EXPECT_EQ(document.blnModified, platform::kFalse);
}

TEST_F(GroupListsTest, GenerateDialsOrderReportsRowsOutOfStep) {
    const auto dials = Add(0, {"a", "b"});
    // The document is put out of step with the lists on purpose: dial 0 is no longer in use, and
    // dial 1 claims group 2 while its row is in group 0. GenerateDialsOrder is expected to show
    // one message for each, in row order.
    document.Dial(dials[0]).blnInUse = platform::kFalse;
    document.Dial(dials[1]).intGroup = 2;
    lists.GenerateDialsOrder();
    const auto shown = messages->Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt, "Generating dials order - invalid dial index");
    EXPECT_EQ(shown[1].prompt, "generating dials order - wrong business group");
}

TEST_F(GroupListsTest, RemovingAGroupMovesTheLaterGroupsUp) {
    document.Group(0).strName = "A";
    document.Group(1).strName = "B";
    document.Group(2).strName = "C";
    const auto a = Add(0, {"a"});
    const auto b = Add(1, {"b"});
    const auto c = Add(2, {"c"});
    // Removing group 1 moves group 2 down to index 1 and lowers intHighestGroup by one; the dial
    // of the removed group goes out of use.
    RemoveBusinessGroup(document, 1);
    EXPECT_EQ(document.intHighestGroup, 1);
    EXPECT_EQ(document.Group(1).strName, "C");
    EXPECT_FALSE(document.IsDialInUse(b[0]));
    EXPECT_EQ(document.Dial(b[0]).intGroup, 1);  // the slot keeps its old number
    // The dial of former group 2 is renumbered to 1 along with its group, while group 0's dial is
    // untouched.
    EXPECT_EQ(document.Dial(c[0]).intGroup, 1);
    EXPECT_EQ(document.Dial(a[0]).intGroup, 0);
}

TEST_F(GroupListsTest, RemovingTheOnlyGroupLeavesNone) {
    document.intHighestGroup = 0;
    // Removing the only group gives -1, the no-group value, and Fill then builds no lists.
    RemoveBusinessGroup(document, 0);
    EXPECT_EQ(document.intHighestGroup, -1);
    lists.Fill();
    EXPECT_EQ(lists.Count(), 0u);
}

TEST_F(GroupListsTest, ReorderingMovesEveryDialWithItsGroup) {
    document.Group(0).strName = "A";
    document.Group(1).strName = "B";
    document.Group(2).strName = "C";
    const auto a = Add(0, {"a"});
    const auto c = Add(2, {"c1", "c2"});
    // The vector gives the old index at each new position: {2, 0, 1} puts old group 2 first, then
    // 0, then 1. Dials follow their groups and keep their order within them, so c1 stays before
    // c2.
    ReorderGroups(document, {2, 0, 1});
    EXPECT_EQ(document.Group(0).strName, "C");
    EXPECT_EQ(document.Group(1).strName, "A");
    EXPECT_EQ(document.Group(2).strName, "B");
    EXPECT_EQ(document.GetDialsOfGroup(0), c);
    EXPECT_EQ(document.GetDialsOfGroup(1), a);
}

}  // namespace
}  // namespace dashboard::editor
