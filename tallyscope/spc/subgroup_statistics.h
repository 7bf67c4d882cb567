#pragma once
// The per-split statistics of a subgroup chart: the centre as the mean of all
// usable measurements of the used subgroups, the average spread (mean or
// median of the subgroups' ranges or standard deviations), and the trend
// line against the subgroup index. Subgroups with too few usable
// measurements are re-classified first so that they drop out.
#include "tallyscope/chartdata/working_chart.h"
#include "tallyscope/spc/stat_pass.h"

namespace tallyscope {

// Works on the working chart (c is Chart()). Does nothing when some split
// that computes its own values has fewer than two plotted subgroups. A split
// that computes its own values but has no used subgroup, or whose trend
// measurements all lie in one subgroup, is marked in pass.blnNoStatistics
// and keeps mx, Mr, hBar and LTGrad at 0.
void CalculateSubgroupStatistics(WorkingChart& c, StatPass& pass);

// The all-good rule: only subgroups whose measurements are all usable are used.
bool OnlyUseSubgroupIfAllValuesGood();

}  // namespace tallyscope
