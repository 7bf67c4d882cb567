// The dial information of charts written for the purpose: value, label,
// limits, targets, target mode, symbols, the add-ons' stored information,
// and charts that cannot give a dial.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime/number_text.h"
#include "platform/stores/settings.h"
#include "reader_test_fixture.h"
#include "support/runtime_errors.h"
#include "tallyscope/chartdata/chart_state.h"

namespace tallyscope::dial_tests {
namespace {

using platform::Integer;
using platform::Single;

// Wraps every given number as a present value, so a chart built from it has no gaps; gaps are
// pushed as std::nullopt afterwards.
std::vector<std::optional<double>> Values(std::initializer_list<double> values) {
    return {values.begin(), values.end()};
}

// Ten points around 11.4, mean moving range 12 / 9: limits 11.4 +- 3.5467.
ChartSpec TenPoints() {
    ChartSpec spec;
    // Sum 114 over ten points gives the centre 11.4; the nine moving ranges 2,1,2,1,1,1,2,1,1 sum
    // to 12, and 2.66 x 12 / 9 = 3.5467 gives 14.9467 and 7.8533.
    spec.values = Values({10, 12, 11, 13, 12, 11, 10, 12, 11, 12});
    return spec;
}

// Reads the dial's symbol slots from index 1 up to n. The default of 8 matches the
// intNumberOfSymbols of 8 that most requests here set.
std::vector<Integer> Slots(const DialInfo& d, int n = 8) {
    std::vector<Integer> slots;
    for (int i = 1; i <= n; ++i) slots.push_back(d.intIndicatorSymbols(i));
    return slots;
}

// Every test builds charts through WriteChart and reads them through Dial or Reader(), all
// supplied by ReaderTest.
class DialInfoTest : public ReaderTest {
  protected:
    // Saves "0" under the Defaults section for this key. Tests that expect the points' own
    // above/below symbols call it before reading.
    void ChartSymbolsOff() {
        platform::SaveSetting("VeruDIVA", "Defaults", "SingleEmptyTrianglesNotSignificant", "0");
    }
};

// The dial shows the last point: value 12 shown with the chart's one decimal, and label "10", the
// 1-based number of the tenth point when the spec gives no labels.
TEST_F(DialInfoTest, IndividualsChartGivesValueLabelAndLimits) {
    const DialInfo d = Dial(WriteChart("ten.kvf", TenPoints()));
    EXPECT_EQ(d.blnError, kFalse);
    EXPECT_EQ(d.blnChartValuesSet, kTrue);
    EXPECT_EQ(d.sngValueIndicator, 12.0f);
    EXPECT_EQ(d.strVText, "12.0");
    EXPECT_EQ(d.strLabelForValue, "10");
    EXPECT_NEAR(d.sngUCL, 11.4 + 2.66 * 12 / 9, 1e-4);
    EXPECT_NEAR(d.sngLCL, 11.4 - 2.66 * 12 / 9, 1e-4);
    // 14.9467 and 7.8533 rounded to the one decimal of intDecimalPlaces.
    EXPECT_EQ(d.strUCLText, "14.9");
    EXPECT_EQ(d.strLCLText, "7.9");
    EXPECT_EQ(d.blnUCLToBeChecked, kTrue);
    EXPECT_EQ(d.blnLCLToBeChecked, kTrue);
    EXPECT_EQ(d.blnManualLimits, kFalse);
    EXPECT_EQ(d.intDecimalPlaces, 1);
    EXPECT_EQ(d.blnKVFileHasAttachment, kFalse);
    ASSERT_TRUE(d.vReadDataAndLabels);
    // The data rows come back with one entry per point, so all ten points are counted.
    EXPECT_EQ(d.vReadDataAndLabels->Count(), 10);
}

// An eleventh point with no value is skipped, so the dial takes point ten: value 12 with its own
// label "j", not the empty point's "k".
TEST_F(DialInfoTest, LastPointWithoutValueGivesTheNearestEarlierOne) {
    ChartSpec spec = TenPoints();
    spec.values.push_back(std::nullopt);
    spec.labels = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    const DialInfo d = Dial(WriteChart("gap.kvf", spec));
    EXPECT_EQ(d.sngValueIndicator, 12.0f);
    EXPECT_EQ(d.strLabelForValue, "j");
}

// Graph 1 of an individuals chart is the moving range. The last range is |12 - 11| = 1, and
// Data[1] = |12 - 10| = 2.
TEST_F(DialInfoTest, SecondGraphOfIndividualsShowsTheMovingRange) {
    const DialInfo d = Dial(WriteChart("ten.kvf", TenPoints()), 1);
    EXPECT_EQ(d.sngValueIndicator, 1.0f);
    ASSERT_TRUE(d.vReadDataAndLabels);
    EXPECT_EQ(d.vReadDataAndLabels->DataIn[0], 0);  // no moving range before point 0
    EXPECT_EQ(d.vReadDataAndLabels->Data[1], 2.0);
}

// Item(row, point) reads the same rows as the named arrays and keeps each row's type: Data as
// double, Centre, UCL and LCL as single.
TEST_F(DialInfoTest, PointDataRowsHoldEveryPoint) {
    const DialInfo d = Dial(WriteChart("ten.kvf", TenPoints()));
    ASSERT_TRUE(d.vReadDataAndLabels);
    const ReadDataAndLabels& v = *d.vReadDataAndLabels;
    EXPECT_EQ(v.Item(RDAI_Data, 3).ToDouble(), 13.0);
    EXPECT_EQ(v.Item(RDAI_Data, 3).Type(), platform::VariantType::kDouble);
    EXPECT_NE(v.Item(rdai_datain, 3).ToInteger(), 0);
    // Without labels in the spec, both the label and the full-date label of index 3 are the
    // 1-based point number "4".
    EXPECT_EQ(v.Item(RDAI_Labels, 3).ToString(), "4");
    EXPECT_EQ(v.Item(RDAI_FullDateLabels, 3).ToString(), "4");
    EXPECT_EQ(v.Item(RDAI_Centre, 3).ToSingle(), d.vReadDataAndLabels->Centre[3].value());
    EXPECT_EQ(v.Item(RDAI_UCL, 3).ToSingle(), d.sngUCL);
    EXPECT_EQ(v.Item(RDAI_LCL, 3).Type(), platform::VariantType::kSingle);
    // Row 8 and point 10 each lie beyond the rows and the ten points (0 to 9), and raise error 9,
    // the subscript error seen in a later test.
    EXPECT_EQ(test_support::ErrorOf([&] { v.Item(8, 0); }), 9);
    EXPECT_EQ(test_support::ErrorOf([&] { v.Item(0, 10); }), 9);
}

// With all three values missing, nothing is set: the flags, limits and texts stay as they started
// and no data rows are returned.
TEST_F(DialInfoTest, NoPlottedPointLeavesTheStartingValues) {
    ChartSpec spec;
    spec.values = {std::nullopt, std::nullopt, std::nullopt};
    const DialInfo d = Dial(WriteChart("empty.kvf", spec));
    EXPECT_EQ(d.blnError, kFalse);
    EXPECT_EQ(d.blnChartValuesSet, kFalse);
    EXPECT_EQ(d.sngUCL, 0);
    EXPECT_EQ(d.strVText, "");
    EXPECT_FALSE(d.vReadDataAndLabels);
    // The target list is never empty. With no targets it holds a single empty string.
    EXPECT_EQ(d.vTargets, std::vector<std::string>{""});
    // Each of the eight slots keeps the starting code 10, and the significance letter stays "a".
    EXPECT_EQ(Slots(d), std::vector<Integer>(8, 10));
    EXPECT_EQ(d.strRuvedIvevoDignificance, "a");
}

// A level line on graph 0 gives value, then the segment's fourth field, then name=value. The
// name's value uses one decimal whichever of the two format codes the chart has.
TEST_F(DialInfoTest, LevelReferenceLineIsATargetWithItsValueText) {
    for (int formatCode : {14, 1}) {
        ChartSpec spec = TenPoints();
        spec.formatCode = formatCode;
        // Fields of the one segment, as the other tests use them: shown, start value, end value,
        // the number carried into the target, and an end point of -1 for open-ended.
        spec.referenceLines = {{0, "Target", {{true, 50, 50, 255, -1}}}};
        EXPECT_EQ(Dial(WriteChart("ref.kvf", spec)).vTargets,
                  std::vector<std::string>{"50\t255\tTarget=50.0"})
            << formatCode;
    }
}

// The first segment ends at point 4, so the last point (9) falls on the second segment. A sloped
// line's target has an empty name field.
TEST_F(DialInfoTest, SlopedReferenceLineIsInterpolatedAtTheLastPoint) {
    ChartSpec spec = TenPoints();
    spec.referenceLines = {{0, "Slope", {{true, 10, 20, 7, 4}, {true, 30, 12, 8, -1}}}};
    // Segment 2 runs from point 5 to 9: 30 + (12 - 30) / 4 x 4 = 12.
    EXPECT_EQ(Dial(WriteChart("slope.kvf", spec)).vTargets, std::vector<std::string>{"12\t8\t"});
}

TEST_F(DialInfoTest, ReferenceLinesOfTheOtherGraphOrElsewhereAreNoTargets) {
    ChartSpec spec = TenPoints();
    // "Other" belongs to graph 1, "Early" ends at point 3 before the last point, and "Unused" has
    // its first field false, so graph 0 gets none of them.
    spec.referenceLines = {{1, "Other", {{true, 5, 5, 1, -1}}},
                           {0, "Early", {{true, 9, 9, 2, 3}}},
                           {0, "Unused", {{false, 9, 9, 3, -1}}}};
    EXPECT_EQ(Dial(WriteChart("refs.kvf", spec)).vTargets, std::vector<std::string>{""});
    EXPECT_EQ(Dial(WriteChart("refs.kvf", spec), 1).vTargets,
              std::vector<std::string>{"5\t1\tOther=5.0"});
}

// Tolerance fields, as traced here: shown, has a lower tolerance, upper, lower, the upper's and
// the lower's numbers, and the end point.
TEST_F(DialInfoTest, TolerancesAreTargetsOnlyForIndividualsOnTheirDataGraph) {
    ChartSpec spec = TenPoints();
    spec.tolerances = {{true, true, 14.5f, 8.5f, 11, 22, 4}, {true, false, 16, 0, 33, 0, -1}};
    const std::string path = WriteChart("tol.kvf", spec);
    // The first pair ends at point 4, so only the second reaches point 9. Its second field is
    // false, so it gives an upper tolerance alone. Graph 1 gets no tolerances.
    EXPECT_EQ(Dial(path).vTargets, (std::vector<std::string>{"16\t33\tUppTol"}));
    EXPECT_EQ(Dial(path, 1).vTargets, std::vector<std::string>{""});

    spec.tolerances[1].until = 4;  // only the first pair reaches the last point
    spec.tolerances[0].until = -1;
    // With the end points swapped, the first pair reaches the last point and gives both its upper
    // and its lower target, upper first.
    EXPECT_EQ(Dial(WriteChart("tol2.kvf", spec)).vTargets,
              (std::vector<std::string>{"14.5\t11\tUppTol", "8.5\t22\tLowTol"}));

    // With targetWithin set, the same tolerances give no target at all.
    spec.targetWithin = true;
    EXPECT_EQ(Dial(WriteChart("within.kvf", spec)).vTargets, std::vector<std::string>{""});

    spec.targetWithin = false;
    // The same tolerances on a run chart give none either: tolerances count only for individuals
    // charts.
    spec.chartType = 0;  // a run chart
    EXPECT_EQ(Dial(WriteChart("run.kvf", spec)).vTargets, std::vector<std::string>{""});
}

// The centre 11.4 becomes a target when the request asks for it. Its middle field is the chart's
// MxCol as read back through Chart().
TEST_F(DialInfoTest, CentreLineIsATargetWhenAsked) {
    DialInfoRequest request;
    request.strFileName = WriteChart("ten.kvf", TenPoints());
    request.intNumberOfSymbols = 8;
    request.blnCentreLineIncludedAsTarget = kTrue;
    const DialInfo d = Dial(request);
    ASSERT_EQ(d.vTargets.size(), 1u);
    EXPECT_EQ(d.vTargets[0], "11.4\t" + std::to_string(Chart().MxCol) + "\tCentre Line");
}

// The run-rule add-on names reference lines as the dial's limits.
ChartSpec TargetModeChart(double value, const char* lines) {
    // Three points, the last being the dial's value. The add-on entry's last three tab fields name
    // reference lines by number: upper, centre and lower.
    ChartSpec spec;
    spec.values = Values({100, 100, value});
    // All three reference lines sit at 100, so the only difference between the cases is which line
    // numbers the add-on entry gives.
    spec.addOnInfo = {std::string("VeruDIVA\t1;targetrefs;\t1\t") + lines};
    spec.referenceLines = {{0, "Centre", {{true, 100, 100, 1, -1}}},
                           {0, "Upper", {{true, 100, 100, 2, -1}}},
                           {0, "Lower", {{true, 100, 100, 3, -1}}}};
    return spec;
}

TEST_F(DialInfoTest, TargetModeWithOnlyACentreSpreadsAroundIt) {
    const DialInfo d = Dial(WriteChart("centre.kvf", TargetModeChart(110, "\t1\t")));
    EXPECT_EQ(d.blnManualLimits, kTrue);
    EXPECT_EQ(d.sngUCL, 115.0f);
    EXPECT_EQ(d.sngLCL, 85.0f);
    EXPECT_EQ(d.blnUCLToBeChecked, kFalse);
    EXPECT_EQ(d.blnLCLToBeChecked, kFalse);
    EXPECT_EQ(d.strUCLText, " ");
    EXPECT_EQ(d.strLCLText, " ");
}

TEST_F(DialInfoTest, TargetModeWithLimitsOnOneLevelPutsTheValueBeyond) {
    const DialInfo d = Dial(WriteChart("limits.kvf", TargetModeChart(110, "2\t\t3")));
    EXPECT_EQ(d.sngUCL, 105.0f);
    EXPECT_EQ(d.sngLCL, 95.0f);
    EXPECT_EQ(d.blnUCLToBeChecked, kTrue);
    EXPECT_EQ(d.blnLCLToBeChecked, kTrue);
    EXPECT_GT(d.sngValueIndicator, d.sngUCL);
}

// With the limits at 110 and 90, apart from the centre at 100, the lines stand as the limits, with
// one-decimal texts.
TEST_F(DialInfoTest, TargetModeWithDistinctLimitsKeepsThem) {
    ChartSpec spec = TargetModeChart(104, "2\t1\t3");
    spec.referenceLines[1].segments[0] = {true, 110, 110, 2, -1};
    spec.referenceLines[2].segments[0] = {true, 90, 90, 3, -1};
    const DialInfo d = Dial(WriteChart("distinct.kvf", spec));
    EXPECT_EQ(d.sngUCL, 110.0f);
    EXPECT_EQ(d.sngLCL, 90.0f);
    EXPECT_EQ(d.strUCLText, "110.0");
    EXPECT_EQ(d.strLCLText, "90.0");
    ChartSymbolsOff();
    spec.values = Values({100, 95, 110, 104});
    // The extra arguments ask for four symbols. The values 100, 95, 110 and 104 read as centre 0,
    // below -1, on the upper limit 2, and above 1.
    EXPECT_EQ(Slots(Dial(WriteChart("symbols.kvf", spec), 0, 4), 4),
              (std::vector<Integer>{0, -1, 2, 1}));
}

// The third tab field of the run-rule entry sets intLeftDownRightUpGoodBad. A blank second field
// or "1;" is read without a message.
TEST_F(DialInfoTest, RunRuleInformationGivesTheDirection) {
    struct Case {
        std::string entry;
        Integer direction;
        bool warned;
    };
    // The add-on name matches with a different case and with surrounding spaces. A non-numeric
    // field, or another add-on's entry, leaves the direction at 1.
    const Case cases[] = {
        {"VeruDIVA\t\t-1", -1, false},
        {" veruDIVA \t1;\t0", 0, false},
        {"VeruDIVA\t1;\tx", 1, false},
        {"VeruDIVA\t2;\t-1\tmore", -1, true},  // an unknown form warns, the direction stands
        {"Other\t1;\t-1", 1, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.entry);
        // Messages are cleared per case, so the count below belongs to this entry alone.
        Messages().Clear();
        ChartSpec spec = TenPoints();
        // An entry with no tab is passed over without a message before the entry under test is
        // read.
        spec.addOnInfo = {"NoTabHere", t.entry};
        const DialInfo d = Dial(WriteChart("info.kvf", spec));
        EXPECT_EQ(d.intLeftDownRightUpGoodBad, t.direction);
        const auto boxes = Messages().Messages();
        ASSERT_EQ(boxes.size(), t.warned ? 1u : 0u);
        if (t.warned) {
            EXPECT_EQ(boxes[0].prompt,
                      "Unable to read in dll info string (expecting blank or 1;):\r\n-1\tmore"
                      "\r\n\r\nPlease contact VALDE Devado.");
        }
    }
}

// The third tab field of this add-on's entry picks the letter: 1 r, 2 g, 3 n, anything else a.
// "2.5" gives g, the same as 2.
TEST_F(DialInfoTest, SignificanceLetterComesFromTheSignificanceAddOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "a"}, {"1", "r"}, {"2", "g"}, {"3", "n"}, {"4", "a"}, {"x", "a"}, {"2.5", "g"}};
    for (const auto& [field, letter] : cases) {
        ChartSpec spec = TenPoints();
        spec.addOnInfo = {std::string("VideZedaDA\tfirst\t") + field + "\tthird"};
        EXPECT_EQ(Dial(WriteChart("sig.kvf", spec)).strRuvedIvevoDignificance, letter) << field;
    }
}

