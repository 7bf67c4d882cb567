#include "platform/runtime/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <system_error>

#include "platform/runtime/errors.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

// How the old runtime wrote numbers, in one place:
// - Significant digits: a Single is rounded to 7 significant digits, a Double
//   to 15 (round half to even on the exact binary value), trailing zeros
//   dropped.
// - Exponent form: with d1.d2... x 10^e after that rounding, the exponent form
//   "d1.d2...E+ee" (sign always, at least two exponent digits) is used when
//   e < -4 or e >= the digit count (7 for a Single, 15 for a Double); otherwise
//   the fixed form. So .0001 stays fixed, .00001 is 1E-05, 1234567! is fixed
//   and 12345678! is 1.234568E+07.
// - Str writes no leading zero before the point (" .5"); CStr and the general
//   number format of Format do ("0.5"), with the locale's decimal sign.

namespace platform {

namespace {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

// |value| = 0.d1d2...dn x 10^point, with no leading or trailing zeros in the
// digits; no digits means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool IsZero() const { return digits.empty(); }
    int Size() const { return static_cast<int>(digits.size()); }
    // The exponent e of d1.d2... x 10^e.
    int Exponent() const { return point - 1; }
};

void StripTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

// Takes the digits and the exponent of to_chars' scientific text "d.ddde-05".
Decimal FromScientificText(std::string_view text, bool negative) {
    Decimal decimal;
    const std::size_t e = text.find('e');
    for (const char ch : text.substr(0, e)) {
        if (ch != '.') decimal.digits += ch;
    }
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    StripTrailingZeros(decimal.digits);
    decimal.point = exponent + 1;
    decimal.negative = negative && !decimal.IsZero();
    return decimal;
}

// The value rounded to `significant` digits.
template <typename Real>
Decimal RoundedDecimal(Real value, int significant) {
    CheckFinite(value);
    if (value == 0) return {};
    char buffer[64];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), std::fabs(value),
                                      std::chars_format::scientific, significant - 1);
    return FromScientificText({buffer, result.ptr}, std::signbit(value));
}

// The fewest digits that read back to the same value.
template <typename Real>
Decimal ShortestDecimal(Real value) {
    CheckFinite(value);
    if (value == 0) return {};
    char buffer[64];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), std::fabs(value),
                                      std::chars_format::scientific);
    return FromScientificText({buffer, result.ptr}, std::signbit(value));
}

Decimal LongDecimal(Long value) {
    Decimal decimal;
    decimal.negative = value < 0;
    decimal.digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    decimal.point = decimal.Size();
    StripTrailingZeros(decimal.digits);
    if (decimal.IsZero()) decimal = {};
    return decimal;
}

// Reads the magnitude of a decimal back as a Real; nullopt when out of range.
template <typename Real>
std::optional<Real> ReadBack(const Decimal& decimal) {
    if (decimal.IsZero()) return Real{0};
    const std::string text = "0." + decimal.digits + "e" + std::to_string(decimal.point);
    Real value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

// ---- Writing ----

std::string ExponentText(int exponent, bool plusSign, int minDigits) {
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, minDigits - digits.size(), '0');
    return (exponent < 0 ? "-" : plusSign ? "+" : "") + digits;
}

std::string ExponentForm(const Decimal& decimal, char decimalSign) {
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.Size() > 1) text += decimalSign + decimal.digits.substr(1);
    return text + "E" + ExponentText(decimal.Exponent(), true, 2);
}

std::string FixedForm(const Decimal& decimal, bool leadingZero, char decimalSign) {
    const int size = decimal.Size();
    if (decimal.point <= 0) {
        return (leadingZero ? "0" : "") + std::string(1, decimalSign) +
               std::string(-decimal.point, '0') + decimal.digits;
    }
    if (decimal.point >= size) return decimal.digits + std::string(decimal.point - size, '0');
    return decimal.digits.substr(0, decimal.point) + decimalSign +
           decimal.digits.substr(decimal.point);
}

// The magnitude as the old runtime wrote it (see the rule at the top).
std::string MagnitudeText(const Decimal& decimal, int exponentFrom, bool leadingZero,
                          char decimalSign) {
    if (decimal.IsZero()) return "0";
    const int exponent = decimal.Exponent();
    if (exponent < -4 || exponent >= exponentFrom) return ExponentForm(decimal, decimalSign);
    return FixedForm(decimal, leadingZero, decimalSign);
}

std::string StrText(const Decimal& decimal, int exponentFrom) {
    return (decimal.negative ? "-" : " ") + MagnitudeText(decimal, exponentFrom, false, '.');
}

std::string CStrText(const Decimal& decimal, int exponentFrom) {
    return (decimal.negative ? "-" : "") +
           MagnitudeText(decimal, exponentFrom, true, CurrentLocale().decimalSign);
}

