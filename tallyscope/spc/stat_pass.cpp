/*
 * Turns chart type codes into kinds, sizes the pass's per-split arrays, and finds the split whose
 * limits are in force for a given split.
 */
#include "tallyscope/spc/stat_pass.h"

namespace tallyscope {

ChartKind ChartKindOf(Integer ctype) {
    // Positive codes are handled before the switch: code 25 is defectives, 0 is run.
    if (ctype >= 1) return ChartKind::kDefectives;
    switch (ctype) {
        case chart_type::kRun:
            return ChartKind::kRun;
        case chart_type::kIndividuals:
            return ChartKind::kIndividuals;
        case chart_type::kCount:
            return ChartKind::kCount;
        case chart_type::kSubgroup:
            return ChartKind::kSubgroup;
        case chart_type::kProportion:
            return ChartKind::kProportion;
        case chart_type::kRate:
            return ChartKind::kRate;
        case chart_type::kLinearTrend:
            return ChartKind::kLinearTrend;
        case chart_type::kCusum:
            return ChartKind::kCusum;
        default:
            return ChartKind::kUnknown;
    }
}

StatPass MakeStatPass(const WorkingChart& c) {
    StatPass pass;
    // Both arrays run 1 To SplitP; every other field keeps its default.
    pass.intUsableInSplit.ReDim(1, c.SplitP);
    pass.blnNoStatistics.ReDim(1, c.SplitP);
    return pass;
}

Long EffectiveSplit(const WorkingChart& c, Long split) {
    // Reads NewXV(split - 1), so split 1 reads entry 0. With NewXV(2) True, split 3 gives 2.
    return IsTrue(c.NewXV(split - 1)) ? split - 1 : split;
}

}  // namespace tallyscope
