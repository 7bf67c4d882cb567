// The information blocks: which blocks the tag list selects, the member order
// and types of each, the put side's warnings and sent list, what the get side
// changes, and the rescale after the axis scale came back.
#include "tallyscope/service/addon/info_blocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addon_test_support.h"
#include "platform/runtime/locale.h"
#include "tallyscope/chartdata/symbols.h"

namespace tallyscope::addon_tests {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;

class InfoBlocksTest : public AddOnTest {
  protected:
    // Two points give the chart a size that the logged member lists below rely on, such as GVMax 1
    // and Symbol(0) to Symbol(1).
    void SetUp() override {
        AddOnTest::SetUp();
        SizeChart(2);
        data_ = NewDataObject();
    }
    platform::LateBoundObject& Data() { return *data_; }

    // Two usable points in the one split, so limits can be computed.
    static void GiveTwoUsablePoints() {
        WorkingChart& c = Chart();
        c.XData(0) = 1;
        c.XData(1) = 3;
        c.XDataI(0) = -1;
        c.XDataI(1) = -1;
    }

    std::vector<std::string> Put(const std::string& tags) {
        // The empty script resets the add-on, so the returned log holds only this put's lines.
        AddOn().Script("");
        PutInfoBlocksToAddOn(Data(), tags);
        return AddOn().Log();
    }

    long CountStarting(const std::string& prefix) {
        const std::vector<std::string> log = AddOn().Log();
        return std::count_if(log.begin(), log.end(),
                             [&](const std::string& l) { return l.starts_with(prefix); });
    }

