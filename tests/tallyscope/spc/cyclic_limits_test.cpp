// Cyclic limits of individuals charts: the settings the cyclic add-on keeps
// in the chart, the worked example with and without trend, too little data,
// splits that carry on, and a cycle length the loops cannot step by.
#include "tallyscope/spc/cyclic_limits.h"

#include <gtest/gtest.h>

#include <string>

#include "spc_test_support.h"
#include "support/runtime_errors.h"

namespace tallyscope::spc_tests {
namespace {

using test_support::ErrorOf;

class CyclicTest : public SpcTest {
  protected:
    void SetEntry(Long k, const std::string& text) { C().strDLLInfoString(k) = text; }
    void Cyclic(Long pointsPerCycle, Long trend = -1) {
        std::string entry = trend < 0 ? "RozuzuZO\t1;\t1\t" : "RozuzuZO\t1;trendinfo;\t1\t";
        entry += std::to_string(pointsPerCycle);
        if (trend >= 0) entry += "\t" + std::to_string(trend);
        SetEntry(1, entry);
    }

    // Point 0 without a value in a split of its own, then the worked
    // example's split of points 1 to 6.
    WorkingChart& WorkedExample(Long trend = -1) {
        WorkingChart& c = ValuesChart(chart_type::kIndividuals, {Gap(), 10, 20, 12, 22, 11, 21});
        SetSplitStarts({1});
        Cyclic(2, trend);
        return c;
    }
};

constexpr Long kFails = -99;

struct SettingsCase {
    const char* name;
    std::vector<std::pair<Long, std::string>> entries;
    Integer pointsPerCycle;
    Long trend;
    bool message;
};

TEST_F(CyclicTest, SettingsAreReadFromTheFirstCyclicEntry) {
    const SettingsCase cases[] = {
        {"none", {{3, "Other\t1;\t1\t12"}}, 0, 0, false},
        {"blanks and lower case", {{4, " rozuzuzo \t1;\t-1\t12"}}, 12, 0, false},
        {"no TAB", {{1, "RozuzuZO 1;"}, {2, "RozuzuZO "}}, 0, 0, false},
        {"first wins", {{2, "RozuzuZO\t1;\t1\t5"}, {5, "RozuzuZO\t1;\t1\t9"}}, 5, 0, false},
        {"empty tag", {{1, "RozuzuZO\t"}}, 0, 0, false},
        {"no trend tag", {{1, "RozuzuZO\t1;\t-1\t12\t1"}}, 12, 0, false},
        {"trend", {{1, "RozuzuZO\t1;trendinfo;\t-1\t12\t1"}}, 12, 1, false},
        // The trend reads fields 2 and 3 whatever field 2 holds: without a
        // field 3 it fails (kFails).
        {"switched off", {{1, "RozuzuZO\t1;\t0"}}, 0, kFails, false},
        {"switched off, length given", {{1, "RozuzuZO\t1;\t0\t5"}}, 0, 0, false},
        {"CR LF", {{1, "RozuzuZO\t1;trendinfo;\r\n1\r\n7\r1"}}, 7, 1, false},
        {"halves to even", {{1, "RozuzuZO\t1;\t1\t12.5"}}, 12, 0, false},
        {"halves up to even", {{1, "RozuzuZO\t1;\t1\t13.5"}}, 14, 0, false},
        {"negative length", {{1, "RozuzuZO\t1;\t1\t-3"}}, -3, 0, false},
        {"newer tag", {{1, "RozuzuZO\t2;trendinfo;\t1\t6\t1"}}, 6, 1, true},
    };
    for (const SettingsCase& t : cases) {
        SCOPED_TRACE(t.name);
        for (Long k = 1; k <= kAddOnInfoStrings; ++k) SetEntry(k, "");
        for (const auto& [k, text] : t.entries) SetEntry(k, text);
        Messages().Clear();
        EXPECT_EQ(ReadCyclicSettings(), t.pointsPerCycle);
        if (t.trend == kFails) {
            EXPECT_EQ(ErrorOf([] { ReadCyclicTrendSettings(); }),
                      platform::error_number::kTypeMismatch);
        } else {
            EXPECT_EQ(ReadCyclicTrendSettings(), t.trend);
        }
        EXPECT_EQ(Messages().Messages().size(), t.message ? 2u : 0u);
    }
}

TEST_F(CyclicTest, ATagOfAnotherFormIsShownWithTheFieldsAfterIt) {
    SetEntry(1, "RozuzuZO\t2;\t1\t12");
    EXPECT_EQ(ReadCyclicSettings(), 12);
    ASSERT_EQ(Messages().Messages().size(), 1u);
    const platform::MessageRequest m = Messages().Messages()[0];
    EXPECT_EQ(m.prompt,
              "Unable to read in dll info for cyclic string (expecting blank or 1;):\r\n1\t12"
              "\r\n\r\nPlease contact VALDE Devado.");
    EXPECT_EQ(m.buttons, platform::message_box::kYesNo | platform::message_box::kExclamation);
}

TEST_F(CyclicTest, AFieldThatDoesNotConvertFailsTheRead) {
    for (const char* entry : {"RozuzuZO\t1;\t\t12", "RozuzuZO\t1;\tabc\t12", "RozuzuZO\t1;\t1",
                              "RozuzuZO\t1;\t1\t40000"}) {
        SetEntry(1, entry);
        EXPECT_NE(ErrorOf([] { ReadCyclicSettings(); }), 0) << entry;
    }
    SetEntry(1, "RozuzuZO\t1;\t0");  // switched off: field 3 never read
    EXPECT_EQ(ReadCyclicSettings(), 0);
    SetEntry(1, "RozuzuZO\t1;\t1\tx");
    ValuesChart(chart_type::kIndividuals, {1, 2, 3, 4});
    EXPECT_EQ(ErrorOf([&] { RunPass(); }), platform::error_number::kTypeMismatch);
}

TEST_F(CyclicTest, TheWorkedExample) {
    WorkingChart& c = WorkedExample();
    RunPass();
    // The centre line alternates 11 and 21, the limits 2.66 x 0.87956 from it.
    const double distance = 2.66 * 0.87956;
    for (Long p = 1; p <= 6; ++p) {
        const double centre = p % 2 == 1 ? 11 : 21;
        EXPECT_TRUE(NearRelative(Centre(0, p), centre)) << p;
        EXPECT_TRUE(NearRelative(Ucl(0, p), centre + distance, 5e-6)) << p;
        EXPECT_TRUE(NearRelative(Lcl(0, p), centre - distance, 5e-6)) << p;
        EXPECT_TRUE(CentreShown(0, p) && UclShown(0, p) && LclShown(0, p)) << p;
        // Graph 1: the residual, its mean 0 as the centre line, no limits.
        EXPECT_EQ(c.RDataI(p), kTrue);
        EXPECT_EQ(Centre(1, p), 0);
        EXPECT_TRUE(CentreShown(1, p));
        EXPECT_FALSE(UclShown(1, p) || LclShown(1, p));
    }
    const double residuals[] = {-1, -1, 1, 1, 0, 0};
    for (Long p = 1; p <= 6; ++p) EXPECT_TRUE(NearRelative(c.RData(p), residuals[p - 1])) << p;
    EXPECT_EQ(c.Mr(2), 0);
    // The split's own limits lie just outside the data.
    EXPECT_EQ(c.Ucl(2, 0), 23);
    EXPECT_EQ(c.Lcl(2, 0), 9);
    // Point 0's split has no usable point: no lines.
    EXPECT_FALSE(CentreShown(0, 0));
}

TEST_F(CyclicTest, WithTrendTheCentreFollowsEachCycle) {
    WorkingChart& c = WorkedExample(1);
    RunPass();
    const double centres[] = {10, 20, 12, 22, 11, 21};
    for (Long p = 1; p <= 6; ++p) {
        EXPECT_TRUE(NearRelative(Centre(0, p), centres[p - 1])) << p;
        EXPECT_TRUE(NearRelative(c.RData(p), 0)) << p;
    }
    // The first cycle moved down by 1 with its limits.
    EXPECT_TRUE(NearRelative(Ucl(0, 1), 10 + 2.66 * 0.87956, 5e-6));
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(CyclicTest, ANewerTrendModeIsShownAndTreatedAsTrend) {
    WorkedExample(2);
    RunPass();
    EXPECT_TRUE(NearRelative(Centre(0, 1), 10));
    // Once for each split computed: the empty one and the example's.
    ASSERT_EQ(Messages().Messages().size(), 2u);
    EXPECT_EQ(Messages().Messages()[0].prompt,
              "New setting for trending and cyclic limits not supported; please upgrade your "
              "software.");
    SetEntry(1, "RozuzuZO\t1;trendinfo;\t1\t2\tx");  // does not convert: no trend
    Messages().Clear();
    RunPass();
    EXPECT_TRUE(NearRelative(Centre(0, 1), 11));
    EXPECT_TRUE(Messages().Messages().empty());
}

// A constant level with a pattern of period 3: the centre line is the
// pattern and, the pattern divided out, every moving range is 0.
std::vector<Obs> Pattern(Long points) {
    const double pattern[] = {4, 8, 6};
    std::vector<Obs> data;
    for (Long p = 0; p < points; ++p) data.emplace_back(pattern[p % 3]);
    return data;
}

TEST_F(CyclicTest, AShortSplitReachesBackIntoTheSplitBeforeIt) {
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, Pattern(34));
    SetSplitStarts({30});
    Cyclic(3);
    RunPass();
    for (Long p = 0; p <= 33; ++p) {
        const double pattern[] = {4, 8, 6};
        EXPECT_TRUE(NearRelative(Centre(0, p), pattern[p % 3])) << p;
        EXPECT_TRUE(NearRelative(Ucl(0, p), pattern[p % 3])) << p;
        EXPECT_TRUE(UclShown(0, p)) << p;
    }
    EXPECT_EQ(c.Ucl(2, 0), 9);
}

TEST_F(CyclicTest, TooLittleDataGivesTheSplitNoLines) {
    struct Case {
        const char* name;
        std::vector<Obs> data;
        Long cycle;
    };
    const Case cases[] = {
        {"window before point 0", Pattern(20), 12},
        {"a position seen once", {4, 8, 6, 4, Gap(), 6}, 3},
        {"no usable point", {Gap(), LeftOut(3), Gap()}, 2},
    };
    for (const Case& t : cases) {
        WorkingChart& c = ValuesChart(chart_type::kIndividuals, t.data);
        Cyclic(t.cycle);
        RunPass();
        for (Long p = 0; p <= c.TNVal; ++p) {
            EXPECT_FALSE(CentreShown(0, p) || UclShown(0, p) || CentreShown(1, p)) << t.name;
        }
        EXPECT_EQ(c.Mr(1), c.AMaxx(1)) << t.name;
    }
}

TEST_F(CyclicTest, PointsAfterTheLastValueRepeatTheCycleBefore) {
    std::vector<Obs> data = Pattern(9);
    data.push_back(Gap());
    data.push_back(Gap());
    ValuesChart(chart_type::kIndividuals, data);
    Cyclic(3);
    RunPass();
    EXPECT_TRUE(NearRelative(Centre(0, 9), 4));  // as point 6
    EXPECT_TRUE(NearRelative(Centre(0, 10), 8));
    EXPECT_TRUE(CentreShown(0, 10));
    EXPECT_EQ(C().RDataI(10), 0);  // no residual without a value
    EXPECT_EQ(C().RDataI(8), kTrue);
}

TEST_F(CyclicTest, ASplitCarryingOnRepeatsTheEarlierCycles) {
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, Pattern(12));
    SetSplitStarts({6});
    c.NewXV(1) = kTrue;
    Cyclic(3);
    RunPass();
    for (Long p = 6; p <= 11; ++p) {
        EXPECT_TRUE(NearRelative(Centre(0, p), Centre(0, p - 3))) << p;
        EXPECT_TRUE(CentreShown(0, p)) << p;
    }
    // Carried from the start of the chart, a point numbered below the cycle
    // shows no line.
    WorkingChart& early = ValuesChart(chart_type::kIndividuals, Pattern(6));
    SetSplitStarts({2});
    early.NewXV(1) = kTrue;
    RunPass();
    EXPECT_FALSE(CentreShown(0, 2));
    EXPECT_TRUE(CentreShown(0, 3) == CentreShown(0, 0));
}

TEST_F(CyclicTest, ANegativeLclIsHiddenWhereItIsBelowZero) {
    // Values 1, 9 repeating with some noise: the LCL of the low position is
    // below 0, that of the high one is not.
    const std::vector<Obs> data{1, 9, 2, 10, 1, 9, 2, 10};
    ValuesChart(chart_type::kIndividuals, data);
    Cyclic(2);
    RunPass();
    for (Long p = 0; p <= 7; ++p) {
        EXPECT_EQ(LclShown(0, p), Lcl(0, p) >= 0) << p;
        EXPECT_TRUE(UclShown(0, p)) << p;
    }
    EXPECT_FALSE(LclShown(0, 0));
    EXPECT_TRUE(LclShown(0, 1));
}

TEST_F(CyclicTest, ACycleBelowOneGivesOrdinaryLimitsWithOneMessage) {
    WorkingChart& c = ValuesChart(chart_type::kIndividuals, {10, 12, 11, 13, 12});
    Cyclic(-3);
    RunPass();
    RunPass();
    EXPECT_TRUE(NearRelative(c.Ucl(1, 0), 11.6 + 2.66 * 1.5));
    EXPECT_TRUE(NearRelative(Centre(0, 2), 11.6));
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_NE(Messages().Messages()[0].prompt.find("(-3)"), std::string::npos);
    // A length of 0 is simply no cyclic limits.
    Cyclic(0);
    c.blnToldAboutCycleLength = kFalse;
    RunPass();
    EXPECT_EQ(Messages().Messages().size(), 1u);
    // Other chart types never get cyclic limits: nothing to report.
    ValuesChart(chart_type::kRun, {1, 2, 3});
    Cyclic(-3);
    RunPass();
    EXPECT_EQ(Messages().Messages().size(), 1u);
}

}  // namespace
}  // namespace tallyscope::spc_tests
