/*
 * Checks GetFilesNeedingUpdate, which walks a list of chart files separated by tabs or line
 * breaks, optionally paired with output files, and returns the charts needing an update, each
 * followed by a tab. A chart is passed over when it is missing or was written within the
 * UpdateDelayMinutes setting; otherwise the document's chart reader is asked whether it updates on
 * open. With outputs, a chart is also listed when its output file is missing or more than five
 * seconds older. FakeReader records every question and answers from its sets, and File makes files
 * with back-dated write times. FileExists is checked for plain names, folders and wildcards.
 */
#include "dashboard/core/chart_file_updates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "dashboard/core/dashboard_test_support.h"
#include "platform/runtime/errors.h"
#include "platform/stores/settings.h"

namespace dashboard {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A chart reader that records what it is asked and answers from a list.
class FakeReader : public ChartFileInspector {
  public:
    // Charts the reader answers yes for.
    std::set<std::string> updatingOnOpen;
    // Charts whose question raises error 53 instead of answering.
    std::set<std::string> failing;
    // Every chart asked about, in order, including ones that then fail.
    std::vector<std::string> asked;

    std::string GetKelvanePathAndFileNameForOpenCommand() override { return {}; }
    // Records the question before anything else, so failing calls still show up in asked.
    bool IsKVFileSetToUpdateOnOpen(const std::string& chartFile) override {
        asked.push_back(chartFile);
        if (failing.count(chartFile) != 0) platform::RaiseError(53);
        return updatingOnOpen.count(chartFile) != 0;
    }
};

class ChartFileUpdatesTest : public testing::DocumentTest {
  protected:
    // Each test gets a fresh reader attached to the document, so the reader's sets and records
    // start empty.
    void SetUp() override {
        DocumentTest::SetUp();
        reader_ = std::make_shared<FakeReader>();
        Doc().chartReader = reader_;
    }

    // A file in the test's folder, last written `age` ago.
    std::string File(const std::string& name, fs::file_time_type::duration age = 0s) {
        // Writes one byte and then moves the write time back by age; a negative age puts it in the
        // future, newer than a chart made now.
        const std::string path = TestPath(name);
        testing::WriteBytes(path, "x");
        fs::last_write_time(path, fs::file_time_type::clock::now() - age);
        return path;
    }
    void SetDelay(std::string_view minutes) {
        // The delay is stored as text in minutes, the same way the program's settings hold it.
        platform::SaveSetting("Kelvane", "Database", "UpdateDelayMinutes", minutes);
    }
    std::string Needing(const std::string& list, bool withOutputs, bool skipReader = false) {
        return GetFilesNeedingUpdate(Doc(), list, withOutputs, skipReader);
    }

