/*
 * Tests the dial status functions. These cover significance from a dial's limits, value, direction
 * and options, and which descriptive texts count as data. They also cover clearing a dial's chart
 * values, resolving dial paths, counting chart-file dials, the up-for-both colour setting, finding
 * a dial in the drawing model by tag, and building the charting program's command. Each test works
 * on the fixture's freshly reset document. Colours come in through stored settings; the drawing
 * model and chart reader are fakes set on the document's dashboardObject and chartReader members.
 */
#include "dashboard/core/dial_status.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "dashboard/core/dashboard_test_support.h"
#include "platform/runtime/errors.h"
#include "platform/stores/settings.h"

namespace dashboard {
namespace {

using testing::DocumentTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// IsUpForBothGood reads this stored colour. The test further down shows that no setting, 255 and a
// non-number all give false, and 65280 gives true.
void StoreUpForBothBad(std::string_view colour) {
    platform::SaveSetting("dashboard", "DefaultColours", "UpForBothBad", colour);
}

// --- Significance -------------------------------------------------------------

struct SignificanceCase {
    // Also becomes the generated test's name.
    const char* name;
    Single lower, upper, value;
    // 1 means up is good, -1 down is good and 0 neither; in these cases any other value always
    // gives bad.
    Long direction;
    Flag reversed;
    Flag lowerChecked, upperChecked;
    // 10 leaves the result unforced in these cases; -1 or 1 replaces a not-significant result.
    Long forced;
    const char* text;
    Flag yellow;
    const char* upForBothBad;  // stored colour, or null for none
    // 1 is a good shift, -1 a bad shift, 0 not significant, and 2 the yellow result.
    Long expected;
};

class SignificanceTest : public DocumentTest,
                         public ::testing::WithParamInterface<SignificanceCase> {};

TEST_P(SignificanceTest, FollowsTheDialsLimitsDirectionAndOptions) {
    const SignificanceCase& c = GetParam();
    if (c.upForBothBad != nullptr) StoreUpForBothBad(c.upForBothBad);
    DialRecord& d = Doc().Dial(Doc().AddDial("a.kvf", 0));
    // Without this flag only forcing can give a result, as the test after the cases shows.
    d.blnChartValuesSet = -1;
    d.sngLCL = c.lower;
    d.sngUCL = c.upper;
    d.sngValueIndicator = c.value;
    d.lngLeftDownRightUpGoodBad = c.direction;
    d.blnReversed = c.reversed;
    d.blnLCLToBeChecked = c.lowerChecked;
    d.blnUCLToBeChecked = c.upperChecked;
    d.lngForceNonSigSignificance = c.forced;
    d.strDescriptiveDialText = c.text;
    Doc().YellowIsSignificant = c.yellow;
    EXPECT_EQ(GetDialSignificance(Doc(), 0), c.expected);
}

// Reaching a limit counts as crossing it: a value of 10 with upper limit 10 is above it, and a
// value of 0 with lower limit 0 is below it. When lower 5 exceeds upper 3, a value of 4 meets both
// rules and the upper one decides. All three equal gives 0 unless forced, and forcing never
// overrides a value outside the limits.
INSTANTIATE_TEST_SUITE_P(
    Dials, SignificanceTest,
    ::testing::Values(
        SignificanceCase{"UpIsGoodAboveUpper", 0, 10, 12, 1, 0, -1, -1, 10, "", 0, nullptr, 1},
        SignificanceCase{"UpIsGoodBelowLower", 0, 10, -1, 1, 0, -1, -1, 10, "", 0, nullptr, -1},
        SignificanceCase{"UpperNotChecked", 0, 10, 12, 1, 0, -1, 0, 10, "", 0, nullptr, 0},
        SignificanceCase{"UpperNotCheckedYellowText", 0, 10, 12, 1, 0, -1, 0, 10, "Run", -1,
                         nullptr, 2},
        SignificanceCase{"YellowNeedsValidText", 0, 10, 5, 1, 0, -1, -1, 10, "Error", -1, nullptr,
                         0},
        SignificanceCase{"YellowTextBlanksOnly", 0, 10, 5, 1, 0, -1, -1, 10, "  ", -1, nullptr, 0},
        SignificanceCase{"ForcedReplacesYellow", 0, 10, 5, 1, 0, -1, -1, -1, "Run", -1, nullptr,
                         -1},
        SignificanceCase{"ForcedNeverReplacesAShift", 0, 10, 10, 1, 0, -1, -1, -1, "", 0, nullptr,
                         1},
        SignificanceCase{"AllThreeEqual", 0, 0, 0, 1, 0, -1, -1, 10, "", 0, nullptr, 0},
        SignificanceCase{"AllThreeEqualForced", 3, 3, 3, 1, 0, -1, -1, 1, "", 0, nullptr, 1},
        SignificanceCase{"DownIsGoodBelowLower", 0, 10, 0, -1, 0, -1, -1, 10, "", 0, nullptr, 1},
        SignificanceCase{"DownIsGoodAboveUpper", 0, 10, 10, -1, 0, -1, -1, 10, "", 0, nullptr, -1},
        SignificanceCase{"ReversedUpIsGoodBelowLower", 0, 10, -5, 1, -1, -1, -1, 10, "", 0, nullptr,
                         1},
        SignificanceCase{"ReversedDownIsGoodAboveUpper", 0, 10, 11, -1, -1, -1, -1, 10, "", 0,
                         nullptr, 1},
        SignificanceCase{"NeitherAboveUpperBadByDefault", 0, 10, 11, 0, 0, -1, -1, 10, "", 0,
                         nullptr, -1},
        SignificanceCase{"NeitherAboveUpperGoodWithColour", 0, 10, 11, 0, 0, -1, -1, 10, "", 0,
                         "65280", 1},
        SignificanceCase{"NeitherBelowLowerAlwaysBad", 0, 10, -1, 0, 0, -1, -1, 10, "", 0, "65280",
                         -1},
        SignificanceCase{"ReversedNeitherBelowLowerGoodWithColour", 0, 10, -1, 0, -1, -1, -1, 10,
                         "", 0, "65280", 1},
        SignificanceCase{"ReversedNeitherBelowLowerBadByDefault", 0, 10, -1, 0, -1, -1, -1, 10, "",
                         0, nullptr, -1},
        SignificanceCase{"OtherDirectionAlwaysBad", 0, 10, 11, 5, 0, -1, -1, 10, "", 0, nullptr,
                         -1},
        SignificanceCase{"BothRulesTheUpperWins", 5, 3, 4, 1, 0, -1, -1, 10, "", 0, nullptr, 1}),
    [](const auto& info) { return info.param.name; });

// Even with a value above the upper limit and yellow text, a dial without chart values gives 0
// until it is forced.
TEST_F(DocumentTest, ADialWithoutChartValuesIsOnlyEverForced) {
    DialRecord& d = Doc().Dial(Doc().AddDial("a.kvf", 0));
    d.sngUCL = 1;
    d.sngValueIndicator = 5;
    d.strDescriptiveDialText = "Run";
    Doc().YellowIsSignificant = -1;
    EXPECT_EQ(GetDialSignificance(Doc(), 0), 0);
    d.lngForceNonSigSignificance = -1;
    EXPECT_EQ(GetDialSignificance(Doc(), 0), -1);
}

// --- Valid data and clearing ---------------------------------------------------

TEST_F(DocumentTest, DescriptiveTextsThatAreNotData) {
    Doc().AddDial("a.kvf", 0);
    // Only the whole texts "", "error" and "not found", in any case, mean no data; a leading or
    // trailing blank makes the text count as data.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", false},          {"error", false},     {"ERROR", false}, {"Not Found", false},
        {"NOT FOUND", false}, {" not found", true}, {"error ", true}, {"Run of 8", true}};
    for (const auto& [text, valid] : cases) {
        Doc().Dials[0].strDescriptiveDialText = text;
        EXPECT_EQ(DialHasValidData(Doc(), 0), valid) << text;
    }
}

// Clearing zeroes the limits and value, empties the texts, turns both checks back on and drops the
// chart data.
TEST_F(DocumentTest, ClearingForgetsTheChartsValues) {
    DialRecord& d = Doc().Dial(Doc().AddDial("a.kvf", 0));
    d.blnChartValuesSet = -1;
    d.sngUCL = 3;
    d.sngLCL = 1;
    d.sngValueIndicator = 2;
    d.strUCLText = d.strLCLText = d.strVText = "x";
    d.blnUCLToBeChecked = d.blnLCLToBeChecked = 0;
    d.intNumberOfSymbols = 9;
    d.intIndicatorSymbols = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    d.strDescriptiveDialText = "Error";
    Doc().DialChartData[0] = std::make_shared<const PointTable>();
    ClearDialValues(Doc(), 0, "No Data");
    EXPECT_EQ(d.blnChartValuesSet, 0);
    EXPECT_EQ(d.sngUCL, 0);
    EXPECT_EQ(d.sngLCL, 0);
    EXPECT_EQ(d.sngValueIndicator, 0);
    EXPECT_EQ(d.strUCLText + d.strLCLText + d.strVText, "");
    EXPECT_EQ(d.blnUCLToBeChecked, -1);
    EXPECT_EQ(d.blnLCLToBeChecked, -1);
    EXPECT_EQ(d.strDescriptiveDialText, "No Data");
    // Only the first intNumberOfSymbols slots, here 9, are reset to 10; slots 9 to 11 keep their
    // 1.
    EXPECT_THAT(d.intIndicatorSymbols, ElementsAre(10, 10, 10, 10, 10, 10, 10, 10, 10, 1, 1, 1));
    EXPECT_EQ(Doc().DialChartData[0], nullptr);
    d.strDescriptiveDialText = "Run of 8";
    // An empty replacement text leaves the descriptive text alone.
    ClearDialValues(Doc(), 0, "");
    EXPECT_EQ(d.strDescriptiveDialText, "Run of 8");
}

// --- Files ------------------------------------------------------------------------

TEST_F(DocumentTest, ADialsFullPathIsResolvedAgainstTheDashboardsFolder) {
    // Backslash names are resolved against the dashboard's folder with forward slashes and ".."
    // collapsed. A third argument replaces the dial's stored name, and an absolute one is returned
    // unchanged.
    Doc().strFilePath = "/data/dash/plant.dsh";
    Doc().AddDial("x", 0);
    Doc().Dials[0].strFileName = "Charts\\a.kvf";
    EXPECT_EQ(GetDialFullPath(Doc(), 0), "/data/dash/Charts/a.kvf");
    EXPECT_EQ(GetDialFullPath(Doc(), 0, "..\\b.kvf"), "/data/b.kvf");
    EXPECT_EQ(GetDialFullPath(Doc(), 0, "/srv/c.kvf"), "/srv/c.kvf");
}

// Slots 0 to 4 get the five names. a.KVF and e.Spc count; c.dsh and d.kvf.txt do not. Slot 1 is
// out of use and slot 5 lies above the highest dial, giving 2.
TEST_F(DocumentTest, ChartFileDialsAreCountedByTheirEnding) {
    for (const char* name : {"a.KVF", "b.spc", "c.dsh", "d.kvf.txt", "e.Spc"}) {
        Doc().Dial(Doc().AddDial("x", 0)).strFileName = name;
    }
    Doc().Dials[1].blnInUse = 0;
    Doc().Dials[5].strFileName = "f.kvf";  // above the highest dial
    Doc().Dials[5].blnInUse = -1;
    EXPECT_EQ(CountChartFileDials(Doc()), 2);
}

// The answer turns false once an in-use dial has direction 1, and true again when that dial is
// taken out of use.
TEST_F(DocumentTest, UpIsGoodBothWaysOnlyWithAColourOtherThanTheReds) {
    Doc().AddDial("a.kvf", 0);
    Doc().Dials[0].lngLeftDownRightUpGoodBad = 0;
    EXPECT_FALSE(IsUpForBothGood(Doc()));  // the default 128
    StoreUpForBothBad("65280");
    EXPECT_TRUE(IsUpForBothGood(Doc()));
    StoreUpForBothBad("255");
    EXPECT_FALSE(IsUpForBothGood(Doc()));
    StoreUpForBothBad("green");
    EXPECT_FALSE(IsUpForBothGood(Doc()));
    StoreUpForBothBad("65280");
    Doc().Dial(Doc().AddDial("b.kvf", 0)).lngLeftDownRightUpGoodBad = 1;
    EXPECT_FALSE(IsUpForBothGood(Doc()));
    Doc().Dials[1].blnInUse = 0;
    EXPECT_TRUE(IsUpForBothGood(Doc()));
}

// --- The drawing model ----------------------------------------------------------

class FakeModel : public DialLocator {
  public:
    // Holds the tags per objective. Objective and dial numbers are one-based, and at() rejects any
    // number outside the lists.
    explicit FakeModel(std::vector<std::vector<std::string>> tags) : tags_(std::move(tags)) {}
    Long BusinessObjectiveCount() override { return static_cast<Long>(tags_.size()); }
    Long DialCount(Long objective) override {
        return static_cast<Long>(tags_.at(objective - 1).size());
    }
    std::string DialTag(Long objective, Long dial) override {
        return tags_.at(objective - 1).at(dial - 1);
    }

