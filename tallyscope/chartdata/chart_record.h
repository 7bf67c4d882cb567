#pragma once
// The chart record: one whole chart kept in memory beside the working chart.
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

// A chart record holds a member of the same name, type and bounds for every
// working-chart field the table marks as kept by records; its arrays raise
// error 9 outside their bounds. A record whose TNVal is 0 is free.
class clsKVFile : public ChartFields {
  public:
    // A new, free record: per-point arrays 0 To 2 (RData 0 To 5, the point
    // statistics graphs 0 To 1 by points 0 To 2), every element 0 or empty.
    clsKVFile();

    // Sizes the per-point arrays for the counts the record holds (CType,
    // TNVal, NSam, ParetoNumber) as the working chart's are sized, with room
    // for a Pareto chart's category block and a log number per observation.
    void ReDimensionArrays();
};

}  // namespace tallyscope
