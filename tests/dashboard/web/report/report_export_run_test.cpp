// The export run over the example dashboard with a display stand-in: the
// report information text of each source against golden files (exact bytes),
// the remakes it asks for, its stops, and the macro through the office
// runner's stand-in.
#include "dashboard/web/report/report_export_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "dashboard/display/display_test_support.h"
#include "dashboard/web/report/report_golden.h"
#include "dashboard/web/display_canvas.h"
#include "dashboard/web/report/report_macro.h"
#include "dashboard/web/web_page_maker.h"
#include "platform/runtime/item_file.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"

namespace dashboard::web::report {
namespace {

namespace fs = std::filesystem;

// Implements ReportExportDisplay over a real document: pages are made by the hidden display, the
// Kelvane call is only recorded, and two flags let a test make either one fail.
class ExampleDisplay final : public ReportExportDisplay {
  public:
    explicit ExampleDisplay(DashboardDocument& document) : document_(document) {}
    DashboardDocument& Document() override { return document_; }
    std::string GetDialWebPagePathAndFileName(Integer dial, bool htm, Integer row) override {
        return web::GetDialWebPagePathAndFileName(document_, dial, htm, row);
    }
    // Counted even when made to fail, so a test can tell that a remake was tried.
    bool MakeWebPage() override {
        ++pagesMade;
        return makePagesWorks && MakeWebPageViaHiddenDisplay(document_);
    }
    // Records "options:files" and returns kelvaneWorks without writing any picture, so a later
    // picture check still finds them missing.
    bool MultiCallerKelvaneFilesForDials(Integer options, const std::string& files) override {
        kelvaneCalls.push_back(std::to_string(options) + ":" + files);
        return kelvaneWorks;
    }

    int pagesMade = 0;
    bool makePagesWorks = true;
    bool kelvaneWorks = true;
    std::vector<std::string> kelvaneCalls;

  private:
    DashboardDocument& document_;
};

// Each test runs on a fresh copy of the example dashboard whose web pages are already made, and
// Prompts reports only the messages shown after that point.
class ReportExportRunTest : public display::testing::DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        folder_ = OpenExampleCopy();
        display_ = std::make_unique<ExampleDisplay>(Doc());
        // The example's pages as the user made them before exporting; the
        // page maker's own notes are no concern here.
        MakeWebPageViaHiddenDisplay(Doc());
        // Messages from making the pages are counted here, so Prompts starts after them.
        baseline_ = Messages().Messages().size();
    }
    // The nested dashboard's pages, as the chart pictures need them.
    void MakeNestedDashboardPages() {
        // A separate document, so opening Sites.dsh leaves the fixture's document as it was.
        DashboardDocument nested;
        nested.InitVars();
        nested.dashboardObject = display::CreateDashboardObject();
        ASSERT_TRUE(OpenData(nested, (folder_ / "Sites.dsh").string()));
        MakeWebPageViaHiddenDisplay(nested);
        // Moved again so the nested page maker's messages are not taken as the export's.
        baseline_ = Messages().Messages().size();
    }
    // Black and white off and the default dimension (-1); the report goes to Report.doc in the
    // root folder, which is also the program folder.
    ExportRequest Request(Integer exportType, Integer hyperlinks, Integer insert, bool kelvane = false) {
        ExportRequest request;
        request.choices = {"/templates/MicrochartTemplate.doc", exportType, hyperlinks, insert, kelvane, false, -1};
        request.reportFile = (RootFolder() / "Report.doc").string();
        request.programFolder = RootFolder().string();
        return request;
    }
    // A fresh run for each call, so only files on disk and settings carry over between calls; no
    // value means the run stopped.
    std::optional<std::string> Information(const ExportRequest& request) {
        ReportExportRun run(*display_, request);
        return run.ReportInformation();
    }
    std::string Golden(const std::string& name) { return testing::GoldenText(name, folder_); }
    // The prompt text of each message after the baseline, in the order shown.
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        const auto messages = Messages().Messages();
        for (std::size_t i = baseline_; i < messages.size(); ++i) prompts.push_back(messages[i].prompt);
        return prompts;
    }

    fs::path folder_;
    std::unique_ptr<ExampleDisplay> display_;
    std::size_t baseline_ = 0;
};

struct GoldenCase {
    const char* golden;
    Long displayType;
    Integer exportType;
    Integer hyperlinks;
    Integer insert;
    bool kelvane;
};

