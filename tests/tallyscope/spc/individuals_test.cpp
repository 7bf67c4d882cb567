// Individuals charts: moving ranges, means and medians, trends, limits with
// their clamps, the one-sigma band and the lines drawn at each point.
//
// Expected values of the made-up data sets were computed independently in
// double precision by a short python3 script from the classical formulas
// (centre ± 2.66 mean moving range, 3.267 mean moving range; with medians
// 3.14 and 3.865; least-squares trend).
#include <gtest/gtest.h>

#include "spc_test_support.h"
#include "tallyscope/spc/point_lines.h"
#include "tallyscope/spc/stat_pass.h"

namespace tallyscope::spc_tests {
namespace {

// Fixture for individuals charts. A test builds a chart, sets its flags, then calls RunPass. It
// then reads the split values from the chart and reads the lines at each point through Ucl, Centre
// and Lcl and the Shown checks. Graph 0 holds the values and graph 1 holds the moving ranges.
class IndividualsTest : public SpcTest {
  protected:
    // Returns the working chart that ValuesChart builds. Tests change its flags through this
    // reference before RunPass, so the pass sees those settings.
    WorkingChart& Individuals(const std::vector<Obs>& obs) {
        return ValuesChart(chart_type::kIndividuals, obs);
    }
};

// Ten values with sum 400.9, so the mean is 40.09. Their nine moving ranges are 2.5, 3.3, 1.9,
// 2.2, 2.5, 0.8, 2.7, 3.2 and 0.7, which sum to 19.8 and average 2.2. The medians are 40.25 for
// the values and 2.5 for the ranges.
const std::vector<Obs> kProcess = {39.0, 41.5, 38.2, 40.1, 42.3, 39.8, 40.6, 37.9, 41.1, 40.4};

// UCL is 40.09 + 2.66 × 2.2 = 45.942 and LCL is 34.238. The moving-range UCL is 3.267 × 2.2 =
// 7.1874. The one-sigma line sits a third of the way from the centre to the UCL: 40.09 + 5.852 / 3
// = 42.0407.
TEST_F(IndividualsTest, MeanMovingRangeLimits) {
    WorkingChart& c = Individuals(kProcess);
    RunPass();
    EXPECT_TRUE(NearRelative(c.mx(1), 40.09));
    EXPECT_TRUE(NearRelative(c.Mr(1), 2.2));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 45.942));
    EXPECT_TRUE(NearRelative(c.Lcl(1, 0), 34.238));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 1), 7.1874));
    EXPECT_EQ(c.Lcl(1, 1), 0);
    EXPECT_TRUE(NearRelative(c.OneSigmaAbove(1), 42.0406667));
    EXPECT_EQ(c.blnLCLForcedZero(1), kFalse);
    // With one split, the lines at all ten points are exactly the split's stored values.
    for (Long p = 0; p <= 9; ++p) {
        EXPECT_EQ(Ucl(0, p), c.Ucl(1, 0));
        EXPECT_EQ(Centre(0, p), c.mx(1));
        EXPECT_EQ(Lcl(0, p), c.Lcl(1, 0));
        EXPECT_EQ(Centre(1, p), c.Mr(1));
        EXPECT_TRUE(UclShown(0, p) && CentreShown(0, p) && LclShown(0, p));
        EXPECT_TRUE(UclShown(1, p) && CentreShown(1, p));
        EXPECT_FALSE(LclShown(1, p));  // the moving-range chart never shows an LCL
    }
    // Moving ranges at the earlier point of each pair.
    EXPECT_TRUE(NearRelative(c.RData(0), 2.5));
    // Point 8 holds |40.4 − 41.1|. The last point has no later partner, so it carries no range.
    EXPECT_TRUE(NearRelative(c.RData(8), 0.7));
    EXPECT_EQ(c.RDataI(8), kTrue);
    EXPECT_EQ(c.RDataI(9), 0);
}

// Medians give 40.25 ± 3.14 × 2.5, which is 48.1 and 32.4. The moving-range UCL is 3.865 × 2.5 =
// 9.6625.
TEST_F(IndividualsTest, MedianMovingRangeLimits) {
    WorkingChart& c = Individuals(kProcess);
    c.MedFlag = kTrue;
    RunPass();
    EXPECT_TRUE(NearRelative(c.mx(1), 40.25));
    EXPECT_TRUE(NearRelative(c.Mr(1), 2.5));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 48.1));
    EXPECT_TRUE(NearRelative(c.Lcl(1, 0), 32.4));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 1), 9.6625));
    EXPECT_EQ(c.MedFlag, kTrue);  // kept on individuals charts
}

