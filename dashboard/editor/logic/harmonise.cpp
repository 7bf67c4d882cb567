/*
 * Drives the Harmonise Dashboards dialog: a grid of search-and-replace pairs, one row per text
 * field of a dashboard, plus a choice to copy colours and fonts, applied to every dashboard file
 * of one group's list. The document serves as the work area: Preview reads the source dashboard
 * into it and reports what the grid would change, while Harmonise reads each listed file into it
 * in turn, applies the replacements and saved colours, writes it, and calls InitVars at the end.
 * Once either has read a file the document no longer holds what was being edited, which
 * documentReplaced_ records for Close. given_ gathers the paths written during one run so that no
 * dashboard of that run is written over another.
 */
#include "dashboard/editor/logic/harmonise.h"

#include <algorithm>
#include <filesystem>

#include "dashboard/core/dashboard_file.h"
#include "dashboard/core/dial_status.h"
#include "dashboard/core/msg_input_boxes.h"
#include "platform/dialogs/message_service.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/text.h"
#include "platform/stores/user_folders.h"

namespace dashboard::editor {
namespace {

namespace box = platform::message_box;
namespace answer = platform::message_answer;
using F = HarmoniseField;
using T = HarmoniseTurn;

constexpr char kCrLf[] = "\r\n";
// Headings of grid row 0, one per column.
constexpr std::array<const char*, kHarmoniseGridColumns> kHeadings = {"Entry to Change",
                                                                      "Search for", "Replace with"};

// Row 0 is the heading row, so grid row r maps to kHarmoniseRows[r - 1]; spacer rows and rows
// outside the grid count as unnamed.
bool IsNamed(int row) {
    return row >= 1 && row < kHarmoniseGridRows &&
           kHarmoniseRows[static_cast<std::size_t>(row - 1)].field != F::kSpacer;
}

// The error_code overload turns file system errors into false rather than an exception.
bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(platform::ToFsPath(path), error);
}

// Whether two paths name one file: the same text, or the same file on disk.
bool SameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code error;
    // With the error_code overload, a path that cannot be compared, such as one not on disk, gives
    // false.
    return std::filesystem::equivalent(platform::ToFsPath(a), platform::ToFsPath(b), error);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// What the harmonising did: how many dashboards were harmonised, then the
// lists of those that were not and of those moved away from their dials'
// files (each line ending with a line break).
std::string ClosingMessage(std::size_t harmonised, std::size_t files,
                           const std::string& notHarmonised, const std::string& lostDials) {
    // Zero gives the first sentence, fewer than the listed files the second, and all of them the
    // third.
    std::string message = harmonised == 0      ? "No dashboard has been harmonised."
                          : harmonised < files ? "Some of the dashboards have been harmonised."
                                               : "The dashboards have been harmonised.";
    if (!notHarmonised.empty()) {
        message += std::string(kCrLf) + kCrLf + "These dashboards were not harmonised:" + kCrLf +
                   notHarmonised;
    }
    if (!lostDials.empty()) {
        message += std::string(kCrLf) + kCrLf +
                   "These dashboards were written to another folder, where some of their dials "
                   "no longer find their files (the dial file names are kept as they stand):" +
                   kCrLf + lostDials;
    }
    return message;
}

}  // namespace

// Table order gives grid rows 1 onward and the order of FeaturesList; the turn says when a field
// is changed during the walk: once per dashboard, once per group, on every dial, or never for
// spacers.
const std::array<HarmoniseRowRule, kHarmoniseGridRows - 1> kHarmoniseRows = {{
    {"Vedivurev Title", F::kTitle, T::kDashboard},
    {"Central Logo Title", F::kCentralText, T::kDashboard},
    {"", F::kSpacer, T::kNever},
    {"Vedivurev File Name", F::kFileName, T::kDashboard},
    {"Hyperlink Title", F::kHyperlinkTitle, T::kDashboard},
    {"Hyperlink Address", F::kHyperlinkAddress, T::kDashboard},
    {"", F::kSpacer, T::kNever},
    {"Objective Group Titles", F::kGroupTitles, T::kGroup},
    {"Dial Names", F::kDialNames, T::kDial},
    {"Descriptive Text inside dial", F::kDialTexts, T::kDial},
    {"Dial File Names", F::kDialFileNames, T::kDial},
}};

