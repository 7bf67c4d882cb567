/*
 * Decides whether the updater should start by reading its schedule settings and comparing them
 * with a time the caller passes in. IsAutoUpdateDue first asks IsUpdateTimeReached whether the
 * start day and time have passed. It then compares the recorded last run with the current month,
 * week or day, and falls back to the last failure date when no run is recorded. Stored dates go
 * through ReadScheduleDate, which tries a date literal before the locale's short date form.
 */
#include "dashboard/core/updater_schedule.h"

#include <array>
#include <cmath>
#include <string>

#include "dashboard/core/settings_keys.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/text.h"

namespace dashboard {

using platform::Date;
using platform::Long;

namespace {

// The numbers the frequency setting stores; any other stored number counts as unknown.
enum class Frequency : Long { kMonthly = 0, kWeekly = 1, kDaily = 2 };

struct StartTime {
    int hours = 0;
    int minutes = 0;
};

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// "hhmm": the last two digits are the minutes when there are three or four,
// otherwise the digits are the hours ("0" is midnight, "9" nine o'clock);
// anything else reads as midnight.
StartTime ReadStartTime() {
    const std::string text = platform::Trim(ReadSetting(settings::kUpdaterHourStart));
    // For example "930" reads as 9:30 and "1415" as 14:15, while "12345", "-5" or "9:30" read as
    // midnight.
    if (!IsDigits(text) || text.size() > 4) return {};
    if (text.size() <= 2) return {std::stoi(text), 0};
    const std::size_t split = text.size() - 2;
    return {std::stoi(text.substr(0, split)), std::stoi(text.substr(split))};
}

// Maps Weekday's Sunday 1 to Saturday 7 onto Monday 1 to Sunday 7: Sunday gives (1 + 5) % 7 + 1 =
// 7, and Monday gives (2 + 5) % 7 + 1 = 1.
int MondayFirstWeekday(Date date) { return (platform::Weekday(date) + 5) % 7 + 1; }

// Rebuilding the date from its year, month and day drops the time of day.
Date DayOnly(Date date) {
    return platform::DateSerial(platform::Year(date), platform::Month(date), platform::Day(date));
}

bool SameDay(Date a, Date b) { return DayOnly(a) == DayOnly(b); }

// Whether the updater ran in the current period already.
bool RanThisPeriod(Date lastRun, Date now, Long frequency) {
    // Month, week and day numbers repeat every year, so a run in another year never counts for
    // this period.
    if (platform::Year(lastRun) != platform::Year(now)) return false;
    switch (static_cast<Frequency>(frequency)) {
        case Frequency::kMonthly:
            return platform::Month(lastRun) == platform::Month(now);
        case Frequency::kWeekly:
            return WeekOfYear(lastRun) == WeekOfYear(now);
        case Frequency::kDaily:
            return SameDay(lastRun, now);
    }
    return true;  // an unknown frequency never asks for a run
}

bool IsSeparator(char c) {
    // Besides the locale's own separator, '/', '-' and '.' are also accepted.
    return c == platform::CurrentLocale().dateSeparator || c == '/' || c == '-' || c == '.';
}

// Day, month and year of a short date in the locale's order.
std::optional<Date> ReadShortDate(std::string_view text) {
    std::array<int, 3> numbers{};
    std::size_t count = 0;
    std::size_t start = 0;
    // The loop runs one step past the end so that the last part is closed by the end of the text,
    // as if by a separator.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsSeparator(text[i])) continue;
        const std::string_view part = text.substr(start, i - start);
        // A fourth part, an empty part (two separators in a row) or a part that is not all digits
        // makes the whole text unreadable.
        if (count == 3 || !IsDigits(part) || part.size() > 4) return std::nullopt;
        numbers[count++] = std::stoi(std::string(part));
        start = i + 1;
    }
    if (count != 3) return std::nullopt;
    // Positions of year, month and day in the text.
    std::array<std::size_t, 3> ymd = {2, 0, 1};
    switch (platform::CurrentLocale().dateOrder) {
        case platform::DateOrder::kDayMonthYear:
            ymd = {2, 1, 0};
            break;
        case platform::DateOrder::kYearMonthDay:
            ymd = {0, 1, 2};
            break;
        case platform::DateOrder::kMonthDayYear:
            break;
    }
    const int year = numbers[ymd[0]];
    const int month = numbers[ymd[1]];
    const int day = numbers[ymd[2]];
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    try {
        const Date date = platform::DateSerial(year, month, day);
        if (platform::Day(date) != day) return std::nullopt;  // 31 April
        return date;
    } catch (const platform::RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

// For example, when 1 January is a Wednesday, firstWeekday is 3, and 5 January (a Sunday) gives (4
// + 3) / 7 + 1 = 2, so each Sunday starts a new week.
int WeekOfYear(Date date) {
    const Date firstOfJanuary = platform::DateSerial(platform::Year(date), 1, 1);
    const int daysSince = static_cast<int>(DayOnly(date) - firstOfJanuary);
    const int firstWeekday = platform::Weekday(firstOfJanuary) - 1;  // Sunday 0
    return (daysSince + firstWeekday) / 7 + 1;
}

std::optional<Date> ReadScheduleDate(std::string_view text) {
    // When the literal form fails, the text is split at its first blank into a short date and an
    // optional time.
    if (const std::optional<Date> literal = platform::ParseDateLiteral(text)) return literal;
    const std::string trimmed = platform::Trim(text);
    const std::size_t blank = trimmed.find(' ');
    const std::optional<Date> day = ReadShortDate(std::string_view(trimmed).substr(0, blank));
    if (!day || blank == std::string::npos) return day;
    const std::optional<Date> time = platform::ParseDateLiteral(trimmed.substr(blank + 1));
    // The time part must parse to a fraction of a day, from 0 up to but not including 1, so a
    // second date after the blank makes the whole text unreadable.
    if (!time || *time < 0 || *time >= 1) return std::nullopt;
    return *day + *time;
}

bool IsUpdateTimeReached(Date dtWhen) {
    if (ReadLongSetting(settings::kUpdaterAutoUpdate) == 0) return false;
    int dayPosition = 0;
    switch (static_cast<Frequency>(ReadLongSetting(settings::kUpdaterFrequency))) {
        case Frequency::kMonthly:
            dayPosition = platform::Day(dtWhen);
            break;
        case Frequency::kWeekly:
            dayPosition = MondayFirstWeekday(dtWhen);
            break;
        case Frequency::kDaily:
            // A daily schedule uses the start day itself, so the comparison below always falls
            // through to the time check.
            dayPosition = ReadLongSetting(settings::kUpdaterDayStart);
            break;
        default:
            return false;
    }
    const Long startDay = ReadLongSetting(settings::kUpdaterDayStart);
    // Example: for a monthly start day of 15, the 20th counts as reached all day, the 10th never
    // does, and the 15th depends on the start time.
    if (dayPosition != startDay) return dayPosition > startDay;
    const StartTime start = ReadStartTime();
    const int hour = platform::Hour(dtWhen);
    // Example: with a start of "0930", 9:29 is not reached, while 9:30 and 10:05 are.
    return hour > start.hours || (hour == start.hours && platform::Minute(dtWhen) >= start.minutes);
}

bool IsAutoUpdateDue(Date now) {
    if (ReadLongSetting(settings::kUpdaterAutoUpdate) == 0) return false;
    if (!IsUpdateTimeReached(now)) return false;
    if (const std::optional<Date> lastRun =
            ReadScheduleDate(ReadSetting(settings::kUpdaterLastRun))) {
        // A recorded run alone decides; the failure date is only read when no run can be read.
        return !RanThisPeriod(*lastRun, now, ReadLongSetting(settings::kUpdaterFrequency));
    }
    const std::optional<Date> failed = ReadScheduleDate(ReadSetting(settings::kUpdaterLastFailure));
    // Without a run, a failure today holds the updater off until another day.
    return !(failed && SameDay(*failed, now));
}

}  // namespace dashboard
