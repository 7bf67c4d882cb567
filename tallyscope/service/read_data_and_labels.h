#pragma once
// The point data a dial keeps of its chart for micro-charts: every point's
// value, plotted flag, labels, symbol and limits on one graph.
#include <optional>

#include "tallyscope/service/read_kv_files.h"

namespace tallyscope {

// Fills v with points intFirst To intLast of graph intGType (intLast below 0:
// the last plotted point GVMax, which it sets). Leaves v as passed when
// intFirst lies beyond GVMax. Limits only where DoAllSplitsHaveTwoPoints
// and the limit is shown at the point. The full-date row comes from labels
// remade with full dates for working-day, every-day and weekly labels; the
// remade labels and settings stay in the working chart.
void BuildReadDataAndLabels(std::optional<ReadDataAndLabels>& v, platform::Integer intGType,
                            platform::Integer intFirst, platform::Integer intLast);

}  // namespace tallyscope
