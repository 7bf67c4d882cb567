/*
 * Tests conversion between numbers and text. Str and CStr give fixed display forms, and
 * WriteListNumber gives the shortest text that reads back to the same value. ParseNumber and
 * ParseLocaleNumber read strict number texts, Val reads a leading number loosely, and Format
 * applies digit patterns and named formats. Results that depend on the locale are checked under
 * both PeriodLocale and CommaLocale through ScopedLocale. Round trips pair WriteListNumber with
 * ParseNumber over random bit patterns, with the C library's formatting as an independent check on
 * digit counts.
 */
#include "platform/runtime/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <type_traits>

#include "platform/runtime/errors.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/numbers.h"
#include "support/runtime_errors.h"

namespace platform {
namespace {

// ErrorOf(f) is compared with error numbers, so it yields the number that f raised.
const auto ErrorOf = test_support::RaisedErrorNumber;

// ---- Str and CStr ----

TEST(StrTest, SingleHasSevenDigitsABlankAndNoLeadingZero) {
    // A positive value gets a leading blank where the sign would go, the zero before the point is
    // dropped, negative zero prints as " 0", and seven significant digits are kept, so 12345678
    // becomes 1.234568E+07.
    const struct {
        Single value;
        const char* expected;
    } cases[] = {
        {0.1f, " .1"},
        {1.5E+07f, " 1.5E+07"},
        {-0.5f, "-.5"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {1234567.0f, " 1234567"},
        {9999999.0f, " 9999999"},
        {12345678.0f, " 1.234568E+07"},  // 8 digits do not fit in 7
        {1E+07f, " 1E+07"},
        {16777216.0f, " 1.677722E+07"},
        {0.001f, " .001"},
        {0.0001f, " .0001"},
        {0.00001f, " 1E-05"},  // the exponent form starts below 1E-04
        {-1.5E-05f, "-1.5E-05"},
        {1E-07f, " 1E-07"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {123.456f, " 123.456"},
        {100.0f, " 100"},
        {-2.5f, "-2.5"},
        {FLT_MAX, " 3.402823E+38"},
        {1E-40f, " 9.999946E-41"},  // a denormal: 9.99994610111476...E-41
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.expected) << c.expected;
}

TEST(StrTest, DoubleHasFifteenDigits) {
    // Doubles keep fifteen digits: 2/3 rounds its last digit up to 7. 1E15 would need sixteen
    // digits in fixed form and switches to the exponent form. Widening 0.1f shows the float's
    // extra binary digits.
    const struct {
        Double value;
        const char* expected;
    } cases[] = {
        {0.1, " .1"},
        {0.0, " 0"},
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {-0.25, "-.25"},
        {12345678.0, " 12345678"},
        {123456789012345.0, " 123456789012345"},
        {1E15, " 1E+15"},
        {1234567890123456.0, " 1.23456789012346E+15"},
        {0.0001, " .0001"},
        {1E-05, " 1E-05"},
        {-1.25E-10, "-1.25E-10"},
        {1E100, " 1E+100"},
        {1E-100, " 1E-100"},
        {static_cast<Double>(0.1f), " .100000001490116"},
        {kPi, " 3.14159265358979"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.expected) << c.expected;
}

TEST(StrTest, LongIsPlainDigits) {
    // Longs get only the sign blank; CStr drops the blank.
    EXPECT_EQ(Str(Long{5}), " 5");
    EXPECT_EQ(Str(Long{-5}), "-5");
    EXPECT_EQ(Str(Long{0}), " 0");
    EXPECT_EQ(Str(std::numeric_limits<Long>::min()), "-2147483648");
    EXPECT_EQ(CStr(Long{1234567}), "1234567");
}

TEST(StrTest, NonFiniteValuesOverflow) {
    // NaN and infinity raise 6 from Str, CStr and WriteListNumber alike instead of giving text.
    EXPECT_EQ(ErrorOf([] { Str(std::numeric_limits<Double>::quiet_NaN()); }), 6);
    EXPECT_EQ(ErrorOf([] { CStr(std::numeric_limits<Single>::infinity()); }), 6);
    EXPECT_EQ(ErrorOf([] { WriteListNumber(std::numeric_limits<Single>::infinity()); }), 6);
}

TEST(CStrTest, HasNoBlankALeadingZeroAndTheLocaleDecimalSign) {
    // CStr has no leading blank, writes a 0 before the point, and uses the current locale's
    // decimal sign in both fixed and exponent forms. single selects the Single overload.
    const struct {
        Double value;
        bool single;
        const char* period;
        const char* comma;
    } cases[] = {
        {0.75, false, "0.75", "0,75"},
        {-0.5, false, "-0.5", "-0,5"},
        {100.5, false, "100.5", "100,5"},
        {1234.5, false, "1234.5", "1234,5"},  // never a thousands separator
        {1.5E+07, true, "1.5E+07", "1,5E+07"},
        {1.5E-05, false, "1.5E-05", "1,5E-05"},
        {0.1, true, "0.1", "0,1"},
        {0.0, false, "0", "0"},
        {42.0, false, "42", "42"},
    };
    for (const auto& c : cases) {
        // Called under each ScopedLocale, so the same value is formatted once per locale.
        const auto text = [&] {
            return c.single ? CStr(static_cast<Single>(c.value)) : CStr(c.value);
        };
        {
            ScopedLocale locale(PeriodLocale());
            EXPECT_EQ(text(), c.period);
        }
        {
            ScopedLocale locale(CommaLocale());
            EXPECT_EQ(text(), c.comma);
        }
    }
}

// ---- The list writer ----

// The significant digits of a number text: no sign, point or exponent, and no
// leading or trailing zeros.
int SignificantDigits(const std::string& text) {
    // Only the part before 'E' is scanned, so exponent digits never count. For example
    // "-1.2300E+05" gives the digits 12300, trimmed to 123, which is 3.
    std::string digits;
    for (const char ch : text.substr(0, text.find('E'))) {
        if (ch >= '0' && ch <= '9') digits += ch;
    }
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    const auto last = digits.find_last_not_of('0');
    return static_cast<int>(last - first + 1);
}

// Whether the C library's own `digits`-digit text reads back to the value (an
// implementation independent of the one under test).
template <typename Real>
bool FitsInDigits(Real value, int digits) {
    char buffer[64];
    // %.*e with precision digits-1 prints exactly that many significant digits. A float is read
    // back with strtof so that it is judged by float rounding.
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
    if constexpr (std::is_same_v<Real, float>) return std::strtof(buffer, nullptr) == value;
    return std::strtod(buffer, nullptr) == value;
}

TEST(WriteListNumberTest, WritesTheOldFormsWithoutBlankOrLeadingZero) {
    // Like Str, this drops the blank and the leading zero, but it uses as many digits as the value
    // needs to read back exactly.
    EXPECT_EQ(WriteListNumber(0.5f), ".5");
    EXPECT_EQ(WriteListNumber(-0.5f), "-.5");
    EXPECT_EQ(WriteListNumber(0.1f), ".1");
    EXPECT_EQ(WriteListNumber(0.0f), "0");
    EXPECT_EQ(WriteListNumber(1.5E+07f), "1.5E+07");
    EXPECT_EQ(WriteListNumber(1234567.0f), "1234567");
    EXPECT_EQ(WriteListNumber(1E-07f), "1E-07");
    EXPECT_EQ(WriteListNumber(0.3333333f), ".3333333");
    EXPECT_EQ(WriteListNumber(1.0f / 3.0f), ".33333334");  // .3333333 is another float
    EXPECT_EQ(WriteListNumber(std::nextafter(1.0f, 2.0f)), "1.0000001");  // 8 digits needed
    EXPECT_EQ(WriteListNumber(12345678.0f), "1.2345678E+07");
    EXPECT_EQ(WriteListNumber(0.1), ".1");
    EXPECT_EQ(WriteListNumber(0.1 + 0.2), ".30000000000000004");  // 17 digits needed
    EXPECT_EQ(WriteListNumber(1.0 / 3.0), ".3333333333333333");   // 16 digits needed
    EXPECT_EQ(WriteListNumber(1E-05), "1E-05");
    EXPECT_EQ(WriteListNumber(Long{-12}), "-12");
}

void ExpectSingleRoundTrip(Single value) {
    // The text must read back to the same float through StoreSingle and use at most nine
    // significant digits, or seven when the C library shows seven are enough. It must contain no
    // blank.
    const std::string text = WriteListNumber(value);
    const std::optional<Double> read = ParseNumber(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(StoreSingle(*read), value) << text;
    EXPECT_LE(SignificantDigits(text), 9) << text;
    if (FitsInDigits(value, 7)) {
        EXPECT_LE(SignificantDigits(text), 7) << text;
    }
    EXPECT_EQ(text.find(' '), std::string::npos) << text;
}

TEST(WriteListNumberTest, SinglesReadBackToTheSameFloat) {
    const Single specials[] = {0.1f,   1.0f / 3.0f,  FLT_MAX,       -FLT_MAX,       FLT_MIN, 1E-45f,
                               1E-40f, -3E-42f,      16777215.0f,   16777217.0f,    0.3f,    2.675f,
                               1E+10f, 9.999999E-5f, 8.589973E+09f, 1.17549421E-38f};
    for (const Single value : specials) ExpectSingleRoundTrip(value);
    // The fixed seed gives the same bit patterns on every run. Non-finite patterns are skipped
    // because writing them raises 6, and the loop stops at the first failure.
    std::mt19937 random(20240315);
    for (int i = 0; i < 200000; ++i) {
        const std::uint32_t bits = random();
        Single value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) ExpectSingleRoundTrip(value);
        if (HasFailure()) return;
    }
}

void ExpectDoubleRoundTrip(Double value) {
    // The same rules for doubles: exact read-back, at most 17 significant digits, and 15 or fewer
    // when 15 are enough.
    const std::string text = WriteListNumber(value);
    const std::optional<Double> read = ParseNumber(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(*read, value) << text;
    EXPECT_LE(SignificantDigits(text), 17) << text;
    if (FitsInDigits(value, 15)) {
        EXPECT_LE(SignificantDigits(text), 15) << text;
    }
}

TEST(WriteListNumberTest, DoublesReadBackToTheSameDouble) {
    for (const Double value : {0.1, 1.0 / 3.0, DBL_MAX, DBL_MIN, 4.9E-324, -2.2250738585072009E-308,
                               0.1 + 0.2, 123456789012345678.0}) {
        ExpectDoubleRoundTrip(value);
    }
    std::mt19937_64 random(20240316);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        Double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) ExpectDoubleRoundTrip(value);
        if (HasFailure()) return;
    }
}

// ---- Reading ----

TEST(ParseNumberTest, AcceptsEveryFormTheOldRuntimeWrote) {
    // Accepted: no digit before or after the point, a plus sign, either case of E, blanks or tabs
    // around the number, and values too small for a double, which become 0.
    const struct {
        const char* text;
        Double expected;
    } cases[] = {
        {"0.5", 0.5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5.0},
        {"12", 12.0},
        {"+3", 3.0},
        {"-0", 0.0},
        {"1E+10", 1E10},
        {"1e10", 1E10},
        {"1.5E-05", 1.5E-05},
        {"1E-07", 1E-07},
        {" 12 ", 12.0},
        {"\t7\t", 7.0},
        {" .1", 0.1},
        {"0000.000100", 1E-04},
        {"123456789012345678901234567890", 1.2345678901234568E+29},
        {"1.7976931348623157E+308", DBL_MAX},
        {"4.9E-324", 4.9E-324},
        {"1E-400", 0.0},  // below the smallest double
        {"3.402823E+38", 3.402823E+38},
    };
    for (const auto& c : cases) {
        const std::optional<Double> value = ParseNumber(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(*value, c.expected) << c.text;
    }
}

TEST(ParseNumberTest, RefusesWhatTheOldRuntimeDidNotWrite) {
    // Refused: empty or blank text, words for non-finite values, hex forms, a comma, trailing
    // junk, an incomplete exponent, a lone sign or point, doubled signs, inner blanks, values
    // beyond the double range, a D exponent and suffixes.
    const char* const refused[] = {"",      " ",     "nan", "NaN",   "inf", "-inf", "infinity",
                                   "0x10",  "&H10",  "1,5", "12abc", "1e",  "1e+",  ".",
                                   "-",     "+-1",   "--1", "1.5.2", "1 2", ". 5",  "1e400",
                                   "2E308", "1D+03", "5%",  "1_000"};
    for (const char* text : refused) EXPECT_FALSE(ParseNumber(text)) << '"' << text << '"';
    // The string is built with its length so that the NUL belongs to it and counts as trailing
    // junk.
    EXPECT_FALSE(ParseNumber(std::string("1\0", 2)));
}

TEST(ParseNumberTest, LocaleVersionUsesTheLocaleDecimalSignOnly) {
    {
        // Under CommaLocale only ',' is the decimal sign, so a '.' is refused, even as a thousands
        // separator.
        ScopedLocale locale(CommaLocale());
        EXPECT_EQ(ParseLocaleNumber("0,5"), 0.5);
        EXPECT_EQ(ParseLocaleNumber("-1,5E-05"), -1.5E-05);
        EXPECT_EQ(ParseLocaleNumber(" 12 "), 12.0);
        EXPECT_FALSE(ParseLocaleNumber("0.5"));
        EXPECT_FALSE(ParseLocaleNumber("1.234,5"));
        EXPECT_EQ(ParseNumber("0.5"), 0.5);  // the invariant reader ignores the locale
        // CStr writes "0,1" here, which reads back as the double 0.1 and not the float's widened
        // value.
        EXPECT_EQ(ParseLocaleNumber(CStr(0.1f)), 0.1);
    }
    ScopedLocale locale(PeriodLocale());
    EXPECT_EQ(ParseLocaleNumber("0.5"), 0.5);
    EXPECT_FALSE(ParseLocaleNumber("0,5"));
}

TEST(ValTest, ReadsTheLeadingNumberSkippingBlanks) {
    // Val skips blanks, tabs and LF anywhere, even between the sign, digits and point, and stops
    // at the first other character. "1,000" gives 1, "3d2" takes d as an exponent for 300, a CR
    // stops it at once, and "&H" is not read as hex. An underflow gives 0, but an exponent past
    // the double range raises 6.
    const struct {
        const char* text;
        Double expected;
    } cases[] = {
        {" 1 2 3", 123},  {"12abc", 12},     {"abc", 0},
        {"1e3", 1000},    {"", 0},           {"  -12.5xyz", -12.5},
        {"- 1", -1},      {"&H10", 0},       {".5.5", 0.5},
        {"1\t2\n3", 123}, {"1e", 1},         {"1e+", 1},
        {"3d2", 300},     {"1,000", 1},      {"\r5", 0},
        {"1E-400", 0},    {"+ . 2 5", 0.25}, {"--1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(ErrorOf([] { Val("1E400"); }), 6);
}

// ---- Format ----

struct FormatCase {
    // period and comma are the expected texts under PeriodLocale and CommaLocale.
    Double value;
    const char* pattern;
    const char* period;
    const char* comma;
};

TEST(FormatTest, DigitPatternsRoundHalvesAwayFromZero) {
    // Halves round away from zero on the decimal value, so -2.5 gives -3 and 1.005 gives 1.01. A 0
    // forces a digit, # shows one only when needed, a comma in the integer part turns on grouping,
    // and % multiplies by 100. E- omits the plus sign. Named formats are matched, the lowercase
    // fixed among them.
    const FormatCase cases[] = {
        {2.5, "0", "3", "3"},
        {3.5, "0", "4", "4"},
        {-2.5, "0", "-3", "-3"},
        {0.4, "0", "0", "0"},
        {12.4, "0", "12", "12"},
        {12.4, "0.00", "12.40", "12,40"},
        {2.675, "0.00", "2.68", "2,68"},  // decimal halves, though 2.675 is stored a little below
        {1.005, "0.00", "1.01", "1,01"},
        {0.125, "0.00", "0.13", "0,13"},
        {-0.001, "0.00", "-0.00", "-0,00"},
        {0.05, "0.0", "0.1", "0,1"},
        {0.25, "0.0", "0.3", "0,3"},
        {3, "0.000", "3.000", "3,000"},
        {0.0001234, "0.000000", "0.000123", "0,000123"},
        {5, "00", "05", "05"},
        {125, "00", "125", "125"},
        {7, "000", "007", "007"},
        {1E20, "0", "100000000000000000000", "100000000000000000000"},
        {0.5, ".00", ".50", ",50"},
        {1.5, "#.##", "1.5", "1,5"},
        {1234567.891, "#,##0", "1,234,568", "1.234.568"},
        {1234567.891, "#,##0.00", "1,234,567.89", "1.234.567,89"},
        {-1234.5, "#,##0", "-1,235", "-1.235"},
        {999.5, "#,##0", "1,000", "1.000"},
        {0.5, "#,##0.00", "0.50", "0,50"},
        {123, "#,##0", "123", "123"},
        {0.1234, "0%", "12%", "12%"},
        {0.1234, "0.00%", "12.34%", "12,34%"},
        {0.005, "0%", "1%", "1%"},
        {12345, "0.00E+00", "1.23E+04", "1,23E+04"},
        {0.00012345, "0.00E+00", "1.23E-04", "1,23E-04"},
        {9.999, "0.00E+00", "1.00E+01", "1,00E+01"},
        {0, "0.00E+00", "0.00E+00", "0,00E+00"},
        {-12345, "0.00E-00", "-1.23E04", "-1,23E04"},
        {1E100, "0.0E+0", "1.0E+100", "1,0E+100"},
        {0.75, "", "0.75", "0,75"},
        {1234.5, "General Number", "1234.5", "1234,5"},
        {1234.5, "Standard", "1,234.50", "1.234,50"},
        {1234.5, "fixed", "1234.50", "1234,50"},
        {0.1234, "Percent", "12.34%", "12,34%"},
        {12345, "Scientific", "1.23E+04", "1,23E+04"},
    };
    // The locale's signs replace the pattern's ',' and '.'. The inner braces end the period scope
    // before the comma scope begins.
    for (const FormatCase& c : cases) {
        {
            ScopedLocale locale(PeriodLocale());
            EXPECT_EQ(Format(c.value, c.pattern), c.period) << c.value << " " << c.pattern;
        }
        ScopedLocale locale(CommaLocale());
        EXPECT_EQ(Format(c.value, c.pattern), c.comma) << c.value << " " << c.pattern;
    }
}

TEST(FormatTest, SinglesAndLongsUseTheirOwnDigits) {
    ScopedLocale locale(PeriodLocale());
    // 2.675! is 2.67499995...: as a Single it has the 7 digits 2.675000.
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
    // Widened to a Double, the value is judged on all its digits and falls below the half.
    EXPECT_EQ(Format(static_cast<Double>(2.675f), "0.00"), "2.67");
    EXPECT_EQ(Format(12.4f, "0.00"), "12.40");
    EXPECT_EQ(Format(0.1f, ""), "0.1");
    // Longs are exact, so grouping and padding work on the integer digits alone.
    EXPECT_EQ(Format(Long{1234567}, "#,##0"), "1,234,567");
    EXPECT_EQ(Format(Long{5}, "00"), "05");
    EXPECT_EQ(Format(Long{-7}, ""), "-7");
}

TEST(FormatTest, UnknownPatternsRaiseError5) {
    // Anything outside the supported pieces raises 5: a trailing comma, two points, sections, date
    // codes, a 0 before #, a lone or leading E, literal words and named formats not handled here.
    for (const char* pattern : {"abc", "0,", "0.0.0", "#,##0;(#,##0)", "hh:nn", "0#", "0.0E",
                                "E+00", "%", "0.#0", "0 kg", "Currency", "Yes/No"}) {
        EXPECT_EQ(ErrorOf([&] { Format(1.0, pattern); }), 5) << pattern;
    }
    // Infinity raises 6 even with a valid pattern.
    EXPECT_EQ(ErrorOf([] { Format(std::numeric_limits<Double>::infinity(), "0"); }), 6);
}

}  // namespace
}  // namespace platform
