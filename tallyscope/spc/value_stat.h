#pragma once
// The statistics pass: the one entry of the SPC engine. It turns the data of
// the working chart into every split's centre lines, control limits, trend
// line and per-point limit lines, then the vertical range and scale of each
// graph, in a fixed order of stages.
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

// Runs the pass over the working chart. The two arrays (graphs 0 To 1) say
// how the top and the bottom of each vertical axis are chosen: 0 from the
// data, 1 the stored end in mantissa form, any other value the stored end as
// it is. Errors are not trapped: a subscript outside an array (9), a square
// root of a negative number (5), a division by 0 (11) or a result too large
// for a Single (6) ends the pass and reaches the caller; nothing computed is
// ever NaN or infinite.
void ValueStat(CheckedArray<Integer>& intMaxScaleMode, CheckedArray<Integer>& intMinScaleMode);

// The pass in its two parts, for a caller that needs the limits once but the
// axes with two sets of modes (the dial read): ValueStat is the ranges after
// the limits. The limits part computes every stage before the vertical
// ranges and returns the highest graph whose range the pass then takes; the
// ranges part takes those ranges and scales and marks the statistics computed.
Integer ValueStatLimits();
void ValueStatRanges(Integer intHighestGraph, const CheckedArray<Integer>& intMaxScaleMode,
                     const CheckedArray<Integer>& intMinScaleMode);

}  // namespace tallyscope
