// The vertical range of each graph at the end of the pass: the data, fixed
// axis ends, reference lines, tolerances, the one-sigma band, visible lines
// and graph texts with the targets of their lines.
#include "tallyscope/spc/axis_range.h"

#include <gtest/gtest.h>

#include <cmath>

#include "spc_test_support.h"
#include "support/runtime_errors.h"
#include "tallyscope/spc/graph_text_anchors.h"

namespace tallyscope::spc_tests {
namespace {

using test_support::ErrorOf;

class AxisRangeTest : public SpcTest {
  protected:
    // Pass fills one-element scale-mode arrays at index 0 and runs ValueStat, so only graph 0 gets
    // the mode the case chooses; the bottom defaults to scale_mode::kFromData.
    void Pass(Integer topMode, Integer bottomMode = scale_mode::kFromData) {
        CheckedArray<Integer> top(0, 1);
        CheckedArray<Integer> bottom(0, 1);
        top(0) = topMode;
        bottom(0) = bottomMode;
        ValueStat(top, bottom);
    }
    // Ulim and Llim hold mantissas, so Top and Bottom scale them back by 10^pt; for example, Ulim
    // 5 with pt 2 reads as 500.
    double Top(Long g) { return C().Ulim(g) * std::pow(10.0, C().pt(g)); }
    double Bottom(Long g) { return C().Llim(g) * std::pow(10.0, C().pt(g)); }

    // The count is pre-incremented, so text numbers start at 1 after a case resets NumGraphText to
    // 0.
    void AddText(Long g, Single y, Single toLineX, Single toLineY = 0) {
        WorkingChart& c = C();
        const Long t = ++c.NumGraphText;
        c.GTextGType(t) = static_cast<Integer>(g);
        c.GTextY(t) = y;
        c.ToLineX(t) = toLineX;
        c.ToLineY(t) = toLineY;
    }
};

// Mean 11.6, UCL 15.59, LCL 7.61; data 10 to 13.
const std::vector<Obs> kData{10, 12, 11, 13, 12};

// With SplitNone set the limit lines are hidden, so only the data 10 to 13 sets Maxx and Minx.
TEST_F(AxisRangeTest, HiddenLinesLeaveTheDataRange) {
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, kData);
    c.SplitNone(0) = kTrue;
    Pass(scale_mode::kFromData);
    EXPECT_EQ(c.Maxx(0), 13);
    EXPECT_EQ(c.Minx(0), 10);
    EXPECT_EQ(Top(0), 13);  // both ends fixed: the range as it is
    EXPECT_EQ(Bottom(0), 10);
    EXPECT_EQ(c.blnStatsCalculated, kTrue);
}

// Here the limits 15.59 and 7.61 lie outside the data 10 to 13, so they become the ends.
TEST_F(AxisRangeTest, VisibleLimitLinesWidenTheRange) {
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, kData);
    Pass(scale_mode::kFromData);
    EXPECT_TRUE(NearRelative(c.Maxx(0), 15.59));
    EXPECT_TRUE(NearRelative(c.Minx(0), 7.61));
    EXPECT_TRUE(NearRelative(Top(0), 15.59));
}

// The upper tolerance of 30 lies far above the UCL 15.59, so Maxx reaching exactly 30 shows the
// tolerance was taken in; only the first row, an individuals chart with the flag exactly kTrue and
// no target-within, does that.
TEST_F(AxisRangeTest, ToleranceLinesWidenOnlyAnIndividualsChartsFirstGraph) {
    struct Case {
        Integer ctype;
        Flag set;
        Flag targetWithin;
        bool widened;
    };
    const Case cases[] = {
        {chart_type::kIndividuals, kTrue, kFalse, true},
        {chart_type::kIndividuals, 1, kFalse, false},  // only exactly True counts
        {chart_type::kIndividuals, kTrue, kTrue, false},
        {chart_type::kRun, kTrue, kFalse, false},
    };
    for (const Case& t : cases) {
        WorkingChart& c = ValuesChart(t.ctype, kData);
        // The pairs count is 1-based, so the one pair is stored at index 1.
        c.intNumberTolerancePairs1Based = 1;
        c.blnUppTolSet(1) = t.set;
        c.sngUppTol(1) = 30;
        c.blnTargetWithin = t.targetWithin;
        Pass(scale_mode::kFromData);
        EXPECT_EQ(c.Maxx(0) == 30, t.widened) << t.ctype << " " << t.set << " " << t.targetWithin;
    }
}

