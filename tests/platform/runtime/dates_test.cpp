/*
 * Checks the date routines on serial numbers: whole days counted from 1899-12-30, with the time of
 * day as the fraction. DateSerial and TimeSerial build serials and roll out-of-range parts over.
 * Year through Weekday split a serial back into parts. ParseDateLiteral and WriteDateLiteral
 * convert to and from the #yyyy-mm-dd hh:mm:ss# form. Range failures are RuntimeError exceptions
 * checked by number through RaisesError: 5 from DateSerial and 6 from the splitters.
 */
#include "platform/runtime/dates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/errors.h"

namespace platform {
namespace {

using ::testing::Property;
using ::testing::Throws;

// Matcher for a callable that throws RuntimeError with Number() equal to the given value.
auto RaisesError(Long number) {
    return Throws<RuntimeError>(Property(&RuntimeError::Number, number));
}

// Serials counted by hand from 1899-12-30 (2000-01-01 is 36526; 2004 is a
// leap year, so 2004-03-01 is 36526 + 4 * 365 + 1 + 31 + 29 = 38047).
struct SerialCase {
    int year, month, day;
    Date serial;
};

class DateSerialTest : public ::testing::TestWithParam<SerialCase> {};

TEST_P(DateSerialTest, GivesTheOldSerial) {
    const SerialCase& c = GetParam();
    EXPECT_EQ(DateSerial(c.year, c.month, c.day), c.serial);
}

// Rolling example: 2004-01-61 carries January's surplus 30 days to March 1, 38047. 2003-13-01
// becomes 2004-01-01, 36526 + 1461 = 37987. Year 99 becomes 1999 before month 13 rolls it to
// 2000-01-01.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateSerialTest,
    ::testing::Values(SerialCase{1899, 12, 30, 0}, SerialCase{1899, 12, 31, 1},
                      SerialCase{1900, 1, 1, 2}, SerialCase{1899, 12, 29, -1},
                      SerialCase{1930, 1, 1, 10959}, SerialCase{2000, 1, 1, 36526},
                      SerialCase{2004, 3, 15, 38061},
                      // Months and days out of range roll over.
                      SerialCase{2003, 13, 1, 37987}, SerialCase{2004, 3, 0, 38046},
                      SerialCase{2004, 0, 1, 37956}, SerialCase{2004, -1, 1, 37926},
                      SerialCase{2004, 2, 30, 38047}, SerialCase{2004, 1, 61, 38047},
                      // Two-digit years: 0-29 are 2000-2029, 30-99 are 1930-1999,
                      // mapped before the months roll.
                      SerialCase{4, 3, 15, 38061}, SerialCase{30, 1, 1, 10959},
                      SerialCase{99, 13, 1, 36526},
                      // The ends of the range.
                      SerialCase{100, 1, 1, -657434}, SerialCase{9999, 12, 31, 2958465}));

// The range check follows rolling, so 9999-13-01 and 100-01-00 fail because they land outside
// years 100 to 9999.
TEST(DateSerialRangeTest, YearsOutsideTheRangeRaiseError5) {
    EXPECT_THAT([] { DateSerial(10000, 1, 1); }, RaisesError(5));
    EXPECT_THAT([] { DateSerial(9999, 13, 1); }, RaisesError(5));
    EXPECT_THAT([] { DateSerial(100, 1, 0); }, RaisesError(5));
}

// Hours, minutes and seconds are summed before the division, so 90 minutes is 1.5 hours and 25
// hours is a day plus an hour; a negative minute comes out as 23:59.
TEST(TimeSerialTest, IsTheFractionOfADay) {
    EXPECT_DOUBLE_EQ(TimeSerial(14, 30, 0), 14.5 / 24);
    EXPECT_DOUBLE_EQ(TimeSerial(0, 0, 1), 1.0 / 86400);
    EXPECT_DOUBLE_EQ(TimeSerial(25, 0, 0), 1 + 1.0 / 24);
    EXPECT_DOUBLE_EQ(TimeSerial(0, 90, 0), 1.5 / 24);
    EXPECT_EQ(Hour(TimeSerial(0, -1, 0)), 23);
    EXPECT_EQ(Minute(TimeSerial(0, -1, 0)), 59);
}

struct PartsCase {
    const char* name;
    Date serial;
    int year, month, day, hour, minute, second, weekday;
};

class DatePartsTest : public ::testing::TestWithParam<PartsCase> {};

TEST_P(DatePartsTest, SplitsTheSerial) {
    const PartsCase& c = GetParam();
    EXPECT_EQ(Year(c.serial), c.year);
    EXPECT_EQ(Month(c.serial), c.month);
    EXPECT_EQ(Day(c.serial), c.day);
    EXPECT_EQ(Hour(c.serial), c.hour);
    EXPECT_EQ(Minute(c.serial), c.minute);
    EXPECT_EQ(Second(c.serial), c.second);
    EXPECT_EQ(Weekday(c.serial), c.weekday);
}

// For negative serials the integer part picks the day and the time counts forward from it, so
// -1.25 is 1899-12-29 at 06:00. Seconds round to the nearest whole and may carry into the next
// day. Weekday gives 1 for Sunday, so the Saturday epoch is 7.
INSTANTIATE_TEST_SUITE_P(
    Serials, DatePartsTest,
    ::testing::Values(
        PartsCase{"Epoch", 0, 1899, 12, 30, 0, 0, 0, 7},  // a Saturday
        PartsCase{"DayAfterEpoch", 1, 1899, 12, 31, 0, 0, 0, 1},
        PartsCase{"Monday", 38061 + 14.5 / 24, 2004, 3, 15, 14, 30, 0, 2},
        // Before 1899-12-30 the fraction still counts the time forward.
        PartsCase{"NegativeWithTime", -1.25, 1899, 12, 29, 6, 0, 0, 6},
        PartsCase{"NegativeFractionOfDayZero", -0.5, 1899, 12, 30, 12, 0, 0, 7},
        PartsCase{"SecondsRoundToNearest", 38061 + (14 * 3600 + 30 * 60 + 29.6) / 86400, 2004, 3,
                  15, 14, 30, 30, 2},
        PartsCase{"RoundingCarriesIntoNextDay", 38061 + 86399.6 / 86400, 2004, 3, 16, 0, 0, 0, 3},
        PartsCase{"LeapDay", 38046, 2004, 2, 29, 0, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatePartsRangeTest, SerialsOutsideTheRangeOverflow) {
    EXPECT_THAT([] { Year(2958466); }, RaisesError(6));
    EXPECT_THAT([] { Day(-657435); }, RaisesError(6));
}

// For days before the epoch the time is subtracted, so the fraction still counts forward under the
// splitter rule. Each serial must also survive a write and parse of its literal.
TEST(DateRoundTripTest, SerialAndPartsAgree) {
    const int cases[][6] = {{1900, 3, 1, 0, 0, 1},      {1899, 1, 1, 23, 59, 59},
                            {2024, 2, 29, 12, 0, 0},    {100, 1, 1, 6, 7, 8},
                            {9999, 12, 31, 23, 59, 59}, {1970, 1, 1, 0, 0, 0}};
    for (const auto& c : cases) {
        const Date day = DateSerial(c[0], c[1], c[2]);
        const Double time = TimeSerial(c[3], c[4], c[5]);
        const Date serial = day < 0 ? day - time : day + time;
        SCOPED_TRACE(serial);
        EXPECT_EQ(Year(serial), c[0]);
        EXPECT_EQ(Month(serial), c[1]);
        EXPECT_EQ(Day(serial), c[2]);
        EXPECT_EQ(Hour(serial), c[3]);
        EXPECT_EQ(Minute(serial), c[4]);
        EXPECT_EQ(Second(serial), c[5]);
        const std::optional<Date> back = ParseDateLiteral(WriteDateLiteral(serial));
        ASSERT_TRUE(back.has_value());
        EXPECT_DOUBLE_EQ(*back, serial);
    }
}

// Now must fall on a whole second, so rebuilding it from its parts gives back the same serial.
TEST(NowTest, IsAWholeSecondOfToday) {
    const Date now = Now();
    EXPECT_GT(now, DateSerial(2020, 1, 1));
    EXPECT_DOUBLE_EQ(TimeSerial(Hour(now), Minute(now), Second(now)) +
                         DateSerial(Year(now), Month(now), Day(now)),
                     now);
}

struct LiteralCase {
    const char* text;
    Date serial;
};

class ParseDateLiteralTest : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(ParseDateLiteralTest, ReadsTheForm) {
    const std::optional<Date> date = ParseDateLiteral(GetParam().text);
    ASSERT_TRUE(date.has_value()) << GetParam().text;
    EXPECT_DOUBLE_EQ(*date, GetParam().serial);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ParseDateLiteralTest,
    ::testing::Values(LiteralCase{"#2004-03-15 14:30:00#", 38061 + 14.5 / 24},
                      LiteralCase{"#2004-03-15#", 38061}, LiteralCase{"#14:30:00#", 14.5 / 24},
                      LiteralCase{"#14:30#", 14.5 / 24}, LiteralCase{"#2004-3-5#", 38051},
                      LiteralCase{"2004-03-15", 38061}, LiteralCase{"  #2004-03-15#  ", 38061},
                      LiteralCase{"#1899-12-29 06:00:00#", -1.25}, LiteralCase{"#1899-12-30#", 0}));

// Parsing is strict. Impossible dates and times, a missing closing #, a year that is two-digit or
// below 100, trailing text, time before date and a bare number are all refused rather than rolled
// over.
TEST(ParseDateLiteralTest, RefusesWhatIsNoDate) {
    for (const char* text :
         {"", "#", "##", "abc", "#2004-02-30#", "#2003-02-29#", "#2004-13-01#", "#2004-00-10#",
          "#25:00:00#", "#14:60:00#", "#14:30:60#", "#2004-03-15 14:30:00", "#04-03-15#",
          "#0099-12-31#", "#2004-03-15x#", "#2004-03-15 #", "#14:30:00 2004-03-15#", "38061"}) {
        EXPECT_FALSE(ParseDateLiteral(text).has_value()) << text;
    }
}

// Zero parts are left out, but a zero serial still writes its time so the literal is never empty;
// seconds round, so 59.6 s writes as 00:01:00.
TEST(WriteDateLiteralTest, WritesOnlyTheNonZeroParts) {
    EXPECT_EQ(WriteDateLiteral(38061 + 14.5 / 24), "#2004-03-15 14:30:00#");
    EXPECT_EQ(WriteDateLiteral(38061), "#2004-03-15#");
    EXPECT_EQ(WriteDateLiteral(14.5 / 24), "#14:30:00#");
    EXPECT_EQ(WriteDateLiteral(0), "#00:00:00#");
    EXPECT_EQ(WriteDateLiteral(-1.25), "#1899-12-29 06:00:00#");
    EXPECT_EQ(WriteDateLiteral(-657434), "#0100-01-01#");
    EXPECT_EQ(WriteDateLiteral(38061 + 59.6 / 86400), "#2004-03-15 00:01:00#");
}

}  // namespace
}  // namespace platform
