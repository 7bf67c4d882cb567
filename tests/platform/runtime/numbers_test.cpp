/*
 * Checks the runtime's numeric conversions and checked arithmetic against fixed tables, where each
 * case expects either a value or the error number it raises. CheckConversions runs a one-argument
 * conversion over such a table and captures any raised error through the test-support helper.
 * Rounding cases sit on halfway points and on the nearest doubles on either side of them. Overflow
 * cases cover the range ends, NaN and the infinities. The last tests pin PowerOfTen to the
 * correctly rounded decimal powers and kPi to its stored fifteen-digit literal.
 */
#include "platform/runtime/numbers.h"

#include <gtest/gtest.h>

#include "support/runtime_errors.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "platform/runtime/errors.h"

namespace platform {
namespace {

// In these tables NaN and the infinities are inputs that the conversions must turn into an
// overflow error rather than return as values.
constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();
constexpr Double kInf = std::numeric_limits<Double>::infinity();
// Short aliases for the error numbers that ErrorOf reports, so the case tables stay one line each.
constexpr Long kOverflow = error_number::kOverflow;
constexpr Long kDivByZero = error_number::kDivisionByZero;
constexpr Long kInvalidCall = error_number::kInvalidProcedureCall;

// ErrorOf runs a callable and yields the error number it raised, or an empty optional when nothing
// was raised, as the comparisons with empty expected errors show.
const auto ErrorOf = test_support::RaisedErrorNumber;

// One conversion case: the expected result, or the error number it raises.
struct ConversionCase {
    Double input;
    Double expected;  // ignored when error is set
    // Empty means the conversion must succeed and give expected.
    std::optional<Long> error;
};

void CheckConversions(const char* name, const std::function<Double(Double)>& convert,
                      std::initializer_list<ConversionCase> cases) {
    for (const ConversionCase& c : cases) {
        // The trace names the function and input, so a failure inside the loop points to the case
        // that failed.
        SCOPED_TRACE(std::string(name) + "(" + std::to_string(c.input) + ")");
        std::optional<Double> result;
        // result stays empty if convert raises, so an unexpected error is reported only by the
        // error comparison and not a second time as a wrong value.
        const std::optional<Long> error = ErrorOf([&] { result = convert(c.input); });
        EXPECT_EQ(error, c.error);
        if (!c.error && result) {
            EXPECT_EQ(*result, c.expected);
        }
    }
}

// Values that round to zero from below give +0, not -0: -0.5 ties to the even 0, and
// -0.49999999999999994 is the double just above -0.5. Only an input that is already -0.0 keeps its
// sign.
TEST(NumbersTest, RoundHalfEvenGivesPositiveZeroForNegativesThatRoundToZero) {
    for (Double value : {-0.5, -0.3, -0.49999999999999994, 0.2}) {
        EXPECT_EQ(RoundHalfEven(value), 0.0) << value;
        EXPECT_FALSE(std::signbit(RoundHalfEven(value))) << value;
    }
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.0)));
}

TEST(NumbersTest, RoundHalfEvenGoesToTheEvenNeighbour) {
    CheckConversions("RoundHalfEven", RoundHalfEven,
                     {{0.5, 0, {}},
                      {1.5, 2, {}},
                      {2.5, 2, {}},
                      {-2.5, -2, {}},
                      {-1.5, -2, {}},
                      {-0.5, 0, {}},
                      {2.4999999999999996, 2, {}},
                      {2.5000000000000004, 3, {}},
                      {0.49999999999999994, 0, {}},
                      {4503599627370497.0, 4503599627370497.0, {}},  // 2^52 + 1: already whole
                      {1e300, 1e300, {}}});
}

