// The chart-part transfer: golden traces of the member order and types of
// each part, element by element and with whole arrays, each part's error
// policy, and what the gets change in the working chart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addon_test_support.h"
#include "support/runtime_errors.h"
#include "tallyscope/chartdata/date_labels.h"
#include "tallyscope/service/addon/chart_part_transfer.h"

namespace tallyscope::addon_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;

// Each test starts from a two-point chart with a zero CusumTarget and a fresh data object of the
// recording add-on.
class ChartPartsTest : public AddOnTest {
  protected:
    void SetUp() override {
        AddOnTest::SetUp();
        // Two points give TNVal 1, the last 0-based index, as the data traces show.
        SizeChart(2);
        // Zeroed so that the golden traces can expect "CusumTarget Single 0".
        Chart().CusumTarget = 0;
        data_ = NewDataObject();
    }
    platform::LateBoundObject& Data() { return *data_; }

    std::shared_ptr<platform::LateBoundObject> data_;
};

// Golden put order of the chart-type part; the member names, SubGroupSampeSize included, are the
// protocol's names.
TEST_F(ChartPartsTest, ChartTypePutSendsTheMembersInOrderWithTheirTypes) {
    AddOn().Script("");
    PutChartTypeToAddOn(Data());
    EXPECT_THAT(
        AddOn().Log(),
        ElementsAre("clsData put CType Integer -1", "clsData put ParetoNumber Integer 0",
                    "clsData put SubGroupSampeSize Integer 1", "clsData put Capability Integer 0",
                    "clsData put UppTol Single 0", "clsData put LowTol Single 0",
                    "clsData put UseRealSDCapab Integer 0", "clsData put blnZFactor Boolean 0",
                    "clsData put blnTargetWithin Boolean 0", "clsData put SubGpSd Integer 0",
                    "clsData put SubGpLinearTrend Integer 0", "clsData put CusumTarget Single 0",
                    "clsData put Percent Integer 0", "clsData put MedFlag Integer 0"));
}

// The get order differs from the put order: blnTargetWithin is read before Capability, and
// UseRealSDCapab is read as a Boolean. Capability -1 with both tolerances at 2 becomes a single
// lower tolerance of 2.
TEST_F(ChartPartsTest, ChartTypeGetReadsInItsOwnOrderAndUseRealSDCapabComesBackAsBoolean) {
    // Starting at zero pairs shows that the get itself creates the pair counted below.
    Chart().intNumberTolerancePairs1Based = 0;
    AddOn().Script(
        "set CType Integer -1\nset ParetoNumber Integer 0\nset SubGroupSampeSize Integer 1\n"
        "set blnTargetWithin Boolean 0\nset Capability Integer -1\nset UppTol Single 2\n"
        "set LowTol Single 2\nset UseRealSDCapab Boolean 1\nset blnZFactor Boolean 0\n"
        "set SubGpSd Integer 0\nset SubGpLinearTrend Boolean 0\nset CusumTarget Single 0\n"
        "set Percent Integer 0\nset MedFlag Integer 0\n");
    GetChartTypeFromAddOn(Data());
    EXPECT_THAT(
        AddOn().Log(),
        ElementsAre("clsData get CType", "clsData get ParetoNumber",
                    "clsData get SubGroupSampeSize", "clsData get blnTargetWithin",
                    "clsData get Capability", "clsData get UppTol", "clsData get LowTol",
                    "clsData get UseRealSDCapab", "clsData get blnZFactor", "clsData get SubGpSd",
                    "clsData get SubGpLinearTrend", "clsData get CusumTarget",
                    "clsData get Percent", "clsData get MedFlag"));
    const WorkingChart& c = Chart();
    // A lower tolerance only: one pair with only the lower tolerance set.
    EXPECT_EQ(c.intNumberTolerancePairs1Based, 1);
    EXPECT_EQ(c.blnUppTolSet(1), kFalse);
    EXPECT_EQ(c.blnLowTolSet(1), kTrue);
    EXPECT_EQ(c.sngLowTol(1), 2.0f);
    // Apart from the value, the created pair takes the colour and the until-label value checked
    // here.
    EXPECT_EQ(c.lngLowTolColour(1), 0x800080);
    EXPECT_EQ(c.intTolUntilHaxL(1), -1);
    EXPECT_EQ(c.UseRealSDCapab, kTrue);  // sent as 1, kept as -1
    // Only bit 16 of intShowStats is checked; the other bits are not part of this test.
    EXPECT_EQ(c.intShowStats & 16, 16);
}

