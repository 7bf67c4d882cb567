// The display window's charting-program calls, through the stand-in charting
// program: the multi-caller, the dial update's call in the RuvedIvevod view
// and the RuvedIvevod commands.
#include <optional>

#include "dashboard/core/settings_keys.h"
#include "dashboard/display/display_window.h"
#include "dashboard/web/kelvane_commands.h"
#include "display_test_support.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/text.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"

namespace dashboard::display {
namespace {

using test_support::FakeProgramLog;
using test_support::ScopedEnvironmentVariable;

// Value of DashboardDisplay that selects the RuvedIvevod view in these tests.
constexpr Long kRuvedIvevodView = 3;

class DisplayKelvaneTest : public testing::DisplayTest {
  protected:
    // Order matters: the run log and the registered program exist before the example is opened.
    // The command points at the fake_kelvane program, and the display is built last so it sees the
    // command and the installation setting.
    void SetUp() override {
        DisplayTest::SetUp();
        log_.emplace(RootFolder());
        test_support::RegisterFakeChartingProgram();
        OpenExampleCopy();
        Doc().strKelvaneCommand =
            "\"" + test_support::FakeProgramPath("fake_kelvane").string() + "\"";
        // A version that takes a list file and answers the handshake.
        platform::SaveSetting("Kelvane", "Installations", "AppExeName0004.0000.0000", "x");
        display_.emplace(Doc());
    }
    // Torn down in reverse: the display, then the run log, then the base fixture.
    void TearDown() override {
        display_.reset();
        log_.reset();
        DisplayTest::TearDown();
    }

    frmDisplay& Display() { return *display_; }
    std::vector<test_support::FakeRun> Runs() const { return log_->Runs(); }
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& m : Messages().Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
    // The list file's chart lines for `files` (TAB-ended), as the caller
    // writes them after its information and call-id lines.
    static std::string ListLines(const std::string& files) {
        // "a.kvf\tb.kvf\t" becomes "a.kvf\r\nb.kvf\r\n".
        return platform::Replace(files, "\t", "\r\n");
    }
    // The list file's lines for `files` (TAB-ended) each with its line of
    // `info` (CR-ended).
    static std::string ListLinesWithInformation(std::string files, std::string info) {
        std::string lines;
        while (!files.empty()) {
            // Inp takes the next file and must shorten files for the loop to end. The file is
            // paired with info up to its first CR, then that line and its CR are dropped from
            // info.
            lines += platform::Inp(files) + "\t" + info.substr(0, info.find('\r')) + "\r\n";
            info.erase(0, info.find('\r') + 1);
        }
        return lines;
    }
    // The list file after its first `header` lines.
    static std::string AfterLines(const std::string& list, int header) {
        std::size_t start = 0;
        // Each pass moves past the next CRLF; with header 1, "H\r\nA\r\n" starts at 3 and leaves
        // "A\r\n".
        for (int i = 0; i < header; ++i) start = list.find("\r\n", start) + 2;
        return list.substr(start);
    }

  private:
    std::optional<FakeProgramLog> log_;
    std::optional<frmDisplay> display_;
};

// One run with /save, /multiopen and a third argument. Its list file, after the first line, holds
// the dashboard's charts; the call time moves forward and paint updates are no longer ignored.
TEST_F(DisplayKelvaneTest, MultiCallerRunsTheDashboardsChartsAndNotesTheTime) {
    const platform::Date before = Display().LastKelvaneCall();
    EXPECT_TRUE(Display().MultiCallerKelvaneFilesForDials(2, false, ""));
    EXPECT_GE(Display().LastKelvaneCall(), before);
    EXPECT_FALSE(Display().blnIgnorePaintUpdate);
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].arguments.size(), 3u);
    EXPECT_EQ(runs[0].arguments[0], "/save");
    EXPECT_EQ(runs[0].arguments[1], "/multiopen");
    ASSERT_TRUE(runs[0].listFile);
    const std::string charts = web::ChartFileListForDials(Doc());
    EXPECT_FALSE(charts.empty());
    EXPECT_EQ(AfterLines(*runs[0].listFile, 1), ListLines(charts));
    EXPECT_TRUE(Prompts().empty());
}

// One handshake answer with the return value and message count it must give.
struct AnswerCase {
    const char* answer;  // the charting program's handshake answer
    bool done;
    std::size_t prompts;  // messages shown
};

// "ok" succeeds silently, "Cancelled" fails silently and "Disk full" fails with one message.
// SPC_FAKE_ANSWER is set only for each loop pass.
TEST_F(DisplayKelvaneTest, MultiCallerAnswersByTheChartingProgramsAnswer) {
    for (const AnswerCase& c : {AnswerCase{"ok", true, 0}, AnswerCase{"Cancelled", false, 0},
                                AnswerCase{"Disk full", false, 1}}) {
        Messages().Clear();
        const ScopedEnvironmentVariable answer("SPC_FAKE_ANSWER", std::string(c.answer));
        EXPECT_EQ(Display().MultiCallerKelvaneFilesForDials(2, false, ""), c.done) << c.answer;
        EXPECT_EQ(Prompts().size(), c.prompts) << c.answer;
    }
}

