// The save headers and the fixed part of every save version: chart kind and
// sizes, point data, labels and titles, splits, and the label kind and
// definition that older files leave to the reader.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart_file_test_support.h"

namespace tallyscope::chart_tests {
namespace {

// Adds nothing to ChartFileTest; it only groups the tests of the fixed part of each save version
// under one suite name.
class VersionsTest : public ChartFileTest {};

// The exact text expected as the single message after reading an older version; the tests compare
// it character for character, so the reader's wording and this constant must change together.
const char kEarlierVersionNotice[] =
    "The data was saved under an earlier version, but is still readable. If the data is saved "
    "again, it will be saved under the new format. It is advisable to update all your copies of "
    "the Kelvane and all your saved data.";

// --- Save headers ------------------------------------------------------------

struct HeaderCase {
    // Used as the test-name suffix by the lambda at the end of the instantiation, so it must be a
    // valid identifier and unique among the cases.
    const char* name;
    // The whole file content handed to ReadText; each case varies only its first item.
    std::string bytes;
    // The value ReadText must return. In these cases it is 0 when the bytes hold only the one
    // header item, and 4 when more items follow it, as in the unquoted case where the comma ends
    // the first item early.
    Integer loadState;
};

// Runs the same check once per HeaderCase; GetParam gives the case.
class SaveHeaderTest : public ChartFileTest, public ::testing::WithParamInterface<HeaderCase> {};

// Each first item misses an accepted header in one small way: no t suffix, letter case, a doubled
// blank, a blank inside the quotes, an unknown version, missing quotes or other text. All must end
// the same way, with error -1 and no message.
TEST_P(SaveHeaderTest, AnyOtherFirstItemIsNoChartFile) {
    // Filled before the read, so the empty title checked below shows that nothing from the
    // rejected file was loaded over the reset chart.
    C().Title(0) = "kept";
    const Integer state = ReadText(GetParam().bytes);
    // -1 marks a file that is not a chart file, unlike the runtime error number 62 that an empty
    // file leaves.
    EXPECT_EQ(C().lngChartError, -1);
    EXPECT_EQ(state, GetParam().loadState);
    // A rejected header gives no message at all, not even the earlier-version notice.
    EXPECT_TRUE(Messages().Messages().empty());
    EXPECT_EQ(C().Title(0), "");  // as the caller's reset left it
    // The chart's file name is not taken from a rejected file either.
    EXPECT_EQ(C().strKelvaneFileName, "");
}

// The lambda turns each case's name into the suffix of the generated test name.
INSTANTIATE_TEST_SUITE_P(
    Headers, SaveHeaderTest,
    ::testing::Values(HeaderCase{"withoutTheT", Header("1.06") + Lines({"-1,0,20,0", "0,0"}), 4},
                      HeaderCase{"otherCase", "\"Kelvane Program, save version 1.08\"\r\n", 0},
                      HeaderCase{"extraBlank", "\"Kelvane program,  save version 1.07\"\r\n", 0},
                      HeaderCase{"trailingBlankInside", "\"Kelvane program, save version 1.05 \"",
                                 0},
                      HeaderCase{"unknownVersion", Header("1.09") + "\r\n-1\r\n", 4},
                      // Without quotes the item ends at the comma.
                      HeaderCase{"unquoted", "Kelvane program, save version 1.08\r\n", 4},
                      HeaderCase{"otherText", "Hello\r\n", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading no bytes fails on the very first item. lngChartError holds 62, ReadText returns -99, and
// the one message gives the file path, a CR LF, then the error text.
TEST_F(VersionsTest, AnEmptyFileFailsAtItsFirstItem) {
    const Integer state = ReadText("");
    EXPECT_EQ(C().lngChartError, 62);
    EXPECT_EQ(state, -99);
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"/charts/test.kvf:\r\nInput past end of file"});
}

// --- Version 1.03 ------------------------------------------------------------

TEST_F(VersionsTest, Version103ReadsTheFixedPartAndNumbersItsLabels) {
    ReadCorpus("v103_individuals.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().CType, chart_type::kIndividuals);
    EXPECT_EQ(C().HAxlV, 0);
    // Exact float comparison is sound here because 12.5 and 11.25 are exactly representable in
    // binary.
    EXPECT_EQ(C().XData(0), 12.5f);
    EXPECT_EQ(C().XData(2), 11.25f);
    EXPECT_EQ(C().XDataI(3), 1);
    // Numbered labels are not kept: label k is k + 1.
    EXPECT_EQ(C().HAxL(0), "1");
    // Label 4 is therefore "5": whatever labels the file stored are replaced by numbers.
    EXPECT_EQ(C().HAxL(4), "5");
    EXPECT_EQ(C().Title(0), "Tank pressure");
    EXPECT_EQ(C().VAxis(0), "bar");
    EXPECT_EQ(C().HAxis, "Week");
    // One split over the whole chart.
    EXPECT_EQ(C().SplitP, 1);
    // Split(1) is one past the last point index, so 5 here means the single split spans points 0
    // to 4.
    EXPECT_EQ(C().Split(1), 5);
    EXPECT_EQ(C().SplitRun(0), 0);
    // The label definition from the first labels: numbers from 1 in steps of 1.
    EXPECT_EQ(C().HAxLT, 0);
    // HAxlD(1) is the start and HAxlD(2) the step. The reader writes the start as "1" but the step
    // as " 1" with a leading blank, so the test pins each exact text.
    EXPECT_EQ(C().HAxlD(1), "1");
    EXPECT_EQ(C().HAxlD(2), " 1");
    // Version 1.03 has no automatic-scale flag: it counts as 0.
    EXPECT_EQ(C().blnULimAuto(0), 0);
    EXPECT_EQ(C().blnLLimAuto(1), 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kEarlierVersionNotice});
    EXPECT_EQ(Messages().Messages()[0].buttons, 64);  // information, OK
    EXPECT_EQ(Messages().Messages()[0].title, "Tallyscope");
}

// Reading the same older file twice gives the notice twice: nothing records that the warning was
// already shown.
TEST_F(VersionsTest, EarlierVersionNoticeOnEveryRead) {
    ReadCorpus("v105_count.kvf");
    ReadCorpus("v105_count.kvf");
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{kEarlierVersionNotice, kEarlierVersionNotice}));
}

// --- Version 1.05 ------------------------------------------------------------

TEST_F(VersionsTest, Version105DayLabelsWithAWeekendBecomeEveryDayLabels) {
    ReadCorpus("v105_count.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().CType, chart_type::kCount);
    EXPECT_EQ(C().HAxL(0), "Mon");  // labels other than numbers are kept
    EXPECT_EQ(C().HAxL(6), "Sun");
    // Day labels (kind 3 in the file) become kind 2, every day, because the week runs through
    // Saturday and Sunday.
    EXPECT_EQ(C().HAxLT, 2);  // the file said 3
    EXPECT_EQ(C().HAxlD(1), " 1");
    EXPECT_EQ(C().HAxlD(2), "");
    // The automatic-scale flag of the fixed part sets all four.
    EXPECT_EQ(C().blnULimAuto(0), kTrue);
    EXPECT_EQ(C().blnLLimAuto(1), kTrue);
    // Split(1) of 7 matches the seven labels Mon to Sun, so the one split covers all seven points.
    EXPECT_EQ(C().Split(1), 7);
}

TEST_F(VersionsTest, Version105NumberedLabelsIgnoreTheLabelLines) {
    // Three point lines come before the label lines x, y and z, which are followed by the title,
    // vertical-axis and horizontal-axis texts.
    ReadText(Header("1.05") + Lines({"-1,0,20,0", "2,0", "0", "1,-1", "2,-1", "3,-1", "x", "y", "z",
                                     "T", "V", "H"}));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().HAxL(0), "1");
    EXPECT_EQ(C().HAxL(2), "3");
    // Title "T" shows that the three label lines were read past, not taken as titles, even though
    // their texts were dropped for numbers.
    EXPECT_EQ(C().Title(0), "T");
}

// --- Version 1.06t -----------------------------------------------------------

TEST_F(VersionsTest, Version106tReadsSplitsWithoutFlagsAndSecondValues) {
    ReadCorpus("v106t_proportion.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().CType, chart_type::kProportion);
    EXPECT_EQ(C().XData(1), 40);
    // RData is filled from the file for this proportion chart, point by point alongside XData.
    EXPECT_EQ(C().RData(1), 6);
    EXPECT_EQ(C().RData(5), 9);
    // Splits at 3 and 6 cut the six points into two halves; both run flags are 0 because this
    // version stores none.
    EXPECT_EQ(C().SplitP, 2);
    EXPECT_EQ(C().Split(1), 3);
    EXPECT_EQ(C().Split(2), 6);
    EXPECT_EQ(C().SplitRun(0), 0);
    EXPECT_EQ(C().SplitRun(1), 0);
    // The first label is a month: month labels, month 3.
    EXPECT_EQ(C().HAxLT, 4);
    // March is written " 3", padded with a blank like the other single-digit parts of a
    // definition.
    EXPECT_EQ(C().HAxlD(1), " 3");
    EXPECT_EQ(C().HAxlD(2), "");
}

TEST_F(VersionsTest, Version106tLooksUpTheWholeFirstLabel) {
    // The fourth field of the fixed line, 1 here, is the file's label kind. 1.06t ignores it: "Mar
    // 2004" as a whole is no month name, so the kind becomes 5, a list of texts, and HAxlD(1)
    // stays empty.
    ReadText(Header("1.06t") + Lines({"-1,0,20,1", "1,0", "0", "1,-1", "2,1", "Mar 2004",
                                      "Apr 2004", "T", "V", "H", "1", "2"}));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().HAxLT, 5);
    EXPECT_EQ(C().HAxlD(1), "");
}

TEST_F(VersionsTest, Version106tWorkingDayLabels) {
    // "Wed" is recognised as a working day, so the kind becomes 1 with weekday " 3", even though
    // the file's fourth field says 5.
    ReadText(Header("1.06t") + Lines({"-1,0,20,5", "1,0", "0", "1,-1", "2,1", "Wed", "Thu", "T",
                                      "V", "H", "1", "2"}));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().HAxLT, 1);
    EXPECT_EQ(C().HAxlD(1), " 3");
}