// Worked numbers: mean 4.286 and band 8.867 give ends of 13.152 and -4.581, beyond the data's 0
// and 10.
TEST_F(AxisRangeTest, TheOneSigmaBandWidensTheFirstGraphButNeverACusums) {
    // Mean 30/7 and moving range 10: the band is the mean +- 2.66 x 10 / 3,
    // inside the limits; the UCL lines are held at 11 and hidden so that the
    // band's top shows.
    const std::vector<Obs> zigzag{0, 10, 0, 10, 0, 10, 0};
    const double mean = 30.0 / 7;
    const double band = 2.66 * 10 / 3;
    // Each call rebuilds the chart with the same settings, so every later check changes just one
    // split flag or the chart type.
    const auto chart = [&](Integer ctype) -> WorkingChart& {
        WorkingChart& c =
            ctype == chart_type::kCusum ? CusumChart(zigzag, 5) : ValuesChart(ctype, zigzag);
        c.blnTargetWithin = kTrue;
        c.blnUclMaxSet = kTrue;
        c.sngUclMax = 11;
        c.blnIgnoreUCL100 = kTrue;
        c.SplitRun(0) = kFalse;
        c.SplitNone(0) = kFalse;
        return c;
    };
    WorkingChart& c = chart(chart_type::kIndividuals);
    Pass(scale_mode::kFromData);
    EXPECT_TRUE(NearRelative(c.Maxx(0), mean + band));
    EXPECT_TRUE(NearRelative(c.Minx(0), mean - band));
    // A run-chart split or one without limits takes no band.
    chart(chart_type::kIndividuals).SplitRun(0) = kTrue;
    Pass(scale_mode::kFromData);
    // Without the band, the hidden UCL leaves the data maximum of 10 as the top.
    EXPECT_EQ(c.Maxx(0), 10);
    chart(chart_type::kIndividuals).SplitNone(0) = kTrue;
    Pass(scale_mode::kFromData);
    EXPECT_EQ(c.Maxx(0), 10);
    WorkingChart& cusum = chart(chart_type::kCusum);
    Pass(scale_mode::kFromData);
    // A cusum's top stays at AMaxx, the range the pass starts from, so no band was added to it.
    EXPECT_EQ(cusum.Maxx(0), cusum.AMaxx(0));
}

// Group 1's first segment runs from 3 to 20 and sets both ends around the data 10 to 13. Its
// second segment's 90 is skipped because its used flag is not exactly kTrue, and group 2 belongs
// to graph 1, so its 99 leaves graph 0 alone.
TEST_F(AxisRangeTest, ReferenceLinesWidenTheirOwnGraph) {
    WorkingChart& c = ValuesChart(chart_type::kRun, kData);
    c.intNumberSegments1Based(1) = 2;
    c.blnSegmentUsed(1, 1) = kTrue;
    c.sngRefLineValueAtStartOfSegment(1, 1) = 3;
    c.sngRefLineValueAtEndOfSegment(1, 1) = 20;
    c.blnSegmentUsed(1, 2) = 1;  // not exactly True: not drawn
    c.sngRefLineValueAtEndOfSegment(1, 2) = 90;
    c.intNumberSegments1Based(2) = 1;
    c.intRefLineGroupGType(2) = 1;
    c.blnSegmentUsed(2, 1) = kTrue;
    c.sngRefLineValueAtStartOfSegment(2, 1) = 99;
    Pass(scale_mode::kFromData);
    EXPECT_EQ(c.Maxx(0), 20);
    EXPECT_EQ(c.Minx(0), 3);
}

