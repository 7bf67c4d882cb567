/*
 * Tests the shared locale settings. LocaleSettingsFor builds the decimal sign, thousands
 * separator, time and date separators and date order for a locale name. CurrentLocale and
 * SetCurrentLocale read and replace the shared settings, and ScopedLocale swaps them for a block
 * and puts the previous ones back when it ends. Date names work the same way, with weekdays
 * indexed from Sunday and months from January.
 */
#include "platform/runtime/locale.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace platform {
namespace {

bool SameSettings(const LocaleSettings& a, const LocaleSettings& b) {
    // Equality over the five settings fields these tests look at.
    return a.decimalSign == b.decimalSign && a.thousandsSeparator == b.thousandsSeparator &&
           a.timeSeparator == b.timeSeparator && a.dateSeparator == b.dateSeparator &&
           a.dateOrder == b.dateOrder;
}

TEST(LocaleTest, DefaultsComeFromTheEnvironment) {
    // The system locale's name goes back through LocaleSettingsFor, so the test holds in whatever
    // locale the machine uses.
    const LocaleSettings fromSystem = LocaleSettingsFor(QLocale::system().name().toStdString());
    EXPECT_EQ(CurrentLocale().decimalSign, fromSystem.decimalSign);
    EXPECT_EQ(CurrentLocale().thousandsSeparator, fromSystem.thousandsSeparator);
}

TEST(LocaleTest, NamedLocalesGiveTheirConventions) {
    const struct {
        const char* name;
        char decimal;
        char thousands;
        char time;
        char date;
        DateOrder order;
    } cases[] = {
        {"en_US", '.', ',', ':', '/', DateOrder::kMonthDayYear},
        {"de_DE", ',', '.', ':', '.', DateOrder::kDayMonthYear},
        {"en_GB", '.', ',', ':', '/', DateOrder::kDayMonthYear},
        {"ja_JP", '.', ',', ':', '/', DateOrder::kYearMonthDay},
        // French groups with a (narrow) no-break space: the no-break space byte.
        {"fr_FR", ',', '\xA0', ':', '/', DateOrder::kDayMonthYear},
    };
    for (const auto& c : cases) {
        const LocaleSettings settings = LocaleSettingsFor(c.name);
        EXPECT_EQ(settings.decimalSign, c.decimal) << c.name;
        EXPECT_EQ(settings.thousandsSeparator, c.thousands) << c.name;
        EXPECT_EQ(settings.timeSeparator, c.time) << c.name;
        EXPECT_EQ(settings.dateSeparator, c.date) << c.name;
        EXPECT_EQ(settings.dateOrder, c.order) << c.name;
    }
}

TEST(LocaleTest, ScopedLocaleSetsAndRestoresNested) {
    const LocaleSettings original = CurrentLocale();
    {
        // Scopes nest: when the inner ScopedLocale ends, the comma settings come back, not the
        // original ones.
        ScopedLocale comma(CommaLocale());
        EXPECT_EQ(CurrentLocale().decimalSign, ',');
        EXPECT_EQ(CurrentLocale().thousandsSeparator, '.');
        {
            ScopedLocale period(PeriodLocale());
            EXPECT_EQ(CurrentLocale().decimalSign, '.');
            EXPECT_EQ(CurrentLocale().thousandsSeparator, ',');
        }
        EXPECT_EQ(CurrentLocale().decimalSign, ',');
    }
    EXPECT_TRUE(SameSettings(CurrentLocale(), original));
}

TEST(LocaleTest, SetCurrentLocaleChangesTheSharedSettings) {
    const LocaleSettings original = CurrentLocale();
    LocaleSettings custom = PeriodLocale();
    custom.timeSeparator = '.';
    // The change is global and has no scope, so the test restores the original itself to leave
    // later tests unaffected.
    SetCurrentLocale(custom);
    EXPECT_EQ(CurrentLocale().timeSeparator, '.');
    SetCurrentLocale(original);
    EXPECT_TRUE(SameSettings(CurrentLocale(), original));
}

TEST(LocaleTest, DateNamesFollowTheLocaleSundayFirst) {
    const DateNames english = EnglishDateNames();
    // Index 0 is Sunday for weekdays and January for months, so shortMonths[11] is the twelfth
    // month.
    EXPECT_EQ(english.weekdays[0], "Sunday");
    EXPECT_EQ(english.shortWeekdays[1], "Mon");
    EXPECT_EQ(english.months[0], "January");
    EXPECT_EQ(english.shortMonths[11], "Dec");
    const DateNames german = DateNamesFor("de_DE");
    EXPECT_EQ(german.weekdays[1], "Montag");
    EXPECT_EQ(german.months[2], "M\xE4rz");  // Windows-1252
    const DateNames original = CurrentDateNames();
    // Date names are shared like the locale, so the original is put back at the end.
    SetCurrentDateNames(german);
    EXPECT_EQ(CurrentDateNames().weekdays[0], "Sonntag");
    SetCurrentDateNames(original);
}

}  // namespace
}  // namespace platform
