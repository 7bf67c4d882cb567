/*
 * Keeps one column of 300 Single values for each ParetoPosition. Get and Let pass their 1-based
 * index through Slot before reading or writing.
 */
#include "dashboard/charts/pareto_positions.h"

#include "platform/runtime/errors.h"

namespace dashboard::charts {

std::size_t ParetoPositionStore::Slot(Integer index) {
    if (index < 1 || index > kParetoPositions) {
        platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
    }
    // Index 1 maps to slot 0 and 300 to slot 299.
    return static_cast<std::size_t>(index - 1);
}

Single ParetoPositionStore::Get(ParetoPosition what, Integer index) const {
    return values_[static_cast<std::size_t>(what)][Slot(index)];
}

void ParetoPositionStore::Let(ParetoPosition what, Integer index, Single value) {
    values_[static_cast<std::size_t>(what)][Slot(index)] = value;
}

}  // namespace dashboard::charts
