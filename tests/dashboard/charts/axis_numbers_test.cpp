/*
 * Tests the chart axis arithmetic. scales takes an AxisScale holding the data's lower and upper
 * limits and rewrites them as mantissas of one power of ten, adding a tick unit, a tick step, an
 * interval count and a label interval. ntint splits a number into digits and a power, and NeatNum
 * and NeatNumStep write label texts with the current locale's decimal sign. The checks rebuild
 * real values from mantissa and exponent and compare them within a relative tolerance, and the
 * label tests run in both the period and the comma locale.
 */
#include "dashboard/charts/axis_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/locale.h"

namespace dashboard::charts {
namespace {

struct ScaleCase {
    float min, max;
    double bottom, top, tick, label;
};

// Rebuilds a value from its mantissa and power of ten, in double: Real(4, 1) is 40.
double Real(float mantissa, float exponent) { return mantissa * std::pow(10.0, exponent); }

void ExpectNear(double expected, double actual, const char* what) {
    // A relative tolerance of 1e-5, plus 1e-12 so that an expected 0 still has room.
    EXPECT_NEAR(expected, actual, std::fabs(expected) * 1e-5 + 1e-12) << what;
}

class ScalesTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScalesTest, RoundsTheDataRangeOut) {
    const ScaleCase c = GetParam();
    AxisScale axis;
    axis.upper = c.max;
    axis.lower = c.min;
    scales(axis);
    ExpectNear(c.bottom, Real(axis.lower, axis.exponent), "bottom");
    ExpectNear(c.top, Real(axis.upper, axis.exponent), "top");
    // The tick and the limits are mantissas of one shared power; 0 to 37 becomes 0 to 40 with a
    // tick of 1 and a label every 5, so 40 intervals.
    const double tick = Real(axis.tickStep * axis.tickUnit, axis.exponent);
    ExpectNear(c.tick, tick, "tick");
    ExpectNear(c.label, tick * axis.labelInterval, "label");
    // The interval count must equal the span over the tick: for 3 to 97 that is (100 - 0) / 5 =
    // 20.
    ExpectNear((c.top - c.bottom) / c.tick, axis.tickIntervals, "intervals");
}

// Each case gives the data range, then the expected bottom, top, tick and label spacing; -56 to
// 1234 goes out to -500 and 1500 in ticks of 100.
INSTANTIATE_TEST_SUITE_P(
    Examples, ScalesTest,
    ::testing::Values(
        ScaleCase{0, 37, 0, 40, 1, 5}, ScaleCase{3, 97, 0, 100, 5, 10},
        ScaleCase{1.2f, 3.7f, 1, 4, 0.1, 0.5}, ScaleCase{-56, 1234, -500, 1500, 100, 500},
        ScaleCase{0.0041f, 0.0123f, 0.004, 0.013, 0.0005, 0.001}, ScaleCase{0, 65, 0, 70, 5, 10},
        // Empty ranges widen by a power of ten around the value.
        ScaleCase{5, 5, 4, 6, 0.1, 0.5}, ScaleCase{0, 0, 0, 10, 0.5, 1},
        ScaleCase{-5, -5, -6, -4, 0.1, 0.5}, ScaleCase{0.5f, 0.5f, 0.4, 0.6, 0.01, 0.05},
        ScaleCase{0, 100, 0, 100, 5, 10}, ScaleCase{0, 1, 0, 1, 0.05, 0.1}));

TEST(ScalesTest, ValuesEqualInTheirSevenDigitsWidenAroundTheLarger) {
    // 1 and 1.0000001 write the same digits: the range would be 0.
    AxisScale axis;
    axis.upper = 1.0000001f;
    axis.lower = 1.0f;
    scales(axis);
    // The tick unit must stay finite, and the axis must hold both values with a span above 1.
    EXPECT_TRUE(std::isfinite(axis.tickUnit));
    const double bottom = Real(axis.lower, axis.exponent);
    const double top = Real(axis.upper, axis.exponent);
    EXPECT_LE(bottom, 1.0);
    EXPECT_GE(top, 1.0000001);
    EXPECT_GT(top - bottom, 1.0);
}

TEST(ScalesTest, SixtyFiveClassGivesFourteenIntervalsOfFive) {
    AxisScale axis;
    axis.upper = 65;
    axis.lower = 0;
    scales(axis);
    // 0 to 70 in steps of 5 gives 14 intervals, with a label every second tick, that is every 10.
    EXPECT_EQ(14, axis.tickIntervals);
    EXPECT_EQ(5, axis.tickStep);
    EXPECT_EQ(2, axis.labelInterval);
}

// Tiny values beside ordinary ones, and values at the ends of the Single
// range: the axis holds the data, in 10 to 55 ticks as usual, and its real
// ends and labels are finite.
TEST(ScalesTest, EveryPairOfFiniteSinglesHasAnAxis) {
    constexpr float kLargest = 3.4028235e38f;
    constexpr float kTiny = 1.4e-45f;  // the smallest Single above 0
    const std::vector<std::pair<float, float>> cases = {
        {1e-38f, 3.5f},       {1.2e-38f, 1e-38f},     {kTiny, kLargest},    {-kLargest, kLargest},
        {kLargest, kLargest}, {-kLargest, -kLargest}, {-kLargest, -1e-38f}, {kTiny, kTiny},
        {-1e-30f, 5},         {1e-20f, 1e20f},        {0, kLargest},        {-kLargest, 0}};
    for (const auto& [min, max] : cases) {
        SCOPED_TRACE(::testing::Message() << min << " to " << max);
        AxisScale axis;
        axis.upper = std::max(min, max);
        axis.lower = std::min(min, max);
        ASSERT_NO_THROW(scales(axis)) << min << " " << max;
        const double bottom = AxisReal(axis.lower, axis.exponent);
        const double top = AxisReal(axis.upper, axis.exponent);
        // A limit may miss the data by one part in a million of its size, room for float rounding
        // of the mantissas.
        EXPECT_LE(bottom, std::min(min, max) + std::fabs(std::min(min, max)) * 1e-6) << min;
        EXPECT_GE(top, std::max(min, max) - std::fabs(std::max(min, max)) * 1e-6) << max;
        EXPECT_LT(bottom, top) << min << " " << max;
        EXPECT_GE(axis.tickIntervals, 10) << min << " " << max;
        EXPECT_LE(axis.tickIntervals, 55) << min << " " << max;
        // tick is in mantissa units; the text for the top, lower plus all the intervals, must not
        // be empty.
        const float tick = axis.tickStep * axis.tickUnit;
        EXPECT_FALSE(NeatNumStep(axis.lower, axis.tickIntervals * tick, axis.exponent).empty());
    }
}

TEST(ScalesTest, LimitsInFarApartPowersKeepTheirRealValues) {
    // 1E-38 beside 3.5 counts in the larger power: the bottom stays 1E-38.
    AxisScale axis;
    axis.upper = 3.5f;
    axis.lower = 1e-38f;
    scales(axis);
    EXPECT_FLOAT_EQ(1e-38f, static_cast<float>(AxisReal(axis.lower, axis.exponent)));
    EXPECT_FLOAT_EQ(3.5f, static_cast<float>(AxisReal(axis.upper, axis.exponent)));
    // 35 intervals across about 3.5 means a tick of 0.1.
    EXPECT_EQ(35, axis.tickIntervals);
}

struct NtintCase {
    float a, t, e;
};

TEST(NtintTest, SplitsIntoDigitsTimesHundredAndPower) {
    // Digits times 100 with the matching power: 0.0123 gives 12300 and -6, since 12300 × 10^-6 =
    // 0.0123; 1.5e7 gives 1500 and 4.
    const std::vector<NtintCase> cases = {
        {7, 700, -2},    {12.5f, 12500, -3}, {0, 0, -2},           {-56, -5600, -2},
        {0.5f, 500, -3}, {1.5e7f, 1500, 4},  {0.0123f, 12300, -6}, {1e-7f, 100, -9}};
    for (const NtintCase& c : cases) {
        float t = 0, e = 0;
        ntint(c.a, t, e);
        EXPECT_EQ(c.t, t) << c.a;
        EXPECT_EQ(c.e, e) << c.a;
    }
}

struct NeatCase {
    float v, pt;
    std::string period, comma;
};

class NeatNumTest : public ::testing::Test {
  protected:
    // Each test ends back on the period locale, whatever it set.
    void TearDown() override { platform::SetCurrentLocale(platform::PeriodLocale()); }
};

TEST_F(NeatNumTest, WritesLabelsInBothLocales) {
    // NeatNum writes v times 10^pt: 125 at -2 is 1.25, and -5000 at -2 is -50. 1.999999 rounds to
    // 2, but 1.99999 keeps its digits.
    const std::vector<NeatCase> cases = {{1200, 0, "1200", "1200"},
                                         {12.5f, 0, "12.5", "12,5"},
                                         {0.00123f, 0, "0.00123", "0,00123"},
                                         {1.5e-7f, 0, "1.5E-7", "1,5E-7"},
                                         {1.5e9f, 0, "1.5E9", "1,5E9"},
                                         {0.9999999f, 0, "1", "1"},
                                         {-500, 0, "-500", "-500"},
                                         {1234567, 0, "1234567", "1234567"},
                                         {1.99999f, 0, "1.99999", "1,99999"},
                                         {1.999999f, 0, "2", "2"},
                                         {9.999999f, 0, "10", "10"},
                                         {9.999999f, 6, "1E7", "1E7"},
                                         {1e-7f, 0, "0.0000001", "0,0000001"},
                                         {1e-8f, 0, "1E-8", "1E-8"},
                                         {0, 5, "0", "0"},
                                         {125, -2, "1.25", "1,25"},
                                         {-5000, -2, "-50", "-50"}};
    for (const auto& locale : {platform::PeriodLocale(), platform::CommaLocale()}) {
        platform::SetCurrentLocale(locale);
        // Only the decimal sign differs by locale; integers and E forms such as 1E-8 read the same
        // in both.
        const bool comma = locale.decimalSign == ',';
        for (const NeatCase& c : cases) {
            EXPECT_EQ(comma ? c.comma : c.period, NeatNum(c.v, c.pt)) << c.v << " " << c.pt;
        }
    }
}

TEST_F(NeatNumTest, StepAtZeroOfANegativeAxisIsZero) {
    struct StepCase {
        float ll, stp, pt;
        std::string text;
    };
    // NeatNumStep writes ll plus stp at power pt: -500 + 600 is 100, shown as 1 at 10^-2, and 1000
    // + 500 gives 15.
    const std::vector<StepCase> cases = {
        {-5, 5.0000005f, 0, "0"},  // sum is a rounding error away from 0
        {-500, 500, -2, "0"},      // exactly 0
        {0, 1e-9f, 0, "1E-9"},     // ll = 0 always writes the sum
        {-500, 600, -2, "1"},     {1000, 500, -2, "15"},
        {1e-35f, 3500, -2, "35"}};  // a ratio beyond the Single range is no zero
    for (const auto& locale : {platform::PeriodLocale(), platform::CommaLocale()}) {
        // No expected text has a decimal sign, so both locales must give the same text.
        platform::SetCurrentLocale(locale);
        for (const StepCase& c : cases) EXPECT_EQ(c.text, NeatNumStep(c.ll, c.stp, c.pt)) << c.ll;
    }
}

}  // namespace
}  // namespace dashboard::charts
