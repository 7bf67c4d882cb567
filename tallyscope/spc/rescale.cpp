#include "tallyscope/spc/rescale.h"

#include <cstdlib>

#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/spc/axis_scale.h"
#include "tallyscope/spc/value_stat.h"

namespace tallyscope {

namespace {

Integer HighestGraph(const WorkingChart& c) {
    return c.CType == chart_type::kIndividuals || c.CType == chart_type::kSubgroup ? 1 : 0;
}

}  // namespace

void RescaleAndRecalculate(Long lngFlags, CheckedArray<Integer>& intMaxScaleMode,
                           CheckedArray<Integer>& intMinScaleMode) {
    WorkingChart& c = Chart();
    const Integer graphOnEntry = c.intGraph;
    if ((lngFlags & rescale_mode::kFitAxesToData) != 0) {
        for (Integer g = 0; g <= HighestGraph(c); ++g) {
            c.intGraph = g;
            CalculateAxisScale();
            intMaxScaleMode(0) = intMaxScaleMode(1) = 1;
            intMinScaleMode(0) = intMinScaleMode(1) = 1;
        }
    }
    if ((lngFlags & rescale_mode::kRecalculate) != 0) ValueStat(intMaxScaleMode, intMinScaleMode);
    c.intGraph = graphOnEntry;
}

void RecalculateWithStoredScaling(Integer) {
    WorkingChart& c = Chart();
    CheckedArray<Integer> top(0, 1);
    CheckedArray<Integer> bottom(0, 1);
    // |NOT flag| of the 16-bit flag: 0 for an automatic end (-1), 1 for a fixed one (0).
    const auto mode = [](Flag automatic) { return static_cast<Integer>(std::abs(~automatic)); };
    for (Long g = 0; g <= 1; ++g) {
        top(g) = mode(c.blnULimAuto(g));
        bottom(g) = mode(c.blnLLimAuto(g));
    }
    RescaleAndRecalculate(rescale_mode::kRecalculate, top, bottom);
}

}  // namespace tallyscope
