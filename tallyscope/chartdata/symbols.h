#pragma once
// Symbol strings, decimal-shift texts and the split check of the working
// chart.
#include <string>

#include "platform/runtime/types.h"

namespace tallyscope {

// Fills Symbol(intFirst) to Symbol(intLast) from the repeating symbol pattern
// Symb: point p takes the character at ((p - base) Mod Len(Symb)) + 1, base
// intFirst with blnRestart set, else 0. An empty pattern first becomes the one
// character of code 131. Character codes below 32 count as 131; above 130 the
// code minus 130, and when that is still above 100, 100 minus it; the symbol
// is the absolute value, 0 and 13 to 32 becoming 1.
void DecodeSymbolString(platform::Integer intFirst, platform::Integer intLast,
                        platform::Flag blnRestart);

// The symbol code of one pattern character.
platform::Integer SymbolCodeOfCharacter(unsigned char character);

// The decimal text of sngValue x 10^sngShift, made by moving the decimal sign
// in the text of sngValue (the locale's sign); a fraction within 0.00001 of a
// whole mantissa is rounded away. Plain notation while the exponent is 1 to 6,
// or negative with fewer than 9 digits after the sign; otherwise mantissa,
// "E" and exponent ("1.5E10").
std::string FormatNumberDecimals(platform::Single sngValue, platform::Single sngShift);

// True (-1) when every split that computes its own limits holds at least two
// usable points (and when the chart has no split); False (0) otherwise.
platform::Flag DoAllSplitsHaveTwoPoints();

}  // namespace tallyscope
