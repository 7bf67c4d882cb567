// The limit formulas of each chart type as pure functions, against values
// worked out by hand from the classical formulas.
#include "tallyscope/spc/limit_formulas.h"

#include <gtest/gtest.h>

#include "spc_test_support.h"
#include "support/runtime_errors.h"
#include "tallyscope/spc/stat_pass.h"

namespace tallyscope::spc_tests {
namespace {

using test_support::ErrorOf;

// One limit-formula result with the upper and lower limits it should give. The what text labels a
// failing case.
struct LimitCase {
    const char* what;
    LimitPair actual;
    double upper;
    double lower;
};

// Worked values: 10 ± 2.66 × 2 and 10 ± 3.14 × 2; ranges 3.267 × 2 and 3.865 × 2. Defectives give
// 2 ± 3√1.6, and n 5 with mean 5 gives r 0. Counts give 9 ± 3 × 3. Proportions give p ± 3r, and
// rates give 4 ± 3 × 2 and 2 ± 3 × 0.5. Negative lower limits come back unclamped.
TEST(LimitFormulasTest, LimitsByChartType) {
    const LimitCase cases[] = {
        {"individuals, mean moving range", IndividualsLimits(10, 2, false), 15.32, 4.68},
        {"individuals, median moving range", IndividualsLimits(10, 2, true), 16.28, 3.72},
        {"moving ranges, mean", MovingRangeLimits(2, false), 6.534, 0},
        {"moving ranges, median", MovingRangeLimits(2, true), 7.73, 0},
        // r = sqrt((1 - 2/10) x 2) = sqrt(1.6)
        {"defectives n 10 mean 2", DefectivesLimits(2, 10), 5.79473319, -1.79473319},
        {"defectives n 5 mean 5", DefectivesLimits(5, 5), 5, 5},
        {"count mean 9", CountLimits(9), 18, 0},
        // r = sqrt(0.5 x 0.5 / 1) = 0.5
        {"p 0.5 sample 1", ProportionLimits(0.5f, 1), 2, -1},
        // r = sqrt(0.9 x 0.1 / 25) = 0.06
        {"p 0.1 sample 25", ProportionLimits(0.1f, 25), 0.28, -0.08},
        {"u 4 sample 1", RateLimits(4, 1), 10, -2},
        {"u 2 sample 8", RateLimits(2, 8), 3.5, 0.5},
    };
    // Each limit must match within a relative tolerance of 1e-6.
    for (const LimitCase& t : cases) {
        EXPECT_TRUE(NearRelative(t.actual.upper, t.upper, 1e-6)) << t.what;
        EXPECT_TRUE(NearRelative(t.actual.lower, t.lower, 1e-6)) << t.what;
    }
}

// Each limit is the centre 50 ± factor × 10, using the factors listed for the row. The range
// limits are the factor × 10. For the size-7 row the lower range factor gives 0.76.
TEST(LimitFormulasTest, SubgroupLimitsUseTheTableRowOfTheSize) {
    // Size 5 (row 3): A2 0.577 / 0.594, D4 2.115 / 2.179, D3 0, A3 1.427, B4 2.089, B3 0.
    const SubgroupLimits mean = SubgroupLimitsOf(50, 10, 3, SpreadKind::kMeanRange);
    EXPECT_TRUE(NearRelative(mean.means.upper, 55.77, 1e-6));
    EXPECT_TRUE(NearRelative(mean.means.lower, 44.23, 1e-6));
    EXPECT_TRUE(NearRelative(mean.spreads.upper, 21.15, 1e-6));
    EXPECT_EQ(mean.spreads.lower, 0);
    const SubgroupLimits median = SubgroupLimitsOf(50, 10, 3, SpreadKind::kMedianRange);
    EXPECT_TRUE(NearRelative(median.means.upper, 55.94, 1e-6));
    EXPECT_TRUE(NearRelative(median.spreads.upper, 21.79, 1e-6));
    const SubgroupLimits sd = SubgroupLimitsOf(50, 10, 3, SpreadKind::kStandardDeviation);
    EXPECT_TRUE(NearRelative(sd.means.upper, 64.27, 1e-6));
    EXPECT_TRUE(NearRelative(sd.spreads.upper, 20.89, 1e-6));
    EXPECT_EQ(sd.spreads.lower, 0);
    // Size 7 (row 5) has a positive lower range factor.
    EXPECT_TRUE(
        NearRelative(SubgroupLimitsOf(0, 10, 5, SpreadKind::kMeanRange).spreads.lower, 0.76, 1e-6));
}

// Every case fits size = (first + 1) / (second + 1) rounded half to even, with row = size − 2. For
// example, (4, 1) gives 2.5 → 2, row 0, and (14, 4) gives 3, row 1.
TEST(LimitFormulasTest, SubgroupTableRowRoundsHalvesToEven) {
    EXPECT_EQ(SubgroupTableRow(14, 4), 1);  // 3 per subgroup
    EXPECT_EQ(SubgroupTableRow(4, 1), 0);   // 2.5 -> 2
    EXPECT_EQ(SubgroupTableRow(6, 1), 2);   // 3.5 -> 4
    EXPECT_EQ(SubgroupTableRow(11, 4), 0);  // 2.4 -> 2
    // Sizes 21 and 1 fall outside the table, and using their rows raises runtime error 9.
    EXPECT_EQ(
        ErrorOf([] { SubgroupLimitsOf(0, 1, SubgroupTableRow(41, 1), SpreadKind::kMeanRange); }),
        9);  // 21 per subgroup
    EXPECT_EQ(
        ErrorOf([] { SubgroupLimitsOf(0, 1, SubgroupTableRow(9, 9), SpreadKind::kMeanRange); }),
        9);  // 1 per subgroup
}

// Content the formulas cannot compute raises the runtime error instead of
// giving NaN.
TEST(LimitFormulasTest, UncomputableContentRaisesErrors) {
    // Negative content, or a proportion above 1, raises error 5.
    EXPECT_EQ(ErrorOf([] { ProportionLimits(1.2f, 50); }), 5);  // proportion above 1
    EXPECT_EQ(ErrorOf([] { ProportionLimits(-0.1f, 50); }), 5);
    EXPECT_EQ(ErrorOf([] { CountLimits(-4); }), 5);
    EXPECT_EQ(ErrorOf([] { RateLimits(-1, 5); }), 5);
    EXPECT_EQ(ErrorOf([] { DefectivesLimits(-1, 5); }), 5);
    // A rate with a zero sample size raises 11, a different error from the negative cases.
    EXPECT_EQ(ErrorOf([] { RateLimits(1, 0); }), 11);
}

// Code 0 is a run chart and −1 to −7 are the named kinds. Positive codes (1 and 500 here) are
// defectives, and −8 is unknown.
TEST(ChartKindTest, CodesMapToKinds) {
    EXPECT_EQ(ChartKindOf(0), ChartKind::kRun);
    EXPECT_EQ(ChartKindOf(-1), ChartKind::kIndividuals);
    EXPECT_EQ(ChartKindOf(-2), ChartKind::kCount);
    EXPECT_EQ(ChartKindOf(-3), ChartKind::kSubgroup);
    EXPECT_EQ(ChartKindOf(-4), ChartKind::kProportion);
    EXPECT_EQ(ChartKindOf(-5), ChartKind::kRate);
    EXPECT_EQ(ChartKindOf(-6), ChartKind::kLinearTrend);
    EXPECT_EQ(ChartKindOf(-7), ChartKind::kCusum);
    EXPECT_EQ(ChartKindOf(1), ChartKind::kDefectives);
    EXPECT_EQ(ChartKindOf(500), ChartKind::kDefectives);
    EXPECT_EQ(ChartKindOf(-8), ChartKind::kUnknown);
}

}  // namespace
}  // namespace tallyscope::spc_tests
