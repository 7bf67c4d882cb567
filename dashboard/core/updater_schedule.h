#pragma once
// Whether the maker's updater is due to run, from the schedule the updater
// keeps in its own settings ("Updater for VALDE Devado", "Defaults"): on or
// off, monthly on a day of the month, weekly on a weekday (Monday 1 to
// Sunday 7) or daily, from a start time "hhmm", and the dates of its last run
// and last failure. The clock is the caller's: pass the current time.
#include <optional>
#include <string_view>

#include "platform/runtime/dates.h"

namespace dashboard {

// The schedule's start day and time are reached at `dtWhen`: a later day of
// the month (or week) than the start day, or the start day itself from the
// start time on; every day for a daily schedule. False when updating is off
// or the frequency is unknown.
bool IsUpdateTimeReached(platform::Date dtWhen);

// Start the updater now: updating is on, the start time is reached, and the
// updater has not run in this period (month, week or day) yet; without a
// recorded run, unless it failed today.
bool IsAutoUpdateDue(platform::Date now = platform::Now());

// The week of the year with weeks starting on Sunday, week 1 being the week
// that holds 1 January (not the ISO week).
int WeekOfYear(platform::Date date);

// A date the updater wrote: "yyyy-mm-dd[ hh:mm[:ss]]" (number signs allowed),
// or the user's short date form (separator and order of the locale, also '/',
// '-' or '.') with an optional time. Nothing when the text is no valid date.
std::optional<platform::Date> ReadScheduleDate(std::string_view text);

}  // namespace dashboard
