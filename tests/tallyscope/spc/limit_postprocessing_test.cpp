// What happens to a split's limits after its formulas: run-chart splits, the
// chart-wide UCL maximum and LCL minimum, and the outward rounding to the
// displayed decimals (RoundValue and the rounding of a whole split).
#include <gtest/gtest.h>

#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "spc_test_support.h"
#include "tallyscope/service/value_format.h"
#include "tallyscope/spc/limit_rounding.h"

namespace tallyscope::spc_tests {
namespace {

using platform::Str;

// Individuals data of mean 11.6 and mean moving range 1.5: UCL 11.6 + 2.66 x
// 1.5 = 15.59, LCL 7.61; moving-range UCL 3.267 x 1.5 = 4.9005.
const std::vector<Obs> kData{10, 12, 11, 13, 12};
constexpr double kMean = 11.6, kUcl = 15.59, kLcl = 7.61, kMrUcl = 4.9005;

class LimitPostprocessingTest : public SpcTest {
  protected:
    WorkingChart& Individuals() { return ValuesChart(chart_type::kIndividuals, kData); }

    // Two splits of the same data each: points 0-4 and 5-9.
    WorkingChart& TwoSplits() {
        std::vector<Obs> twice = kData;
        twice.insert(twice.end(), kData.begin(), kData.end());
        WorkingChart& c = ValuesChart(chart_type::kIndividuals, twice);
        SetSplitStarts({5});
        return c;
    }

    // One decimal, shown as a plain number, rounded outwards.
    void AskForRounding(WorkingChart& c) {
        c.blnAlignUclLclToDP = kTrue;
        c.DecPl(1) = 1;
        c.DecPl(3) = value_format::kDecimals;
    }
};

TEST_F(LimitPostprocessingTest, ARunChartSplitKeepsItsLimitsButDrawsNoLimitLine) {
    WorkingChart& c = Individuals();
    c.SplitRun(0) = kTrue;
    RunPass();
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), kUcl));
    EXPECT_TRUE(NearRelative(c.Lcl(1, 0), kLcl));
    for (Long p = 0; p <= 4; ++p) {
        for (Long g = 0; g <= 1; ++g) {
            EXPECT_FALSE(UclShown(g, p));
            EXPECT_FALSE(LclShown(g, p));
        }
        EXPECT_TRUE(CentreShown(0, p));
        EXPECT_TRUE(NearRelative(Ucl(0, p), kUcl));
    }
}

TEST_F(LimitPostprocessingTest, TheChartMaximumHoldsTheUclOnlyWhenStrictlyAbove) {
    struct Case {
        Single maximum;
        Flag hideHeld;
        double ucl;
        bool held;
        bool shown;
    };
    const Case cases[] = {
        {15, kFalse, 15, true, true},
        {15, kTrue, 15, true, false},
        {static_cast<Single>(kUcl), kTrue, kUcl, false, true},  // equal: untouched
        {20, kTrue, kUcl, false, true},
    };
    for (const Case& t : cases) {
        WorkingChart& c = Individuals();
        c.blnUclMaxSet = kTrue;
        c.sngUclMax = t.maximum;
        c.blnIgnoreUCL100 = t.hideHeld;
        RunPass();
        EXPECT_TRUE(NearRelative(c.Ucl(1, 0), t.ucl)) << t.maximum;
        EXPECT_EQ(IsTrue(c.blnUCLForced100(1)), t.held) << t.maximum;
        for (Long p = 0; p <= 4; ++p) {
            EXPECT_TRUE(NearRelative(Ucl(0, p), t.ucl)) << t.maximum;
            EXPECT_EQ(UclShown(0, p), t.shown) << t.maximum;
        }
        EXPECT_TRUE(NearRelative(c.Lcl(1, 0), kLcl));
    }
}

TEST_F(LimitPostprocessingTest, TheChartMinimumHoldsTheLcl) {
    WorkingChart& c = Individuals();
    c.blnLclMinSet = kTrue;
    c.sngLclMin = 9;
    c.blnIgnoreLCL0 = kTrue;
    RunPass();
    EXPECT_EQ(c.Lcl(1, 0), 9);
    EXPECT_EQ(c.blnLCLForcedZero(1), kTrue);
    EXPECT_EQ(Lcl(0, 2), 9);
    EXPECT_FALSE(LclShown(0, 2));
    EXPECT_TRUE(UclShown(0, 2));
}

TEST_F(LimitPostprocessingTest, AHiddenLineIsNeitherHeldNorHiddenAgain) {
    WorkingChart& c = Individuals();
    c.SplitRun(0) = kTrue;  // every UCL line hidden
    c.blnUclMaxSet = kTrue;
    c.sngUclMax = 15;
    RunPass();
    EXPECT_EQ(c.Ucl(1, 0), 15);  // the split's limit is held all the same
    EXPECT_TRUE(NearRelative(Ucl(0, 1), kUcl));
}