// With only a lower tolerance, the part sends Capability -1, and the lower value goes out as both
// UppTol and LowTol.
TEST_F(ChartPartsTest, ALowerToleranceOnlyIsSentAsCapabilityWithBothValues) {
    WorkingChart& c = Chart();
    c.intNumberTolerancePairs1Based = 1;
    c.blnLowTolSet(1) = kTrue;
    c.sngLowTol(1) = 2;
    c.blnUppTolSet(1) = kFalse;
    AddOn().Script("");
    PutChartTypeToAddOn(Data());
    EXPECT_THAT(AddOn().Log(),
                IsSupersetOf({"clsData put Capability Integer -1", "clsData put UppTol Single 2",
                              "clsData put LowTol Single 2"}));
}

// With only an upper tolerance, the part sends Capability 0, and UppTol goes out as 0 rather than
// the chart's 5.
TEST_F(ChartPartsTest, AnUpperToleranceOnlySendsNoCapability) {
    WorkingChart& c = Chart();
    c.intNumberTolerancePairs1Based = 1;
    c.blnLowTolSet(1) = kFalse;
    c.blnUppTolSet(1) = kTrue;
    c.sngUppTol(1) = 5;
    AddOn().Script("");
    PutChartTypeToAddOn(Data());
    EXPECT_THAT(AddOn().Log(),
                IsSupersetOf({"clsData put Capability Integer 0", "clsData put UppTol Single 0"}));
}

// A received CType of -6 turns the chart into an individuals chart and shows the single message
// checked below. The previous kRun type shows that the result does not depend on the chart's old
// type.
TEST_F(ChartPartsTest, ReceivingTheOldLinearTrendTypeMakesAnIndividualsChartWithItsMessage) {
    Chart().CType = chart_type::kRun;
    AddOn().Script(
        "set CType Integer -6\nset ParetoNumber Integer 0\nset SubGroupSampeSize Integer 1\n"
        "set blnTargetWithin Boolean -1\nset Capability Integer -1\nset UppTol Single 1\n"
        "set LowTol Single 0\nset SubGpSd Integer 0\nset SubGpLinearTrend Boolean 0\n"
        "set CusumTarget Single 0\nset Percent Integer 0\nset MedFlag Integer 0\n");
    // Kept so that the test can show the tolerance pairs are not changed by the Capability -1 in
    // the script.
    const Integer pairsBefore = Chart().intNumberTolerancePairs1Based;
    GetChartTypeFromAddOn(Data());
    EXPECT_EQ(Chart().CType, chart_type::kIndividuals);
    EXPECT_THAT(MessageTexts(),
                ElementsAre("Add-on needs updating - Linear Trend works differently now."));
    // Judged by its target: the capability is taken as 0 and the tolerances stay.
    EXPECT_EQ(Chart().intNumberTolerancePairs1Based, pairsBefore);
}

// Both parts pass the 438 from a missing member up to the caller instead of skipping it.
TEST_F(ChartPartsTest, ChartTypeAndTitlesPassAMissingMemberToTheCaller) {
    AddOn().Script("missing SubGroupSampeSize\nmissing HAxis\n");
    EXPECT_EQ(test_support::ErrorOf([&] { PutChartTypeToAddOn(Data()); }), 438);
    EXPECT_EQ(test_support::ErrorOf([&] { PutTitlesToAddOn(Data()); }), 438);
    // The recording add-on marks the failing call in its log by appending "!438"; the titles put
    // ends at HAxis.
    EXPECT_EQ(AddOn().Log().back(), "clsData put HAxis String \"\" !438");
}

// The failing QuickDataTransmit get (!438) selects the element-by-element path. IsDataIn is -1
// because the points are marked as in use. Each point sends XData and then XDataI, after which
// come the two RData values and then the two RDataI values.
TEST_F(ChartPartsTest, DataPutGoesElementByElementWithoutQuickDataTransmit) {
    WorkingChart& c = Chart();
    c.XData(0) = 1.5f;
    c.XDataI(0) = -1;
    c.XData(1) = 2.5f;
    c.XDataI(1) = -1;
    AddOn().Script("");
    PutDataToAddOn(Data());
    const std::vector<std::string> log = AddOn().Log();
    ASSERT_GE(log.size(), 8u);
    // The header members, then the first point.
    EXPECT_THAT(std::vector<std::string>(log.begin(), log.begin() + 9),
                ElementsAre("clsData get QuickDataTransmit !438", "clsData put IsDataIn Integer -1",
                            "clsData put CType Integer -1", "clsData put TNVal Integer 1",
                            "clsData put GVMax Integer 1",
                            "clsData put SubGroupSampeSize Integer 1", "clsData put NSam Integer 0",
                            "clsData put XData(0) Single 1.5", "clsData put XDataI(0) Integer -1"));
    // The second point, the spreads and the closing flag.
    EXPECT_THAT(std::vector<std::string>(log.begin() + 9, log.end()),
                ElementsAre("clsData put XData(1) Single 2.5", "clsData put XDataI(1) Integer -1",
                            "clsData put RData(0) Single 0", "clsData put RData(1) Single 0",
                            "clsData put RDataI(0) Integer 0", "clsData put RDataI(1) Integer 0",
                            "clsData put blnCallValueStatAfterwards Boolean -1"));
}