// The list writer's digits: the usual count when they read back to the same
// value, else the shortest digits that do.
template <typename Real>
std::string ListText(Real value, int digitCount) {
    Decimal decimal = RoundedDecimal(value, digitCount);
    if (ReadBack<Real>(decimal) != std::fabs(value)) decimal = ShortestDecimal(value);
    return (decimal.negative ? "-" : "") + MagnitudeText(decimal, digitCount, false, '.');
}

// ---- Reading ----

// A number text split into its parts: value = 0.(mantissa) x 10^(point),
// where point counts the integer digits plus the exponent.
struct NumberParts {
    bool negative = false;
    std::string mantissa;
    long long point = 0;
    std::size_t length = 0;  // characters taken from the text
};

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Reads an exponent "e-05" at `at`; returns the characters taken (0 when none).
std::size_t ScanExponent(std::string_view text, std::size_t at, std::string_view letters,
                         long long& exponent) {
    if (at >= text.size() || letters.find(text[at]) == std::string_view::npos) return 0;
    std::size_t i = at + 1;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t digitsStart = i;
    long long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = std::min(value * 10 + (text[i] - '0'), 1'000'000'000LL);
    }
    if (i == digitsStart) return 0;
    exponent = negative ? -value : value;
    return i - at;
}

// The longest number at the start of text: [+-] digits [sign digits] or
// [+-] sign digits, then an optional exponent; nullopt when there is none.
std::optional<NumberParts> ScanNumber(std::string_view text, char decimalSign,
                                      std::string_view exponentLetters) {
    NumberParts parts;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) parts.negative = text[i++] == '-';
    for (; i < text.size() && IsDigit(text[i]); ++i) parts.mantissa += text[i];
    parts.point = static_cast<long long>(parts.mantissa.size());
    if (i < text.size() && text[i] == decimalSign) {
        std::size_t j = i + 1;
        for (; j < text.size() && IsDigit(text[j]); ++j) parts.mantissa += text[j];
        if (!parts.mantissa.empty()) i = j;
    }
    if (parts.mantissa.empty()) return std::nullopt;
    long long exponent = 0;
    i += ScanExponent(text, i, exponentLetters, exponent);
    parts.point += exponent;
    parts.length = i;
    return parts;
}

// The value of the parts; nullopt when it is beyond the Double range. Values
// too small for a Double read as 0.
std::optional<Double> PartsValue(const NumberParts& parts) {
    const std::size_t first = parts.mantissa.find_first_not_of('0');
    if (first == std::string::npos) return 0.0;
    const long long point = parts.point - static_cast<long long>(first);
    if (point > 400) return std::nullopt;
    if (point < -400) return 0.0;
    Decimal decimal;
    decimal.digits = parts.mantissa.substr(first);
    decimal.point = static_cast<int>(point);
    const std::optional<Double> magnitude = ReadBack<Double>(decimal);
    if (!magnitude) return point > 0 ? std::nullopt : std::optional<Double>(0.0);
    return parts.negative ? -*magnitude : *magnitude;
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// The plain decimals that files hold by the thousand ("12.5", "-3", ".25"):
// a sign, at most 15 digits and one decimal sign. Their digits and the power
// of ten are exact doubles, so one division gives the correctly rounded value
// the general path gives (a zero is always +0).
std::optional<Double> ParsePlainDecimal(std::string_view text, char decimalSign) {
    constexpr int kMostDigits = 15;
    static constexpr Double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) ++i;
    long long digits = 0;
    int count = 0;
    int fraction = -1;  // digits after the decimal sign; -1 before it
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (IsDigit(ch)) {
            if (++count > kMostDigits) return std::nullopt;
            digits = digits * 10 + (ch - '0');
            if (fraction >= 0) ++fraction;
        } else if (ch == decimalSign && fraction < 0) {
            fraction = 0;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    if (digits == 0) return 0.0;
    const Double whole = static_cast<Double>(digits);
    const Double magnitude = fraction > 0 ? whole / kPowersOfTen[fraction] : whole;
    return negative ? -magnitude : magnitude;
}

std::optional<Double> ParseWithDecimalSign(std::string_view text, char decimalSign) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (const std::optional<Double> plain = ParsePlainDecimal(text, decimalSign)) return plain;
    const std::optional<NumberParts> parts = ScanNumber(text, decimalSign, "eE");
    if (!parts || parts->length != text.size()) return std::nullopt;
    return PartsValue(*parts);
}

// ---- Format ----

