#pragma once
// Dates as the old runtime kept them: a Double counting days since
// 1899-12-30, with the time of day as the fraction. Before that day the serial
// is negative while the time still counts forward: -1.25 is 1899-12-29 06:00
// (the whole part is the day, the fraction's absolute value the time).
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/types.h"

namespace platform {

using Date = Double;

// Years 0-29 mean 2000-2029 and 30-99 mean 1930-1999, as the old runtime read
// two-digit years. Months and days outside their ranges roll over into the
// neighbouring months and years (month 13 is January of the next year, day 0
// the last day of the month before). A result outside the years 100 to 9999
// raises error 5.
Date DateSerial(int year, int month, int day);
// The time as a fraction of a day; hours, minutes and seconds outside their
// ranges roll over (25:00:00 is one day and an hour). Error 5 as above.
Date TimeSerial(int hour, int minute, int second);

// The parts of a date, the time rounded to the nearest second first (so
// 23:59:59.6 counts as midnight of the next day).
int Year(Date date);
int Month(Date date);
int Day(Date date);
int Hour(Date date);
int Minute(Date date);
int Second(Date date);
int Weekday(Date date);  // Sunday 1 to Saturday 7

// The local time, to the whole second.
Date Now();

// "#2004-03-15 14:30:00#", "#2004-03-15#" or "#14:30:00#" (seconds may be
// left out), with or without the number signs and surrounding blanks. Nothing
// when the text is not such a literal or names no valid date or time.
std::optional<Date> ParseDateLiteral(std::string_view text);
// The literal as the old list writer wrote it, number signs included: only the
// time when the date part is 0 (1899-12-30, midnight included: "#00:00:00#"),
// only the date when the time is 0.
std::string WriteDateLiteral(Date date);

}  // namespace platform
