#pragma once
// The report export's choices without the window: what the settings hold and
// how they load (with their clamps), which options the window's state allows,
// the screen dimension list, the file dialogs' filters and the report file's
// Office type. The window shows these; the export run saves them.
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/editor/logic/web_settings.h"
#include "platform/runtime/types.h"

namespace dashboard::web::report {

using platform::Integer;
using platform::Long;

inline constexpr std::string_view kExportSection = "RuvedivevodExport";
inline constexpr std::string_view kExportPowerPointSection = "RuvedivevodExportPPT";

// Export type, hyperlink target and insert mode as the settings number them.
inline constexpr Integer kExportMainDisplay = 0;
inline constexpr Integer kExportIndicators = 1;
inline constexpr Integer kLinksToWebPages = 0;
inline constexpr Integer kLinksToSourceFiles = 1;
inline constexpr Integer kNoHyperlinks = 2;
inline constexpr Integer kInsertLinksOnly = 0;
inline constexpr Integer kInsertPicturesOnly = 1;
inline constexpr Integer kInsertPicturesAndLinks = 2;

// Office types of a report or template file.
inline constexpr Integer kNotOffice = 0;
inline constexpr Integer kWordDocument = 1;
inline constexpr Integer kPowerPointPresentation = 2;

// The choices the window loads from and the export run saves to the settings.
struct ExportChoices {
    std::string templateFile;
    Integer exportType = kExportMainDisplay;
    Integer hyperlinks = kNoHyperlinks;
    Integer insert = kInsertLinksOnly;
    bool exportKelvaneJpegs = false;
    bool blackWhiteInstead = false;
    Long dimensionToUse = -1;
};

// 1 when the indicators can be exported, 0 when only the main display can
// (the Comparator and Pareto display types).
Integer HighestExportType(Long displayType);

std::string TemplatesFolder(std::string_view programFolder);
std::string HelpDocumentPath(std::string_view programFolder);

// The stored choices with their defaults and clamps; the Kelvane charts box is
// read only for the dials and the MicroChart display types.
ExportChoices LoadExportChoices(Long displayType, std::string_view programFolder);

// What the export run saves once the report file has passed its checks;
// `DimensionToUse` only when the list was enabled with an entry selected.
void SaveExportChoices(const ExportChoices& choices, bool saveDimension);

// The window's option state that RefreshOptionsAndPreview reads and sets.
struct ExportOptionsState {
    Long displayType = 0;
    Integer highestExportType = 1;
    Integer exportType = kExportMainDisplay;
    Integer hyperlinks = kNoHyperlinks;
    bool exportKelvaneJpegs = false;
    bool blackWhiteInstead = false;
    bool sourceFilesEnabled = false;
    bool blackWhiteEnabled = false;
    bool dimensionsEnabled = true;
    // The indicators preview shows the chart picture (else the dial picture).
    bool chartPreview = false;
};

// Recomputes which options are available after a change of export type or of
// the Kelvane charts box, moving a hyperlink choice that no longer applies.
void RefreshOptionsAndPreview(ExportOptionsState& state);

// True when the indicators of a MicroChart display go out as MicroChart
// pictures (not as their source charts).
bool ExportsMicroChartPictures(Long displayType, Integer exportType, bool exportKelvaneJpegs);

struct DimensionEntry {
    std::string text;
    Long itemData = -1;
};

struct DimensionList {
    std::vector<DimensionEntry> entries;
    bool enabled = true;
    std::size_t selected = 0;
};

// The last row of the dimension table in use; -1 when row 0 is empty.
Long LastDimensionRow(const editor::WebSettings& web);
// The list's entries, its enabled state and the entry `dimensionToUse` picks.
DimensionList MakeDimensionList(const editor::WebSettings& web, Long dimensionToUse);

// The dimension row a picked entry stands for: the entry's row, or for the
// first entry the default row when the table holds it, else row 0.
Long DimensionRowToUse(const editor::WebSettings& web, Long itemData);

std::string TemplateDialogFilter();
std::string ReportFileDialogFilter(std::string_view templateFile);

// The extension of the file name (never of a folder name), with its ".";
// empty when the name has none.
std::string GetFileExtension(std::string_view path);
Integer GetOfficeFileType(std::string_view path);

// The user's documents folder; empty when there is none.
std::string GetMyDocsDir();

// The text of the window's "Information ..." message.
std::string DimensionsInformationText();

}  // namespace dashboard::web::report