// With the real standard deviation, the band is the centre ± 1.4098463. That is the sample
// deviation of the ten values about 40.09, used in place of a third of the limit distance.
TEST_F(IndividualsTest, RealStandardDeviationGivesTheOneSigmaBand) {
    WorkingChart& c = Individuals(kProcess);
    c.UseRealSDCapab = kTrue;
    RunPass();
    EXPECT_TRUE(NearRelative(c.OneSigmaAbove(1), 41.4998463));
    EXPECT_TRUE(NearRelative(c.OneSigmaBelow(1), 38.6801537));
}

// The gap at point 2 is skipped, so 7 pairs with 4 and the range 3 is stored at point 1. The mean
// is taken over three values (16 / 3) and Mr is (2 + 3) / 2.
TEST_F(IndividualsTest, MovingRangesSkipPointsWithoutAValue) {
    WorkingChart& c = Individuals({5, 7, Gap(), 4});
    RunPass();
    EXPECT_EQ(c.RData(0), 2);
    EXPECT_EQ(c.RData(1), 3);
    EXPECT_EQ(c.RDataI(0), kTrue);
    EXPECT_EQ(c.RDataI(1), kTrue);
    EXPECT_EQ(c.RDataI(2), 0);
    EXPECT_EQ(c.RDataI(3), 0);
    EXPECT_TRUE(NearRelative(c.mx(1), 16.0 / 3));
    EXPECT_EQ(c.Mr(1), 2.5);
}

// The value median is (2 + 8) / 2 = 5, and the ranges 8, 7, 6 have median 7.
TEST_F(IndividualsTest, MediansOfValuesAndMovingRanges) {
    WorkingChart& c = Individuals({1, 9, 2, 8});
    c.MedFlag = kTrue;
    RunPass();
    EXPECT_EQ(c.mx(1), 5);
    EXPECT_EQ(c.Mr(1), 7);  // of 8, 7, 6
}

// Split 1 uses 12, 14, 13, 15, with ranges 2, 1, 2: mean 13.5, Mr 5/3 and UCL 13.5 + 4.4333. The
// left-out 40 is in neither the mean nor the ranges. Split 2 uses 20 to 22 with ranges averaging
// 2, giving mean 21.8 and UCL 27.12.
TEST_F(IndividualsTest, SplitsHaveTheirOwnLimitsAndNoMovingRangeAcrossThem) {
    WorkingChart& c =
        Individuals({12.0, 14.0, 13.0, 15.0, Gap(), LeftOut(40), 20.0, 22.5, 21.0, 23.5, 22.0});
    SetSplitStarts({6});
    RunPass();
    EXPECT_TRUE(NearRelative(c.mx(1), 13.5));
    EXPECT_TRUE(NearRelative(c.Mr(1), 1.66666667));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 17.9333333));
    EXPECT_TRUE(NearRelative(c.Lcl(1, 0), 9.06666667));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 1), 5.445));
    EXPECT_TRUE(NearRelative(c.mx(2), 21.8));
    EXPECT_TRUE(NearRelative(c.Mr(2), 2));
    EXPECT_TRUE(NearRelative(c.Ucl(2, 0), 27.12));
    EXPECT_TRUE(NearRelative(c.Lcl(2, 0), 16.48));
    EXPECT_TRUE(NearRelative(c.Ucl(2, 1), 6.534));
    // Point 3 is followed by a gap and a left-out point, and no range crosses into split 2, so
    // points 3 to 5 have none.
    for (Long p : {3, 4, 5}) EXPECT_EQ(c.RDataI(p), 0) << p;
    // Left-out point 5 still draws split 1's lines, and point 6 starts split 2's.
    EXPECT_EQ(Ucl(0, 5), c.Ucl(1, 0));
    EXPECT_EQ(Ucl(0, 6), c.Ucl(2, 0));
}

