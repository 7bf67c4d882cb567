#pragma once
// Harmonising dashboards: the same search-and-replace text changes, and if
// asked the colours and fonts of one chosen dashboard, applied to every
// dashboard file of the editor's harmonise list. Each file is read into the
// program's document, changed and written back (under its new name when the
// file-name row changes it); a preview shows what the text changes would do
// to the chosen dashboard.
//
// The grid has 12 rows and 3 columns: row 0 the headings, rows 1 to 11 a
// name, its search text and its replacement (two unnamed spacer rows).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/editor/logic/group_lists.h"

namespace dashboard::editor {

inline constexpr int kHarmoniseGridRows = 12;
inline constexpr int kHarmoniseGridColumns = 3;

// What a row changes.
enum class HarmoniseField {
    kSpacer,
    kTitle,
    kCentralText,
    kFileName,
    kHyperlinkTitle,
    kHyperlinkAddress,
    kGroupTitles,
    kDialNames,
    kDialTexts,
    kDialFileNames,
};

// When a row applies while the dashboard is walked dial by dial.
enum class HarmoniseTurn { kNever, kDashboard, kGroup, kDial };

struct HarmoniseRowRule {
    const char* name;
    HarmoniseField field;
    HarmoniseTurn turn;
};

// Rows 1 to 11, in the grid's order.
extern const std::array<HarmoniseRowRule, kHarmoniseGridRows - 1> kHarmoniseRows;

// Replaces every occurrence of `search` in `text`, from the start, by
// `replacement`; without `caseSensitive` letters match whatever their case
// (Windows-1252 case rules). An empty search changes nothing.
std::string ReplaceText(const std::string& text, const std::string& search,
                        const std::string& replacement, bool caseSensitive);

// The dashboard files of the editor's harmonise list (its first group), in
// list order, and the chosen one: the first selected entry, else the first.
struct HarmoniseList {
    std::vector<std::string> files;
    std::string source;
};
HarmoniseList HarmoniseFilesOf(const DashboardDocument& document, const GroupList& list);

// The colours and fonts copied from the chosen dashboard to every other.
struct ColoursAndFonts {
    Long titleColour = 0;
    FontRecord titleFont;
    Long centralTextColour = 0;
    FontRecord centralTextFont;
    FontRecord objectiveGroupFont;
    FontRecord dialFont;
    std::array<Long, kGroupSlots> groupColours{};
    Long dialTextColour = 0;
    FontRecord dialNamesFont;
};

class frmHarmoniseDashboards {
  public:
    frmHarmoniseDashboards(DashboardDocument& document, HarmoniseList list);

    // --- The grid -------------------------------------------------------------
    std::string CellText(int row, int column) const;
    bool CellEditable(int row, int column) const;
    void SetCell(int row, int column, const std::string& text);
    // A named row with a search text: its name is bold and red.
    bool RowMarked(int row) const;
    // The note that dashboards are saved under their new names.
    bool FileNameNoteShown() const;

    bool chkSearchForCaseSensitive = false;
    bool chkColoursFonts = false;
    bool blnCancel = true;  // true unless the harmonising was carried out

    const std::vector<std::string>& Files() const { return list_.files; }
    const std::string& SourceFile() const { return list_.source; }

    // Reads the chosen dashboard and gives the report of what the text
    // changes would do to it; nothing when it cannot be read.
    std::optional<std::string> Preview();
    // Applies the text changes to the open document, or (preview) reports
    // them: the exact report text.
    std::string ApplyTextChanges(bool preview);

    // The names of the chosen features, each on its own line.
    std::string FeaturesList() const;
    // The Harmonise button: asks, then reads, changes and writes every file
    // of the list, and says what was done: which dashboards were not
    // harmonised, and which ones written to another folder have dials that
    // no longer find their files there. True when the dialog closes.
    bool Harmonise();

    // The dialog closes: the document is marked unchanged; true when it was
    // replaced (the harmonise mode is then off and the editor starts a new
    // dashboard).
    bool Close();

  private:
    // What became of one file: `notDone` says why it was not harmonised
    // ("" when it was); `lostDialFiles` lists the dial file names that found
    // their files from the old folder but not from the new one it was
    // written to.
    struct Outcome {
        std::string notDone;
        std::vector<std::string> lostDialFiles;
    };
    void SaveColsAndFontsToTemp();
    void loadfromtempColsAndFonts();
    std::string* TextOf(HarmoniseField field, Integer group, Integer dial);
    std::vector<std::string> PlannedPaths() const;
    std::optional<bool> AskOverwriteTakenNames(const std::vector<std::string>& planned);
    std::string GivenTo(const std::string& path) const;
    Outcome HarmoniseFile(std::size_t index, const std::string& planned, bool overwrite);
    std::vector<bool> DialFilesFound() const;

    DashboardDocument& document_;
    HarmoniseList list_;
    std::array<std::array<std::string, 2>, kHarmoniseGridRows> texts_{};  // search, replacement
    ColoursAndFonts saved_;
    // The paths this run has written, each with the dashboard written there.
    struct GivenName {
        std::string path;
        std::string dashboard;
    };
    std::vector<GivenName> given_;
    bool documentReplaced_ = false;
};

}  // namespace dashboard::editor