// Eight points alternating about the centre, the newest above it.
ChartSpec Alternating() {
    ChartSpec spec;
    // Ten values with mean 11. The eight slots cover points 2 to 9: 10, 12, ... so below and above
    // alternate, ending above.
    spec.values = Values({10, 12, 10, 12, 10, 12, 10, 12, 10, 12});
    return spec;
}

TEST_F(DialInfoTest, SymbolsClassifyTheLastPointsAgainstTheLines) {
    ChartSymbolsOff();
    const DialInfo d = Dial(WriteChart("alt.kvf", Alternating()));
    // -1 marks a point below the centre and 1 one above it.
    EXPECT_EQ(Slots(d), (std::vector<Integer>{-1, 1, -1, 1, -1, 1, -1, 1}));
}

// With the consecutive option, only the unbroken run ending at the last point keeps its symbols.
// Earlier slots get 10, the starting code.
TEST_F(DialInfoTest, ConsecutiveRuleKeepsOnlyTheRunOnTheLastPointsSide) {
    ChartSymbolsOff();
    DialInfoRequest request;
    request.strFileName = WriteChart("alt.kvf", Alternating());
    request.intNumberOfSymbols = 8;
    request.blnSymbolsMustBeConsecutiveAboveOrBelow = kTrue;
    EXPECT_EQ(Slots(Dial(request)), (std::vector<Integer>{10, 10, 10, 10, 10, 10, 10, 1}));

    ChartSpec run;
    // Mean 90 / 8 = 11.25. The last three 12s are above it and the 10 before them breaks the run,
    // so slots 6 to 8 are 1 and the rest 10.
    run.values = Values({12, 12, 10, 10, 10, 12, 12, 12});
    request.strFileName = WriteChart("run.kvf", run);
    EXPECT_EQ(Slots(Dial(request)), (std::vector<Integer>{10, 10, 10, 10, 10, 1, 1, 1}));
}

