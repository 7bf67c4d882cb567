#pragma once
// The lines of p and u chart splits. With wavy limits a point whose sample
// size differs from the split's mean sample size (by more than the tolerance,
// or at all points when the chart asks for it) gets limits computed from its
// own sample size, so the limit lines go up and down from point to point.
#include "tallyscope/chartdata/working_chart.h"
#include "tallyscope/spc/stat_pass.h"

namespace tallyscope {

// True when the point gets limits of its own sample size: never without wavy
// limits; always with them unless only points outside the tolerance do; then
// a usable point whose sample size lies outside (1 ± tolerance) x the mean
// sample size (both ends inclusive and rounded to Singles).
bool HasOwnLimits(Flag blnWavy, Flag blnOnlyWhenNeeded, bool usable, Single sampleSize,
                  Single meanSampleSize, Single tolerance);

// Fills graph 0's lines of the pass's current split of a p or u chart.
void FillWavyLines(WorkingChart& c, const StatPass& pass);

}  // namespace tallyscope