class GoldenTextTest : public ReportExportRunTest, public ::testing::WithParamInterface<GoldenCase> {};

// Compared byte for byte with the golden file, \r\n breaks included; on failure the prompts are
// printed to show why a run stopped.
TEST_P(GoldenTextTest, InformationTextByteForByte) {
    const GoldenCase& c = GetParam();
    Doc().DashboardDisplay = c.displayType;
    const auto text = Information(Request(c.exportType, c.hyperlinks, c.insert, c.kelvane));
    ASSERT_TRUE(text.has_value()) << ::testing::PrintToString(Prompts());
    EXPECT_EQ(*text, Golden(c.golden));
}

INSTANTIATE_TEST_SUITE_P(
    Example, GoldenTextTest,
    ::testing::Values(
        GoldenCase{"dashboard_picture.txt", display_kind::kDials, kExportMainDisplay, kLinksToWebPages,
                   kInsertLinksOnly, false},
        GoldenCase{"dashboard_picture_no_links.txt", display_kind::kDials, kExportMainDisplay, kNoHyperlinks,
                   kInsertLinksOnly, false},
        GoldenCase{"dial_areas.txt", display_kind::kDials, kExportIndicators, kLinksToWebPages,
                   kInsertPicturesAndLinks, false},
        GoldenCase{"dial_areas_no_links.txt", display_kind::kDials, kExportIndicators, kNoHyperlinks,
                   kInsertPicturesOnly, false},
        GoldenCase{"microchart_pictures.txt", display_kind::kRuvedIvevod, kExportIndicators, kLinksToSourceFiles,
                   kInsertLinksOnly, false}));

TEST_F(ReportExportRunTest, ChartPicturesWithTheNestedDashboard) {
    MakeNestedDashboardPages();
    const auto text = Information(Request(kExportIndicators, kLinksToWebPages, kInsertPicturesOnly, true));
    ASSERT_TRUE(text.has_value()) << ::testing::PrintToString(Prompts());
    EXPECT_EQ(*text, Golden("chart_pictures.txt"));
}

TEST_F(ReportExportRunTest, MissingDashboardPicturesAreRemadeThroughThePageMaker) {
    // Removing the dashboard picture forces one remake through MakeWebPage.
    fs::remove(folder_ / "Example_dsh.jpg");
    const auto text = Information(Request(kExportIndicators, kLinksToWebPages, kInsertLinksOnly));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(display_->pagesMade, 1);
    EXPECT_TRUE(Information(Request(kExportIndicators, kLinksToWebPages, kInsertLinksOnly)).has_value());
    EXPECT_EQ(display_->pagesMade, 1);  // present now: nothing remade
}

// With makePagesWorks false the remake fails, so the run returns no text and shows one message
// beginning with the fixed words.
TEST_F(ReportExportRunTest, FailedRemakeStopsTheExport) {
    display_->makePagesWorks = false;
    fs::remove(folder_ / "Example_dsh.jpg");
    EXPECT_FALSE(Information(Request(kExportMainDisplay, kLinksToWebPages, kInsertLinksOnly)).has_value());
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].rfind("The web pages of the dashboard could not be re-made:", 0), 0u);
}

TEST_F(ReportExportRunTest, AnOldPageWithOtherDialsStops) {
    // Giving the central hyperlink a target makes the document differ from the page made in SetUp,
    // and the run stops on that.
    Doc().centralHyperlink.strTarget = "http://example.com/";
    EXPECT_FALSE(Information(Request(kExportIndicators, kLinksToWebPages, kInsertLinksOnly)).has_value());
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].rfind("The web page of the dashboard does not match its dials:", 0), 0u);
}

