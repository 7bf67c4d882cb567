#pragma once
// Counts an add-on sends back that size or bound the chart's tables. The
// chart's arrays have fixed bounds (18 Pareto categories, 50 splits and graph
// texts, 10 tolerance pairs and reference-line segments), and the rest of
// the library loops up to these counts, so a count outside its table is
// refused as an invalid property value (error 380) instead of being stored:
// the block's error policy then skips it or reports it.
#include "platform/runtime/types.h"

namespace tallyscope::addon {

// value when lowest <= value <= highest; error 380 otherwise.
platform::Integer CheckedCount(platform::Integer value, platform::Long lowest,
                               platform::Long highest);

// A Pareto category count: 0 To 18.
platform::Integer CheckedParetoNumber(platform::Integer value);

// TNVal of a subgroup chart of lastSubgroup + 1 subgroups of sampleSize
// values; error 380 for a size below 1 or a count TNVal cannot hold.
platform::Integer SubgroupChartLastObservation(platform::Integer sampleSize,
                                               platform::Integer lastSubgroup);

}  // namespace tallyscope::addon
