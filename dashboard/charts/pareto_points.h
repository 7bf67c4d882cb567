#pragma once
// A chart dial's points as the Pareto chart works on them: the data-in flags
// and values that the make-type pass rewrites, beside the display's point
// table (DialChartData) from which labels, symbols and limits are read where
// a step asks for them. Labels are never copied: a chart's labels stay held
// once, in its table, however many dials and drawings read them.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "dashboard/core/point_table.h"
#include "platform/runtime/types.h"

namespace dashboard::charts {

using platform::Integer;
using platform::Long;
using platform::Single;

struct ParetoPoints {
    std::shared_ptr<const PointTable> table;
    std::vector<char> in;       // data-in flag set
    std::vector<Single> value;  // plotted value, then what the point adds

    Integer Count() const { return static_cast<Integer>(value.size()); }
    std::string_view Label(std::size_t j) const;
    std::string_view FullDateLabel(std::size_t j) const;
    Long Symbol(std::size_t j) const;                // as stored
    std::optional<Single> Ucl(std::size_t j) const;  // no number: no limit
    std::optional<Single> Lcl(std::size_t j) const;
    // A u chart point without a divisor: no rate to add, count or compare.
    bool HasNoRate(std::size_t j) const;
};

// The points of a DialChartData entry; none when the dial has no table.
std::optional<ParetoPoints> ReadParetoPoints(std::shared_ptr<const PointTable> table);

}  // namespace dashboard::charts
