#pragma once
// The chart data store's module state: the working chart, the chart records
// and their count. Each thread that uses the library has its own copy.
#include <memory>
#include <vector>

#include "tallyscope/chartdata/chart_record.h"
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

// The highest index of ChartRecords: at most 32001 records exist at once.
inline constexpr Long kHighestChartRecordIndex = 32000;

struct ChartDataState {
    WorkingChart chart;
    // Elements 0 To n, every one holding a record; element 0 holds the chart
    // being read.
    std::vector<std::shared_ptr<clsKVFile>> ChartRecords;
    // Records added by AddChartRecord since start-up.
    Integer ChartRecordCount = 0;
};

// The calling thread's state.
ChartDataState& ChartData();
inline WorkingChart& Chart() { return ChartData().chart; }

// Start-up of a thread's store: ChartRecords becomes the one element 0
// holding a new record, and ChartRecordCount 0.
void StartChartRecords();

// The upper bound of ChartRecords (-1 while it has no element).
Long ChartRecordUBound();
// Element `index` of ChartRecords; error 9 outside 0 To ChartRecordUBound().
clsKVFile& ChartRecord(Long index);

}  // namespace tallyscope
