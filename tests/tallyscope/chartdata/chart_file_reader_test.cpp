// The chart file reader as its callers use it: the open-file test, the
// outcome in lngChartError and the load state, the failure box, the plotted
// values and the recalculation after the read; and FindMaxPointInRange.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chart_file_test_support.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/chartdata/record_store.h"

namespace tallyscope::chart_tests {
namespace {

class ReaderTest : public ChartFileTest {
  protected:
    // Record 1 holds a chart the user named `name`.
    void HoldInRecord(const std::string& name, Integer points = 5, Flag named = kTrue) {
        // Appends a record, so ChartRecord(1) must refer to this new one. The fixture expects only
        // record 0 before the call.
        ChartData().ChartRecords.push_back(std::make_shared<clsKVFile>());
        clsKVFile& record = ChartRecord(1);
        record.TNVal = points;
        record.blnKelvaneFileNameSetByUser = named;
        record.strKelvaneFileName = name;
    }
};

// --- Open-file test ----------------------------------------------------------

TEST_F(ReaderTest, AFileHeldOpenIsRefusedWithoutTouchingTheChart) {
    // The name is stored in upper case and still blocks the read, so the open-file comparison does
    // not depend on case.
    HoldInRecord(platform::UCase(ChartDataFile("v108_run.kvf")));
    C().Title(0) = "prepared";
    const Integer state = ReadCorpus("v108_run.kvf");
    EXPECT_EQ(C().lngChartError, -1);
    EXPECT_EQ(state, -99);
    EXPECT_EQ(C().Title(0), "");  // what the caller's reset left
    EXPECT_EQ(C().strKelvaneFileName, "");
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Messages().Messages()[0].prompt,
              "File " + ChartDataFile("v108_run.kvf") + " is already open.");
    EXPECT_EQ(Messages().Messages()[0].buttons, 48);
}

TEST_F(ReaderTest, OnlyANamedRecordWithPointsHoldsAFile) {
    // A record with 0 points counts as free, and one not set by the user counts as untitled;
    // neither holds the file.
    HoldInRecord(ChartDataFile("v108_run.kvf"), 0);  // free
    ReadCorpus("v108_run.kvf");
    EXPECT_EQ(C().lngChartError, 0);
    // Drops the first held record, so the second case is tested on its own.
    ChartData().ChartRecords.pop_back();
    HoldInRecord(ChartDataFile("v108_run.kvf"), 5, kFalse);  // untitled
    ReadCorpus("v108_run.kvf");
    EXPECT_EQ(C().lngChartError, 0);
}

TEST_F(ReaderTest, ATemplateReadSkipsTheOpenFileTest) {
    HoldInRecord(ChartDataFile("v108_run.kvf"));
    // A non-empty Template skips the open-file test. The read then fills the chart, title
    // included, from the file.
    C().Template = "X";
    ReadCorpus("v108_run.kvf");
    EXPECT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().Title(0), "Run chart");
}

// The callers free record 0 before each read, so the chart read before does
// not hold the file.
TEST_F(ReaderTest, TheSameFileReadsTwiceInARow) {
    ReadCorpus("v108_run.kvf");
    // Record 0 now holds this file with points, which would block the read if it were any other
    // record.
    CopyWorkingChartToChartRecord(0);
    ASSERT_NE(ChartRecord(0).TNVal, 0);
    ReadCorpus("v108_run.kvf");
    EXPECT_EQ(C().lngChartError, 0);
}

// --- Outcome -----------------------------------------------------------------

TEST_F(ReaderTest, AMissingFileFailsWithItsErrorAndTheFailureBox) {
    // A path that does not exist gives 53 and the "File not found" description.
    const std::string name = (RootFolder() / "missing.kvf").string();
    const Integer state = ReadFile(name);
    EXPECT_EQ(C().lngChartError, 53);
    EXPECT_EQ(state, -99);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{name + ":\r\nFile not found"});
    EXPECT_EQ(Messages().Messages()[0].buttons, 48);
}