// A toLineX of -2 - p points at point p, so -4 is point 2 (value 50) and -9 would be point 7, past
// the last point 2. Only a text pointing at point 2 brings in the 50, because AMaxx is lowered to
// 2.
TEST_F(AxisRangeTest, GraphTextsWidenWithTheTargetsOfTheirLines) {
    struct Case {
        Single toLineX;
        Single toLineY;
        Single expectedMax;
    };
    const Case cases[] = {
        {0, 70, 70},   // a free position
        {-4, 70, 50},  // point 2, whose value is 50
        {-1, 70, 20},  // no line: only the text itself (above the centre line 53/3)
        {-9, 70, 20},  // a point beyond the last: as no line
    };
    for (const Case& t : cases) {
        WorkingChart& c = ValuesChart(chart_type::kRun, {1, 2, 50});
        c.NumGraphText = 0;
        c.AMaxx(0) = 2;  // the range the pass starts from leaves point 2 out
        AddText(0, 20, t.toLineX, t.toLineY);
        // If graph 1 texts were handled here, the 500 and 600 of this text would become the top.
        AddText(1, 500, 0, 600);  // graph 1 of a one-graph chart is not handled
        Pass(scale_mode::kFromData);
        EXPECT_EQ(c.Maxx(0), t.expectedMax) << t.toLineX;
    }
}

// The moving ranges are 1, 1, 1, 1, 49, 49, 1, summing to 103, so the UCL is 3.267 x 103 / 7,
// about 48.07. That is just below the 49 that the anchored text then brings in.
TEST_F(AxisRangeTest, AGraphTextOnTheSecondGraphTakesInThePointsMovingRange) {
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, {1, 2, 1, 2, 1, 50, 1, 2});
    // The moving range of points 4 and 5 is 49, shown at point 5 of graph 1;
    // the moving-range UCL is 3.267 x 103 / 7.
    Pass(scale_mode::kFromData);
    EXPECT_TRUE(NearRelative(c.Maxx(1), 3.267 * 103 / 7));
    // The text's own height, 0.5, lies inside the range, so only the anchored point's moving range
    // can raise the top.
    AddText(1, 0.5f, AnchorForPoint(5));
    Pass(scale_mode::kFromData);
    EXPECT_EQ(c.Maxx(1), 49);
}

// Ulim 5 at pt 2 is a fixed top of 500. Data above it are cut to 500, but a text at 650 raises it.
TEST_F(AxisRangeTest, AFixedTopInMantissaFormIsRaisedOnlyByWhatIsDrawn) {
    struct Case {
        std::vector<Obs> data;
        Single text;
        double top;
    };
    const Case cases[] = {
        {{100, 400}, 300, 500},  // the data inside: the stored 500 stays
        {{100, 700}, 300, 500},  // data beyond are cut to it
        {{100, 700}, 650, 650},  // a text beyond raises it
    };
    for (const Case& t : cases) {
        WorkingChart& c = ValuesChart(chart_type::kRun, t.data);
        c.NumGraphText = 0;
        c.Ulim(0) = 5;
        c.pt(0) = 2;
        // toLineX -1 is no line, so only the text's own height counts.
        AddText(0, t.text, -1);
        Pass(scale_mode::kStoredMantissa);
        EXPECT_TRUE(NearRelative(Top(0), t.top)) << t.text;
    }
    WorkingChart& c = ValuesChart(chart_type::kRun, {100, 700});
    c.NumGraphText = 0;
    c.Ulim(0) = 500;
    AddText(0, 650, -1);
    // Mode -1 keeps the stored top of 500 even with a text at 650.
    Pass(-1);  // kept as stored, whatever is drawn
    EXPECT_TRUE(NearRelative(Top(0), 500));
}

// Llim 3 at pt 2 is a fixed bottom of 300. The text at 150 lowers it, while the data point 100
// does not.
TEST_F(AxisRangeTest, AFixedBottomIsLoweredOnlyByWhatIsDrawn) {
    WorkingChart& c = ValuesChart(chart_type::kRun, {100, 700});
    c.Llim(0) = 3;
    c.pt(0) = 2;
    AddText(0, 150, -1);
    Pass(scale_mode::kFromData, scale_mode::kStoredMantissa);
    EXPECT_TRUE(NearRelative(Bottom(0), 150));
}

// With SplitNone on, graph 1's stored Ulim and Maxx come through untouched and intGraph ends at 0.
// With SplitNone off, the pass reaches graph 1.
TEST_F(AxisRangeTest, ASecondGraphWithoutFormulasKeepsWhatItHad) {
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, kData);
    c.SplitNone(0) = kTrue;
    c.Ulim(1) = 77;
    c.Maxx(1) = 66;
    Pass(scale_mode::kFromData);
    EXPECT_EQ(c.Ulim(1), 77);
    EXPECT_EQ(c.Maxx(1), 66);
    EXPECT_EQ(c.intGraph, 0);
    ValuesChart(chart_type::kIndividuals, kData).SplitNone(0) = kFalse;
    Pass(scale_mode::kFromData);
    EXPECT_EQ(c.intGraph, 1);
}