// The centre of the trend is the mean 13.0428571 at hBar 3, the mean point index. Mr is the mean
// of |difference − slope| over the six differences, which is 0.252381. The line at point p adds (p
// − 3) × slope, so point 0 gets 13.0428571 − 2.978571 = 10.0642857.
TEST_F(IndividualsTest, LinearTrendLimitsFollowTheTrendLine) {
    WorkingChart& c = Individuals({10.0, 11.2, 11.9, 13.1, 14.2, 14.8, 16.1});
    c.blnTrend(1) = kTrue;
    RunPass();
    EXPECT_EQ(c.hBar(1), 3);
    EXPECT_TRUE(NearRelative(c.mx(1), 13.0428571));
    EXPECT_TRUE(NearRelative(c.LTGrad(1), 0.992857143));
    EXPECT_TRUE(NearRelative(c.Mr(1), 0.252380952, 1e-4));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 13.7141905));
    EXPECT_TRUE(NearRelative(Centre(0, 0), 10.0642857));
    EXPECT_TRUE(NearRelative(Ucl(0, 0), 10.735619));
    EXPECT_TRUE(NearRelative(Centre(0, 6), 16.0214286));
    EXPECT_TRUE(NearRelative(Ucl(0, 6), 16.6927619));
    EXPECT_EQ(Centre(1, 0), c.Mr(1));  // the moving-range lines stay flat
    EXPECT_EQ(Centre(1, 6), c.Mr(1));
}

// Differences of exactly 1 minus the slope 1 leave every de-trended range at 0. Those zeros lie
// below the preset graph-1 minimum of 1, which is lowered to 0. The maximum of 5 already covers
// them.
TEST_F(IndividualsTest, TrendOfAStraightLineHasNoMovingRange) {
    WorkingChart& c = Individuals({1, 2, 3, 4});
    c.blnTrend(1) = kTrue;
    c.AMaxx(1) = 5;
    c.AMinx(1) = 1;
    RunPass();
    EXPECT_EQ(c.hBar(1), 1.5);
    EXPECT_EQ(c.mx(1), 2.5);
    EXPECT_EQ(c.LTGrad(1), 1);
    EXPECT_EQ(c.Mr(1), 0);
    for (Long p = 0; p <= 2; ++p) EXPECT_EQ(c.RData(p), 0);
    EXPECT_EQ(c.AMinx(1), 0);  // de-trended moving ranges widen graph 1
    EXPECT_EQ(c.AMaxx(1), 5);
}

// The lines of a trend split drawn from its split values: mx 10 at hBar 5,
// slope 0.5, UCL 15.32; at point 7 the UCL line is 16.32 and the centre 11.
TEST_F(IndividualsTest, TrendLineValuesAtAPoint) {
    // FillPointLines is run without RunPass, from split values and pass fields set by hand. At
    // point 7 the LCL is 4.68 + 2 × 0.5 = 5.68, and at point 0 the UCL is 15.32 − 5 × 0.5 = 12.82.
    WorkingChart& c = Individuals(std::vector<Obs>(11, Obs(10)));
    c.mx(1) = 10;
    c.hBar(1) = 5;
    c.LTGrad(1) = 0.5f;
    c.Ucl(1, 0) = 15.32f;
    c.Lcl(1, 0) = 4.68f;
    c.Mr(1) = 2;
    c.Ucl(1, 1) = 6.534f;
    StatPass pass = MakeStatPass(c);
    pass.intUsableInSplit(1) = 11;
    pass.intSplit = 1;
    pass.intFirstPoint = 0;
    pass.intLastPoint = 10;
    FillPointLines(c, pass);
    EXPECT_TRUE(NearRelative(Ucl(0, 7), 16.32));
    EXPECT_EQ(Centre(0, 7), 11);
    EXPECT_TRUE(NearRelative(Lcl(0, 7), 5.68));
    EXPECT_EQ(Centre(0, 5), 10);
    EXPECT_TRUE(NearRelative(Ucl(0, 0), 12.82));
    EXPECT_EQ(Ucl(1, 7), 6.534f);  // the moving-range lines stay flat
    EXPECT_EQ(Centre(1, 0), 2);
}

