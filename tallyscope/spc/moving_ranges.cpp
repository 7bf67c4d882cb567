/*
 * Computes the moving ranges between consecutive usable points of each split, with an optional
 * trend taken out, and stores each range at the earlier point.
 */
#include "tallyscope/spc/moving_ranges.h"

#include <cmath>

#include "platform/runtime/numbers.h"
#include "tallyscope/spc/stat_pass.h"

namespace tallyscope {

Single MovingRange(const WorkingChart& c, Long p, Long q, Single slope) {
    using platform::Double;
    // For example, XData 5 at p, 9 at q = p + 2 and a slope of 1.5 give |9 - 5 - 3| = 1.
    return platform::StoreSingle(
        std::fabs(Double{c.XData(q)} - c.XData(p) - Double(q - p) * slope));
}

void StoreMovingRanges(WorkingChart& c, Long s, Single slope) {
    ForEachUsablePair(c, FirstPointOf(c, s), LastPointOf(c, s), [&](Long p, Long q) {
        c.RData(p) = MovingRange(c, p, q, slope);
        c.RDataI(p) = kTrue;
    });
}

void RebuildMovingRanges(WorkingChart& c) {
    // Clearing first removes flags left at points that are no longer usable or that are now a
    // split's last point.
    for (Long i = 0; i <= c.TNVal; ++i) c.RDataI(i) = 0;
    for (Long s = 1; s <= c.SplitP; ++s) StoreMovingRanges(c, s, 0);
}

}  // namespace tallyscope