// --- Version 1.07 ------------------------------------------------------------

TEST_F(VersionsTest, Version107SubgroupChart) {
    ReadCorpus("v107_subgroup.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().HAxlV, kTrue);  // 1 in the file
    // With NSam 3, subgroup k (counted from 0) holds XData(3k) to XData(3k + 2), so XData(4) is
    // the middle value of the second subgroup.
    EXPECT_EQ(C().NSam, 3);
    EXPECT_EQ(C().XData(4), 9);
    EXPECT_EQ(C().XDataI(5), 1);
    EXPECT_EQ(C().HAxL(3), "D");
    EXPECT_EQ(C().Title(1), "Range");
    EXPECT_EQ(C().VAxis(1), "mm");
    EXPECT_EQ(C().Title(0), "Subgroup means");
    EXPECT_EQ(C().HAxis, "Batch");
    EXPECT_EQ(C().SplitP, 1);
    EXPECT_EQ(C().Split(1), 4);
    // 1.07 keeps the file's label kind.
    EXPECT_EQ(C().HAxLT, 5);
    EXPECT_EQ(C().HAxlD(1), "");
    // Plotted values: subgroup means and ranges.
    EXPECT_EQ(C().RData(0), 11);
    // RData holds a pair per subgroup: RData(2k) is the mean and RData(2k + 1) the range of
    // subgroup k. RData(1) is therefore the first range, and RDataI(1) its flag.
    EXPECT_EQ(C().RData(1), 2);
    EXPECT_EQ(C().RDataI(1), 1);
    EXPECT_EQ(C().RData(3), 4);
    // 32 / 3 is the mean of a subgroup whose three values sum to 32. It is not exact in binary, so
    // a float tolerance is used.
    EXPECT_FLOAT_EQ(C().RData(4), 32.0f / 3);
    EXPECT_EQ(C().RData(6), 12);  // the one present value of subgroup 4
    // A subgroup with a single value has range 0.
    EXPECT_EQ(C().RData(7), 0);
    // Version 1.07 gives no earlier-version notice.
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(VersionsTest, Version107DayMonthYearLabel) {
    ReadText(Header("1.07") + Lines({"-1,0,20,3,0", "1,0", "0", "1,-1", "2,1", "12 Mar 2004",
                                     "19 Mar 2004", "T", "V", "H", "1", "2"}));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().HAxLT, 3);
    EXPECT_EQ(C().HAxlD(1), "12");
    EXPECT_EQ(C().HAxlD(2), " 3");
    EXPECT_EQ(C().HAxlD(3), "2004");
    EXPECT_EQ(C().HAxlD(4), "");
}

// With one counted value nothing recalculates the scales the file gives.
TEST_F(VersionsTest, ScaleLimitsOfBothGraphs) {
    ReadText(Header("1.07") + Lines({"-3,1,30,5,0", "1,0", "-1", "2,9,1", "5,-1", "6,1", "a", "b",
                                     "T1", "V1", "T0", "V0", "H", "1", "2"}));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().Llim(0), 1);
    EXPECT_EQ(C().Ulim(0), 30);
    EXPECT_EQ(C().Llim(1), 2);
    EXPECT_EQ(C().Ulim(1), 9);
    EXPECT_EQ(C().NSam, 1);
    EXPECT_EQ(C().Title(1), "T1");
    EXPECT_EQ(C().VAxis(0), "V0");
}