// A digit pattern of Format: [#0,]* [. [0#]*] [E+00] [%].
struct NumberPattern {
    int integerPlaces = 0;  // '0' and '#' before the point
    int integerZeros = 0;   // '0' before the point: the fewest integer digits
    bool grouping = false;  // ',' between integer placeholders
    bool point = false;
    int fractionZeros = 0;   // the fewest fraction digits
    int fractionPlaces = 0;  // the most fraction digits
    bool percent = false;
    bool scientific = false;
    char exponentLetter = 'E';
    bool exponentPlus = false;  // "E+": the sign always; "E-": only a minus
    int exponentDigits = 0;
};

bool IsPlaceholder(char ch) { return ch == '0' || ch == '#'; }

// Placeholders: zeros may not come before '#' in the integer part nor after it
// in the fraction ("#0.0#" is fine, "0#" is not).
std::size_t ScanIntegerPart(std::string_view text, NumberPattern& pattern, bool& valid) {
    std::size_t i = 0;
    bool commaPending = false;
    for (; i < text.size() && (IsPlaceholder(text[i]) || text[i] == ','); ++i) {
        if (text[i] == ',') {
            valid = valid && pattern.integerPlaces > 0;
            commaPending = true;
            continue;
        }
        pattern.grouping = pattern.grouping || commaPending;
        commaPending = false;
        ++pattern.integerPlaces;
        if (text[i] == '0') ++pattern.integerZeros;
        valid = valid && (text[i] == '0' || pattern.integerZeros == 0);
    }
    valid = valid && !commaPending;  // a comma before the point scales by 1000: not used
    return i;
}

std::size_t ScanFractionPart(std::string_view text, std::size_t i, NumberPattern& pattern,
                             bool& valid) {
    if (i >= text.size() || text[i] != '.') return i;
    pattern.point = true;
    for (++i; i < text.size() && IsPlaceholder(text[i]); ++i) {
        ++pattern.fractionPlaces;
        if (text[i] == '0') {
            valid = valid && pattern.fractionZeros + 1 == pattern.fractionPlaces;
            ++pattern.fractionZeros;
        }
    }
    return i;
}

std::size_t ScanExponentPart(std::string_view text, std::size_t i, NumberPattern& pattern) {
    if (i + 1 >= text.size() || (text[i] != 'E' && text[i] != 'e') ||
        (text[i + 1] != '+' && text[i + 1] != '-')) {
        return i;
    }
    pattern.scientific = true;
    pattern.exponentLetter = text[i];
    pattern.exponentPlus = text[i + 1] == '+';
    for (i += 2; i < text.size() && text[i] == '0'; ++i) ++pattern.exponentDigits;
    return i;
}

std::optional<NumberPattern> ParsePattern(std::string_view text) {
    NumberPattern pattern;
    bool valid = true;
    std::size_t i = ScanIntegerPart(text, pattern, valid);
    i = ScanFractionPart(text, i, pattern, valid);
    i = ScanExponentPart(text, i, pattern);
    if (i < text.size() && text[i] == '%' && !pattern.scientific) {
        pattern.percent = true;
        ++i;
    }
    valid = valid && i == text.size() && pattern.integerPlaces + pattern.fractionPlaces > 0;
    valid = valid && (!pattern.scientific || (pattern.exponentDigits > 0 && !pattern.grouping));
    if (!valid) return std::nullopt;
    return pattern;
}

// The named formats the old Format knew, as digit patterns.
std::string_view ResolveNamedPattern(std::string_view pattern) {
    struct Named {
        std::string_view name;
        std::string_view digits;
    };
    static constexpr Named kNamed[] = {{"Fixed", "0.00"},
                                       {"Standard", "#,##0.00"},
                                       {"Percent", "0.00%"},
                                       {"Scientific", "0.00E+00"}};
    for (const Named& named : kNamed) {
        if (EqualsIgnoreCase(pattern, named.name)) return named.digits;
    }
    return pattern;
}

bool IsGeneralPattern(std::string_view pattern) {
    return pattern.empty() || EqualsIgnoreCase(pattern, "General Number");
}

// Keeps the first `kept` digits, rounding the half away from zero (Format's
// rounding, unlike CInt's).
void RoundAwayFromZero(Decimal& decimal, long long kept) {
    if (kept >= decimal.Size()) return;
    if (kept < 0) {
        decimal.digits.clear();
        return;
    }
    const bool up = decimal.digits[kept] >= '5';
    decimal.digits.resize(kept);
    if (up) {
        auto digit = decimal.digits.rbegin();
        for (; digit != decimal.digits.rend() && *digit == '9'; ++digit) *digit = '0';
        if (digit == decimal.digits.rend()) {
            decimal.digits.insert(0, "1");
            ++decimal.point;
        } else {
            ++*digit;
        }
    }
    StripTrailingZeros(decimal.digits);
}

