// Reading the plain decimals that files hold by the thousand ("12.5", "-3",
// ".25") takes a short path; it must give exactly what the general reading
// gives: the correctly rounded double, compared here with the C library's
// strtod, which rounds correctly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/runtime/locale.h"
#include "platform/runtime/number_text.h"

namespace platform {
namespace {

// A plain decimal of 1 to 17 digits, a sign now and then, the point anywhere
// (also first or last) or nowhere.
std::string PlainDecimal(std::mt19937_64& random) {
    const int digits = 1 + static_cast<int>(random() % 17);
    const int point = static_cast<int>(random() % (digits + 2)) - 1;
    std::string text = random() % 3 == 0 ? "-" : random() % 5 == 0 ? "+" : "";
    for (int d = 0; d < digits; ++d) {
        if (d == point) text += '.';
        text += static_cast<char>('0' + random() % 10);
    }
    if (point == digits) text += '.';
    return text;
}

TEST(PlainDecimalTest, ReadsTheCorrectlyRoundedValue) {
    std::mt19937_64 random(1234);
    for (int i = 0; i < 200000; ++i) {
        const std::string text = PlainDecimal(random);
        double expected = std::strtod(text.c_str(), nullptr);
        if (expected == 0) expected = 0.0;  // a zero reads as +0
        const std::optional<Double> value = ParseNumber(text);
        ASSERT_TRUE(value.has_value()) << text;
        ASSERT_EQ(*value, expected) << text;
        ASSERT_EQ(std::signbit(*value), std::signbit(expected)) << text;
    }
}

TEST(PlainDecimalTest, LocaleReadingTakesTheLocaleSignOnly) {
    ScopedLocale comma(CommaLocale());
    EXPECT_EQ(ParseLocaleNumber("-12,25"), -12.25);
    EXPECT_EQ(ParseLocaleNumber(",5"), 0.5);
    EXPECT_FALSE(ParseLocaleNumber("12.25").has_value());
    EXPECT_EQ(ParseNumber("12.25"), 12.25);
    EXPECT_FALSE(ParseNumber("12,25").has_value());
}

TEST(PlainDecimalTest, WhatIsNotPlainStillReadsOrIsRefusedAsBefore) {
    EXPECT_EQ(ParseNumber("-0"), 0.0);
    EXPECT_FALSE(std::signbit(*ParseNumber("-0.000")));
    EXPECT_EQ(ParseNumber("1234567890123456789"), 1234567890123456789.0);
    EXPECT_EQ(ParseNumber("1.5E-05"), 1.5e-05);
    EXPECT_EQ(ParseNumber(" 7 "), 7);
    for (const char* refused : {"", "-", "+", ".", "1.2.3", "--1", "1-", "nan", "inf", "1,5"}) {
        EXPECT_FALSE(ParseNumber(refused).has_value()) << refused;
    }
}

}  // namespace
}  // namespace platform
