// Moving a full chart along to free its last points for new records.
#include "tallyscope/chartdata/move_chart_along.h"

#include <string>
#include <vector>

#include "chart_test_fixture.h"
#include "support/runtime_errors.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/chartdata/plotted_values.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/chartdata/split_checks.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/spc/graph_text_anchors.h"
#include "tallyscope/spc/rescale.h"

namespace tallyscope::chart_tests {
namespace {

// Builds charts with known values, labels, symbols and limits so each test can compare the chart
// after MoveChartAlong with a copy taken before it.
class MoveChartAlongTest : public ChartTest {
  protected:
    // A new chart of the type with `points` plotted points valued 1, 2, 3 ...
    // in splits starting at 0 and at each given point, its limits computed.
    WorkingChart& MakeChart(Integer cType, Long points, std::vector<Long> laterSplits = {},
                            Long perSubgroup = 1) {
        ResetWorkingChart();
        WorkingChart& c = Chart();
        c.CType = cType;
        // NSam is the last subgroup index, TNVal the last value index and GVMax the last plotted
        // point. Example: a subgroup chart of 6 points with 3 values each gives NSam 5, TNVal 17
        // and GVMax 5; an individuals chart of 20 gives TNVal and GVMax 19. ResizePointArrays must
        // come after these counts are set.
        c.NSam = cType == chart_type::kSubgroup ? static_cast<Integer>(points - 1) : Integer{0};
        c.TNVal = static_cast<Integer>(points * perSubgroup - 1);
        c.GVMax = cType == chart_type::kSubgroup ? c.NSam : c.TNVal;
        ResizePointArrays();
        for (Long i = 0; i <= c.TNVal; ++i) {
            // Values run 1, 3, 5, 4, 6, 8, 7 ..., so every position holds a value that differs
            // from its neighbours.
            c.XData(i) = static_cast<Single>(i + 1 + (i % 3));
            c.XDataI(i) = kTrue;
            c.Comments(i) = "c" + std::to_string(i);
        }
        for (Long p = 0; p <= c.GVMax; ++p) {
            c.RDataI(p) = kTrue;
            c.PGVI(p) = kTrue;
            c.PointColour(p) = 100 + p;
            // Proportion points are each out of 10, with counts cycling 0, 1, 2, 3.
            if (cType == chart_type::kProportion) {
                c.XData(p) = 10;
                c.RData(p) = static_cast<Single>(p % 4);
            }
        }
        c.Split(0) = 0;
        // SplitP is one more than the number of later splits, and Split(SplitP) holds one past the
        // last point. Example: 20 points with a split at 10 give Split 0, 10, 20 and SplitP 2.
        c.SplitP = static_cast<Integer>(laterSplits.size() + 1);
        for (std::size_t s = 0; s < laterSplits.size(); ++s) {
            c.Split(static_cast<Long>(s + 1)) = static_cast<Integer>(laterSplits[s]);
        }
        c.Split(c.SplitP) = static_cast<Integer>(c.GVMax + 1);
        // Labels and symbols come first, then plotted values, then limits, since the limits are
        // worked from the plotted values.
        MakeDateLabelsAndSymbols();
        CalculateAllPlottedValues();
        Recalculate();
        return c;
    }

    void MakeDateLabelsAndSymbols() {
        WorkingChart& c = Chart();
        c.Symb = "\x85\x86\x87";  // symbols 3, 4, 5 in turn
        // Spreads the three-symbol pattern over every plotted point.
        DecodeSymbolString(0, c.GVMax, kFalse);
        // Labels run "1" to "20" for a 20-point chart.
        for (Long p = 0; p <= c.GVMax; ++p) c.HAxL(p) = std::to_string(p + 1);
    }