// A hand-edited page whose area no picture can hold stops the export with
// the reader's words: the page and what is wrong in it.
TEST_F(ReportExportRunTest, ADamagedPageStopsTheExportNamingThePage) {
    const fs::path page = folder_ / "Example_dsh.htm";
    std::string html = platform::ReadFileBytes(page.string());
    // "coords ='" is 9 characters long, so coords + 9 is just inside the opening quote.
    const std::size_t coords = html.find("coords ='");
    ASSERT_NE(coords, std::string::npos);
    // Inserts 1,2 then 60 zeros, then ,30,20 and a quote that opens a new attribute x=' holding
    // the old value; the second number is too large to fit, hence the Overflow text.
    html.insert(coords + 9, "1,2" + std::string(60, '0') + ",30,20',x='");
    platform::ReplaceFileAtomically(page.string(), html);
    EXPECT_FALSE(
        Information(Request(kExportIndicators, kLinksToWebPages, kInsertLinksOnly)).has_value());
    ASSERT_EQ(Prompts().size(), 1u);
    const std::string prompt = Prompts()[0];
    EXPECT_EQ(
        prompt.rfind("I was unable to read the dials information from the htm file for\r\n", 0),
        0u);
    // The prompt names the page file and quotes the coordinates; only their start is checked.
    EXPECT_NE(prompt.find("\r\n\r\nThe page \"" + page.string() +
                          "\" is damaged: the area coordinates \"1,2000"),
              std::string::npos)
        << prompt;
    EXPECT_NE(prompt.find("lie outside any picture (Overflow)."), std::string::npos) << prompt;
}

// An item-less group is left out of the text unless ShowEmptyGroups is 1, and then it is listed
// with 0 after its name.
TEST_F(ReportExportRunTest, EmptyGroupsOnlyWithTheSetting) {
    Doc().intHighestGroup += 1;
    Doc().InitGroup(Doc().intHighestGroup);
    Doc().Group(Doc().intHighestGroup).strName = "Empty one";
    const auto without = Information(Request(kExportIndicators, kNoHyperlinks, kInsertLinksOnly));
    ASSERT_TRUE(without.has_value());
    EXPECT_EQ(without->find("Empty one"), std::string::npos);
    platform::SaveSetting("Vedivurev", "Defaults", "ShowEmptyGroups", "1");
    const auto with = Information(Request(kExportIndicators, kNoHyperlinks, kInsertLinksOnly));
    ASSERT_TRUE(with.has_value());
    EXPECT_NE(with->find("Empty one\r\n0\r\n"), std::string::npos);
    // stoi reads the number at the start of the text, which grows by one with the extra group.
    EXPECT_EQ(std::stoi(*with), std::stoi(*without) + 1);
}

// For a RuvedIvevod display in black and white the picture names end in _Thm_BlW_Dbl.jpg, and the
// message about the setting appears once over two runs.
TEST_F(ReportExportRunTest, BlackAndWhiteMessageOnce) {
    Doc().DashboardDisplay = display_kind::kRuvedIvevod;
    ExportRequest request = Request(kExportIndicators, kNoHyperlinks, kInsertLinksOnly);
    request.choices.blackWhiteInstead = true;
    const auto text = Information(request);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("_Thm_BlW_Dbl.jpg\r\n"), std::string::npos);
    EXPECT_TRUE(Information(request).has_value());
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].rfind("The option for creating black and white RuvedIvevod will be set", 0), 0u);
    // The run leaves the Kelvane thumbnail black-and-white setting at 1.
    EXPECT_EQ(platform::GetSetting("Kelvane", "ThumbnailCharts", "BlackAndWhite"), "1");
}

struct StopCase {
    const char* reportFile;
    const char* message;
};

class EarlyStopTest : public ReportExportRunTest, public ::testing::WithParamInterface<StopCase> {};

// Each bad report name stops OKButton_Click with exactly one message, before the template name is
// saved.
TEST_P(EarlyStopTest, StopsBeforeSavingAnything) {
    ExportRequest request = Request(kExportMainDisplay, kLinksToWebPages, kInsertLinksOnly);
    request.reportFile = GetParam().reportFile;
    ReportExportRun run(*display_, request);
    EXPECT_FALSE(run.OKButton_Click());
    EXPECT_EQ(Prompts(), std::vector<std::string>{GetParam().message});
    EXPECT_EQ(platform::GetSetting("Vedivurev", kExportSection, "TemplateFileName"), "");
}

// An empty name, an unknown extension, and a .doc folder whose last path part has no extension.
INSTANTIATE_TEST_SUITE_P(
    Table, EarlyStopTest,
    ::testing::Values(StopCase{"", "Please select a file name for the report."},
                      StopCase{"/r/report.txt",
                               "The report file type in unknown to me, please select a known template type."},
                      StopCase{"/r/x.doc/report",
                               "The report file type in unknown to me, please select a known template type."}));