// The file gives symbol 5 for every point. Those stand as read, and the consecutive option does
// not blank any slot.
TEST_F(DialInfoTest, ConsecutiveRuleIsOffWhileTheChartSymbolsStand) {
    ChartSpec spec = Alternating();
    spec.symbols = std::vector<int>(10, 5);
    DialInfoRequest request;
    request.strFileName = WriteChart("alt.kvf", spec);
    request.intNumberOfSymbols = 8;
    request.blnSymbolsMustBeConsecutiveAboveOrBelow = kTrue;
    EXPECT_EQ(Slots(Dial(request)), std::vector<Integer>(8, 5));
}

// Without the run-rule add-on and without symbols in the file the chart's
// symbols are all the default -1 ("below"): the points are classified as with
// the setting off, and the consecutive option stays off as the setting has it.
TEST_F(DialInfoTest, ChartWithoutSymbolsOrAddOnShowsWhereItsPointsLie) {
    DialInfoRequest request;
    request.intNumberOfSymbols = 8;
    request.blnSymbolsMustBeConsecutiveAboveOrBelow = kTrue;
    const struct {
        const char* name;
        std::vector<std::optional<double>> values;
        std::vector<Integer> slots;
    } cases[] = {
        {"alternating", Values({10, 12, 10, 12, 10, 12, 10, 12, 10, 12}),
         {-1, 1, -1, 1, -1, 1, -1, 1}},
        // Centre 10.8.
        {"newest above", Values({9, 8, 9, 8, 9, 13, 13, 14, 12, 13}), {-1, -1, -1, 1, 1, 1, 1, 1}},
        // Centre 12, upper limit about 19.
        {"beyond the upper limit", Values({10, 11, 10, 11, 10, 11, 10, 11, 10, 30}),
         {-1, -1, -1, -1, -1, -1, -1, 2}},
    };
    // The same request is reused with only the file name changed each time, so the consecutive
    // option is on in every case.
    for (const auto& c : cases) {
        ChartSpec spec;
        spec.values = c.values;
        request.strFileName = WriteChart("plain.kvf", spec);
        EXPECT_EQ(Slots(Dial(request)), c.slots) << c.name;
        // None of these files carries symbols, so the chart records that its symbols were not read
        // from the file.
        EXPECT_EQ(Chart().blnSymbolsReadFromFile, kFalse) << c.name;
    }
    // The file's own codes, even all -1, stand as they are.
    ChartSpec withSymbols = Alternating();
    withSymbols.symbols = std::vector<int>(10, -1);
    request.strFileName = WriteChart("symb.kvf", withSymbols);
    // Symbols read from the file are kept as given, even all -1, and are not replaced by an
    // above/below classification.
    EXPECT_EQ(Slots(Dial(request)), std::vector<Integer>(8, -1));
    EXPECT_EQ(Chart().blnSymbolsReadFromFile, kTrue);
}

