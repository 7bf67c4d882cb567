#include "dashboard/charts/axis_numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

#include "platform/runtime/errors.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"

namespace dashboard::charts {

using platform::Double;
using platform::StoreSingle;

namespace {

// A range that never settles would otherwise keep scales turning for ever;
// real ranges settle in two or three passes.
constexpr int kMaxScalePasses = 64;

Double Pow10(Double power) { return platform::PowerOfTen(static_cast<int>(power)); }

// The part above the whole number below (x - floor(x)), also for negatives.
Double Fraction(Double x) { return x - std::floor(x); }

// Counted in the smaller of two powers, a limit's digits may grow by as many
// powers of ten as lie between the two values; beyond this size they would
// leave no room inside a Single for the rounding passes (values near 1E-38
// beside values above 1), so the limits count in the larger power instead,
// where the small one becomes a fraction.
constexpr Double kLargestCommonDigits = 1e30;

// Both limits as written digits counted in the smaller of their two powers,
// or the larger where the smaller would not hold them.
void ToCommonPower(AxisScale& axis, Single max, Single min) {
    Single minPower = 0;
    ntint(max, axis.upper, axis.exponent);
    ntint(min, axis.lower, minPower);
    if (axis.exponent > minPower) {
        const Double scale = Pow10(axis.exponent - minPower);
        if (std::fabs(axis.upper * scale) <= kLargestCommonDigits) {
            axis.upper = StoreSingle(axis.upper * scale);
            axis.exponent = minPower;
        } else {
            axis.lower = StoreSingle(axis.lower / scale);
        }
    } else if (axis.exponent < minPower) {
        const Double scale = Pow10(minPower - axis.exponent);
        if (std::fabs(axis.lower * scale) <= kLargestCommonDigits) {
            axis.lower = StoreSingle(axis.lower * scale);
        } else {
            axis.upper = StoreSingle(axis.upper / scale);
            axis.exponent = minPower;
        }
    }
}

// An empty range widened to one power of ten either side of its value x,
// kept at or above 0 when the value is, then counted in a common power.
// Near the largest Single the widened limits lie beyond it: they are then
// counted in the power of x's own digits.
void WidenEmptyRange(AxisScale& axis, Single x) {
    const Double k = x != 0 ? std::floor(std::log10(std::fabs(Double{x}))) : 1;
    const Double high = x + Pow10(k);
    Double low = x - Pow10(k);
    if (x >= 0 && low < 0) low = 0;
    if (std::fabs(high) <= FLT_MAX && std::fabs(low) <= FLT_MAX) {
        ToCommonPower(axis, StoreSingle(high), StoreSingle(low));
        return;
    }
    Single digits = 0;
    ntint(x, digits, axis.exponent);
    const Double step = Pow10(k - axis.exponent);
    axis.upper = StoreSingle(digits + step);
    Double lower = digits - step;
    if (x >= 0 && lower < 0) lower = 0;
    axis.lower = StoreSingle(lower);
}

// The class of the range's leading digits: 10 to 90 in fives, 65, 75 and 85
// taken up to the next ten, 95 and 100 to the next power's 10.
Double LeadingDigitClass(Double range, Double& power) {
    power = std::floor(std::log10(range));
    const Double r = range / Pow10(power);
    Double q = 10 * std::floor(r);
    Double f = r - std::floor(r);
    if (std::fabs(f - 0.5) < 0.01) f = 0.5;
    if (std::fabs(f) < 0.01) f = 0;
    if (std::fabs(1 - f) < 0.01) {
        q += 10;
        f = 0;
    }
    if (f > 0) q += f > 0.5 ? 10 : 5;
    if (q == 65 || q == 75 || q == 85) q += 5;
    if (q > 90) {
        power += 1;
        q = 10;
    }
    return q;
}

// One rounding pass: the limits moved out to whole sub-steps of the class;
// returns the class and leaves the working power in the tick-unit field.
Double RoundingPass(AxisScale& axis) {
    const Double range = static_cast<Double>(axis.upper) - axis.lower;
    if (!(range > 0)) platform::RaiseError(5);
    Double power = 0;
    const Double q = LeadingDigitClass(range, power);
    const Double step = (q >= 15 && q <= 55) ? 5 : 1;
    if (q <= 55) power -= 1;
    axis.tickUnit = StoreSingle(power);
    const Double unit = Pow10(power);
    Single upper = StoreSingle(axis.upper / unit);
    Single lower = StoreSingle(axis.lower / unit);
    if (Fraction(upper / step) > 0.000001)
        upper = StoreSingle((std::floor(upper / step) + 1) * step);
    if (Fraction(lower / step) > 0.000001) lower = StoreSingle(std::floor(lower / step) * step);
    axis.upper = StoreSingle(upper * unit);
    axis.lower = StoreSingle(lower * unit);
    return q;
}

void SetTicksForClass(AxisScale& axis, Double q) {
    Double power = axis.tickUnit;
    if (q == 10) {
        axis.tickStep = 5;
        axis.tickIntervals = 20;
        axis.labelInterval = 2;
        power -= 1;
    } else if (q <= 55) {
        axis.tickStep = 1;
        axis.tickIntervals = StoreSingle(q);
        axis.labelInterval = 5;
    } else {
        axis.tickStep = 5;
        axis.tickIntervals = StoreSingle(q / 5);
        axis.labelInterval = 2;
        power -= 1;
    }
    axis.tickUnit = StoreSingle(Pow10(power));
}

}  // namespace

Double AxisReal(Double digits, Single exponent) {
    const Double real = platform::CheckFinite(digits * Pow10(exponent));
    return std::fabs(real) <= FLT_MAX ? Double{StoreSingle(real)} : real;
}

void ntint(Single a, Single& t, Single& e) {
    std::string text = platform::Str(a);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.erase(0, 1);
    std::size_t marker = text.find('D');
    if (marker == std::string::npos) marker = text.find('E');
    const std::string mantissa = text.substr(0, marker);
    std::string digits;
    for (const char c : mantissa) {
        if (c >= '0' && c <= '9') digits += c;
    }
    const std::size_t point = mantissa.find('.');
    const Double pointPosition =
        point == std::string::npos ? static_cast<Double>(digits.size()) + 1 : point + 1.0;
    Double power = pointPosition - static_cast<Double>(digits.size()) - 3;
    const Double value = platform::Val(digits) * (negative ? -1 : 1);
    t = StoreSingle(value * 100);
    if (marker != std::string::npos) power += platform::Val(text.substr(marker + 1));
    e = StoreSingle(power);
}

void scales(AxisScale& axis) {
    Single max = axis.upper;
    Single min = axis.lower;
    axis.tickUnit = -1.5f;
    if (max == min) {
        WidenEmptyRange(axis, max);
    } else {
        ToCommonPower(axis, max, min);
    }
    // Two values that differ only past the seven digits their text keeps.
    if (axis.upper == axis.lower) WidenEmptyRange(axis, std::max(max, min));
    Double q = -10;
    for (int pass = 0; pass < kMaxScalePasses; ++pass) {
        const AxisScale before = axis;
        const Double previousClass = q;
        q = RoundingPass(axis);
        if (axis.upper == before.upper && axis.lower == before.lower && q == previousClass &&
            axis.tickUnit == before.tickUnit) {
            break;
        }
    }
    SetTicksForClass(axis, q);
}

namespace {

// The digits of a number text split into the first significant digit, the
// significant digits after it and the power of ten of the first.
struct SignificantDigits {
    char first = '0';
    std::string rest;
    int power = 0;
};

SignificantDigits ReadSignificantDigits(std::string_view text, char sep) {
    const std::size_t exponentMark = text.find_first_of("Ee");
    const std::string_view mantissa = text.substr(0, exponentMark);
    int written = 0;
    if (exponentMark != std::string_view::npos) {
        written = static_cast<int>(platform::Val(text.substr(exponentMark + 1)));
    }
    const std::size_t sepAt = mantissa.find(sep);
    const std::string_view whole = mantissa.substr(0, sepAt);
    std::string digits(whole);
    if (sepAt != std::string_view::npos) digits += mantissa.substr(sepAt + 1);
    const std::size_t firstAt = digits.find_first_not_of('0');
    SignificantDigits result;
    if (firstAt == std::string::npos) return result;
    result.first = digits[firstAt];
    result.rest = digits.substr(firstAt + 1);
    while (!result.rest.empty() && result.rest.back() == '0') result.rest.pop_back();
    result.power = static_cast<int>(whole.size()) - 1 - static_cast<int>(firstAt) + written;
    return result;
}

// Digits that differ from a whole first digit only in the far places become it.
void RoundNearWhole(SignificantDigits& number, int& power) {
    if (number.rest.empty()) return;
    const Single fraction = StoreSingle(platform::Val("." + number.rest));
    if (fraction > 0.99999f) {
        number.rest.clear();
        if (number.first == '9') {
            number.first = '1';
            power += 1;
        } else {
            number.first = static_cast<char>(number.first + 1);
        }
    } else if (fraction < 0.00001f) {
        number.rest.clear();
    }
}

std::string PlainForm(const std::string& digits, int power, char sep) {
    const int count = static_cast<int>(digits.size());
    if (power < 0) return "0" + std::string(1, sep) + std::string(-power - 1, '0') + digits;
    if (power >= count - 1) return digits + std::string(power - count + 1, '0');
    return digits.substr(0, power + 1) + sep + digits.substr(power + 1);
}

}  // namespace

std::string NeatNum(Single v, Single pt) {
    const char sep = platform::CStr(0.5).find(',') != std::string::npos ? ',' : '.';
    std::string text = platform::CStr(v);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.erase(0, 1);
    if (text == "0") return "0";
    SignificantDigits number = ReadSignificantDigits(text, platform::CurrentLocale().decimalSign);
    int power = number.power + static_cast<int>(platform::CLng(pt));
    RoundNearWhole(number, power);
    const std::string digits = number.first + number.rest;
    const int count = static_cast<int>(digits.size());
    std::string result;
    if ((power > 0 && power < 7) || (power < 0 && count - power < 9)) {
        result = PlainForm(digits, power, sep);
    } else {
        result = std::string(1, number.first);
        if (!number.rest.empty()) result += sep + number.rest;
        if (power != 0) result += "E" + std::to_string(power);
    }
    return negative ? "-" + result : result;
}

std::string NeatNumStep(Single ll, Single stp, Single pt) {
    const Single sum = StoreSingle(static_cast<Double>(ll) + stp);
    // Far from zero the ratio may pass the Single range (a bottom near 1E-38
    // under a top of some thousands); it is then plainly no zero tick.
    if (ll != 0) {
        const Double ratio = static_cast<Double>(sum) / ll;
        if (std::fabs(ratio) < 1 && std::fabs(StoreSingle(ratio)) < 0.000001f) return "0";
    }
    return NeatNum(sum, pt);
}

}  // namespace dashboard::charts
