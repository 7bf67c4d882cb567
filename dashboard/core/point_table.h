#pragma once
// One chart dial's point data as the chart views read it: the chart reader's
// eight rows (by tallyscope::ReadDataArrayIndices) for points 0 To Count() - 1,
// kept in typed columns rather than as texts. Values are Doubles and limits
// Singles, as the reader gives them, each limit with an empty state (no limit
// at that point); the plotted flags and symbols are Integers; both label rows
// share one character buffer. About 25 bytes per point plus the labels' text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components/variant.h"
#include "platform/runtime/types.h"
#include "tallyscope/service/read_kv_files.h"

namespace dashboard {

class PointTable {
  public:
    PointTable() = default;
    explicit PointTable(const tallyscope::ReadDataAndLabels& data);

    platform::Long Count() const { return static_cast<platform::Long>(data_.size()); }

    // A number row (values, plotted flags, symbols, limits) at a point; error
    // 9 for a label row or outside 0 To Count() - 1. An empty limit reads 0.
    platform::Double Number(platform::Long row, platform::Long point) const;
    // True when a limit row has no limit at the point (an empty cell).
    bool IsEmpty(platform::Long row, platform::Long point) const;
    // A label row (labels or full-date labels) at a point; error 9 otherwise.
    std::string_view Label(platform::Long row, platform::Long point) const;
    // The cell as the reader's mixed value (Empty for an empty limit).
    platform::Variant Item(platform::Long row, platform::Long point) const;

    // The memory the table holds, for the benchmark's bytes per point.
    std::size_t BytesUsed() const;

  private:
    std::size_t Index(platform::Long point) const;
    std::size_t LimitSlot(platform::Long row) const;  // 0 UCL, 1 Centre, 2 LCL
    void AddLabels(const tallyscope::ReadDataAndLabels& data);
    void AddLimits(const tallyscope::ReadDataAndLabels& data);

    std::vector<platform::Double> data_;
    std::vector<platform::Integer> dataIn_;
    std::vector<platform::Integer> symbols_;
    std::vector<platform::Single> limits_;   // UCL, centre, LCL of each point in turn
    std::vector<std::uint8_t> emptyLimits_;  // bit k: limit k has no value
    // Both label rows in one buffer. ends_ holds, per point, where its label
    // ends, then (only when some full-date label differs from its label) where
    // its full-date label ends: Count() or 2 * Count() entries.
    std::string labelText_;
    std::vector<std::uint32_t> ends_;
};

}  // namespace dashboard