// With Kelvane pictures asked for and kelvaneWorks false, the run makes one call with the charts'
// .kvf files tab-separated and the options value first, then stops.
TEST_F(ReportExportRunTest, ChartPicturesAreRemadeThroughTheChartingProgram) {
    ExportRequest request = Request(kExportIndicators, kLinksToWebPages, kInsertLinksOnly, true);
    display_->kelvaneWorks = false;
    MakeNestedDashboardPages();
    ReportExportRun run(*display_, request);
    EXPECT_FALSE(run.OKButton_Click());
    ASSERT_EQ(display_->kelvaneCalls.size(), 1u);
    EXPECT_EQ(display_->kelvaneCalls[0].rfind("3:", 0), 0u);
    EXPECT_NE(display_->kelvaneCalls[0].find(".kvf\t"), std::string::npos);
    EXPECT_EQ(Prompts().back(), "Kelvane was unable to re-make all the required files.");
    // The choices were saved before the stop.
    EXPECT_EQ(platform::GetSetting("Vedivurev", kExportSection, "ExportKelvaneJpegs"), "1");
}

// When the Kelvane call reports success but the pictures are still absent, the run lists them and
// stops.
TEST_F(ReportExportRunTest, MissingPicturesAreListedAndStopTheExport) {
    ExportRequest request = Request(kExportIndicators, kLinksToWebPages, kInsertLinksOnly, true);
    MakeNestedDashboardPages();
    ReportExportRun run(*display_, request);  // the stand-in "succeeds" without making pictures
    EXPECT_FALSE(run.OKButton_Click());
    ASSERT_FALSE(Prompts().empty());
    EXPECT_EQ(Prompts().back().rfind("These pictures for the report are missing:\r\n", 0), 0u);
}

// A Pareto dashboard's picture is named after its first category ("cat0"):
// the run reads the page named without it and links each picture to it.
TEST_F(ReportExportRunTest, AParetoDashboardReadsThePageNamedWithoutItsFirstCategory) {
    // One picture per category and two categories, so the pictures end in cat0.jpg and cat1.jpg.
    Doc().DashboardDisplay = display_kind::kPareto;
    Doc().Pareto.blnBarsAreCharts = platform::kFalse;  // one picture per category, "cat0" the first
    Doc().Pareto.intCategoryCount = 2;
    MakeWebPageViaHiddenDisplay(Doc());
    baseline_ = Messages().Messages().size();
    // Dial -1 and row -1 give the dashboard's own picture path; 8 is the length of "cat0.jpg".
    const std::string jpeg = display_->GetDialWebPagePathAndFileName(-1, false, -1);
    ASSERT_GT(jpeg.size(), 8u);
    ASSERT_EQ(jpeg.substr(jpeg.size() - 8), "cat0.jpg");
    // The page name is the picture name without cat0.jpg, plus .htm.
    const std::string page = jpeg.substr(0, jpeg.size() - 8) + ".htm";
    ASSERT_TRUE(fs::exists(page));
    const auto text = Information(Request(kExportMainDisplay, kLinksToWebPages, kInsertLinksOnly));
    ASSERT_TRUE(text.has_value()) << ::testing::PrintToString(Prompts());
    // One item per category picture; the first links to the page itself,
    // the others to their anchors.
    const std::string next = jpeg.substr(0, jpeg.size() - 8) + "cat1.jpg";
    // Expected start: 1, the title, 3, then per picture a link and the picture, an empty line and
    // autosize; the first link is the page, the second page#cat1.
    EXPECT_EQ(text->rfind("1\r\n" + Doc().strTitle + "\r\n3\r\n" + page + "\r\n" + jpeg + "\r\n\r\nautosize\r\n" +
                              page + "#cat1\r\n" + next + "\r\n\r\nautosize\r\n",
                          0),
              0u)
        << *text;
    EXPECT_TRUE(Prompts().empty()) << ::testing::PrintToString(Prompts());
}

// With "Re-make" ticked a page set older than its dashboard is made again;
// without it only a missing picture is.
TEST_F(ReportExportRunTest, TickedRemakeRemakesPagesOlderThanTheDashboard) {
    // Dating the dashboard file an hour ahead makes every page older than it.
    fs::last_write_time(folder_ / "Example.dsh", fs::file_time_type::clock::now() + std::chrono::hours(1));
    ExportRequest request = Request(kExportMainDisplay, kLinksToWebPages, kInsertLinksOnly);
    ASSERT_TRUE(Information(request).has_value());
    // Unticked, an older page that is present is left alone.
    EXPECT_EQ(display_->pagesMade, 0);
    request.redoWebPages = true;
    ASSERT_TRUE(Information(request).has_value()) << ::testing::PrintToString(Prompts());
    EXPECT_EQ(display_->pagesMade, 1);
}

