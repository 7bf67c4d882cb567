// Read then rescale, end to end over the corpus of chart files: the limits
// the read computes, the axes it leaves, and the dial's second pass with both
// axis ends following the data. Expected limits are the classical formulas
// worked out by hand from each file's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/runtime/errors.h"
#include "tallyscope/chartdata/chart_file_test_support.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/spc/point_lines.h"
#include "tallyscope/spc/value_stat.h"

namespace tallyscope::chart_tests {
namespace {

bool Near(double actual, double expected, double tolerance = 1e-5) {
    return std::fabs(actual - expected) <= tolerance * std::max(1.0, std::fabs(expected));
}

struct Limits {
    double centre, ucl, lcl;
};
struct Axis {
    double bottom, top;
};

struct CorpusCase {
    const char* file;
    bool limitsComputed;           // every split that needs limits has two usable points
    std::optional<Limits> split1;  // graph 0 of split 1 (a p chart's centre is Mr)
    std::optional<Axis> axis0;     // graph 0's axis after the read
};

const CorpusCase kCorpus[] = {
    // Usable 12.5, 14, 11.25, 15.5 (13 left out): mean 13.3125, moving ranges
    // 1.5, 2.75, 4.25; the file's axis is fixed at 0 to 20.
    {"v103_individuals.kvf", true, Limits{13.3125, 20.849167, 5.775833}, Axis{0, 20}},
    // c chart of 3, 5, 2, 4, 6, 1: 3.5 +- 3 x sqrt(3.5), the LCL held at 0;
    // the automatic axis keeps the file's ends 0 to 10.
    {"v105_count.kvf", true, Limits{3.5, 9.112486, 0}, Axis{0, 10}},
    // The second split holds one counted point: no limits, axes fitted.
    {"v106t_proportion.kvf", false, std::nullopt, std::nullopt},
    // Subgroups of 3; only those whose values are all counted (0 and 2) are
    // used: mean 65/6, mean range 1.75, A2 1.023.
    {"v107_subgroup.kvf", true, Limits{10.833333, 12.623583, 9.043083}, std::nullopt},
    {"v107_lineartrend_type.kvf", true, std::nullopt, std::nullopt},
    // Run chart 55, 60, 58: the mean; limits one beyond the data, not drawn.
    {"v108_run.kvf", true, Limits{57.666667, 61, 54}, Axis{0, 100}},
    {"v108_individuals.kvf", true, std::nullopt, std::nullopt},
    {"v108_count_capability.kvf", true, std::nullopt, std::nullopt},
    // np chart, n = 5, of 1, 0, 2, 1, 3: 1.4 +- 3 x sqrt(1.4 x 0.72).
    {"v108_np.kvf", true, Limits{1.4, 4.411976, 0}, std::nullopt},
    {"v108_subgroup.kvf", true, std::nullopt, std::nullopt},
    {"v108_rate.kvf", true, std::nullopt, std::nullopt},
    {"v108_lineartrend.kvf", true, std::nullopt, std::nullopt},
    // CuSum about 10: the cumulative sums start and end at 0, so the centre
    // is the target; the file's axis is fixed at -5 to 10.
    {"v108_cusum.kvf", true, std::nullopt, Axis{-5, 10}},
    {"v108_pareto.kvf", true, std::nullopt, std::nullopt},
};

class RescaleCorpusTest : public ChartFileTest, public ::testing::WithParamInterface<CorpusCase> {
  protected:
    double Top(Long g) { return C().Ulim(g) * std::pow(10.0, C().pt(g)); }
    double Bottom(Long g) { return C().Llim(g) * std::pow(10.0, C().pt(g)); }
    Long HighestGraph() {
        const Integer t = C().CType;
        return t == chart_type::kIndividuals || t == chart_type::kSubgroup ? 1 : 0;
    }

    // The axis is in order and, with an automatic end, its divisions fill it.
    void ExpectConsistentAxis(Long g) {
        WorkingChart& c = C();
        EXPECT_LT(Bottom(g), Top(g)) << "graph " << g;
        const double unit = c.Pr(g) * std::pow(10.0, c.pt(g));
        const double exponent = std::log10(c.Pr(g));
        EXPECT_TRUE(Near(exponent, std::round(exponent))) << "unit " << c.Pr(g);
        if (IsTrue(c.blnULimAuto(g)) || IsTrue(c.blnLLimAuto(g))) {
            EXPECT_TRUE(Near(c.Rstp(g) * c.Rtim(g) * unit, Top(g) - Bottom(g)))
                << "graph " << g << ": " << c.Rstp(g) << " x " << c.Rtim(g) << " x " << unit;
        }
    }

