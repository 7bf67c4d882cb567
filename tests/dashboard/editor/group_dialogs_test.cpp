/*
 * Checks the two group dialogs built over a DashboardDocument. The removal dialog records the
 * chosen group index behind a cancel flag. The ordering dialog turns drops into a list of old
 * indices, which ReorderGroups then applies to groups and their dials. Each test starts from three
 * groups named A, B and C, with a recording message service installed so prompts can be checked
 * without showing anything.
 */
#include "dashboard/editor/logic/group_dialogs.h"

#include <gtest/gtest.h>

#include <memory>

#include "dashboard/editor/logic/group_lists.h"
#include "platform/dialogs/message_service.h"
#include "support/isolated_environment.h"

namespace dashboard::editor {
namespace {

class GroupDialogsTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        // The recorder is installed before any dialog is built so that prompts land in it;
        // TearDown installs nullptr so no later test sees this fixture's recorder.
        platform::InstallMessageService(messages);
        document.InitVars();
        document.intHighestGroup = 2;
        // 'A' + g for g = 0..2 gives the names A, B and C, which the dialogs are expected to list
        // with indices 0, 1 and 2.
        for (Integer g = 0; g <= 2; ++g) document.Group(g).strName = std::string(1, 'A' + g);
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }

    DashboardDocument document;
    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
};

TEST_F(GroupDialogsTest, BothDialogsListTheGroupsWithTheirIndices) {
    const std::vector<GroupRow> expected{{"A", 0}, {"B", 1}, {"C", 2}};
    EXPECT_EQ(frmBusObjsRemove(document).Rows(), expected);
    EXPECT_EQ(frmBusObjOrder(document).Rows(), expected);
    // A highest group of -1 means the document has no groups, so the removal dialog lists no rows.
    document.intHighestGroup = -1;
    EXPECT_TRUE(frmBusObjsRemove(document).Rows().empty());
}

TEST_F(GroupDialogsTest, RemovingNeedsASelection) {
    frmBusObjsRemove dialog(document);
    EXPECT_TRUE(dialog.blnCancel);
    EXPECT_EQ(dialog.intBusObjToRemove, -1);
    // -1 stands for no selected row: Ok refuses, records one exclamation prompt and leaves
    // blnCancel set and intBusObjToRemove at -1.
    EXPECT_FALSE(dialog.Ok(-1));
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0].prompt, "Please select an objective group to remove.");
    EXPECT_EQ(messages->Messages()[0].buttons, platform::message_box::kExclamation);
    EXPECT_TRUE(dialog.blnCancel);
    EXPECT_TRUE(dialog.Ok(1));
    EXPECT_FALSE(dialog.blnCancel);
    EXPECT_EQ(dialog.intBusObjToRemove, 1);
    // Cancel sets blnCancel again even after a successful Ok, so callers must check the flag
    // rather than the stored index.
    dialog.Cancel();
    EXPECT_TRUE(dialog.blnCancel);
}

struct DropCase {
    Integer selected;
    Integer target;
    std::vector<Integer> order;  // old index at each new position
    // The row that Drop reports for the moved entry, or -1 when nothing is selected.
    Integer landsAt;
};

class GroupOrderDrops : public GroupDialogsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(GroupOrderDrops, MoveTheSelectedRow) {
    const DropCase& c = GetParam();
    frmBusObjOrder dialog(document);
    EXPECT_EQ(dialog.Drop(c.selected, c.target), c.landsAt);
    EXPECT_EQ(dialog.OldIndexAt(), c.order);
    // Dropping alone never accepts the dialog: blnCancel stays set until Ok is called.
    EXPECT_TRUE(dialog.blnCancel);
}

// Each case starts from A, B, C. For example, moving row 0 to target 2 leaves only two rows once
// row 0 is out, so 2 is past the end; the row lands last at 2, giving the order {1, 2, 0}.
INSTANTIATE_TEST_SUITE_P(
    Table, GroupOrderDrops,
    ::testing::Values(DropCase{2, 0, {2, 0, 1}, 0},               // on a row: takes it
                      DropCase{0, kDropBelowRows, {1, 2, 0}, 2},  // below the rows: the end
                      DropCase{2, kDropOnBorder, {2, 0, 1}, 0},   // outside the rows: first
                      DropCase{0, 2, {1, 2, 0}, 2},               // past the new end: the end
                      DropCase{1, 1, {0, 1, 2}, 1},               // on itself: no change
                      DropCase{-1, 0, {0, 1, 2}, -1}));           // nothing selected

TEST_F(GroupDialogsTest, AnOrderTakenMovesTheDialsWithTheirGroups) {
    // The dial of group 2 is added first, so the check below follows it by group, not by dial
    // index.
    const Integer c = document.AddDial("c.kvf", 2);
    const Integer a = document.AddDial("a.kvf", 0);
    frmBusObjOrder dialog(document);
    // Row 2 dropped on row 0 gives {2, 0, 1}: after ReorderGroups, group C is first, its dial
    // moves to group 0, the dial of old group 0 moves to group 1, and the document is marked
    // modified.
    dialog.Drop(2, 0);
    dialog.Ok();
    EXPECT_FALSE(dialog.blnCancel);
    ReorderGroups(document, dialog.OldIndexAt());
    EXPECT_EQ(document.Group(0).strName, "C");
    EXPECT_EQ(document.Dial(c).intGroup, 0);
    EXPECT_EQ(document.Dial(a).intGroup, 1);
    EXPECT_NE(document.blnModified, platform::kFalse);
}

}  // namespace
}  // namespace dashboard::editor