TEST_F(ReaderTest, AFolderIsNoFile) {
    // A folder path gives 75 rather than the not-found code.
    ReadFile(RootFolder().string());
    EXPECT_EQ(C().lngChartError, 75);
}

// The corpus individuals file loads with state 3, and trailing text adds 4 to give 7. The run
// chart, whose own state is 0, gives 4 with a trailing blank line. Text that is not a chart also
// gives 4, with error -1 rather than the -99 of a refusal.
TEST_F(ReaderTest, LoadStateMarksChangesAndTextAfterTheLastItem) {
    EXPECT_EQ(ReadCorpus("v108_individuals.kvf"), 3);
    EXPECT_EQ(ReadText(FileBytes(ChartDataFile("v108_individuals.kvf")) + "more\r\n"), 7);
    EXPECT_EQ(ReadText(FileBytes(ChartDataFile("v108_run.kvf")) + "\r\n"), 4);
    EXPECT_EQ(ReadText("\"Not a chart\"\r\nmore\r\n"), 4);
    EXPECT_EQ(C().lngChartError, -1);
}

TEST_F(ReaderTest, AFileWithoutItsLastLineEndReadsToItsEnd) {
    std::string bytes = FileBytes(ChartDataFile("v108_run.kvf"));
    // Drops the final CR LF; the last item still reads, with state 0 and no error.
    bytes.resize(bytes.size() - 2);
    EXPECT_EQ(ReadText(bytes), 0);
    EXPECT_EQ(C().lngChartError, 0);
}

TEST_F(ReaderTest, AFailedReadKeepsWhatWasReadAndShowsTheDescription) {
    std::string bytes = FileBytes(ChartDataFile("v108_run.kvf"));
    // Cuts the file just before the "Run chart" text, so the values before it are read and the cut
    // then fails.
    bytes.resize(bytes.find("Run chart"));
    const Integer state = ReadText(bytes, "/charts/cut.kvf");
    EXPECT_EQ(C().lngChartError, 62);
    EXPECT_EQ(state, -99);
    EXPECT_EQ(C().XData(1), 60);  // read before the end came
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"/charts/cut.kvf:\r\nInput past end of file"});
}

// --- After the read ----------------------------------------------------------

TEST_F(ReaderTest, ChartWithDataIsRecalculated) {
    // Preset to false, so a true after the read shows the statistics pass ran in this read.
    C().blnStatsCalculated = kFalse;
    ReadCorpus("v108_run.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().intIncludedPoints, 3);
    EXPECT_EQ(C().blnEnoughPoints, kTrue);
    EXPECT_EQ(C().blnStatsCalculated, kTrue);  // the statistics pass ran
    EXPECT_EQ(C().intGraph, 0);
}

// A split with one usable point: only the axes are refitted.
TEST_F(ReaderTest, ChartWithASplitOfOnePointOnlyRescales) {
    C().blnStatsCalculated = kFalse;
    // A run of three values with two split entries, which leave one split holding a single usable
    // point.
    ReadText(Header("1.08") + Lines({"", "-1,0,20,0,0", "2,0", "0", "1,-1", "2,-1", "3,-1", "a",
                                     "b", "c", "T", "V", "H", "2", "1,0", "3,0"}));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().blnEnoughPoints, kTrue);
    EXPECT_EQ(C().blnStatsCalculated, kFalse);
    EXPECT_EQ(C().ValueStatOutA(0), 1);  // set by the refit
}

TEST_F(ReaderTest, ChartWithOneDataPointGetsPlottedValuesButNoRecalculation) {
    C().blnStatsCalculated = kFalse;
    // A cusum chart with values 12 and 15 and target 10. GV is the running sum of value minus
    // target: 12-10 = 2, then 2 + (15-10) = 7.
    ReadText(Header("1.08") + Lines({" cusum ", "-1,0,20,0,0", "1,0", "0", "12,-1", "15,1", "a",
                                     "b", "T", "V", "H", "1", "2,0", "10"}));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().intIncludedPoints, 1);
    EXPECT_EQ(C().blnEnoughPoints, 0);
    EXPECT_EQ(C().blnStatsCalculated, kFalse);
    EXPECT_EQ(C().GV(0), 2);
    EXPECT_EQ(C().GV(1), 7);
}