// SubGroupSampeSize is the number of points divided by the number of subgroups: (19 + 1) / (3 + 1)
// = 5. There are two RData values per subgroup (8), one RDataI and one GR per subgroup (4 each),
// and no GV at all.
TEST_F(ChartPartsTest, ASubgroupChartSendsTwoValuesPerSubgroupAndItsSpreads) {
    // 4 subgroups (NSam 3) of 5 points (TNVal 19).
    WorkingChart& c = Chart();
    c.CType = chart_type::kSubgroup;
    c.NSam = 3;
    c.TNVal = 19;
    // Needed after changing NSam and TNVal so that the arrays the put reads have the new sizes.
    ResizePointArrays();
    AddOn().Script("");
    PutDataToAddOn(Data());
    const std::vector<std::string> log = AddOn().Log();
    auto count = [&](const std::string& prefix) {
        return std::count_if(log.begin(), log.end(),
                             [&](const std::string& l) { return l.starts_with(prefix); });
    };
    EXPECT_THAT(log, IsSupersetOf({"clsData put SubGroupSampeSize Integer 5",
                                   "clsData put RData(7) Single 0", "clsData put GR(3) Single 0"}));
    EXPECT_EQ(count("clsData put RData("), 8);
    EXPECT_EQ(count("clsData put RDataI("), 4);
    EXPECT_EQ(count("clsData put GR("), 4);
    EXPECT_EQ(count("clsData put GV("), 0);
}

// When the object answers QuickDataTransmit -1, each array goes out whole as one put with its
// bounds. IsDataIn is 0 here because no point has been marked as in use.
TEST_F(ChartPartsTest, WholeArraysTravelWhenTheObjectAsksForThem) {
    AddOn().Script("set QuickDataTransmit Boolean -1\n");
    PutDataToAddOn(Data());
    EXPECT_THAT(
        AddOn().Log(),
        ElementsAre("clsData get QuickDataTransmit", "clsData put IsDataIn Integer 0",
                    "clsData put CType Integer -1", "clsData put TNVal Integer 1",
                    "clsData put GVMax Integer 1", "clsData put SubGroupSampeSize Integer 1",
                    "clsData put NSam Integer 0", "clsData put QuickXdata Array Single(0 To 1)",
                    "clsData put QuickXdataI Array Integer(0 To 1)",
                    "clsData put QuickRdata Array Single(0 To 5)",
                    "clsData put QuickRdataI Array Integer(0 To 2)",
                    "clsData put blnCallValueStatAfterwards Boolean -1"));
}

// blnCallValueStatAfterwards is read before CType and TNVal. TNVal 2 makes the chart three points
// long, so index 2 exists before XData(2) is read.
TEST_F(ChartPartsTest, DataGetResizesTheChartAndTakesTheValuesBack) {
    AddOn().Script(
        "set blnCallValueStatAfterwards Boolean -1\nset CType Integer -1\nset TNVal Integer 2\n"
        "set XData(0) Single 4\nset XDataI(0) Integer -1\nset XData(2) Single 6\n"
        "set XDataI(2) Integer -1\n");
    GetDataFromAddOn(Data());
    const WorkingChart& c = Chart();
    EXPECT_EQ(c.TNVal, 2);
    EXPECT_EQ(c.XData(0), 4.0f);
    EXPECT_EQ(c.XData(2), 6.0f);
    EXPECT_EQ(c.XDataI(2), -1);
    const std::vector<std::string> log = AddOn().Log();
    // After the failed QuickDataTransmit get, the values are read element by element.
    EXPECT_THAT(std::vector<std::string>(log.begin(), log.begin() + 6),
                ElementsAre("clsData get QuickDataTransmit !438",
                            "clsData get blnCallValueStatAfterwards", "clsData get CType",
                            "clsData get TNVal", "clsData get XData(0)", "clsData get XDataI(0)"));
}

// The script gives no TNVal, so the chart keeps TNVal 1 from SetUp and no error reaches the test.
TEST_F(ChartPartsTest, AMissingPointCountLeavesTheChartsSize) {
    AddOn().Script("set CType Integer -1\n");
    GetDataFromAddOn(Data());
    EXPECT_EQ(Chart().TNVal, 1);
}