std::string IntegerDigits(const Decimal& decimal, int fewest) {
    std::string digits;
    if (!decimal.IsZero() && decimal.point > 0) {
        digits = decimal.digits.substr(0, decimal.point);
        digits.append(std::max(0, decimal.point - decimal.Size()), '0');
    }
    if (static_cast<int>(digits.size()) < fewest) digits.insert(0, fewest - digits.size(), '0');
    return digits;
}

std::string FractionDigits(const Decimal& decimal, int fewest) {
    std::string digits;
    if (!decimal.IsZero()) {
        if (decimal.point < 0) digits.assign(-decimal.point, '0');
        digits += decimal.digits.substr(std::clamp(decimal.point, 0, decimal.Size()));
    }
    if (static_cast<int>(digits.size()) < fewest) digits.append(fewest - digits.size(), '0');
    return digits;
}

std::string Grouped(const std::string& digits, char separator) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}

// The sign stays on a negative value that rounds to zero ("-0.00"), as the old
// Format wrote it.
std::string PatternText(Decimal decimal, const NumberPattern& pattern) {
    const LocaleSettings& locale = CurrentLocale();
    int exponent = 0;
    if (pattern.scientific) {
        const int lead = std::max(pattern.integerPlaces, 1);
        RoundAwayFromZero(decimal, lead + pattern.fractionPlaces);
        if (!decimal.IsZero()) exponent = decimal.point - lead;
        decimal.point = lead;
    } else {
        if (pattern.percent) decimal.point += 2;
        RoundAwayFromZero(decimal, static_cast<long long>(decimal.point) + pattern.fractionPlaces);
    }
    std::string whole = IntegerDigits(decimal, pattern.integerZeros);
    std::string text = decimal.negative ? "-" : "";
    text += pattern.grouping ? Grouped(whole, locale.thousandsSeparator) : whole;
    if (pattern.point) text += locale.decimalSign + FractionDigits(decimal, pattern.fractionZeros);
    if (pattern.scientific) {
        text += pattern.exponentLetter +
                ExponentText(exponent, pattern.exponentPlus, pattern.exponentDigits);
    }
    if (pattern.percent) text += '%';
    return text;
}

std::string FormatDecimal(const Decimal& decimal, std::string_view patternText) {
    const std::optional<NumberPattern> pattern = ParsePattern(ResolveNamedPattern(patternText));
    if (!pattern) {
        RaiseError(error_number::kInvalidProcedureCall, {},
                   "Unknown number format \"" + std::string(patternText) + "\"");
    }
    return PatternText(decimal, *pattern);
}

}  // namespace

std::string Str(Double value) {
    return StrText(RoundedDecimal(value, kDoubleDigits), kDoubleDigits);
}
std::string Str(Single value) {
    return StrText(RoundedDecimal(value, kSingleDigits), kSingleDigits);
}
std::string Str(Long value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string CStr(Double value) {
    return CStrText(RoundedDecimal(value, kDoubleDigits), kDoubleDigits);
}
std::string CStr(Single value) {
    return CStrText(RoundedDecimal(value, kSingleDigits), kSingleDigits);
}
std::string CStr(Long value) { return std::to_string(value); }

std::optional<Double> ParseNumber(std::string_view text) { return ParseWithDecimalSign(text, '.'); }

std::optional<Double> ParseLocaleNumber(std::string_view text) {
    return ParseWithDecimalSign(text, CurrentLocale().decimalSign);
}

Double Val(std::string_view text) {
    std::string compact;
    for (const char ch : text) {
        if (ch != ' ' && ch != '\t' && ch != '\n') compact += ch;
    }
    const std::optional<NumberParts> parts = ScanNumber(compact, '.', "eEdD");
    if (!parts) return 0.0;
    const std::optional<Double> value = PartsValue(*parts);
    if (!value) RaiseError(error_number::kOverflow);
    return *value;
}

std::string WriteListNumber(Single value) { return ListText(value, kSingleDigits); }
std::string WriteListNumber(Double value) { return ListText(value, kDoubleDigits); }
std::string WriteListNumber(Long value) { return std::to_string(value); }

std::string Format(Double value, std::string_view pattern) {
    if (IsGeneralPattern(pattern)) return CStr(value);
    return FormatDecimal(RoundedDecimal(value, kDoubleDigits), pattern);
}

std::string Format(Single value, std::string_view pattern) {
    if (IsGeneralPattern(pattern)) return CStr(value);
    return FormatDecimal(RoundedDecimal(value, kSingleDigits), pattern);
}

std::string Format(Long value, std::string_view pattern) {
    if (IsGeneralPattern(pattern)) return CStr(value);
    return FormatDecimal(LongDecimal(value), pattern);
}

}  // namespace platform
