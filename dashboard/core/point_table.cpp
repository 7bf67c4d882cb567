/*
 * Holds a chart's read rows compactly. The numbers sit in vectors, the three limit rows in one
 * flat array of three per point with a bit for each missing limit, and every label in one string
 * with end offsets. MakePointTable shares another table's label block when its hash and every
 * label agree. The accessors check the point and the row and raise "subscript out of range"
 * otherwise. Item turns a cell into a Variant whose type follows its row.
 */
#include "dashboard/core/point_table.h"

#include <functional>
#include <limits>

#include "platform/runtime/errors.h"
#include "tallyscope/chartdata/plotted_values.h"
#include "tallyscope/chartdata/working_chart.h"

namespace dashboard {
namespace {

using platform::Long;
namespace rows = tallyscope;

// The three slots per point are UCL, Centre and LCL, in that order. Bits 0 to 2 of a mark flag
// missing limits in those slots, and bit 3 flags a point with no rate.
constexpr std::size_t kLimitCount = 3;
constexpr std::uint8_t kNoRateMark = 1u << 3;

[[noreturn]] void RaiseOutOfRange() {
    platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
}

// Full-date labels are stored and hashed only when at least one of them differs from the plain
// label.
bool FullDatesDiffer(const tallyscope::ReadDataAndLabels& data) {
    for (std::size_t p = 0; p < data.Labels.size(); ++p) {
        if (data.FullDateLabels[p] != data.Labels[p]) return true;
    }
    return false;
}

std::shared_ptr<const PointLabels> BuildLabels(const tallyscope::ReadDataAndLabels& data,
                                               std::size_t hash) {
    // Labels "Jan" and "Feb" give text "JanFeb" and ends [3, 6]. When full dates are kept, they
    // follow in the same string, so ends has 2n entries.
    auto labels = std::make_shared<PointLabels>();
    labels->hash = hash;
    const bool withFullDates = FullDatesDiffer(data);
    const std::size_t n = data.Labels.size();
    std::size_t total = 0;
    for (std::size_t p = 0; p < n; ++p) {
        total += data.Labels[p].size() + (withFullDates ? data.FullDateLabels[p].size() : 0);
    }
    // Offsets are 32-bit: a file read is at most 1 GB, so its labels fit.
    if (total > std::numeric_limits<std::uint32_t>::max()) {
        platform::RaiseError(platform::error_number::kOutOfMemory);
    }
    labels->text.reserve(total);
    labels->ends.reserve(withFullDates ? 2 * n : n);
    const auto add = [&](const std::vector<std::string>& row) {
        for (const std::string& label : row) {
            labels->text += label;
            labels->ends.push_back(static_cast<std::uint32_t>(labels->text.size()));
        }
    };
    add(data.Labels);
    if (withFullDates) add(data.FullDateLabels);
    return labels;
}

}  // namespace

std::size_t LabelRowsHash(const tallyscope::ReadDataAndLabels& data) {
    // The hash starts from the label count and mixes in every label. Full dates are mixed in only
    // when they are kept, matching what BuildLabels stores.
    std::size_t hash = data.Labels.size();
    const auto mix = [&hash](std::string_view text) {
        hash ^=
            std::hash<std::string_view>{}(text) + 0x9e3779b97f4a7c15u + (hash << 6) + (hash >> 2);
    };
    for (const std::string& label : data.Labels) mix(label);
    if (FullDatesDiffer(data)) {
        for (const std::string& label : data.FullDateLabels) mix(label);
    }
    return hash;
}

std::shared_ptr<const PointTable> MakePointTable(
    const tallyscope::ReadDataAndLabels& data, platform::Integer chartType,
    std::span<const std::shared_ptr<const PointTable>> others) {
    const std::size_t hash = LabelRowsHash(data);
    for (const std::shared_ptr<const PointTable>& other : others) {
        // Equal hashes alone are not enough: HoldsLabelsOf also compares every label. Null entries
        // in `others` are skipped.
        if (other && other->HoldsLabelsOf(data, hash)) {
            return std::make_shared<const PointTable>(data, chartType, other->Labels());
        }
    }
    return std::make_shared<const PointTable>(data, chartType, BuildLabels(data, hash));
}

PointTable::PointTable(const tallyscope::ReadDataAndLabels& data, platform::Integer chartType)
    : PointTable(data, chartType, BuildLabels(data, LabelRowsHash(data))) {}

PointTable::PointTable(const tallyscope::ReadDataAndLabels& data, platform::Integer chartType,
                       std::shared_ptr<const PointLabels> labels)
    : data_(data.Data), dataIn_(data.DataIn), symbols_(data.Symbols), labels_(std::move(labels)) {
    AddLimits(data);
    MarkPointsWithoutRate(chartType);
}

void PointTable::AddLimits(const tallyscope::ReadDataAndLabels& data) {
    const std::size_t n = data_.size();
    // A missing limit leaves 0 in its slot and sets its bit. For point 2 with no LCL, marks_[2]
    // gets bit 2 and limits_[8] stays 0.
    limits_.resize(n * kLimitCount);
    marks_.resize(n);
    const std::vector<std::optional<platform::Single>>* columns[kLimitCount] = {
        &data.UCL, &data.Centre, &data.LCL};
    for (std::size_t p = 0; p < n; ++p) {
        for (std::size_t k = 0; k < kLimitCount; ++k) {
            const std::optional<platform::Single>& limit = (*columns[k])[p];
            if (limit) {
                limits_[p * kLimitCount + k] = *limit;
            } else {
                marks_[p] = static_cast<std::uint8_t>(marks_[p] | (1u << k));
            }
        }
    }
}

// A u chart plots a point whose divisor is 0 at the marker 1E10: there is
// no rate there.
void PointTable::MarkPointsWithoutRate(platform::Integer chartType) {
    // Only rate charts are checked, and only values exactly equal to the marker count.
    if (chartType != tallyscope::chart_type::kRate) return;
    for (std::size_t p = 0; p < data_.size(); ++p) {
        if (data_[p] == tallyscope::kRateWithoutDivisor) {
            marks_[p] = static_cast<std::uint8_t>(marks_[p] | kNoRateMark);
        }
    }
}

bool PointTable::HoldsLabelsOf(const tallyscope::ReadDataAndLabels& data, std::size_t hash) const {
    // The cheap checks come first: no labels, a different hash or a different point count rules
    // the table out without comparing text.
    if (!labels_ || labels_->hash != hash || data.Count() != Count()) return false;
    // The stored block holds full dates exactly when it has more ends than there are points.
    const bool withFullDates = labels_->ends.size() > data_.size();
    if (withFullDates != FullDatesDiffer(data)) return false;
    for (Long p = 0; p < Count(); ++p) {
        const auto j = static_cast<std::size_t>(p);
        if (Label(rows::RDAI_Labels, p) != data.Labels[j]) return false;
        if (withFullDates && Label(rows::RDAI_FullDateLabels, p) != data.FullDateLabels[j]) {
            return false;
        }
    }
    return true;
}

std::size_t PointTable::Index(Long point) const {
    // A negative point or one past the end raises instead of reading outside the vectors.
    if (point < 0 || point >= Count()) RaiseOutOfRange();
    return static_cast<std::size_t>(point);
}

std::size_t PointTable::LimitSlot(Long row) const {
    switch (row) {
        case rows::RDAI_UCL:
            return 0;
        case rows::RDAI_Centre:
            return 1;
        case rows::RDAI_LCL:
            return 2;
        // Any row other than the three limit rows raises, so a label row reaching Number ends
        // here.
        default:
            RaiseOutOfRange();
    }
}

platform::Double PointTable::Number(Long row, Long point) const {
    const std::size_t p = Index(point);
    switch (row) {
        case rows::RDAI_Data:
            return data_[p];
        case rows::rdai_datain:
            return dataIn_[p];
        case rows::RDAI_Symbols:
            return symbols_[p];
        default:
            // A missing limit reads as 0. For a label row, IsEmpty gives false and then LimitSlot
            // raises.
            return IsEmpty(row, point) ? 0 : limits_[p * kLimitCount + LimitSlot(row)];
    }
}

bool PointTable::IsEmpty(Long row, Long point) const {
    const std::size_t p = Index(point);
    // Rows outside the read-data range raise even for a valid point. Rows that are not limits are
    // never empty.
    if (row < 0 || row >= rows::kReadDataRowCount) RaiseOutOfRange();
    if (row != rows::RDAI_UCL && row != rows::RDAI_Centre && row != rows::RDAI_LCL) return false;
    return (marks_[p] & (1u << LimitSlot(row))) != 0;
}

bool PointTable::HasNoRate(Long point) const { return (marks_[Index(point)] & kNoRateMark) != 0; }

std::string_view PointTable::Label(Long row, Long point) const {
    std::size_t cell = Index(point);
    const std::vector<std::uint32_t>& ends = labels_->ends;
    if (row == rows::RDAI_FullDateLabels) {
        // Without stored full dates, the full-date row reads the plain labels, since they were all
        // the same. With 2 points and ends [3, 6, 10, 14], the full date of point 1 is cell 3:
        // start 10, length 4.
        if (ends.size() > data_.size()) cell += data_.size();
    } else if (row != rows::RDAI_Labels) {
        RaiseOutOfRange();
    }
    const std::size_t start = cell == 0 ? 0 : ends[cell - 1];
    return std::string_view(labels_->text).substr(start, ends[cell] - start);
}

platform::Variant PointTable::Item(Long row, Long point) const {
    switch (row) {
        case rows::RDAI_Labels:
        case rows::RDAI_FullDateLabels:
            // Label rows come back as strings, Data as a Double, DataIn and Symbols as Integers,
            // and limits as Singles or an empty Variant.
            return platform::Variant(std::string(Label(row, point)));
        case rows::RDAI_Data:
            return platform::Variant(Number(row, point));
        case rows::rdai_datain:
        case rows::RDAI_Symbols:
            return platform::Variant(static_cast<platform::Integer>(Number(row, point)));
        default:
            if (IsEmpty(row, point)) return {};
            return platform::Variant(static_cast<platform::Single>(Number(row, point)));
    }
}

std::size_t PointTable::BytesUsed() const {
    // Counts capacities, not sizes. A shared label block is counted again in every table that
    // holds it.
    return sizeof(*this) + data_.capacity() * sizeof(platform::Double) +
           (dataIn_.capacity() + symbols_.capacity()) * sizeof(platform::Integer) +
           limits_.capacity() * sizeof(platform::Single) + marks_.capacity() +
           (labels_ ? sizeof(PointLabels) + labels_->text.capacity() +
                          labels_->ends.capacity() * sizeof(std::uint32_t)
                    : 0);
}

}  // namespace dashboard
