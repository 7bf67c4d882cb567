// The frame of the statistics pass: its set-up, run and CuSum charts, the
// old linear-trend type, splits without limits, carried splits, and the
// errors that fail a chart whose content cannot be computed.
#include <gtest/gtest.h>

#include <cmath>

#include "spc_test_support.h"
#include "support/runtime_errors.h"
#include "tallyscope/spc/rescale.h"

namespace tallyscope::spc_tests {
namespace {

using test_support::ErrorOf;

// Fixture with nothing of its own: each test builds charts with the SpcTest helpers, runs the pass
// with RunPass and reads results back from the chart it was handed.
class ValueStatTest : public SpcTest {};

// The case table fixes which chart types keep MedFlag and blnTrend: run keeps only the median,
// individuals keep both, and count, linear trend, CuSum and type 10 clear both, as the proportion
// chart after the loop does.
TEST_F(ValueStatTest, MediansAndTrendsAreClearedWhereTheChartTypeHasNone) {
    struct Case {
        Integer ctype;
        bool keepsMedian;
        bool keepsTrend;
    };
    const Case cases[] = {
        {chart_type::kRun, true, false},    {chart_type::kIndividuals, true, true},
        {chart_type::kCount, false, false}, {chart_type::kLinearTrend, false, false},
        {chart_type::kCusum, false, false}, {10, false, false},
    };
    for (const Case& t : cases) {
        WorkingChart& c = ValuesChart(t.ctype, {1, 2, 3, 4});
        c.MedFlag = kTrue;
        // Indices 1 and 50 are both set, so the check shows clearing reaches beyond the first
        // entry.
        c.blnTrend(1) = kTrue;
        c.blnTrend(50) = kTrue;
        RunPass();
        EXPECT_EQ(IsTrue(c.MedFlag), t.keepsMedian) << t.ctype;
        EXPECT_EQ(IsTrue(c.blnTrend(1)), t.keepsTrend) << t.ctype;
        EXPECT_EQ(IsTrue(c.blnTrend(50)), t.keepsTrend) << t.ctype;
    }
    WorkingChart& p = ProportionChart({10, 10}, {1, 2});
    p.MedFlag = kTrue;
    p.blnTrend(1) = kTrue;
    RunPass();
    EXPECT_EQ(p.MedFlag, kFalse);
    EXPECT_EQ(p.blnTrend(1), kFalse);
}

TEST_F(ValueStatTest, EveryPassMarksTheStatisticsCalculated) {
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, {1, 2, 3});
    // GVMax, NewXV(0) and hBar(50) start away from what the pass leaves, so each check proves the
    // pass wrote them: with three values GVMax ends at 2, and the carry flag and hBar(50) return
    // to zero.
    c.GVMax = 0;
    c.NewXV(0) = kTrue;
    c.hBar(50) = 3;
    RunPass();
    EXPECT_EQ(c.blnStatsCalculated, kTrue);
    EXPECT_EQ(c.GVMax, 2);
    EXPECT_EQ(c.NewXV(0), kFalse);
    EXPECT_EQ(c.hBar(50), 0);
}

TEST_F(ValueStatTest, RunChartLimitsLieOutsideTheDataAndAreHidden) {
    // Values 3, 7, 5 then two gaps, split at point 3: the first split's centre is 5, and the
    // limits 8 and 2 sit one above 7 and one below 3.
    WorkingChart& c = ValuesChart(chart_type::kRun, {3, 7, 5, Gap(), Gap()});
    SetSplitStarts({3});
    RunPass();
    EXPECT_EQ(c.Ucl(1, 0), 8);
    EXPECT_EQ(c.Lcl(1, 0), 2);
    EXPECT_EQ(c.mx(1), 5);
    for (Long p = 0; p <= 2; ++p) {
        EXPECT_FALSE(UclShown(0, p) || LclShown(0, p));
        EXPECT_TRUE(CentreShown(0, p));
        EXPECT_EQ(Centre(0, p), 5);
    }
    // A split without usable points shows no centre line either.
    EXPECT_FALSE(CentreShown(0, 3) || CentreShown(1, 4));
}

TEST_F(ValueStatTest, CusumCentresFromTheCumulativeSumsOfEachSplit) {
    // Target 10: sums 0, 2, 3, 2, 5 (by python3: 10 + (5 - 0) / 4 = 11.25).
    WorkingChart& c = CusumChart({10, 12, 11, 9, 13}, 10);
    RunPass();
    EXPECT_EQ(c.mx(1), 11.25);
    EXPECT_EQ(c.Ucl(1, 0), 14);
    for (Long p = 0; p <= 4; ++p)
        EXPECT_FALSE(UclShown(0, p) || CentreShown(0, p) || LclShown(0, p));

    // Point 0 is left out, so the first split runs over points 1 to 3: 10 + (3 - 0) / 2 = 11.5,
    // and the second over points 4 to 6: 10 + (11 - 2) / 2 = 14.5; each split uses its own first
    // and last cumulative sums.
    WorkingChart& d = CusumChart({LeftOut(4), 10, 12, 11, 9, 13, 16}, 10);
    SetSplitStarts({4});
    RunPass();
    EXPECT_EQ(d.mx(1), 11.5);  // sums 0 at point 1, 3 at point 3
    EXPECT_EQ(d.mx(2), 14.5);  // sums 2, 5, 11 at points 4 to 6
}

TEST_F(ValueStatTest, TheOldLinearTrendTypeHidesItsLinesAndSaysSo) {
    WorkingChart& c = ValuesChart(chart_type::kLinearTrend, {1, 3, 2, 4, 6, 5});
    SetSplitStarts({3});
    RunPass();
    // The split at point 3 makes two splits, hence two messages.
    ASSERT_EQ(Messages().Messages().size(), 2u);  // once per split
    EXPECT_EQ(Messages().Messages()[0].prompt,
              "Error, linear trend should be single measure with trend (1)");
    EXPECT_EQ(Messages().Messages()[0].buttons, platform::message_box::kExclamation);
    // Limits are still computed: centre 2 is the mean of 1, 3, 2 and the moving ranges 2 and 1
    // average 1.5.
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 2 + 2.66 * 1.5));
    EXPECT_TRUE(NearRelative(c.Lcl(1, 0), 2 - 2.66 * 1.5));
    for (Long p = 0; p <= 5; ++p)
        EXPECT_FALSE(UclShown(0, p) || CentreShown(0, p) || LclShown(0, p));
}