TEST(NumbersTest, CIntRoundsHalfEvenAndOverflowsOutside16Bits) {
    // The Integer result is widened to Double so that the shared table checker can run it. The
    // 16-bit range is -32768 to 32767: 32767.5 ties to the even 32768 and overflows, while
    // -32768.5 ties to the even -32768 and fits.
    CheckConversions("CInt", [](Double v) { return static_cast<Double>(CInt(v)); },
                     {{0.5, 0, {}},
                      {1.5, 2, {}},
                      {2.5, 2, {}},
                      {-2.5, -2, {}},
                      {32767.49, 32767, {}},
                      {32767.5, 0, kOverflow},  // rounds to 32768
                      {-32768.5, -32768, {}},   // rounds to the even -32768
                      {-32768.51, 0, kOverflow},
                      {-32769, 0, kOverflow},
                      {kNaN, 0, kOverflow},
                      {kInf, 0, kOverflow},
                      {-kInf, 0, kOverflow}});
}

TEST(NumbersTest, CLngRoundsHalfEvenAndOverflowsOutside32Bits) {
    // Same pattern with the 32-bit range: 2147483647.5 ties to the even 2^31 and overflows, while
    // -2147483648.5 ties to the even -2^31 and fits. 32767.5 now gives 32768 without error.
    CheckConversions("CLng", [](Double v) { return static_cast<Double>(CLng(v)); },
                     {{0.5, 0, {}},
                      {1.5, 2, {}},
                      {2.5, 2, {}},
                      {-2.5, -2, {}},
                      {32767.5, 32768, {}},
                      {2147483646.5, 2147483646, {}},
                      {2147483647.5, 0, kOverflow},  // rounds to 2^31
                      {-2147483648.5, -2147483648.0, {}},
                      {-2147483649.0, 0, kOverflow},
                      {kNaN, 0, kOverflow},
                      {kInf, 0, kOverflow},
                      {-kInf, 0, kOverflow}});
}

TEST(NumbersTest, CSngAndStoreSingleRoundToFloatAndOverflowBeyondItsRange) {
    // FLT_MAX is (2 - 2^-23) * 2^127, so the step between it and the next float size is 2^104, and
    // half of that step is 2^103. Adding a quarter step rounds back to FLT_MAX, while adding
    // exactly half a step is a tie whose even neighbour is infinity, which raises overflow.
    const Double max = FLT_MAX;
    const Double halfUlpOfMax = std::ldexp(1.0, 103);
    // CSng and StoreSingle must agree, so the same table runs over both. 1e-50 shows that
    // underflow to zero raises nothing.
    for (const auto& convert :
         {std::function<Double(Double)>([](Double v) { return CSng(v); }),
          std::function<Double(Double)>([](Double v) { return StoreSingle(v); })}) {
        CheckConversions(
            "CSng/StoreSingle", convert,
            {{0.1, static_cast<Double>(0.1f), {}},
             {2.5, 2.5, {}},
             {max, max, {}},
             {max + halfUlpOfMax / 2, max, {}},  // rounds down to FLT_MAX
             {-(max + halfUlpOfMax / 2), -max, {}},
             {max + halfUlpOfMax, 0, kOverflow},  // the midpoint rounds to even: infinity
             {1e39, 0, kOverflow},
             {-1e39, 0, kOverflow},
             {1e-50, 0, {}},
             {kNaN, 0, kOverflow},
             {kInf, 0, kOverflow}});
    }
}

TEST(NumbersTest, IntRoundsDownAndFixTowardZero) {
    // Int rounds toward minus infinity, so -2.5 gives -3 and -0.1 gives -1.
    CheckConversions("Int", Int,
                     {{2.5, 2, {}},
                      {-2.5, -3, {}},
                      {-0.1, -1, {}},
                      {7, 7, {}},
                      {kNaN, 0, kOverflow},
                      {-kInf, 0, kOverflow}});
    // Fix drops the fraction toward zero, so -2.5 gives -2 and -0.9 gives 0.
    CheckConversions("Fix", Fix,
                     {{2.5, 2, {}},
                      {-2.5, -2, {}},
                      {-0.9, 0, {}},
                      {7, 7, {}},
                      {kNaN, 0, kOverflow},
                      {kInf, 0, kOverflow}});
}

