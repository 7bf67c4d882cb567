/*
 * Answers whether a split computes its own values and whether a point counts in the statistics;
 * split 1 is ruled by SplitNone(0) and ManualLim, and later splits by the flags at split - 1.
 */
#include "tallyscope/chartdata/split_checks.h"

#include <cstdlib>

namespace tallyscope {

bool ComputesOwnValues(const ChartFields& c, Long split) {
    if (split == 1) return c.SplitNone(0) == 0 && c.ManualLim == 0;
    return c.SplitNone(split - 1) == 0 && c.NewXV(split - 1) == 0;
}

bool IsUsablePoint(const ChartFields& c, Long point) {
    switch (c.CType) {
        case chart_type::kProportion:
        case chart_type::kRate:
            return c.PGVI(point) == kTrue;
        case chart_type::kSubgroup:
            return std::abs(c.RDataI(point)) == 1;
        default:
            return c.XDataI(point) == kTrue;
    }
}

}  // namespace tallyscope
