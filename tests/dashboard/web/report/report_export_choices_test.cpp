// The report export's choices: their loading clamps, the options each window
// state allows, the dimension list, the dialog filters and Office types.
#include "dashboard/web/report/report_export_choices.h"

#include <gtest/gtest.h>

#include "dashboard/core/dashboard_document.h"
#include "platform/stores/settings.h"
#include "support/isolated_environment.h"

namespace dashboard::web::report {
namespace {

class ExportChoicesTest : public test_support::IsolatedTest {
  protected:
    // Writes one raw string into the export section, just as the loader will read it; the defaults
    // test expects nothing left over from other tests.
    static void Store(std::string_view key, std::string_view value) {
        platform::SaveSetting("Vedivurev", kExportSection, key, value);
    }
};

// With nothing stored, the template is the program folder plus
// TemplatesForExport/MicrochartTemplate.doc, and the dimension is -1, the entry for the default
// row.
TEST_F(ExportChoicesTest, DefaultsWithNothingStored) {
    const ExportChoices c = LoadExportChoices(display_kind::kDials, "/opt/prog");
    EXPECT_EQ(c.templateFile, "/opt/prog/TemplatesForExport/MicrochartTemplate.doc");
    EXPECT_EQ(c.exportType, kExportMainDisplay);
    EXPECT_EQ(c.hyperlinks, kNoHyperlinks);
    EXPECT_EQ(c.insert, kInsertLinksOnly);
    EXPECT_FALSE(c.exportKelvaneJpegs);
    EXPECT_FALSE(c.blackWhiteInstead);
    EXPECT_EQ(c.dimensionToUse, -1);
}

// Stored strings are read as numbers and limited to their ranges: hyperlinks 5 and insert -1 fall
// back to none and links only, while -1 for a flag counts as true.
TEST_F(ExportChoicesTest, StoredValuesOutOfRangeAreClamped) {
    Store("Dashboard0_Dials1", "1");
    Store("HyperLinks0Webs1KVs2None", "5");
    Store("Insert0Links1Pics2Both", "-1");
    Store("BlackWhiteInstead", "-1");
    Store("ExportKelvaneJpegs", "1");
    Store("TemplateFileName", "/t/Report.pptx");
    const ExportChoices dials = LoadExportChoices(display_kind::kDials, "/p");
    EXPECT_EQ(dials.templateFile, "/t/Report.pptx");
    // The stored 1 gives indicators for a dials display.
    EXPECT_EQ(dials.exportType, kExportIndicators);
    EXPECT_EQ(dials.hyperlinks, kNoHyperlinks);
    EXPECT_EQ(dials.insert, kInsertLinksOnly);
    EXPECT_TRUE(dials.blackWhiteInstead);
    EXPECT_TRUE(dials.exportKelvaneJpegs);
    // Comparator and Pareto displays ignore the stored export type and the Kelvane jpeg flag, so
    // the same store loads as main display with no jpegs.
    for (Long type : {display_kind::kComparator, display_kind::kPareto}) {
        const ExportChoices chart = LoadExportChoices(type, "/p");
        EXPECT_EQ(chart.exportType, kExportMainDisplay);
        EXPECT_FALSE(chart.exportKelvaneJpegs);
    }
}

// Saving and then loading under another display type brings every field back unchanged.
TEST_F(ExportChoicesTest, SavedChoicesLoadBack) {
    ExportChoices c{"/t/a.doc", kExportIndicators, kLinksToWebPages, kInsertPicturesAndLinks, true, true, 2};
    SaveExportChoices(c, true);
    const ExportChoices back = LoadExportChoices(display_kind::kRuvedIvevod, "/p");
    EXPECT_EQ(back.templateFile, c.templateFile);
    EXPECT_EQ(back.exportType, c.exportType);
    EXPECT_EQ(back.hyperlinks, c.hyperlinks);
    EXPECT_EQ(back.insert, c.insert);
    EXPECT_TRUE(back.exportKelvaneJpegs);
    EXPECT_TRUE(back.blackWhiteInstead);
    EXPECT_EQ(back.dimensionToUse, 2);
    c.dimensionToUse = 0;
    // With false the dimension is not written, so the stored 2 stays although the choice is now 0.
    SaveExportChoices(c, false);
    EXPECT_EQ(platform::GetSetting("Vedivurev", kExportSection, "DimensionToUse"), "2");
}

// One table row: the state before RefreshOptionsAndPreview, then the hyperlink choice and enabled
// flags expected after it.
struct RefreshCase {
    Long displayType;
    Integer exportType;
    bool kelvaneCharts;
    Integer hyperlinksBefore;
    Integer hyperlinksAfter;
    bool sourceFiles;
    bool blackWhiteEnabled;
    bool dimensions;
};

class RefreshTest : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(RefreshTest, EnablesByDisplayTypeExportTypeAndChartsBox) {
    const RefreshCase& c = GetParam();
    ExportOptionsState state;
    state.displayType = c.displayType;
    state.highestExportType = HighestExportType(c.displayType);
    state.exportType = c.exportType;
    state.exportKelvaneJpegs = c.kelvaneCharts;
    state.hyperlinks = c.hyperlinksBefore;
    // Ticked before each refresh, so the check below shows the tick is cleared whenever black and
    // white is disabled.
    state.blackWhiteInstead = true;
    RefreshOptionsAndPreview(state);
    EXPECT_EQ(state.hyperlinks, c.hyperlinksAfter);
    EXPECT_EQ(state.sourceFilesEnabled, c.sourceFiles);
    EXPECT_EQ(state.blackWhiteEnabled, c.blackWhiteEnabled);
    EXPECT_EQ(state.blackWhiteInstead, c.blackWhiteEnabled);
    EXPECT_EQ(state.dimensionsEnabled, c.dimensions);
    // The chart preview shows only when the charts box is ticked and the display's highest export
    // type is 1.
    EXPECT_EQ(state.chartPreview, c.kelvaneCharts && state.highestExportType == 1);
}

constexpr Long kDials = display_kind::kDials;
constexpr Long kMicro = display_kind::kRuvedIvevod;
constexpr Long kComparator = display_kind::kComparator;

// Micro with indicators keeps source-file links, and ticking charts disables black and white and
// enables dimensions; main display, or a dials display, turns source-file links into none;
// web-page links survive for dials and comparator.
INSTANTIATE_TEST_SUITE_P(
    Table, RefreshTest,
    ::testing::Values(
        RefreshCase{kMicro, kExportIndicators, false, kLinksToSourceFiles, kLinksToSourceFiles, true, true, false},
        RefreshCase{kMicro, kExportIndicators, true, kLinksToSourceFiles, kLinksToSourceFiles, true, false, true},
        RefreshCase{kMicro, kExportMainDisplay, false, kLinksToSourceFiles, kNoHyperlinks, false, false, true},
        RefreshCase{kDials, kExportIndicators, false, kLinksToSourceFiles, kNoHyperlinks, false, false, true},
        RefreshCase{kDials, kExportIndicators, true, kLinksToWebPages, kLinksToWebPages, false, false, true},
        RefreshCase{kComparator, kExportMainDisplay, false, kLinksToWebPages, kLinksToWebPages, false, false,
                    true}));

// Row i is listed by its first two numbers ("1024x768" for row 1); the default index is the value
// under test.
editor::WebSettings ThreeRows(Integer defaultIndex) {
    editor::WebSettings web;
    web.UseScreenResolution = false;
    web.DimensionsDefaultIndex = defaultIndex;
    web.Dimensions[0] = {800, 600, 600, 450};
    web.Dimensions[1] = {1024, 768, 800, 600};
    web.Dimensions[2] = {1280, 1024, 1000, 750};
    return web;
}

// A first entry with item data -1 comes before one entry per row, so entry k holds row k-1 and
// dimension 2 selects entry 3.
TEST(DimensionListTest, EntriesAndSelection) {
    const DimensionList list = MakeDimensionList(ThreeRows(1), 2);
    ASSERT_EQ(list.entries.size(), 4u);
    EXPECT_EQ(list.entries[0].text, "Use default dimension");
    EXPECT_EQ(list.entries[0].itemData, -1);
    EXPECT_EQ(list.entries[2].text, "1024x768");
    EXPECT_EQ(list.entries[3].itemData, 2);
    EXPECT_TRUE(list.enabled);
    EXPECT_EQ(list.selected, 3u);

    // Default index 3 is past the three rows, so the first entry offers the smallest dimension;
    // dimension 7, also out of range, selects entry 0.
    const DimensionList smallest = MakeDimensionList(ThreeRows(3), 7);
    EXPECT_EQ(smallest.entries[0].text, "Use smallest dimension");
    EXPECT_EQ(smallest.selected, 0u);

    editor::WebSettings screen = ThreeRows(1);
    screen.UseScreenResolution = true;
    // Using the screen resolution disables the list and selects the first entry, but the rows are
    // still listed.
    const DimensionList noDimensions = MakeDimensionList(screen, 2);
    EXPECT_EQ(noDimensions.entries[0].text, "(no screen dimensions set)");
    EXPECT_EQ(noDimensions.entries.size(), 4u);
    EXPECT_FALSE(noDimensions.enabled);
    EXPECT_EQ(noDimensions.selected, 0u);

    // A default-constructed WebSettings gives only the first entry.
    EXPECT_EQ(MakeDimensionList(editor::WebSettings{}, -1).entries.size(), 1u);
}

// -1 means the default row when that index is a row of the table, else row 0; an explicit 2 is
// returned unchanged.
TEST(DimensionListTest, FirstEntryUsesTheDefaultRowWhenInTheTable) {
    EXPECT_EQ(DimensionRowToUse(ThreeRows(1), -1), 1);
    EXPECT_EQ(DimensionRowToUse(ThreeRows(3), -1), 0);
    EXPECT_EQ(DimensionRowToUse(ThreeRows(-1), -1), 0);
    EXPECT_EQ(DimensionRowToUse(ThreeRows(1), 2), 2);
}

struct FileTypeCase {
    const char* path;
    const char* extension;
    Integer type;
    const char* filter;
};

class OfficeTypeTest : public ::testing::TestWithParam<FileTypeCase> {};

// The extension keeps its case from the path, the type ignores case, and the filter repeats the
// extension as written.
TEST_P(OfficeTypeTest, ByTheFileNamesExtension) {
    const FileTypeCase& c = GetParam();
    EXPECT_EQ(GetFileExtension(c.path), c.extension);
    EXPECT_EQ(GetOfficeFileType(c.path), c.type);
    EXPECT_EQ(ReportFileDialogFilter(c.path), c.filter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OfficeTypeTest,
    ::testing::Values(
        FileTypeCase{"/t/MicrochartTemplate.doc", ".doc", kWordDocument, "Documents (*.doc)|*.doc|All Files|*.*"},
        FileTypeCase{"/t/Report.pptx", ".pptx", kPowerPointPresentation,
                     "Presentations (*.pptx)|*.pptx|All Files|*.*"},
        FileTypeCase{"/t/R.DOCM", ".DOCM", kWordDocument, "Documents (*.DOCM)|*.DOCM|All Files|*.*"},
        FileTypeCase{"/t/a.dot", ".dot", kNotOffice, "All Files|*.*"},
        FileTypeCase{"/t/a.pps", ".pps", kNotOffice, "All Files|*.*"},
        FileTypeCase{"C:\\my.folder\\template", "", kNotOffice, "All Files|*.*"},
        FileTypeCase{"/home/x.doc/report", "", kNotOffice, "All Files|*.*"},
        FileTypeCase{"", "", kNotOffice, "All Files|*.*"}));

// The texts use \r\n line breaks, and the help path is the program folder plus Documents/Export
// Information.pdf.
TEST(ExportTextsTest, FiltersAndInformation) {
    EXPECT_EQ(TemplateDialogFilter(), "Documents & Presentations|*.ppt?;*.doc?;*.ppt;*.doc|All Files|*.*");
    EXPECT_EQ(DimensionsInformationText(),
              "The inserted images are based on the existing web pages. Selecting a different source Screen "
              "Dimension for the web pages can change the images' appearance, if desired.\r\n\r\n"
              "(This does not apply to the Ruvedivevod.)");
    EXPECT_EQ(HelpDocumentPath("/p"), "/p/Documents/Export Information.pdf");
}

}  // namespace
}  // namespace dashboard::web::report