    // Everything the graph draws lies on its axis.
    void ExpectAxisCoversWhatIsDrawn(Long g) {
        WorkingChart& c = C();
        const double slack = 1e-5 * std::max(1.0, Top(g) - Bottom(g));
        EXPECT_LE(Bottom(g), c.AMinx(g) + slack) << "graph " << g;
        EXPECT_GE(Top(g), c.AMaxx(g) - slack) << "graph " << g;
        for (Long p = 0; p <= c.GVMax; ++p) {
            for (Line line : kAllLines) {
                if (!IsTrue(LineVisible(c, line, g, p))) continue;
                EXPECT_LE(Bottom(g), LineValue(c, line, g, p) + slack) << "point " << p;
                EXPECT_GE(Top(g), LineValue(c, line, g, p) - slack) << "point " << p;
            }
        }
    }
};

TEST_P(RescaleCorpusTest, AReadComputesLimitsAndAxes) {
    const CorpusCase& t = GetParam();
    ReadCorpus(t.file);
    WorkingChart& c = C();
    ASSERT_EQ(c.lngChartError, 0);
    EXPECT_EQ(IsTrue(DoAllSplitsHaveTwoPoints()), t.limitsComputed);
    EXPECT_EQ(IsTrue(c.blnStatsCalculated), t.limitsComputed);
    // The read's pass keeps the stored ends as plain values; a read that only
    // fits the axes leaves the arrays at 1 (mantissa form) for the next pass.
    const Integer modes = t.limitsComputed ? -1 : 1;
    for (Long g = 0; g <= 1; ++g) {
        EXPECT_EQ(c.ValueStatOutA(g), modes);
        EXPECT_EQ(c.ValueStatOutB(g), modes);
    }
    EXPECT_EQ(c.intGraph, 0);
    for (Long g = 0; g <= HighestGraph(); ++g) ExpectConsistentAxis(g);
    if (!t.limitsComputed) {
        for (Long g = 0; g <= HighestGraph(); ++g) {
            EXPECT_LE(Bottom(g), c.AMinx(g) + 1e-6);
            EXPECT_GE(Top(g), c.AMaxx(g) - 1e-6);
        }
    }
    if (t.split1) {
        const Single centre = c.CType == chart_type::kProportion ? c.Mr(1) : c.mx(1);
        EXPECT_TRUE(Near(centre, t.split1->centre)) << centre;
        EXPECT_TRUE(Near(c.Ucl(1, 0), t.split1->ucl)) << c.Ucl(1, 0);
        EXPECT_TRUE(Near(c.Lcl(1, 0), t.split1->lcl)) << c.Lcl(1, 0);
    }
    if (t.axis0) {
        EXPECT_TRUE(Near(Bottom(0), t.axis0->bottom)) << Bottom(0);
        EXPECT_TRUE(Near(Top(0), t.axis0->top)) << Top(0);
    }
}

// The dial's own pass, both ends following the data: every axis takes in
// the data and every line drawn.
TEST_P(RescaleCorpusTest, TheDialsPassFitsEveryAxisToWhatIsDrawn) {
    const CorpusCase& t = GetParam();
    ReadCorpus(t.file);
    ASSERT_EQ(C().lngChartError, 0);
    // A chart without limits gets no dial pass; its fitted axes are checked
    // after the read.
    if (!IsTrue(DoAllSplitsHaveTwoPoints())) return;
    CheckedArray<Integer> top(0, 1);
    CheckedArray<Integer> bottom(0, 1);
    ValueStat(top, bottom);
    for (Long g = 0; g <= C().intGraph; ++g) {
        ExpectConsistentAxis(g);
        ExpectAxisCoversWhatIsDrawn(g);
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, RescaleCorpusTest, ::testing::ValuesIn(kCorpus),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

class CyclicReadTest : public ChartFileTest {
  protected:
    // An individuals chart of three counted points whose cyclic settings
    // give the points per cycle.
    static std::string ChartWithCycle(const std::string& pointsPerCycle) {
        return Header("1.08") + " strDLLInfoString \r\n" +
               Lines({"-1,0,20,0,0", "2,0", "0", "12,-1", "14,-1", "13,-1", "a", "b", "c", "Title",
                      "Axis", "Sample", "1", "3,0", "strDLLInfoString", "1"}) +
               "RozuzuZO\t1;\t1\t" + pointsPerCycle + "\r\n";
    }
};

TEST_F(CyclicReadTest, ACycleBelowOneIsReportedOncePerRead) {
    ReadText(ChartWithCycle("-2"));
    EXPECT_EQ(C().lngChartError, 0);
    EXPECT_EQ(MessageTexts().size(), 1u);
    // Ordinary limits: mean 13, moving ranges 2 and 1.
    EXPECT_TRUE(Near(C().Ucl(1, 0), 13 + 2.66 * 1.5));
    CheckedArray<Integer> top(0, 1);
    CheckedArray<Integer> bottom(0, 1);
    ValueStat(top, bottom);  // the dial's pass after the read: not again
    EXPECT_EQ(MessageTexts().size(), 1u);
    ReadText(ChartWithCycle("-2"));  // the next read tells again
    EXPECT_EQ(MessageTexts().size(), 2u);
}

TEST_F(CyclicReadTest, ACyclicEntryThatDoesNotConvertFailsTheRead) {
    ReadText(ChartWithCycle("twelve"));
    EXPECT_EQ(C().lngChartError, platform::error_number::kTypeMismatch);
}

}  // namespace
}  // namespace tallyscope::chart_tests