TEST_F(VersionsTest, Version107LabelFlagIsStoredAsAFlag) {
    // The fifth field, 5 here, still comes out as kTrue, not as the number in the file.
    ReadText(Header("1.07") +
             Lines({"-1,0,20,0,5", "0,0", "0", "1,-1", "1", "T", "V", "H", "1", "1"}));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().HAxlV, kTrue);
}

TEST_F(VersionsTest, Version107OldLinearTrendBecomesTrendSplits) {
    // A chart type stored as the old linear trend is read as an individuals chart with the trend
    // switched on for split 1.
    ReadCorpus("v107_lineartrend_type.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().CType, chart_type::kIndividuals);
    EXPECT_EQ(C().blnTrend(1), kTrue);
}

// --- Version 1.08 ------------------------------------------------------------

TEST_F(VersionsTest, Version108SplitsCarryTheirFlags) {
    // 1.08 adds a keyword line after the header (empty here) and ends with a split count followed
    // by one "end,flag" line per split. "2,-1" gives split 1 its end 2 and run flag -1.
    ReadText(Header("1.08") + Lines({"", "-1,0,20,0,0", "3,0", "0", "1,-1", "2,-1", "3,-1", "4,-1",
                                     "a", "b", "c", "d", "T", "V", "H", "2", "2,-1", "4,0"}));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().SplitP, 2);
    EXPECT_EQ(C().Split(1), 2);
    EXPECT_EQ(C().SplitRun(0), -1);
    EXPECT_EQ(C().Split(2), 4);
    EXPECT_EQ(C().SplitRun(1), 0);
    EXPECT_EQ(C().HAxL(1), "b");
}

