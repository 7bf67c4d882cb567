// The subgroup factor table: the program's own values (some differ from
// published tables in the third decimal), its covered sizes, and the copy in
// the working chart's constant fields.
#include "tallyscope/spc/subgroup_constants.h"

#include <gtest/gtest.h>

#include "spc_test_support.h"
#include "support/runtime_errors.h"

namespace tallyscope::spc_tests {
namespace {

using test_support::ErrorOf;

struct FactorRow {
    Long size;
    SubgroupFactors expected;
};

// Rows copied from the program's table; sizes 3, 5, 11, 14, 20 carry the
// values that differ from published tables (D4 2.575 and 2.115, B3 0.322,
// 0.407, 0.509, B4 1.678, 1.593, 1.491).
TEST(SubgroupConstantsTest, RowsHoldTheProgramsValues) {
    const FactorRow rows[] = {
        {2, {2.224f, 1.880f, 0, 0, 3.865f, 3.267f, 2.659f, 0, 3.267f}},
        {3, {1.091f, 1.023f, 0, 0, 2.745f, 2.575f, 1.954f, 0, 2.568f}},
        {5, {0.594f, 0.577f, 0, 0, 2.179f, 2.115f, 1.427f, 0, 2.089f}},
        {11, {0.293f, 0.285f, 0.258f, 0.256f, 1.776f, 1.744f, 0.927f, 0.322f, 1.678f}},
        {14, {0.245f, 0.235f, 0.325f, 0.328f, 1.708f, 1.672f, 0.817f, 0.407f, 1.593f}},
        {20, {0.191f, 0.180f, 0.400f, 0.415f, 1.635f, 1.585f, 0.680f, 0.509f, 1.491f}},
    };
    for (const FactorRow& row : rows) {
        const SubgroupFactors& f = SubgroupFactorsForSize(row.size);
        const SubgroupFactors& e = row.expected;
        SCOPED_TRACE(row.size);
        EXPECT_EQ(f.A2Median, e.A2Median);
        EXPECT_EQ(f.A2Mean, e.A2Mean);
        EXPECT_EQ(f.D3Median, e.D3Median);
        EXPECT_EQ(f.D3Mean, e.D3Mean);
        EXPECT_EQ(f.D4Median, e.D4Median);
        EXPECT_EQ(f.D4Mean, e.D4Mean);
        EXPECT_EQ(f.A3, e.A3);
        EXPECT_EQ(f.B3, e.B3);
        EXPECT_EQ(f.B4, e.B4);
        EXPECT_EQ(&SubgroupFactorsForRow(row.size - 2), &f);
    }
}

// The mean-range columns follow the published A2 and D4 closely: a loose
// check of the whole table against published factors to two decimals.
TEST(SubgroupConstantsTest, MeanColumnsAgreeWithPublishedFactors) {
    // Published A2 and D4 for n = 2 .. 20 (average-and-range charts).
    const double publishedA2[] = {1.880, 1.023, 0.729, 0.577, 0.483, 0.419, 0.373,
                                  0.337, 0.308, 0.285, 0.266, 0.249, 0.235, 0.223,
                                  0.212, 0.203, 0.194, 0.187, 0.180};
    const double publishedD4[] = {3.267, 2.574, 2.282, 2.114, 2.004, 1.924, 1.864,
                                  1.816, 1.777, 1.744, 1.717, 1.693, 1.672, 1.653,
                                  1.637, 1.622, 1.608, 1.597, 1.585};
    for (Long n = kSmallestSubgroupSize; n <= kLargestSubgroupSize; ++n) {
        const SubgroupFactors& f = SubgroupFactorsForSize(n);
        EXPECT_NEAR(f.A2Mean, publishedA2[n - 2], 0.0015) << n;
        EXPECT_NEAR(f.D4Mean, publishedD4[n - 2], 0.0015) << n;
    }
}

TEST(SubgroupConstantsTest, SizesOutsideTheTableAreSubscriptErrors) {
    for (Long n : {-1, 0, 1, 21, 100}) {
        EXPECT_EQ(ErrorOf([&] { SubgroupFactorsForSize(n); }), 9) << n;
        EXPECT_EQ(ErrorOf([&] { SubgroupFactorsForRow(n - 2); }), 9) << n;
    }
}

class SubgroupConstantFieldsTest : public SpcTest {};

// Column -1 is the median range (MedFlag True), column 0 the mean range.
TEST_F(SubgroupConstantFieldsTest, InitialiseFillsTheChartsConstantFields) {
    InitialiseSubgroupConstants();
    const WorkingChart& c = C();
    EXPECT_EQ(c.A2(-1, 3), 0.594f);
    EXPECT_EQ(c.A2(0, 3), 0.577f);
    EXPECT_EQ(c.D3(-1, 5), 0.078f);
    EXPECT_EQ(c.D3(0, 5), 0.076f);
    EXPECT_EQ(c.D4(-1, 18), 1.635f);
    EXPECT_EQ(c.D4(0, 18), 1.585f);
    EXPECT_EQ(c.A3(3), 1.427f);
    EXPECT_EQ(c.B3(4), 0.030f);
    EXPECT_EQ(c.B4(0), 3.267f);
    for (Long k = 0; k <= kLastConstantSize; ++k) EXPECT_EQ(c.d2(k), 0) << k;
}

}  // namespace
}  // namespace tallyscope::spc_tests
