// The point count of the working chart and its per-point arrays.
#include "tallyscope/chartdata/point_arrays.h"

#include <string>
#include <vector>

#include "chart_test_fixture.h"
#include "platform/runtime/locale.h"
#include "tallyscope/chartdata/chart_reset.h"

namespace tallyscope::chart_tests {
namespace {

// Each MakeChart resets the single shared working chart. References from an earlier call in the
// same test alias the new chart.
class PointArraysTest : public ChartTest {
  protected:
    // A reset chart of the given kind and counts, its arrays sized and its one
    // split ending after the last point.
    WorkingChart& MakeChart(Integer cType, Integer tnVal, Integer nSam = 0, Integer pareto = 0) {
        ResetWorkingChart();
        WorkingChart& c = Chart();
        c.CType = cType;
        c.TNVal = tnVal;
        c.NSam = nSam;
        c.ParetoNumber = pareto;
        // Type -3 is the subgroup chart here, so its last point index is NSam; the other types use
        // TNVal.
        c.GVMax = cType == -3 ? nSam : tnVal;
        // GVMax + 1 is the point count, so the one split ends after the last point.
        c.Split(1) = static_cast<Integer>(c.GVMax + 1);
        ResizePointArrays();
        return c;
    }
};

// expected is the result under test; error is the lngChartError the call must leave behind.
struct CountCase {
    Integer cType, tnVal, nSam, pareto;
    Integer expected;
    Long error;
};

TEST_F(PointArraysTest, MaximumNumberOfPoints) {
    // The Pareto rows fit min(500, 4500 / ParetoNumber): 450 for 10 and 250 for 18. Subgroup rows
    // give 32000 / round((TNVal + 1) / (NSam + 1)). For example, 30 / 6 = 5 gives 6400. Note that
    // 2.5 rounds to 2.
    const std::vector<CountCase> cases = {
        {-1, 24, 0, 0, 32000, 0},  {-1, 9, 0, 1, 500, 0},  {-1, 9, 0, 3, 500, 0},
        {-1, 9, 0, 9, 500, 0},     {-1, 9, 0, 10, 450, 0}, {-1, 9, 0, 18, 250, 0},
        {-3, 29, 5, 0, 6400, 0},    // 5 observations per subgroup
        {-3, 29, 5, 3, 6400, 0},    // a subgroup chart's limit comes first
        {-3, 24, 24, 0, 32000, 0},  // 1 observation per subgroup
        {-3, 35, 9, 0, 8000, 0},    // 3.6 per subgroup rounds to 4
        {-3, 14, 9, 0, 16000, 0},   // 1.5 rounds to 2
        {-3, 24, 9, 0, 16000, 0},   // 2.5 rounds to 2
        {-3, 4, 9, 0, 0, -1},       // 0.5 rounds to 0: malformed, refused
        {-3, 24, -1, 0, 0, -1},     // no subgroup at all
    };
    for (const CountCase& t : cases) {
        // The arrays are sized with NSam clamped to 0. NSam is then set to the case's value, so -1
        // can stand for a chart with no subgroup.
        WorkingChart& c = MakeChart(t.cType, t.tnVal, t.nSam < 0 ? Integer{0} : t.nSam, t.pareto);
        c.NSam = t.nSam;
        // Cleared so each case sees only the error its own call sets.
        c.lngChartError = 0;
        EXPECT_EQ(GetMaxNumberOfData(), t.expected)
            << t.cType << " " << t.tnVal << " " << t.nSam << " " << t.pareto;
        EXPECT_EQ(c.lngChartError, t.error);
    }
}

TEST_F(PointArraysTest, UpperBoundOfTheSecondValueIndex) {
    // The cases give ParetoNumber for a Pareto chart (3) and 1 for p and u charts (-4, -5). A
    // subgroup chart gets its observations per subgroup minus 1 (5 - 1 = 4). Other charts get 0,
    // as does one observation per subgroup. A malformed subgroup chart gets 0 with error -1.
    const std::vector<CountCase> cases = {
        {-1, 9, 0, 3, 3, 0},   {-4, 9, 0, 0, 1, 0},  {-5, 9, 0, 0, 1, 0}, {-3, 29, 5, 0, 4, 0},
        {-3, 24, 24, 0, 0, 0}, {-1, 24, 0, 0, 0, 0}, {0, 24, 0, 0, 0, 0}, {-3, 4, 9, 0, 0, -1},
    };
    for (const CountCase& t : cases) {
        WorkingChart& c = MakeChart(t.cType, t.tnVal, t.nSam, t.pareto);
        c.lngChartError = 0;
        EXPECT_EQ(GetDataSubIndexUBound(), t.expected) << t.cType << " " << t.pareto;
        EXPECT_EQ(c.lngChartError, t.error);
    }
}

TEST_F(PointArraysTest, ArraysFollowTheCounts) {
    struct Case {
        Integer cType, tnVal, nSam, pareto;
        Long hAxL, xData, xDataI, rData, logNos;
    };
    // hAxL is GVMax + 1. rData is 2 * (GVMax + 1) + 1, e.g. 2 * 25 + 1 = 51. For the Pareto row,
    // xData is 500 + (9 + 1) * 3 - 1 = 529 and xDataI is 500 + 9 = 509.
    const std::vector<Case> cases = {
        {-1, 24, 0, 0, 25, 24, 24, 51, 24},
        // 30 observations in 3 subgroups.
        {-3, 29, 2, 0, 3, 29, 29, 7, 29},
        // Pareto chart of 3 categories and 10 points: values 500 to 529.
        {-1, 9, 0, 3, 10, 529, 509, 21, 9},
        // 32000 points: far past the 16384 at which 16-bit bounds overflowed.
        {-1, 31999, 0, 0, 32000, 31999, 31999, 64001, 31999},
    };
    for (const Case& t : cases) {
        const WorkingChart& c = MakeChart(t.cType, t.tnVal, t.nSam, t.pareto);
        SCOPED_TRACE(::testing::Message() << "CType " << t.cType << " TNVal " << t.tnVal);
        EXPECT_EQ(c.HAxL.UBound(), t.hAxL);
        // These per-point arrays share the bound of HAxL.
        for (const auto* a : {&c.RDataI, &c.PGVI, &c.Symbol}) EXPECT_EQ(a->UBound(), t.hAxL);
        EXPECT_EQ(c.GV.UBound(), t.hAxL);
        EXPECT_EQ(c.PointColour.UBound(), t.hAxL);
        EXPECT_EQ(c.PointStatsLcl.UBound(2), t.hAxL);
        EXPECT_EQ(c.XData.UBound(), t.xData);
        EXPECT_EQ(c.XDataI.UBound(), t.xDataI);
        EXPECT_EQ(c.RData.UBound(), t.rData);
        EXPECT_EQ(c.Comments.UBound(), t.tnVal);
        EXPECT_EQ(c.LogNos.UBound(), t.logNos);
    }
}

TEST_F(PointArraysTest, LeavingParetoCategoriesDropsTheirBlock) {
    WorkingChart& c = MakeChart(-1, 9, 0, 3);
    // Sits below the new bound of 9, so the value must survive the shrink.
    c.XData(5) = 7;
    c.ParetoNumber = 0;
    ResizePointArrays();
    EXPECT_EQ(c.XData.UBound(), 9);
    EXPECT_EQ(c.XDataI.UBound(), 9);
    EXPECT_EQ(c.XData(5), 7);
}

TEST_F(PointArraysTest, AChartHasAtLeastTwoPoints) {
    WorkingChart& c = MakeChart(-1, 24);
    // Asking for one point gives two: TNVal 1, and the last split ends at point count 2.
    EXPECT_EQ(ChangeNumberOfData(1, kFalse), kTrue);
    EXPECT_EQ(c.TNVal, 1);
    EXPECT_EQ(c.GVMax, 1);
    EXPECT_EQ(c.Split(c.SplitP), 2);
}

TEST_F(PointArraysTest, TheSameNumberChangesNothing) {
    WorkingChart& c = MakeChart(-1, 24);
    // A whole copy, so the comparison covers every field.
    const WorkingChart before = c;
    // TNVal 24 already means 25 points.
    EXPECT_EQ(ChangeNumberOfData(25, kTrue), kTrue);
    EXPECT_TRUE(c == before);
}

TEST_F(PointArraysTest, ARefusedChangeChangesNothing) {
    struct Case {
        const char* what;
        Integer cType, tnVal, nSam, pareto;
        Flag locked;
        Integer n;
        Long error;
    };
    // The first four refusals leave lngChartError at 0. Only the malformed subgroup chart (5 / 10
    // rounds to 0 per subgroup) reports -1.
    const std::vector<Case> cases = {
        {"locked chart", -1, 24, 0, 0, kTrue, 30, 0},
        {"beyond 32000 points", -1, 24, 0, 0, kFalse, 32001, 0},
        {"beyond 500 Pareto points", -1, 9, 0, 3, kFalse, 501, 0},
        {"beyond 6400 subgroups of 5", -3, 29, 5, 0, kFalse, 6401, 0},
        {"malformed subgroup chart", -3, 4, 9, 0, kFalse, 12, -1},
    };
    for (const Case& t : cases) {
        WorkingChart& c = MakeChart(t.cType, t.tnVal, t.nSam, t.pareto);
        c.blnLocked = t.locked;
        const WorkingChart before = c;
        EXPECT_EQ(ChangeNumberOfData(t.n, kFalse), kFalse) << t.what;
        EXPECT_EQ(c.lngChartError, t.error) << t.what;
        // Cleared because before was captured while the error was 0.
        c.lngChartError = 0;
        EXPECT_TRUE(c == before) << t.what;
    }
}

TEST_F(PointArraysTest, SplitsFollowTheLastPoint) {
    struct Case {
        Integer n;
        Integer splits;
        Integer lastSplitEnd;
    };
    // The splits end at 4, 7 and 10. Shrinking to 6 cuts the second split to 6 and drops the
    // third. Eight points cut the third split to 8. Twelve points stretch it to 12.
    const std::vector<Case> cases = {{6, 2, 6}, {8, 3, 8}, {12, 3, 12}};
    for (const Case& t : cases) {
        WorkingChart& c = MakeChart(-1, 9);
        c.SplitP = 3;
        c.Split(1) = 4;
        c.Split(2) = 7;
        c.Split(3) = 10;
        ASSERT_EQ(ChangeNumberOfData(t.n, kFalse), kTrue);
        EXPECT_EQ(c.SplitP, t.splits) << t.n;
        EXPECT_EQ(c.Split(c.SplitP), t.lastSplitEnd) << t.n;
        EXPECT_EQ(c.blnDataChanged, kTrue);
    }
}

TEST_F(PointArraysTest, NewPointsGetLabelsSymbolsAndNoValues) {
    WorkingChart& c = MakeChart(-1, 9);
    // New points get the character codes of Symb in turn: 65 for 'A' at point 10 and 66 for 'B' at
    // point 11.
    c.Symb = "AB";
    // The test expects this to be reset to 0 by the change.
    c.intIncludedPoints = 8;
    for (Long i = 0; i <= 9; ++i) c.XDataI(i) = -1;
    ASSERT_EQ(ChangeNumberOfData(12, kFalse), kTrue);
    // A label is the point's index plus one, written as text.
    EXPECT_EQ(c.HAxL(10), "11");
    EXPECT_EQ(c.HAxL(11), "12");
    EXPECT_EQ(c.Symbol(9), -1);  // old points keep theirs
    EXPECT_EQ(c.Symbol(10), 65);
    EXPECT_EQ(c.Symbol(11), 66);
    EXPECT_EQ(c.PointColour(11), -1);
    EXPECT_EQ(c.XDataI(9), -1);
    EXPECT_EQ(c.XDataI(10), 0);
    EXPECT_EQ(c.intIncludedPoints, 0);
}

TEST_F(PointArraysTest, ASubgroupChartKeepsItsObservationsPerSubgroup) {
    // 20 observations in 5 subgroups of 4. Growing to 7 subgroups gives 7 * 4 - 1 = 27 as TNVal
    // and 6 as NSam.
    WorkingChart& c = MakeChart(-3, 19, 4);  // 5 subgroups of 4
    for (Long s = 0; s <= 4; ++s) c.RDataI(s) = -1;
    ASSERT_EQ(ChangeNumberOfData(7, kFalse), kTrue);
    EXPECT_EQ(c.NSam, 6);
    EXPECT_EQ(c.TNVal, 27);
    EXPECT_EQ(c.GVMax, 6);
    EXPECT_EQ(c.XData.UBound(), 27);
    // The eight new observations, indices 20 to 27, come in with no value.
    for (Long q = 20; q <= 27; ++q) EXPECT_EQ(c.XDataI(q), 0) << q;
    EXPECT_EQ(c.RDataI(4), -1);
    EXPECT_EQ(c.RDataI(5), 0);
    EXPECT_EQ(c.RDataI(6), 0);
    EXPECT_EQ(c.Split(1), 7);
}

TEST_F(PointArraysTest, NewPointsOfPAndUChartsGetDivisorsOfOne) {
    // A p chart puts the new sample size of 1 in XData. A u chart puts the new divisor in RData
    // and leaves the new XData at 0.
    WorkingChart& p = MakeChart(-4, 9);
    ASSERT_EQ(ChangeNumberOfData(12, kFalse), kTrue);
    EXPECT_EQ(p.XData(10), 1);
    EXPECT_EQ(p.XData(11), 1);
    EXPECT_EQ(p.XDataI(10), 0);
    EXPECT_EQ(p.PGVI(11), 0);
    WorkingChart& u = MakeChart(-5, 9);
    ASSERT_EQ(ChangeNumberOfData(12, kFalse), kTrue);
    EXPECT_EQ(u.RData(10), 1);
    EXPECT_EQ(u.RData(11), 1);
    EXPECT_EQ(u.XData(10), 0);
}

TEST_F(PointArraysTest, GraphTextsBeyondTheEndAreRemoved) {
    WorkingChart& c = MakeChart(-1, 11);
    // After shrinking to 8 points (indices 0 to 7), the texts at 9, 10 and 8 go. The one at 3
    // moves into slot 1 together with its column.
    const std::vector<Single> places = {9, 10, 3, 8};
    c.NumGraphText = 4;
    for (Long t = 1; t <= 4; ++t) {
        c.GTextX(t) = places[static_cast<std::size_t>(t - 1)];
        c.GraphTextStr(t) = "text " + std::to_string(t);
        c.GraphTextIndividual_Col(t) = t;
    }
    ASSERT_EQ(ChangeNumberOfData(8, kFalse), kTrue);
    ASSERT_EQ(c.NumGraphText, 1);
    EXPECT_EQ(c.GraphTextStr(1), "text 3");
    EXPECT_EQ(c.GTextX(1), 3);
    EXPECT_EQ(c.GraphTextIndividual_Col(1), 3);
}

Single CategoryValue(Long point, Long category) {
    // Unique for each point and category: point 4, category 3 gives 43.
    return static_cast<Single>(point * 10 + category);
}

TEST_F(PointArraysTest, ParetoCategoryValuesSurviveGrowingAndShrinking) {
    // Category j of point i sits at 500 + 3i + j - 1, and the flag of point i sits at 500 + i.
    WorkingChart& c = MakeChart(-1, 9, 0, 3);
    for (Long i = 0; i <= 9; ++i) {
        for (Long j = 1; j <= 3; ++j) c.XData(500 + 3 * i + j - 1) = CategoryValue(i, j);
        c.XDataI(500 + i) = -1;
    }
    ASSERT_EQ(ChangeNumberOfData(12, kFalse), kTrue);
    // Twelve points need 500 + 12 * 3 - 1 = 535. Point 9 keeps its values and point 11 starts at
    // 0.
    EXPECT_EQ(c.XData.UBound(), 535);
    for (Long j = 1; j <= 3; ++j) {
        EXPECT_EQ(c.XData(500 + 3 * 9 + j - 1), CategoryValue(9, j));
        EXPECT_EQ(c.XData(500 + 3 * 11 + j - 1), 0);
    }
    EXPECT_EQ(c.XDataI(509), -1);
    EXPECT_EQ(c.XDataI(511), 0);
    ASSERT_EQ(ChangeNumberOfData(5, kFalse), kTrue);
    // Five points end at 500 + 15 - 1 = 514, which holds point 4, category 3.
    EXPECT_EQ(c.XData.UBound(), 514);
    EXPECT_EQ(c.XData(514), CategoryValue(4, 3));
}

TEST_F(PointArraysTest, LogNumbersGrowWithTheObservationsOfEveryChartType) {
    for (const Integer cType : {Integer{-1}, Integer{-3}}) {
        // The subgroup chart holds 10 observations in 5 subgroups of 2, so 6 subgroups make 12
        // observations. In both cases LogNos reaches index 11, and the new entries are empty.
        WorkingChart& c = cType == -3 ? MakeChart(-3, 9, 4) : MakeChart(-1, 9);
        c.blnLogNos = kTrue;
        for (Long i = 0; i <= 9; ++i) c.LogNos(i) = "L" + std::to_string(i);
        ASSERT_EQ(ChangeNumberOfData(cType == -3 ? Integer{6} : Integer{12}, kFalse), kTrue);
        EXPECT_EQ(c.LogNos.UBound(), 11) << cType;
        EXPECT_EQ(c.LogNos(9), "L9") << cType;
        EXPECT_EQ(c.LogNos(11), "") << cType;
    }
}

TEST_F(PointArraysTest, AChartGrowsToThirtyTwoThousandPoints) {
    WorkingChart& c = MakeChart(-1, 24);
    // RData grows to 2 * 32000 + 1 = 64001. PointStatsCentre's second dimension reaches 32000
    // (GVMax + 1).
    ASSERT_EQ(ChangeNumberOfData(32000, kFalse), kTrue);
    EXPECT_EQ(c.TNVal, 31999);
    EXPECT_EQ(c.GVMax, 31999);
    EXPECT_EQ(c.RData.UBound(), 64001);
    EXPECT_EQ(c.PointStatsCentre.UBound(2), 32000);
    EXPECT_EQ(c.HAxL(31999), "32000");
    EXPECT_EQ(c.PointColour(31999), -1);
    EXPECT_EQ(c.Split(1), 32000);
}

TEST_F(PointArraysTest, TrimStrWritesPlainDecimalTextInEveryLocale) {
    // Under both locales the text uses a period, and a leading zero is dropped (0.5 gives ".5").
    for (const auto& locale : {platform::PeriodLocale(), platform::CommaLocale()}) {
        platform::ScopedLocale scoped(locale);
        EXPECT_EQ(TrimStr(Single{3.5f}), "3.5");
        EXPECT_EQ(TrimStr(Double{-2}), "-2");
        EXPECT_EQ(TrimStr(Single{0.5f}), ".5");
        EXPECT_EQ(TrimStr(Long{25}), "25");
        EXPECT_EQ(TrimStr(Long{-7}), "-7");
    }
}

}  // namespace
}  // namespace tallyscope::chart_tests
