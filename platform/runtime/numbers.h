#pragma once
// Arithmetic with the old runtime's rules: conversions to whole numbers round
// halves to even and raise overflow; division by zero, square roots of
// negatives and values too large for a Single raise numbered errors instead of
// producing infinities or NaNs.
#include <cmath>

#include "platform/runtime/types.h"

namespace platform {

// Rounds to the nearest whole number, halves to the even neighbour (the
// default rounding mode, which nothing here changes). A non-zero value that
// rounds to zero gives +0, as the old runtime did; a zero keeps its sign.
// Inline: drawing rounds every point it places.
inline Double RoundHalfEven(Double value) {
    if (value == 0) return value;
    return std::nearbyint(value) + 0.0;
}

// Conversions to whole numbers: halves to even; error 6 when the rounded value
// is out of range, NaN or infinite.
Integer CInt(Double value);
Long CLng(Double value);
// Rounds to single precision; error 6 when the magnitude is beyond the float
// range, NaN or infinite.
Single CSng(Double value);

// Rounds down; error 6 for NaN or infinity.
Double Int(Double value);
// Rounds toward zero; error 6 for NaN or infinity.
Double Fix(Double value);
// The `\` operator: both operands rounded to Long (halves to even, error 6),
// then the quotient truncated; error 11 when the divisor rounds to 0.
Long IntDiv(Double a, Double b);

// a / b; error 11 when b is 0, error 6 when the quotient is not finite.
Double Divide(Double a, Double b);
// Square root; error 5 for a negative argument.
Double Sqr(Double value);
// A store into a Single: rounds to float; error 6 when too large, NaN or infinite.
Single StoreSingle(Double value);
// Returns the value; error 6 when it is NaN or infinite.
Double CheckFinite(Double value);

inline constexpr Double kPi = 3.14159265358979;
// The value of the text "1E"+k read as a number (the correctly rounded power of
// ten, not a product of tens).
Double PowerOfTen(int k);

}  // namespace platform
