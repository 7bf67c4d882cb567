#pragma once
// Conversion of Variants to and from the add-on interface's C values
// (addon_abi.h).
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/components/addon_abi.h"
#include "platform/components/variant.h"

namespace platform {

// Host values laid out for one call. The C values point into the Variants
// (which must outlive this object) and into buffers kept here; nothing is
// copied for arrays of numbers. Raises 13 for an object, 9 for an array that
// is not dimensioned.
class OutgoingValues {
  public:
    explicit OutgoingValues(const std::vector<Variant>& values);
    explicit OutgoingValues(const Variant& value);

    OutgoingValues(const OutgoingValues&) = delete;
    OutgoingValues& operator=(const OutgoingValues&) = delete;

    spc_value* Data() { return values_.data(); }
    std::int32_t Size() const { return static_cast<std::int32_t>(values_.size()); }
    spc_value& operator[](std::size_t i) { return values_[i]; }

  private:
    spc_value Convert(const Variant& value);

    std::vector<spc_value> values_;
    std::vector<std::vector<spc_string>> stringBuffers_;
    std::vector<std::vector<spc_value>> elementBuffers_;
};

// A value received from an add-on. Booleans (and Boolean array elements) are
// normalised to -1/0. A malformed value (unknown type tag, bad rank or
// bounds, negative length, missing data) raises 13 with `source`.
Variant FromAddOnValue(const spc_value& value, std::string_view source);

// Whether a slot the add-on may have changed must be read back: scalars
// always (they may change in place), text and arrays only when the add-on
// replaced them with values of its own.
bool AddOnMayHaveChanged(const spc_value& slot);

}  // namespace platform
