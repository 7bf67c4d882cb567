/*
 * Checks the web export's HTML for a small three-dial dashboard: the image map of clickable areas
 * built from drawn rectangles, the link target picked for each dial under different web settings,
 * the page text around the pictures, writing that page to disk, and the escaping helpers. Most
 * tests share the fixture's document and Drawn() picture. Several tests compare exact bytes, so
 * any change to spacing, CRLF endings or attribute order in the generator must be matched here.
 * Messages raised during generation are read back through Prompts().
 */
#include "dashboard/web/web_html.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dashboard/core/settings_keys.h"
#include "dashboard/web/web_text.h"
#include "platform/runtime/item_file.h"
#include "web_test_support.h"

namespace dashboard::web {
namespace {

using editor::WebSettings;

// The page sits beside the dashboard, so links in its map are relative to /srv/data. The page name
// is the dashboard name with the dot turned into _dsh; the nested dashboard below follows the same
// rule (plant.dsh gives plant_dsh.htm).
constexpr const char* kDashboard = "/srv/data/Dash.dsh";
constexpr const char* kPage = "/srv/data/Dash_dsh.htm";

class WebHtmlTest : public test::WebTest {
  protected:
    void SetUp() override {
        WebTest::SetUp();
        document.strFilePath = kDashboard;
        // Dials added with 0 (a chart and a nested dashboard) link to generated .htm pages, while
        // the one added with 1 keeps its own file name. The backslash paths are relative to the
        // dashboard's folder.
        document.AddDial("Charts\\Line 3.spc", 0);
        document.AddDial("Sub\\plant.dsh", 0);
        document.AddDial("..\\Docs\\Plan.doc", 1);
        // The central link's text holds angle brackets so that the alt escaping is tested. With
        // this third field the central area opens with target '_blank' rather than '_self'.
        document.centralHyperlink = {"Info\\about.htm", "About <us>", platform::kFalse};
    }
    // The first four numbers of each entry act as centre and size: 100,50 with 45x30 becomes
    // 78,35,122,65, and half of an odd size drops its fraction. The text field picks the document
    // dial by index.
    DrawnPicture Drawn() const {
        DrawnPicture drawn;
        drawn.dials = {{100, 50, 45, 30, "0", "Line 3"},
                       {200, 50, 40, 40, "1", "Plant's <b>"},
                       {300, 60, 41, 21, "2", "Plan #1"}};
        // The central rectangle is given by its edges and is written unchanged as 10,20,30,40.
        drawn.centralLeft = 10;
        drawn.centralTop = 20;
        drawn.centralRight = 30;
        drawn.centralBottom = 40;
        return drawn;
    }
    // Builds a request for one dial. With making false no page is passed, which gives an absolute
    // path instead of one relative to kPage.
    std::string Target(Integer dial, const WebSettings& web, std::string folder = {},
                       std::string sizePart = {}, bool making = true) const {
        LinkTargetRequest request{dial, std::move(folder), std::move(sizePart),
                                  making ? std::optional<std::string>(kPage) : std::nullopt,
                                  false};
        return DialLinkTarget(document, web, request);
    }
};

// Dial areas follow dial order with a blank line after each, and the central link comes last. In
// hrefs, backslashes become slashes and spaces become %20, while alt text gets HTML escaping
// instead.
TEST_F(WebHtmlTest, ImageMapOfASmallDashboardByteForByte) {
    const std::string map =
        GetHTMLImageMap(document, WebSettings{}, Drawn(), {kPage, "imagemap", "", false, "", ""});
    EXPECT_EQ(map,
              "<map id ='imagemap' name='imagemap'>\r\n"
              "<area shape ='rect' coords ='78,35,122,65'\r\n"
              " href =\"Charts/Line%203.htm\" target ='_self'\r\n"
              " alt='Line 3' />\r\n"
              "\r\n"
              "<area shape ='rect' coords ='180,30,220,70'\r\n"
              " href =\"Sub/plant_dsh.htm\" target ='_self'\r\n"
              " alt='Plant&#39;s &lt;b&gt;' />\r\n"
              "\r\n"
              "<area shape ='rect' coords ='280,50,320,70'\r\n"
              " href =\"../Docs/Plan.doc\" target ='_self'\r\n"
              " alt='Plan #1' />\r\n"
              "\r\n"
              "<area shape ='rect' coords ='10,20,30,40'\r\n"
              " href =\"Info/about.htm\" target ='_blank'\r\n"
              " alt='About &lt;us&gt;' />\r\n"
              " </map>\r\n\r\n");
}

// Button text passed in the request is copied unchanged after an empty line, between the dial
// areas and the closing tag.
TEST_F(WebHtmlTest, ButtonAreasStandAfterAnEmptyLine) {
    document.centralHyperlink = {};
    DrawnPicture drawn;
    const std::string map = GetHTMLImageMap(document, WebSettings{}, drawn,
                                            {kPage, "imagemap", "", false, "  <area />\r\n", ""});
    EXPECT_EQ(map, "<map id ='imagemap' name='imagemap'>\r\n\r\n  <area />\r\n\r\n </map>\r\n\r\n");
}

// When dial 2's file name is cleared, its area has coords and alt only. The entry 10,10 sized 4x4
// gives 8,8,12,12.
TEST_F(WebHtmlTest, ADialWithoutTargetHasNoHref) {
    document.Dial(2).strFileName.clear();
    DrawnPicture drawn;
    drawn.dials = {{10, 10, 4, 4, "2", "x"}};
    document.centralHyperlink = {};
    EXPECT_EQ(GetHTMLImageMap(document, WebSettings{}, drawn, {kPage, "imagemap", "", false, "", ""}),
              "<map id ='imagemap' name='imagemap'>\r\n"
              "<area shape ='rect' coords ='8,8,12,12'\r\n alt='x' />\r\n\r\n </map>\r\n\r\n");
}

// With display 2 and drawnAsPareto, the map lists bar rectangles instead of dials, and each one
// links to an anchor in the page. Category number 2 gives #cat2 and takes the second name, so the
// numbering starts at 1.
TEST_F(WebHtmlTest, ParetoCategoryMapLinksToTheCategoryPictures) {
    document.DashboardDisplay = 2;
    document.Pareto.blnBarsAreCharts = platform::kFalse;
    document.Pareto.intCategoryCount = 2;
    document.Pareto.strCategoryNames[0] = "Scratch";
    document.Pareto.strCategoryNames[1] = "Dent's";
    DrawnPicture drawn = Drawn();
    drawn.drawnAsPareto = true;
    // Both rectangles of this entry share category 2. The first, centred at 50,100 and sized
    // 20x41, gives 40,80,60,120.
    drawn.paretoBars = {{{50, 100, 20, 41}, {50, 150, 30, 11}, 2}};
    EXPECT_EQ(GetHTMLImageMap(document, WebSettings{}, drawn,
                              {kPage, "imagemapcat0", "", false, "", ""}),
              "<map id ='imagemapcat0' name='imagemapcat0'>\r\n"
              "<area shape ='rect' coords ='40,80,60,120'\r\n"
              " href =\"#cat2\" target ='_self'\r\n"
              " alt='Category Dent&#39;s' />\r\n"
              "<area shape ='rect' coords ='35,144,65,156'\r\n"
              " href =\"#cat2\" target ='_self'\r\n"
              " alt='Category Dent&#39;s' />\r\n"
              "\r\n"
              " </map>\r\n\r\n");
}

// When files are moved (KVFilesNotMoved false), only the file name is kept, and the lowercase
// option also drops the spaces. By default the dashboard-relative folder stays, with backslashes.
// A folder argument puts that folder's name in front, and the size part goes before .htm.
TEST_F(WebHtmlTest, ChartDialTargets) {
    WebSettings moved;
    moved.KVFilesNotMoved = false;
    EXPECT_EQ(Target(0, moved), "Line 3.htm");
    WebSettings cleaned = moved;
    cleaned.RemoveSpacesLowercaseFilenames = true;
    EXPECT_EQ(Target(0, cleaned), "line3.htm");
    EXPECT_EQ(Target(0, WebSettings{}), "Charts\\Line 3.htm");
    EXPECT_EQ(Target(0, moved, "/srv/data/Dash_files", "_1024x768"),
              "Dash_files\\Line 3_1024x768.htm");
    // Without a page, the target is an absolute path joined with forward slashes.
    EXPECT_EQ(Target(0, WebSettings{}, "", "", false), "/srv/data/Charts/Line 3.htm");
}

TEST_F(WebHtmlTest, NestedDashboardTargets) {
    // For a nested dashboard the size part goes before _dsh, so plant.dsh becomes
    // plant_1024x768_dsh.htm.
    EXPECT_EQ(Target(1, WebSettings{}, "", "_1024x768"), "Sub\\plant_1024x768_dsh.htm");
    const std::filesystem::path folder = RootFolder() / "data" / "Sub";
    std::filesystem::create_directories(folder);
    // A nested dashboard file that names its own web page overrides the derived name. Here the
    // file has two entries, and the answer is home.htm rather than the x after the first one.
    platform::ReplaceFileAtomically((folder / "plant.dsh").string(),
                                    "Vedivurev program, save version 1.6\r\n webpagefilename \r\n"
                                    "x\r\n webpagefilename \r\nhome.htm\r\n");
    // Real paths are needed so that the nested file can be found on disk.
    document.strFilePath = (RootFolder() / "data" / "Dash.dsh").string();
    LinkTargetRequest request{1, "", "_1024x768", (RootFolder() / "data" / "Dash_dsh.htm").string(),
                              false};
    EXPECT_EQ(DialLinkTarget(document, WebSettings{}, request), "Sub\\home.htm");
    EXPECT_EQ(NestedDashboardWebPageName((folder / "plant.dsh").string()), "home.htm");
    // A file with the older save-version header gives an empty name even with the same entry. A
    // file that does not exist also gives an empty name.
    platform::ReplaceFileAtomically((folder / "old.dsh").string(),
                                    "Vedivurev program, save version 1.5\r\n webpagefilename \r\n"
                                    " webpagefilename \r\nhome.htm\r\n");
    EXPECT_EQ(NestedDashboardWebPageName((folder / "old.dsh").string()), "");
    EXPECT_EQ(NestedDashboardWebPageName((folder / "missing.dsh").string()), "");
}

// Even with the page in another folder, the document dial keeps its path relative to the
// dashboard. With a web folder set, the chart dial's target is only its file name.
TEST_F(WebHtmlTest, DocumentDialsAreNotMovedIntoTheWebFolder) {
    WebSettings web;
    web.Folder = "/srv/web";
    LinkTargetRequest request{2, "", "", std::string("/srv/web/Dash_dsh.htm"), false};
    EXPECT_EQ(DialLinkTarget(document, web, request), "..\\Docs\\Plan.doc");
    request.dial = 0;
    EXPECT_EQ(DialLinkTarget(document, web, request), "Line 3.htm");
}

// Sub/plant.dsh lies outside the absolute folder /srv/data/Charts, so no relative link is
// possible. The target falls back to an absolute path in the web folder, and exactly one message
// is raised.
TEST_F(WebHtmlTest, TargetsOutsideTheAbsoluteFolderFallBackWithAMessage) {
    WebSettings web;
    web.Folder = "/srv/web";
    web.AbsoluteFolderToGenerateRelativeLinks = "/srv/data/Charts";
    LinkTargetRequest request{1, "", "", std::nullopt, true};
    EXPECT_EQ(DialLinkTarget(document, web, request), "/srv/web/plant_dsh.htm");
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_NE(Prompts()[0].find("(Making link in htm to file "), std::string::npos);
}

// With page and dashboard in sibling folders, the central link climbs one level: from /srv/Web to
// /srv/Data/Info gives ../Data/Info/about.htm.
TEST_F(WebHtmlTest, CentralLinkRelativeToAPageElsewhere) {
    document.strFilePath = "/srv/Data/Dash.dsh";
    const std::string map = GetHTMLImageMap(document, WebSettings{}, DrawnPicture{},
                                            {"/srv/Web/Dash_dsh.htm", "imagemap", "", false, "", ""});
    EXPECT_NE(map.find(" href =\"../Data/Info/about.htm\" target ='_blank'"), std::string::npos);
}

// A minimal page: one picture beside the page with map name imagemap, a ready-made map text, and
// no optional flags set.
PageContent SmallPage() {
    PageContent content;
    content.page = kPage;
    content.pictures = {{"/srv/data/Dash_dsh.jpg", "imagemap"}};
    content.mapsText = "<map id ='imagemap' name='imagemap'>\r\n </map>\r\n\r\n";
    content.dashboardPath = kDashboard;
    return content;
}

// The picture source is made relative to the page. Two empty paragraphs come before the map text,
// which is copied as it is.
TEST(WebPageText, SmallPageByteForByte) {
    EXPECT_EQ(PageText(SmallPage()),
              "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>\r\n"
              "<html>\r\n"
              " <head>\r\n"
              "   <title></title>\r\n"
              "   <meta name='GENERATOR' content='Microsoft Visual Studio .NET 7.1'>\r\n"
              " </head>\r\n"
              " <body>\r\n"
              "   <IMG alt='' src=\"Dash_dsh.jpg\"  usemap ='#imagemap' >\r\n"
              "<p></p>\r\n"
              "<p></p>\r\n"
              "<map id ='imagemap' name='imagemap'>\r\n </map>\r\n\r\n\r\n"
              "</body>\r\n"
              "</html>\r\n");
}

// The mark of the web goes before <html>, and the refresh seconds add a meta line. In pareto
// display each picture gets an anchor named by the part of its map name after imagemap, which is
// empty for the first. Link text containing Click Here links only those words, and the
// absolute-path option adds a small line that uses the full path as both link and text.
TEST(WebPageText, OptionalLines) {
    PageContent content = SmallPage();
    content.markOfTheWeb = true;
    content.refreshSeconds = 60;
    content.paretoDisplay = true;
    // The space in this file name is written as %20 in src.
    content.pictures.push_back({"/srv/data/Dash_dsh cat1.jpg", "imagemapcat1"});
    content.linkToDashboardFileText = "See the dashboard file: Click Here.";
    content.showDashboardFileAbsolutePath = true;
    const std::string text = PageText(content);
    EXPECT_NE(text.find("<!-- saved from url=(0014)about:internet -->\r\n<html>"), std::string::npos);
    EXPECT_NE(text.find("   <meta http-equiv=\"refresh\" content=\"60\">\r\n"), std::string::npos);
    EXPECT_NE(text.find("usemap ='#imagemap' >\r\n<a name='' id=''></a>\r\n"), std::string::npos);
    EXPECT_NE(text.find("src=\"Dash_dsh%20cat1.jpg\"  usemap ='#imagemapcat1' >\r\n"
                        "<a name='cat1' id='cat1'></a>\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n\r\n  <p>See the dashboard file: <a href=\"Dash.dsh\">Click Here</a>.</p>\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n\r\n  <p><br><br><br><br><br><small>This web page was created from "
                        "<a href=\"/srv/data/Dash.dsh\">/srv/data/Dash.dsh</a></small></p>\r\n"),
              std::string::npos);
}

// Without Click Here, the whole link text becomes the link. The address escapes space, the angle
// brackets and # but keeps &, while the shown path escapes & and the brackets for HTML.
TEST(WebPageText, LinkTextAndPathAreEscaped) {
    PageContent content = SmallPage();
    content.pictures.clear();
    content.dashboardPath = "/srv/data/R&D <new>#2.dsh";
    content.linkToDashboardFileText = "<Open> it";
    content.showDashboardFileAbsolutePath = true;
    const std::string text = PageText(content);
    // An empty picture list writes no IMG tag.
    EXPECT_EQ(text.find("<IMG"), std::string::npos);
    EXPECT_NE(text.find("<a href=\"R&D%20%3Cnew%3E%232.dsh\">&lt;Open&gt; it</a>"),
              std::string::npos);
    EXPECT_NE(text.find("<a href=\"/srv/data/R&D%20%3Cnew%3E%232.dsh\">/srv/data/R&amp;D "
                        "&lt;new&gt;#2.dsh</a>"),
              std::string::npos);
}

// MakeHTML writes exactly the bytes of PageText. When the folder does not exist, it returns false
// and shows one message that begins with the fixed text followed by the page path.
TEST_F(WebHtmlTest, MakeHtmlWritesThePageAndReportsAFolderThatIsMissing) {
    PageContent content = SmallPage();
    content.page = (RootFolder() / "page.htm").string();
    EXPECT_TRUE(MakeHTML(content));
    EXPECT_EQ(platform::ReadFileBytes(content.page), PageText(content));
    content.page = (RootFolder() / "missing" / "page.htm").string();
    EXPECT_FALSE(MakeHTML(content));
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].rfind("An error occured making the file:\r\n" + content.page, 0), 0u);
}