std::string ReplaceText(const std::string& text, const std::string& search,
                        const std::string& replacement, bool caseSensitive) {
    // An empty search changes nothing, so blank rows in a preview show the text as it is.
    if (search.empty()) return text;
    if (caseSensitive) return platform::Replace(text, search, replacement);
    // The case mapping keeps every character one byte, so positions found in
    // the lower-case copies are positions in the text.
    const std::string lowerText = platform::LCase(text);
    const std::string lowerSearch = platform::LCase(search);
    std::string result;
    std::size_t from = 0;
    // Text "Sales SALES", search "sales", replacement "Cost": matches at 0 and 6 give "Cost Cost";
    // from steps past each match, so matches never overlap.
    for (std::size_t at = lowerText.find(lowerSearch); at != std::string::npos;
         at = lowerText.find(lowerSearch, from)) {
        result += text.substr(from, at - from) + replacement;
        from = at + search.size();
    }
    return result + text.substr(from);
}

// Collects each row's full dial path; the first selected row becomes the source, else the first
// row, and an empty list leaves the source empty.
HarmoniseList HarmoniseFilesOf(const DashboardDocument& document, const GroupList& list) {
    HarmoniseList result;
    for (const ListRow& row : list.rows) {
        result.files.push_back(GetDialFullPath(document, row.dial));
        if (row.selected && result.source.empty()) result.source = result.files.back();
    }
    if (result.source.empty() && !result.files.empty()) result.source = result.files.front();
    return result;
}

frmHarmoniseDashboards::frmHarmoniseDashboards(DashboardDocument& document, HarmoniseList list)
    : document_(document), list_(std::move(list)) {}

// Column 0 shows field names from the table, columns 1 and 2 the search and replacement texts kept
// at texts_[row][0] and [1]; anything outside the grid reads as empty.
std::string frmHarmoniseDashboards::CellText(int row, int column) const {
    if (column < 0 || column >= kHarmoniseGridColumns || row < 0 || row >= kHarmoniseGridRows) {
        return {};
    }
    if (row == 0) return kHeadings[static_cast<std::size_t>(column)];
    if (column == 0) return kHarmoniseRows[static_cast<std::size_t>(row - 1)].name;
    return texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)];
}

// Only the search and replacement cells of non-spacer rows can be edited.
bool frmHarmoniseDashboards::CellEditable(int row, int column) const {
    return (column == 1 || column == 2) && IsNamed(row);
}

void frmHarmoniseDashboards::SetCell(int row, int column, const std::string& text) {
    if (!CellEditable(row, column)) return;
    texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)] = text;
}

// A row counts as chosen when its search text is not empty; an empty replacement then deletes the
// found text.
bool frmHarmoniseDashboards::RowMarked(int row) const {
    return IsNamed(row) && !texts_[static_cast<std::size_t>(row)][0].empty();
}

// The file-name row is found by its field, not a fixed row, so the note follows the table order.
bool frmHarmoniseDashboards::FileNameNoteShown() const {
    for (int row = 1; row < kHarmoniseGridRows; ++row) {
        if (kHarmoniseRows[static_cast<std::size_t>(row - 1)].field == F::kFileName) {
            return RowMarked(row);
        }
    }
    return false;
}

// Gives the string that holds the field so the caller can both read and rewrite it; group and dial
// are only used by group and dial fields, and a spacer gives null.
std::string* frmHarmoniseDashboards::TextOf(HarmoniseField field, Integer group, Integer dial) {
    switch (field) {
        case F::kTitle:
            return &document_.strTitle;
        case F::kCentralText:
            return &document_.strCentralText;
        case F::kFileName:
            return &document_.strFilePath;
        case F::kHyperlinkTitle:
            return &document_.centralHyperlink.strName;
        case F::kHyperlinkAddress:
            return &document_.centralHyperlink.strTarget;
        case F::kGroupTitles:
            return &document_.Group(group).strName;
        case F::kDialNames:
            return &document_.Dial(dial).strDialName;
        case F::kDialTexts:
            return &document_.Dial(dial).strDescriptiveDialText;
        case F::kDialFileNames:
            return &document_.Dial(dial).strFileName;
        case F::kSpacer:
            break;
    }
    return nullptr;
}