// Subgroups of five are offset from 74 by 0, 0.3r, r, 0.6r and 0.5r, so each subgroup's range is
// exactly r. The last r is 0.035.
TEST_F(DialInfoTest, RangeGraphTextsTakeTheSecondAxisFormat) {
    // Piston-ring style: five diameters per subgroup, ranges 0.02 to 0.05.
    ChartSpec rings;
    rings.chartType = -3;
    rings.subgroupSize = 5;
    rings.decimals = 1;
    const double ranges[] = {0.03, 0.021, 0.045, 0.028, 0.05, 0.033, 0.024, 0.04, 0.035};
    for (double range : ranges) {
        for (double offset : {0.0, range * 0.3, range, range * 0.6, range * 0.5}) {
            rings.values.push_back(74.0 + offset);
        }
    }
    // On graph 1 (ranges) the texts come from CStr of the single values, and intDecimalPlaces is
    // -1 rather than the chart's one decimal.
    const DialInfo range = Dial(WriteChart("rings.kvf", rings), 1);
    EXPECT_NEAR(range.sngValueIndicator, 0.035, 1e-4);
    EXPECT_EQ(range.strVText, platform::CStr(range.sngValueIndicator));
    EXPECT_EQ(range.strUCLText, platform::CStr(range.sngUCL));
    EXPECT_NE(range.strUCLText, "0.0");
    // Graph 0 keeps decimals 1. A mean near 74.02 then shows as "74.0".
    EXPECT_EQ(range.intDecimalPlaces, -1);
    const DialInfo means = Dial(WriteChart("rings.kvf", rings), 0);
    EXPECT_EQ(means.intDecimalPlaces, 1);
    EXPECT_EQ(means.strUCLText, "74.0");

    // An individuals chart's moving range with two decimals on its own axis.
    ChartSpec spec = TenPoints();
    // The second axis's two decimals apply only to graph 1: the moving range 1 shows as "1.00"
    // while graph 0 still shows "12.0".
    spec.secondDecimals = 2;
    spec.secondFormatCode = 14;
    const DialInfo moving = Dial(WriteChart("ten.kvf", spec), 1);
    EXPECT_EQ(moving.strVText, "1.00");
    EXPECT_EQ(moving.intDecimalPlaces, 2);
    EXPECT_EQ(Dial(WriteChart("ten.kvf", spec), 0).strVText, "12.0");
}

