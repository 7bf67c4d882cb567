/*
 * Keeps one list of rows per objective group, each row naming a dial slot, and applies edits to
 * the lists and the document together: adding chart files as dials, moving selected rows between
 * lists, removing rows, and numbering each dial's order in its group from its row position. Fill
 * builds the lists from the document and must run before any call that reaches a group's list,
 * since List goes through at. RemoveBusinessGroup and ReorderGroups change the document alone and
 * leave the lists as they were.
 */
#include "dashboard/editor/logic/group_lists.h"

#include <algorithm>

#include "dashboard/core/chart_file_updates.h"
#include "dashboard/core/msg_input_boxes.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace dashboard::editor {
namespace {

// Put before rows whose dial has a nonzero intGType, the ranges graph.
constexpr std::string_view kRangePrefix = "RANGE> ";

std::string NameAfterLastSeparator(const std::string& path) {
    // Backslash, slash and a drive colon all cut: "C:\dir\a.cht" gives "a.cht"; a name with none
    // of them comes back whole.
    const std::size_t cut = path.find_last_of("\\/:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Takes a dial off the dashboard by clearing its in-use flag and dropping its chart data; its
// other fields stay in the slot.
void LeaveDashboard(DashboardDocument& document, Integer dial) {
    document.Dial(dial).blnInUse = platform::kFalse;
    document.DialChartData.at(static_cast<std::size_t>(dial)) = nullptr;
}

}  // namespace

void GroupLists::Fill() {
    lists_.clear();
    // A group without dials still gets an empty list, so list index and group index stay equal.
    for (Integer g = 0; g <= document_.intHighestGroup; ++g) {
        GroupList list;
        for (Integer dial : document_.GetDialsOfGroup(g)) list.rows.push_back({dial, false});
        lists_.push_back(std::move(list));
    }
}

std::vector<Integer> GroupLists::DialsOf(Integer g) const {
    std::vector<Integer> dials;
    for (const ListRow& row : List(g).rows) dials.push_back(row.dial);
    return dials;
}

std::string GroupLists::FileNameForListFromDial(Integer dial, bool forceNameWithoutPath) const {
    const DialRecord& record = document_.Dial(dial);
    std::string text = record.intGType != 0 ? std::string(kRangePrefix) : std::string();
    const bool whole = fullFileNames && !forceNameWithoutPath;
    return text + (whole ? record.strFileName : NameAfterLastSeparator(record.strFileName));
}

Integer GroupLists::AddFileToBusinessGroup(Integer g, std::string_view file, Integer gtype,
                                           ChartTitleSource* charts) {
    const Integer dial = document_.AddDial(file, g);
    // A full table adds no row and leaves the document unmarked.
    if (dial < 0) return -1;
    document_.Dial(dial).intGType = gtype;
    List(g).rows.push_back({dial, false});
    // The title is only looked for with a reader and an existing file; otherwise the dial keeps
    // the name AddDial gave it.
    if (charts && FileExists(file)) {
        if (auto title = charts->ReadTitle(std::string(file), gtype)) {
            document_.Dial(dial).strDialName = platform::Trim(*title);
        }
    }
    document_.blnModified = platform::kTrue;
    // Renumbering after the push gives the new dial the last order in its group.
    GenerateDialsOrder();
    return dial;
}

void GroupLists::AddFileByGraphRule(Integer g, std::string_view file, Long rangesOption,
                                    ChartTitleSource* charts) {
    Integer highest = 0;
    if (rangesOption != 0 && charts) highest = charts->ReadMaxGType(std::string(file));
    // With rangesOption 2 and a chart whose highest graph is 1, two dials are added, main then
    // ranges; with no reader or rangesOption 0, highest stays 0 and one main dial is added.
    if (highest == 0) {
        AddFileToBusinessGroup(g, file, 0, charts);
    } else if (rangesOption == 1) {
        AddFileToBusinessGroup(g, file, 1, charts);
    } else {
        AddFileToBusinessGroup(g, file, 0, charts);
        AddFileToBusinessGroup(g, file, 1, charts);
    }
}

DropOutcome GroupLists::DropMovedRows(Integer source, Integer target, Integer dropRow) {
    GroupList& from = List(source);
    std::vector<Integer> moved;
    // Dials are collected in row order before any row is erased, since erasing shifts the row
    // indexes.
    for (const ListRow& row : from.rows) {
        if (row.selected) moved.push_back(row.dial);
    }
    if (dropRow == kDropOnBorder) dropRow = 0;
    // The current row is compared here, not the selected row: one selected row dropped on its own
    // list's current row counts as no move.
    if (moved.empty() || (source == target && moved.size() == 1 && from.currentRow == dropRow)) {
        return DropOutcome::kNothingToMove;
    }
    std::erase_if(from.rows, [](const ListRow& row) { return row.selected; });
    GroupList& to = List(target);
    Integer last = -1;
    for (Integer dial : moved) {
        const auto size = static_cast<Integer>(to.rows.size());
        // Each dial is inserted at the same drop row, so A and B dropped at row 2 end as B at 2
        // and A at 3; the size is read on each pass because every insert grows the list.
        const Integer at = (dropRow == kDropBelowRows || dropRow > size) ? size : dropRow;
        to.rows.insert(to.rows.begin() + at, ListRow{dial, false});
        // Only the group changes here; intOrderInGroup is set by GenerateDialsOrder below.
        document_.Dial(dial).intGroup = target;
        last = at;
    }
    // The last insert position becomes the target's current row; a source list that lost its rows
    // to another list has none.
    to.currentRow = last;
    if (source != target) from.currentRow = -1;
    document_.blnModified = platform::kTrue;
    GenerateDialsOrder();
    return DropOutcome::kMoved;
}

void GroupLists::RemoveSelectedRows(Integer g) {
    GroupList& list = List(g);
    bool removed = false;
    // Walking from the end keeps the indexes of rows not yet visited valid while erasing.
    for (auto row = list.rows.size(); row-- > 0;) {
        if (!list.rows[row].selected) continue;
        LeaveDashboard(document_, list.rows[row].dial);
        list.rows.erase(list.rows.begin() + static_cast<std::ptrdiff_t>(row));
        removed = true;
    }
    // With nothing selected, the current row and the modified flag stay as they were.
    if (!removed) return;
    list.currentRow = -1;
    document_.blnModified = platform::kTrue;
}

void GroupLists::GenerateDialsOrder() {
    using platform::message_box::kExclamation;
    // Each row is checked against the document; a bad row is reported and keeps its old order
    // number while the other rows still get theirs.
    for (std::size_t g = 0; g < lists_.size(); ++g) {
        const auto& rows = lists_[g].rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            DialRecord& dial = document_.Dial(rows[i].dial);
            if (dial.blnInUse == platform::kFalse) {
                ShowMsgBox("Generating dials order - invalid dial index", kExclamation);
            } else if (dial.intGroup != static_cast<Integer>(g)) {
                ShowMsgBox("generating dials order - wrong business group", kExclamation);
            } else {
                dial.intOrderInGroup = static_cast<Integer>(i);
            }
        }
    }
}

void RemoveBusinessGroup(DashboardDocument& document, Integer g) {
    // Dials of g leave the dashboard first; their intGroup stays g, which is not above g, so the
    // renumbering below passes them by.
    for (Integer d = 0; d <= document.intHighestDial; ++d) {
        if (document.Dial(d).intGroup == g) LeaveDashboard(document, d);
    }
    // With groups 0 to 3 and g 1, slots 1 and 2 take groups 2 and 3; slot 3 keeps a copy until
    // intHighestGroup drops to 2.
    for (Integer i = g; i < document.intHighestGroup; ++i) {
        document.Group(i) = document.Group(static_cast<Integer>(i + 1));
    }
    --document.intHighestGroup;
    for (Integer d = 0; d <= document.intHighestDial; ++d) {
        if (document.Dial(d).intGroup > g) --document.Dial(d).intGroup;
    }
    document.blnModified = platform::kTrue;
}

void ReorderGroups(DashboardDocument& document, const std::vector<Integer>& oldIndexAt) {
    // A copy is taken because the loop overwrites slots it may still have to read: with oldIndexAt
    // {2, 0, 1}, slot 0 takes group 2 before slot 2 is read.
    const auto groups = document.ObjectiveGroups;
    std::vector<Integer> oldGroupOfDial;
    // Old groups are recorded first so a dial moved in an earlier pass is not matched again by a
    // later j.
    for (Integer d = 0; d <= document.intHighestDial; ++d) {
        oldGroupOfDial.push_back(document.Dial(d).intGroup);
    }
    for (std::size_t i = 0; i < oldIndexAt.size(); ++i) {
        const Integer j = oldIndexAt[i];
        document.Group(static_cast<Integer>(i)) = groups.at(static_cast<std::size_t>(j));
        for (std::size_t d = 0; d < oldGroupOfDial.size(); ++d) {
            if (oldGroupOfDial[d] == j)
                document.Dial(static_cast<Integer>(d)).intGroup = static_cast<Integer>(i);
        }
    }
    document.blnModified = platform::kTrue;
}

}  // namespace dashboard::editor
