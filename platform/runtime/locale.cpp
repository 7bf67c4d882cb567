/*
 * Derives the number and date conventions and the day and month names from Qt's QLocale, each
 * cached in a function-local static filled from the system locale on first use. FromQLocale turns
 * the locale's decimal point, group separator and short time and date patterns into single
 * Windows-1252 bytes, falling back to '.', ',', ':' and '/'. DateNamesOf collects full and short
 * names, Sunday first. The setters overwrite the cached values, and ScopedLocale saves and
 * restores them around its lifetime.
 */
#include "platform/runtime/locale.h"

#include <QLocale>
#include <QString>
#include <optional>
#include <string>

#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"

namespace platform {

namespace {

// One separator character as a Windows-1252 byte; the thin no-break spaces
// some locales group digits with become the ordinary no-break space.
char ToSeparatorByte(const QString& text, char fallback) {
    // U+202F and U+2009 have no Windows-1252 byte, so without this branch they would fall back to
    // the default separator instead of 0xA0.
    if (text.size() == 1 && (text.at(0) == QChar(0x202F) || text.at(0) == QChar(0x2009))) {
        return static_cast<char>(0xA0);
    }
    const std::optional<std::string> bytes = Utf8ToCp1252Exact(text.toStdString());
    // The fallback is used when the separator is several characters or one that Windows-1252
    // cannot hold.
    return bytes && bytes->size() == 1 ? bytes->front() : fallback;
}

// The first character of a date or time pattern that is not a field letter.
char FirstSeparatorIn(const QString& pattern, char fallback) {
    for (const QChar ch : pattern) {
        // Quote characters and spaces are passed over too, so "dd.MM.yyyy" yields '.' and "h:mm
        // AP" yields ':'.
        if (!ch.isLetter() && ch != u'\'' && !ch.isSpace())
            return ToSeparatorByte(QString(ch), fallback);
    }
    return fallback;
}

DateOrder DateOrderOf(const QString& pattern) {
    const qsizetype day = pattern.indexOf(u'd');
    const qsizetype month = pattern.indexOf(u'M');
    const qsizetype year = pattern.indexOf(u'y');
    // Year-first holds only when 'y' precedes every 'd' and 'M' found: "yyyy-MM-dd" gives
    // kYearMonthDay, "dd.MM.yy" gives kDayMonthYear, and "M/d/yy" or a pattern with no day or
    // month falls to kMonthDayYear.
    if (year >= 0 && (day < 0 || year < day) && (month < 0 || year < month)) {
        return DateOrder::kYearMonthDay;
    }
    if (day >= 0 && month >= 0 && day < month) return DateOrder::kDayMonthYear;
    return DateOrder::kMonthDayYear;
}

LocaleSettings FromQLocale(const QLocale& system) {
    LocaleSettings settings;
    settings.decimalSign = ToSeparatorByte(system.decimalPoint(), '.');
    settings.thousandsSeparator = ToSeparatorByte(system.groupSeparator(), ',');
    // The two signs must differ; a locale reporting ',' for both ends with '.' as the thousands
    // separator.
    if (settings.thousandsSeparator == settings.decimalSign) {
        settings.thousandsSeparator = settings.decimalSign == ',' ? '.' : ',';
    }
    settings.timeSeparator = FirstSeparatorIn(system.timeFormat(QLocale::ShortFormat), ':');
    const QString datePattern = system.dateFormat(QLocale::ShortFormat);
    settings.dateSeparator = FirstSeparatorIn(datePattern, '/');
    settings.dateOrder = DateOrderOf(datePattern);
    return settings;
}

// The process-wide settings, read from the environment on first use.
LocaleSettings& State() {
    static LocaleSettings settings = FromQLocale(QLocale::system());
    return settings;
}

DateNames DateNamesOf(const QLocale& locale) {
    DateNames names;
    for (int day = 0; day < 7; ++day) {
        const int qtDay = day == 0 ? 7 : day;  // Qt counts Monday 1 to Sunday 7
        names.weekdays[static_cast<std::size_t>(day)] =
            FromQString(locale.dayName(qtDay, QLocale::LongFormat));
        names.shortWeekdays[static_cast<std::size_t>(day)] =
            FromQString(locale.dayName(qtDay, QLocale::ShortFormat));
    }
    for (int month = 0; month < 12; ++month) {
        names.months[static_cast<std::size_t>(month)] =
            FromQString(locale.monthName(month + 1, QLocale::LongFormat));
        names.shortMonths[static_cast<std::size_t>(month)] =
            FromQString(locale.monthName(month + 1, QLocale::ShortFormat));
    }
    return names;
}

DateNames& NamesState() {
    // Cached separately from State, so SetCurrentLocale leaves the names untouched.
    static DateNames names = DateNamesOf(QLocale::system());
    return names;
}

}  // namespace

const DateNames& CurrentDateNames() { return NamesState(); }

void SetCurrentDateNames(const DateNames& names) { NamesState() = names; }

DateNames DateNamesFor(std::string_view localeName) {
    return DateNamesOf(
        QLocale(QString::fromLatin1(localeName.data(), static_cast<qsizetype>(localeName.size()))));
}

DateNames EnglishDateNames() {
    return DateNamesOf(QLocale(QLocale::English, QLocale::UnitedStates));
}

LocaleSettings LocaleSettingsFor(std::string_view localeName) {
    return FromQLocale(QLocale(QString::fromLatin1(localeName.data(), localeName.size())));
}

const LocaleSettings& CurrentLocale() { return State(); }

void SetCurrentLocale(const LocaleSettings& settings) { State() = settings; }

LocaleSettings PeriodLocale() { return {'.', ',', ':', '/', DateOrder::kMonthDayYear}; }

LocaleSettings CommaLocale() { return {',', '.', ':', '.', DateOrder::kDayMonthYear}; }

// previous_ is copied before the new settings are applied, so nested scopes restore correctly when
// destroyed in reverse order.
ScopedLocale::ScopedLocale(const LocaleSettings& settings) : previous_(CurrentLocale()) {
    SetCurrentLocale(settings);
}

ScopedLocale::~ScopedLocale() { SetCurrentLocale(previous_); }

}  // namespace platform