TEST(NumbersTest, IntDivRoundsBothOperandsThenTruncates) {
    struct Case {
        Double a, b;
        Long expected;
        std::optional<Long> error;
    };
    const Case cases[] = {
        {7, 2, 3, {}},
        {-7, 2, -3, {}},
        {7.5, 2, 4, {}},          // 8 \ 2
        {6.5, 2, 3, {}},          // 6 \ 2
        {9, 2.5, 4, {}},          // 9 \ 2
        {5, 0.6, 5, {}},          // 5 \ 1
        {5, 0.4, 0, kDivByZero},  // the divisor rounds to 0
        {5, 0, 0, kDivByZero},
        {2147483647.5, 1, 0, kOverflow},
        {-2147483648.0, -1, 0, kOverflow},
        {kNaN, 1, 0, kOverflow},
        {1, kInf, 0, kOverflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " \\ " + std::to_string(c.b));
        Long result = 0;
        EXPECT_EQ(ErrorOf([&] { result = IntDiv(c.a, c.b); }), c.error);
        // result is compared only when success was expected; after a raise it still holds its
        // initial 0.
        if (!c.error) {
            EXPECT_EQ(result, c.expected);
        }
    }
}

TEST(NumbersTest, CheckedArithmeticRaisesTheOldErrors) {
    // Any zero divisor raises division by zero, including -0.0 and 0 / 0. A quotient that is not
    // finite, as with 1e308 / 1e-308, or a NaN operand raises overflow instead.
    EXPECT_EQ(Divide(1, 4), 0.25);
    EXPECT_EQ(ErrorOf([] { Divide(1, 0); }), kDivByZero);
    EXPECT_EQ(ErrorOf([] { Divide(0, 0); }), kDivByZero);
    EXPECT_EQ(ErrorOf([] { Divide(1, -0.0); }), kDivByZero);
    EXPECT_EQ(ErrorOf([] { Divide(1e308, 1e-308); }), kOverflow);
    EXPECT_EQ(ErrorOf([] { Divide(kNaN, 1); }), kOverflow);

    EXPECT_EQ(Sqr(6.25), 2.5);
    EXPECT_EQ(Sqr(0), 0);
    // Sqr refuses every negative input, however small, with an invalid-call error, while NaN
    // raises overflow like the other checks.
    EXPECT_EQ(ErrorOf([] { Sqr(-1); }), kInvalidCall);
    EXPECT_EQ(ErrorOf([] { Sqr(-1e-300); }), kInvalidCall);
    EXPECT_EQ(ErrorOf([] { Sqr(kNaN); }), kOverflow);

    EXPECT_EQ(CheckFinite(-3.5), -3.5);
    EXPECT_EQ(ErrorOf([] { CheckFinite(kNaN); }), kOverflow);
    EXPECT_EQ(ErrorOf([] { CheckFinite(-kInf); }), kOverflow);
}

TEST(NumbersTest, PowerOfTenIsTheNearestDoubleToTheDecimalPower) {
    // The literals are the compiler's correctly rounded readings of the same texts.
    EXPECT_EQ(PowerOfTen(0), 1.0);
    EXPECT_EQ(PowerOfTen(3), 1000.0);
    EXPECT_EQ(PowerOfTen(-3), 1E-3);
    EXPECT_EQ(PowerOfTen(-5), 1E-5);
    EXPECT_EQ(PowerOfTen(23), 1E23);  // 10 multiplied up 23 times gives a different double
    // 1E-310 is below the smallest normal double, so subnormal results must also be exact. -400
    // underflows to 0 without an error, while 309 lies above the largest double and raises
    // overflow.
    EXPECT_EQ(PowerOfTen(-310), 1E-310);
    EXPECT_EQ(PowerOfTen(308), 1E308);
    EXPECT_EQ(PowerOfTen(-400), 0.0);
    EXPECT_EQ(ErrorOf([] { PowerOfTen(309); }), kOverflow);
}

// kPi equals the fifteen-significant-digit literal, which differs from the full-precision double
// nearest to pi.
TEST(NumbersTest, PiHasTheOldFifteenDigits) { EXPECT_EQ(kPi, 3.14159265358979); }

}  // namespace
}  // namespace platform
