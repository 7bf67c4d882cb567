#pragma once
// One chart dial's point data as the chart views read it: the chart reader's
// eight rows (by tallyscope::ReadDataArrayIndices) for points 0 To Count() - 1,
// kept in typed columns rather than as texts. Values are Doubles and limits
// Singles, as the reader gives them, each limit with an empty state (no limit
// at that point); the plotted flags and symbols are Integers; both label rows
// share one character buffer, and tables with the same labels (several dials
// over one chart) share that buffer, so a chart's labels are held once. About
// 25 bytes per point plus the labels' text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components/variant.h"
#include "platform/runtime/types.h"
#include "tallyscope/service/read_kv_files.h"

namespace dashboard {

// Both label rows of a table in one buffer: `ends` holds, per point, where
// its label ends, then (only when some full-date label differs from its
// label) where its full-date label ends: Count() or 2 * Count() entries.
struct PointLabels {
    std::string text;
    std::vector<std::uint32_t> ends;
    std::size_t hash = 0;  // of the reader's label rows, to find equal ones cheaply
};

class PointTable {
  public:
    PointTable() = default;
    // `chartType` is the chart's type code: on a u chart (-5) the points
    // without a divisor, which plot at the 1E10 marker, have no rate.
    explicit PointTable(const tallyscope::ReadDataAndLabels& data, platform::Integer chartType = 0);
    // The same, holding `labels` (equal to the reader's label rows).
    PointTable(const tallyscope::ReadDataAndLabels& data, platform::Integer chartType,
               std::shared_ptr<const PointLabels> labels);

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
    // A u chart point without a divisor: its plotted value is only the
    // marker, not a rate to add or compare.
    bool HasNoRate(platform::Long point) const;

    // Whether the table holds these label rows; its label buffer, to share.
    bool HoldsLabelsOf(const tallyscope::ReadDataAndLabels& data, std::size_t hash) const;
    const std::shared_ptr<const PointLabels>& Labels() const { return labels_; }

    // The memory the table holds, for the benchmark's bytes per point.
    std::size_t BytesUsed() const;

  private:
    std::size_t Index(platform::Long point) const;
    std::size_t LimitSlot(platform::Long row) const;  // 0 UCL, 1 Centre, 2 LCL
    void AddLimits(const tallyscope::ReadDataAndLabels& data);
    void MarkPointsWithoutRate(platform::Integer chartType);

    std::vector<platform::Double> data_;
    std::vector<platform::Integer> dataIn_;
    std::vector<platform::Integer> symbols_;
    std::vector<platform::Single> limits_;  // UCL, centre, LCL of each point in turn
    // Bit k (0 to 2): limit k has no value; bit 3: no rate (HasNoRate).
    std::vector<std::uint8_t> marks_;
    std::shared_ptr<const PointLabels> labels_;
};

// A hash of the reader's label rows, for HoldsLabelsOf.
std::size_t LabelRowsHash(const tallyscope::ReadDataAndLabels& data);

// The table of a chart just read, holding its labels once with a table among
// `others` (the dials' tables) whose labels are the same: every dial over one
// chart file shares that chart's labels.
std::shared_ptr<const PointTable> MakePointTable(
    const tallyscope::ReadDataAndLabels& data, platform::Integer chartType,
    std::span<const std::shared_ptr<const PointTable>> others);

}  // namespace dashboard
