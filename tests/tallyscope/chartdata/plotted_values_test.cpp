// Plotted values of p, u, subgroup and CuSum charts. Expected values are
// worked out by hand from the definitions (means, ranges, sample standard
// deviations, running sums).
#include "tallyscope/chartdata/plotted_values.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "chart_test_fixture.h"
#include "support/runtime_errors.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/chartdata/point_arrays.h"

namespace tallyscope::chart_tests {
namespace {

using test_support::ErrorOf;

// An observation: value and flag (-1 counts, 1 present but left out, 0 none).
using Obs = std::pair<Single, Integer>;

class PlottedValuesTest : public ChartTest {
  protected:
    // A chart of the type holding the observations; for a subgroup chart
    // `subgroups` subgroups share them.
    WorkingChart& MakeChart(Integer cType, std::initializer_list<Obs> observations,
                            Integer subgroups = 1) {
        // Each call resets the one shared working chart. A reference returned by an earlier
        // MakeChart in the same test now sees the new chart.
        ResetWorkingChart();
        WorkingChart& c = Chart();
        c.CType = cType;
        // TNVal and NSam hold last indices, not counts: five observations give TNVal 4, and one
        // subgroup gives NSam 0.
        c.TNVal = static_cast<Integer>(observations.size() - 1);
        c.NSam = static_cast<Integer>(subgroups - 1);
        // GVMax is the index of the last plotted point. A subgroup chart plots one point per
        // subgroup; the other types plot one point per observation.
        c.GVMax = cType == chart_type::kSubgroup ? c.NSam : c.TNVal;
        // The arrays are sized from CType, TNVal, NSam and GVMax, so this must follow those
        // assignments and come before the observations are written.
        ResizePointArrays();
        Long k = 0;
        for (const Obs& o : observations) {
            c.XData(k) = o.first;
            c.XDataI(k) = o.second;
            ++k;
        }
        return c;
    }

