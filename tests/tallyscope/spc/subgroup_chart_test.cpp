// Subgroup charts: the centre as the mean of all usable measurements, the
// mean or median range, the mean standard deviation, the all-good rule,
// trends, and splits whose data give no statistics.
//
// Expected values of the made-up data set (five subgroups of four) were
// computed independently in double precision by a short python3 script from
// the classical formulas with the program's factors for size 4 (A2 0.729,
// D4 2.282, median range 0.758 and 2.375, A3 1.628, B4 2.266).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/stores/settings.h"
#include "spc_test_support.h"
#include "support/runtime_errors.h"
#include "tallyscope/spc/stat_pass.h"
#include "tallyscope/spc/subgroup_statistics.h"

namespace tallyscope::spc_tests {
namespace {

using test_support::ErrorOf;

const std::vector<std::vector<Obs>> kGroups = {
    {72, 84, 79, 49}, {56, 87, 33, 42}, {55, 73, 22, 60}, {44, 80, 54, 74}, {97, 26, 48, 58}};

class SubgroupChartTest : public SpcTest {
  protected:
    void AllGoodRule(const char* value) {
        platform::SaveSetting("Kelvane", "Graphs", "OnlyUseSubgroupIfAllValuesGood", value);
    }

    // Nothing the pass left in the chart is NaN or infinite.
    void ExpectAllFinite() {
        const WorkingChart& c = C();
        for (Long s = 1; s <= c.SplitP; ++s) {
            for (Single v : {c.mx(s), c.Mr(s), c.hBar(s), c.LTGrad(s), c.Ucl(s, 0), c.Lcl(s, 0),
                             c.Ucl(s, 1), c.Lcl(s, 1), c.OneSigmaAbove(s)}) {
                EXPECT_TRUE(std::isfinite(v)) << "split " << s;
            }
        }
        for (Single v : c.PointStatsUcl) EXPECT_TRUE(std::isfinite(v));
        for (Single v : c.PointStatsLcl) EXPECT_TRUE(std::isfinite(v));
        for (Single v : c.PointStatsCentre) EXPECT_TRUE(std::isfinite(v));
    }
};

TEST_F(SubgroupChartTest, MeanRangeLimits) {
    WorkingChart& c = SubgroupChart(kGroups);
    RunPass();
    EXPECT_EQ(c.GVMax, 4);
    EXPECT_TRUE(NearRelative(c.mx(1), 59.65));
    EXPECT_TRUE(NearRelative(c.Mr(1), 49.4));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 95.6626));
    EXPECT_TRUE(NearRelative(c.Lcl(1, 0), 23.6374));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 1), 112.7308));
    EXPECT_EQ(c.Lcl(1, 1), 0);
    for (Long sg = 0; sg <= 4; ++sg) {
        EXPECT_EQ(Ucl(0, sg), c.Ucl(1, 0));
        EXPECT_EQ(Centre(1, sg), c.Mr(1));
        EXPECT_TRUE(UclShown(0, sg) && LclShown(0, sg) && UclShown(1, sg));
        EXPECT_FALSE(LclShown(1, sg));  // a range LCL of 0 is not drawn
    }
}

TEST_F(SubgroupChartTest, StandardDeviationLimits) {
    WorkingChart& c = SubgroupChart(kGroups, true);
    RunPass();
    EXPECT_TRUE(NearRelative(c.mx(1), 59.65));
    EXPECT_TRUE(NearRelative(c.Mr(1), 21.4697314));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 94.6027227));
    EXPECT_TRUE(NearRelative(c.Lcl(1, 0), 24.6972773));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 1), 48.6504113));
    EXPECT_EQ(c.Lcl(1, 1), 0);
}

TEST_F(SubgroupChartTest, MedianRangeLimits) {
    WorkingChart& c = SubgroupChart(kGroups);
    c.MedFlag = kTrue;
    RunPass();
    EXPECT_TRUE(NearRelative(c.mx(1), 59.65));  // still the mean of the measurements
    EXPECT_EQ(c.Mr(1), 51);
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 98.308));
    EXPECT_TRUE(NearRelative(c.Lcl(1, 0), 20.992));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 1), 121.125));
}

TEST_F(SubgroupChartTest, MedianOfAnEvenNumberOfSpreads) {
    WorkingChart& c = SubgroupChart({{0, 4}, {0, 1}, {0, 3}, {0, 2}});
    c.MedFlag = kTrue;
    RunPass();
    EXPECT_EQ(c.Mr(1), 2.5);
}

