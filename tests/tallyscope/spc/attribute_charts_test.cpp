// Defectives (np), count (c), p and u charts: centres, limits with their caps
// and floors, wavy limits and the defectives chart's fall-back to a run chart.
//
// Expected values of the made-up data sets were computed independently in
// double precision by a short python3 script from the classical formulas
// (np: mean ± 3 √((1 - mean/n) mean); c: mean ± 3 √mean; p: p̄ ± 3 √(p̄(1 - p̄)/n)
// with the mean sample size or the point's own; u: ū ± 3 √(ū/n)).
#include <gtest/gtest.h>

#include "platform/stores/settings.h"
#include "spc_test_support.h"

namespace tallyscope::spc_tests {
namespace {

class AttributeChartsTest : public SpcTest {};

// Sample size 50, mean 28 / 8 = 3.5. UCL = 3.5 + 3√((1 - 3.5/50) × 3.5) = 3.5 + 3 × 1.8042 ≈
// 8.912. The negative LCL is raised to 0, and blnIgnoreLCL0 then hides it.
TEST_F(AttributeChartsTest, DefectivesLimitsWithTheLclRaised) {
    WorkingChart& c = ValuesChart(50, {3, 5, 2, 4, 6, 1, 3, 4});
    c.blnIgnoreLCL0 = kTrue;
    RunPass();
    EXPECT_EQ(c.mx(1), 3.5);
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 8.91248557));
    EXPECT_EQ(c.Lcl(1, 0), 0);
    EXPECT_EQ(c.blnLCLForcedZero(1), kTrue);
    EXPECT_EQ(c.blnUCLForced100(1), kFalse);
    for (Long p = 0; p <= 7; ++p) {
        EXPECT_EQ(Ucl(0, p), c.Ucl(1, 0));
        EXPECT_EQ(Centre(0, p), 3.5);
        EXPECT_TRUE(UclShown(0, p) && CentreShown(0, p));
        EXPECT_FALSE(LclShown(0, p));  // hidden at the first point, so on the whole split
    }
}

// A mean equal to the sample size makes the root 0, so both limits are 5. CType stays 5 and no
// message is shown.
TEST_F(AttributeChartsTest, DefectivesMeanEqualToTheSampleSizeIsComputed) {
    WorkingChart& c = ValuesChart(5, {5, 5, 5});
    RunPass();
    EXPECT_EQ(c.Ucl(1, 0), 5);
    EXPECT_EQ(c.Lcl(1, 0), 5);
    EXPECT_EQ(c.blnUCLForced100(1), kFalse);
    EXPECT_EQ(c.CType, 5);
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(AttributeChartsTest, DefectivesMeanAboveTheSampleSizeTurnsIntoARunChart) {
    // Splits start at points 3 and 5. Split 1 (points 0-2) has mean 5/3, within the sample size,
    // while split 2 (points 3-4) has mean 5.01, above it.
    WorkingChart& c = ValuesChart(5, {1, 2, 2, 5.01f, 5.01f, 5.01f, 5.01f});
    SetSplitStarts({3, 5});
    c.AMaxx(0) = 5.01f;
    c.AMinx(0) = 1;
    for (Long p = 5; p <= 6; ++p) c.PointStatsblnCentreVisible(0, p) = kTrue;
    RunPass();
    // The split whose mean exceeds 5 switches the whole chart to a run chart, with one exclamation
    // message.
    EXPECT_EQ(c.CType, chart_type::kRun);
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Messages().Messages()[0].prompt,
              "Incorrect sample size for Defectives distribution. Treating data as run chart.");
    EXPECT_EQ(Messages().Messages()[0].buttons, platform::message_box::kExclamation);
    for (Long s = 1; s <= 3; ++s) {
        // Every split gets UCL 6.01, one above the AMaxx of 5.01 set above, and LCL 0.
        EXPECT_TRUE(NearRelative(c.Ucl(s, 0), 6.01));
        EXPECT_EQ(c.Lcl(s, 0), 0);
    }
    for (Long p = 3; p <= 4; ++p) {
        // Split 2's points keep only their centre line.
        EXPECT_FALSE(UclShown(0, p) || LclShown(0, p));
        EXPECT_TRUE(CentreShown(0, p));
        EXPECT_TRUE(NearRelative(Ucl(0, p), 6.01));
    }
    // Split 1 kept its lines, split 3 was never reached.
    EXPECT_TRUE(UclShown(0, 0));
    EXPECT_TRUE(CentreShown(0, 5));
    EXPECT_EQ(c.blnStatsCalculated, kTrue);
}

