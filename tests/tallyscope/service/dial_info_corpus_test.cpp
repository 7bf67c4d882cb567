// The dial of every chart file of the corpus, on both graphs: each is read
// without error and shows its last plotted value, label and limits as the
// chart computes them. Expected values were checked by hand against the
// files (individuals limits: mean +- 2.66 x mean moving range). The second
// graph's texts take the second axis's format (decimals and format code).
#include <gtest/gtest.h>

#include "reader_test_fixture.h"
#include "tallyscope/chartdata/chart_state.h"

namespace tallyscope::dial_tests {
namespace {

class DialCorpusTest : public ReaderTest {};

struct CorpusCase {
    const char* file;
    platform::Integer graph;
    platform::Integer type;
    const char* value;
    const char* upper;
    const char* lower;
    const char* label;
    platform::Long points;  // point data columns, -1 none
};

TEST_F(DialCorpusTest, EveryChartFileGivesItsDial) {
    const CorpusCase cases[] = {
        {"v103_individuals.kvf", 0, -1, "15.5", "20.8", "5.8", "5", 5},
        {"v103_individuals.kvf", 1, -1, "4.25", "9.256499", "0", "4", 5},
        {"v105_count.kvf", 0, -2, "1.0", "9.1", "0.0", "Sat", 7},
        {"v106t_proportion.kvf", 0, -4, "0.150", "", "", "Aug", -1},  // a split lacks two points
        {"v107_lineartrend_type.kvf", 0, -1, "26.0", "26.0", "26.0", "4", 4},
        {"v107_subgroup.kvf", 0, -3, "12.0", "12.6", "9.0", "D", 4},
        {"v107_subgroup.kvf", 1, -3, "0", "4.50625", "0", "D", 4},
        {"v108_count_capability.kvf", 0, -2, "5.0", "9.1", "0.0", "4", 4},
        {"v108_cusum.kvf", 0, -7, "0.0", " ", "CuSum", "6", 6},
        {"v108_individuals.kvf", 0, -1, "16", "18.16", "12.84", "6", 6},
        {"v108_individuals.kvf", 1, -1, "01:00", "03:16", "00:00", "5", 6},
        {"v108_lineartrend.kvf", 0, -1, "33.0", "34.2", "31.5", "6", 6},
        {"v108_np.kvf", 0, 5, "3.0", "4.4", "0.0", "5", 5},
        {"v108_pareto.kvf", 0, 0, "1.0", "7.0", "0.0", "Thu", 4},
        {"v108_rate.kvf", 0, -5, "2.000", "1.000", "0.000", "4", 5},
        {"v108_run.kvf", 0, 0, "58.0", "61.0", "54.0", "3", 3},
        {"v108_subgroup.kvf", 0, -3, "5.0", "10.6", "4.2", "Batch 3", 3},
        {"v108_subgroup.kvf", 1, -3, "0", "5.934738", "1.276365", "Batch 3", 3},
    };
    for (const CorpusCase& t : cases) {
        SCOPED_TRACE(std::string(t.file) + " graph " + std::to_string(t.graph));
        const DialInfo d = Dial(CorpusChart(t.file), t.graph);
        EXPECT_EQ(d.blnError, kFalse);
        EXPECT_EQ(d.lngErrorNumber, 0);
        EXPECT_EQ(d.intChartCType, t.type);
        EXPECT_EQ(d.blnChartValuesSet, kTrue);
        EXPECT_EQ(d.strVText, t.value);
        EXPECT_EQ(d.strUCLText, t.upper);
        EXPECT_EQ(d.strLCLText, t.lower);
        EXPECT_EQ(d.strLabelForValue, t.label);
        EXPECT_EQ(d.vReadDataAndLabels ? d.vReadDataAndLabels->Count() : -1, t.points);
        EXPECT_EQ(d.strRuvedIvevoDignificance, "a");
        EXPECT_EQ(d.intLeftDownRightUpGoodBad, 1);
        EXPECT_EQ(d.strDescriptiveDialText, "");
    }
}

TEST_F(DialCorpusTest, ReferenceLinesOfTheFileAreTargets) {
    EXPECT_EQ(Dial(CorpusChart("v108_individuals.kvf")).vTargets,
              std::vector<std::string>{"13\t128\tTarget=13"});
    EXPECT_EQ(Dial(CorpusChart("v108_count_capability.kvf")).vTargets,
              std::vector<std::string>{"5\t0\t=5.0"});
    EXPECT_EQ(Dial(CorpusChart("v108_individuals.kvf"), 1).vTargets, std::vector<std::string>{""});
}

TEST_F(DialCorpusTest, ChartSymbolsStandWhileTheAddOnSettingIsOn) {
    // The setting is on by default: the chart's own codes of the last points,
    // oldest first, slots before the first point keeping 10.
    const DialInfo d = Dial(CorpusChart("v108_individuals.kvf"));
    const std::vector<platform::Integer> expected{10, 4, 4, 4, 3, 4, 4, 4};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(d.intIndicatorSymbols(i), expected[i - 1]) << i;
}

}  // namespace
}  // namespace tallyscope::dial_tests
