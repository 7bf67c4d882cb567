#pragma once
// The user's number and time conventions, read once from the environment.
// One state per process (the platform library is shared); set it at start-up
// or in tests, not while other threads format numbers.
#include <array>
#include <string>
#include <string_view>

namespace platform {

// The order of day, month and year in the short date form.
enum class DateOrder { kMonthDayYear, kDayMonthYear, kYearMonthDay };

struct LocaleSettings {
    char decimalSign = '.';
    char thousandsSeparator = ',';
    char timeSeparator = ':';
    char dateSeparator = '/';
    DateOrder dateOrder = DateOrder::kMonthDayYear;
};

// The settings in force: the user's environment unless overridden.
const LocaleSettings& CurrentLocale();
void SetCurrentLocale(const LocaleSettings& settings);

// The conventions of a named locale ("de_DE", "en_US"), as the environment's
// are read.
LocaleSettings LocaleSettingsFor(std::string_view localeName);

// Period (English) and comma (German-style) conventions, for tests and defaults.
LocaleSettings PeriodLocale();
LocaleSettings CommaLocale();

// Sets a locale for its lifetime and restores the previous one.
class ScopedLocale {
  public:
    explicit ScopedLocale(const LocaleSettings& settings);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

  private:
    LocaleSettings previous_;
};

// The names of the days and months in the user's language, Windows-1252
// (characters it cannot hold become '?'), full and abbreviated, as the old
// runtime's date formats wrote them. Days are Sunday first, as Weekday()
// numbers them; months January first.
struct DateNames {
    std::array<std::string, 7> weekdays;
    std::array<std::string, 7> shortWeekdays;
    std::array<std::string, 12> months;
    std::array<std::string, 12> shortMonths;
};

// The names in force: the user's environment unless set (tests set English).
const DateNames& CurrentDateNames();
void SetCurrentDateNames(const DateNames& names);
DateNames DateNamesFor(std::string_view localeName);
DateNames EnglishDateNames();

}  // namespace platform