TEST_F(AttributeChartsTest, CountLimitsAreNeverCapped) {
    struct Case {
        std::vector<Obs> counts;
        double mx, ucl, lcl;
        bool forced;
    };
    const Case cases[] = {
        {{7, 3, 5, 9, 4, 6}, 5.66666667, 12.8080951, 0, true},
        {{20, 25, 18, 22}, 21.25, 35.0793167, 7.42068331, false},
        {{900, 1100}, 1000, 1094.86833, 905.131670, false},
    };
    for (const Case& t : cases) {
        WorkingChart& c = ValuesChart(chart_type::kCount, t.counts);
        RunPass();
        EXPECT_TRUE(NearRelative(c.mx(1), t.mx));
        EXPECT_TRUE(NearRelative(c.Ucl(1, 0), t.ucl));
        EXPECT_TRUE(NearRelative(c.Lcl(1, 0), t.lcl));
        EXPECT_EQ(IsTrue(c.blnLCLForcedZero(1)), t.forced);
        EXPECT_EQ(c.blnUCLForced100(1), kFalse);
    }
}

// p chart: 45 defective of 510 over five samples.
const std::vector<double> kSizes = {100, 120, 80, 100, 110};
// 45 defectives: p̄ = 45/510 ≈ 0.0882.
const std::vector<double> kCounts = {8, 12, 6, 9, 10};

TEST_F(AttributeChartsTest, ProportionLimitsFromTheMeanSampleSize) {
    WorkingChart& c = ProportionChart(kSizes, kCounts);
    RunPass();
    EXPECT_EQ(c.mx(1), 102);
    EXPECT_TRUE(NearRelative(c.Mr(1), 0.0882352941));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 0.172487974));
    // UCL = 0.0882 + 3√(0.0882 × 0.9118 / 102) ≈ 0.1725. The LCL of about 0.004 is checked to a
    // looser tolerance.
    EXPECT_TRUE(NearRelative(c.Lcl(1, 0), 0.00398261377, 1e-4));
    for (Long p = 0; p <= 4; ++p) {
        EXPECT_EQ(Ucl(0, p), c.Ucl(1, 0));
        EXPECT_EQ(Lcl(0, p), c.Lcl(1, 0));
        EXPECT_EQ(Centre(0, p), c.Mr(1));  // the p chart's centre line is Mr
        EXPECT_TRUE(UclShown(0, p) && LclShown(0, p) && CentreShown(0, p));
    }
}

TEST_F(AttributeChartsTest, WavyLimitsAtEveryPoint) {
    WorkingChart& c = ProportionChart(kSizes, kCounts);
    c.blnWavypuChart = kTrue;
    c.blnIgnoreLCL0 = kTrue;
    RunPass();
    // Each point uses its own sample size. At n = 80 the LCL would be about -0.007, so it is
    // raised to 0.
    const double ucl[] = {0.17332633, 0.165912427, 0.183369965, 0.17332633, 0.169366414};
    const double lcl[] = {0.00314425799, 0.0105581609, 0, 0.00314425799, 0.00710417449};
    for (Long p = 0; p <= 4; ++p) {
        EXPECT_TRUE(NearRelative(Ucl(0, p), ucl[p])) << p;
        EXPECT_TRUE(NearRelative(Lcl(0, p), lcl[p], 1e-4)) << p;
    }
    EXPECT_FALSE(LclShown(0, 2));  // raised to 0 at that point, and ignored
    EXPECT_TRUE(LclShown(0, 1));
    EXPECT_EQ(c.blnLCLForcedZero(1), kFalse);  // the split's flag is not touched
}

// At the tolerance in effect, n = 80 and n = 120 are 20 % off the mean and keep the split limits.
// Point 3's own UCL is computed from n = 79.
TEST_F(AttributeChartsTest, WavyLimitsOnlyOutsideTheTolerance) {
    // Mean sample size 100: 80 and 120 keep the split limits, 79 and 121 do not.
    WorkingChart& c = ProportionChart({100, 80, 120, 79, 121, 100}, {10, 8, 12, 8, 12, 10});
    c.blnWavypuChart = kTrue;
    c.blnWavyOnlyWhenNeeded = kTrue;
    RunPass();
    ASSERT_EQ(c.mx(1), 100);
    const bool own[] = {false, false, false, true, true, false};
    for (Long p = 0; p <= 5; ++p) EXPECT_EQ(Ucl(0, p) != c.Ucl(1, 0), own[p]) << p;
    EXPECT_TRUE(NearRelative(Ucl(0, 3), 0.1 + 3 * std::sqrt(0.09 / 79)));
}

