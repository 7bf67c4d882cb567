#include "tallyscope/spc/limit_postprocessing.h"

#include "platform/runtime/numbers.h"
#include "tallyscope/spc/point_lines.h"

namespace tallyscope {

using platform::Double;
using platform::StoreSingle;

void SetSplitWithoutLimits(WorkingChart& c, const StatPass& pass) {
    const Long s = pass.intSplit;
    c.Ucl(s, 0) = StoreSingle(Double{c.AMaxx(0)} + 1);
    c.Lcl(s, 0) = StoreSingle(Double{c.AMinx(0)} - 1);
    c.mx(s) = c.AMaxx(0);
    c.Ucl(s, 1) = StoreSingle(Double{c.AMaxx(1)} + 1);
    c.Lcl(s, 1) = StoreSingle(Double{c.AMinx(1)} - 1);
    c.Mr(s) = c.AMaxx(1);
    c.OneSigmaAbove(s) = c.mx(s);
    c.OneSigmaBelow(s) = c.mx(s);
    for (Long p = pass.intFirstPoint; p <= pass.intLastPoint; ++p) {
        c.PointStatsUcl(0, p) = c.Ucl(s, 0);
        c.PointStatsCentre(0, p) = c.mx(s);
        c.PointStatsLcl(0, p) = c.Lcl(s, 0);
        c.PointStatsUcl(1, p) = c.Ucl(s, 1);
        c.PointStatsCentre(1, p) = c.Mr(s);
        c.PointStatsLcl(1, p) = c.Lcl(s, 1);
        for (Long g = 0; g <= 1; ++g) {
            for (Line line : kAllLines) HideLine(c, line, g, p);
        }
    }
}

void HideRunChartSplitLimits(WorkingChart&, const StatPass&, Long) {}

void HoldLimitsAtChartBounds(WorkingChart&, const StatPass&) {}

}  // namespace tallyscope