TEST_F(SubgroupChartTest, ARangeLclAbove0IsShown) {
    WorkingChart& c = SubgroupChart({{1, 2, 3, 4, 5, 6, 7}, {2, 4, 6, 8, 10, 12, 14}});
    RunPass();
    EXPECT_TRUE(NearRelative(c.Lcl(1, 1), 0.076 * 9));  // size 7: D3 0.076, ranges 6 and 12
    EXPECT_TRUE(LclShown(1, 0) && LclShown(1, 1));
}

// The statistics alone, as the pass's centre stage computes them.
TEST_F(SubgroupChartTest, StatisticsOfSplitsThatDoNotComputeTheirOwn) {
    for (Flag median : {kFalse, kTrue}) {
        WorkingChart& c = SubgroupChart({{1, 2}, {1, 3}, {5, 9}, {5, 6}});
        SetSplitStarts({2});
        c.SplitNone(1) = kTrue;
        c.MedFlag = median;
        StatPass pass = MakeStatPass(c);
        CalculateSubgroupStatistics(c, pass);
        EXPECT_EQ(c.mx(1), 1.75);
        EXPECT_EQ(c.Mr(1), 1.5);
        EXPECT_EQ(c.mx(2), 0);
        EXPECT_EQ(c.Mr(2), median ? 0 : 5);  // the plain sum of the spreads 4 and 1
    }
}

TEST_F(SubgroupChartTest, TrendOfSingleMeasurements) {
    WorkingChart& c = SubgroupChart({{10}, {12}, {14}});
    c.blnTrend(1) = kTrue;
    StatPass pass = MakeStatPass(c);
    CalculateSubgroupStatistics(c, pass);
    EXPECT_EQ(c.hBar(1), 1);
    EXPECT_EQ(c.LTGrad(1), 2);
    EXPECT_EQ(c.mx(1), 12);
}

TEST_F(SubgroupChartTest, TheAllGoodRuleLeavesOutSubgroupsWithLeftOutValues) {
    std::vector<std::vector<Obs>> groups = kGroups;
    groups[1][1] = LeftOut(87);
    struct Case {
        const char* setting;  // nullptr: not stored
        double mx, mr, ucl;
    };
    const Case cases[] = {
        {nullptr, 60.9375, 48.25, 96.11175},
        {"-1", 60.9375, 48.25, 96.11175},
        {"0", 58.2105263, 43.2, 89.7033263},
    };
    for (const Case& t : cases) {
        if (t.setting != nullptr) AllGoodRule(t.setting);
        WorkingChart& c = SubgroupChart(groups);
        RunPass();
        EXPECT_TRUE(NearRelative(c.mx(1), t.mx));
        EXPECT_TRUE(NearRelative(c.Mr(1), t.mr));
        EXPECT_TRUE(NearRelative(c.Ucl(1, 0), t.ucl));
        EXPECT_EQ(c.RDataI(1), 1);  // still plotted
    }
}

TEST_F(SubgroupChartTest, SubgroupsWithTooFewUsableValuesAreReclassified) {
    AllGoodRule("0");
    // Standard deviations need two usable values: subgroup 1 has one and a
    // left-out one, subgroup 2 none at all.
    WorkingChart& c = SubgroupChart({{10, 12}, {11, LeftOut(30)}, {9, 13}, {10, 14}}, true);
    c.RDataI(2) = 1;
    c.XDataI(4) = 0;
    c.XDataI(5) = 0;
    RunPass();
    EXPECT_EQ(c.RDataI(1), 1);  // excluded while computed, then plotted again
    EXPECT_EQ(c.RDataI(2), 0);  // no longer plotted
    // Used: subgroups 0 (sd √2) and 3 (sd 2√2).
    EXPECT_EQ(c.mx(1), 11.5);
    EXPECT_TRUE(NearRelative(c.Mr(1), 1.5 * std::sqrt(2.0)));
}

TEST_F(SubgroupChartTest, NothingIsReclassifiedWhenASplitHasTooFewSubgroups) {
    WorkingChart& c = SubgroupChart({{10, 12}, {11, 13}, {9, 13}});
    SetSplitStarts({2});
    c.RDataI(2) = 0;  // split 2 has no plotted subgroup
    c.RDataI(1) = 1;
    c.XDataI(2) = 0;
    c.XDataI(3) = 0;
    RunPass();
    EXPECT_EQ(c.RDataI(1), 1);
    EXPECT_EQ(c.mx(1), 0);
    EXPECT_EQ(c.Mr(1), 0);
}

