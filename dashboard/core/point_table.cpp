#include "dashboard/core/point_table.h"

#include <limits>

#include "platform/runtime/errors.h"

namespace dashboard {
namespace {

using platform::Long;
namespace rows = tallyscope;

constexpr std::size_t kLimitCount = 3;

[[noreturn]] void RaiseOutOfRange() {
    platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
}

bool FullDatesDiffer(const tallyscope::ReadDataAndLabels& data) {
    for (std::size_t p = 0; p < data.Labels.size(); ++p) {
        if (data.FullDateLabels[p] != data.Labels[p]) return true;
    }
    return false;
}

}  // namespace

PointTable::PointTable(const tallyscope::ReadDataAndLabels& data)
    : data_(data.Data), dataIn_(data.DataIn), symbols_(data.Symbols) {
    AddLimits(data);
    AddLabels(data);
}

void PointTable::AddLimits(const tallyscope::ReadDataAndLabels& data) {
    const std::size_t n = data_.size();
    limits_.resize(n * kLimitCount);
    emptyLimits_.resize(n);
    const std::vector<std::optional<platform::Single>>* columns[kLimitCount] = {
        &data.UCL, &data.Centre, &data.LCL};
    for (std::size_t p = 0; p < n; ++p) {
        for (std::size_t k = 0; k < kLimitCount; ++k) {
            const std::optional<platform::Single>& limit = (*columns[k])[p];
            if (limit) {
                limits_[p * kLimitCount + k] = *limit;
            } else {
                emptyLimits_[p] = static_cast<std::uint8_t>(emptyLimits_[p] | (1u << k));
            }
        }
    }
}

void PointTable::AddLabels(const tallyscope::ReadDataAndLabels& data) {
    const bool withFullDates = FullDatesDiffer(data);
    const std::size_t n = data_.size();
    std::size_t total = 0;
    for (std::size_t p = 0; p < n; ++p) {
        total += data.Labels[p].size() + (withFullDates ? data.FullDateLabels[p].size() : 0);
    }
    // Offsets are 32-bit: a file read is at most 1 GB, so its labels fit.
    if (total > std::numeric_limits<std::uint32_t>::max()) {
        platform::RaiseError(platform::error_number::kOutOfMemory);
    }
    labelText_.reserve(total);
    ends_.reserve(withFullDates ? 2 * n : n);
    for (std::size_t p = 0; p < n; ++p) {
        labelText_ += data.Labels[p];
        ends_.push_back(static_cast<std::uint32_t>(labelText_.size()));
    }
    if (!withFullDates) return;
    for (std::size_t p = 0; p < n; ++p) {
        labelText_ += data.FullDateLabels[p];
        ends_.push_back(static_cast<std::uint32_t>(labelText_.size()));
    }
}

std::size_t PointTable::Index(Long point) const {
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
            return IsEmpty(row, point) ? 0 : limits_[p * kLimitCount + LimitSlot(row)];
    }
}

bool PointTable::IsEmpty(Long row, Long point) const {
    const std::size_t p = Index(point);
    if (row < 0 || row >= rows::kReadDataRowCount) RaiseOutOfRange();
    if (row != rows::RDAI_UCL && row != rows::RDAI_Centre && row != rows::RDAI_LCL) return false;
    return (emptyLimits_[p] & (1u << LimitSlot(row))) != 0;
}

std::string_view PointTable::Label(Long row, Long point) const {
    std::size_t cell = Index(point);
    if (row == rows::RDAI_FullDateLabels) {
        if (ends_.size() > data_.size()) cell += data_.size();
    } else if (row != rows::RDAI_Labels) {
        RaiseOutOfRange();
    }
    const std::size_t start = cell == 0 ? 0 : ends_[cell - 1];
    return std::string_view(labelText_).substr(start, ends_[cell] - start);
}

platform::Variant PointTable::Item(Long row, Long point) const {
    switch (row) {
        case rows::RDAI_Labels:
        case rows::RDAI_FullDateLabels:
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
    return sizeof(*this) + data_.capacity() * sizeof(platform::Double) +
           (dataIn_.capacity() + symbols_.capacity()) * sizeof(platform::Integer) +
           limits_.capacity() * sizeof(platform::Single) + emptyLimits_.capacity() +
           labelText_.capacity() + ends_.capacity() * sizeof(std::uint32_t);
}

}  // namespace dashboard