    void Recalculate() {
        // The top and bottom arrays each have indices 0 and 1.
        CheckedArray<Integer> top(0, 1), bottom(0, 1);
        RescaleAndRecalculate(1, top, bottom);
    }
};

// Moving 20 points by 5 sends points 5 to 19 to positions 0 to 14. The freed tail 15 to 19 loses
// its flags, comments and colours (-1) but keeps its old values, its labels go on from the
// definition ("21" to "25", i + 6) and its symbols follow the pattern. The symbol string turns by
// 5 mod 3 = 2, HAxlD(1) becomes "6", TNVal stays 19 and the data is marked changed.
TEST_F(MoveChartAlongTest, PointsMoveLeftAndTheTailLosesItsFlags) {
    WorkingChart& c = MakeChart(chart_type::kIndividuals, 20);
    const WorkingChart before = c;
    EXPECT_EQ(MoveChartAlong(5), kTrue);
    for (Long i = 0; i < 15; ++i) {
        EXPECT_EQ(c.XData(i), before.XData(i + 5)) << i;
        EXPECT_EQ(c.Comments(i), before.Comments(i + 5)) << i;
        EXPECT_EQ(c.PointColour(i), before.PointColour(i + 5)) << i;
        EXPECT_EQ(c.Symbol(i), before.Symbol(i + 5)) << i;
        EXPECT_EQ(c.HAxL(i), before.HAxL(i + 5)) << i;
    }
    for (Long i = 15; i < 20; ++i) {
        EXPECT_EQ(c.XDataI(i), 0) << i;
        EXPECT_EQ(c.Comments(i), "") << i;
        EXPECT_EQ(c.PointColour(i), -1) << i;
        EXPECT_EQ(c.PGVI(i), 0) << i;
        EXPECT_EQ(c.XData(i), before.XData(i)) << "values stay";
        EXPECT_EQ(c.HAxL(i), std::to_string(i + 6)) << "labels follow the definition";
        EXPECT_EQ(c.Symbol(i), 3 + (i + 5) % 3) << "symbols follow the pattern";
    }
    EXPECT_EQ(c.Symb, "\x87\x85\x86");  // turned left by 5 mod 3
    EXPECT_EQ(c.HAxlD(1), "6");
    EXPECT_EQ(c.TNVal, 19);
    EXPECT_TRUE(IsTrue(c.blnDataChanged));
}

// Six subgroups of 3 values moved by 2 subgroups shift every value by 6: values 12 to 17 lose
// their flags, GV(0) takes the old GV(2), and plotted point 3 takes the old point 5 while point 4,
// in the freed tail, is cleared.
TEST_F(MoveChartAlongTest, SubgroupChartsMoveWholeSubgroups) {
    WorkingChart& c = MakeChart(chart_type::kSubgroup, 6, {}, 3);
    const WorkingChart before = c;
    MoveChartAlong(2);
    for (Long v = 0; v < 12; ++v) {
        EXPECT_EQ(c.XData(v), before.XData(v + 6)) << v;
        EXPECT_EQ(c.Comments(v), before.Comments(v + 6)) << v;
    }
    for (Long v = 12; v < 18; ++v) EXPECT_EQ(c.XDataI(v), 0) << v;
    EXPECT_EQ(c.GV(0), before.GV(2));
    EXPECT_EQ(c.RDataI(4), 0);
    EXPECT_EQ(c.RDataI(3), before.RDataI(5));
}

// Moving 10 proportion points by 3 carries the counts and plotted values left; points 0 to 6 stay
// plotted and the freed 7 to 9 do not.
TEST_F(MoveChartAlongTest, ProportionChartsMoveTheirCountsAndPlottedFlags) {
    WorkingChart& c = MakeChart(chart_type::kProportion, 10);
    const WorkingChart before = c;
    MoveChartAlong(3);
    for (Long i = 0; i < 7; ++i) {
        EXPECT_EQ(c.RData(i), before.RData(i + 3)) << i;
        EXPECT_EQ(c.GV(i), before.GV(i + 3)) << i;
        EXPECT_EQ(c.PGVI(i), kTrue) << i;
    }
    for (Long i = 7; i < 10; ++i) EXPECT_EQ(c.PGVI(i), 0) << i;
}

// The Pareto block holds two values per point at kParetoBlockStart + 2p and one integer at
// kParetoBlockStart + p. Moving by 4 brings point 4's pair (4, 104), its integer 5 and its log
// number "L4" to the front, and point 21 is checked as cleared.
TEST_F(MoveChartAlongTest, ParetoCategoriesAndLogNumbersMoveToo) {
    ResetWorkingChart();
    WorkingChart& c = Chart();
    c.ParetoNumber = 2;
    ResizePointArrays();
    c.blnLogNos = kTrue;
    for (Long p = 0; p <= c.TNVal; ++p) {
        c.XData(kParetoBlockStart + 2 * p) = static_cast<Single>(p);
        c.XData(kParetoBlockStart + 2 * p + 1) = static_cast<Single>(100 + p);
        c.XDataI(kParetoBlockStart + p) = static_cast<Integer>(p + 1);
        c.LogNos(p) = "L" + std::to_string(p);
    }
    MoveChartAlong(4);
    EXPECT_EQ(c.XData(kParetoBlockStart + 0), 4);
    EXPECT_EQ(c.XData(kParetoBlockStart + 1), 104);
    EXPECT_EQ(c.XDataI(kParetoBlockStart + 0), 5);
    EXPECT_EQ(c.XData(kParetoBlockStart + 2 * 21), 0);
    EXPECT_EQ(c.XDataI(kParetoBlockStart + 21), 0);
    EXPECT_EQ(c.LogNos(0), "L4");
    EXPECT_EQ(c.LogNos(21), "");
}

// Each case gives the later split starts, the move n, the SplitP and split starts expected
// afterwards, whether the limits become manual, and which old split (counting from 1) supplied
// them.
struct SplitCase {
    const char* what;
    std::vector<Long> splits;
    Long n;
    Integer splitP;
    std::vector<Integer> starts;  // Split(0) .. Split(SplitP)
    bool manual;
    Long limitsOf;  // the old split whose limits became the manual ones
};

// With splits at 0, 10, 20, a move of 5 lands inside the first split, which becomes 0, 5, 20 and
// keeps the first split's limits as manual ones; a move of 10 makes the second split the first.
// Splits at 6 and 12 moved by 8 land in the second, leaving 0, 4, 20. A move of 12 lands in the
// last split, so no manual limits are set. XV ends at 0 in each case.
TEST_F(MoveChartAlongTest, TheFirstSplitCarriesTheLimitsOfTheSplitItLayIn) {
    const std::vector<SplitCase> cases = {
        {"inside the first split", {10}, 5, 2, {0, 5, 20}, true, 1},
        {"exactly at a split start", {10}, 10, 1, {0, 20}, true, 2},
        {"inside the middle split", {6, 12}, 8, 2, {0, 4, 20}, true, 2},
        {"inside the last split", {10}, 12, 1, {0, 20}, false, 0},
    };
    for (const SplitCase& t : cases) {
        WorkingChart& c = MakeChart(chart_type::kIndividuals, 20, t.splits);
        const WorkingChart before = c;
        EXPECT_EQ(MoveChartAlong(t.n), kTrue) << t.what;
        EXPECT_EQ(c.SplitP, t.splitP) << t.what;
        for (Long s = 0; s <= c.SplitP; ++s) {
            EXPECT_EQ(c.Split(s), t.starts[static_cast<std::size_t>(s)]) << t.what << " " << s;
        }
        EXPECT_EQ(IsTrue(c.ManualLim), t.manual) << t.what;
        if (t.manual) {
            EXPECT_EQ(c.ManualUcl(0), before.Ucl(t.limitsOf, 0)) << t.what;
            EXPECT_EQ(c.ManualLcl(0), before.Lcl(t.limitsOf, 0)) << t.what;
            EXPECT_EQ(c.ManualMx(0), before.mx(t.limitsOf)) << t.what;
            EXPECT_EQ(c.ManualMx(1), before.Mr(t.limitsOf)) << t.what;
        }
        EXPECT_EQ(c.XV, 0) << t.what;
    }
}

// The trend is flagged on split 2 and the move of 10 makes that split the first, so its limits
// stay calculated and exactly one message is left.
TEST_F(MoveChartAlongTest, ATrendInTheFirstSplitIsCalculatedAfreshWithANotice) {
    WorkingChart& c = MakeChart(chart_type::kIndividuals, 20, {10});
    c.blnTrend(2) = kTrue;
    MoveChartAlong(10);
    EXPECT_FALSE(IsTrue(c.ManualLim));
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Messages().Messages()[0].prompt,
              "The control limits for the trend in the first split will be calculated on the "
              "new data; they can not be continued from the previous data.");
}

TEST_F(MoveChartAlongTest, ASplitWithoutLimitsPassesNoLimitsOnAndKeepsItsFlags) {
    struct Case {
        const char* what;
        Long n;
        bool runChart;
        bool carriedOn;  // the split carries on the limits of a split without limits
    };
    const std::vector<Case> cases = {
        {"no-limits split becomes the first", 10, false, false},
        {"run-chart split becomes the first", 12, true, false},
        {"a split carrying on a no-limits split", 15, false, true},
    };
    // Splits start at 0, 10, 15 and 25, and split 1 is flagged before Recalculate so the limits
    // reflect the flag. In each case the new first split ends up with that flag, ManualLim stays
    // off and NewXV(0) is cleared.
    for (const Case& t : cases) {
        WorkingChart& c = MakeChart(chart_type::kIndividuals, 30, {10, 15, 25});
        (t.runChart ? c.SplitRun(1) : c.SplitNone(1)) = kTrue;
        if (t.carriedOn) c.NewXV(2) = kTrue;
        Recalculate();
        MoveChartAlong(t.n);
        EXPECT_FALSE(IsTrue(c.ManualLim)) << t.what;
        EXPECT_TRUE(IsTrue(t.runChart ? c.SplitRun(0) : c.SplitNone(0))) << t.what;
        EXPECT_FALSE(IsTrue(c.NewXV(0))) << t.what;
    }
}

// A move of 14 lands inside the last split, leaving one split whose no-limits flag now sits at
// index 0.
TEST_F(MoveChartAlongTest, ALastSplitWithoutLimitsKeepsItsFlag) {
    WorkingChart& c = MakeChart(chart_type::kIndividuals, 20, {10});
    c.SplitNone(1) = kTrue;
    Recalculate();
    MoveChartAlong(14);
    EXPECT_EQ(c.SplitP, 1);
    EXPECT_TRUE(IsTrue(c.SplitNone(0)));
    EXPECT_FALSE(IsTrue(c.ManualLim));
}

// Moving 19 of 20 points leaves one; the call returns kFalse, flags the first split as without
// limits and sets the out argument.
TEST_F(MoveChartAlongTest, TooFewPointsLeftMarksTheFirstSplitAndAnswersFalse) {
    WorkingChart& c = MakeChart(chart_type::kIndividuals, 20);
    bool marked = false;
    EXPECT_EQ(MoveChartAlong(19, marked), kFalse);
    EXPECT_TRUE(IsTrue(c.SplitNone(0)));
    EXPECT_TRUE(marked);
}

// After moving 5, the text tied to point 2 and the lineless text at x 3 are removed, while the
// text tied to point 8 now points at 3 and its x 3 becomes 0 rather than -2. The free line at 4
// would fall left of 0, so it becomes -1, and the line at 9 becomes 4; the texts keep their
// columns.
TEST_F(MoveChartAlongTest, GraphTextsFollowTheirPointsOrGo) {
    WorkingChart& c = MakeChart(chart_type::kIndividuals, 20);
    struct Text {
        const char* text;
        Single x, toLineX;
    };
    const std::vector<Text> texts = {
        {"to a dropped point", 8, AnchorForPoint(2)},
        {"to a kept point", 3, AnchorForPoint(8)},
        {"no line, moved off", 3, -1},
        {"free line, moved left of 0", 10, 4},
        {"free line kept", 10, 9},
    };
    c.NumGraphText = static_cast<Integer>(texts.size());
    for (Long t = 1; t <= c.NumGraphText; ++t) {
        const Text& x = texts[static_cast<std::size_t>(t - 1)];
        c.GraphTextStr(t) = x.text;
        c.GTextX(t) = x.x;
        c.ToLineX(t) = x.toLineX;
        c.GraphTextIndividual_Col(t) = t;
    }
    MoveChartAlong(5);
    ASSERT_EQ(c.NumGraphText, 3);
    EXPECT_EQ(c.GraphTextStr(1), "to a kept point");
    EXPECT_EQ(c.GTextX(1), 0);
    EXPECT_EQ(c.ToLineX(1), AnchorForPoint(3));
    EXPECT_EQ(c.GraphTextIndividual_Col(1), 2);
    EXPECT_EQ(c.GraphTextStr(2), "free line, moved left of 0");
    EXPECT_EQ(c.GTextX(2), 5);
    EXPECT_EQ(c.ToLineX(2), -1);
    EXPECT_EQ(c.ToLineX(3), 4);
}

// Tolerance pairs and segments ending at label 3, 8 and -1 are moved by 5: the one ending at 3
// goes, 8 becomes 3, and -1 stays; the survivors keep their values (20 and 2).
TEST_F(MoveChartAlongTest, TolerancesAndSegmentsThatEndedBeforeTheNewStartGo) {
    WorkingChart& c = MakeChart(chart_type::kIndividuals, 20);
    c.intNumberTolerancePairs1Based = 3;
    const std::vector<Integer> until = {3, 8, -1};
    for (Long t = 1; t <= 3; ++t) {
        c.intTolUntilHaxL(t) = until[static_cast<std::size_t>(t - 1)];
        c.sngUppTol(t) = static_cast<Single>(10 * t);
        c.intRefLineSegmentUntilHaxL(2, t) = until[static_cast<std::size_t>(t - 1)];
        c.sngRefLineValueAtStartOfSegment(2, t) = static_cast<Single>(t);
    }
    c.intNumberSegments1Based(2) = 3;
    MoveChartAlong(5);
    ASSERT_EQ(c.intNumberTolerancePairs1Based, 2);
    EXPECT_EQ(c.intTolUntilHaxL(1), 3);
    EXPECT_EQ(c.sngUppTol(1), 20);
    EXPECT_EQ(c.intTolUntilHaxL(2), -1);
    ASSERT_EQ(c.intNumberSegments1Based(2), 2);
    EXPECT_EQ(c.intRefLineSegmentUntilHaxL(2, 1), 3);
    EXPECT_EQ(c.sngRefLineValueAtStartOfSegment(2, 1), 2);
    EXPECT_EQ(c.intRefLineSegmentUntilHaxL(2, 2), -1);
}

TEST_F(MoveChartAlongTest, CountersAndTheTwoShiftTotals) {
    WorkingChart& c = MakeChart(chart_type::kIndividuals, 20);
    c.NextHAxLToDiagnose = 3;
    c.ExDataLastHAxLPosition = 19;
    c.ExDataStartHaxlPosition = 2;
    c.lngShiftedAlong = 7;
    c.lngShiftedAlongTotal = 100;
    MoveChartAlong(5);
    EXPECT_EQ(c.NextHAxLToDiagnose, 0);
    EXPECT_EQ(c.ExDataLastHAxLPosition, 14);
    EXPECT_EQ(c.ExDataStartHaxlPosition, 0);
    // Points moved in all, and records moved off the front of the data.
    EXPECT_EQ(c.lngShiftedAlong, 12);
    // Of the 5 points moved, 2 lay before the start position, so 3 records leave and the total
    // goes from 100 to 103; counters below 0 stay at 0.
    EXPECT_EQ(c.lngShiftedAlongTotal, 103);
}

// A move of 30 on 20 points drops them all and returns kFalse; lngShiftedAlong counts only the 20
// points, while the total takes 30 less the start position 4, giving 26, and labels move by the
// whole 30 to "31". A negative move raises runtime error 5.
TEST_F(MoveChartAlongTest, MovingByMoreThanThePointsDropsThemAllButMovesLabelsByTheWhole) {
    WorkingChart& c = MakeChart(chart_type::kIndividuals, 20);
    c.ExDataStartHaxlPosition = 4;
    EXPECT_EQ(MoveChartAlong(30), kFalse);
    EXPECT_EQ(c.lngShiftedAlong, 20);
    EXPECT_EQ(c.lngShiftedAlongTotal, 26);
    EXPECT_EQ(c.HAxlD(1), "31");
    EXPECT_EQ(c.HAxL(0), "31");
    EXPECT_EQ(c.XDataI(0), 0);
    EXPECT_EQ(test_support::ErrorOf([] { MoveChartAlong(-1); }), 5);
}

}  // namespace
}  // namespace tallyscope::chart_tests