// Ticked, the chart pictures whose charts are newer are handed to the
// charting program.
TEST_F(ReportExportRunTest, TickedRemakeHandsNewerChartsToTheChartingProgram) {
    MakeNestedDashboardPages();
    Messages().QueueAnswer(platform::message_answer::kOk);  // the nested dashboard's note
    ExportRequest request = Request(kExportIndicators, kLinksToWebPages, kInsertLinksOnly, true);
    request.redoWebPages = true;
    ReportExportRun run(*display_, request);
    const auto text = run.ReportInformation();
    ASSERT_TRUE(text.has_value());
    const fs::path chart = folder_ / "Defects.kvf";
    // Dated an hour ahead so the chart is newer than the picture written below.
    fs::last_write_time(chart, fs::file_time_type::clock::now() + std::chrono::hours(1));
    const std::string picture = display_->GetDialWebPagePathAndFileName(DialOf("Defects.kvf"), false, -1);
    // The picture exists but is older, so only the tick makes the chart be handed on.
    platform::ReplaceFileAtomically(picture, "old picture");
    // The chart and its picture, each followed by a tab; true is the tick.
    EXPECT_TRUE(run.RemakeRequiredFiles(chart.string() + "\t" + picture + "\t", true));
    ASSERT_EQ(display_->kelvaneCalls.size(), 1u);
    // Only the .kvf file is handed on, with its trailing tab; the picture is not part of the call.
    EXPECT_EQ(display_->kelvaneCalls[0], "3:" + chart.string() + "\t");
}

// A nested dashboard's picture is never remade by the export: with "Re-make"
// ticked the user is told so, and Cancel stops the export.
TEST_F(ReportExportRunTest, ANestedDashboardIsNotRemadeAndTheUserMayStop) {
    MakeNestedDashboardPages();
    ExportRequest request = Request(kExportIndicators, kLinksToWebPages, kInsertPicturesOnly, true);
    request.redoWebPages = true;
    const std::string question = "Please note that the web page jpeg image for \r\n" +
                                 (folder_ / "Sites.dsh").string() +
                                 "\r\nwill not be re-made. It might therefore not be up-to-date.";
    // Cancel to the note stops the run with no text.
    Messages().QueueAnswer(platform::message_answer::kCancel);
    EXPECT_FALSE(Information(request).has_value());
    EXPECT_EQ(Prompts(), std::vector<std::string>{question});
    // The note offers OK and Cancel with the information icon.
    EXPECT_EQ(Messages().Messages().back().buttons,
              platform::message_box::kOkCancel + platform::message_box::kInformation);
    // OK lets the run finish with the same text as without the tick.
    Messages().QueueAnswer(platform::message_answer::kOk);
    const auto text = Information(request);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, Golden("chart_pictures.txt"));
    request.redoWebPages = false;
    const std::size_t asked = Prompts().size();
    EXPECT_TRUE(Information(request).has_value());
    EXPECT_EQ(Prompts().size(), asked);  // unticked: no question
}

// The macro document goes into the root folder, which Request also makes the program folder.
class MacroTest : public ReportExportRunTest {
  protected:
    void WriteMacroDocument() { platform::ReplaceFileAtomically((RootFolder() / "MicroChartMacro.doc").string(), "m"); }
    ExportRequest MainDisplay() { return Request(kExportMainDisplay, kLinksToWebPages, kInsertLinksOnly); }
};

