#pragma once
// The value axis of the chart views: rounded axis limits with tick and label
// intervals from the data's smallest and largest value, and the texts of the
// axis labels. Pure number work, shared by every chart view.
#include <string>

#include "platform/runtime/types.h"

namespace dashboard::charts {

using platform::Double;
using platform::Single;

// The seven values of a value axis, in the order the graph states copy them.
// Tick i (0 to tickIntervals) stands for (lower + i * tickStep * tickUnit)
// times ten to the power `exponent`.
struct AxisScale {
    Single tickUnit = 0;       // a power of ten; while scales runs, that power
    Single upper = 0;          // axis top, in units of 10^exponent
    Single lower = 0;          // axis bottom, in the same units
    Single exponent = 0;       // power of ten of upper and lower
    Single tickStep = 0;       // 1 or 5 tick units between ticks
    Single tickIntervals = 0;  // ticks from bottom to top
    Single labelInterval = 0;  // a label on every 2 or 5 ticks

    bool operator==(const AxisScale&) const = default;
};

// Splits `a` into all its written digits as a whole number times 100 (t) and
// the matching power of ten (e): t * 10^e = a, as the number's plain text
// (seven significant digits) reads.
void ntint(Single a, Single& t, Single& e);

// Turns the data range held in `axis.upper` (largest) and `axis.lower`
// (smallest) into a rounded axis. Values whose power of ten leaves the
// single-precision range raise error 6.
void scales(AxisScale& axis);

// The real value of `digits` counted in 10^exponent (an axis value or a
// tick), rounded to single precision as the chart keeps its values; an axis
// rounded out around data near the largest Single may reach beyond it, and
// such a value keeps its double.
Double AxisReal(Double digits, Single exponent);

// The text of v * 10^pt, written from v's digits (plain up to seven whole
// digits or eight places, else "1.5E-7" form), in the locale's decimal sign.
std::string NeatNum(Single v, Single pt);
// The label of the tick `stp` above `ll`; "0" for a tick that is zero but
// for the rounding of the sum.
std::string NeatNumStep(Single ll, Single stp, Single pt);

}  // namespace dashboard::charts