  private:
    std::vector<std::vector<std::string>> tags_;
};

// The search runs objective by objective, dial by dial, and ignores blanks around a tag, so " 7 "
// in objective 3 is found before "7" in objective 4. An unmatched number, or no model at all,
// gives {-1, -1}.
TEST_F(DocumentTest, ADialIsFoundInTheDrawingModelByItsTag) {
    Doc().dashboardObject = std::make_shared<FakeModel>(
        std::vector<std::vector<std::string>>{{"0", "x", ""}, {}, {" 7 ", "12"}, {"7"}});
    EXPECT_EQ(FindDialInDashboardObject(Doc(), 7), (DialPosition{3, 1}));
    EXPECT_EQ(FindDialInDashboardObject(Doc(), 0), (DialPosition{1, 1}));
    EXPECT_EQ(FindDialInDashboardObject(Doc(), 12), (DialPosition{3, 2}));
    EXPECT_EQ(FindDialInDashboardObject(Doc(), 5), (DialPosition{-1, -1}));
    Doc().dashboardObject.reset();
    EXPECT_EQ(FindDialInDashboardObject(Doc(), 7), (DialPosition{-1, -1}));
}

// --- The charting program's command ------------------------------------------

class FakeReader : public ChartFileInspector {
  public:
    // The command the fake returns; with fails set, it raises error 5 instead.
    std::string command;
    bool fails = false;
    std::string GetKelvanePathAndFileNameForOpenCommand() override {
        if (fails) platform::RaiseError(5, {}, "No association");
        return command;
    }
    bool IsKVFileSetToUpdateOnOpen(const std::string&) override { return false; }
};

// The command is trimmed and wrapped in quotes, but one that already starts with a quote is only
// trimmed; an empty command becomes two quotes.
TEST_F(DocumentTest, TheKelvaneCommandIsTrimmedAndQuoted) {
    auto reader = std::make_shared<FakeReader>();
    Doc().chartReader = reader;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  /opt/kelvane/kelvane  ", "\"/opt/kelvane/kelvane\""},
        {"\"/opt/a b/kelvane\" \"%1\" ", "\"/opt/a b/kelvane\" \"%1\""},
        {"", "\"\""}};
    for (const auto& [given, expected] : cases) {
        reader->command = given;
        GetKelvaneExeName(Doc());
        EXPECT_EQ(Doc().strKelvaneCommand, expected);
    }
    EXPECT_THAT(MessageTexts(), IsEmpty());
}

// When the reader raises, the error number, its text and the previous command are reported with
// buttons 48. The previous command is kept and quoted.
TEST_F(DocumentTest, AFailingReaderIsReportedAndTheCommandStillQuoted) {
    auto reader = std::make_shared<FakeReader>();
    reader->fails = true;
    Doc().chartReader = reader;
    Doc().strKelvaneCommand = "/old/kelvane";
    GetKelvaneExeName(Doc());
    EXPECT_EQ(Doc().strKelvaneCommand, "\"/old/kelvane\"");
    EXPECT_THAT(MessageTexts(),
                ElementsAre("Error getting kelvane file name - you will not be able to call "
                            "kelvane.\r\n5: No association\r\n/old/kelvane"));
    EXPECT_EQ(Messages()[0].buttons, 48);
}

// With no reader set, error 91 is reported and the command becomes two quotes.
TEST_F(DocumentTest, WithoutAReaderTheCommandIsTwoQuotes) {
    GetKelvaneExeName(Doc());
    EXPECT_EQ(Doc().strKelvaneCommand, "\"\"");
    EXPECT_THAT(MessageTexts(), ElementsAre(::testing::HasSubstr("\r\n91: ")));
}

}  // namespace
}  // namespace dashboard