    std::shared_ptr<FakeReader> reader_;
};

// Written 10 minutes ago against a 30-minute delay, the chart is dropped before the reader is
// asked, even though it would say yes.
TEST_F(ChartFileUpdatesTest, AChartFileWrittenWithinTheDelayIsNotEvenAskedAbout) {
    SetDelay("30");
    const std::string chart = File("a.kvf", 10min);
    reader_->updatingOnOpen.insert(chart);
    EXPECT_EQ(Needing(chart + "\t", false), "");
    EXPECT_THAT(reader_->asked, IsEmpty());
}

// Both charts are older than the delay, so both are asked about in list order, and only the one
// that updates on open is returned, ending in a tab; the list uses both a tab and CRLF as
// separators.
TEST_F(ChartFileUpdatesTest, AChartFileRestedLongerThanTheDelayIsListedWhenItUpdatesOnOpen) {
    SetDelay("30");
    const std::string updating = File("a.kvf", 40min);
    const std::string still = File("b.kvf", 40min);
    reader_->updatingOnOpen.insert(updating);
    EXPECT_EQ(Needing(updating + "\t" + still + "\r\n", false), updating + "\t");
    EXPECT_THAT(reader_->asked, ElementsAre(updating, still));
}

// No delay is stored, so a chart written just now is still asked about; a one-entry list without a
// trailing separator is also read.
TEST_F(ChartFileUpdatesTest, WithoutADelayEveryChartFileIsAskedAbout) {
    const std::string chart = File("a.kvf");
    reader_->updatingOnOpen.insert(chart);
    EXPECT_EQ(Needing(chart, false), chart + "\t");
}

// With skipReader set and no outputs to compare, nothing can mark a chart, so the result is empty
// and the reader is never called.
TEST_F(ChartFileUpdatesTest, SkippingTheReaderCheckAsksNothing) {
    const std::string chart = File("a.kvf");
    reader_->updatingOnOpen.insert(chart);
    EXPECT_EQ(Needing(chart, false, true), "");
    EXPECT_THAT(reader_->asked, IsEmpty());
}

// Entries alternate chart and output; the missing chart is passed over together with its own
// output, so b.kvf still pairs with b.htm, which is newer and so leaves b.kvf unlisted.
TEST_F(ChartFileUpdatesTest, AMissingChartFileIsNeverListedButKeepsItsOutputFilePaired) {
    const std::string missing = TestPath("missing.kvf");
    const std::string chart = File("b.kvf");
    const std::string output = File("b.htm", -60s);  // newer than the chart
    const std::string list =
        missing + "\t" + TestPath("missing.htm") + "\t" + chart + "\t" + output;
    EXPECT_EQ(Needing(list, true), "");
    EXPECT_THAT(reader_->asked, ElementsAre(chart));
}

// The reader is skipped, so only the output's age decides: 10 seconds older is listed, 2 seconds
// older or newer is not, and a missing output is listed.
TEST_F(ChartFileUpdatesTest, AnOutputFileOlderByMoreThanFiveSecondsOrMissingIsOutOfDate) {
    const std::string chart = File("a.kvf", 0s);
    struct Case {
        std::string output;
        bool listed;
    };
    const std::vector<Case> cases = {{File("old.htm", 10s), true},
                                     {File("close.htm", 2s), false},
                                     {File("newer.htm", -30s), false},
                                     {TestPath("none.htm"), true}};
    for (const Case& c : cases) {
        EXPECT_EQ(Needing(chart + "\t" + c.output + "\t", true, true), c.listed ? chart + "\t" : "")
            << c.output;
    }
}

// A reader that raises for one chart counts as a no and the next chart is still asked; with no
// reader at all, nothing is listed.
TEST_F(ChartFileUpdatesTest, AReaderThatFailsCountsAsNoAndTheListGoesOn) {
    const std::string failing = File("a.kvf");
    const std::string updating = File("b.kvf");
    reader_->failing.insert(failing);
    reader_->updatingOnOpen.insert(updating);
    EXPECT_EQ(Needing(failing + "\t" + updating, false), updating + "\t");
    Doc().chartReader.reset();
    EXPECT_EQ(Needing(failing + "\t" + updating, false), "");
}

// Empty names, folders and missing folders give false; "*" and "?" match ordinary files only, and
// "?" stands for exactly one character, so "?.kvf" does not match "chart1.kvf".
TEST_F(ChartFileUpdatesTest, FileExistsFindsOrdinaryFilesAndWildcardMatches) {
    File("chart1.kvf");
    fs::create_directories(RootFolder() / "folder.kvf");
    EXPECT_FALSE(FileExists(""));
    EXPECT_TRUE(FileExists(TestPath("chart1.kvf")));
    EXPECT_FALSE(FileExists(TestPath("chart2.kvf")));
    EXPECT_FALSE(FileExists(TestPath("folder.kvf")));
    EXPECT_TRUE(FileExists(TestPath("*.kvf")));
    EXPECT_TRUE(FileExists(TestPath("chart?.kvf")));
    EXPECT_FALSE(FileExists(TestPath("?.kvf")));
    EXPECT_FALSE(FileExists(TestPath("folder*")));
    EXPECT_FALSE(FileExists(TestPath("nowhere/*.kvf")));
}

}  // namespace
}  // namespace dashboard
