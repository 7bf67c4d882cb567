#pragma once
// The old runtime's arrays: one or two dimensions, each with a declared lower
// and upper bound, every access checked (error 9, subscript out of range).
// Elements are stored contiguously with the first index varying fastest, as
// the old runtime laid them out, so an array crosses the add-on boundary as
// one block.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/errors.h"
#include "platform/runtime/types.h"

namespace platform {

template <typename T>
class CheckedArray {
    static_assert(!std::is_same_v<T, bool>,
                  "std::vector<bool> has no element references; use Flag for truth values");

  public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    // Not dimensioned: every access raises 9 until ReDim.
    CheckedArray() = default;
    CheckedArray(Long lower, Long upper) { ReDim(lower, upper); }
    CheckedArray(Long lower1, Long upper1, Long lower2, Long upper2) {
        ReDim(lower1, upper1, lower2, upper2);
    }

    CheckedArray(const CheckedArray&) = default;
    CheckedArray& operator=(const CheckedArray&) = default;
    CheckedArray(CheckedArray&& other) noexcept { *this = std::move(other); }
    CheckedArray& operator=(CheckedArray&& other) noexcept {
        if (this == &other) return *this;
        elements_ = std::move(other.elements_);
        dims_ = other.dims_;
        rank_ = other.rank_;
        other.Erase();  // a moved-from array is left not dimensioned
        return *this;
    }

    bool operator==(const CheckedArray& other) const = default;

    bool IsDimensioned() const { return rank_ != 0; }
    // 0 when not dimensioned, else 1 or 2.
    int Rank() const { return rank_; }
    // Number of elements (the product of the dimensions' extents).
    std::size_t Count() const { return elements_.size(); }

    Long LBound(int dim = 1) const { return Dimension(dim).lower; }
    Long UBound(int dim = 1) const {
        const Dim& d = Dimension(dim);
        return static_cast<Long>(d.lower + d.extent - 1);
    }

    T& operator()(Long i) { return elements_[Offset(i)]; }
    const T& operator()(Long i) const { return elements_[Offset(i)]; }
    T& operator()(Long i, Long j) { return elements_[Offset(i, j)]; }
    const T& operator()(Long i, Long j) const { return elements_[Offset(i, j)]; }

    // Fresh, value-initialised elements (0, empty text). An upper bound one
    // below the lower gives an empty dimension; lower above upper + 1 raises 9.
    // A failed ReDim leaves the array as it was.
    void ReDim(Long lower, Long upper) { Reshape(1, {MakeDim(lower, upper), kUnitDim}, false); }
    void ReDim(Long lower1, Long upper1, Long lower2, Long upper2) {
        Reshape(2, {MakeDim(lower1, upper1), MakeDim(lower2, upper2)}, false);
    }

    // Keeps every element whose indices lie inside the new bounds (in both
    // dimensions, by index, not by position); the others are new. Changing the
    // number of dimensions of a dimensioned array raises 9.
    void ReDimPreserve(Long lower, Long upper) {
        Reshape(1, {MakeDim(lower, upper), kUnitDim}, true);
    }
    void ReDimPreserve(Long lower1, Long upper1, Long lower2, Long upper2) {
        Reshape(2, {MakeDim(lower1, upper1), MakeDim(lower2, upper2)}, true);
    }

    void Erase() noexcept {
        elements_ = {};
        dims_ = {};
        rank_ = 0;
    }

    // Storage order: index order for one dimension, the first index fastest
    // for two.
    iterator begin() { return elements_.begin(); }
    iterator end() { return elements_.end(); }
    const_iterator begin() const { return elements_.begin(); }
    const_iterator end() const { return elements_.end(); }
    T* data() { return elements_.data(); }
    const T* data() const { return elements_.data(); }

  private:
    struct Dim {
        Long lower = 0;
        std::int64_t extent = 0;  // up to 2^32 for the full Long range
        bool operator==(const Dim&) const = default;
    };
    using Dims = std::array<Dim, 2>;
    // A one-dimensional array is stored as two-dimensional with one column, so
    // indexing and preserving share their arithmetic.
    static constexpr Dim kUnitDim{0, 1};

