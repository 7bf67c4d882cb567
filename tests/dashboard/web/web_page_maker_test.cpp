/*
 * Runs MakeWebPage end to end in a temporary folder, then checks the pages and JPEG files it
 * writes, the settings handshake, the messages shown and the name-only lookups. The fixture sets
 * up a dashboard with one dial linked to a chart file beside it, and each test changes stored
 * settings before its run. The canvas draws a filled picture and reports one dial area per dial in
 * use. For each drawing it records the size, font factor, category and the completed-to setting,
 * so a test can see what MakeWebPage asked for and in what state.
 */
#include "dashboard/web/web_page_maker.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <memory>

#include "dashboard/core/settings_keys.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/item_file.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"
#include "web_test_support.h"

namespace dashboard::web {
namespace {

namespace fs = std::filesystem;

// Draws a plain picture and reports one dial per document dial at fixed
// places; records what it was asked and what the handshake held meanwhile.
class FakeCanvas : public WebPageCanvas {
  public:
    explicit FakeCanvas(const DashboardDocument& document) : document_(document) {}
    void UpdateDials() override { ++updates; }
    // The request, and the handshake value at the moment of drawing, are recorded before the
    // failure check, so a failed run still shows what was asked. The surface is held in a member,
    // so the returned pointer stays valid until the next draw.
    platform::ImageSurface* DrawPicture(Long width, Long height, Single fontFactor) override {
        sizes.push_back({width, height});
        factors.push_back(fontFactor);
        categories.push_back(document_.Pareto.intCategoryToShow);
        handshakeTo = ReadSetting(settings::kCompletedTo);
        if (failDrawing) return nullptr;
        surface = std::make_unique<platform::ImageSurface>(width, height);
        // Fills the whole picture. The screen-sized test expects its centre to read back as red,
        // with blue near 0.
        surface->Line(0, 0, static_cast<Single>(width - 1), static_cast<Single>(height - 1),
                      0x0000FF, platform::LineShape::kFilledBox);
        return surface.get();
    }
    // Gives one rectangle per dial in use, placed 100 pixels apart, with the dial index as its
    // text and the dial name for the page's alt text.
    DrawnPicture LastDrawing() override {
        DrawnPicture drawn;
        for (Integer i = 0; i <= document_.intHighestDial; ++i) {
            if (document_.IsDialInUse(i)) {
                drawn.dials.push_back({50 + 100 * i, 40, 60, 40, std::to_string(i),
                                       document_.Dial(i).strDialName});
            }
        }
        return drawn;
    }
    // MakeWebPage works out the screen-sized picture from this size: 1024 - 45 = 979 wide and 768
    // - 187 = 581 high.
    PixelSize ScreenPixels() override { return {1024, 768}; }

    // Refers to the document held by the WebTest base class, which is built before this fixture
    // member.
    const DashboardDocument& document_;
    std::unique_ptr<platform::ImageSurface> surface;
    std::vector<PixelSize> sizes;
    std::vector<Single> factors;
    std::vector<Integer> categories;
    std::string handshakeTo;
    bool failDrawing = false;
    int updates = 0;
};

class WebPageMakerTest : public test::WebTest {
  protected:
    void SetUp() override {
        WebTest::SetUp();
        folder = Root() + "/dash";
        fs::create_directories(folder);
        document.strFilePath = folder + "/Sales Report.dsh";
        platform::ReplaceFileAtomically(folder + "/Line 3.kvf", "x");
        document.AddDial("Line 3.kvf", 0);
        document.Dial(0).strDialName = "Line's <3> #1";
        document.strKelvaneCommand = "\"\"";
    }
    // Stores three tab-separated size rows and turns screen size off, so MakeWebPage reads the
    // table. Row 0's picture width of 400 is half of the default row's 800.
    void UseThreeRows(Integer defaultRow) {
        SaveSetting(settings::kUseScreenResolution, "0");
        SaveSetting(settings::kDimensionsDefaultIndex, std::to_string(defaultRow));
        platform::SaveSetting("Kelvane", "Jpeg", "Dimensions0", "800\t600\t400\t300");
        platform::SaveSetting("Kelvane", "Jpeg", "Dimensions1", "1024\t768\t800\t600");
        platform::SaveSetting("Kelvane", "Jpeg", "Dimensions2", "1280\t1024\t1000\t800");
    }
    std::string File(const std::string& name) const { return folder + "/" + name; }

