#pragma once
// The vertical axis scale of one graph: neat ends, a unit that is a power of
// ten and the divisions, from the wanted bottom and top.
//
// On entry Ulim and Llim of graph intGraph hold the wanted top and bottom as
// plain values; on return they are mantissas at the common power of ten pt,
// Pr is the unit (one unit is Pr x 10^pt), Rstp the size of a small division
// in units, Rtim the number of small divisions and Rtim1 the small divisions
// per labelled one. An end whose automatic flag is set moves outwards to a
// neat step; with one end fixed the other is placed a whole number of steps
// from it; with both fixed only the divisions are worked out.
#include "platform/runtime/types.h"

namespace tallyscope {

// A wanted end that is NaN or infinite, or a bottom above the top, raises
// error 5 (the chart's data or file is not usable); the rounding stops after
// kMaxScalePasses passes even if a pass still changes something.
inline constexpr int kMaxScalePasses = 100;

// 10^k for a whole k, read from the text "1E"+k and held as a Single (error 6
// beyond the Single range).
platform::Single TenToThe(platform::Single k);

// Works on the graph named by the working chart's intGraph.
void CalculateAxisScale();

// The value as a whole-number mantissa and a decimal exponent, taken from its
// Str text: the digits read as a whole number followed by two zeros, so that
// mantissa x 10^exponent is the value (123.45 gives 1234500 and -4; .5 gives
// 500 and -3; 1E+20 gives 100 and 18).
void SplitMantissaExponent(platform::Single value, platform::Single& mantissa,
                           platform::Single& exponent);

}  // namespace tallyscope
