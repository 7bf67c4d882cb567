/*
 * Range checks for counts an add-on sends back. Each check raises invalid property value instead
 * of returning an out-of-range count, and the caller's error policy then skips or reports it.
 */
#include "tallyscope/service/addon/received_counts.h"

#include <limits>

#include "platform/runtime/errors.h"
#include "tallyscope/chartdata/field_table.h"

namespace tallyscope::addon {

using platform::Integer;
using platform::Long;

Integer CheckedCount(Integer value, Long lowest, Long highest) {
    if (value < lowest || value > highest) {
        platform::RaiseError(platform::error_number::kInvalidPropertyValue);
    }
    return value;
}

Integer CheckedParetoNumber(Integer value) { return CheckedCount(value, 0, kMaxParetoCategories); }

Integer SubgroupChartLastObservation(Integer sampleSize, Integer lastSubgroup) {
    // Computed in Long: 100 subgroups (lastSubgroup 99) of 5 values give 499.
    const Long last = (Long{lastSubgroup} + 1) * sampleSize - 1;
    if (sampleSize < 1 || last > std::numeric_limits<Integer>::max()) {
        platform::RaiseError(platform::error_number::kInvalidPropertyValue);
    }
    return static_cast<Integer>(last);
}

}  // namespace tallyscope::addon