TEST_F(VersionsTest, Version108SubgroupChartWithTwelveValuesPerSubgroup) {
    ReadCorpus("v108_subgroup.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().NSam, 2);
    EXPECT_EQ(C().XData(23), 24);  // the fixed part holds observations 0 to 29
    EXPECT_EQ(C().XDataI(29), -1);
    EXPECT_EQ(C().XData(30), 5);  // " 11-20ss " the rest
    EXPECT_EQ(C().XData(35), 5);
    EXPECT_EQ(C().XDataI(35), -1);
    EXPECT_EQ(C().HAxL(2), "Batch 3");
    // Standard deviations (" sgpstandev "): 1 to 12, twice that, all 5.
    EXPECT_FLOAT_EQ(C().RData(0), 6.5f);
    // This is the sample deviation of 1 to 12: the squared deviations from 6.5 sum to 143, and 143
    // / 11 = 13.
    EXPECT_FLOAT_EQ(C().RData(1), static_cast<float>(std::sqrt(13.0)));
    EXPECT_FLOAT_EQ(C().RData(2), 13);
    // Doubling every value doubles both the mean (to 13) and the deviation (to 2 sqrt 13).
    EXPECT_FLOAT_EQ(C().RData(3), static_cast<float>(2 * std::sqrt(13.0)));
    // Twelve equal values give a mean of 5 and a deviation of 0.
    EXPECT_EQ(C().RData(4), 5);
    EXPECT_EQ(C().RData(5), 0);
}

TEST_F(VersionsTest, AChartWithoutPointsReadsOnlyItsTitles) {
    for (const std::string version : {"1.05", "1.08"}) {
        const std::string keywordLine = version == "1.08" ? "\r\n" : "";
        // The same empty chart is written in both layouts. 1.08 adds the empty keyword line and a
        // closing split block of count 1 with "0,0"; 1.05 has neither.
        const std::string splits = version == "1.08" ? Lines({"1", "0,0"}) : "";
        ReadText(Header(version) + keywordLine +
                 Lines({version == "1.08" ? "0,0,10,0,0" : "0,0,10,0", "-1,0", "0", "Empty", "Axis",
                        "Sample"}) +
                 splits);
        // The version and the message texts are printed on failure, so a failing layout shows why.
        ASSERT_EQ(C().lngChartError, 0) << version << ::testing::PrintToString(MessageTexts());
        EXPECT_EQ(C().TNVal, -1);
        EXPECT_EQ(C().GVMax, -1);
        EXPECT_EQ(C().Title(0), "Empty");
        EXPECT_EQ(C().HAxis, "Sample");
        EXPECT_EQ(C().intIncludedPoints, 0);
    }
}

}  // namespace
}  // namespace tallyscope::chart_tests
