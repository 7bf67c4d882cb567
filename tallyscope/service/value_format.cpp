#include "tallyscope/service/value_format.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/library_messages.h"

namespace tallyscope {

namespace {

using platform::CStr;
using platform::Double;
using platform::StoreSingle;
namespace code = value_format;

// Decimals beyond those of the smallest Single: rounding there changes nothing.
constexpr Integer kDecimalsBeyondSingle = 46;

void ShowRefusedCode() {
    ShowLibraryMessage(
        "There is an internal mistake in Kelvane:\r\n"
        "ConvertNumberToRequiredFormat called incorrectly, please cotact Valde",
        platform::message_box::kExclamation | platform::message_box::kOkOnly);
}

bool IsTimeCode(Integer c) { return c >= code::kHoursMinutes && c <= code::kDaysAsMinutesSeconds; }
bool IsScaledCode(Integer c) { return c >= code::kPercent && c <= code::kDecimals; }

// At least two digits: "00".
std::string TwoDigits(Single v) { return platform::Format(platform::Int(v), "00"); }

// ---- Times ----

// The hours of "h", "h:m" or "h:m:s" in double precision; a field that is not
// a number counts as 0.
Double HoursOf(std::string_view text) {
    const auto number = [](std::string_view field) {
        return platform::ParseLocaleNumber(field).value_or(0);
    };
    std::string s = platform::Trim(text);
    Double sign = 1;
    if (!s.empty() && s.front() == '-') {
        sign = -1;
        s.erase(0, 1);
    }
    const std::size_t first = s.find(':');
    if (first == std::string::npos) return sign * number(s);
    const std::string_view hours = std::string_view(s).substr(0, first);
    const std::string_view rest = std::string_view(s).substr(first + 1);
    const std::size_t second = rest.find(':');
    if (second == std::string_view::npos) return sign * (number(hours) + number(rest) / 60);
    return sign * (number(hours) + number(rest.substr(0, second)) / 60 +
                   number(rest.substr(second + 1)) / 3600);
}

// The time separator of the display: ":" when the locale's is ":", else ".".
char DisplayTimeSeparator() { return platform::CurrentLocale().timeSeparator == ':' ? ':' : '.'; }

// A time text of the display read as a date value: the fraction of a day.
Double DayFractionOf(const std::string& text) {
    return HoursOf(platform::Replace(text, std::string(1, DisplayTimeSeparator()), ":")) / 24;
}

// The last field of a time text: its own rounding, so 59.96 seconds with one
// decimal shows 60.0.
std::string LastTimeField(Single v, Integer decimals) {
    if (decimals < 0) return TwoDigits(v);
    const std::string field =
        ConvertNumberToRequiredFormat(v, code::kDecimals, decimals, platform::kFalse);
    return v < 10 ? "0" + field : field;
}

// Whole units and separator, then the remainder in the next unit (x 60).
std::string TakeWholeUnits(Single& v, char separator) {
    const std::string text = TwoDigits(v) + separator;
    v = StoreSingle((Double{v} - platform::Int(v)) * 60);
    return text;
}

std::string TimeCodeText(Single v, Integer c, Integer d, Flag r) {
    const bool negative = v < 0;
    const std::string text = FormatTimeText(std::fabs(v), c, d);
    if (!IsTrue(r)) return negative ? "-" + text : text;
    if (c == code::kDaysAsHoursMinutes || c == code::kDaysAsHoursMinutesSeconds) {
        const Double days = DayFractionOf(text);
        return CStr(negative ? -days : days);
    }
    Single n = ParseTimeText(text);
    if (c == code::kDaysAsMinutesSeconds) n = StoreSingle(Double{n} / 1440);
    return CStr(negative ? -n : n);
}

// ---- Scaled numbers ----

// The displayed value is the value x multiplier / divisor: scaling
// multiplies by 100 or 1000 and divides by 1000 or 1000000, as the display
// always did (a division, never a product with 0.001).
struct Scaling {
    Double multiplier;
    Double divisor;
    const char* suffix;
};

Scaling ScalingOf(Integer c) {
    switch (c) {
        case code::kPercent:
            return {1, 1, "%"};
        case code::kFractionAsPercent:
            return {100, 1, "%"};
        case code::kThousands:
            return {1, 1000, "k"};
        case code::kMillions:
            return {1, 1000000, "M"};
        case code::kThousandths:
            return {1000, 1, "m"};
        default:
            return {1, 1, ""};
    }
}

Single Scale(Single v, const Scaling& s) {
    return StoreSingle(Double{v} * s.multiplier / s.divisor);
}
Single Unscale(Single v, const Scaling& s) {
    return StoreSingle(Double{v} * s.divisor / s.multiplier);
}

// Rounded half to even at `decimals` places, as a Single.
Single RoundToDecimals(Single a, Integer decimals) {
    if (decimals >= kDecimalsBeyondSingle) return a;
    const Double scale = platform::PowerOfTen(decimals);
    return StoreSingle(platform::RoundHalfEven(Double{a} * scale) / scale);
}

// The number text of the displayed value with its decimals.
std::string DecimalsText(Single scaled, Integer d) {
    const std::string sign(1, DisplayDecimalSign());
    if (d < 0) return CStr(scaled);
    std::string s = platform::LTrim(platform::Str(RoundToDecimals(std::fabs(scaled), d)));
    if (s.front() == '.') s.insert(0, "0");
    if (scaled < 0) s.insert(0, "-");
    if (d > 0 && s.find('E') == std::string::npos) {
        const std::size_t point = s.find('.');
        if (point == std::string::npos)
            return s + sign + std::string(static_cast<std::size_t>(d), '0');
        const std::size_t after = s.size() - point - 1;
        if (after < static_cast<std::size_t>(d)) s.append(static_cast<std::size_t>(d) - after, '0');
    }
    return platform::Replace(s, ".", sign);
}

std::string ScaledCodeText(Single v, Integer c, Integer d, Flag r) {
    const Scaling scaling = ScalingOf(c);
    const Single scaled = Scale(v, scaling);
    const std::string text = DecimalsText(scaled, d);
    if (!IsTrue(r)) return text + scaling.suffix;
    return CStr(Unscale(ReadBackSingle(text), scaling));
}

}  // namespace

char DisplayDecimalSign() { return CStr(0.5).find(',') != std::string::npos ? ',' : '.'; }

Single ReadBackSingle(std::string_view text) {
    const std::optional<Double> value = platform::ParseLocaleNumber(text);
    if (!value) platform::RaiseError(platform::error_number::kTypeMismatch);
    return StoreSingle(*value);
}

std::string FormatValueForAxis(Integer intAxis, Single sngValue, Flag blnReturnValue) {
    const WorkingChart& c = Chart();
    const Integer decimals = c.DecPl(intAxis);
    Integer displayCode = c.DecPl(intAxis + 2);
    if (displayCode == code::kRefused)
        displayCode = intAxis == 1 ? code::kDecimals : code::kGeneral;
    return ConvertNumberToRequiredFormat(sngValue, displayCode, decimals, blnReturnValue);
}

std::string ConvertNumberToRequiredFormat(Single sngValue, Integer intCode, Integer intDecimals,
                                          Flag blnReturnValue) {
    if (intCode == code::kRefused) {
        ShowRefusedCode();
        intCode = code::kGeneral;
    }
    if (IsTimeCode(intCode)) return TimeCodeText(sngValue, intCode, intDecimals, blnReturnValue);
    if (IsScaledCode(intCode))
        return ScaledCodeText(sngValue, intCode, intDecimals, blnReturnValue);
    return CStr(sngValue);
}

std::string FormatTimeText(Single sngValue, Integer intCode, Integer intDecimals) {
    const char separator = DisplayTimeSeparator();
    std::string text = sngValue < 0 ? "-" : "";
    Single v = std::fabs(sngValue);
    try {
        if (intCode >= code::kDaysAsHoursMinutes && intCode <= code::kDaysAsMinutesSeconds) {
            if (intDecimals < 0) intDecimals = 0;
            v = StoreSingle(Double{v} * (intCode == code::kDaysAsMinutesSeconds ? 24 * 60 : 24));
            intCode = static_cast<Integer>(intCode - 3);
        }
        if (!IsTimeCode(intCode)) return "";
        text += TakeWholeUnits(v, separator);
        if (intCode == code::kHoursMinutesSeconds) text += TakeWholeUnits(v, separator);
        text += LastTimeField(v, intDecimals);
    } catch (const platform::RuntimeError&) {
        // A value too large for the units: the text so far.
    }
    return text;
}

Single ParseTimeText(std::string_view strText) {
    const Double hours = HoursOf(strText);
    return std::fabs(hours) <= std::numeric_limits<Single>::max() ? static_cast<Single>(hours) : 0;
}

}  // namespace tallyscope
