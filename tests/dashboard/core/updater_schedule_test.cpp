/*
 * Tests the updater's schedule rules: when the start day and time are reached, when an automatic
 * update is due once per period, how weeks are numbered, and which date texts are read. Every case
 * first goes through Write, which empties the updater's settings section and stores only the keys
 * the case names, so unwritten keys fall back to the code's defaults. Because the cases share one
 * settings store, this reset has to come before each check.
 */
#include "dashboard/core/updater_schedule.h"

#include <gtest/gtest.h>

#include <optional>

#include "dashboard/core/app_core_test_support.h"
#include "platform/runtime/locale.h"
#include "platform/stores/settings.h"

namespace dashboard {
namespace {

using platform::Date;

// The hour defaults to noon, so a case that gives only a date sits in the middle of that day
// rather than at midnight.
Date At(int year, int month, int day, int hour = 12, int minute = 0) {
    return platform::DateSerial(year, month, day) + platform::TimeSerial(hour, minute, 0);
}

// The updater's settings as it writes them; nullptr leaves a key out.
struct Schedule {
    // Left out, updating counts as on: the all-defaults case is reached. Only "0" turns it off.
    const char* autoUpdate = nullptr;
    // The case names show "0" as monthly, "1" as weekly and "2" as daily. "3" is never reached.
    const char* frequency = nullptr;
    // For monthly this is the day of the month. For weekly it is a weekday where 3 is Wednesday
    // 2024-03-13 and 7 is Sunday 2024-03-17.
    const char* dayStart = nullptr;
    // Read as digits with the last two as minutes: "0930" and "930" are 9:30, and "9" is 9:00.
    // Text that is not digits, such as "9:30", reads as midnight.
    const char* hourStart = nullptr;
    // Date text of the last run. Text that is no date, such as "soon", counts as no run at all.
    const char* updateRun = nullptr;
    // Looked at only when there is no run: a failure earlier in the same day keeps the update from
    // being due.
    const char* updateFailed = nullptr;
};

class UpdaterScheduleTest : public app_core_test::AppCoreTest {
  protected:
    // Deleting the section first keeps keys from the previous case out of the next one.
    static void Write(const Schedule& s) {
        platform::DeleteSetting("Updater for VALDE Devado");
        const std::pair<const char*, const char*> values[] = {
            {"AutoUpdate", s.autoUpdate}, {"Freq_0Monthly_1Weekly_2Daily", s.frequency},
            {"DayStart", s.dayStart},     {"HourStart", s.hourStart},
            {"UpdateRun", s.updateRun},   {"UpdateFailed", s.updateFailed}};
        for (const auto& [key, value] : values) {
            // A null value writes no key, so the function under test uses its default for it.
            if (value != nullptr)
                platform::SaveSetting("Updater for VALDE Devado", "Defaults", key, value);
        }
    }
};

// 2024-03-11 is a Monday; 2024-03-10 and 2024-03-17 are Sundays.
TEST_F(UpdaterScheduleTest, StartDayAndTimeReached) {
    struct Case {
        const char* name;
        Schedule schedule;
        Date when;
        bool reached;
    };
    // Fields are positional: autoUpdate is left out, then monthly, the 15th, and 09:30.
    const Schedule monthly15{nullptr, "0", "15", "0930"};
    const Schedule weeklyWednesday{nullptr, "1", "3", "0930"};
    // The day and time count as one instant, not as separate fields. At 10:05 the start is reached
    // although 5 < 30, and at 8:45 it is not although 45 > 30. Once reached, it stays reached for
    // later days in the period, such as Thursday after a Wednesday start.
    const Case cases[] = {
        {"monthly, the day before", monthly15, At(2024, 3, 14, 23, 59), false},
        {"monthly, a minute before the start", monthly15, At(2024, 3, 15, 9, 29), false},
        {"monthly, at the start", monthly15, At(2024, 3, 15, 9, 30), true},
        {"monthly, a later hour with fewer minutes", monthly15, At(2024, 3, 15, 10, 5), true},
        {"monthly, an earlier hour with more minutes", monthly15, At(2024, 3, 15, 8, 45), false},
        {"monthly, the day after", monthly15, At(2024, 3, 16, 8, 0), true},
        {"weekly, Monday", weeklyWednesday, At(2024, 3, 11, 23, 0), false},
        {"weekly, Tuesday", weeklyWednesday, At(2024, 3, 12, 23, 0), false},
        {"weekly, Wednesday early", weeklyWednesday, At(2024, 3, 13, 9, 0), false},
        {"weekly, Wednesday at the start", weeklyWednesday, At(2024, 3, 13, 9, 30), true},
        {"weekly, Thursday at midnight", weeklyWednesday, At(2024, 3, 14, 0, 0), true},
        {"weekly, Sunday is day 7", {nullptr, "1", "7", "0"}, At(2024, 3, 17, 0, 0), true},
        {"weekly, Saturday before day 7", {nullptr, "1", "7", "0"}, At(2024, 3, 16, 23, 0), false},
        {"daily, before the start", {nullptr, "2", "20", "1800"}, At(2024, 3, 1, 17, 59), false},
        {"daily, at the start", {nullptr, "2", "20", "1800"}, At(2024, 3, 1, 18, 0), true},
        {"all defaults: monthly from the 1st at midnight", {}, At(2024, 3, 1, 0, 0), true},
        {"an unknown frequency", {nullptr, "3", "1", "0"}, At(2024, 3, 20), false},
        {"updating off", {"0", "2", "1", "0"}, At(2024, 3, 20), false},
        {"hours only", {nullptr, "2", "1", "9"}, At(2024, 3, 20, 8, 59), false},
        {"three digits: hours and minutes",
         {nullptr, "2", "1", "930"},
         At(2024, 3, 20, 9, 30),
         true},
        {"three digits: not yet", {nullptr, "2", "1", "930"}, At(2024, 3, 20, 9, 29), false},
        {"not a time: midnight", {nullptr, "2", "1", "9:30"}, At(2024, 3, 20, 0, 0), true},
    };
    for (const Case& c : cases) {
        Write(c.schedule);
        // The case name is printed with any failure so the failing row can be found.
        EXPECT_EQ(IsUpdateTimeReached(c.when), c.reached) << c.name;
    }
}

// An update is due only when the start time is reached and the last run, or the last failure if
// there was no run, falls in an earlier period.
TEST_F(UpdaterScheduleTest, DueOncePerPeriod) {
    struct Case {
        const char* name;
        Schedule schedule;
        Date now;
        bool due;
    };
    // Saturday 2024-03-16 closes the Sunday-to-Saturday week that began on 2024-03-10.
    const Date saturday = At(2024, 3, 16, 12);
    // A period is compared together with its year and month. A weekly run in the same week number
    // last year is due, and so is a daily run on the same day of the previous month.
    const Case cases[] = {
        {"weekly, ran this Monday",
         {nullptr, "1", "1", "0", "2024-03-11 10:00:00"},
         saturday,
         false},
        // Sunday starts the week: ISO would put that Sunday in the week before.
        {"weekly, ran last Sunday",
         {nullptr, "1", "1", "0", "2024-03-10 10:00:00"},
         saturday,
         false},
        {"weekly, ran Saturday, now Sunday",
         {nullptr, "1", "1", "0", "2024-03-16 10:00:00"},
         At(2024, 3, 17, 12),
         true},
        {"weekly, ran in the same week last year",
         {nullptr, "1", "1", "0", "2023-03-14 10:00:00"},
         saturday,
         true},
        {"a new year", {nullptr, "1", "1", "0", "2023-12-31"}, At(2024, 1, 2), true},
        {"monthly, ran this month", {nullptr, "0", "1", "0", "2024-03-01"}, At(2024, 3, 20), false},
        {"monthly, ran last month", {nullptr, "0", "1", "0", "2024-02-20"}, At(2024, 3, 20), true},
        {"daily, ran today",
         {nullptr, "2", "1", "0", "2024-03-20 08:00:00"},
         At(2024, 3, 20, 9),
         false},
        {"daily, ran yesterday", {nullptr, "2", "1", "0", "2024-03-19"}, At(2024, 3, 20), true},
        {"daily, ran this day last month",
         {nullptr, "2", "1", "0", "2024-02-20"},
         At(2024, 3, 20),
         true},
        {"never ran, failed today",
         {nullptr, "2", "1", "0", nullptr, "2024-03-20 07:00:00"},
         At(2024, 3, 20, 9),
         false},
        {"never ran, failed yesterday",
         {nullptr, "2", "1", "0", nullptr, "2024-03-19"},
         At(2024, 3, 20),
         true},
        {"never ran, never failed", {nullptr, "2", "1", "0"}, At(2024, 3, 20), true},
        {"a run that is no date counts as none",
         {nullptr, "2", "1", "0", "soon"},
         At(2024, 3, 20),
         true},
        {"start time not reached", {nullptr, "2", "1", "2300"}, At(2024, 3, 20, 22), false},
        {"updating off", {"0", "2", "1", "0"}, At(2024, 3, 20), false},
    };
    for (const Case& c : cases) {
        Write(c.schedule);
        EXPECT_EQ(IsAutoUpdateDue(c.now), c.due) << c.name;
    }
}

// Weeks start on Sunday and week 1 is the one holding 1 January. For example, Saturday 2022-01-01
// is week 1 on its own, and Sunday 2 January starts week 2. This also makes Sunday 2023-12-31 week
// 53.
TEST(WeekOfYearTest, SundayStartsTheWeekAndWeekOneHoldsTheFirstOfJanuary) {
    struct Case {
        Date date;
        int week;
    };
    const Case cases[] = {
        {At(2024, 1, 1), 1},                            // a Monday
        {At(2024, 1, 6), 1},                            // Saturday
        {At(2024, 1, 7), 2},                            // Sunday
        {At(2023, 1, 1), 1},                            // a Sunday
        {At(2023, 1, 8), 2},    {At(2022, 1, 1), 1},    // a Saturday
        {At(2022, 1, 2), 2},    {At(2024, 3, 10), 11},  // ISO week 10
        {At(2024, 3, 16), 11},                          // ISO week 11
        {At(2023, 12, 31), 53},
    };
    for (const Case& c : cases) {
        // A failure prints the date as a literal so the case can be identified.
        EXPECT_EQ(WeekOfYear(c.date), c.week) << platform::WriteDateLiteral(c.date);
    }
}

// Dates written as yyyy-mm-dd literals, with or without # marks, read the same under any locale.
// Short dates follow the locale's order. An impossible date, an empty text, a word or hour 25
// gives no date.
TEST(ReadScheduleDateTest, LiteralAndShortDateForms) {
    struct Case {
        platform::LocaleSettings locale;
        const char* text;
        std::optional<Date> date;
    };
    const auto us = platform::PeriodLocale();     // month/day/year
    const auto german = platform::CommaLocale();  // day.month.year
    // The German locale also takes slashes in day-first order. A two-digit year such as "24" reads
    // as 2024. A literal without a time reads as midnight.
    const Case cases[] = {
        {us, "2024-03-11 10:30:00", At(2024, 3, 11, 10, 30)},
        {us, "#2024-03-11#", At(2024, 3, 11, 0, 0)},
        {us, "03/11/2024 10:30:00", At(2024, 3, 11, 10, 30)},
        {us, "3/11/24", At(2024, 3, 11, 0, 0)},
        {german, "11.03.2024 10:30", At(2024, 3, 11, 10, 30)},
        {german, "11/03/2024", At(2024, 3, 11, 0, 0)},
        {us, "02/30/2024", std::nullopt},
        {us, "", std::nullopt},
        {us, "yesterday", std::nullopt},
        {us, "03/11/2024 25:00", std::nullopt},
    };
    for (const Case& c : cases) {
        // The scoped locale lasts only one iteration, so each case is read under its own locale
        // and the previous one comes back afterwards.
        const platform::ScopedLocale locale(c.locale);
        EXPECT_EQ(ReadScheduleDate(c.text), c.date) << c.text;
    }
}

}  // namespace
}  // namespace dashboard
