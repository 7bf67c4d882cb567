#pragma once
// The preparation of every split before its limits: its usable points, its
// centre mx and dispersion Mr (their meaning depends on the chart type), the
// moving ranges of individuals-type charts and least-squares trend lines.
#include "tallyscope/chartdata/working_chart.h"
#include "tallyscope/spc/stat_pass.h"

namespace tallyscope {

// The usable points of every split, into pass.intUsableInSplit.
void CountUsablePoints(const WorkingChart& c, StatPass& pass);

// Centres by chart type: CuSum, u and p charts here, subgroup charts through
// CalculateSubgroupStatistics, every other type from its values with moving
// ranges, means or medians and trends.
void PrepareSplitCentres(WorkingChart& c, StatPass& pass);

}  // namespace tallyscope
