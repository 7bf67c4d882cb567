/*
 * Reads a date label of day, month and year, separated by slashes or blanks, into its ISO weekday,
 * month and quarter, or nothing when the label is not a real date. Fields splits the text, Digits
 * and MonthOf read the parts, DaysIn checks the day against its month, and IsoWeekday counts days
 * to find the weekday.
 */
#include <array>
#include <charconv>
#include <vector>

#include "dashboard/charts/pareto_data.h"
#include "platform/runtime/text.h"

namespace dashboard::charts {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};

// Runs of separators count as one: "12//mar 2021" gives three fields, and empty text gives none.
std::vector<std::string> Fields(std::string_view text) {
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == '/' || c == ' ') {
            if (!fields.back().empty()) fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (fields.back().empty()) fields.pop_back();
    return fields;
}

// The whole field must parse within the length limits; "1a" or a 5-digit year is rejected.
std::optional<int> Digits(const std::string& field, std::size_t minLength, std::size_t maxLength) {
    if (field.size() < minLength || field.size() > maxLength) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

// A month is 1 or 2 digits, or a three-letter English abbreviation in any case; "March" is not
// accepted.
std::optional<int> MonthOf(const std::string& field) {
    if (auto number = Digits(field, 1, 2)) return number;
    const std::string lower = platform::LCase(field);
    for (std::size_t m = 0; m < kMonthNames.size(); ++m) {
        if (lower == kMonthNames[m]) return static_cast<int>(m) + 1;
    }
    return std::nullopt;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must already be 1 to 12; ReadFullDateLabel checks that before calling.
int DaysIn(int year, int month) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Monday 1 to Sunday 7 (days counted from 1 March of year 0).
int IsoWeekday(int year, int month, int day) {
    // Worked check: 1 Jan 2000 gives y 1999, era 4, yearOfEra 399, dayOfYear 306 and days 730425,
    // and (730425+2)%7+1 = 6, Saturday.
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long days = era * 146097L + yearOfEra * 365L + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<int>((days + 2) % 7) + 1;  // 1 March of year 0 was a Wednesday
}

}  // namespace

std::optional<FullDate> ReadFullDateLabel(std::string_view text) {
    const std::vector<std::string> fields = Fields(text);
    if (fields.size() != 3) return std::nullopt;
    const std::optional<int> day = Digits(fields[0], 1, 2);
    const std::optional<int> month = MonthOf(fields[1]);
    std::optional<int> year = Digits(fields[2], 2, 4);
    if (!day || !month || !year || fields[2].size() == 3) return std::nullopt;
    // Three-digit years were refused above. Two-digit years pivot at 30: 29 gives 2029 and 30
    // gives 1930.
    if (fields[2].size() == 2) *year += *year < 30 ? 2000 : 1900;
    if (*month < 1 || *month > 12 || *day < 1 || *day > DaysIn(*year, *month)) return std::nullopt;
    // The quarter comes from the month: month 5 gives 4/3+1 = 2.
    return FullDate{IsoWeekday(*year, *month, *day), *month, (*month - 1) / 3 + 1};
}

}  // namespace dashboard::charts
