// Symbol strings, decimal-shift texts and the split check.
#include "tallyscope/chartdata/symbols.h"

#include <string>
#include <vector>

#include "chart_test_fixture.h"
#include "platform/runtime/locale.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/chartdata/point_arrays.h"

namespace tallyscope::chart_tests {
namespace {

// Each test gets its chart from MakeChart, which resets the working chart and lays out one split
// covering every point.
class SymbolsTest : public ChartTest {
  protected:
    WorkingChart& MakeChart(Integer cType, Integer points) {
        ResetWorkingChart();
        WorkingChart& c = Chart();
        c.CType = cType;
        // TNVal is the last point's index, so 256 points give TNVal 255; GVMax takes the same
        // value.
        c.TNVal = static_cast<Integer>(points - 1);
        c.GVMax = c.TNVal;
        c.Split(1) = points;
        ResizePointArrays();
        return c;
    }
};

// The symbol each character code stands for, range by range.
Integer ExpectedSymbol(int code) {
    if (code <= 32) return 1;  // control characters count as 131; blank
    // Codes 33 to 130 stand for themselves, e.g. 'A' (65) gives 65.
    if (code <= 130) return static_cast<Integer>(code);
    // Code 131 gives 1; 132 to 142 give 2 to 12, e.g. 140 gives 10.
    if (code <= 142) return static_cast<Integer>(code == 131 ? 1 : code - 130);
    if (code <= 162) return 1;  // 13 to 32 after taking off 130
    // Codes 163 to 230 give 33 to 100, e.g. 200 gives 70.
    if (code <= 230) return static_cast<Integer>(code - 130);
    // Codes 231 to 242 give 1 to 12, e.g. 235 gives 5.
    if (code <= 242) return static_cast<Integer>(code - 230);  // 100 minus (code - 130), negated
    // Codes 243 to 255 fall back to 1.
    return 1;
}

TEST_F(SymbolsTest, EveryCharacterCodeGivesItsSymbol) {
    WorkingChart& c = MakeChart(-1, 256);
    c.Symbol(256) = 99;
    c.Symb.clear();
    // Point p gets the character with code p, so every code is decoded exactly once.
    for (int code = 0; code < 256; ++code) c.Symb.push_back(static_cast<char>(code));
    DecodeSymbolString(0, 255, kFalse);
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(c.Symbol(code), ExpectedSymbol(code)) << "code " << code;
    }
    EXPECT_EQ(c.Symbol(256), 99);  // beyond the range asked for
}

// An empty Symb is filled with the single code 131, and every point then reads 1, as
// ExpectedSymbol(131) gives.
TEST_F(SymbolsTest, TheDefaultPatternIsCode131ForSymbolOne) {
    WorkingChart& c = MakeChart(-1, 10);
    c.Symb.clear();
    DecodeSymbolString(0, 9, kFalse);
    EXPECT_EQ(c.Symb, "\x83");
    for (Long p = 0; p <= 9; ++p) EXPECT_EQ(c.Symbol(p), 1) << p;
}

// With kTrue the pattern starts at the first decoded point: 10 A, 11 B, 12 C, 13 A. With kFalse it
// is indexed from point 0: 10 mod 3 = 1 gives B, and so does 13. Point 9, before the range, keeps
// -1.
TEST_F(SymbolsTest, ThePatternRepeatsFromPointZeroOrFromTheFirstPoint) {
    WorkingChart& c = MakeChart(-1, 20);
    c.Symb = "ABC";
    DecodeSymbolString(10, 13, kTrue);
    EXPECT_EQ(c.Symbol(10), 'A');
    EXPECT_EQ(c.Symbol(12), 'C');
    EXPECT_EQ(c.Symbol(13), 'A');
    DecodeSymbolString(10, 13, kFalse);
    EXPECT_EQ(c.Symbol(10), 'B');
    EXPECT_EQ(c.Symbol(13), 'B');
    EXPECT_EQ(c.Symbol(9), -1);
}

TEST(FormatNumberDecimalsTest, MovesTheDecimalSign) {
    struct Case {
        Single value, shift;
        const char* period;
        const char* comma;
    };
    const std::vector<Case> cases = {
        {0, 0, "0", "0"},
        {0, 5, "0", "0"},
        {-1.5f, 2, "-150", "-150"},
        {1.5f, 10, "1.5E10", "1,5E10"},
        {1.5f, -10, "1.5E-10", "1,5E-10"},
        {1.23f, -3, "0.00123", "0,00123"},
        {2.999999f, 0, "3", "3"},
        {9.999999f, 0, "10", "10"},
        {2.000001f, 0, "2", "2"},
        {1.2345f, 2, "123.45", "123,45"},
        {1.5f, 3, "1500", "1500"},
        {1500, 0, "1500", "1500"},
        {0.5f, 0, "0.5", "0,5"},
        {-0.25f, 1, "-2.5", "-2,5"},
        {123456.7f, 0, "123456.7", "123456,7"},
        {1e10f, 0, "1E10", "1E10"},
        {1e10f, -4, "1000000", "1000000"},
    };
    for (const Case& t : cases) {
        {
            // The inner block ends the period locale before the comma locale starts, so the two
            // scopes never overlap.
            platform::ScopedLocale locale(platform::PeriodLocale());
            EXPECT_EQ(FormatNumberDecimals(t.value, t.shift), t.period)
                << t.value << " " << t.shift;
        }
        platform::ScopedLocale locale(platform::CommaLocale());
        EXPECT_EQ(FormatNumberDecimals(t.value, t.shift), t.comma) << t.value << " " << t.shift;
    }
}

// secondHalf makes only points 5 and 6 usable, both in the second split (points 5 to 9). The first
// split then fails unless ManualLim or SplitNone(0) exempts it. In oneAndExcluded, point 1's flag
// 1 is not counted, so split one holds only one usable point. NewXV(1) lets split two carry on
// split one's limits despite holding no usable point. An empty flags list leaves XDataI at its
// reset values.
TEST_F(SymbolsTest, EverySplitThatComputesLimitsNeedsTwoUsablePoints) {
    struct Case {
        const char* what;
        std::vector<Integer> flags;  // XDataI of points 0 to 9
        Integer splitP;
        Integer manualLim;
        Integer splitNone0, newXV1;
        Flag expected;
    };
    const std::vector<Integer> all(10, -1);
    const std::vector<Integer> secondHalf = {0, 0, 0, 0, 0, -1, -1, 0, 0, 0};
    const std::vector<Integer> oneAndExcluded = {-1, 1, 0, 0, 0, -1, -1, 0, 0, 0};
    const std::vector<Case> cases = {
        {"one split, all usable", all, 1, 0, 0, 0, kTrue},
        {"no split at all", {}, 0, 0, 0, 0, kTrue},
        {"first split empty of values", secondHalf, 2, 0, 0, 0, kFalse},
        {"first split has manual limits", secondHalf, 2, -1, 0, 0, kTrue},
        {"first split has no limits", secondHalf, 2, 0, -1, 0, kTrue},
        {"one usable and one excluded point", oneAndExcluded, 2, 0, 0, 0, kFalse},
        {"second split carries on the first", {-1, -1, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 0, 0, -1, kTrue},
    };
    for (const Case& t : cases) {
        WorkingChart& c = MakeChart(-1, 10);
        for (std::size_t p = 0; p < t.flags.size(); ++p)
            c.XDataI(static_cast<Long>(p)) = t.flags[p];
        c.SplitP = t.splitP;
        // Split(k) is where split k ends: Split(1) = 5 puts points 0 to 4 in the first split.
        c.Split(1) = t.splitP == 2 ? 5 : 10;
        c.Split(2) = 10;
        c.ManualLim = t.manualLim;
        c.SplitNone(0) = t.splitNone0;
        c.NewXV(1) = t.newXV1;
        EXPECT_EQ(DoAllSplitsHaveTwoPoints(), t.expected) << t.what;
    }
}

TEST_F(SymbolsTest, AnEmptySplitHasNoPoints) {
    WorkingChart& c = MakeChart(-1, 10);
    for (Long p = 0; p <= 9; ++p) c.XDataI(p) = -1;
    c.SplitP = 2;
    // The first split ends before point 0, so it holds none of the ten usable points.
    c.Split(1) = 0;
    c.Split(2) = 10;
    EXPECT_EQ(DoAllSplitsHaveTwoPoints(), kFalse);
}

TEST_F(SymbolsTest, UsablePointsDependOnTheChartType) {
    WorkingChart& p = MakeChart(-4, 4);
    p.XDataI(0) = -1;
    p.XDataI(1) = -1;
    // Two XDataI flags are not enough for type -4; only after PGVI is set on two points does the
    // check pass.
    EXPECT_EQ(DoAllSplitsHaveTwoPoints(), kFalse);  // p charts count their plotted flags
    p.PGVI(0) = -1;
    p.PGVI(2) = -1;
    EXPECT_EQ(DoAllSplitsHaveTwoPoints(), kTrue);

    WorkingChart& s = MakeChart(-3, 8);
    // The chart is reshaped from 8 single points to subgroups: GVMax 3 is the last subgroup and
    // one split spans four.
    s.NSam = 3;  // 4 subgroups of 2
    s.GVMax = 3;
    s.Split(1) = 4;
    ResizePointArrays();
    // A partial flag (1) and a full one (-1) both count, which gives two usable subgroups.
    s.RDataI(0) = 1;  // present but not wholly counted still counts here
    s.RDataI(3) = -1;
    EXPECT_EQ(DoAllSplitsHaveTwoPoints(), kTrue);
}

}  // namespace
}  // namespace tallyscope::chart_tests