TEST_F(ValueStatTest, ASplitWithoutLimitsOfAnyType) {
    // The same split layout runs for individuals, count and type 20, so hiding a split's lines
    // does not depend on chart type.
    for (Integer ctype : {chart_type::kIndividuals, chart_type::kCount, Integer{20}}) {
        WorkingChart& c = ValuesChart(ctype, {4, 6, 5, 8, 9, 7, 9});
        SetSplitStarts({3, 5});
        c.SplitNone(1) = kTrue;  // split 2
        c.NewXV(2) = kTrue;      // split 3 carries split 2: no limits either
        c.AMaxx(1) = 3;
        c.AMinx(1) = 1;
        RunPass();
        SCOPED_TRACE(ctype);
        EXPECT_EQ(c.Ucl(2, 0), 10);
        EXPECT_EQ(c.Lcl(2, 0), 3);
        EXPECT_EQ(c.mx(2), 9);
        EXPECT_EQ(c.Ucl(2, 1), 4);
        EXPECT_EQ(c.Mr(2), 3);
        EXPECT_EQ(c.OneSigmaAbove(2), 9);
        for (Long p = 3; p <= 6; ++p) {
            for (Long g : {0, 1}) {
                EXPECT_FALSE(UclShown(g, p) || CentreShown(g, p) || LclShown(g, p)) << p;
            }
        }
        // The first split is untouched and keeps its centre, the mean of 4, 6, 5.
        EXPECT_TRUE(CentreShown(0, 0));
        EXPECT_EQ(c.mx(1), 5);
    }
}