TEST_F(ReaderTest, CorpusCusumChart) {
    ReadCorpus("v108_cusum.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().CusumTarget, 10);
    const Single expected[] = {0, 2, 3, 2, 5, 0};  // 13 is left out, not carried
    for (Long k = 0; k <= 5; ++k) EXPECT_EQ(C().GV(k), expected[k]) << k;
}

TEST_F(ReaderTest, CorpusRateChart) {
    ReadCorpus("v108_rate.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().GV(0), 1.5f);
    EXPECT_EQ(C().GV(1), 0);
    EXPECT_EQ(C().GV(2), 1e10f);  // no divisor
    EXPECT_EQ(C().PGVI(3), 1);
    EXPECT_EQ(C().GV(3), 2);
    EXPECT_EQ(C().PGVI(4), 0);
    EXPECT_EQ(C().strpuColDescription(1), "Metres inspected");
    EXPECT_EQ(C().blnWavypuChart, kTrue);
    EXPECT_EQ(C().blnWavyOnlyWhenNeeded, 0);
}

TEST_F(ReaderTest, CorpusParetoChart) {
    ReadCorpus("v108_pareto.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().ParetoNumber, 3);
    EXPECT_EQ(C().ParetoNames(2), "Dents");
    EXPECT_EQ(C().ParetoAbbr(3), "Crk");
    // Pareto counts start at XData index 500, laid out as 500 + point*ParetoNumber + (category-1).
    EXPECT_EQ(C().XData(500 + 0 * 3 + 2), 3);  // point 0, category 3
    EXPECT_EQ(C().XData(500 + 2 * 3 + 1), 2);  // point 2, category 2
    EXPECT_EQ(C().XData(500 + 3 * 3 + 0), 1);
    EXPECT_EQ(C().XDataI(503), 1);
    EXPECT_EQ(C().intParetoOption, 2);
    EXPECT_EQ(C().HideX, 0);
    // Four points (0 to 3) of 3 categories each fill 12 slots after 500, so the last index is 511.
    EXPECT_EQ(C().XData.UBound(), 511);
}

TEST_F(ReaderTest, CorpusSubgroupChartExternalData) {
    ReadCorpus("v108_subgroup.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    const WorkingChart& c = C();
    EXPECT_EQ(c.LogNosTitle, "Lot");
    EXPECT_EQ(c.LogNos(35), "L036");
    EXPECT_EQ(c.ExDataFileType, 2);
    EXPECT_EQ(c.ExDataFileName, "..\\data\\widths.xls");
    EXPECT_EQ(c.ExDataChartFields(11), "Width12");
    EXPECT_EQ(c.ExDataLogFields(0), "Lot1");
    EXPECT_EQ(c.ExDataLastIndex, "36");
    EXPECT_EQ(c.ExDataUpdateOnStartup, -1);
    EXPECT_EQ(c.ExDataRowsAreFields, 0);
    EXPECT_EQ(c.ExDataStartIndex, "1");
    EXPECT_EQ(c.ExDataFieldNamesIndexInSheet, "A1:L1");
    EXPECT_EQ(c.ExDataFirstRecordInSheetIsNames, kTrue);
    EXPECT_EQ(c.ExDataStrCreateObjectName, "RiveVozOR");
    EXPECT_EQ(c.ExDatalngUpdateOptions, 3);
    EXPECT_EQ(c.ExDatablnUpdateINTO1stInKV, kTrue);
    EXPECT_EQ(c.strExDataFileNameLastKnownAbsolute, "/data/widths.xls");
    EXPECT_EQ(c.lngShiftedAlong, 4);
    EXPECT_EQ(c.lngShiftedAlongTotal, 12);
}

TEST_F(ReaderTest, CorpusIndividualsChartWithManySections) {
    ReadCorpus("v108_individuals.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    const WorkingChart& c = C();
    EXPECT_EQ(c.DecPl(1), 2);
    EXPECT_EQ(c.NegLcl, -1);
    EXPECT_EQ(c.Symb, "4");
    EXPECT_EQ(c.UclCol, 32768);
    EXPECT_EQ(c.GridCol, 0xC0C0C0);  // kept: " newgridcoldefault "
    EXPECT_EQ(c.SplitP, 2);
    EXPECT_EQ(c.Title(1), "Moving range");
    EXPECT_EQ(c.NumGraphText, 2);
    EXPECT_EQ(c.GraphTextStr(1), "Start");
    EXPECT_EQ(c.GraphTextStr(2), "Peak");
    EXPECT_EQ(c.GraphTextIndividual_FName(2), "Times New Roman");
    EXPECT_EQ(c.Omissions.substr(0, 4), std::string("\x04\x03\x00\x07", 4));
    EXPECT_EQ(c.Comments(2), "Belt changed, speed checked");
    EXPECT_EQ(c.PointColour(2), 255);
    EXPECT_EQ(c.TolCol, 8388736);
    EXPECT_EQ(c.strDLLInfoString(1), "ReportAddOn\tLast=12");
    EXPECT_EQ(c.blnIgnoreUCL100, 0);
    EXPECT_EQ(c.intShowStats, 1);
    EXPECT_EQ(c.intShowUclLclTestState, 1);
    EXPECT_EQ(c.blnLLimAuto(0), 0);
    EXPECT_EQ(c.strRefLineText(1), "Target");
    EXPECT_EQ(c.sngUclMax, 25);
    EXPECT_EQ(c.strDefaultPictureFromAddOn, "pictures\\line.bmp");
    EXPECT_EQ(c.strUserHyperlinkName, "Line log");
    EXPECT_EQ(c.strDrillDown1, "SELECT * FROM Log");
    EXPECT_EQ(c.ImportDescription, "Imported from the line log");
    EXPECT_TRUE(Messages().Messages().empty());
}

// --- FindMaxPointInRange -----------------------------------------------------

TEST_F(ReaderTest, FindMaxPointInRange) {
    // Each case gives GVMax, ParetoNumber, first, count and the expected result. A result of -1
    // means the whole range fits, 0 means none fits, and a positive number is how many fit.
    struct Case {
        Integer gvMax, pareto, first, count, expected;
    };
    // The 31990 cases show a plain chart's limit at 32000: 20 points past 31990 let 10 fit, and 10
    // end exactly at it. With 18 categories, 240 + 20 lets 10 fit under 250. The last case uses
    // values whose sum passes 32767.
    const Case cases[] = {
        {10, 0, 5, 3, -1},       // inside the chart
        {10, 0, 31990, 20, 10},  // only 10 of the 20 fit
        {10, 0, 32005, 5, 0},    // starts beyond the maximum
        {10, 0, 20, 30, -1},     // beyond the chart, within the maximum
        {10, 0, 31990, 10, -1},  // ends exactly at the maximum
        {-1, 0, 0, 1, 0},        // an empty chart: first + count below 2
        {10, 18, 240, 20, 10},   // 18 categories: at most 250 points
        {10, 0, 32767, 32767, 0},
    };
    for (const Case& t : cases) {
        // All three fields are reset each round, so one case does not carry into the next.
        C().CType = chart_type::kIndividuals;
        C().GVMax = t.gvMax;
        C().ParetoNumber = t.pareto;
        EXPECT_EQ(FindMaxPointInRange(t.first, t.count), t.expected)
            << t.gvMax << " " << t.first << " " << t.count;
    }
}

}  // namespace
}  // namespace tallyscope::chart_tests