TEST_F(AttributeChartsTest, TheToleranceComesFromTheSettings) {
    // The setting text "50 percent" is read as 50. The mean size is 260 / 3 ≈ 86.7, and 60 lies
    // about 31 % below it.
    platform::SaveSetting("Kelvane", "StartUp", "sngWavyTolerancePercentage", "50 percent");
    WorkingChart& c = ProportionChart({100, 60, 100}, {10, 6, 10});
    c.blnWavypuChart = kTrue;
    c.blnWavyOnlyWhenNeeded = kTrue;
    RunPass();
    EXPECT_EQ(Ucl(0, 1), c.Ucl(1, 0));  // 60 lies within 50 % of 86.7
    platform::SaveSetting("Kelvane", "StartUp", "sngWavyTolerancePercentage", "20");
    RunPass();
    EXPECT_NE(Ucl(0, 1), c.Ucl(1, 0));  // 60 lies outside 20 %
    // 100 lies about 15 % above 86.7, within 20 %, so it keeps the split limit.
    EXPECT_EQ(Ucl(0, 2), c.Ucl(1, 0));
}

TEST_F(AttributeChartsTest, PointsWithoutOwnLimitsWhereTheyHaveNoData) {
    struct Case {
        Flag onlyWhenNeeded;
        bool limitsAtPoint1;
    };
    // Point 1 is plotted but left out of the statistics.
    for (const Case& t : {Case{kFalse, false}, Case{kTrue, true}}) {
        WorkingChart& c = ProportionChart({100, 100, 100, 100}, {10, 12, 8, 10});
        c.PGVI(1) = 1;
        c.blnWavypuChart = kTrue;
        c.blnWavyOnlyWhenNeeded = t.onlyWhenNeeded;
        RunPass();
        // With wavy limits at every point, the point left out of the statistics shows no limits
        // and holds UCL 1 and LCL 0. With wavy limits only when needed, it shows the split limits.
        EXPECT_EQ(UclShown(0, 1), t.limitsAtPoint1);
        EXPECT_EQ(LclShown(0, 1), t.limitsAtPoint1);
        if (!t.limitsAtPoint1) {
            EXPECT_EQ(Ucl(0, 1), 1);
            EXPECT_EQ(Lcl(0, 1), 0);
        }
    }
}

TEST_F(AttributeChartsTest, CentresOfPAndUCharts) {
    // u: counts 2 and 4 on 10 and 30 units; p: samples of 10 and 30 with 1 and 3 defective.
    WorkingChart& u = RateChart({2, 4}, {10, 30});
    RunPass();
    // For u, mx is the rate 6/40 = 0.15 and Mr is the mean units 20. For p, the roles are swapped:
    // mx is the mean size and Mr is p̄ = 4/40.
    EXPECT_TRUE(NearRelative(u.mx(1), 0.15));
    EXPECT_EQ(u.Mr(1), 20);
    WorkingChart& p = ProportionChart({10, 30}, {1, 3});
    RunPass();
    EXPECT_EQ(p.mx(1), 20);
    EXPECT_TRUE(NearRelative(p.Mr(1), 0.1));
}

TEST_F(AttributeChartsTest, ProportionCapAndFloor) {
    // p̄ 0.5 at n = 1 gives 0.5 ± 1.5. The UCL of 2 is capped at 1 and the LCL of -1 is floored at
    // 0, setting both flags.
    WorkingChart& c = ProportionChart({1, 1}, {0, 1});
    RunPass();
    EXPECT_EQ(c.Mr(1), 0.5);
    EXPECT_EQ(c.Ucl(1, 0), 1);
    EXPECT_EQ(c.Lcl(1, 0), 0);
    EXPECT_EQ(c.blnUCLForced100(1), kTrue);
    EXPECT_EQ(c.blnLCLForcedZero(1), kTrue);
}

TEST_F(AttributeChartsTest, ProportionWithoutSampleSizesHasNoLimits) {
    WorkingChart& c = ProportionChart({10, 10, 10}, {1, 2, 1});
    // With every sample size excluded the mean size is 0. No limits are computed, and the preset
    // UCL of 0.7 is left as it was.
    for (Long p = 0; p <= 2; ++p) c.XDataI(p) = 1;  // sample sizes left out of the mean
    c.Ucl(1, 0) = 0.7f;
    RunPass();
    EXPECT_EQ(c.mx(1), 0);
    for (Long p = 0; p <= 2; ++p) {
        EXPECT_FALSE(UclShown(0, p) || LclShown(0, p));
        EXPECT_TRUE(CentreShown(0, p));
    }
    EXPECT_EQ(c.Ucl(1, 0), 0.7f);
}

