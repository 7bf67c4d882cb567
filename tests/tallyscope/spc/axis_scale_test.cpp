// The vertical axis scale: the worked table of wanted ends and the axis they
// give, equal ends, the tolerance around a half step, fixed ends, the
// mantissa split, and ends a chart file can carry that no axis can show.
#include "tallyscope/spc/axis_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "spc_test_support.h"
#include "support/runtime_errors.h"

namespace tallyscope::spc_tests {
namespace {

using test_support::ErrorOf;

struct Scale {
    double bottom;  // plain values: mantissa x 10^pt
    double top;
    Single pt;
    double unit;  // Pr x 10^pt
    Single rstp, rtim, rtim1;
};

class AxisScaleTest : public SpcTest {
  protected:
    Scale ScaleOf(Single bottom, Single top, Flag bottomAuto = kTrue, Flag topAuto = kTrue,
                  Long g = 0) {
        WorkingChart& c = C();
        c.intGraph = static_cast<Integer>(g);
        c.Llim(g) = bottom;
        c.Ulim(g) = top;
        c.blnLLimAuto(g) = bottomAuto;
        c.blnULimAuto(g) = topAuto;
        CalculateAxisScale();
        const double power = std::pow(10.0, c.pt(g));
        return {c.Llim(g) * power, c.Ulim(g) * power, c.pt(g),   c.Pr(g) * power,
                c.Rstp(g),         c.Rtim(g),         c.Rtim1(g)};
    }
};

struct ScaleCase {
    const char* name;
    Single bottom, top;
    Flag bottomAuto, topAuto;
    Scale expected;
};

// Each row: the wanted bottom and top, which ends are automatic, and the axis.
const ScaleCase kWorkedTable[] = {
    {"0-100", 0, 100, kTrue, kTrue, {0, 100, -2, 1, 5, 20, 2}},
    {"3-47", 3, 47, kTrue, kTrue, {0, 50, -2, 1, 1, 50, 5}},
    {"0-7", 0, 7, kTrue, kTrue, {0, 7, -2, 0.1, 5, 14, 2}},
    {"12-97", 12, 97, kTrue, kTrue, {10, 100, -2, 1, 5, 18, 2}},
    {"0-101", 0, 101, kTrue, kTrue, {0, 150, -2, 10, 1, 15, 5}},
    {"1000-1234", 1000, 1234, kTrue, kTrue, {1000, 1250, -2, 10, 1, 25, 5}},
    {"0.03-0.47", 0.03f, 0.47f, kTrue, kTrue, {0, 0.5, -4, 0.01, 1, 50, 5}},
    {"0-0", 0, 0, kTrue, kTrue, {0, 10, -2, 0.1, 5, 20, 2}},
    {"3-47 bottom fixed", 3, 47, kFalse, kTrue, {3, 48, -2, 1, 1, 45, 5}},
    {"3-47 top fixed", 3, 47, kTrue, kFalse, {2, 47, -2, 1, 1, 45, 5}},
    {"3-47 both fixed", 3, 47, kFalse, kFalse, {3, 47, -2, 1, 1, 45, 5}},
    // Equal ends are spread one power of ten either way, not below 0 for a
    // value that is not negative.
    {"5-5", 5, 5, kTrue, kTrue, {4, 6, -2, 0.1, 1, 20, 5}},
    {"-3--3", -3, -3, kTrue, kTrue, {-4, -2, -2, 0.1, 1, 20, 5}},
    {"0.5-0.5", 0.5f, 0.5f, kTrue, kTrue, {0.4, 0.6, -3, 0.01, 1, 20, 5}},
    {"50-50", 50, 50, kTrue, kTrue, {40, 60, -2, 1, 1, 20, 5}},
    // A range that is a power of ten comes out as it is, whichever way its
    // logarithm rounds.
    {"0-1000", 0, 1000, kTrue, kTrue, {0, 1000, -2, 10, 5, 20, 2}},
    // A fraction within 0.01 of a half counts as a half.
    {"0-4.505 fixed", 0, 4.505f, kFalse, kFalse, {0, 4.505, -5, 0.1, 1, 45, 5}},
    {"0-4.52 fixed", 0, 4.52f, kFalse, kFalse, {0, 4.52, -4, 0.1, 1, 50, 5}},
    // Negative data: each automatic end moves outwards.
    {"-47--3", -47, -3, kTrue, kTrue, {-50, 0, -2, 1, 1, 50, 5}},
};

TEST_F(AxisScaleTest, GivesTheAxisOfEveryWorkedRow) {
    for (const ScaleCase& t : kWorkedTable) {
        SCOPED_TRACE(t.name);
        const Scale s = ScaleOf(t.bottom, t.top, t.bottomAuto, t.topAuto);
        EXPECT_TRUE(NearRelative(s.bottom, t.expected.bottom, 1e-6));
        EXPECT_TRUE(NearRelative(s.top, t.expected.top, 1e-6));
        EXPECT_EQ(s.pt, t.expected.pt);
        EXPECT_TRUE(NearRelative(s.unit, t.expected.unit, 1e-6));
        EXPECT_EQ(s.rstp, t.expected.rstp);
        EXPECT_EQ(s.rtim, t.expected.rtim);
        EXPECT_EQ(s.rtim1, t.expected.rtim1);
        // With an automatic end the divisions fit the range exactly.
        if (IsTrue(t.bottomAuto) || IsTrue(t.topAuto)) {
            EXPECT_TRUE(NearRelative(s.rstp * s.rtim * s.unit, s.top - s.bottom, 1e-6));
        }
    }
}

TEST_F(AxisScaleTest, LeavesTheEndsAsMantissasAtTheCommonExponent) {
    WorkingChart& c = C();
    ScaleOf(3, 47);
    EXPECT_EQ(c.Llim(0), 0);
    EXPECT_EQ(c.Ulim(0), 5000);
    EXPECT_EQ(c.pt(0), -2);
    EXPECT_EQ(c.Pr(0), 100);
    // The bottom's smaller exponent wins: 0.03 is 300 x 10^-4.
    ScaleOf(0.03f, 47, kFalse, kFalse);
    EXPECT_EQ(c.pt(0), -4);
    EXPECT_EQ(c.Llim(0), 300);
    EXPECT_EQ(c.Ulim(0), 470000);
}

TEST_F(AxisScaleTest, WorksOnTheGraphNamedAndLeavesTheOtherAlone) {
    WorkingChart& c = C();
    c.Ulim(0) = 123;
    c.pt(0) = 7;
    const Scale s = ScaleOf(0, 7, kTrue, kTrue, 1);
    EXPECT_EQ(s.top, 7);
    EXPECT_EQ(c.Ulim(0), 123);
    EXPECT_EQ(c.pt(0), 7);
    EXPECT_EQ(c.intGraph, 1);
}

TEST_F(AxisScaleTest, SplitsAValueIntoTheDigitsOfItsTextAndAnExponent) {
    struct Case {
        Single value;
        Single mantissa;
        Single exponent;
    };
    const Case cases[] = {
        {123.45f, 1234500, -4},
        {5, 500, -2},
        {0.5f, 500, -3},
        {-2.5f, -2500, -3},
        {0, 0, -2},
        {1e20f, 100, 18},
        {1.5e-5f, 1500, -8},
        {1234567, 123456700.0f, -2},
    };
    for (const Case& t : cases) {
        Single mantissa = -1;
        Single exponent = -1;
        SplitMantissaExponent(t.value, mantissa, exponent);
        EXPECT_EQ(mantissa, t.mantissa) << t.value;
        EXPECT_EQ(exponent, t.exponent) << t.value;
    }
}

TEST_F(AxisScaleTest, PowersOfTenAreReadFromTheirText) {
    EXPECT_EQ(TenToThe(0), 1.0f);
    EXPECT_EQ(TenToThe(-2), 0.01f);
    EXPECT_EQ(TenToThe(7), 1e7f);
    EXPECT_EQ(TenToThe(-45), 1e-45f);
    EXPECT_EQ(ErrorOf([] { TenToThe(39); }), platform::error_number::kOverflow);
}

// A chart file can carry ends no axis can show; the chart fails with a
// numbered error instead of the rounding going round for ever.
TEST_F(AxisScaleTest, RefusesEndsThatAreNotNumbersOrInTheWrongOrder) {
    constexpr Single kNan = std::numeric_limits<Single>::quiet_NaN();
    constexpr Single kInf = std::numeric_limits<Single>::infinity();
    struct Case {
        Single bottom, top;
    };
    const Case cases[] = {{kNan, 5}, {0, kNan}, {0, kInf}, {-kInf, 5}, {10, 5}, {-1, -2}};
    for (const Case& t : cases) {
        for (Flag automatic : {kTrue, kFalse}) {
            EXPECT_EQ(ErrorOf([&] { ScaleOf(t.bottom, t.top, automatic, automatic); }),
                      platform::error_number::kInvalidProcedureCall)
                << t.bottom << " " << t.top;
        }
    }
}

TEST_F(AxisScaleTest, EndsTooFarApartOrTooCloseForTheirTextFailTheChart) {
    // Far apart ends overflow the common exponent (error 6, as every store
    // too large for a Single does), saying why and between which ends.
    EXPECT_EQ(ErrorOf([&] { ScaleOf(1e-30f, 1e30f); }), platform::error_number::kOverflow);
    const struct {
        Single bottom, top;
        const char* description;
    } farApart[] = {
        {1e-30f, 1e30f,
         "The chart's values lie too far apart for its value scale, which would run from 1E-30 "
         "to 1E+30."},
        {1.2e-38f, 9.9f,
         "The chart's values lie too far apart for its value scale, which would run from 1.2E-38 "
         "to 9.9."},
        {1e-36f, 3.5f,
         "The chart's values lie too far apart for its value scale, which would run from 1E-36 "
         "to 3.5."},
    };
    for (const auto& t : farApart) {
        const auto error = test_support::RaisedError([&] { ScaleOf(t.bottom, t.top); });
        ASSERT_TRUE(error.has_value()) << t.bottom << " " << t.top;
        EXPECT_EQ(error->Number(), platform::error_number::kOverflow);
        EXPECT_EQ(error->Description(), t.description);
    }
    // Two ends whose seven-digit texts are the same leave no range to take
    // the logarithm of (error 5, as the logarithm of 0 always raised).
    const Single above = std::nextafter(1e30f, 2e30f);
    EXPECT_EQ(ErrorOf([&] { ScaleOf(1e30f, above); }),
              platform::error_number::kInvalidProcedureCall);
    // Tiny values scale like any others.
    const Scale tiny = ScaleOf(1e-20f, 3e-20f);
    EXPECT_TRUE(NearRelative(tiny.bottom, 1e-20, 1e-6));
    EXPECT_TRUE(NearRelative(tiny.top, 3e-20, 1e-6));
    EXPECT_EQ(tiny.pt, -22);
}

}  // namespace
}  // namespace tallyscope::spc_tests
