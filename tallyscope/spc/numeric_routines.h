#pragma once
// The numeric routines the statistics pass shares: the in-place sort behind
// every median, the median of a sorted list, and the sample standard
// deviation of a split.
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

// Sorts elements 1 To intCount of the list in ascending order with Shell's
// method, the gap halved each round; equal elements are never swapped and
// elements above intCount are neither read nor moved. A list whose lower
// bound is not 1 gets a message first and is sorted from element 1 anyway.
void Shellsort(CheckedArray<Single>& sngValues, Integer intCount);

// The median of elements 1 To n of a sorted list: the middle element, or the
// mean of the two middle ones. An n of 0 reads element 0 (error 9 for a list
// from 1).
Single MedianOfSorted(const CheckedArray<Single>& sngValues, Long n);

// The sample standard deviation (divisor n - 1) of the usable values of split
// intSplit about the split's centre mx(intSplit). With one usable value it is
// that value's distance from the centre, with none 0. A split number outside
// 1 To 50 raises error 9.
Single GetRealStandardDeviation(Integer intSplit);

}  // namespace tallyscope
