#pragma once
// The objective groups' file lists of the editor window as plain data, kept
// in step with the document: one list per group, one row per dial (the row
// holds the dial's slot), with the rows' selection and the current row that
// the window mirrors. Adding files, moving rows between lists, removing
// rows and groups, reordering groups and numbering the dials in list order
// all happen here; the window only shows the result.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/core/dashboard_document.h"

namespace dashboard::editor {

// What adding a chart file asks of the chart reader; absent when the reader
// library is not available (then every file counts as one graph, untitled).
class ChartTitleSource {
  public:
    virtual ~ChartTitleSource() = default;
    // The chart's highest graph index: 1 with a ranges graph, else 0.
    virtual Integer ReadMaxGType(const std::string& path) = 0;
    // The title of graph `gtype`; nothing when it cannot be read.
    virtual std::optional<std::string> ReadTitle(const std::string& path, Integer gtype) = 0;
};

struct ListRow {
    Integer dial = 0;
    bool selected = false;

    bool operator==(const ListRow&) const = default;
};

struct GroupList {
    std::vector<ListRow> rows;
    Integer currentRow = -1;
};

// The drop row as the list reports it: -1 on the list's border, -2 below the
// last row, else a row.
inline constexpr Integer kDropOnBorder = -1;
inline constexpr Integer kDropBelowRows = -2;

enum class DropOutcome { kMoved, kNothingToMove };

class GroupLists {
  public:
    explicit GroupLists(DashboardDocument& document) : document_(document) {}

    // --- Building from the document -----------------------------------------
    // One list per group 0 to the highest group index, rows in display order.
    void Fill();
    std::size_t Count() const { return lists_.size(); }
    GroupList& List(Integer g) { return lists_.at(static_cast<std::size_t>(g)); }
    const GroupList& List(Integer g) const { return lists_.at(static_cast<std::size_t>(g)); }
    std::vector<Integer> DialsOf(Integer g) const;

    // List texts show whole paths while this is on.
    bool fullFileNames = false;
    // "RANGE> " before a ranges graph, then the stored file name, cut after
    // its last "\", "/" or ":" unless whole paths are wanted (and not
    // `forceNameWithoutPath`). Error 9 outside 0 to 300.
    std::string FileNameForListFromDial(Integer dial, bool forceNameWithoutPath = false) const;

    // --- Editing --------------------------------------------------------------
    // Adds one file as a dial of group g showing graph `gtype`, with its row;
    // names it after the chart's title when the file exists and the title
    // reads. Marks the document modified. The new slot, or -1 when the table
    // is full (after the document's message).
    Integer AddFileToBusinessGroup(Integer g, std::string_view file, Integer gtype,
                                   ChartTitleSource* charts);
    // Adds a file by the graph rule of `rangesOption` (0 main graph, 1 the
    // ranges graph where there is one, 2 both).
    void AddFileByGraphRule(Integer g, std::string_view file, Long rangesOption,
                            ChartTitleSource* charts);

    // Moves every selected row of `source` to `target` at `dropRow`: one row
    // dropped back on itself moves nothing. Rows are inserted one after the
    // other at the same row (so they land in reverse order), never past the
    // end of the list. Marks the document modified.
    DropOutcome DropMovedRows(Integer source, Integer target, Integer dropRow);
    // Removes the selected rows of group g; their dials leave the dashboard.
    // Marks the document modified when a row was removed.
    void RemoveSelectedRows(Integer g);

    // Numbers the dials of every group in the order of their rows; reports
    // rows whose dial is not in use or not in that group.
    void GenerateDialsOrder();

  private:
    DashboardDocument& document_;
    std::vector<GroupList> lists_;
};

// Removes group g and its dials; later groups and their dials move up.
void RemoveBusinessGroup(DashboardDocument& document, Integer g);
// Puts the groups in a new order: position i takes the group that was at
// `oldIndexAt[i]`, with its dials. Marks the document modified.
void ReorderGroups(DashboardDocument& document, const std::vector<Integer>& oldIndexAt);

}  // namespace dashboard::editor