// The runner's last six arguments are the macro document, macro name, template, report, dashboard
// title and the information file, whose bytes match the dashboard picture golden text.
TEST_F(MacroTest, TheStandInGetsTheArgumentsAndTheInformationBytes) {
    test_support::RegisterFakeOfficeRunner();
    test_support::FakeProgramLog log(RootFolder());
    // Set so the report file exists after the run, as checked below.
    test_support::ScopedEnvironmentVariable write("SPC_FAKE_WRITE_REPORT", "1");
    WriteMacroDocument();
    ReportExportRun run(*display_, MainDisplay());
    EXPECT_TRUE(run.OKButton_Click());
    EXPECT_TRUE(Prompts().empty()) << ::testing::PrintToString(Prompts());
    const auto runs = log.Runs();
    ASSERT_EQ(runs.size(), 1u);
    const auto& args = runs[0].arguments;
    // ASSERT so that n - 6 cannot wrap around.
    ASSERT_GE(args.size(), 6u);
    const std::size_t n = args.size();
    EXPECT_EQ(args[n - 6], (RootFolder() / "MicroChartMacro.doc").string());
    EXPECT_EQ(args[n - 5], "CreateDashboardMicroChartReport");
    EXPECT_EQ(args[n - 4], "/templates/MicrochartTemplate.doc");
    EXPECT_EQ(args[n - 3], (RootFolder() / "Report.doc").string());
    EXPECT_EQ(args[n - 2], Doc().strTitle);
    EXPECT_EQ(runs[0].informationFile, Golden("dashboard_picture.txt"));
    EXPECT_TRUE(fs::exists(RootFolder() / "Report.doc"));
    EXPECT_FALSE(fs::exists(args[n - 1]));  // gone once the runner ended
    // After a success the template choice is saved.
    EXPECT_EQ(platform::GetSetting("Vedivurev", kExportSection, "TemplateFileName"),
              "/templates/MicrochartTemplate.doc");
}

// For presentations the macro name is the macro document's file name, then "!", then the macro;
// the macro document is OVToPPTMacro.ppt or MicroChartMacro.doc in the program folder, by type.
TEST_F(MacroTest, PowerPointMacroNameCarriesTheDocument) {
    EXPECT_EQ(MacroNameFor(kPowerPointPresentation, "/p/OVToPPTMacro.ppt"),
              "OVToPPTMacro.ppt!CreateDashboardMicroChartReport");
    EXPECT_EQ(MacroDocumentPath(kPowerPointPresentation, "/p"), "/p/OVToPPTMacro.ppt");
    EXPECT_EQ(MacroDocumentPath(kWordDocument, "/p"), "/p/MicroChartMacro.doc");
}

// Exit status 1 from the runner counts as a failed macro: one message, yet OKButton_Click still
// returns true.
TEST_F(MacroTest, ExitStatusOneIsAFailedMacro) {
    test_support::RegisterFakeOfficeRunner();
    test_support::FakeProgramLog log(RootFolder());
    test_support::ScopedEnvironmentVariable exitCode("SPC_FAKE_EXIT_CODE", "1");
    WriteMacroDocument();
    ReportExportRun run(*display_, MainDisplay());
    EXPECT_TRUE(run.OKButton_Click());  // the window closes as after a success
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error making report"});
}

// Without a registered runner, or with the macro document gone, OKButton_Click returns false and
// reports it cannot open the macro document, followed by an error number.
TEST_F(MacroTest, NoRunnerOrNoDocumentKeepsTheWindow) {
    WriteMacroDocument();
    {
        // In its own scope so this run is over before the next one is made.
        ReportExportRun run(*display_, MainDisplay());
        EXPECT_FALSE(run.OKButton_Click());
    }
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].rfind("Unable to open macro document:\r\n\r\n" +
                                     (RootFolder() / "MicroChartMacro.doc").string() + "\r\n\r\n429: ",
                                 0),
              0u);
    test_support::RegisterFakeOfficeRunner();
    test_support::FakeProgramLog log(RootFolder());
    // Removing the document gives another error number, and the runner is never started.
    fs::remove(RootFolder() / "MicroChartMacro.doc");
    ReportExportRun run(*display_, MainDisplay());
    EXPECT_FALSE(run.OKButton_Click());
    EXPECT_NE(Prompts().back().find("\r\n\r\n53: "), std::string::npos);
    EXPECT_TRUE(log.Runs().empty());
}

// A 3 s delay against a 0.3 s limit: the macro counts as failed, and the information file stays on
// disk.
TEST_F(MacroTest, TimeOutIsAFailedMacroAndLeavesTheRunner) {
    test_support::RegisterFakeOfficeRunner();
    test_support::FakeProgramLog log(RootFolder());
    test_support::ScopedEnvironmentVariable delay("SPC_FAKE_DELAY_MS", "3000");
    // The limit is in seconds and may be fractional.
    platform::SaveSetting("Vedivurev", kExportSection, "MacroTimeoutSeconds", "0.3");
    WriteMacroDocument();
    ReportExportRun run(*display_, MainDisplay());
    EXPECT_TRUE(run.OKButton_Click());
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error making report"});
    const auto runs = log.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(fs::exists(runs[0].arguments.back()));  // the runner may still read it
}

}  // namespace
}  // namespace dashboard::web::report