// Limits at 110 and 90 around a centre of 100. Sitting exactly on a limit gives ±2, and 104 and 96
// give ±1.
TEST_F(DialInfoTest, ValueOnALimitGetsTheLimitSymbol) {
    ChartSymbolsOff();
    ChartSpec spec = TargetModeChart(100, "2\t1\t3");
    spec.values = Values({100, 104, 96, 110, 90, 100});
    spec.referenceLines[1].segments[0] = {true, 110, 110, 2, -1};
    spec.referenceLines[2].segments[0] = {true, 90, 90, 3, -1};
    // In target mode a point on the centre stays 0, even with a limit there.
    EXPECT_EQ(Slots(Dial(WriteChart("onlimit.kvf", spec), 0, 6), 6),
              (std::vector<Integer>{0, 1, -1, 2, -2, 0}));
}

// The split at point 5 gives each part its own centre: 10.4, then 20.4. The end marker of the
// first part takes a slot, 3 for an upward shift.
TEST_F(DialInfoTest, SplitEndsTakeASlotWithTheDirectionOfTheShift) {
    ChartSymbolsOff();
    ChartSpec spec;
    spec.values = Values({10, 11, 10, 11, 10, 20, 21, 20, 21, 20});
    spec.splitStarts = {5};
    const DialInfo d = Dial(WriteChart("shift.kvf", spec));
    // Points 3 and 4 of the first split, its end marker, then points 5 to 9.
    EXPECT_EQ(Slots(d), (std::vector<Integer>{1, -1, 3, -1, 1, -1, 1, -1}));

    std::reverse(spec.values.begin(), spec.values.end());
    // Reversed, the values drop from about 20 to about 10 at the split, so the marker in the third
    // slot becomes -3.
    EXPECT_EQ(Slots(Dial(WriteChart("down.kvf", spec)))[2], -3);
}