std::string frmHarmoniseDashboards::ApplyTextChanges(bool preview) {
    std::string changes;
    std::string unchanged;
    // The first dial of a group is the group's turn and the first dial of group 0 the dashboard's
    // turn, so each field is changed once at its level; a group without dials, or a group 0
    // without dials for dashboard fields, is never visited.
    for (Integer g = 0; g <= document_.intHighestGroup; ++g) {
        const std::vector<Integer> dials = document_.GetDialsOfGroup(g);
        for (std::size_t k = 0; k < dials.size(); ++k) {
            const bool groupTurn = k == 0;
            const bool dashboardTurn = groupTurn && g == 0;
            for (int row = 1; row < kHarmoniseGridRows; ++row) {
                const HarmoniseRowRule& rule = kHarmoniseRows[static_cast<std::size_t>(row - 1)];
                const std::string& search = texts_[static_cast<std::size_t>(row)][0];
                const std::string& replacement = texts_[static_cast<std::size_t>(row)][1];
                // Outside preview, blank search rows are skipped; in preview they are kept so the
                // field's current text is listed under no changes.
                if (rule.field == F::kSpacer || (search.empty() && !preview)) continue;
                const bool applies = rule.turn == T::kDial ||
                                     (rule.turn == T::kGroup && groupTurn) ||
                                     (rule.turn == T::kDashboard && dashboardTurn);
                if (!applies) continue;
                std::string* text = TextOf(rule.field, g, dials[k]);
                const std::string current = *text;
                const std::string changed =
                    ReplaceText(current, search, replacement, chkSearchForCaseSensitive);
                // Only a real run writes back through the pointer; a preview just builds the
                // report.
                if (!preview) {
                    *text = changed;
                } else if (!search.empty()) {
                    changes += std::string(rule.name) + ":" + kCrLf +
                               "(Search for: " + Quoted(search) +
                               "  Replace with: " + Quoted(replacement) + " )" + kCrLf +
                               "Old: " + Quoted(current) + kCrLf + "New: " + Quoted(changed) +
                               kCrLf + kCrLf;
                } else {
                    unchanged += std::string(rule.name) + ":" + kCrLf + current + kCrLf + kCrLf;
                }
            }
        }
    }
    std::string report;
    // Either section is left out when it has nothing, so an all-blank grid outside preview gives
    // an empty report.
    if (!changes.empty()) report = std::string("THE FOLLOWING WILL BE MODIFIED:") + kCrLf + changes;
    if (!unchanged.empty()) {
        if (!changes.empty()) report += std::string(kCrLf) + kCrLf;
        report += std::string("NO CHANGES TO THE FOLLOWING:") + kCrLf + unchanged;
    }
    return report;
}

std::optional<std::string> frmHarmoniseDashboards::Preview() {
    // A failed read leaves the document, and so the harmonise list, as it was.
    if (!OpenData(document_, list_.source)) return std::nullopt;
    // Set only after a successful read, since only then does the document hold the source
    // dashboard.
    documentReplaced_ = true;
    return ApplyTextChanges(true);
}

std::string frmHarmoniseDashboards::FeaturesList() const {
    std::string list;
    for (int row = 1; row < kHarmoniseGridRows; ++row) {
        // Lines follow the grid order, and an empty result means nothing was chosen, which
        // Harmonise checks.
        if (RowMarked(row)) list += std::string(CellText(row, 0)) + kCrLf;
    }
    if (chkColoursFonts) list += std::string("The Colours and Fonts") + kCrLf;
    return list;
}

// The source dashboard's colours and fonts are kept aside because every file read in the run
// overwrites the document.
void frmHarmoniseDashboards::SaveColsAndFontsToTemp() {
    saved_.titleColour = document_.lngTitleColour;
    saved_.titleFont = document_.titleFont;
    saved_.centralTextColour = document_.lngCentralTextColour;
    saved_.centralTextFont = document_.centralTextFont;
    saved_.objectiveGroupFont = document_.objectiveGroupFont;
    saved_.dialFont = document_.dialFont;
    // Every slot of groupColours is copied, whatever the source's highest group is.
    for (std::size_t g = 0; g < saved_.groupColours.size(); ++g) {
        saved_.groupColours[g] = document_.ObjectiveGroups[g].lngColour;
    }
    saved_.dialTextColour = document_.lngDialTextColour;
    saved_.dialNamesFont = document_.dialNamesFont;
}

void frmHarmoniseDashboards::loadfromtempColsAndFonts() {
    document_.lngTitleColour = saved_.titleColour;
    document_.titleFont = saved_.titleFont;
    document_.lngCentralTextColour = saved_.centralTextColour;
    document_.centralTextFont = saved_.centralTextFont;
    document_.objectiveGroupFont = saved_.objectiveGroupFont;
    document_.dialFont = saved_.dialFont;
    // Only groups up to the current file's highest index take a colour, so a file with fewer
    // groups gets the first colours of the source.
    for (Integer g = 0; g <= document_.intHighestGroup; ++g) {
        document_.Group(g).lngColour = saved_.groupColours[static_cast<std::size_t>(g)];
    }
    document_.lngDialTextColour = saved_.dialTextColour;
    document_.dialNamesFont = saved_.dialNamesFont;
}

