#pragma once
// A chart dial's point table as the Pareto chart reads it: typed columns,
// read once per drawing from the display's point table (DialChartData), with
// the labels lower-cased once for the category searches.
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/point_table.h"
#include "platform/runtime/types.h"

namespace dashboard::charts {

using platform::Integer;
using platform::Single;

struct ParetoPoints {
    std::vector<char> in;                  // data-in flag set
    std::vector<Single> value;             // plotted value
    std::vector<platform::Long> symbol;     // symbol code as stored
    std::vector<std::optional<Single>> ucl;  // no number: no limit
    std::vector<std::optional<Single>> lcl;
    std::vector<std::string> label;
    std::vector<std::string> lowerLabel;
    std::vector<std::string> fullDateLabel;

    Integer Count() const { return static_cast<Integer>(value.size()); }
};

// The columns of a DialChartData entry; none when the dial has no table.
std::optional<ParetoPoints> ReadParetoPoints(const PointTable* table);

}  // namespace dashboard::charts