// The slots cover points 2 to 9, so slot index 5 is point 7, the one without a value, coded 11.
TEST_F(DialInfoTest, PointsWithoutValueGetTheirOwnSymbol) {
    ChartSymbolsOff();
    ChartSpec spec = Alternating();
    spec.values[7] = std::nullopt;
    EXPECT_EQ(Slots(Dial(WriteChart("hole.kvf", spec)))[5], 11);
}

TEST_F(DialInfoTest, CallersSymbolArrayKeepsWhatTheReadDoesNotWrite) {
    DialInfo info;
    // The caller's array runs 1 to 12 filled with 77. A request for four symbols writes slots 1 to
    // 4 only.
    info.intIndicatorSymbols.ReDim(1, 12);
    for (int i = 1; i <= 12; ++i) info.intIndicatorSymbols(i) = 77;
    DialInfoRequest request;
    request.strFileName = WriteChart("ten.kvf", TenPoints());
    request.intNumberOfSymbols = 4;
    Reader().GetDialInfoForKVFile(request, info);
    // Slot 4 holds the last point, 12 against the centre 11.4.
    EXPECT_EQ(info.intIndicatorSymbols(4), 1);  // the last point, above the centre
    EXPECT_EQ(info.intIndicatorSymbols(5), 77);
}