// A stored -1 counts as true for the mark of the web, and the refresh setting is read as seconds.
// The absolute-path line is on with these settings.
TEST_F(WebHtmlTest, PageContentReadsMarkOfTheWebAndRefresh) {
    SaveSetting(settings::kMarkOfTheWeb, "-1");
    SaveSetting(settings::kRefreshTime0None, "30");
    const PageContent content = PageContentFor(document, WebSettings{}, kPage, {}, {});
    EXPECT_TRUE(content.markOfTheWeb);
    EXPECT_EQ(content.refreshSeconds, 30);
    EXPECT_TRUE(content.showDashboardFileAbsolutePath);
}

// One input with its expected HTML text and link address.
struct EscapeCase {
    const char* in;
    const char* html;
    const char* link;
};

// HtmlText escapes only &, quotes and angle brackets. LinkAddress percent-encodes space, quotes,
// brackets, #, ? and %, but leaves the http address unchanged. ScriptString escapes the quote and
// the backslash and writes < as \x3C, so </script> cannot close the tag.
TEST(WebText, EscapesOnlyWhatBreaksThePage) {
    for (const EscapeCase& c : {EscapeCase{"Plain Name.htm", "Plain Name.htm", "Plain%20Name.htm"},
                                EscapeCase{"It's <b>", "It&#39;s &lt;b&gt;", "It%27s%20%3Cb%3E"},
                                EscapeCase{"a#1?x=100%", "a#1?x=100%", "a%231%3Fx=100%25"},
                                EscapeCase{"R&D \"x\"", "R&amp;D &quot;x&quot;", "R&D%20%22x%22"},
                                EscapeCase{"http://h/p?q=1#f", "http://h/p?q=1#f",
                                           "http://h/p?q=1#f"}}) {
        EXPECT_EQ(HtmlText(c.in), c.html) << c.in;
        EXPECT_EQ(LinkAddress(c.in), c.link) << c.in;
    }
    EXPECT_EQ(ScriptString("a\"b\\c</script>"), "a\\\"b\\\\c\\x3C/script>");
}

}  // namespace
}  // namespace dashboard::web