    std::string folder;
    FakeCanvas canvas{document};
};

// The picture is 979x581. The page's src and dial link are percent-encoded, and the alt text is
// HTML-escaped as &#39;, &lt; and &gt;. UpdateDials runs exactly once.
TEST_F(WebPageMakerTest, ScreenSizedPageBesideTheDashboard) {
    EXPECT_TRUE(MakeWebPage(document, canvas));
    EXPECT_TRUE(fs::exists(File("Sales Report_dsh.htm")));
    ASSERT_TRUE(fs::exists(File("Sales Report_dsh.jpg")));
    QImage picture(QString::fromStdString(File("Sales Report_dsh.jpg")));
    EXPECT_EQ(picture.width(), 1024 - 45);
    EXPECT_EQ(picture.height(), 768 - 187);
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_NEAR(centre.red(), 255, 3);
    EXPECT_NEAR(centre.blue(), 0, 3);
    const std::string page = platform::ReadFileBytes(File("Sales Report_dsh.htm"));
    EXPECT_NE(page.find("src=\"Sales%20Report_dsh.jpg\"  usemap ='#imagemap' >"), std::string::npos);
    EXPECT_NE(page.find(" href =\"Line%203.htm\" target ='_self'\r\n alt='Line&#39;s &lt;3&gt; #1' />"),
              std::string::npos);
    EXPECT_EQ(canvas.updates, 1);
}

// While drawing, kCompletedTo holds the main page's full path. Both handshake settings are empty
// once the run ends.
TEST_F(WebPageMakerTest, HandshakeHoldsTheMainPageDuringTheRunAndIsClearedAfterwards) {
    EXPECT_TRUE(MakeWebPage(document, canvas));
    EXPECT_EQ(canvas.handshakeTo, File("Sales Report_dsh.htm"));
    EXPECT_EQ(ReadSetting(settings::kCompletedFrom), "");
    EXPECT_EQ(ReadSetting(settings::kCompletedTo), "");
}

// The factors are 0.5, 1.0 and 1.0, because the larger row is not enlarged by default. The
// smallest page's enlarge button links to the plain default page.
TEST_F(WebPageMakerTest, ThreeImageSizesWithScaledFonts) {
    UseThreeRows(1);
    EXPECT_TRUE(MakeWebPage(document, canvas));
    for (const char* name : {"Sales Report_800x600_dsh.htm", "Sales Report_dsh.htm",
                             "Sales Report_1280x1024_dsh.htm", "Sales Report_800x600_dsh.jpg",
                             "Sales Report_dsh.jpg", "Sales Report_1280x1024_dsh.jpg"}) {
        EXPECT_TRUE(fs::exists(File(name))) << name;
    }
    ASSERT_EQ(canvas.factors.size(), 3u);
    EXPECT_FLOAT_EQ(canvas.factors[0], 0.5f);
    EXPECT_FLOAT_EQ(canvas.factors[1], 1.0f);
    EXPECT_FLOAT_EQ(canvas.factors[2], 1.0f);
    const std::string first = platform::ReadFileBytes(File("Sales Report_800x600_dsh.htm"));
    EXPECT_NE(first.find("alt=\"Enlarge to 1024x768\" href=\"Sales%20Report_dsh.htm\""),
              std::string::npos);
}

// Storing -1 turns detection on. The entry page takes the plain name, so the default row is
// written under _1024x768.
TEST_F(WebPageMakerTest, EntryPageWithScreenDetection) {
    UseThreeRows(1);
    SaveSetting(settings::kAutoDetectScreenDimension, "-1");
    EXPECT_TRUE(MakeWebPage(document, canvas));
    EXPECT_TRUE(fs::exists(File("Sales Report_1024x768_dsh.htm")));
    const std::string entry = platform::ReadFileBytes(File("Sales Report_dsh.htm"));
    EXPECT_NE(entry.find("else window.location.href= \"Sales%20Report_800x600_dsh.htm\";"),
              std::string::npos);
}

// With screen size off and no rows stored, nothing is drawn, a message explains why, and the
// handshake stays empty.
TEST_F(WebPageMakerTest, AnEmptyImageSizeTableFailsWithAMessage) {
    SaveSetting(settings::kUseScreenResolution, "0");
    EXPECT_FALSE(MakeWebPage(document, canvas));
    EXPECT_TRUE(canvas.sizes.empty());
    ASSERT_FALSE(Prompts().empty());
    EXPECT_NE(Prompts().back().find("no web page image sizes are set"), std::string::npos);
    EXPECT_EQ(ReadSetting(settings::kCompletedTo), "");
}

// A default row of 5 against three rows fails, and the message names the row.
TEST_F(WebPageMakerTest, ADefaultRowPastTheTableFailsWithAMessage) {
    UseThreeRows(5);
    EXPECT_FALSE(MakeWebPage(document, canvas));
    ASSERT_FALSE(Prompts().empty());
    EXPECT_NE(Prompts().back().find("(row 5)"), std::string::npos);
}

// The last good run's picture and the page that shows it stay as they were,
// and the message names the picture that could not be made.
TEST_F(WebPageMakerTest, AFailedDrawingKeepsTheOldPictureAndPage) {
    // Files are written first, so the test can see that the failed run leaves them as they were.
    platform::ReplaceFileAtomically(File("Sales Report_dsh.jpg"), "old picture");
    platform::ReplaceFileAtomically(File("Sales Report_dsh.htm"), "old page");
    canvas.failDrawing = true;
    EXPECT_FALSE(MakeWebPage(document, canvas));
    EXPECT_EQ(platform::ReadFileBytes(File("Sales Report_dsh.jpg")), "old picture");
    EXPECT_EQ(platform::ReadFileBytes(File("Sales Report_dsh.htm")), "old page");
    ASSERT_FALSE(Prompts().empty());
    EXPECT_EQ(Prompts().back(), "The dashboard could not be drawn for the picture:\r\n" +
                                    File("Sales Report_dsh.jpg"));
}

// The name is refused before any drawing: no file is made outside the folder and exactly one
// message is shown.
TEST_F(WebPageMakerTest, AnUnsafeOwnPageNameIsRefused) {
    document.strWebPageFileName = "../escape.htm";
    EXPECT_FALSE(MakeWebPage(document, canvas));
    EXPECT_FALSE(fs::exists(Root() + "/escape.htm"));
    EXPECT_TRUE(canvas.sizes.empty());
    ASSERT_EQ(Prompts().size(), 1u);
}

// The own page name gives home.htm and home.jpg directly in the web folder, and both of its levels
// are created.
TEST_F(WebPageMakerTest, OwnPageNameAndWebFolderWithSubfolders) {
    document.strWebPageFileName = "home.htm";
    SaveSetting(settings::kWebFolder, Root() + "/web/out");
    EXPECT_TRUE(MakeWebPage(document, canvas));
    EXPECT_TRUE(fs::exists(Root() + "/web/out/home.htm"));
    EXPECT_TRUE(fs::exists(Root() + "/web/out/home.jpg"));
}

// A dashboard outside the absolute folder fails without a message, unless showMsgBoxAtEnd is set.
// In that case one message beginning "Only files in" is shown.
TEST_F(WebPageMakerTest, OutsideTheAbsoluteFolderMakesNothing) {
    SaveSetting(settings::kWebFolder, Root() + "/web");
    SaveSetting(settings::kAbsoluteFolderToGenerateRelativeLinks, Root() + "/elsewhere");
    EXPECT_FALSE(MakeWebPage(document, canvas));
    EXPECT_TRUE(Prompts().empty());
    MakeWebPageOptions options;
    options.showMsgBoxAtEnd = true;
    EXPECT_FALSE(MakeWebPage(document, canvas, options));
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].rfind("Only files in \r\n\r\n", 0), 0u);
}