// Cusum limits are the value ±1 and are always to be checked. "CuSum" goes on the lower text, or
// on the upper one when the scale is reversed.
TEST_F(DialInfoTest, CusumLimitsShowTheCusumText) {
    for (bool reversed : {false, true}) {
        ChartSpec spec = TenPoints();
        spec.chartType = -7;
        spec.scaleReversed = reversed;
        const DialInfo d = Dial(WriteChart("cusum.kvf", spec));
        EXPECT_EQ(d.blnReversed, reversed ? kTrue : kFalse);
        EXPECT_EQ(d.strUCLText, reversed ? "CuSum" : " ");
        EXPECT_EQ(d.strLCLText, reversed ? " " : "CuSum");
        EXPECT_EQ(d.sngUCL, d.sngValueIndicator + 1);
        EXPECT_EQ(d.sngLCL, d.sngValueIndicator - 1);
        EXPECT_EQ(d.blnUCLToBeChecked, kTrue);
    }
}

// A file that cannot be read sets blnError, resets the value text and targets, and raises one
// message from the file reader.
TEST_F(DialInfoTest, UnreadableChartFailsWithTheStartingValues) {
    DialInfo info;
    info.strVText = "old";
    info.intChartCType = 5;
    info.intLeftDownRightUpGoodBad = 9;
    DialInfoRequest request;
    request.strFileName = (RootFolder() / "missing.kvf").string();
    request.intNumberOfSymbols = 8;
    Reader().GetDialInfoForKVFile(request, info);
    EXPECT_EQ(info.blnError, kTrue);
    EXPECT_EQ(info.strVText, "");
    EXPECT_EQ(info.vTargets, std::vector<std::string>{""});
    // The chart type and the direction are set later in the read, so a failed read leaves them as
    // the caller passed them.
    EXPECT_EQ(info.intChartCType, 5);  // not reached: as passed
    EXPECT_EQ(info.intLeftDownRightUpGoodBad, 9);
    EXPECT_EQ(Messages().Messages().size(), 1u);  // the chart file reader's message
}

TEST_F(DialInfoTest, BrokenChartFailsAloneBetweenTwoGoodOnes) {
    const std::string good = WriteChart("ten.kvf", TenPoints());
    // The chart text is cut to its first 120 characters. The read before and after it shows that a
    // failure does not change what the next read of a good file gives.
    const std::string broken = WriteChart("broken.kvf", ChartText(TenPoints()).substr(0, 120));
    const DialInfo first = Dial(good);
    const DialInfo failed = Dial(broken);
    const DialInfo second = Dial(good);
    EXPECT_EQ(first.blnError, kFalse);
    EXPECT_EQ(failed.blnError, kTrue);
    EXPECT_EQ(second.blnError, kFalse);
    EXPECT_EQ(second.strVText, first.strVText);
    EXPECT_EQ(second.strUCLText, first.strUCLText);
}

// A symbol array indexed 0 to 3 cannot take slots up to 8, so filling it raises error 9. The call
// reports the error in the info, clears the values set so far, and records it on the reader.
TEST_F(DialInfoTest, RunTimeErrorFailsTheCallAndTheNextWorks) {
    DialInfo info;
    info.intIndicatorSymbols.ReDim(0, 3);  // too small for eight slots
    DialInfoRequest request;
    request.strFileName = WriteChart("ten.kvf", TenPoints());
    request.intNumberOfSymbols = 8;
    Reader().GetDialInfoForKVFile(request, info);
    EXPECT_EQ(info.blnError, kTrue);
    EXPECT_EQ(info.lngErrorNumber, 9);
    EXPECT_EQ(info.strErrorDescription, "Subscript out of range");
    EXPECT_EQ(info.blnChartValuesSet, kFalse);
    EXPECT_FALSE(info.vReadDataAndLabels);
    EXPECT_EQ(Reader().LastErrorNumber(), 9);

    // The next good read clears the reader's last error number back to 0.
    const DialInfo next = Dial(request.strFileName);
    EXPECT_EQ(next.blnError, kFalse);
    EXPECT_EQ(next.strVText, "12.0");
    EXPECT_EQ(Reader().LastErrorNumber(), 0);
}

