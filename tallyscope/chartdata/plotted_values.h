#pragma once
// The plotted values of the chart types whose points are not drawn from their
// raw values: p charts (proportions), u charts (rates), subgroup charts
// (subgroup means and spreads) and CuSum charts (cumulative sums). Every other
// chart type is drawn from its raw values and is left alone.
#include "platform/runtime/types.h"

namespace tallyscope {

// A u chart point without a divisor plots far above any limit, at this
// marker: it has no rate.
inline constexpr platform::Single kRateWithoutDivisor = 1e10f;

// The plotted values of point k: a subgroup index (0 To NSam) for a subgroup
// chart, an observation index (0 To TNVal) otherwise. The arrays must be sized
// for the chart's counts and the point's flags set. For a CuSum chart the sums
// from point k to the last observation follow, since each carries the ones
// before it. A point outside the arrays raises error 9; no NaN or infinity is
// ever stored (error 6 instead).
//
// A p chart point whose sample size is 0 plots at 0. A subgroup of one value
// in standard-deviation mode has a spread of 0.
void CalculatePlottedValues(const platform::Integer& k);

// The plotted values of every point of the chart (0 To the last plotted
// point), the same as calling CalculatePlottedValues for each point in turn,
// but in one forward pass for a CuSum chart.
void CalculateAllPlottedValues();

}  // namespace tallyscope
