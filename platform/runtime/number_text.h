#pragma once
// Numbers as text, the way the old runtime wrote and read them.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/types.h"

namespace platform {

// Every writer raises error 6 for NaN or infinity.

// The old Str: a leading blank for non-negative values, no leading zero before
// the point (" .5", "-.5"), at most 7 significant digits for a Single and 15
// for a Double (rounded, trailing zeros dropped). With the rounded value as
// d.ddd x 10^e, the exponent form " 1.5E+07" / " 1E-05" (sign always, at
// least two exponent digits) is written when e < -4 or e >= 7 (Single) / 15
// (Double); otherwise the fixed form (" .0001", " 1234567").
std::string Str(Double value);
std::string Str(Single value);
std::string Str(Long value);

// The general number text: like Str without the leading blank but with a
// zero before the point ("0.75", "-0.5"), in the locale's decimal sign; never
// a thousands separator.
std::string CStr(Double value);
std::string CStr(Single value);
std::string CStr(Long value);

// Reads a number in any form the old runtime wrote ("0.5", ".5", "-.5", "5.",
// "1E+10", "1.5E-05", "+3"), with blanks allowed around it. Locale-independent
// ('.' is the decimal sign). Refuses empty text, "nan", "inf", hex, thousands
// separators, trailing junk and values beyond the Double range.
std::optional<Double> ParseNumber(std::string_view text);
// The same with the locale's decimal sign (for reading back text the program
// formatted for display).
std::optional<Double> ParseLocaleNumber(std::string_view text);

// The old Val: blanks, tabs and line feeds are skipped anywhere; the longest
// leading decimal number (exponent letter E or D) is read; 0 when there is
// none; error 6 when it is beyond the Double range. No hex.
Double Val(std::string_view text);

// The list writer of the program's text files: '.' always, no leading blank, no
// leading zero before the point. A Single is the shortest text that reads back
// to the same float (7 significant digits whenever they suffice); a Double
// uses 15 significant digits, more (up to 17) only when needed to read back.
std::string WriteListNumber(Single value);
std::string WriteListNumber(Double value);
std::string WriteListNumber(Long value);

// The old Format for the digit patterns the program uses: "" and "General
// Number" (the text of CStr); "0", "00", "0.0", "0.00", "#,##0", "#,##0.00",
// ".00", "#.##", "0%", "0.00%", "0.00E+00" and the like (placeholders '0' and
// '#', ',' grouping, '.', "E+"/"E-" exponent, '%'); the names "Fixed",
// "Standard", "Percent" and "Scientific". The value is first taken to 15
// significant digits (7 for a Single), then rounded half away from zero to the
// pattern's places (Format(2.5, "0") is "3", unlike CInt); a negative value
// that rounds to zero keeps its sign ("-0.00"). Thousands separator and
// decimal sign are the locale's. Error 5 for any other pattern.
std::string Format(Double value, std::string_view pattern);
std::string Format(Single value, std::string_view pattern);
std::string Format(Long value, std::string_view pattern);

}  // namespace platform