// Asking to keep both limits fixed where appropriate leaves the chart's blnIgnoreUCL100 and
// blnIgnoreLCL0 both off.
TEST_F(DialInfoTest, ForcedFixedLimitsClearTheIgnoreFlags) {
    DialInfoRequest request;
    request.strFileName = WriteChart("ten.kvf", TenPoints());
    request.blnForceToKeepUCLAtFixedMaximumIfAppropriate = kTrue;
    request.blnForceToKeepLCLAtFixedMinimumIfAppropriate = kTrue;
    Dial(request);
    EXPECT_EQ(Chart().blnIgnoreUCL100, kFalse);
    EXPECT_EQ(Chart().blnIgnoreLCL0, kFalse);
}

}  // namespace
}  // namespace tallyscope::dial_tests

namespace tallyscope::dial_tests {
namespace {

// For type -8 there are no limits to compute. Both limits equal the value, no data rows are
// returned, a message is shown, and the level reference line still becomes the target.
TEST_F(DialInfoTest, UnknownChartTypeKeepsTheValueAsItsLimits) {
    ChartSpec spec = TenPoints();
    spec.chartType = -8;
    spec.referenceLines = {{0, "Target", {{true, 50, 50, 255, -1}}}};
    const DialInfo d = Dial(WriteChart("unknown.kvf", spec));
    EXPECT_EQ(d.blnError, kFalse);
    EXPECT_EQ(d.blnChartValuesSet, kTrue);
    EXPECT_EQ(d.intChartCType, -8);
    EXPECT_EQ(d.sngUCL, d.sngValueIndicator);
    EXPECT_EQ(d.sngLCL, d.sngValueIndicator);
    EXPECT_FALSE(d.vReadDataAndLabels);
    EXPECT_EQ(d.vTargets.size(), 1u);
    EXPECT_EQ(d.vTargets[0], "50\t255\tTarget=50.0");
    // Other messages may be raised as well, so the test looks for this prompt anywhere in the
    // list.
    bool told = false;
    for (const auto& box : Messages().Messages())
        told |= box.prompt == "Unknown control chart type.";
    EXPECT_TRUE(told);
}

}  // namespace
}  // namespace tallyscope::dial_tests

namespace tallyscope::dial_tests {
namespace {

// Date-labelled charts give full dates of their points, whatever the labels
// show: daily charts with weekday names, weekly charts with dates.
TEST_F(DialInfoTest, FullDateLabelsOfDateChartsAreTheDates) {
    struct Case {
        int kind;
        std::vector<std::string> definition;
        std::vector<std::string> labels;
        std::vector<std::string> fullDates;
    } cases[] = {
        {2, {"1", "1", "15", "12", "2003"}, {"Mon", "Tue", "Wed"},
         {"15 Dec 2003", "16 Dec 2003", "17 Dec 2003"}},
        {2, {"1", "1"}, {"Mon", "Tue", "Wed"}, {"Mon", "Tue", "Wed"}},  // no first date
        {3, {"15", "12", "2003"}, {"15 Dec 03", "22 Dec 03", "29 Dec 03"},
         {"15 Dec 2003", "22 Dec 2003", "29 Dec 2003"}},
    };
    // Kind 2 with a full first date gives dates one day apart. Without the date fields the full
    // dates repeat the labels. Kind 3 steps seven days from its date, with a four-digit year.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ChartSpec spec;
        spec.values = Values({1, 2, 3});
        spec.labels = c.labels;
        spec.labelKind = c.kind;
        spec.labelDefinition = c.definition;
        const DialInfo d = Dial(WriteChart("dates.kvf", spec));
        ASSERT_TRUE(d.vReadDataAndLabels);
        // The labels come back as written, and only the full-date row carries the dates.
        EXPECT_EQ(d.vReadDataAndLabels->FullDateLabels, c.fullDates);
        EXPECT_EQ(d.vReadDataAndLabels->Labels, c.labels);
    }
}

}  // namespace
}  // namespace tallyscope::dial_tests
