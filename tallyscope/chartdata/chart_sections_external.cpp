// Optional sections " database " to " strDLLInfoString ": external-data
// settings, label and text options, capability switches, the test-state
// display, the add-on's data handling, the grid colour, the reversed scale and
// the add-on information strings.
#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_file_format.h"
#include "tallyscope/chartdata/kelvane_settings.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/chartdata/point_arrays.h"

namespace tallyscope {

namespace {

// Only types 2 and 3 carry the rows-are-fields and first-record flags in ReadFileTypeOptions.
bool IsSpreadsheet(Integer fileType) { return fileType == 2 || fileType == 3; }
constexpr Integer kOtherFileType = 4;

// Reads one group of lines for each sub-index from 0 to GetDataSubIndexUBound(), so that bound
// must match the one used when the file was written. A subgroup chart adds a fourth line per
// index, for its log field.
void ReadFieldNames(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    const Long last = GetDataSubIndexUBound();
    for (Long k = 0; k <= last; ++k) {
        c.ExDataChartFields(k) = x.in.ReadLine();
        c.ExDataQuestionFields(k) = x.in.ReadLine();
        c.ExDataCommentsFields(k) = x.in.ReadLine();
        if (c.CType == chart_type::kSubgroup) c.ExDataLogFields(k) = x.in.ReadLine();
    }
}

void ReadQueryAndOptions(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.ExDataSymbolField = x.in.ReadLine();
    c.ExDataLastIndex = x.in.ReadLine();
    c.ExDataLastHAxLPosition = x.in.ReadInteger();
    c.ExDataSQL = x.in.ReadLine();
    c.ExDataUserSQL = x.in.ReadInteger();
    c.ExDataUpdateOnStartup = x.in.ReadInteger();
    c.ExDataLabelFilter = x.in.ReadLine();
    c.ExDataSortByFieldNumber = x.in.ReadInteger();
    c.ExDataZeroIsX = x.in.ReadInteger();
    c.ExDataIsPercentage = x.in.ReadInteger();
}

// The order here follows the file: for types 2 and 3 the rows flag comes before the first-record
// flag. Type 4 reads two lines instead, and any other type reads nothing in this step.
void ReadFileTypeOptions(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    if (IsSpreadsheet(c.ExDataFileType)) c.ExDataRowsAreFields = x.in.ReadInteger();
    if (c.ExDataFileType == kOtherFileType) {
        c.ExDataOtherBeforeFileName = x.in.ReadLine();
        c.ExDataOtherAfterFileName = x.in.ReadLine();
    }
    if (IsSpreadsheet(c.ExDataFileType)) c.ExDataFirstRecordInSheetIsNames = x.in.ReadInteger();
}

// After the marker line, a file type of 0 ends the section at once, and every other ExData field
// keeps the value it had before the read.
void ReadDatabase(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    c.ExDataFileType = x.in.ReadInteger();
    if (c.ExDataFileType == 0) return;
    c.ExDataFileName = x.in.ReadLine();
    c.ExDataTable = x.in.ReadLine();
    c.ExDataIndexField = x.in.ReadLine();
    c.ExDataLabelField = x.in.ReadLine();
    ReadFieldNames(x);
    ReadQueryAndOptions(x);
    ReadFileTypeOptions(x);
    c.ExDataEndIndex = x.in.ReadLine();
    c.ExDataStartIndex = x.in.ReadLine();
    c.ExDataStartHaxlPosition = x.in.ReadInteger();
}
void NoDatabase(ChartFileContext& x) { x.chart.ExDataFileType = 0; }

void ReadDataWithLabels(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.AddDataToLabels = x.in.ReadInteger();
    x.chart.AlignLabels = x.in.ReadInteger();
}
// Without the section, AlignLabels takes -1 rather than 0.
void NoDataWithLabels(ChartFileContext& x) {
    x.chart.AddDataToLabels = 0;
    x.chart.AlignLabels = -1;
}

void ReadAutoTextDirection(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.AutoTextDirection = x.in.ReadFlag();
}
void NoAutoTextDirection(ChartFileContext& x) { x.chart.AutoTextDirection = kTrue; }

void ReadNextLabelToDiagnose(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.NextHAxLToDiagnose = x.in.ReadInteger();
}
void NoNextLabelToDiagnose(ChartFileContext& x) { x.chart.NextHAxLToDiagnose = 0; }

void ReadDotPlotOptions(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.intDotPlotLastSplitOptions = x.in.ReadInteger();
}
void NoDotPlotOptions(ChartFileContext& x) { x.chart.intDotPlotLastSplitOptions = 0; }

// The keyword's presence alone is the setting, so this reader takes nothing from the stream. The
// same holds for blntargetwithin and blnscalereversed.
void ReadZFactor(ChartFileContext& x) { x.chart.blnZFactor = kTrue; }
void NoZFactor(ChartFileContext& x) { x.chart.blnZFactor = kFalse; }

void ReadSheetFieldNames(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    c.ExDataFieldNamesIndexInSheet = x.in.ReadLine();
    // An index line that is not empty turns the first-record flag on, and an empty one turns it
    // off. This overrides any value ReadDatabase read, because " database " is read earlier.
    c.ExDataFirstRecordInSheetIsNames = platform::ToFlag(!c.ExDataFieldNamesIndexInSheet.empty());
}
void NoSheetFieldNames(ChartFileContext& x) { x.chart.ExDataFieldNamesIndexInSheet.clear(); }

void ReadTargetWithin(ChartFileContext& x) { x.chart.blnTargetWithin = kTrue; }
void NoTargetWithin(ChartFileContext& x) { x.chart.blnTargetWithin = kFalse; }

void ReadTestStateDisplay(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.intShowUclLclTestState = x.in.ReadInteger();
}
void NoTestStateDisplay(ChartFileContext& x) {
    // Without the section, the display falls back to the program's own setting, the same one a
    // reset reads.
    x.chart.intShowUclLclTestState = ReadKelvaneInteger(kelvane_setting::kShowUclLclTestState);
}

// The slicing variant of the data wizard is now the wizard itself.
void ReadAdvancedDataHandling(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    c.ExDataBlnUseAdvancedDLLHandling = platform::ToFlag(x.in.ReadBoolean());
    c.ExDataStrCreateObjectName = x.in.ReadLine();
    // The match ignores case: with a wizard name W, a stored "w_slicing" or "W_Slicing" becomes W.
    const std::string wizard = DataWizardName();
    if (platform::EqualsIgnoreCase(c.ExDataStrCreateObjectName, wizard + "_Slicing")) {
        c.ExDataStrCreateObjectName = wizard;
    }
    c.ExDataStrAdvancedDetails1 = x.in.ReadLine();
    c.ExDataStrAdvancedDetails2 = x.in.ReadLine();
}
// Only the flag is reset; the object name and detail strings keep their values.
void NoAdvancedDataHandling(ChartFileContext& x) {
    x.chart.ExDataBlnUseAdvancedDLLHandling = kFalse;
}

// Files of before the black default grid kept the light grey of the palette.
void NoNewGridColourDefault(ChartFileContext& x) {
    // Only the keyword's absence acts, since its reader NoData consumes nothing. A file without
    // the keyword whose grid colour is kPaletteColour7 gets grid colour 0.
    if (x.chart.GridCol == kPaletteColour7) x.chart.GridCol = 0;
}

void ReadScaleReversed(ChartFileContext& x) { x.chart.blnScaleReversed = kTrue; }
void NoScaleReversed(ChartFileContext& x) { x.chart.blnScaleReversed = kFalse; }

void ClearAddOnStrings(WorkingChart& c) {
    for (Long k = 1; k <= kAddOnInfoStrings; ++k) c.strDLLInfoString(k).clear();
}

// Lines beyond the chart's 30 are passed, with a warning once all are read.
void ReadAddOnStrings(ChartFileContext& x) {
    // Every counted line is consumed, even beyond kAddOnInfoStrings, so the stream stays aligned
    // for later sections. For example, with a count two above the limit, the first
    // kAddOnInfoStrings lines are stored, the last two are read and dropped, and then the message
    // is shown. A count of 0 or less clears the strings and reads nothing.
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    const Long count = x.in.ReadInteger();
    ClearAddOnStrings(c);
    for (Long k = 1; k <= count; ++k) {
        std::string line = x.in.ReadLine();
        if (k <= kAddOnInfoStrings) c.strDLLInfoString(k) = std::move(line);
    }
    if (count > kAddOnInfoStrings) {
        ShowLibraryMessage("Unable to read in all strDLLInfoString",
                           platform::message_box::kExclamation | platform::message_box::kOkOnly);
    }
}
void NoAddOnStrings(ChartFileContext& x) { ClearAddOnStrings(x.chart); }

void NoData(ChartFileContext&) {}

// This order is the reading order within the group, and AllSections places this group fourth.
constexpr ChartSection kSections[] = {
    {" database ", ReadDatabase, NoDatabase},
    {" datawithlabels ", ReadDataWithLabels, NoDataWithLabels},
    {" autotextdirection ", ReadAutoTextDirection, NoAutoTextDirection},
    {" nexthaxltodiagnose ", ReadNextLabelToDiagnose, NoNextLabelToDiagnose},
    {" dotplotlastsplitoptions ", ReadDotPlotOptions, NoDotPlotOptions},
    {" blnzfactor ", ReadZFactor, NoZFactor},
    {" dbsheetfieldnames ", ReadSheetFieldNames, NoSheetFieldNames},
    {" blntargetwithin ", ReadTargetWithin, NoTargetWithin},
    {" showucllcltextstate ", ReadTestStateDisplay, NoTestStateDisplay},
    {" advanceddbstuff ", ReadAdvancedDataHandling, NoAdvancedDataHandling},
    {" newgridcoldefault ", NoData, NoNewGridColourDefault},
    {" blnscalereversed ", ReadScaleReversed, NoScaleReversed},
    {" strDLLInfoString ", ReadAddOnStrings, NoAddOnStrings},
};

}  // namespace

std::span<const ChartSection> ExternalSections() { return kSections; }

}  // namespace tallyscope