    [[noreturn]] static void RaiseOutOfRange() { RaiseError(error_number::kSubscriptOutOfRange); }

    static Dim MakeDim(Long lower, Long upper) {
        const std::int64_t extent = std::int64_t{upper} - lower + 1;
        if (extent < 0) RaiseOutOfRange();
        return {lower, extent};
    }

    // Position inside a dimension; a negative difference wraps to a huge value
    // and fails the same single comparison.
    static std::uint64_t Position(const Dim& d, Long index) {
        return static_cast<std::uint64_t>(std::int64_t{index} - d.lower);
    }

    std::size_t Offset(Long i) const {
        const std::uint64_t p = Position(dims_[0], i);
        if (rank_ != 1 || p >= static_cast<std::uint64_t>(dims_[0].extent)) [[unlikely]] {
            RaiseOutOfRange();
        }
        return static_cast<std::size_t>(p);
    }

    std::size_t Offset(Long i, Long j) const {
        const std::uint64_t p = Position(dims_[0], i);
        const std::uint64_t q = Position(dims_[1], j);
        if (rank_ != 2 || p >= static_cast<std::uint64_t>(dims_[0].extent) ||
            q >= static_cast<std::uint64_t>(dims_[1].extent)) [[unlikely]] {
            RaiseOutOfRange();
        }
        return static_cast<std::size_t>(p + q * static_cast<std::uint64_t>(dims_[0].extent));
    }

    const Dim& Dimension(int dim) const {
        if (dim < 1 || dim > rank_) RaiseOutOfRange();
        return dims_[static_cast<std::size_t>(dim - 1)];
    }

    static std::size_t ElementCount(const Dims& dims) {
        const auto rows = static_cast<std::uint64_t>(dims[0].extent);
        const auto columns = static_cast<std::uint64_t>(dims[1].extent);
        const std::uint64_t limit = std::vector<T>().max_size();
        if (columns != 0 && rows > limit / columns) RaiseError(error_number::kOutOfMemory);
        return static_cast<std::size_t>(rows * columns);
    }

    void Reshape(int rank, const Dims& dims, bool preserve) {
        if (preserve && rank_ != 0 && rank_ != rank) RaiseOutOfRange();
        const std::size_t count = ElementCount(dims);
        if (!preserve && count <= elements_.capacity()) {
            // The chart arrays are redimensioned at every read: reuse their
            // storage rather than allocate it again.
            elements_.assign(count, T{});
            dims_ = dims;
            rank_ = rank;
            return;
        }
        std::vector<T> fresh;
        try {
            fresh.resize(count);
        } catch (const std::bad_alloc&) {
            RaiseError(error_number::kOutOfMemory);
        }
        if (preserve && rank_ != 0) MoveOverlap(fresh, dims);
        elements_ = std::move(fresh);
        dims_ = dims;
        rank_ = rank;
    }

    // Moves the elements whose indices exist in both the old and new bounds.
    void MoveOverlap(std::vector<T>& fresh, const Dims& dims) {
        std::array<std::int64_t, 2> first{}, last{};
        for (std::size_t d = 0; d < 2; ++d) {
            first[d] = std::max<std::int64_t>(dims_[d].lower, dims[d].lower);
            last[d] = std::min(dims_[d].lower + dims_[d].extent, dims[d].lower + dims[d].extent);
        }
        for (std::int64_t j = first[1]; j < last[1]; ++j) {
            const std::int64_t oldColumn = (j - dims_[1].lower) * dims_[0].extent;
            const std::int64_t newColumn = (j - dims[1].lower) * dims[0].extent;
            for (std::int64_t i = first[0]; i < last[0]; ++i) {
                fresh[static_cast<std::size_t>(newColumn + i - dims[0].lower)] =
                    std::move(elements_[static_cast<std::size_t>(oldColumn + i - dims_[0].lower)]);
            }
        }
    }

    std::vector<T> elements_;
    Dims dims_{};
    int rank_ = 0;
};

}  // namespace platform