// With DashboardDisplay 2, bars not shown as charts and 3 categories, four pictures are drawn, for
// categories 0 to 3. Each picture is named with dshcat and its number, and the page holds an
// anchor per category. The document's category and bar flag are restored afterwards.
TEST_F(WebPageMakerTest, ParetoCategoryPagesCarryAPicturePerCategory) {
    document.DashboardDisplay = 2;
    document.Pareto.blnBarsAreCharts = platform::kFalse;
    document.Pareto.intCategoryCount = 3;
    EXPECT_TRUE(MakeWebPage(document, canvas));
    EXPECT_EQ(canvas.categories, (std::vector<Integer>{0, 1, 2, 3}));
    for (int c = 0; c <= 3; ++c) {
        EXPECT_TRUE(fs::exists(File("Sales Report_dshcat" + std::to_string(c) + ".jpg")));
    }
    EXPECT_EQ(document.Pareto.intCategoryToShow, 0);
    EXPECT_EQ(document.Pareto.blnBarsAreCharts, platform::kFalse);
    const std::string page = platform::ReadFileBytes(File("Sales Report_dsh.htm"));
    EXPECT_NE(page.find("<a name='cat3' id='cat3'></a>"), std::string::npos);
}

// The option given for the run overrides the stored 0, so dials are updated once.
TEST_F(WebPageMakerTest, UpdateChoiceOfTheRunWins) {
    SaveSetting(settings::kUpdateDialsFirst, "0");
    MakeWebPageOptions options;
    options.updateDialsFirst = true;
    EXPECT_TRUE(MakeWebPage(document, canvas, options));
    EXPECT_EQ(canvas.updates, 1);
}