// Each count runs past its array, with 11 tolerance pairs, 51 texts or 11 segments in group 3, and
// the pass raises subscript out of range instead of reading past the end.
TEST_F(AxisRangeTest, CountsBeyondTheirArraysFailThePass) {
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, kData);
    c.intNumberTolerancePairs1Based = 11;
    EXPECT_EQ(ErrorOf([&] { Pass(0); }), platform::error_number::kSubscriptOutOfRange);
    WorkingChart& texts = ValuesChart(chart_type::kIndividuals, kData);
    texts.NumGraphText = 51;
    EXPECT_EQ(ErrorOf([&] { Pass(0); }), platform::error_number::kSubscriptOutOfRange);
    WorkingChart& lines = ValuesChart(chart_type::kIndividuals, kData);
    lines.intNumberSegments1Based(3) = 11;
    EXPECT_EQ(ErrorOf([&] { Pass(0); }), platform::error_number::kSubscriptOutOfRange);
}

// Tolerances count as used when blnTargetWithin is exactly kTrue or there is at least one pair; a
// value of 1 does not count.
TEST_F(AxisRangeTest, TolerancesAreUsedWithPairsOrTheOneSigmaBand) {
    WorkingChart& c = C();
    EXPECT_EQ(AreTolerancesUsed(), kFalse);
    c.blnTargetWithin = 1;
    EXPECT_EQ(AreTolerancesUsed(), kFalse);
    c.blnTargetWithin = kTrue;
    EXPECT_EQ(AreTolerancesUsed(), kTrue);
    c.blnTargetWithin = kFalse;
    c.intNumberTolerancePairs1Based = 1;
    EXPECT_EQ(AreTolerancesUsed(), kTrue);
}

// A toLineX of 0 or above is a free position. -1, fractions and points past the last are no line,
// and -2 - p for a whole p is point p. For example, with TNVal 20, -22 is point 20 and -23 is past
// it, while a subgroup chart stops at NSam, so -9 is point 7.
TEST_F(AxisRangeTest, AnchorsTellFreePositionsPointsAndNoLine) {
    struct Case {
        Integer ctype;
        Single toLineX;
        Long kind;
    };
    const Case cases[] = {
        {chart_type::kRun, 0, anchor_kind::kFree},
        {chart_type::kRun, 3.5f, anchor_kind::kFree},
        {chart_type::kRun, -1, anchor_kind::kNone},
        {chart_type::kRun, -1.5f, anchor_kind::kNone},
        {chart_type::kRun, -0.5f, anchor_kind::kNone},
        {chart_type::kRun, -2, anchor_kind::kPoint},
        {chart_type::kRun, -2.5f, anchor_kind::kNone},
        {chart_type::kRun, -22, anchor_kind::kPoint},
        {chart_type::kRun, -23, anchor_kind::kNone},
        // A subgroup chart plots its subgroups 0 To NSam 7, not its 35 observations.
        {chart_type::kSubgroup, -9, anchor_kind::kPoint},
        {chart_type::kSubgroup, -10, anchor_kind::kNone},
    };
    for (const Case& t : cases) {
        WorkingChart& c = C();
        c.CType = t.ctype;
        c.TNVal = t.ctype == chart_type::kSubgroup ? 34 : 20;
        c.NSam = 7;
        c.ToLineX(4) = t.toLineX;
        EXPECT_EQ(GetGraphTextAnchorKind(4), t.kind) << t.ctype << " " << t.toLineX;
    }
    C().ToLineX(1) = AnchorForPoint(20);
    EXPECT_EQ(GetGraphTextAnchorPoint(1), 20);
    // -40000 names point 39998, and reading it fails with an overflow error.
    C().ToLineX(1) = -40000;
    EXPECT_EQ(ErrorOf([] { GetGraphTextAnchorPoint(1); }), platform::error_number::kOverflow);
    // Text numbers run from 1 to 50, so both 0 and 51 are out of range.
    EXPECT_EQ(ErrorOf([] { GetGraphTextAnchorKind(0); }),
              platform::error_number::kSubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([] { GetGraphTextAnchorKind(51); }),
              platform::error_number::kSubscriptOutOfRange);
}

}  // namespace
}  // namespace tallyscope::spc_tests
