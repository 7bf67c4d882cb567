#include "tallyscope/spc/limit_rounding.h"

#include <cmath>

#include "platform/runtime/numbers.h"
#include "tallyscope/service/value_format.h"
#include "tallyscope/spc/point_lines.h"

namespace tallyscope {

namespace {

using platform::Double;
using platform::StoreSingle;

constexpr Single kNegligible = 0.00001f;

bool IsNegligible(Single value, Single reference) {
    if (reference == 0) return false;
    const Double q = std::fabs(Double{value} / reference);
    // A quotient beyond the Single range is far from negligible.
    return q < 1 && StoreSingle(q) <= kNegligible;
}

Single RoundedWhole(Single t, Flag up) {
    if (up != kTrue) return static_cast<Single>(std::floor(t));
    return static_cast<Single>(t > 0 ? std::ceil(t) : std::trunc(t));
}

// The lines of graph g at the split's points: the centre to its displayed
// value, the limits outwards; hidden lines stay as they are.
void RoundPointLines(WorkingChart& c, const StatPass& pass, Long g, Single reference) {
    const Integer decimals = c.DecPl(1);
    for (Long p = pass.intFirstPoint; p <= pass.intLastPoint; ++p) {
        if (IsTrue(LineVisible(c, Line::kCentre, g, p))) {
            c.PointStatsCentre(g, p) = DisplayedCentre(c.PointStatsCentre(g, p));
        }
        if (IsTrue(LineVisible(c, Line::kUcl, g, p))) {
            c.PointStatsUcl(g, p) = RoundValue(c.PointStatsUcl(g, p), kTrue, decimals, reference);
        }
        if (IsTrue(LineVisible(c, Line::kLcl, g, p))) {
            c.PointStatsLcl(g, p) = RoundValue(c.PointStatsLcl(g, p), kFalse, decimals, reference);
        }
    }
}

// Graph g of the split: centre (rounded in place), limits and point lines,
// all with the first graph's display and decimals.
void RoundGraph(WorkingChart& c, const StatPass& pass, Long g, Single& centre) {
    const Long s = pass.intSplit;
    const Integer decimals = c.DecPl(1);
    const Single reference = centre;
    centre = DisplayedCentre(centre);
    c.Ucl(s, g) = RoundValue(c.Ucl(s, g), kTrue, decimals, reference);
    c.Lcl(s, g) = RoundValue(c.Lcl(s, g), kFalse, decimals, reference);
    RoundPointLines(c, pass, g, reference);
}

}  // namespace

Single RoundValue(Single sngValue, Flag blnUp, Integer intDecimals, Single sngReference) {
    if (sngValue == 0 || IsNegligible(sngValue, sngReference)) return 0;
    if (intDecimals < 0) return sngValue;
    Single up = 1;
    Single down = 1;
    if (intDecimals != 0) {
        up = StoreSingle(platform::PowerOfTen(intDecimals));
        down = StoreSingle(platform::PowerOfTen(-intDecimals));
    }
    const Single t = RoundedWhole(StoreSingle(Double{sngValue} * up), blnUp);
    return StoreSingle(Double{t} * down);
}

Single DisplayedCentre(Single value) { return ReadBackSingle(FormatValueForAxis(1, value, kTrue)); }

void RoundSplitLimits(WorkingChart& c, const StatPass& pass) {
    if (!IsTrue(c.blnAlignUclLclToDP)) return;
    const Long s = pass.intSplit;
    if (IsTrue(c.ManualLim) && s == 1) return;
    RoundGraph(c, pass, 0, c.CType == chart_type::kProportion ? c.Mr(s) : c.mx(s));
    if (HighestGraph(c) == 1) RoundGraph(c, pass, 1, c.Mr(s));
}

}  // namespace tallyscope