// The path each file will be written to: its own, or its new name.
std::vector<std::string> frmHarmoniseDashboards::PlannedPaths() const {
    std::vector<std::string> planned;
    int fileRow = 0;
    for (int row = 1; row < kHarmoniseGridRows; ++row) {
        if (kHarmoniseRows[static_cast<std::size_t>(row - 1)].field == F::kFileName) fileRow = row;
    }
    const auto& change = texts_[static_cast<std::size_t>(fileRow)];
    // The file-name row's search and replacement apply to each full listed path; an empty search
    // keeps every path as it is.
    for (const std::string& file : list_.files) {
        planned.push_back(ReplaceText(file, change[0], change[1], chkSearchForCaseSensitive));
    }
    return planned;
}

// When new names are taken by files that are there before the run (each
// name listed once), the person decides once for the run: write over them
// (true), or leave those dashboards out (false); nothing stops the run. The
// answer is about those files only: a dashboard's result is never written
// over another's from the same run (HarmoniseFile).
std::optional<bool> frmHarmoniseDashboards::AskOverwriteTakenNames(
    const std::vector<std::string>& planned) {
    std::vector<std::string> listed;
    std::string taken;
    for (std::size_t i = 0; i < planned.size(); ++i) {
        // Files keeping their own path and names not on disk are not asked about; a name planned
        // twice is listed once.
        if (planned[i] == list_.files[i] || !Exists(planned[i])) continue;
        if (std::find(listed.begin(), listed.end(), planned[i]) != listed.end()) continue;
        listed.push_back(planned[i]);
        taken += planned[i] + kCrLf;
    }
    // False here only means there is nothing to write over.
    if (taken.empty()) return false;
    const Long reply = ShowMsgBox(
        std::string("The new file names of some dashboards are already taken:") + kCrLf + kCrLf +
            taken + kCrLf +
            "Click on Yes to write over these files, No to leave those dashboards unchanged, or "
            "Cancel to stop.",
        box::kYesNoCancel + box::kExclamation);
    // Yes gives true, No false, and any other answer, such as Cancel, nothing, which stops
    // Harmonise before any file is read.
    if (reply == answer::kYes) return true;
    if (reply == answer::kNo) return false;
    return std::nullopt;
}

// Whether each dial's file is found from the document's folder (false for
// dials not in use).
std::vector<bool> frmHarmoniseDashboards::DialFilesFound() const {
    std::vector<bool> found(static_cast<std::size_t>(document_.intHighestDial + 1), false);
    for (Integer i = 0; i <= document_.intHighestDial; ++i) {
        found[static_cast<std::size_t>(i)] =
            document_.IsDialInUse(i) && platform::FileExists(GetDialFullPath(document_, i));
    }
    return found;
}

// The dashboard this run has already written to `path`; "" when none.
std::string frmHarmoniseDashboards::GivenTo(const std::string& path) const {
    // SameFile also matches a path written differently for a file this run already wrote.
    for (const GivenName& given : given_) {
        if (SameFile(given.path, path)) return given.dashboard;
    }
    return {};
}

