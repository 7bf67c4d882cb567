#pragma once
// The two small dialogs of the Objective Groups menu as plain data: choosing
// the group to remove (frmBusObjsRemove) and putting the groups in a new
// order by dragging rows (frmBusObjOrder). Their windows only show the rows
// and hand over the person's choice.
#include <string>
#include <vector>

#include "dashboard/core/dashboard_document.h"

namespace dashboard::editor {

// One row of either dialog: the group's name, the group's index as row data.
struct GroupRow {
    std::string name;
    Integer group = 0;

    bool operator==(const GroupRow&) const = default;
};

// The groups 0 to the highest group index, in that order.
std::vector<GroupRow> GroupRowsOf(const DashboardDocument& document);

class frmBusObjsRemove {
  public:
    explicit frmBusObjsRemove(const DashboardDocument& document) : rows_(GroupRowsOf(document)) {}

    const std::vector<GroupRow>& Rows() const { return rows_; }
    // OK with the selected position (-1: none). Without a selection the
    // person is asked to choose and the dialog stays (false).
    bool Ok(Integer selected);
    void Cancel() { blnCancel = true; }

    bool blnCancel = true;
    Integer intBusObjToRemove = -1;

  private:
    std::vector<GroupRow> rows_;
};

class frmBusObjOrder {
  public:
    explicit frmBusObjOrder(const DashboardDocument& document) : rows_(GroupRowsOf(document)) {}

    const std::vector<GroupRow>& Rows() const { return rows_; }
    // Moves row `selected` to the drop row `target` as the list reports it
    // (-1 on the border: the top; -2 below the rows: the end). Returns the
    // row's new position, or -1 when no row was selected.
    Integer Drop(Integer selected, Integer target);
    void Ok() { blnCancel = false; }

    // Position i of the new order holds the group that was at OldIndexAt()[i].
    std::vector<Integer> OldIndexAt() const;

    bool blnCancel = true;

  private:
    std::vector<GroupRow> rows_;
};

}  // namespace dashboard::editor