TEST_F(SubgroupChartTest, TrendAgainstTheSubgroupIndex) {
    WorkingChart& c = SubgroupChart({{9, 11}, {11, 13}, {13, 15}});
    c.blnTrend(1) = kTrue;
    RunPass();
    EXPECT_EQ(c.hBar(1), 1);
    EXPECT_EQ(c.LTGrad(1), 2);
    EXPECT_EQ(c.mx(1), 12);
    EXPECT_EQ(Centre(0, 0), 10);
    EXPECT_EQ(Centre(0, 2), 14);
    EXPECT_TRUE(NearRelative(Ucl(0, 2), 14 + 1.880 * 2));
    EXPECT_EQ(Centre(1, 2), 2);
}

TEST_F(SubgroupChartTest, NegativeMeasurementsAllowNegativeLimits) {
    WorkingChart& c = SubgroupChart({{-1, 3}, {0, 1}, {2, -2}});
    RunPass();
    EXPECT_LT(c.Lcl(1, 0), 0);
    EXPECT_EQ(c.blnLCLForcedZero(1), kFalse);
    EXPECT_TRUE(LclShown(0, 0));

    WorkingChart& d = SubgroupChart({{1, 3}, {0, 1}, {2, 0}});
    RunPass();
    EXPECT_EQ(d.Lcl(1, 0), 0);
    EXPECT_EQ(d.blnLCLForcedZero(1), kTrue);
}

TEST_F(SubgroupChartTest, SubgroupSizesOutsideTheTableFailTheChart) {
    SubgroupChart({std::vector<Obs>(21, Obs(1)), std::vector<Obs>(21, Obs(2))});
    EXPECT_EQ(ErrorOf([this] { RunPass(); }), 9);
    SubgroupChart({{1}, {2}, {3}});
    EXPECT_EQ(ErrorOf([this] { RunPass(); }), 9);
}

// A split whose every subgroup has a left-out value (the all-good rule on)
// has no used subgroup: it is shown as a split without limits.
TEST_F(SubgroupChartTest, ASplitWithoutUsedSubgroupsHasNoLimits) {
    for (Flag median : {kFalse, kTrue}) {
        WorkingChart& c = SubgroupChart({{10, 12}, {11, 13}, {9, LeftOut(1)}, {LeftOut(2), 14}});
        SetSplitStarts({2});
        c.MedFlag = median;
        c.AMaxx(0) = 14;
        c.AMinx(0) = 9;
        c.AMaxx(1) = 4;
        c.AMinx(1) = 0;
        RunPass();
        EXPECT_EQ(c.Ucl(2, 0), 15);
        EXPECT_EQ(c.Lcl(2, 0), 8);
        EXPECT_EQ(c.mx(2), 14);
        EXPECT_EQ(c.Mr(2), 4);
        for (Long sg = 2; sg <= 3; ++sg) {
            for (Long g : {0, 1})
                EXPECT_FALSE(UclShown(g, sg) || CentreShown(g, sg) || LclShown(g, sg));
        }
        EXPECT_EQ(c.mx(1), 11.5);  // split 1 is unaffected
        EXPECT_TRUE(UclShown(0, 0));
        ExpectAllFinite();
    }
}

// All usable measurements of a trend split in one subgroup: no slope.
TEST_F(SubgroupChartTest, ATrendOverASingleSubgroupHasNoLimits) {
    WorkingChart& c = SubgroupChart({{10, 12}, {11, LeftOut(1)}, {9, 13}, {8, 14}});
    c.blnTrend(1) = kTrue;
    SetSplitStarts({2});
    c.AMaxx(0) = 13;
    RunPass();
    EXPECT_EQ(c.Ucl(1, 0), 14);
    EXPECT_EQ(c.LTGrad(1), 0);
    EXPECT_FALSE(CentreShown(0, 0));
    ExpectAllFinite();
}

TEST_F(SubgroupChartTest, ACarriedTrendSplitContinuesTheLine) {
    WorkingChart& c = SubgroupChart({{9, 11}, {11, 13}, {13, 15}, {0, 0}, {0, 0}});
    SetSplitStarts({3});
    c.blnTrend(1) = kTrue;
    c.NewXV(1) = kTrue;
    RunPass();
    EXPECT_EQ(c.LTGrad(2), 2);
    EXPECT_EQ(Centre(0, 4), 18);
    EXPECT_EQ(Ucl(1, 4), c.Ucl(1, 1));
}

}  // namespace
}  // namespace tallyscope::spc_tests