TEST_F(ValueStatTest, UnknownChartTypesGetNoLimits) {
    // A type the pass does not know leaves Ucl at its planted 42 yet still marks the statistics
    // calculated.
    WorkingChart& c = ValuesChart(-8, {1, 2, 3});
    c.Ucl(1, 0) = 42;
    RunPass();
    EXPECT_EQ(c.Ucl(1, 0), 42);
    EXPECT_EQ(c.blnStatsCalculated, kTrue);
}

TEST_F(ValueStatTest, MoreThan50SplitsIsASubscriptError) {
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, std::vector<Obs>(60, Obs(1)));
    // SplitP of 51 runs past the 50 splits and raises error 9, the same code as an out-of-table
    // subgroup size.
    c.SplitP = 51;
    EXPECT_EQ(ErrorOf([this] { RunPass(); }), 9);
}

// Content the engine cannot compute fails the chart with the runtime error
// and leaves no NaN or infinity behind.
TEST_F(ValueStatTest, UncomputableContentFailsWithTheRuntimeError) {
    // 3e38 + 3.2e38 exceeds the largest Single, about 3.4e38, so the sum itself overflows.
    ValuesChart(chart_type::kIndividuals, {3e38, 3.2e38});
    EXPECT_EQ(ErrorOf([this] { RunPass(); }), 6) << "a sum too large for a Single";
    ValuesChart(chart_type::kIndividuals, {1e38, 3.3e38});
    EXPECT_EQ(ErrorOf([this] { RunPass(); }), 6) << "a limit too large for a Single";
    EXPECT_TRUE(std::isfinite(C().Ucl(1, 0)));
    ValuesChart(chart_type::kCount, {-4, -2});
    EXPECT_EQ(ErrorOf([this] { RunPass(); }), 5) << "a negative mean count";
    EXPECT_TRUE(std::isfinite(C().Ucl(1, 0)));
    ProportionChart({10, 10}, {15, 15});
    EXPECT_EQ(ErrorOf([this] { RunPass(); }), 5) << "a mean proportion above 1";
    WorkingChart& p = ProportionChart({10, 10}, {1, 2});
    // With blnWavypuChart set, XData(1) is taken as a sample size, and -5 raises error 5.
    p.blnWavypuChart = kTrue;
    p.XData(1) = -5;
    EXPECT_EQ(ErrorOf([this] { RunPass(); }), 5) << "a negative sample size";
}

TEST_F(ValueStatTest, RecalculatingRunsThePassAndKeepsTheGraph) {
    // Values 1, 2, 4: mean 7/3 and moving ranges 1 and 2, mean 1.5, give the expected Ucl.
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, {1, 2, 4});
    c.intGraph = 1;
    c.blnULimAuto(0) = kTrue;
    c.blnLLimAuto(0) = kFalse;
    RecalculateWithStoredScaling();
    EXPECT_EQ(c.blnStatsCalculated, kTrue);
    EXPECT_EQ(c.intGraph, 1);
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 7.0 / 3 + 2.66 * 1.5));

    c.blnStatsCalculated = kFalse;
    CheckedArray<Integer> top(0, 1);
    CheckedArray<Integer> bottom(0, 1);
    // Fitting axes to the data leaves blnStatsCalculated false, so this path does not run the
    // pass; it sets top and bottom of both graphs to 1 and keeps intGraph.
    RescaleAndRecalculate(rescale_mode::kFitAxesToData, top, bottom);
    EXPECT_EQ(c.blnStatsCalculated, kFalse);
    for (Long g : {0, 1}) {
        EXPECT_EQ(top(g), 1);
        EXPECT_EQ(bottom(g), 1);
    }
    EXPECT_EQ(c.intGraph, 1);
}

}  // namespace
}  // namespace tallyscope::spc_tests
