// What a point shows on each graph by chart type, the range test against the
// graph's axis, and the points of each partition of a chart.
#include "tallyscope/service/plotted_points.h"

#include <gtest/gtest.h>

#include "support/runtime_errors.h"
#include "tallyscope/spc/spc_test_support.h"

namespace tallyscope::spc_tests {
namespace {

using test_support::ErrorOf;

class PlottedPointsTest : public SpcTest {
  protected:
    // A chart of four points whose arrays hold distinct values: XData 10+p,
    // RData 20+i, GV 30+p, flags XDataI 1 (present, not counted), RDataI -1
    // and PGVI -1 except at point 2 (0).
    WorkingChart& Filled(Integer ctype) {
        WorkingChart& c = NewChart(ctype, 4);
        for (Long p = 0; p <= 3; ++p) {
            c.XData(p) = static_cast<Single>(10 + p);
            c.XDataI(p) = p == 2 ? 0 : 1;
            c.GV(p) = static_cast<Single>(30 + p);
            c.PGVI(p) = p == 2 ? 0 : kTrue;
            c.RDataI(p) = p == 2 ? 0 : kTrue;
        }
        for (Long i = 0; i <= c.RData.UBound(1); ++i) c.RData(i) = static_cast<Single>(20 + i);
        return c;
    }
};

TEST_F(PlottedPointsTest, ValuesAndFlagsByChartType) {
    struct Case {
        Integer ctype;
        Integer point;
        Integer graph;
        Single value;
        Integer flag;
    };
    const Case cases[] = {
        {chart_type::kCusum, 1, 0, 31, 1},  // GV with the observation's flag
        {chart_type::kCusum, 2, 0, 32, 0},
        {chart_type::kRate, 1, 0, 31, kTrue},  // GV with PGVI
        {chart_type::kProportion, 2, 0, 32, 0},
        {chart_type::kSubgroup, 1, 0, 22, kTrue},  // the mean at 2p
        {chart_type::kSubgroup, 1, 1, 23, kTrue},  // the spread at 2p + 1
        {chart_type::kIndividuals, 1, 0, 11, 1},
        {chart_type::kIndividuals, 0, 1, 0, 0},       // no moving range before point 0
        {chart_type::kIndividuals, 1, 1, 20, kTrue},  // the range of points 0 and 1
        {chart_type::kIndividuals, 3, 1, 22, 0},
        {chart_type::kRun, 3, 0, 13, 1},
        {chart_type::kCount, 3, 1, 13, 1},  // one graph: graph 1 reads the same
        {5, 1, 0, 11, 1},
        {chart_type::kLinearTrend, 2, 0, 12, 0},
        {-9, 0, 0, 10, 1},
    };
    for (const Case& t : cases) {
        Filled(t.ctype);
        EXPECT_EQ(GetPlottedValue(t.point, t.graph), t.value) << t.ctype << " " << t.point;
        EXPECT_EQ(IsPointPlotted(t.point, t.graph, kFalse, 0, 0), t.flag)
            << t.ctype << " " << t.point;
    }
}

TEST_F(PlottedPointsTest, TheRangeTestTakesItsBoundsInEitherOrder) {
    Filled(chart_type::kRun);  // point 1 shows 11
    struct Case {
        Single low, high;
        Integer flag;
    };
    const Case cases[] = {
        {10, 12, 1},    {12, 10, 1},
        {11.5f, 12, 0}, {11, 11, 0},         // equal bounds mean the graph's axis, here 0 to 0
        {0, 10.99f, 0}, {0, 10.999999f, 1},  // within 0.0000001 of the width
    };
    for (const Case& t : cases) {
        EXPECT_EQ(IsPointPlotted(1, 0, kTrue, t.low, t.high), t.flag) << t.low << " " << t.high;
        EXPECT_EQ(IsPointPlotted(1, 0, kFalse, t.low, t.high), 1);
    }
}

TEST_F(PlottedPointsTest, TheMarkerBoundsTestAgainstTheGraphsAxis) {
    WorkingChart& c = Filled(chart_type::kRun);
    c.Llim(0) = 1000;  // 10 to 12.5 as mantissas at 10^-2
    c.Ulim(0) = 1250;
    c.pt(0) = -2;
    EXPECT_EQ(IsPointPlotted(1, 0, kTrue, kAxisRangeMarker, kAxisRangeMarker), 1);
    EXPECT_EQ(IsPointPlotted(3, 0, kTrue, kAxisRangeMarker, kAxisRangeMarker), 0);
}

TEST_F(PlottedPointsTest, APointOutsideTheArraysIsNotPlottedButHasNoValue) {
    Filled(chart_type::kRun);
    EXPECT_EQ(IsPointPlotted(99, 0, kFalse, 0, 0), 0);
    EXPECT_EQ(IsPointPlotted(-1, 0, kTrue, 0, 0), 0);
    EXPECT_EQ(ErrorOf([] { GetPlottedValue(99, 0); }),
              platform::error_number::kSubscriptOutOfRange);
}

TEST_F(PlottedPointsTest, PartitionsShareThePointsOutTheFirstTakingMore) {
    struct Case {
        Integer ctype;
        Integer last;  // TNVal, or NSam for a subgroup chart
        Integer parts;
        Integer part;
        Integer start, end;
    };
    const Case cases[] = {
        {chart_type::kRun, 9, 3, 0, 0, 3}, {chart_type::kRun, 9, 3, 1, 4, 6},
        {chart_type::kRun, 9, 3, 2, 7, 9}, {chart_type::kRun, 9, 5, 4, 8, 9},
        {chart_type::kRun, 9, 1, 0, 0, 9}, {chart_type::kSubgroup, 5, 2, 1, 3, 5},
        {chart_type::kRun, 1, 3, 2, 2, 1},  // more partitions than points: an empty one
    };
    for (const Case& t : cases) {
        WorkingChart& c = C();
        c.CType = t.ctype;
        c.TNVal = t.ctype == chart_type::kSubgroup ? 99 : t.last;
        c.NSam = t.last;
        c.intPartitions = t.parts;
        Integer start = -5, end = -5;
        GetPartStartEnd(t.part, start, end);
        EXPECT_EQ(start, t.start) << t.last << "/" << t.parts << " #" << t.part;
        EXPECT_EQ(end, t.end) << t.last << "/" << t.parts << " #" << t.part;
    }
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(PlottedPointsTest, APartitionOutsideIsShownAndGivesTheWholeChart) {
    WorkingChart& c = C();
    c.CType = chart_type::kRun;
    c.TNVal = 9;
    c.intPartitions = 3;
    for (Integer part : {Integer{-1}, Integer{3}}) {
        Integer start = -5, end = -5;
        GetPartStartEnd(part, start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 9);
    }
    ASSERT_EQ(Messages().Messages().size(), 2u);
    EXPECT_EQ(Messages().Messages()[0].prompt, "There is an error in Kelvane (startendpart).");
    c.TNVal = 32767;  // 32768 points do not fit the 16-bit count
    Integer start = 0, end = 0;
    EXPECT_EQ(ErrorOf([&] { GetPartStartEnd(0, start, end); }), platform::error_number::kOverflow);
}

}  // namespace
}  // namespace tallyscope::spc_tests