// "array QuickXdata Single 0 7 8" has a lower bound of 0, so 7 lands at XData(0) and 8 at
// XData(1).
TEST_F(ChartPartsTest, QuickArraysComeBackElementByElement) {
    AddOn().Script(
        "set QuickDataTransmit Boolean -1\nset CType Integer -1\nset TNVal Integer 1\n"
        "array QuickXdata Single 0 7 8\n");
    GetDataFromAddOn(Data());
    EXPECT_EQ(Chart().XData(0), 7.0f);
    EXPECT_EQ(Chart().XData(1), 8.0f);
}

TEST_F(ChartPartsTest, AParetoChartSendsItsCategoryBlock) {
    // P = 3 and TNVal 1: category values at 500 to 505, flags at 500 and 501.
    WorkingChart& c = Chart();
    c.ParetoNumber = 3;
    // Resizes the arrays to make room for the category block that starts at index 500.
    ResizePointArrays();
    AddOn().Script("");
    PutParetoDataToAddOn(Data());
    // The expected trace is built in send order: the count, a name and an abbreviation per
    // category, HideX, then the category values and their flags.
    std::vector<std::string> expected{"clsData get QuickDataTransmit !438",
                                      "clsData put ParetoNumber Integer 3"};
    for (int k = 1; k <= 3; ++k) {
        expected.push_back("clsData put ParetoNames(" + std::to_string(k) + ") String \"\"");
        expected.push_back("clsData put ParetoAbbr(" + std::to_string(k) + ") String \"\"");
    }
    expected.push_back("clsData put HideX Integer 0");
    for (int n = 500; n <= 505; ++n) {
        expected.push_back("clsData put XData(" + std::to_string(n) + ") Single 0");
    }
    expected.push_back("clsData put XDataI(500) Integer 0");
    expected.push_back("clsData put XDataI(501) Integer 0");
    EXPECT_THAT(AddOn().Log(), ElementsAreArray(expected));
}

// With ParetoNumber 0 nothing follows the count.
TEST_F(ChartPartsTest, AChartWithoutParetoCategoriesSendsOnlyTheCount) {
    AddOn().Script("");
    PutParetoDataToAddOn(Data());
    EXPECT_THAT(AddOn().Log(), ElementsAre("clsData get QuickDataTransmit !438",
                                           "clsData put ParetoNumber Integer 0"));
}

// The test compares names only: position 12 is just past "clsData put ", so find(' ', 12) cuts
// after the member name. "clsData put HAxL(0) String \"a\"" becomes "clsData put HAxL(0)", and
// "clsData get QuickDataTransmit !438" becomes "clsData get QuickDataTransmit".
TEST_F(ChartPartsTest, LabelsPutInOrderWithTheNextLabels) {
    WorkingChart& c = Chart();
    c.HAxL(0) = "a";
    c.HAxL(1) = "b";
    AddOn().Script("");
    PutLabelsToAddOn(Data());
    const std::vector<std::string> log = AddOn().Log();
    std::vector<std::string> names;
    for (const std::string& line : log) names.push_back(line.substr(0, line.find(' ', 12)));
    std::vector<std::string> expected{
        "clsData get QuickDataTransmit", "clsData put GVMax", "clsData put HAxL(0)",
        "clsData put HAxL(1)",           "clsData put HAxLT", "clsData put HAxlV"};
    // HAxlD goes out as ten elements, from 1 to 10.
    for (int k = 1; k <= 10; ++k)
        expected.push_back("clsData put HAxlD(" + std::to_string(k) + ")");
    for (const char* name : {"HAxLNew", "Omissions", "HaxlSelectionFrom", "HaxlSelectionTo",
                             "NextHaxl", "NextBlankHaxl"}) {
        expected.push_back(std::string("clsData put ") + name);
    }
    EXPECT_THAT(names, ElementsAreArray(expected));
    EXPECT_EQ(log[2], "clsData put HAxL(0) String \"a\"");
    // The block ends with NextBlankHaxl, sent as 0 for this chart.
    EXPECT_EQ(log.back(), "clsData put NextBlankHaxl Integer 0");
}