// One file read, changed and written.
frmHarmoniseDashboards::Outcome frmHarmoniseDashboards::HarmoniseFile(std::size_t index,
                                                                      const std::string& planned,
                                                                      bool overwrite) {
    const std::string& file = list_.files[index];
    // Checks run in order: a name still to be read later in the list, a name this run already
    // gave, then a name on disk when writing over was refused; a file keeping its own path skips
    // all three. Files A and B with A renamed to B: A is refused so that B is still read.
    if (planned != file) {
        const auto later = list_.files.begin() + static_cast<long>(index) + 1;
        if (std::find(later, list_.files.end(), planned) != list_.files.end()) {
            return {"its new name is a dashboard of the list not yet harmonised", {}};
        }
        // The answer to write over taken names is about files from before
        // the run; a dashboard harmonised by this run keeps its new name.
        const std::string holder = GivenTo(planned);
        if (!holder.empty()) return {"its new name was already given to " + holder, {}};
        if (!overwrite && Exists(planned)) return {"its new name is taken", {}};
    }
    // Runs before every read, as the document still holds the previous file or the source
    // dashboard.
    document_.InitVars();
    if (!OpenData(document_, file)) return {"it could not be read", {}};
    // The dial file names are written as they stand, so a dashboard written
    // to another folder may lose its dials' files; those are reported.
    const bool moved = platform::FolderOfPath(planned) != platform::FolderOfPath(file);
    // Found state is taken before the changes, since dial file name replacements and the new
    // folder can both change it; only dials found before and missing after are reported.
    const std::vector<bool> foundBefore = moved ? DialFilesFound() : std::vector<bool>();
    ApplyTextChanges(false);
    if (chkColoursFonts) loadfromtempColsAndFonts();
    document_.blnModified = platform::kTrue;
    if (!SaveData(document_, "")) return {"it could not be written", {}};
    // A name is recorded only after a successful write, so a failed file blocks no later
    // dashboard.
    given_.push_back({planned, file});
    Outcome outcome;
    if (!moved) return outcome;
    const std::vector<bool> foundAfter = DialFilesFound();
    for (std::size_t i = 0; i < foundBefore.size() && i < foundAfter.size(); ++i) {
        if (foundBefore[i] && !foundAfter[i]) {
            outcome.lostDialFiles.push_back(document_.Dial(static_cast<Integer>(i)).strFileName);
        }
    }
    return outcome;
}

bool frmHarmoniseDashboards::Harmonise() {
    // An empty list means no row and no colours were chosen; the dialog stays open.
    const std::string features = FeaturesList();
    if (features.empty()) {
        ShowMsgBox("Please select at least one feature to harmonise.", box::kExclamation);
        return false;
    }
    if (ShowMsgBox(std::string("The following features will be harmonised for all the "
                               "dashboards:") +
                       kCrLf + kCrLf + features + kCrLf +
                       "Click on OK to harmonise, or cancel to return to the Harmonise window.",
                   box::kOkCancel + box::kExclamation) != answer::kOk) {
        return false;
    }
    // Colours are read from the source before any name is planned, so a failed read stops the run
    // with nothing written.
    if (chkColoursFonts) {
        // Without the chosen dashboard's colours nothing is harmonised.
        if (!OpenData(document_, list_.source)) return false;
        documentReplaced_ = true;
        SaveColsAndFontsToTemp();
    }
    const std::vector<std::string> planned = PlannedPaths();
    const std::optional<bool> overwrite = AskOverwriteTakenNames(planned);
    if (!overwrite) return false;
    // From here files of the run replace the document, so Close reports it even when every file
    // fails.
    documentReplaced_ = true;
    // Names from an earlier run must not block this one.
    given_.clear();
    std::size_t harmonised = 0;
    std::string notHarmonised;
    std::string lostDials;
    for (std::size_t i = 0; i < list_.files.size(); ++i) {
        const Outcome outcome = HarmoniseFile(i, planned[i], *overwrite);
        // A refused file is listed with its reason and the rest of the list still runs.
        if (!outcome.notDone.empty()) {
            notHarmonised += list_.files[i] + " (" + outcome.notDone + ")" + kCrLf;
            continue;
        }
        ++harmonised;
        if (outcome.lostDialFiles.empty()) continue;
        std::string files;
        for (const std::string& name : outcome.lostDialFiles) {
            // Lost dial file names are joined with commas after the new path of their dashboard.
            files += (files.empty() ? "" : ", ") + name;
        }
        lostDials += planned[i] + " (" + files + ")" + kCrLf;
    }
    document_.InitVars();
    // blnCancel false tells the caller the run took place, whatever its results.
    blnCancel = false;
    const std::string message =
        ClosingMessage(harmonised, list_.files.size(), notHarmonised, lostDials);
    // The information icon is used only when at least one file was harmonised, none was refused
    // and no dial file was lost.
    const bool allWell = notHarmonised.empty() && lostDials.empty() && harmonised > 0;
    ShowMsgBox(message, allWell ? box::kInformation : box::kExclamation);
    return true;
}

bool frmHarmoniseDashboards::Close() {
    // The modified flag is cleared in every case; harmonise mode is left only when Preview or
    // Harmonise replaced the document, which the result reports.
    document_.blnModified = platform::kFalse;
    if (!documentReplaced_) return false;
    document_.blnHarmoniseMode = platform::kFalse;
    return true;
}

}  // namespace dashboard::editor
