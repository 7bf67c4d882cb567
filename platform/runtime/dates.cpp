/*
 * Converts between calendar dates and serial Doubles that count days from 1899-12-30 with the time
 * of day as the fraction. The day arithmetic runs on days since 1970-01-01, and kEpochShift moves
 * between that count and serial days. Decode splits a serial into its day and its rounded seconds,
 * and every accessor and the literal writer reads through it. DateSerial, TimeSerial, Now and the
 * parsers build serials through Encode, so negative days keep the time subtracted. Building a date
 * outside the range raises error 5, and decoding one raises error 6.
 */
#include "platform/runtime/dates.h"

#include <QDateTime>
#include <cmath>
#include <cstdio>

#include "platform/runtime/errors.h"

namespace platform {
namespace {

constexpr long long kSecondsPerDay = 86400;
// Day number of 1899-12-30 counted from 1970-01-01.
constexpr long long kEpochShift = -25569;
// The parser refuses years below this, so the four-digit years 0000 to 0099 give no date.
constexpr int kFirstYear = 100;
// The serials of 0100-01-01 and 9999-12-31, the old runtime's range.
constexpr Double kFirstSerial = -657434;
constexpr Double kLastSerial = 2958465;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil); month 1-12.
long long DaysFromCivil(long long year, int month, int day) {
    // Years are counted from March, so a leap day falls last and January and February belong to
    // the year before. Example: 2000-03-01 gives era 5, year of era 0 and day of year 0, so 5 *
    // 146097 - 719468 = 11017 days since 1970-01-01.
    year -= month <= 2 ? 1 : 0;
    // Subtracting 399 makes the era round down for negative years, because C++ division truncates
    // toward zero.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    // This gives the days before shifted month m: 0 for March, (153 + 2) / 5 = 31 for April and
    // 308 / 5 = 61 for May.
    const long long dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    long long year;
    int month;
    int day;
};

// Inverse of DaysFromCivil: for any valid date, feeding it the result of DaysFromCivil(y, m, d)
// gives back y, m and d.
Civil CivilFromDays(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Rounds toward negative infinity: FloorDiv(-1, 12) is 0 - 1 = -1, where plain division gives 0.
long long FloorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The serial of a day (counted from 1899-12-30) and a time of day in [0, 1):
// before that day the time is subtracted, as the old runtime stored it.
Date Encode(long long dayNumber, Double timeFraction) {
    // Example: day -1 at 06:00 gives -1.25 and day 2 at 06:00 gives 2.25. Day 0 takes the adding
    // branch, so times on 1899-12-30 are positive.
    const Double day = static_cast<Double>(dayNumber);
    return dayNumber < 0 ? day - timeFraction : day + timeFraction;
}

// Takes a serial day, not days since 1970.
void CheckYearRange(long long dayNumber) {
    if (dayNumber < kFirstSerial || dayNumber > kLastSerial) {
        RaiseError(error_number::kInvalidProcedureCall);
    }
}

// A serial split into its day and its time rounded to the whole second.
struct Parts {
    long long dayNumber;
    long long seconds;  // 0 to 86399
};

// Non-finite or out-of-range serials raise error 6 here, so every accessor and the writer fail the
// same way.
Parts Decode(Date date) {
    if (!std::isfinite(date)) RaiseError(error_number::kOverflow);
    const Double whole = std::trunc(date);
    if (whole < kFirstSerial || whole > kLastSerial) RaiseError(error_number::kOverflow);
    long long dayNumber = static_cast<long long>(whole);
    // The fraction's absolute value is the time for both signs, matching Encode. Rounding can
    // reach a full day: 0.999995 * 86400 rounds to 86400, which wraps to second 0 of the next day.
    long long seconds = std::llround(std::fabs(date - whole) * kSecondsPerDay);
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        ++dayNumber;
    }
    return {dayNumber, seconds};
}

// Serial day 25569 plus kEpochShift is 0, which is 1970-01-01.
Civil CivilOf(Date date) { return CivilFromDays(Decode(date).dayNumber + kEpochShift); }

// Reads exactly `count` digits at `pos`, advancing it.
std::optional<int> ReadDigits(std::string_view text, std::size_t& pos, std::size_t minCount,
                              std::size_t maxCount) {
    int value = 0;
    std::size_t count = 0;
    // Takes between minCount and maxCount digits. It fails when fewer than minCount are found, and
    // pos is still left past the digits it read.
    while (pos < text.size() && count < maxCount && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    if (count < minCount) return std::nullopt;
    return value;
}

// Accepts only a four-digit year, then a one- or two-digit month and day joined by hyphens, with
// nothing after; the result is midnight of that day.
std::optional<Date> ParseDatePart(std::string_view text) {
    std::size_t pos = 0;
    const auto year = ReadDigits(text, pos, 4, 4);
    if (!year || pos >= text.size() || text[pos++] != '-') return std::nullopt;
    const auto month = ReadDigits(text, pos, 1, 2);
    if (!month || pos >= text.size() || text[pos++] != '-') return std::nullopt;
    const auto day = ReadDigits(text, pos, 1, 2);
    if (!day || pos != text.size()) return std::nullopt;
    if (*year < kFirstYear || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
    // Days past the month's end roll over, so the date is converted back to check it: 2004-04-31
    // comes back as month 5, not 4.
    const long long dayNumber = DaysFromCivil(*year, *month, *day);
    if (CivilFromDays(dayNumber).month != *month) return std::nullopt;  // 31 April
    return static_cast<Date>(dayNumber - kEpochShift);
}

// Accepts H:MM or H:MM:SS and returns a fraction of a day: 14:30 gives 52200 / 86400.
std::optional<Double> ParseTimePart(std::string_view text) {
    std::size_t pos = 0;
    const auto hour = ReadDigits(text, pos, 1, 2);
    if (!hour || pos >= text.size() || text[pos++] != ':') return std::nullopt;
    const auto minute = ReadDigits(text, pos, 2, 2);
    if (!minute) return std::nullopt;
    std::optional<int> second = 0;
    if (pos < text.size()) {
        if (text[pos++] != ':') return std::nullopt;
        second = ReadDigits(text, pos, 2, 2);
        if (!second || pos != text.size()) return std::nullopt;
    }
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return static_cast<Double>(*hour * 3600 + *minute * 60 + *second) / kSecondsPerDay;
}

// Trims spaces and tabs, then removes one pair of number signs only when both ends carry one;
// blanks inside the signs stay.
std::string_view StripLiteral(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.size() >= 2 && text.front() == '#' && text.back() == '#') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

}  // namespace

Date DateSerial(int year, int month, int day) {
    long long fullYear = year;
    // 29 becomes 2029 and 30 becomes 1930; negative years and years from 100 up stay as given.
    if (year >= 0 && year <= 29) fullYear += 2000;
    if (year >= 30 && year <= 99) fullYear += 1900;
    // Months fold into one count so any month rolls over: month 13 of 2004 gives index 24060,
    // which is 2005 month 1, and month 0 gives 24047, which is 2003 month 12.
    const long long monthIndex = fullYear * 12 + (static_cast<long long>(month) - 1);
    const long long firstOfMonth =
        DaysFromCivil(FloorDiv(monthIndex, 12),
                      static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1, 1);
    // Day 0 falls one day before the first of the month, on the last day of the month before.
    const long long dayNumber = firstOfMonth + (static_cast<long long>(day) - 1) - kEpochShift;
    CheckYearRange(dayNumber);
    return static_cast<Date>(dayNumber);
}

Date TimeSerial(int hour, int minute, int second) {
    const long long total =
        static_cast<long long>(hour) * 3600 + static_cast<long long>(minute) * 60 + second;
    // A negative total floors: TimeSerial(-1, 0, 0) gives day -1 and 82800 seconds, encoded as
    // about -1.9583 and read back as 23:00 on 1899-12-29.
    const long long dayNumber = FloorDiv(total, kSecondsPerDay);
    const long long seconds = total - dayNumber * kSecondsPerDay;
    CheckYearRange(dayNumber);
    return Encode(dayNumber, static_cast<Double>(seconds) / kSecondsPerDay);
}

int Year(Date date) { return static_cast<int>(CivilOf(date).year); }
int Month(Date date) { return CivilOf(date).month; }
int Day(Date date) { return CivilOf(date).day; }
int Hour(Date date) { return static_cast<int>(Decode(date).seconds / 3600); }
int Minute(Date date) { return static_cast<int>(Decode(date).seconds / 60 % 60); }
int Second(Date date) { return static_cast<int>(Decode(date).seconds % 60); }

// Day 0 gives 7 and day 1 gives 1; the added 7 keeps the remainder non-negative for earlier days,
// so day -1 gives 6.
int Weekday(Date date) {
    // 1899-12-30 was a Saturday.
    const long long dayNumber = Decode(date).dayNumber;
    return static_cast<int>(((dayNumber + 6) % 7 + 7) % 7) + 1;
}

Date Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    const QTime time = now.time();
    const long long dayNumber =
        DaysFromCivil(today.year(), today.month(), today.day()) - kEpochShift;
    const int seconds = time.hour() * 3600 + time.minute() * 60 + time.second();
    return Encode(dayNumber, static_cast<Double>(seconds) / kSecondsPerDay);
}

// With a space, the text splits at the first space into a date and a time, and both must parse.
// Otherwise a colon marks a time alone on day 0, and anything else is a date alone.
std::optional<Date> ParseDateLiteral(std::string_view text) {
    text = StripLiteral(text);
    const std::size_t blank = text.find(' ');
    if (blank != std::string_view::npos) {
        const auto date = ParseDatePart(text.substr(0, blank));
        std::string_view rest = text.substr(blank);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        const auto time = ParseTimePart(rest);
        if (!date || !time) return std::nullopt;
        return Encode(static_cast<long long>(*date), *time);
    }
    if (text.find(':') != std::string_view::npos) return ParseTimePart(text);
    return ParseDatePart(text);
}

std::string WriteDateLiteral(Date date) {
    const Parts parts = Decode(date);
    const Civil civil = CivilFromDays(parts.dayNumber + kEpochShift);
    char buffer[48];
    const int h = static_cast<int>(parts.seconds / 3600);
    const int m = static_cast<int>(parts.seconds / 60 % 60);
    const int s = static_cast<int>(parts.seconds % 60);
    // Day 0 writes only the time, which ParseDateLiteral reads back as day 0. The 48-byte buffer
    // holds the longest form with a four-digit year.
    if (parts.dayNumber == 0) {
        std::snprintf(buffer, sizeof buffer, "#%02d:%02d:%02d#", h, m, s);
    } else if (parts.seconds == 0) {
        std::snprintf(buffer, sizeof buffer, "#%04lld-%02d-%02d#", civil.year, civil.month,
                      civil.day);
    } else {
        std::snprintf(buffer, sizeof buffer, "#%04lld-%02d-%02d %02d:%02d:%02d#", civil.year,
                      civil.month, civil.day, h, m, s);
    }
    return buffer;
}

}  // namespace platform