// The received list keeps the chart's length and ends where the received
// text ends: one entry for point 3 (two values left out) and nothing at
// point 32, where a blank pair would leave out 16.
TEST_F(ChartPartsTest, TheReceivedOmissionsKeepTheChartsLengthAndEndWithTheText) {
    // Records the length before the get, because the received text must not shorten the list.
    const std::size_t length = Chart().Omissions.size();
    AddOn().Script("set Omissions String \x04\x03\n");
    GetLabelsFromAddOn(Data());
    // The received bytes replace the start of the list, and the rest is zero-filled up to the
    // earlier length.
    EXPECT_EQ(Chart().Omissions, std::string("\x04\x03", 2) + std::string(length - 2, '\0'));
    SizeChart(40);
    MakeDateLabels(0, kFalse);
    // Labels made after the get follow the worked values: p = 2 gives "3", p = 3 gives "6", and p
    // = 32 gives "35", so there is no gap at 32.
    for (const Long p : {2, 3, 31, 32, 39}) {
        EXPECT_EQ(Chart().HAxL(p), std::to_string(p < 3 ? p + 1 : p + 3)) << p;
    }
}

// The three segments hold 10, 20 and 30. The put sends the last segment's start value, 30, as
// Reference(1).
TEST_F(ChartPartsTest, AReferenceLineOfSeveralSegmentsIsSentByItsLastAndNotChangedBack) {
    WorkingChart& c = Chart();
    c.intNumberSegments1Based(1) = 3;
    for (Long s = 1; s <= 3; ++s) {
        c.blnSegmentUsed(1, s) = kTrue;
        c.sngRefLineValueAtStartOfSegment(1, s) = static_cast<Single>(10 * s);
    }
    c.strRefLineText(1) = "Ref";
    AddOn().Script("");
    PutTitlesToAddOn(Data());
    EXPECT_THAT(AddOn().Log(), IsSupersetOf({"clsData put ReferenceText(1) String \"Ref\"",
                                             "clsData put Reference(1) Single 30",
                                             "clsData put RefLine(1) Integer -1"}));
    AddOn().Script(
        "set Reference(1) Single 99\nset RefLine(1) Integer -1\n"
        "set Reference(2) Single 7\nset RefLine(2) Integer -1\n"
        "set ReferenceText(2) String Two\n");
    const auto keep = data_;  // the object keeps the values put above
    GetTitlesFromAddOn(Data());
    EXPECT_EQ(c.intNumberSegments1Based(1), 3);
    EXPECT_EQ(c.sngRefLineValueAtStartOfSegment(1, 3), 30.0f);
    EXPECT_EQ(c.intNumberSegments1Based(2), 1);
    EXPECT_EQ(c.sngRefLineValueAtEndOfSegment(2, 1), 7.0f);
    EXPECT_EQ(c.strRefLineText(2), "Two");
    EXPECT_EQ(c.intRefLineSegmentUntilHaxL(2, 1), -1);
}

// The put sends 110 lines: log[5] is the first chart field, log[8] is the first log field, and the
// last line, log[109], is ExDatalngUpdateOptions.
TEST_F(ChartPartsTest, ExternalDataSettingsGoInTheirOrderAndTheNewestMayBeMissing) {
    WorkingChart& c = Chart();
    c.ExDataFileType = 1;
    c.ExDatablnUpdateFROM1stInExternalData = kTrue;
    AddOn().Script("");
    PutExDataToAddOn(Data());
    const std::vector<std::string> log = AddOn().Log();
    ASSERT_EQ(log.size(), 5u + 80u + 25u);
    EXPECT_EQ(log[0], "clsData put ExDataFileType Integer 1");
    EXPECT_TRUE(log[1].starts_with("clsData put ExDataFileName String"));
    EXPECT_EQ(log[5], "clsData put ExDataChartFields(0) String \"\"");
    EXPECT_EQ(log[8], "clsData put ExDataLogFields(0) String \"\"");
    EXPECT_EQ(log[109], "clsData put ExDatalngUpdateOptions Long " +
                            std::to_string(c.ExDatalngUpdateOptions));
    // An older component without the three newest members, unchanged source:
    // the chart keeps its three values.
    AddOn().Script("missing ExDatablnUpdateFROM1stInExternalData\n");
    // A missing member of the newest group does not raise an error, and the chart keeps its kTrue.
    GetExDataFromAddOn(Data());
    EXPECT_EQ(c.ExDatablnUpdateFROM1stInExternalData, kTrue);
}

// The put first gives the object values to return. Unlike the newest members, a missing ExDataSQL,
// which comes earlier, passes 438 to the caller.
TEST_F(ChartPartsTest, ExternalDataGetPassesAnEarlierMissingMemberToTheCaller) {
    AddOn().Script("");
    PutExDataToAddOn(Data());
    AddOn().Script("missing ExDataSQL\n");
    EXPECT_EQ(test_support::ErrorOf([&] { GetExDataFromAddOn(Data()); }), 438);
}

}  // namespace
}  // namespace tallyscope::addon_tests
