/*
 * Builds the rows of the two Objective Groups dialogs from the document and turns the person's
 * choice into a result: the index of the group to remove, or the new group order as old indexes
 * that ReorderGroups takes. Each dialog works on its own copy of the rows, so dragging changes
 * only that copy until the caller reads OldIndexAt.
 */
#include "dashboard/editor/logic/group_dialogs.h"

#include <algorithm>

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/editor/logic/group_lists.h"
#include "platform/dialogs/message_service.h"

namespace dashboard::editor {

std::vector<GroupRow> GroupRowsOf(const DashboardDocument& document) {
    std::vector<GroupRow> rows;
    // Groups are listed 0 to intHighestGroup in turn, so each row starts at the position equal to
    // its group index.
    for (Integer g = 0; g <= document.intHighestGroup; ++g) {
        rows.push_back({document.ObjectiveGroups.at(static_cast<std::size_t>(g)).strName, g});
    }
    return rows;
}

bool frmBusObjsRemove::Ok(Integer selected) {
    if (selected < 0 || selected >= static_cast<Integer>(rows_.size())) {
        ShowMsgBox("Please select an objective group to remove.",
                   platform::message_box::kExclamation);
        return false;
    }
    blnCancel = false;
    // The group comes from the row data, not the position; blnCancel false tells the caller to act
    // on it.
    intBusObjToRemove = rows_[static_cast<std::size_t>(selected)].group;
    return true;
}

Integer frmBusObjOrder::Drop(Integer selected, Integer target) {
    const auto count = static_cast<Integer>(rows_.size());
    if (selected < 0 || selected >= count) return -1;
    const GroupRow row = rows_[static_cast<std::size_t>(selected)];
    rows_.erase(rows_.begin() + selected);
    if (target == kDropOnBorder) target = 0;
    const auto size = static_cast<Integer>(rows_.size());
    // The drop row was read before the row left the list: keep it in bounds.
    const Integer at =
        (target == kDropBelowRows || target > size) ? size : std::max<Integer>(target, 0);
    // With four rows, dragging row 1 to drop row 3 erases it (three left) and inserts at 3, the
    // end; a target of 5 lands at 3 as well.
    rows_.insert(rows_.begin() + at, row);
    return at;
}

std::vector<Integer> frmBusObjOrder::OldIndexAt() const {
    std::vector<Integer> old;
    // Reading the group of each row in its current order gives, for position i, the group that was
    // there before.
    for (const GroupRow& row : rows_) old.push_back(row.group);
    return old;
}

}  // namespace dashboard::editor