    std::shared_ptr<platform::LateBoundObject> data_;
};

// With no tags not even the QuickDataTransmit query appears, on either side.
TEST_F(InfoBlocksTest, AnEmptyTagListMovesNothing) {
    EXPECT_THAT(Put(""), IsEmpty());
    GetInfoBlocksFromAddOn(Data(), "");
    EXPECT_THAT(AddOn().Log(), IsEmpty());
}

// Matching is case-sensitive and needs the surrounding semicolons, so a bare tag is not found.
TEST_F(InfoBlocksTest, TagsAreFoundAsExactSubstrings) {
    EXPECT_TRUE(IsInfoBlockWanted(";limitsinfo;;splitsinfo;", info_tag::kSplitsInfo));
    EXPECT_FALSE(IsInfoBlockWanted(";SplitsInfo;", info_tag::kSplitsInfo));
    EXPECT_FALSE(IsInfoBlockWanted("splitsinfo", info_tag::kSplitsInfo));
}

// Limits without the splits block warn that split info is needed. Two usable points make IsDataIn
// -1, and log[4] is compared with its own last value, so only the member name and type are checked
// there. The sent list omits the extrainfosent tag itself.
TEST_F(InfoBlocksTest, LimitsWithoutSplitsWarnAndTheSentListNamesWhatWasSent) {
    GiveTwoUsablePoints();
    const std::vector<std::string> log = Put(";limitsinfo;;extrainfosent;");
    EXPECT_THAT(MessageTexts(), ElementsAre("Split info probably needed by DLL"));
    EXPECT_EQ(log[1], "clsData put IsDataIn Integer -1");
    EXPECT_EQ(log[2],
              "clsData put Mr(1) Single " + std::to_string(static_cast<int>(Chart().Mr(1))));
    EXPECT_EQ(log[4],
              "clsData put Ucl(1, 0) Single " + std::string(log[4].substr(log[4].rfind(' ') + 1)));
    EXPECT_EQ(log.back(), "clsData put strExtrasSent String \";limitsinfo;\"");
    EXPECT_EQ(CountStarting("clsData put LTGrad("), 2);
}

// Without usable points IsDataIn is 0 and no moving ranges are sent.
TEST_F(InfoBlocksTest, NoLimitsTravelWhenASplitLacksTwoUsablePoints) {
    const std::vector<std::string> log = Put(";splitsinfo;;limitsinfo;");
    EXPECT_THAT(log, Contains("clsData put IsDataIn Integer 0"));
    EXPECT_EQ(CountStarting("clsData put Mr("), 0);
}

// The QuickDataTransmit query comes first. Then come SplitP and four values per split, then the
// manual limits per split, and the trend flag only for split 1. The sent list names the two blocks
// but not extrainfosent.
TEST_F(InfoBlocksTest, SplitsTravelInOrderWithTheirTrendFlagsWhenAsked) {
    EXPECT_THAT(
        Put(";splitsinfo;;newtrendinfo;;extrainfosent;"),
        ElementsAre("clsData get QuickDataTransmit !438", "clsData put SplitP Integer 1",
                    "clsData put Split(0) Integer 0", "clsData put SplitRun(0) Integer 0",
                    "clsData put SplitNone(0) Integer 0", "clsData put NewXV(0) Integer 0",
                    "clsData put Split(1) Integer 2", "clsData put SplitRun(1) Integer 0",
                    "clsData put SplitNone(1) Integer 0", "clsData put NewXV(1) Integer 0",
                    "clsData put ManualLim Integer 0", "clsData put ManualUcl(0) Single 0",
                    "clsData put ManualMx(0) Single 0", "clsData put ManualLcl(0) Single 0",
                    "clsData put ManualUcl(1) Single 0", "clsData put ManualMx(1) Single 0",
                    "clsData put ManualLcl(1) Single 0", "clsData put blnTrend(1) Boolean 0",
                    "clsData put strExtrasSent String \";splitsinfo;;newtrendinfo;\""));
}

TEST_F(InfoBlocksTest, TrendFlagsNeedTheSplitsBlock) {
    Put(";newtrendinfo;");
    EXPECT_EQ(CountStarting("clsData put blnTrend("), 0);
}

// A trend split triggers the warning unless newtrendinfo is also asked for.
TEST_F(InfoBlocksTest, ATrendChartWarnsAnAddOnThatDoesNotKnowTrends) {
    Chart().blnTrend(1) = kTrue;
    Put(";splitsinfo;;limitsinfo;");
    EXPECT_THAT(MessageTexts(), Contains(::testing::StartsWith("Add-on probably will NOT work "
                                                               "correctly if any 'trend chart'")));
    Messages().Clear();
    Put(";splitsinfo;;limitsinfo;;newtrendinfo;");
    EXPECT_THAT(MessageTexts(), IsEmpty());
}

TEST_F(InfoBlocksTest, WavyLimitsOfAnAttributeChartWarnWithoutThePointStatistics) {
    Chart().CType = chart_type::kProportion;
    Chart().blnWavypuChart = kTrue;
    Put(";splitsinfo;");
    EXPECT_THAT(MessageTexts(),
                ElementsAre("Add-on probably will NOT work correctly for p and u charts with "
                            "'wavy' limits."));
}

// The tag as spelled here sends both ignore flags and warns that limits are needed.
TEST_F(InfoBlocksTest, TheMisspelledIgnoreFlagsTagSendsBothFlags) {
    EXPECT_THAT(
        Put(";ingorelimitsblns;"),
        ElementsAre(
            "clsData get QuickDataTransmit !438",
            "clsData put blnIgnoreLCL0 Boolean " + std::to_string(Chart().blnIgnoreLCL0),
            "clsData put blnIgnoreUCL100 Boolean " + std::to_string(Chart().blnIgnoreUCL100)));
    EXPECT_THAT(MessageTexts(), ElementsAre("Limits probably needed by DLL"));
}

struct PointStatsCase {
    Integer chartType;
    long graphs;
};

// Individuals charts have two graphs and run charts one; each graph sends two points. Graph 1,
// point 0 goes out as PointStatsUcl(0, 1), point index first.
TEST_F(InfoBlocksTest, PointStatisticsTravelPointFirstForEachGraphOfTheChart) {
    for (const PointStatsCase& t :
         {PointStatsCase{chart_type::kIndividuals, 2}, PointStatsCase{chart_type::kRun, 1}}) {
        Chart().CType = t.chartType;
        Chart().PointStatsUcl(1, 0) = 42;  // graph 1, point 0 inside the library
        Put(";limitsinfo;;pointstats;");
        EXPECT_EQ(CountStarting("clsData put PointStatsUcl("), 2 * t.graphs) << t.chartType;
        EXPECT_EQ(CountStarting("clsData put PointStatsblnCentreVisible("), 2 * t.graphs);
        if (t.graphs == 2) {
            EXPECT_THAT(AddOn().Log(), Contains("clsData put PointStatsUcl(0, 1) Single 42"));
        }
    }
}

TEST_F(InfoBlocksTest, WholePointStatisticsArraysArePointByGraph) {
    // The first put resets the log so the quick-transmit script set next is the one this put
    // reads.
    Put("");
    AddOn().Script("set QuickDataTransmit Boolean -1\n");
    PutInfoBlocksToAddOn(Data(), ";limitsinfo;;pointstats;");
    // Whole arrays are bounded 0 To 2 by 0 To 1, points first and graphs second.
    EXPECT_THAT(AddOn().Log(),
                IsSupersetOf({"clsData put QuickPointStatsUcl Array Single(0 To 2, 0 To 1)",
                              "clsData put QuickPointStatsblnLclVisible Array Boolean(0 To 2, 0 "
                              "To 1)"}));
}

TEST_F(InfoBlocksTest, SymbolsGoOutAndComeBack) {
    WorkingChart& c = Chart();
    c.Symbol(0) = 5;
    c.Symbol(1) = 6;
    const std::vector<std::string> log = Put(";symbols;");
    ASSERT_EQ(log.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(log.begin(), log.begin() + 5),
                ElementsAre("clsData get QuickDataTransmit !438", "clsData put GVMax Integer 1",
                            "clsData put Symbol(0) Integer 5", "clsData put Symbol(1) Integer 6",
                            "clsData put SymbTran Integer " + std::to_string(c.SymbTran)));
    // The symbol pattern is a byte string.
    EXPECT_TRUE(log[5].starts_with("clsData put Symb String \""));
    // Only Symbol(1) is scripted back, and GVMax is never read, so the get does not resize the
    // chart.
    AddOn().Script("set Symbol(1) Integer -2\n");
    GetInfoBlocksFromAddOn(Data(), ";symbols;");
    EXPECT_EQ(c.Symbol(1), -2);
    EXPECT_EQ(c.Symbol(0), 5);  // kept by the object from the put
    EXPECT_THAT(AddOn().Log(), Not(Contains("clsData get GVMax")));
}

// Texts 4 and 5 added by the add-on take the general font and colour, while text 3 keeps its own
// font.
TEST_F(InfoBlocksTest, AddedGraphTextsTakeTheGeneralGraphTextLook) {
    WorkingChart& c = Chart();
    c.NumGraphText = 3;
    for (Long k = 1; k <= 3; ++k) c.GraphTextIndividual_FName(k) = "own";
    c.GTextFName = "general";
    c.GTextCol = 255;
    Put(";graphtext;");
    AddOn().Script("set NumGraphText Integer 5\nset GraphText(4) String four\n");
    GetInfoBlocksFromAddOn(Data(), ";graphtext;");
    EXPECT_EQ(c.NumGraphText, 5);
    EXPECT_EQ(c.GraphTextStr(4), "four");
    EXPECT_EQ(c.GraphTextIndividual_FName(3), "own");
    EXPECT_EQ(c.GraphTextIndividual_FName(4), "general");
    EXPECT_EQ(c.GraphTextIndividual_FName(5), "general");
    EXPECT_EQ(c.GraphTextIndividual_Col(5), 255);
}

// NumGraphText 99 is rejected and stays 1; the tolerance pair count stays within
// kMaxTolerancePairs.
TEST_F(InfoBlocksTest, ACountBeyondItsTableIsNotTaken) {
    Chart().NumGraphText = 1;
    AddOn().Script("set NumGraphText Integer 99\nset intNumberTolerancePairs1Based Integer 11\n");
    GetInfoBlocksFromAddOn(Data(), ";graphtext;;newtolerances;");
    EXPECT_EQ(Chart().NumGraphText, 1);
    EXPECT_LE(Chart().intNumberTolerancePairs1Based, kMaxTolerancePairs);
}

// The scoped locale restores the previous one when it leaves scope, so the comma locale applies
// only to the last check.
TEST_F(InfoBlocksTest, ToleranceTextsUseTheLocalesDecimalSign) {
    Chart().sngUppTol(1) = 2.5f;
    Chart().sngLowTol(1) = -1.5f;
    {
        platform::ScopedLocale period(platform::PeriodLocale());
        EXPECT_EQ(MakeUppTolText(1), "UT=2.5");
        EXPECT_EQ(MakeLowTolText(1), "LT=-1.5");
    }
    platform::ScopedLocale comma(platform::CommaLocale());
    EXPECT_EQ(MakeUppTolText(1), "UT=2,5");
}

// The texts are sent out but not read back; only the tolerance values return.
TEST_F(InfoBlocksTest, TolerancesSendTheirTextsAndComeBackWithout) {
    WorkingChart& c = Chart();
    c.intNumberTolerancePairs1Based = 1;
    c.sngUppTol(1) = 4;
    platform::ScopedLocale period(platform::PeriodLocale());
    Put(";newtolerances;");
    EXPECT_THAT(AddOn().Log(), Contains("clsData put strUppTolText(1) String \"UT=4\""));
    GetInfoBlocksFromAddOn(Data(), ";newtolerances;");
    EXPECT_THAT(AddOn().Log(), Not(Contains("clsData get strUppTolText(1)")));
}

// Ulim(0) of 1.5 goes out as 150 when pt(0) is 2, once for each graph of an individuals chart.
TEST_F(InfoBlocksTest, TheScaleIsSentAsPlainValues) {
    WorkingChart& c = Chart();
    c.Ulim(0) = 1.5f;
    c.pt(0) = 2;
    Put(";scaleinfo;");
    EXPECT_THAT(AddOn().Log(), Contains("clsData put sngMaxScaleValue(0) Single 150"));
    EXPECT_EQ(CountStarting("clsData put sngMaxScaleValue("), 2);  // individuals: graphs 0 and 1
}

// A returned fixed scale turns off auto scaling, and with usable points in every split the
// statistics are computed again.
TEST_F(InfoBlocksTest, AReturnedScaleRescalesWithLimitsWhenEverySplitCanHaveThem) {
    GiveTwoUsablePoints();
    WorkingChart& c = Chart();
    c.blnStatsCalculated = kFalse;
    AddOn().Script(
        "set blnMaxScaleValueAuto(0) Boolean 0\nset sngMaxScaleValue(0) Single 10\n"
        "set blnMinScaleValueAuto(0) Boolean 0\nset sngMinScaleValue(0) Single -10\n");
    GetInfoBlocksFromAddOn(Data(), ";scaleinfo;");
    EXPECT_EQ(c.blnULimAuto(0), kFalse);
    EXPECT_EQ(c.blnStatsCalculated, kTrue);
}

// Without the scale block the statistics flag stays unset.
TEST_F(InfoBlocksTest, WithoutTheScaleNothingIsRecomputed) {
    GiveTwoUsablePoints();
    Chart().blnStatsCalculated = kFalse;
    AddOn().Script("");
    GetInfoBlocksFromAddOn(Data(), ";symbols;;comments;");
    EXPECT_EQ(Chart().blnStatsCalculated, kFalse);
}

TEST_F(InfoBlocksTest, ColoursAndFontsInTheProtocolsOrder) {
    const std::vector<std::string> log = Put(";coloursfonts;");
    std::vector<std::string> members;
    for (const std::string& line : log) {
        // "clsData " takes 8 characters, so the search finds the space after put or get, and the
        // member name is the third word.
        const std::size_t start = line.find(' ', 8) + 1;
        members.push_back(line.substr(start, line.find(' ', start) - start));
    }
    ASSERT_GE(members.size(), 14u + 48u + 10u);
    EXPECT_EQ(members[1], "TitleCol");
    EXPECT_EQ(members[13], "GridCol");
    EXPECT_EQ(members[14], "TitleFName");
    EXPECT_EQ(members[14 + 24], "HAxLFName");
    EXPECT_EQ(members[14 + 25], "HAxlFSize");
    EXPECT_EQ(members[14 + 47], "ReferenceFStrike");
    EXPECT_THAT(
        std::vector<std::string>(members.begin() + 62, members.begin() + 72),
        ElementsAre("TolCol", "ReferenceCol(1)", "ReferenceCol(2)", "ReferenceCol(3)",
                    "ReferenceCol(4)", "StatsCol", "StatsUseCol", "TitleBox", "GTextCol", "GVMax"));
    EXPECT_EQ(members.back(), "PointColour(1)");
}

}  // namespace
}  // namespace tallyscope::addon_tests