// {1, 5, 1, 5, 1} has mean 2.6 and every range 4, so the computed LCL is 2.6 − 10.64 = −8.04. It
// is raised to 0 and flagged only when NegLcl is off and no negative value is present.
TEST_F(IndividualsTest, NegativeLclIsRaisedUnlessNegativeValuesExist) {
    struct Case {
        std::vector<Obs> values;
        Integer negLcl;
        bool forced;
    };
    const Case cases[] = {
        {{1, 5, 1, 5, 1}, 0, true},
        {{1, 5, 1, 5, 1}, kTrue, false},
        {{1, 5, 1, 5, 1, LeftOut(-2)}, 0, false},  // a left-out negative value counts
        {{1, 5, 1, 5, 1, {-2, 0}}, 0, true},       // a number without a value does not
    };
    for (const Case& t : cases) {
        WorkingChart& c = Individuals(t.values);
        c.NegLcl = t.negLcl;
        RunPass();
        EXPECT_EQ(IsTrue(c.blnLCLForcedZero(1)), t.forced);
        if (t.forced) {
            EXPECT_EQ(c.Lcl(1, 0), 0);
            EXPECT_TRUE(LclShown(0, 0));
        } else {
            EXPECT_TRUE(NearRelative(c.Lcl(1, 0), 2.6 - 2.66 * 4));
            EXPECT_TRUE(LclShown(0, 0));
        }
    }
}

// The LCL is still forced to 0 and flagged, but blnIgnoreLCL0 hides the line at every point.
TEST_F(IndividualsTest, AForcedLclIsHiddenWhenTheChartIgnoresIt) {
    WorkingChart& c = Individuals({1, 5, 1, 5, 1});
    c.blnIgnoreLCL0 = kTrue;
    RunPass();
    EXPECT_EQ(c.blnLCLForcedZero(1), kTrue);
    for (Long p = 0; p <= 4; ++p) EXPECT_FALSE(LclShown(0, p));
}

// The mean is 97.4 and Mr is 3.5, so the UCL of 106.71 is clamped to 100 and flagged. The
// one-sigma line is then taken from the clamped UCL: 97.4 + 2.6 / 3.
TEST_F(IndividualsTest, PercentagesAreHeldBetween0And100) {
    WorkingChart& c = Individuals({95, 99, 96, 100, 97});
    c.Percent = kTrue;
    c.NegLcl = kTrue;  // percentages never show negative lines
    RunPass();
    EXPECT_EQ(c.Ucl(1, 0), 100);
    EXPECT_EQ(c.blnUCLForced100(1), kTrue);
    EXPECT_TRUE(NearRelative(c.OneSigmaAbove(1), 97.4 + (100 - 97.4) / 3));
}

// The slope is 3, so the trend centre reaches 102 at point 4. Only that point's centre line is
// hidden, and the split's UCL is not clamped.
TEST_F(IndividualsTest, PercentageTrendLinesAbove100AreHiddenThere) {
    WorkingChart& c = Individuals({90, 93, 96, 99, 102});
    c.Percent = kTrue;
    c.blnTrend(1) = kTrue;
    RunPass();
    EXPECT_EQ(c.blnUCLForced100(1), kFalse);  // no clamp with a trend
    EXPECT_TRUE(CentreShown(0, 0));
    EXPECT_FALSE(CentreShown(0, 4));  // the trend line is at 102 there
}

// Splits are points 0-1, 2-3 and 4. Split 1 has one usable value (4), because 8 is left out. Split
// 3 holds only a gap.
TEST_F(IndividualsTest, FewUsablePointsHideTheLines) {
    WorkingChart& c = Individuals({4, LeftOut(8), 6, Gap(), Gap()});
    SetSplitStarts({2, 4});
    RunPass();
    // Split 1 has one usable point: only the centre lines.
    EXPECT_TRUE(CentreShown(0, 0) && CentreShown(1, 0));
    EXPECT_FALSE(UclShown(0, 0) || LclShown(0, 0) || UclShown(1, 0));
    EXPECT_EQ(c.mx(1), 4);
    // Split 3 has none: no line at all.
    EXPECT_FALSE(CentreShown(0, 4) || UclShown(0, 4) || CentreShown(1, 4));
}

