// Refitting the axes after the data changed: moving ranges rebuilt, the data
// range of each graph by chart type, the percentage ceiling, the three mode
// bits, and the short form that keeps the stored scaling.
#include "tallyscope/spc/rescale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "spc_test_support.h"

namespace tallyscope::spc_tests {
namespace {

class RescaleTest : public SpcTest {
  protected:
    CheckedArray<Integer> top_{0, 1};
    CheckedArray<Integer> bottom_{0, 1};

    // The last plotted point as the reader leaves it (the builders do not).
    void Rescale(Long flags, Integer mode = 0) {
        WorkingChart& c = C();
        c.GVMax = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
        for (Long g = 0; g <= 1; ++g) top_(g) = bottom_(g) = mode;
        RescaleAndRecalculate(flags, top_, bottom_);
    }
    double Top(Long g) { return C().Ulim(g) * std::pow(10.0, C().pt(g)); }
    double Bottom(Long g) { return C().Llim(g) * std::pow(10.0, C().pt(g)); }

    void Fixed(Long g, Single topMantissa, Single bottomMantissa, Single exponent) {
        WorkingChart& c = C();
        c.Ulim(g) = topMantissa;
        c.Llim(g) = bottomMantissa;
        c.pt(g) = exponent;
        c.blnULimAuto(g) = kFalse;
        c.blnLLimAuto(g) = kFalse;
    }
};

TEST_F(RescaleTest, MovingRangesAreRebuiltBetweenUsablePointsOfASplit) {
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, {5, Gap(), 8, 6, LeftOut(40), 1, 4});
    SetSplitStarts({5});
    for (Long p = 0; p <= 6; ++p) c.RDataI(p) = kTrue;  // stale flags
    Rescale(0);
    EXPECT_EQ(c.RData(0), 3);
    EXPECT_EQ(c.RDataI(0), kTrue);
    EXPECT_EQ(c.RDataI(1), 0);
    EXPECT_EQ(c.RData(2), 2);
    EXPECT_EQ(c.RDataI(2), kTrue);
    EXPECT_EQ(c.RDataI(3), 0);  // the last usable point of its split
    EXPECT_EQ(c.RDataI(4), 0);
    EXPECT_EQ(c.RData(5), 3);
    // Graph 1's range is that of the moving ranges.
    EXPECT_EQ(c.AMaxx(1), 3);
    EXPECT_EQ(c.AMinx(1), 2);
}

TEST_F(RescaleTest, TheDataRangeOfEachGraphByChartType) {
    struct Case {
        Integer ctype;
        Single max0, min0;
    };
    // Every type below: XData 1, 9, 5 (flags -1, 1, 0), GV 20, 30, 40 (PGVI
    // 0, -1, -1), RData 2i + g = 100 + i.
    const Case cases[] = {
        {chart_type::kRun, 9, 1},          {chart_type::kCount, 9, 1},
        {chart_type::kProportion, 40, 30}, {chart_type::kRate, 40, 30},
        {chart_type::kCusum, 30, 20},      {chart_type::kSubgroup, 102, 100},
    };
    for (const Case& t : cases) {
        WorkingChart& c = NewChart(t.ctype, 3);
        const Integer flags[] = {kTrue, 1, 0};
        for (Long p = 0; p <= 2; ++p) {
            c.XData(p) = static_cast<Single>(p == 0 ? 1 : p == 1 ? 9 : 5);
            c.XDataI(p) = flags[p];
            c.GV(p) = static_cast<Single>(20 + 10 * p);
            c.PGVI(p) = p == 0 ? 0 : kTrue;
            c.RDataI(p) = flags[p];
        }
        for (Long i = 0; i <= c.RData.UBound(1); ++i) c.RData(i) = static_cast<Single>(100 + i);
        c.AMaxx(1) = -7;
        Rescale(0);
        EXPECT_EQ(c.AMaxx(0), t.max0) << t.ctype;
        EXPECT_EQ(c.AMinx(0), t.min0) << t.ctype;
        // Only subgroup (and individuals) charts have a second graph.
        EXPECT_EQ(c.AMaxx(1), t.ctype == chart_type::kSubgroup ? 103 : -7) << t.ctype;
    }
}

TEST_F(RescaleTest, AGraphWithoutEntriesKeepsItsRange) {
    WorkingChart& c = ValuesChart(chart_type::kRun, {Gap(), Gap()});
    c.AMaxx(0) = 12;
    c.AMinx(0) = -3;
    Rescale(0);
    EXPECT_EQ(c.AMaxx(0), 12);
    EXPECT_EQ(c.AMinx(0), -3);
}

TEST_F(RescaleTest, FittingTakesAutomaticEndsFromTheDataAndWidensFixedOnes) {
    WorkingChart& c = ValuesChart(chart_type::kRun, {12, 97});
    c.blnULimAuto(0) = kTrue;
    c.blnLLimAuto(0) = kTrue;
    Rescale(rescale_mode::kFitAxesToData, -1);
    EXPECT_EQ(Top(0), 100);
    EXPECT_EQ(Bottom(0), 10);
    for (Long g = 0; g <= 1; ++g) {
        EXPECT_EQ(top_(g), 1);
        EXPECT_EQ(bottom_(g), 1);
    }
    // A fixed top of 50 stored as a mantissa stays above data up to 40 ...
    ValuesChart(chart_type::kRun, {10, 40});
    Fixed(0, 5000, 1000, -2);
    Rescale(rescale_mode::kFitAxesToData);
    EXPECT_EQ(Top(0), 50);
    EXPECT_EQ(Bottom(0), 10);
    // ... and is raised to data beyond it.
    ValuesChart(chart_type::kRun, {10, 60});
    Fixed(0, 5000, 1000, -2);
    Rescale(rescale_mode::kFitAxesToData);
    EXPECT_EQ(Top(0), 60);
}

TEST_F(RescaleTest, WideningMovesOnlyAutomaticEnds) {
    WorkingChart& c = ValuesChart(chart_type::kRun, {10, 60});
    Fixed(0, 5000, 1000, -2);
    Rescale(rescale_mode::kWidenAxes, 7);
    EXPECT_EQ(Top(0), 50);  // fixed: kept though data lie beyond
    EXPECT_EQ(top_(0), 7);  // the arrays are left alone
    Fixed(0, 5000, 1000, -2);
    c.blnULimAuto(0) = kTrue;
    c.blnLLimAuto(0) = kTrue;
    Rescale(rescale_mode::kWidenAxes);
    EXPECT_EQ(Top(0), 60);
    EXPECT_EQ(Bottom(0), 10);
}

TEST_F(RescaleTest, APercentageChartIsHeldAtAHundred) {
    std::vector<Obs> data{0, 40, 97};
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, data);
    c.Percent = kTrue;
    Fixed(0, 15000, 0, -2);
    c.blnLLimAuto(0) = kTrue;
    Rescale(rescale_mode::kFitAxesToData);
    EXPECT_EQ(Top(0), 100);
    EXPECT_EQ(Bottom(0), 0);
    EXPECT_EQ(c.Percent, kTrue);
    // A value beyond 100 is no percentage: the flag goes, the axis is free.
    data.emplace_back(120);
    WorkingChart& over = ValuesChart(chart_type::kIndividuals, data);
    over.Percent = kTrue;
    over.blnULimAuto(0) = kTrue;
    over.blnLLimAuto(0) = kTrue;
    Rescale(rescale_mode::kFitAxesToData);
    EXPECT_EQ(over.Percent, kFalse);
    EXPECT_GE(Top(0), 120);
}

