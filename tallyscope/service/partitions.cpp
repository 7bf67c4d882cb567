/*
 * Finds the last point with a value on graph 0 by walking back from LastPointOfChart. It then
 * searches the partitions from GetPartStartEnd for the one that holds it, answering 1 in every
 * case it cannot place.
 */
#include "tallyscope/service/partitions.h"

#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/service/plotted_points.h"
#include "tallyscope/service/reference_targets.h"

namespace tallyscope {

Integer PartitionOfLastPlottedPoint() {
    WorkingChart& c = Chart();
    if (c.intPartitions == 1) return 1;
    c.GVMax = LastPointOfChart();
    Integer p = c.GVMax;
    while (p >= 0 && IsPointPlotted(p, 0, kFalse, kAxisRangeMarker, kAxisRangeMarker) == 0) --p;
    if (p < 0) return 1;
    for (Integer k = 0; k < c.intPartitions; ++k) {
        Integer start = 0;
        Integer end = 0;
        GetPartStartEnd(k, start, end);
        if (start <= p && p <= end) return static_cast<Integer>(k + 1);
    }
    return 1;
}

}  // namespace tallyscope