// Splits are points 0-3, 4-6 and 7-8. NewXV(2) makes split 3 copy every value of split 2, whose
// mean is (30 + 40 + 35) / 3. Points 7 and 8 therefore draw the same lines as point 4.
TEST_F(IndividualsTest, ACarriedSplitTakesTheLimitsOfTheSplitBefore) {
    WorkingChart& c = Individuals({10, 12, 11, 13, 30, 40, 35, 45, 50});
    SetSplitStarts({4, 7});
    c.NewXV(2) = kTrue;  // split 3 carries on split 2
    RunPass();
    EXPECT_EQ(c.Ucl(3, 0), c.Ucl(2, 0));
    EXPECT_EQ(c.Lcl(3, 1), c.Lcl(2, 1));
    EXPECT_EQ(c.mx(3), c.mx(2));
    EXPECT_EQ(c.Mr(3), c.Mr(2));
    EXPECT_EQ(c.OneSigmaAbove(3), c.OneSigmaAbove(2));
    EXPECT_EQ(c.blnLCLForcedZero(3), c.blnLCLForcedZero(2));
    for (Long p : {7, 8}) {
        for (Long g : {0, 1}) {
            EXPECT_EQ(Ucl(g, p), Ucl(g, 4));
            EXPECT_EQ(Centre(g, p), Centre(g, 4));
            EXPECT_EQ(Lcl(g, p), Lcl(g, 4));
            EXPECT_EQ(LclShown(g, p), LclShown(g, 4));
        }
    }
    EXPECT_TRUE(NearRelative(c.mx(2), 35));
}

// Split 1 (10 to 13) gives hBar 1.5, mean 11.5 and slope 1, which split 2 reuses. The de-trended
// ranges are 15 − 14 − 1 = 0 at point 4 and 16.5 − 15 − 1 = 0.5 at point 5.
TEST_F(IndividualsTest, ACarriedTrendContinuesThroughTheNextSplit) {
    WorkingChart& c = Individuals({10, 11, 12, 13, 14, 15, 16.5});
    SetSplitStarts({4});
    c.blnTrend(1) = kTrue;
    c.NewXV(1) = kTrue;
    RunPass();
    EXPECT_EQ(c.LTGrad(2), c.LTGrad(1));
    EXPECT_EQ(c.hBar(2), c.hBar(1));
    EXPECT_TRUE(NearRelative(Centre(0, 6), 16));  // 11.5 + (6 - 1.5) x 1
    EXPECT_TRUE(NearRelative(Centre(0, 4), 14));
    // Moving ranges of the carried split are de-trended with the slope.
    EXPECT_EQ(c.RData(4), 0);
    EXPECT_TRUE(NearRelative(c.RData(5), 0.5));
}

// Index 0 of the manual arrays gives graph 0's lines and index 1 gives graph 1's, so Mr becomes
// ManualMx(1). The one-sigma lines are 14 ± (20 − 14) / 3.
TEST_F(IndividualsTest, ManualLimitsOnTheFirstSplit) {
    WorkingChart& c = Individuals({10, 12, 11, 13, 30, 40, 35});
    SetSplitStarts({4});
    c.ManualLim = kTrue;
    c.ManualUcl(0) = 20;
    c.ManualMx(0) = 14;
    c.ManualLcl(0) = 8;
    c.ManualUcl(1) = 5;
    c.ManualMx(1) = 2;
    c.ManualLcl(1) = 0;
    c.blnTrend(1) = kTrue;
    RunPass();
    // Exactly one exclamation message is raised, and the trend flag of split 1 is cleared.
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Messages().Messages()[0].prompt,
              "Can not have both manual limits and trend on the first split - removing trend "
              "option.");
    EXPECT_EQ(Messages().Messages()[0].buttons, platform::message_box::kExclamation);
    EXPECT_EQ(c.blnTrend(1), kFalse);
    EXPECT_EQ(c.Ucl(1, 0), 20);
    EXPECT_EQ(c.mx(1), 14);
    EXPECT_EQ(c.Mr(1), 2);
    EXPECT_EQ(c.OneSigmaAbove(1), 16);
    EXPECT_EQ(c.OneSigmaBelow(1), 12);
    for (Long p = 0; p <= 3; ++p) {
        EXPECT_EQ(Ucl(0, p), 20);
        EXPECT_EQ(Centre(0, p), 14);
        EXPECT_EQ(Lcl(0, p), 8);
        EXPECT_EQ(Ucl(1, p), 5);
        EXPECT_EQ(Centre(1, p), 2);
    }
    EXPECT_TRUE(NearRelative(c.mx(2), 35));  // later splits compute their own
}

}  // namespace
}  // namespace tallyscope::spc_tests