TEST_F(RescaleTest, RecalculatingRunsThePassAndRestoresTheGraph) {
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, {10, 12, 11, 13, 12});
    c.intGraph = 1;
    c.blnStatsCalculated = kFalse;
    Rescale(rescale_mode::kRecalculate);
    EXPECT_EQ(c.blnStatsCalculated, kTrue);
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 11.6 + 2.66 * 1.5));
    EXPECT_EQ(c.intGraph, 1);
    EXPECT_EQ(top_(0), 0);
}

TEST_F(RescaleTest, StoredScalingKeepsFixedEndsAndFollowsAutomaticOnes) {
    WorkingChart& c = ValuesChart(chart_type::kRun, {100, 400});
    Fixed(0, 5, 0, 2);  // 500 and 0
    RecalculateWithStoredScaling();
    EXPECT_EQ(Top(0), 500);
    EXPECT_EQ(Bottom(0), 0);
    ValuesChart(chart_type::kRun, {100, 400});
    Fixed(0, 5, 0, 2);
    c.blnULimAuto(0) = kTrue;
    c.blnLLimAuto(0) = kTrue;
    RecalculateWithStoredScaling();
    EXPECT_EQ(Top(0), 400);
    EXPECT_EQ(Bottom(0), 100);
}

}  // namespace
}  // namespace tallyscope::spc_tests