    void CalculateEach() {
        // Calculates the points one at a time, from 0 up to GVMax inclusive.
        for (Long k = 0; k <= Chart().GVMax; ++k) CalculatePlottedValues(static_cast<Integer>(k));
    }
};

// --- Subgroup charts ---------------------------------------------------------

TEST_F(PlottedValuesTest, SubgroupWhoseValuesAllCount) {
    // Five counted values: mean 25 / 5 = 5 and range 9 - 1 = 8. All of them count, so GR(0)
    // matches the plotted range.
    WorkingChart& c =
        MakeChart(chart_type::kSubgroup, {{4, -1}, {6, -1}, {5, -1}, {9, -1}, {1, -1}});
    // Subgroup k keeps its mean in RData(2k) and its spread in RData(2k + 1). GR(k) holds the
    // spread of the counted values only.
    CalculatePlottedValues(0);
    EXPECT_EQ(c.RDataI(0), -1);
    EXPECT_EQ(c.RData(0), 5);  // 25 / 5
    EXPECT_EQ(c.RData(1), 8);  // 9 - 1
    EXPECT_EQ(c.GR(0), 8);
}

TEST_F(PlottedValuesTest, SubgroupWithValuesLeftOutAndMissing) {
    // Flag 1 values enter the plotted mean and range but not GR. Flag 0 values (the 99s) enter
    // neither, and RDataI becomes 1 because one present value is left out.
    WorkingChart& c =
        MakeChart(chart_type::kSubgroup, {{4, -1}, {10, 1}, {99, 0}, {99, 0}, {99, 0}});
    CalculatePlottedValues(0);
    EXPECT_EQ(c.RDataI(0), 1);
    EXPECT_EQ(c.RData(0), 7);  // the mean of both present values
    EXPECT_EQ(c.RData(1), 6);
    EXPECT_EQ(c.GR(0), 0);  // the range of the one counted value
}

TEST_F(PlottedValuesTest, SubgroupWithoutValuesKeepsWhatItHeld) {
    // Two subgroups of two observations each. The first has only flag 0 values, so it is not
    // plotted, and its earlier RData and GR values must survive.
    WorkingChart& c = MakeChart(chart_type::kSubgroup, {{4, 0}, {10, 0}, {1, -1}, {2, -1}}, 2);
    c.RData(0) = 3.5f;
    c.RData(1) = 1.5f;
    c.GR(0) = 2.5f;
    CalculateEach();
    EXPECT_EQ(c.RDataI(0), 0);
    EXPECT_EQ(c.RData(0), 3.5f);
    EXPECT_EQ(c.RData(1), 1.5f);
    EXPECT_EQ(c.GR(0), 2.5f);
    // The second subgroup holds observations 2 and 3.
    EXPECT_EQ(c.RDataI(1), -1);
    EXPECT_EQ(c.RData(2), 1.5f);
    EXPECT_EQ(c.RData(3), 1);
}

TEST_F(PlottedValuesTest, StandardDeviationsOfPresentAndCountedValues) {
    WorkingChart& c = MakeChart(chart_type::kSubgroup, {{2, -1}, {4, -1}, {6, -1}, {9, 1}});
    // SubGpSd turns the spread into the sample standard deviation (dividing by n - 1) instead of
    // the range.
    c.SubGpSd = kTrue;
    CalculatePlottedValues(0);
    EXPECT_EQ(c.RDataI(0), 1);
    EXPECT_EQ(c.RData(0), 5.25f);  // 21 / 4
    // Present values: squares 10.5625 + 1.5625 + .5625 + 14.0625 = 26.75,
    // over 3.
    EXPECT_FLOAT_EQ(c.RData(1), static_cast<float>(std::sqrt(26.75 / 3)));
    // Counted values 2, 4, 6: mean 4, squares 8, over 2.
    EXPECT_FLOAT_EQ(c.GR(0), 2);
}

TEST_F(PlottedValuesTest, StandardDeviationNeedsTwoPresentValuesUnlessAllCount) {
    // Present values 2 and 4 give a deviation of sqrt(2). The one counted value gives GR 0.
    WorkingChart& c = MakeChart(chart_type::kSubgroup, {{2, -1}, {4, 1}, {7, 0}});
    c.SubGpSd = kTrue;
    CalculatePlottedValues(0);
    EXPECT_EQ(c.RDataI(0), 1);
    EXPECT_FLOAT_EQ(c.RData(1), static_cast<float>(std::sqrt(2.0)));  // of 2 and 4
    EXPECT_EQ(c.GR(0), 0);                                            // one counted value

    // With only one present value (2), the subgroup gets no point at all, even though that value
    // counts.
    MakeChart(chart_type::kSubgroup, {{2, -1}, {4, 0}, {7, 0}});
    Chart().SubGpSd = kTrue;
    CalculatePlottedValues(0);
    EXPECT_EQ(Chart().RDataI(0), 0);
}

TEST_F(PlottedValuesTest, OneValuePerSubgroupHasNoSpreadInStandardDeviationMode) {
    // One observation per subgroup gives a spread of 0, not an unplotted point.
    WorkingChart& c = MakeChart(chart_type::kSubgroup, {{2, -1}, {4, -1}}, 2);
    c.SubGpSd = kTrue;
    CalculateEach();
    EXPECT_EQ(c.RDataI(1), -1);
    EXPECT_EQ(c.RData(2), 4);
    EXPECT_EQ(c.RData(3), 0);
    EXPECT_EQ(c.GR(1), 0);
}

TEST_F(PlottedValuesTest, SubgroupOfAMalformedChartIsNotPlotted) {
    // One observation shared by three subgroups makes the per-subgroup count 1/3, which rounds to
    // 0, so the point is not plotted.
    WorkingChart& c = MakeChart(chart_type::kSubgroup, {{2, -1}}, 3);  // 1/3 rounds to 0
    CalculatePlottedValues(0);
    EXPECT_EQ(c.RDataI(0), 0);
}

// --- p and u charts ----------------------------------------------------------

TEST_F(PlottedValuesTest, ProportionsAndRates) {
    // x goes to XData(0), r to RData(0) and plotted to PGVI(0). A p chart plots r / x, e.g. 4 / 50
    // = 0.08. A u chart plots x / r, e.g. 6 / 4 = 1.5. A u chart with r = 0 plots 1e10. PGVI 0
    // leaves the preset 123.5 in place.
    struct Case {
        Integer cType;
        Single x, r;
        Integer plotted;
        Single expected;
    };
    const Case cases[] = {
        {chart_type::kProportion, 50, 4, -1, 0.08f},  // count over sample size
        {chart_type::kProportion, 40, 6, 1, 0.15f},   // drawn, not counted: still plotted
        {chart_type::kProportion, 0, 3, -1, 0},       // no sample: plotted at 0
        {chart_type::kRate, 6, 4, -1, 1.5f},          // count over divisor
        {chart_type::kRate, 6, 0, -1, 1e10f},         // no divisor
        {chart_type::kProportion, 50, 4, 0, 123.5f},  // no data: kept
        {chart_type::kRate, 6, 4, 0, 123.5f},
    };
    for (const Case& t : cases) {
        WorkingChart& c = MakeChart(t.cType, {{t.x, -1}});
        c.RData(0) = t.r;
        c.PGVI(0) = t.plotted;
        c.GV(0) = 123.5f;
        CalculatePlottedValues(0);
        EXPECT_EQ(c.GV(0), t.expected) << t.cType << " " << t.x << " " << t.r << " " << t.plotted;
    }
}

TEST_F(PlottedValuesTest, AProportionTooLargeForASingleFailsInsteadOfStoringInfinity) {
    // 1e30 / 1e-30 = 1e60, which is beyond the Single range, so the call raises error 6 instead of
    // writing a value.
    WorkingChart& c = MakeChart(chart_type::kProportion, {{1e-30f, -1}});
    c.RData(0) = 1e30f;
    c.PGVI(0) = -1;
    EXPECT_EQ(ErrorOf([] { CalculatePlottedValues(0); }), 6);
}

// --- CuSum charts ------------------------------------------------------------

TEST_F(PlottedValuesTest, CusumAddsDeviationsFromTheTarget) {
    // GV holds the running sum of x - target: 0, then 0 + 2 = 2, then 2 + 1 = 3. One call from
    // point 0 fills every later point.
    WorkingChart& c = MakeChart(chart_type::kCusum, {{10, -1}, {12, -1}, {11, -1}});
    c.CusumTarget = 10;
    CalculatePlottedValues(0);
    EXPECT_EQ(c.GV(0), 0);
    EXPECT_EQ(c.GV(1), 2);
    EXPECT_EQ(c.GV(2), 3);
}

TEST_F(PlottedValuesTest, CusumValueLeftOutIsPlottedButNotCarried) {
    // The left-out 12 is plotted at 0 + 2 = 2, but the running sum stays at 0, so point 2 gets 0 +
    // 1 = 1.
    WorkingChart& c = MakeChart(chart_type::kCusum, {{10, -1}, {12, 1}, {11, -1}});
    c.CusumTarget = 10;
    CalculatePlottedValues(0);
    EXPECT_EQ(c.GV(1), 2);
    EXPECT_EQ(c.GV(2), 1);
}

TEST_F(PlottedValuesTest, CusumFromAPointCarriesTheSumBeforeIt) {
    // Starting at point 2, the sum is carried from GV(0) = 3, not from the 77 at point 1, whose
    // value is missing. That gives 3 + 2 = 5 and 5 + 1 = 6.
    WorkingChart& c = MakeChart(chart_type::kCusum, {{13, -1}, {99, 0}, {12, -1}, {11, -1}});
    c.CusumTarget = 10;
    c.GV(0) = 3;
    c.GV(1) = 77;
    CalculatePlottedValues(2);
    EXPECT_EQ(c.GV(1), 77);  // no value: kept, and the sum runs past it
    EXPECT_EQ(c.GV(2), 5);
    EXPECT_EQ(c.GV(3), 6);
}

// One forward pass gives what a call per point gives.
TEST_F(PlottedValuesTest, WholeCusumChartInOnePassEqualsOneCallPerPoint) {
    const std::initializer_list<Obs> observations = {
        {10, -1}, {14, 1}, {9, 0}, {7.5f, -1}, {12, -1}, {3, 1}, {11, 0}, {10.25f, -1}, {8, -1}};
    WorkingChart& perPoint = MakeChart(chart_type::kCusum, observations);
    perPoint.CusumTarget = 9.5f;
    CalculateEach();
    // Copied now, because the next MakeChart resets the same chart that perPoint refers to.
    const CheckedArray<Single> expected = perPoint.GV;

    WorkingChart& onePass = MakeChart(chart_type::kCusum, observations);
    onePass.CusumTarget = 9.5f;
    CalculateAllPlottedValues();
    EXPECT_EQ(onePass.GV, expected);
}

TEST_F(PlottedValuesTest, ChartsDrawnFromTheirRawValuesAreLeftAlone) {
    // Each type listed here must leave GV and RData exactly as they were preset.
    for (Integer cType : {Integer{0}, chart_type::kIndividuals, chart_type::kCount, Integer{5},
                          chart_type::kLinearTrend}) {
        WorkingChart& c = MakeChart(cType, {{10, -1}, {12, -1}});
        c.GV(0) = c.GV(1) = 7;
        c.RData(0) = 3;
        c.PGVI(0) = -1;
        CalculateAllPlottedValues();
        EXPECT_EQ(c.GV(0), 7) << cType;
        EXPECT_EQ(c.GV(1), 7) << cType;
        EXPECT_EQ(c.RData(0), 3) << cType;
    }
}

TEST_F(PlottedValuesTest, APointOutsideTheArraysRaisesError9) {
    MakeChart(chart_type::kProportion, {{10, -1}});
    // The chart has one observation, so point 5 lies outside the arrays and the call raises error
    // 9.
    EXPECT_EQ(ErrorOf([] { CalculatePlottedValues(5); }), 9);
}

}  // namespace
}  // namespace tallyscope::chart_tests