TEST_F(AttributeChartsTest, RateLimitsAndWavyRateLimits) {
    const std::vector<double> counts = {12, 15, 9, 20};
    const std::vector<double> units = {10, 12, 8, 15};
    WorkingChart& c = RateChart(counts, units);
    RunPass();
    // 56 counts over 45 units: ū ≈ 1.2444 and mean units 11.25. UCL = 1.2444 + 3√(1.2444 / 11.25)
    // ≈ 2.242.
    EXPECT_TRUE(NearRelative(c.mx(1), 1.24444444));
    EXPECT_EQ(c.Mr(1), 11.25);
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 2.24221975));
    EXPECT_TRUE(NearRelative(c.Lcl(1, 0), 0.246669141));
    EXPECT_EQ(Centre(0, 0), c.mx(1));

    c.blnWavypuChart = kTrue;
    RunPass();
    // At point 0 with 10 units, 1.2444 + 3√0.12444 ≈ 2.303.
    const double ucl[] = {2.30274497, 2.21053623, 2.4276604, 2.1085432};
    const double lcl[] = {0.18614392, 0.278352661, 0.0612284878, 0.380345685};
    for (Long p = 0; p <= 3; ++p) {
        EXPECT_TRUE(NearRelative(Ucl(0, p), ucl[p])) << p;
        EXPECT_TRUE(NearRelative(Lcl(0, p), lcl[p], 1e-4)) << p;
    }
}

TEST_F(AttributeChartsTest, RateUclIsNeverCapped) {
    WorkingChart& c = RateChart({4, 4}, {1, 1});
    c.blnIgnoreLCL0 = kTrue;
    RunPass();
    // ū = 4 at one unit gives 4 ± 6. The UCL of 10 is not capped, and the LCL of -2 is floored and
    // then hidden.
    EXPECT_EQ(c.Ucl(1, 0), 10);
    EXPECT_EQ(c.Lcl(1, 0), 0);
    EXPECT_EQ(c.blnUCLForced100(1), kFalse);
    EXPECT_EQ(c.blnLCLForcedZero(1), kTrue);
    EXPECT_FALSE(LclShown(0, 1));
}

TEST_F(AttributeChartsTest, RateWithoutUnitsHasNoLimits) {
    WorkingChart& c = RateChart({4, 6}, {0, 0});
    RunPass();
    EXPECT_EQ(c.Mr(1), 0);
    // With no units, Mr is 0 and mx is the plain sum 4 + 6. No limits are shown.
    EXPECT_EQ(c.mx(1), 10);  // the counts are not divided
    EXPECT_FALSE(UclShown(0, 0) || LclShown(0, 1));
}

TEST_F(AttributeChartsTest, ACarriedWavySplitDrawsItsOwnPoints) {
    WorkingChart& c = ProportionChart({100, 100, 25, 400}, {10, 10, 5, 20});
    SetSplitStarts({2});
    // With NewXV(1) set, split 2 takes split 1's centre and limits. Its wavy points still use
    // their own sizes: 0.1 + 3√(0.09/25) = 0.28 and 0.1 + 3√(0.09/400) = 0.145.
    c.NewXV(1) = kTrue;
    c.blnWavypuChart = kTrue;
    RunPass();
    EXPECT_EQ(c.Mr(2), c.Mr(1));
    EXPECT_EQ(c.Ucl(2, 0), c.Ucl(1, 0));
    EXPECT_TRUE(NearRelative(Ucl(0, 2), 0.28));  // p̄ 0.1 at a sample of 25
    EXPECT_TRUE(NearRelative(Ucl(0, 3), 0.145));
}

TEST_F(AttributeChartsTest, ManualLimitsStillGetWavyLinesAroundTheManualCentre) {
    WorkingChart& c = ProportionChart({25, 25, 25}, {1, 5, 3});
    c.ManualLim = kTrue;
    c.ManualMx(0) = 0.1f;
    c.ManualUcl(0) = 0.5f;
    c.ManualLcl(0) = 0;
    c.blnWavypuChart = kTrue;
    RunPass();
    EXPECT_EQ(c.Ucl(1, 0), 0.5f);
    for (Long p = 0; p <= 2; ++p) {
        // The split UCL is the manual 0.5, but the wavy lines are built around the manual centre
        // 0.1 at n = 25, giving 0.28.
        EXPECT_TRUE(NearRelative(Ucl(0, p), 0.28));
        EXPECT_EQ(Centre(0, p), 0.1f);
    }
}

}  // namespace
}  // namespace tallyscope::spc_tests
