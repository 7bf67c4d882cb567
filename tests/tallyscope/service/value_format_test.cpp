// Values as a chart displays them: every display code in a period and a comma
// locale, times and durations, the plain read-back form the limit rounding
// uses, and time texts read back as hours.
#include "tallyscope/service/value_format.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/locale.h"
#include "support/runtime_errors.h"
#include "tallyscope/spc/spc_test_support.h"

namespace tallyscope::spc_tests {
namespace {

using platform::CommaLocale;
using platform::PeriodLocale;
using platform::ScopedLocale;
using test_support::ErrorOf;
namespace code = value_format;

struct FormatCase {
    Single value;
    Integer code;
    Integer decimals;
    Flag plain;
    const char* period;  // the text in a locale whose decimal sign is a point
    const char* comma;   // and in one whose decimal sign is a comma
};

const FormatCase kFormats[] = {
    // Decimals: half to even, zeros filled in, the sign of a value that
    // rounds to 0 kept; a negative number of decimals: the general text.
    {3, code::kDecimals, 2, kFalse, "3.00", "3,00"},
    {0.5f, code::kDecimals, 2, kFalse, "0.50", "0,50"},
    {-0.001f, code::kDecimals, 2, kFalse, "-0.00", "-0,00"},
    {2.5f, code::kDecimals, 0, kFalse, "2", "2"},
    {3.5f, code::kDecimals, 0, kFalse, "4", "4"},
    {12.345f, code::kDecimals, 1, kFalse, "12.3", "12,3"},
    {1.23456f, code::kDecimals, -1, kFalse, "1.23456", "1,23456"},
    {-0.25f, code::kDecimals, 3, kFalse, "-0.250", "-0,250"},
    {12345678, code::kDecimals, 2, kFalse, "1.234568E+07", "1,234568E+07"},
    // Percentages, thousands, millions, thousandths.
    {0.1234f, code::kFractionAsPercent, 2, kFalse, "12.34%", "12,34%"},
    {45, code::kPercent, 1, kFalse, "45.0%", "45,0%"},
    {12345, code::kThousands, 1, kFalse, "12.3k", "12,3k"},
    {2500000, code::kMillions, 2, kFalse, "2.50M", "2,50M"},
    {0.0125f, code::kThousandths, 0, kFalse, "12m", "12m"},
    {-1500, code::kThousands, -1, kFalse, "-1.5k", "-1,5k"},
    // The general number text, whatever the decimals.
    {1234.5f, code::kGeneral, 2, kFalse, "1234.5", "1234,5"},
    {1234.5f, 2, 0, kFalse, "1234.5", "1234,5"},
    {1234.5f, 15, 0, kFalse, "1234.5", "1234,5"},
    {-0.5f, -3, 0, kFalse, "-0.5", "-0,5"},
    // Times and durations.
    {1.5125f, code::kHoursMinutesSeconds, 0, kFalse, "01:30:45", "01:30:45"},
    {0.5f, code::kDaysAsHoursMinutesSeconds, 0, kFalse, "12:00:00", "12:00:00"},
    {1.5f, code::kHoursMinutes, 1, kFalse, "01:30.0", "01:30,0"},
    {2.5f, code::kMinutesSeconds, 0, kFalse, "02:30", "02:30"},
    {1.25f, code::kDaysAsHoursMinutes, 0, kFalse, "30:00", "30:00"},
    {0.001f, code::kDaysAsMinutesSeconds, -1, kFalse, "01:26", "01:26"},
    {-1.5125f, code::kHoursMinutesSeconds, 0, kFalse, "-01:30:45", "-01:30:45"},
    {125, code::kHoursMinutesSeconds, -1, kFalse, "125:00:00", "125:00:00"},
    {2.1f, code::kMinutesSeconds, 1, kFalse, "02:06.0", "02:06,0"},
    // Without decimals the seconds are cut, not rounded: 2.1 minutes as a
    // Single hold 5.99999 seconds.
    {2.1f, code::kMinutesSeconds, -1, kFalse, "02:05", "02:05"},
    {2.25f, code::kMinutesSeconds, -1, kFalse, "02:15", "02:15"},
    // The last field is rounded on its own: 59.96 seconds show 60.0.
    {59.96f / 60, code::kMinutesSeconds, 1, kFalse, "00:60.0", "00:60,0"},
    // The plain form: the displayed value as a general number text.
    {12345, code::kThousands, 1, kTrue, "12300", "12300"},
    {2500000, code::kMillions, 2, kTrue, "2500000", "2500000"},
    {0.1234f, code::kFractionAsPercent, 2, kTrue, "0.1234", "0,1234"},
    {3, code::kDecimals, 2, kTrue, "3", "3"},
    {12.349f, code::kDecimals, 1, kTrue, "12.3", "12,3"},
    {1.5125f, code::kHoursMinutesSeconds, 0, kTrue, "1.5125", "1,5125"},
    {-1.5125f, code::kHoursMinutesSeconds, 0, kTrue, "-1.5125", "-1,5125"},
    {0.5f, code::kDaysAsHoursMinutesSeconds, 0, kTrue, "0.5", "0,5"},
    // 01:26 read as minutes (the Single 1.433333) over 1440, as a Single.
    {0.001f, code::kDaysAsMinutesSeconds, 0, kTrue, "0.0009953703", "0,0009953703"},
    {1234.5f, code::kGeneral, 2, kTrue, "1234.5", "1234,5"},
};

class ValueFormatTest : public SpcTest {};

TEST_F(ValueFormatTest, EveryCodeInAPeriodAndACommaLocale) {
    for (const FormatCase& t : kFormats) {
        const std::string what = std::to_string(t.value) + " code " + std::to_string(t.code) +
                                 " decimals " + std::to_string(t.decimals);
        {
            ScopedLocale locale(PeriodLocale());
            EXPECT_EQ(ConvertNumberToRequiredFormat(t.value, t.code, t.decimals, t.plain), t.period)
                << what;
        }
        {
            ScopedLocale locale(CommaLocale());
            EXPECT_EQ(ConvertNumberToRequiredFormat(t.value, t.code, t.decimals, t.plain), t.comma)
                << what;
        }
    }
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(ValueFormatTest, ThePlainFormReadsBackAsTheDisplayedValue) {
    for (const auto& locale : {PeriodLocale(), CommaLocale()}) {
        ScopedLocale scoped(locale);
        EXPECT_EQ(ReadBackSingle(ConvertNumberToRequiredFormat(12.349f, code::kDecimals, 2, kTrue)),
                  12.35f);
        EXPECT_EQ(ReadBackSingle(
                      ConvertNumberToRequiredFormat(0.12346f, code::kFractionAsPercent, 1, kTrue)),
                  0.123f);
    }
    EXPECT_EQ(ErrorOf([] { ReadBackSingle("12.3k"); }), platform::error_number::kTypeMismatch);
}

TEST_F(ValueFormatTest, TheRefusedCodeIsShownAndCountsAsGeneral) {
    ScopedLocale locale(PeriodLocale());
    EXPECT_EQ(ConvertNumberToRequiredFormat(1.5f, code::kRefused, 2, kFalse), "1.5");
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Messages().Messages()[0].prompt,
              "There is an internal mistake in Kelvane:\r\nConvertNumberToRequiredFormat called "
              "incorrectly, please cotact Valde");
}

TEST_F(ValueFormatTest, AnAxisTakesItsDecimalsAndCodeFromTheChart) {
    ScopedLocale locale(PeriodLocale());
    WorkingChart& c = C();
    c.DecPl(1) = 2;
    c.DecPl(2) = 2;
    c.DecPl(3) = code::kRefused;  // axis 1: decimals
    c.DecPl(4) = code::kRefused;  // axis 2: general
    EXPECT_EQ(FormatValueForAxis(1, 3, kFalse), "3.00");
    EXPECT_EQ(FormatValueForAxis(2, 3, kFalse), "3");
    c.DecPl(4) = code::kThousands;
    EXPECT_EQ(FormatValueForAxis(2, 2500, kFalse), "2.50k");
    EXPECT_EQ(FormatValueForAxis(2, 2500, kTrue), "2500");
    EXPECT_TRUE(Messages().Messages().empty());
    EXPECT_EQ(ErrorOf([] { FormatValueForAxis(3, 1, kFalse); }),
              platform::error_number::kSubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([] { FormatValueForAxis(0, 1, kFalse); }),
              platform::error_number::kSubscriptOutOfRange);
}

TEST_F(ValueFormatTest, TimeTextsUseTheLocaleTimeSeparator) {
    platform::LocaleSettings dotted = PeriodLocale();
    dotted.timeSeparator = '.';
    ScopedLocale locale(dotted);
    EXPECT_EQ(FormatTimeText(1.5125f, code::kHoursMinutesSeconds, 0), "01.30.45");
    EXPECT_EQ(FormatTimeText(1, code::kPercent, 0), "");
    EXPECT_EQ(FormatTimeText(1, 2, 0), "");
}

TEST_F(ValueFormatTest, ATimeTextReadsBackAsHours) {
    struct Case {
        const char* text;
        Single hours;
    };
    const Case cases[] = {
        {"-1:30", -1.5f},   {"123:30:36", 123.51f}, {"abc", 0}, {" 2 ", 2},
        {"1:xx:36", 1.01f}, {"0:90", 1.5f},         {"", 0},    {"-", 0},
    };
    ScopedLocale locale(PeriodLocale());
    for (const Case& t : cases) EXPECT_EQ(ParseTimeText(t.text), t.hours) << t.text;
    ScopedLocale comma(CommaLocale());
    EXPECT_EQ(ParseTimeText("0:0:30,6"), static_cast<Single>(30.6 / 3600));
}

TEST_F(ValueFormatTest, TheDisplayDecimalSignFollowsTheLocale) {
    {
        ScopedLocale locale(PeriodLocale());
        EXPECT_EQ(DisplayDecimalSign(), '.');
    }
    ScopedLocale locale(CommaLocale());
    EXPECT_EQ(DisplayDecimalSign(), ',');
}

}  // namespace
}  // namespace tallyscope::spc_tests
