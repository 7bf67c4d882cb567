/*
 * Loads, clamps and saves the report export's choices in the settings under kProgramApp and
 * kExportSection, and works out which window options the current choices allow. LoadExportChoices
 * reads each value with a default and replaces out-of-range values; SaveExportChoices writes the
 * same keys back. RefreshOptionsAndPreview derives the enabled flags from the display type, export
 * type and Kelvane charts box. The screen dimension list is built from the WebSettings table,
 * whose rows in use end at the first row with a zero picture width, and DimensionRowToUse maps a
 * picked entry back to a row. The remaining helpers give file-dialog filters and the Office type
 * from a file name's extension.
 */
#include "dashboard/web/report/report_export_choices.h"

#include "dashboard/core/dashboard_document.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"

namespace dashboard::web::report {
namespace {

constexpr std::string_view kProgramApp = "Vedivurev";

// `defaultValue` is handed to the settings store for a key it does not hold.
Integer ReadInteger(std::string_view key, Integer defaultValue) {
    return platform::GetSettingInteger(kProgramApp, kExportSection, key, defaultValue);
}

// Numbers are stored as their text.
void SaveInteger(std::string_view key, Long value) {
    platform::SaveSetting(kProgramApp, kExportSection, key, platform::CStr(value));
}

// E.g. highest 2: a value of 3 or -1 becomes `fallback`, while 0 to 2 are kept.
Integer WithinOrDefault(Integer value, Integer highest, Integer fallback) {
    return value < 0 || value > highest ? fallback : value;
}

bool OffersKelvaneCharts(Long displayType) {
    // Only these two display types have the Kelvane charts box.
    return displayType == display_kind::kDials || displayType == display_kind::kRuvedIvevod;
}

}  // namespace

Integer HighestExportType(Long displayType) {
    // E.g. Comparator gives 0, so only the main display can be exported; every other type gives 1.
    return displayType == display_kind::kComparator || displayType == display_kind::kPareto ? 0 : 1;
}

std::string TemplatesFolder(std::string_view programFolder) {
    return std::string(programFolder) + "/TemplatesForExport";
}

std::string HelpDocumentPath(std::string_view programFolder) {
    return std::string(programFolder) + "/Documents/Export Information.pdf";
}

ExportChoices LoadExportChoices(Long displayType, std::string_view programFolder) {
    ExportChoices choices;
    choices.templateFile = platform::GetSetting(kProgramApp, kExportSection, "TemplateFileName");
    // An empty stored name falls back to the template shipped in the templates folder.
    if (choices.templateFile.empty()) choices.templateFile = TemplatesFolder(programFolder) + "/MicrochartTemplate.doc";
    // For other display types the box is not read and stays false.
    if (OffersKelvaneCharts(displayType)) choices.exportKelvaneJpegs = ReadInteger("ExportKelvaneJpegs", 0) != 0;
    choices.exportType = ReadInteger("Dashboard0_Dials1", 0);
    // E.g. a stored 1 on a Pareto display (highest 0) becomes the main display.
    if (choices.exportType > HighestExportType(displayType)) choices.exportType = kExportMainDisplay;
    // A negative stored type has no option button to select: the main display.
    if (choices.exportType < 0) choices.exportType = kExportMainDisplay;
    // E.g. a stored 5 becomes kNoHyperlinks; a stored 1 is kept here and only moved later by
    // RefreshOptionsAndPreview.
    choices.hyperlinks = WithinOrDefault(ReadInteger("HyperLinks0Webs1KVs2None", 2), 2, kNoHyperlinks);
    choices.insert = WithinOrDefault(ReadInteger("Insert0Links1Pics2Both", 0), 2, kInsertLinksOnly);
    choices.blackWhiteInstead = ReadInteger("BlackWhiteInstead", 0) != 0;
    // -1 picks the list's first entry in MakeDimensionList.
    choices.dimensionToUse = ReadInteger("DimensionToUse", -1);
    return choices;
}

void SaveExportChoices(const ExportChoices& choices, bool saveDimension) {
    platform::SaveSetting(kProgramApp, kExportSection, "TemplateFileName", choices.templateFile);
    SaveInteger("ExportKelvaneJpegs", choices.exportKelvaneJpegs ? 1 : 0);
    SaveInteger("Dashboard0_Dials1", choices.exportType);
    SaveInteger("HyperLinks0Webs1KVs2None", choices.hyperlinks);
    SaveInteger("Insert0Links1Pics2Both", choices.insert);
    SaveInteger("BlackWhiteInstead", choices.blackWhiteInstead ? 1 : 0);
    // Without `saveDimension` the stored dimension keeps its previous value.
    if (saveDimension) SaveInteger("DimensionToUse", choices.dimensionToUse);
}

bool ExportsMicroChartPictures(Long displayType, Integer exportType, bool exportKelvaneJpegs) {
    // Only the indicators of the MicroChart display, with the Kelvane charts box unticked.
    return exportType == kExportIndicators && displayType == display_kind::kRuvedIvevod && !exportKelvaneJpegs;
}

void RefreshOptionsAndPreview(ExportOptionsState& state) {
    const bool dialRuvedIvevod =
        state.exportType == kExportIndicators && state.displayType == display_kind::kRuvedIvevod;
    // Links to source files exist only for the MicroChart display's indicators; any other state
    // moves that choice to no hyperlinks.
    if (!dialRuvedIvevod && state.hyperlinks == kLinksToSourceFiles) state.hyperlinks = kNoHyperlinks;
    state.sourceFilesEnabled = dialRuvedIvevod;
    const bool microCharts = ExportsMicroChartPictures(state.displayType, state.exportType, state.exportKelvaneJpegs);
    state.blackWhiteEnabled = microCharts;
    // An unavailable black-and-white choice is cleared, so it cannot stay set while its box is
    // disabled.
    if (!microCharts) state.blackWhiteInstead = false;
    state.dimensionsEnabled = !microCharts;
    // The chart picture is previewed only where indicators can be exported and the Kelvane charts
    // box is ticked.
    state.chartPreview = state.highestExportType == 1 && state.exportKelvaneJpegs;
}

Long LastDimensionRow(const editor::WebSettings& web) {
    for (std::size_t row = 0; row < web.Dimensions.size(); ++row) {
        // E.g. picture widths 800, 1024, 0 give row 1; a zero width in row 0 gives -1.
        if (web.Dimensions[row].pictureWidth == 0) return static_cast<Long>(row) - 1;
    }
    // With no zero width every row counts; an empty table gives -1.
    return static_cast<Long>(web.Dimensions.size()) - 1;
}

DimensionList MakeDimensionList(const editor::WebSettings& web, Long dimensionToUse) {
    DimensionList list;
    const Long lastRow = LastDimensionRow(web);
    std::string first = "(no screen dimensions set)";
    if (web.UseScreenResolution) {
        list.enabled = false;
    } else {
        // The default index counts only when it falls within the rows in use.
        const bool defaultInTable = web.DimensionsDefaultIndex >= 0 && web.DimensionsDefaultIndex <= lastRow;
        first = defaultInTable ? "Use default dimension" : "Use smallest dimension";
    }
    // The first entry always has itemData -1, whatever its text.
    list.entries.push_back({first, -1});
    for (Long row = 0; row <= lastRow; ++row) {
        const editor::PictureDimensions& d = web.Dimensions[static_cast<std::size_t>(row)];
        list.entries.push_back({platform::CStr(d.screenWidth) + "x" + platform::CStr(d.screenHeight), row});
    }
    // With screen resolution in use the list is disabled and `selected` stays at the first entry.
    if (!list.enabled) return list;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        // When no entry matches `dimensionToUse`, the first entry stays selected.
        if (list.entries[i].itemData == dimensionToUse) {
            list.selected = i;
            break;
        }
    }
    return list;
}