TEST_F(LimitPostprocessingTest, ASplitWithoutLimitsIsHeldThoughNothingIsDrawn) {
    WorkingChart& c = Individuals();
    c.SplitNone(0) = kTrue;
    RunPass();
    EXPECT_EQ(c.Ucl(1, 0), 14);  // the data's maximum 13, plus 1
    EXPECT_EQ(c.Lcl(1, 0), 9);   // its minimum 10, minus 1
    WorkingChart& held = Individuals();
    held.SplitNone(0) = kTrue;
    held.blnUclMaxSet = kTrue;
    held.sngUclMax = 13.5f;
    RunPass();
    EXPECT_EQ(held.Ucl(1, 0), 13.5f);
    EXPECT_EQ(held.blnUCLForced100(1), kTrue);
    EXPECT_FALSE(UclShown(0, 0));
}

TEST_F(LimitPostprocessingTest, RoundValueRoundsOutwardsAtTheDecimals) {
    struct Case {
        Single value;
        Flag up;
        Integer decimals;
        Single reference;
        const char* text;  // the result as Str writes it
    };
    const Case cases[] = {
        {12.341f, kTrue, 2, 10, " 12.35"},
        {7.659f, kFalse, 2, 10, " 7.65"},
        {-1.234f, kTrue, 1, 5, "-1.2"},  // upward toward zero for a negative value
        {-1.234f, kFalse, 1, 5, "-1.3"},
        {12.3f, kTrue, 0, 10, " 13"},
        {12.0f, kTrue, 0, 10, " 12"},
        {0.0001f, kFalse, 2, 10, " 0"},  // exactly 0.00001 of the reference: negligible
        {0.0001f, kTrue, 2, 10, " 0"},
        {0.0001f, kTrue, 2, 0, " .01"},  // no reference, no negligible test
        {0.00011f, kTrue, 4, 10, " .0002"},
        {0, kTrue, 3, 7, " 0"},
        {12.34f, kTrue, -1, 10, " 12.34"},  // no decimals to round at: as it is
        {12.341f, 1, 2, 10, " 12.34"},      // only exactly True rounds up
    };
    for (const Case& t : cases) {
        EXPECT_EQ(Str(RoundValue(t.value, t.up, t.decimals, t.reference)), t.text)
            << t.value << " " << t.decimals;
    }
    // The product with the Single nearest 0.01, not a division by 100.
    EXPECT_EQ(RoundValue(12.341f, kTrue, 2, 10),
              platform::StoreSingle(1235.0 * static_cast<double>(0.01f)));
}

TEST_F(LimitPostprocessingTest, ARoundedSplitShowsItsDisplayedCentreAndOutwardLimits) {
    WorkingChart& c = Individuals();
    AskForRounding(c);
    RunPass();
    EXPECT_EQ(Str(c.mx(1)), " 11.6");
    EXPECT_EQ(Str(c.Ucl(1, 0)), " 15.6");  // 15.59 up
    EXPECT_EQ(Str(c.Lcl(1, 0)), " 7.6");   // 7.61 down
    // Graph 1 takes the first graph's decimals too: 4.9005 up to 5.
    EXPECT_EQ(Str(c.Ucl(1, 1)), " 5");
    EXPECT_EQ(Str(c.Mr(1)), " 1.5");
    for (Long p = 0; p <= 4; ++p) {
        EXPECT_EQ(Str(Centre(0, p)), " 11.6");
        EXPECT_EQ(Str(Ucl(0, p)), " 15.6");
        EXPECT_EQ(Str(Lcl(0, p)), " 7.6");
        EXPECT_EQ(Str(Ucl(1, p)), " 5");
    }
}

TEST_F(LimitPostprocessingTest, NoRoundingUnlessTheChartAsksForIt) {
    WorkingChart& c = Individuals();
    c.DecPl(1) = 1;
    c.DecPl(3) = value_format::kDecimals;
    RunPass();
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), kUcl));
    EXPECT_TRUE(NearRelative(c.Ucl(1, 1), kMrUcl));
    EXPECT_TRUE(NearRelative(c.mx(1), kMean));
}

TEST_F(LimitPostprocessingTest, ManualLimitsOfTheFirstSplitAreUsedAsEntered) {
    WorkingChart& c = TwoSplits();
    AskForRounding(c);
    c.ManualLim = kTrue;
    c.ManualUcl(0) = 20.04f;
    c.ManualMx(0) = 11.55f;
    c.ManualLcl(0) = 3.06f;
    c.blnUclMaxSet = kTrue;
    c.sngUclMax = 15;
    RunPass();
    EXPECT_EQ(c.Ucl(1, 0), 20.04f);
    EXPECT_EQ(c.Lcl(1, 0), 3.06f);
    EXPECT_EQ(c.mx(1), 11.55f);
    EXPECT_EQ(c.blnUCLForced100(1), kFalse);
    // The second split is held, then rounded.
    EXPECT_EQ(c.Ucl(2, 0), 15);
    EXPECT_EQ(Str(c.Lcl(2, 0)), " 7.6");
    EXPECT_EQ(Str(c.mx(2)), " 11.6");
}

TEST_F(LimitPostprocessingTest, HiddenLinesAreNotRounded) {
    WorkingChart& c = Individuals();
    AskForRounding(c);
    c.SplitRun(0) = kTrue;
    RunPass();
    EXPECT_EQ(Str(c.Ucl(1, 0)), " 15.6");
    EXPECT_TRUE(NearRelative(Ucl(0, 0), kUcl));
    EXPECT_FALSE(UclShown(0, 0));
}

}  // namespace
}  // namespace tallyscope::spc_tests
