/*
 * Checks how web names are worked out from a dashboard path. WorkOutWebNames turns the path, an
 * optional own page name and the web settings into a base, a page suffix and a chart page folder,
 * or else a problem. PlanPages turns those names into one page row per image size. PicturePath,
 * EntryPageText, FontFactor and ResizeButtonsFor then derive the pictures, the screen-detecting
 * entry page, the font scaling and the enlarge/reduce image map from that plan. The names table
 * runs through one parameterised test, while the plan, the request text and the folder cleaning
 * each have single tests.
 */
#include "dashboard/web/web_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/runtime/item_file.h"
#include "web_test_support.h"
#include "support/source_tree.h"

namespace dashboard::web {
namespace {

using editor::WebSettings;

// One row of the names table. The what text labels any failure message. When problem is not kNone,
// the three expected strings are left empty and are never compared.
struct NamesCase {
    const char* what;
    const char* dashboard;
    const char* ownPageName;
    WebSettings web;
    NamesProblem problem;
    const char* base;
    const char* suffix;
    const char* chartPageFolder;
};

// Starts from default web settings and lets a captureless lambda change only the fields the case
// is about, so each table row stays one expression.
WebSettings With(void (*change)(WebSettings&)) {
    WebSettings web;
    change(web);
    return web;
}

class WebNamesTable : public ::testing::TestWithParam<NamesCase> {};

TEST_P(WebNamesTable, WorksOutBaseSuffixAndChartPageFolder) {
    const NamesCase& c = GetParam();
    const WebNamesResult result = WorkOutWebNames(c.dashboard, c.ownPageName, c.web);
    // ASSERT rather than EXPECT, so a wrong problem ends the case before names are compared. The
    // names only have meaning when the problem is kNone.
    ASSERT_EQ(result.problem, c.problem) << c.what;
    if (c.problem != NamesProblem::kNone) return;
    EXPECT_EQ(result.names.base, c.base) << c.what;
    EXPECT_EQ(result.names.pageSuffix, c.suffix) << c.what;
    EXPECT_EQ(result.names.chartPageFolder, c.chartPageFolder) << c.what;
}

// Across the cases a plain dashboard gets _dsh after its base, while an own page name gives its
// stem as the base and an empty suffix. The chart page folder stays empty while KVFilesNotMoved is
// true. Moving chart pages into the same folder gives the dashboard's folder with its trailing
// separator, C:\Data\.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebNamesTable,
    ::testing::Values(
        NamesCase{"beside the dashboard, chart pages not moved", "C:\\Data\\Sales Report.dsh", "",
                  WebSettings{}, NamesProblem::kNone, "C:\\Data\\Sales Report", "_dsh", ""},
        NamesCase{"chart pages moved into the same folder", "C:\\Data\\Sales Report.dsh", "",
                  With([](WebSettings& w) { w.KVFilesNotMoved = false; }), NamesProblem::kNone,
                  "C:\\Data\\Sales Report", "_dsh", "C:\\Data\\"},
        NamesCase{"lower case without blanks; the folder keeps its case",
                  "C:\\Data\\Sales Report.dsh", "",
                  With([](WebSettings& w) { w.RemoveSpacesLowercaseFilenames = true; }),
                  NamesProblem::kNone, "C:\\Data\\salesreport", "_dsh", ""},
        NamesCase{"chart pages in a _files subfolder", "C:\\Data\\Sales Report.dsh", "",
                  With([](WebSettings& w) {
                      // Both flags are cleared: the base plus _files is only used when chart pages
                      // are moved and also not kept in the same folder.
                      w.KVFilesNotMoved = false;
                      w.KVFilesInSameFolder = false;
                  }),
                  NamesProblem::kNone, "C:\\Data\\Sales Report", "_dsh",
                  "C:\\Data\\Sales Report_files"},
        NamesCase{"web folder and absolute folder repeat the structure", "/data/North/a.dsh", "",
                  With([](WebSettings& w) {
                      // The path below the absolute folder, /North/a, is repeated under the web
                      // folder, so /data/North/a.dsh becomes /web/North/a.
                      w.Folder = "/web";
                      w.AbsoluteFolderToGenerateRelativeLinks = "/data";
                  }),
                  NamesProblem::kNone, "/web/North/a", "_dsh", ""},
        NamesCase{"a dashboard outside the absolute folder", "/other/b.dsh", "",
                  With([](WebSettings& w) {
                      // /other/b.dsh is not under /data, so the result is kOutsideWebFolder and no
                      // names are expected.
                      w.Folder = "/web";
                      w.AbsoluteFolderToGenerateRelativeLinks = "/data";
                  }),
                  NamesProblem::kOutsideWebFolder, "", "", ""},
        NamesCase{"web folder alone: joined with /", "/data/North/a.dsh", "",
                  With([](WebSettings& w) { w.Folder = "/web"; }), NamesProblem::kNone,
                  "/web/a", "_dsh", ""},
        NamesCase{"web folder: only the part below it is cleaned", "/data/My Dash.dsh", "",
                  With([](WebSettings& w) {
                      // The folder's trailing slash is not doubled, and its blank and capitals are
                      // kept. Only "My Dash" below it becomes "mydash".
                      w.Folder = "/Web Out/";
                      w.RemoveSpacesLowercaseFilenames = true;
                  }),
                  NamesProblem::kNone, "/Web Out/mydash", "_dsh", ""},
        NamesCase{"web folder, moved chart pages in the same folder: the program decides",
                  "/data/a.dsh", "",
                  With([](WebSettings& w) {
                      // The chart page folder stays empty here even though chart pages are moved
                      // and a web folder is set.
                      w.Folder = "/web";
                      w.KVFilesNotMoved = false;
                  }),
                  NamesProblem::kNone, "/web/a", "_dsh", ""},
        NamesCase{"the dashboard's own page name", "/data/a.dsh", "home.htm", WebSettings{},
                  NamesProblem::kNone, "/data/home", "", ""},
        NamesCase{"a dot in a folder is not an extension", "/data/v1.2/dash", "", WebSettings{},
                  NamesProblem::kNone, "/data/v1.2/dash", "_dsh", ""},
        NamesCase{"an own page name with a folder is refused", "/data/a.dsh", "../../etc/x.htm",
                  WebSettings{}, NamesProblem::kUnsafePageName, "", "", ""},
        NamesCase{"an own page name with a backslash is refused", "/data/a.dsh", "sub\\x.htm",
                  WebSettings{}, NamesProblem::kUnsafePageName, "", "", ""},
        NamesCase{"an own page name '..' is refused", "/data/a.dsh", "..", WebSettings{},
                  NamesProblem::kUnsafePageName, "", "", ""}));

// Each row holds the screen width and height used in page names such as _800x600, followed by the
// picture width and height that defaultArea and FontFactor read. Turning UseScreenResolution off
// makes PlanPages use this table instead of the screen size.
WebSettings ThreeRows(Integer defaultRow) {
    WebSettings web;
    web.UseScreenResolution = false;
    web.Dimensions[0] = {800, 600, 700, 450};
    web.Dimensions[1] = {1024, 768, 900, 600};
    web.Dimensions[2] = {1280, 1024, 1200, 850};
    web.DimensionsDefaultIndex = defaultRow;
    return web;
}

// Takes the names of a dashboard with no own page name. The problem field is dropped, so callers
// pass only paths that succeed.
WebNames NamesOf(const char* dashboard, const WebSettings& web) {
    return WorkOutWebNames(dashboard, "", web).names;
}

// With default settings one row is planned, sized by the last argument, and its page has no size
// part. When the last flag of PicturePath is true, the picture name is lower case without blanks:
// Sales Report becomes salesreport.
TEST(WebPagePlan, ScreenSizedPageIsTheMainPage) {
    const WebSettings web;
    const PagePlan plan = PlanPages(NamesOf("/d/Sales Report.dsh", web), web, {}, {1875, 893});
    ASSERT_EQ(plan.rows.size(), 1u);
    EXPECT_EQ(plan.rows[0].page, "/d/Sales Report_dsh.htm");
    EXPECT_EQ(plan.rows[0].sizePart, "");
    EXPECT_EQ(plan.rows[0].width, 1875);
    EXPECT_EQ(plan.mainPage, "/d/Sales Report_dsh.htm");
    EXPECT_EQ(PicturePath(NamesOf("/d/Sales Report.dsh", web), plan.rows[0], "", false),
              "/d/Sales Report_dsh.jpg");
    EXPECT_EQ(PicturePath(NamesOf("/d/Sales Report.dsh", web), plan.rows[0], "", true),
              "/d/salesreport_dsh.jpg");
}

// Only the default row, index 1, keeps the plain name; the others carry their screen size as
// _800x600 or _1280x1024. defaultArea is the default row's picture area, 900 x 600 = 540000.
TEST(WebPagePlan, ThreeRowsWithTheMiddleOneDefault) {
    const WebSettings web = ThreeRows(1);
    const PagePlan plan = PlanPages(NamesOf("/d/s.dsh", web), web, {}, {});
    ASSERT_EQ(plan.rows.size(), 3u);
    EXPECT_EQ(plan.rows[0].page, "/d/s_800x600_dsh.htm");
    EXPECT_EQ(plan.rows[1].page, "/d/s_dsh.htm");
    EXPECT_EQ(plan.rows[2].page, "/d/s_1280x1024_dsh.htm");
    EXPECT_EQ(plan.mainPage, "/d/s_dsh.htm");
    EXPECT_FALSE(plan.entryPage);
    EXPECT_EQ(plan.defaultArea, 900.0 * 600.0);
}

// With screen detection and several rows, the plain name goes to the entry page. Every row,
// including the default one, therefore gets its size part, and defaultRow becomes -1.
TEST(WebPagePlan, EntryPageGivesEveryPageItsSizePart) {
    const WebSettings web = ThreeRows(1);
    WebLayoutSettings layout;
    layout.autoDetectScreenDimension = true;
    const PagePlan plan = PlanPages(NamesOf("/d/s.dsh", web), web, layout, {});
    EXPECT_TRUE(plan.entryPage);
    EXPECT_EQ(plan.defaultRow, -1);
    EXPECT_EQ(plan.rows[1].page, "/d/s_1024x768_dsh.htm");
    EXPECT_EQ(plan.entryPagePath, "/d/s_dsh.htm");
    EXPECT_EQ(plan.mainPage, "/d/s_dsh.htm");
    // The file ends with an empty line: the text is written as one line.
    const std::filesystem::path expected = test_support::SourceTree() / "tests" / "data" / "web" / "entry_page_three_rows.htm";
    // The comparison is byte for byte against a stored file, so any change in spacing or line
    // endings in EntryPageText fails here.
    EXPECT_EQ(EntryPageText(plan, false), platform::ReadFileBytes(expected.string()));
}

// The quote, apostrophe, angle brackets, blank and # in the name come out percent-encoded in the
// script's href (' as %27, < as %3C, " as %22, # as %23), so none can end the JavaScript string.
// The true flag adds the saved-from-url line ending in CRLF.
TEST(WebPagePlan, EntryPageScriptKeepsNamesInsideTheirStrings) {
    const WebSettings web = ThreeRows(1);
    WebLayoutSettings layout;
    layout.autoDetectScreenDimension = true;
    const PagePlan plan = PlanPages(NamesOf("/d/it's <b>\"#1\".dsh", web), web, layout, {});
    const std::string text = EntryPageText(plan, true);
    EXPECT_NE(text.find("<!-- saved from url=(0014)about:internet -->\r\n"), std::string::npos);
    EXPECT_NE(text.find("href= \"it%27s%20%3Cb%3E%22%231%22_800x600_dsh.htm\";"),
              std::string::npos);
}

// Clearing row 1 ends the table there, so row 2 is dropped and one row is left. With a single
// size, no entry page is made even though detection is on.
TEST(WebPagePlan, OneRowWithScreenDetectionWritesNoEntryPage) {
    WebSettings web = ThreeRows(0);
    web.Dimensions[1] = {};
    WebLayoutSettings layout;
    layout.autoDetectScreenDimension = true;
    const PagePlan plan = PlanPages(NamesOf("/d/s.dsh", web), web, layout, {});
    EXPECT_FALSE(plan.entryPage);
    ASSERT_EQ(plan.rows.size(), 1u);
    EXPECT_EQ(plan.mainPage, "/d/s_dsh.htm");
}

// A default index past the three rows still plans every row, but none of them is the default. Each
// keeps its size part, mainPage is empty and defaultArea is 0.
TEST(WebPagePlan, DefaultRowPastTheTableLeavesNoMainPage) {
    const WebSettings web = ThreeRows(7);
    const PagePlan plan = PlanPages(NamesOf("/d/s.dsh", web), web, {}, {});
    EXPECT_EQ(plan.mainPage, "");
    EXPECT_EQ(plan.rows[1].sizePart, "_1024x768");
    EXPECT_EQ(plan.defaultArea, 0);
}

// An empty first row ends the table at once, so nothing is planned even though rows 1 and 2 are
// set.
TEST(WebPagePlan, TableWhoseFirstRowIsEmptyHasNoRows) {
    const WebSettings web = ThreeRows(0);
    WebSettings empty = web;
    empty.Dimensions[0] = {};
    EXPECT_TRUE(PlanPages(NamesOf("/d/s.dsh", empty), empty, {}, {}).rows.empty());
}

// Row 0's picture width of 450 against the default row's 900 gives a factor of 450 / 900 = 0.5.
// The larger row 2 stays at 1.0 unless enlargeFont is set, and then it gets 1200 / 900. With
// reduceFont off, the smaller row also stays at 1.0.
TEST(WebPagePlan, FontFactorFollowsTheDefaultRow) {
    WebSettings web = ThreeRows(1);
    web.Dimensions[0] = {800, 600, 450, 300};
    WebLayoutSettings layout;
    const PagePlan plan = PlanPages(NamesOf("/d/s.dsh", web), web, layout, {});
    EXPECT_FLOAT_EQ(FontFactor(plan, plan.rows[0], layout), 0.5f);
    EXPECT_FLOAT_EQ(FontFactor(plan, plan.rows[2], layout), 1.0f);
    layout.reduceFont = false;
    EXPECT_FLOAT_EQ(FontFactor(plan, plan.rows[0], layout), 1.0f);
    layout.enlargeFont = true;
    EXPECT_FLOAT_EQ(FontFactor(plan, plan.rows[2], layout), 1200.0f / 900.0f);
}

// The first row has only an enlarge button, which links to the next larger row. The middle row has
// both buttons, with the reduce area 16 pixels below the enlarge area (0,16,17,33). The last row
// has no enlarge button, so its reduce button moves up to reduceTop 0.
TEST(WebPagePlan, ResizeButtonsOfTheFirstMiddleAndLastRow) {
    const WebSettings web = ThreeRows(1);
    const WebNames names = NamesOf("/d/s.dsh", web);
    const PagePlan plan = PlanPages(names, web, {}, {});
    const ResizeButtons first = ResizeButtonsFor(plan, names, 0, 17, 17);
    EXPECT_TRUE(first.enlarge);
    EXPECT_FALSE(first.reduce);
    EXPECT_EQ(first.areas,
              "  <area shape ='rect' coords ='0,0,17,16' alt=\"Enlarge to 1024x768\" "
              "href=\"s_dsh.htm\" target ='_self' />\r\n");
    const ResizeButtons middle = ResizeButtonsFor(plan, names, 1, 17, 17);
    EXPECT_EQ(middle.reduceTop, 16);
    EXPECT_EQ(middle.areas,
              "  <area shape ='rect' coords ='0,0,17,16' alt=\"Enlarge to 1280x1024\" "
              "href=\"s_1280x1024_dsh.htm\" target ='_self' />\r\n"
              "  <area shape ='rect' coords ='0,16,17,33' alt=\"Reduce to 800x600\" "
              "href=\"s_800x600_dsh.htm\" target ='_self' />\r\n");
    const ResizeButtons last = ResizeButtonsFor(plan, names, 2, 17, 17);
    EXPECT_FALSE(last.enlarge);
    EXPECT_EQ(last.reduceTop, 0);
}

// A 1920x1080 screen gives 1875x893 by default, which is 45 and 187 less. With
// kelvanePercentagesSet it gives 1824x810. A 640x480 screen gives a width of 760, wider than the
// screen itself.
TEST(WebPagePlan, ScreenSizedPictureSizes) {
    WebSettings web;
    WebLayoutSettings layout;
    EXPECT_EQ(ScreenSizedPicture(web, layout, 1920, 1080).width, 1875);
    EXPECT_EQ(ScreenSizedPicture(web, layout, 1920, 1080).height, 893);
    layout.kelvanePercentagesSet = true;
    EXPECT_EQ(ScreenSizedPicture(web, layout, 1920, 1080).width, 1824);
    EXPECT_EQ(ScreenSizedPicture(web, layout, 1920, 1080).height, 810);
    EXPECT_EQ(ScreenSizedPicture(web, layout, 640, 480).width, 760);
}

// One request text together with the dial, page flag and row that ParseNameRequest must read from
// it.
struct RequestCase {
    const char* text;
    Integer dial;
    bool page;
    Integer row;
};

// The text has the form dial;type;row;. The type is jpg or htm in either case, and htm sets page.
// A dial or row of -1 is kept as read.
TEST(WebNameRequests, ParsesEveryForm) {
    for (const RequestCase& c : {RequestCase{"4;jpg;0;", 4, false, 0},
                                 RequestCase{"-1;JPG;2;", -1, false, 2},
                                 RequestCase{"7;htm;-1;", 7, true, -1},
                                 RequestCase{"12;HTM;3;", 12, true, 3}}) {
        const NameRequest request = ParseNameRequest(c.text);
        EXPECT_EQ(request.dial, c.dial) << c.text;
        EXPECT_EQ(request.page, c.page) << c.text;
        EXPECT_EQ(request.row, c.row) << c.text;
    }
    EXPECT_EQ(NameRequestText(4, false, 0), "4;jpg;0;");
}

// Blank removal and lower case apply only to the part under Folder. A path outside the folder
// comes back unchanged.
TEST(WebFileNames, OnlyThePartBelowTheWebFolderIsCleaned) {
    WebSettings web;
    web.Folder = "/Web Root";
    web.RemoveSpacesLowercaseFilenames = true;
    EXPECT_EQ(GetWebFileNameForPath(web, "/Web Root/Sub Dir/A B"), "/Web Root/subdir/ab");
    EXPECT_EQ(GetWebFileNameForPath(web, "/Other/A B"), "/Other/A B");
}

}  // namespace
}  // namespace dashboard::web