Long DimensionRowToUse(const editor::WebSettings& web, Long itemData) {
    if (itemData >= 0) return itemData;
    const Long defaultRow = web.DimensionsDefaultIndex;
    // E.g. a default index of 5 with last row 2 gives row 0.
    return defaultRow >= 0 && defaultRow <= LastDimensionRow(web) ? defaultRow : 0;
}

std::string TemplateDialogFilter() {
    return "Documents & Presentations|*.ppt?;*.doc?;*.ppt;*.doc|All Files|*.*";
}

std::string ReportFileDialogFilter(std::string_view templateFile) {
    const std::string extension = GetFileExtension(templateFile);
    std::string filter;
    switch (GetOfficeFileType(templateFile)) {
        // E.g. "report.docx" gives "Documents (*.docx)|*.docx|All Files|*.*"; an unknown type
        // offers only All Files.
        case kWordDocument: filter = "Documents (*" + extension + ")|*" + extension + "|"; break;
        case kPowerPointPresentation: filter = "Presentations (*" + extension + ")|*" + extension + "|"; break;
        default: break;
    }
    return filter + "All Files|*.*";
}

std::string GetFileExtension(std::string_view path) {
    // Only the file name counts: a folder named "x.doc" makes no Word file.
    const std::string name = platform::FileNameOfPath(path);
    // The last dot counts: "a.b.doc" gives ".doc".
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

Integer GetOfficeFileType(std::string_view path) {
    const std::string extension = platform::LCase(GetFileExtension(path));
    // A prefix test on the lower-cased extension, so ".DOC", ".docx" and ".docm" all count as
    // Word.
    if (extension.rfind(".doc", 0) == 0) return kWordDocument;
    if (extension.rfind(".ppt", 0) == 0) return kPowerPointPresentation;
    return kNotOffice;
}

std::string GetMyDocsDir() {
    // Any exception from the folder lookup gives an empty folder.
    try {
        return platform::DocumentsFolder();
    } catch (...) {
        return {};
    }
}

std::string DimensionsInformationText() {
    return "The inserted images are based on the existing web pages. "
           "Selecting a different source Screen Dimension for the web pages "
           "can change the images' appearance, if desired.\r\n\r\n"
           "(This does not apply to the Ruvedivevod.)";
}

}  // namespace dashboard::web::report