TEST_F(DisplayKelvaneTest, WithoutAChartingProgramTheCallIsSkippedWithANote) {
    // An empty quoted command means there is no program to call.
    Doc().strKelvaneCommand = "\"\"";
    // The skipped call still counts as done, with one note and no run.
    EXPECT_TRUE(Display().MultiCallerKelvaneFilesForDials(2, false, ""));
    EXPECT_TRUE(Runs().empty());
    EXPECT_EQ(Prompts().size(), 1u);
}

// In the RuvedIvevod view the update first runs the program with /onlymicrocharts on the
// dashboard's charts, then reads the dials with none left unread.
TEST_F(DisplayKelvaneTest, TheUpdateHasMissingRuvedIvevodMadeFirst) {
    Doc().DashboardDisplay = kRuvedIvevodView;
    Display().UpdateDialsFromKelvaneFiles(true, false);
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].arguments[0], "/onlymicrocharts");
    EXPECT_EQ(runs[0].arguments[1], "/multiopen");
    ASSERT_TRUE(runs[0].listFile);
    EXPECT_EQ(AfterLines(*runs[0].listFile, 1), ListLines(web::ChartFileListForDials(Doc())));
    EXPECT_TRUE(Prompts().empty());
    EXPECT_FALSE(Display().DialsNotAllUpdated());
}

// A failed call gives its own message plus the RuvedIvevod note, and the dials are read anyway.
TEST_F(DisplayKelvaneTest, AFailedRuvedIvevodCallIsReportedAndTheDialsAreStillRead) {
    Doc().DashboardDisplay = kRuvedIvevodView;
    const ScopedEnvironmentVariable answer("SPC_FAKE_ANSWER", std::string("Disk full"));
    Display().UpdateDialsFromKelvaneFiles(true, false);
    const auto prompts = Prompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1], "Some Ruvedivevod may not display, or may not be up-to-date.");
    EXPECT_TRUE(platform::IsTrue(Doc().Dial(0).blnChartValuesSet));
}

TEST_F(DisplayKelvaneTest, TheWebPageUpdateNeverStartsTheChartingProgram) {
    Doc().DashboardDisplay = kRuvedIvevodView;
    // The second argument true marks the web-page update, which never starts the program.
    Display().UpdateDialsFromKelvaneFiles(true, true);
    EXPECT_TRUE(Runs().empty());
}

// The last argument is left free and taken from the run itself; the list file must begin with the
// NoUpdate line.
TEST_F(DisplayKelvaneTest, RemakeRuvedIvevodPassesItsOptionsAndInformation) {
    Display().mnuOptionsRemakeRuvedIvevod_Click();
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].arguments,
              (std::vector<std::string>{"/onlymicrocharts", "/save", "/multiopen", "/multiopeninfo",
                                        runs[0].arguments.back()}));
    ASSERT_TRUE(runs[0].listFile);
    EXPECT_EQ(runs[0].listFile->rfind("NoUpdate\t\r\n", 0), 0u);
    EXPECT_FALSE(Display().blnIgnorePaintUpdate);
}

// With UpdateAllChartsOnStartup set to Yes, a display built after the setting warns once that
// charts open without updating. Its list begins with the NoUpdate and OnlyOpen line.
TEST_F(DisplayKelvaneTest, OpenAllChartsTellsAboutExternalDataWhenItIsOn) {
    platform::SaveSetting("Kelvane", "Database", "UpdateAllChartsOnStartup", "Yes");
    frmDisplay display(Doc());
    display.mnuFileOpenAllInKelvane_Click();
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].rfind("The charts will be opened in Kelvane WITHOUT being updated", 0),
              0u);
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_TRUE(runs[0].listFile);
    EXPECT_EQ(runs[0].listFile->rfind("NoUpdate\t\tOnlyOpen\t\r\n", 0), 0u);
}

// A No answer starts nothing; after Yes, the list pairs each chart, from its third line on, with
// the dial's name.
TEST_F(DisplayKelvaneTest, MicroChartTitlesAskFirstAndPassTheDialNames) {
    Messages().QueueAnswer(platform::message_answer::kNo);
    Display().mnuDialsSetMicroChartTitlesFromDials_Click();
    EXPECT_TRUE(Runs().empty());
    Messages().QueueAnswer(platform::message_answer::kYes);
    Display().mnuDialsSetMicroChartTitlesFromDials_Click();
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_TRUE(runs[0].listFile);
    EXPECT_EQ(runs[0].listFile->rfind("NoUpdate\tMicroChartTitle1stTABWithFilename\t\r\n", 0), 0u);
    EXPECT_EQ(AfterLines(*runs[0].listFile, 2),
              ListLinesWithInformation(web::ChartFileListForDials(Doc()),
                                       web::DialNamesForChartFiles(Doc())));
}

// Each click flips the stored setting between "-1" and "0".
TEST_F(DisplayKelvaneTest, ShrinkManuallySwitchesTheSetting) {
    Display().mnuOptionsShrinkRuvedIvevodManually_Click();
    EXPECT_EQ(ReadSetting(settings::kUseManualShrink), "-1");
    Display().mnuOptionsShrinkRuvedIvevodManually_Click();
    EXPECT_EQ(ReadSetting(settings::kUseManualShrink), "0");
}

}  // namespace
}  // namespace dashboard::display
