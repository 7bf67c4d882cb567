#pragma once
// The text of a value as a chart displays it: decimals, percentages,
// thousands, millions, thousandths, times of day and durations, with the
// user's decimal sign and time separator; and the reading of such texts back.
#include <string>
#include <string_view>

#include "platform/runtime/types.h"

namespace tallyscope {

// Display codes of a chart's vertical axis.
namespace value_format {
inline constexpr platform::Integer kGeneral = 0;
inline constexpr platform::Integer kRefused = 1;  // a caller's mistake: shown, then general
inline constexpr platform::Integer kHoursMinutes = 3;
inline constexpr platform::Integer kHoursMinutesSeconds = 4;
inline constexpr platform::Integer kMinutesSeconds = 5;
inline constexpr platform::Integer kDaysAsHoursMinutes = 6;
inline constexpr platform::Integer kDaysAsHoursMinutesSeconds = 7;
inline constexpr platform::Integer kDaysAsMinutesSeconds = 8;
inline constexpr platform::Integer kPercent = 9;
inline constexpr platform::Integer kFractionAsPercent = 10;
inline constexpr platform::Integer kThousands = 11;
inline constexpr platform::Integer kMillions = 12;
inline constexpr platform::Integer kThousandths = 13;
inline constexpr platform::Integer kDecimals = 14;
}  // namespace value_format

// The value as axis intAxis (1: graph 0, 2: graph 1) shows it: its decimals
// DecPl(intAxis) and display code DecPl(intAxis + 2), a code of 1 counting as
// 14 on axis 1 and as 0 on axis 2. With blnReturnValue set the text is the
// displayed value as a plain general number text (no suffix, scaling or time
// form), so that it reads back as that number. Error 9 for an axis outside
// 1 To 2.
std::string FormatValueForAxis(platform::Integer intAxis, platform::Single sngValue,
                               platform::Flag blnReturnValue);

// The value in display code intCode with intDecimals decimals (a negative
// number: the general number text, unrounded). Code 1 shows an internal-
// mistake message and counts as 0; codes other than 3 to 14 give the general
// number text.
std::string ConvertNumberToRequiredFormat(platform::Single sngValue, platform::Integer intCode,
                                          platform::Integer intDecimals,
                                          platform::Flag blnReturnValue);

// Hours, minutes and seconds of a time code (3 to 8) with the locale's time
// separator, the last field with intDecimals decimals (a negative number:
// two whole digits). Any other code gives "".
std::string FormatTimeText(platform::Single sngValue, platform::Integer intCode,
                           platform::Integer intDecimals);

// "h", "h:m" or "h:m:s" (":" whatever the locale, a leading "-" allowed) as
// hours; a field that is not a number counts as 0. Never fails.
platform::Single ParseTimeText(std::string_view strText);

// The locale's decimal sign as the formats write it: "," or ".".
char DisplayDecimalSign();

// A general number text read back as a Single (the locale's decimal sign);
// error 13 when it is not a number.
platform::Single ReadBackSingle(std::string_view text);

}  // namespace tallyscope