// The charting program is run once with /htm and /save first. It writes the chart page into Sales
// Report_files, and the dashboard page links into that subfolder. Both folder handshake settings
// are empty afterwards.
TEST_F(WebPageMakerTest, ChartPagesThroughTheChartingProgramIntoTheSubfolder) {
    test_support::FakeProgramLog log(RootFolder());
    const test_support::ScopedEnvironmentVariable pages("SPC_FAKE_WRITE_PAGES", "1");
    document.strKelvaneCommand =
        "\"" + test_support::FakeProgramPath("fake_kelvane").string() + "\"";
    platform::SaveSetting("Kelvane", "Installations", "AppExeName0004.0000.0000", "x");
    SaveSetting(settings::kKVFilesNotMoved, "0");
    SaveSetting(settings::kKVFilesInSameFolder, "0");
    EXPECT_TRUE(MakeWebPage(document, canvas));
    EXPECT_TRUE(fs::exists(File("Sales Report_files/Line 3.htm")));
    ASSERT_EQ(log.Runs().size(), 1u);
    EXPECT_EQ(log.Runs()[0].arguments[0], "/htm");
    EXPECT_EQ(log.Runs()[0].arguments[1], "/save");
    EXPECT_EQ(ReadSetting(settings::kFolderAsSetByDashboard), "");
    EXPECT_EQ(ReadSetting(settings::kFolderAsSetByDashboardTemp), "");
    const std::string page = platform::ReadFileBytes(File("Sales Report_dsh.htm"));
    EXPECT_NE(page.find(" href =\"Sales%20Report_files/Line%203.htm\""), std::string::npos);
}

// Dial -1 names the dashboard's own files. A dial that holds a document path returns that path
// unchanged. A chart dial's page and picture carry the row's size part, such as _800x600, but no
// _dsh. Dial 7 is not in use, so its name is empty.
TEST_F(WebPageMakerTest, NameOnlyRequests) {
    UseThreeRows(1);
    document.AddDial("/docs/plan.doc", 0);
    EXPECT_EQ(WebPageFileNameFor(document, "-1;jpg;2;"), File("Sales Report_1280x1024_dsh.jpg"));
    EXPECT_EQ(WebPageFileNameFor(document, "-1;htm;-1;"), File("Sales Report_dsh.htm"));
    EXPECT_EQ(WebPageFileNameFor(document, "1;htm;-1;"), "/docs/plan.doc");
    EXPECT_EQ(WebPageFileNameFor(document, "0;htm;0;"), File("Line 3_800x600.htm"));
    EXPECT_EQ(GetDialWebPagePathAndFileName(document, 0, false, 0), File("Line 3_800x600.jpg"));
    EXPECT_EQ(GetDialWebPagePathAndFileName(document, 7, true, 0), "");
}

// The nested folders of an absolute path with a trailing slash are all created. C:\Web is expected
// not to be created, and instead one message naming it is shown.
TEST_F(WebPageMakerTest, FoldersAreCreatedOnlyWhenAbsolute) {
    CheckFoldersExistAndCreateIfNeeded(Root() + "/a/b/c/");
    EXPECT_TRUE(fs::is_directory(Root() + "/a/b/c"));
    EXPECT_TRUE(Prompts().empty());
    CheckFoldersExistAndCreateIfNeeded("C:\\Web");
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0], "Unable to create folder:\r\nC:\\Web");
}

}  // namespace
}  // namespace dashboard::web
