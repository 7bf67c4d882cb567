/*
 * Keeps one ChartDataState per thread, built on first use by ChartData; StartChartRecords resets
 * the record list to one new record at index 0 and the count to 0, and ChartRecord raises error 9
 * for any index outside the list.
 */
#include "tallyscope/chartdata/chart_state.h"

#include "platform/runtime/errors.h"

namespace tallyscope {

ChartDataState& ChartData() {
    thread_local ChartDataState state;
    return state;
}

void StartChartRecords() {
    ChartDataState& state = ChartData();
    state.ChartRecords.assign(1, std::make_shared<clsKVFile>());
    state.ChartRecordCount = 0;
}

Long ChartRecordUBound() { return static_cast<Long>(ChartData().ChartRecords.size()) - 1; }

clsKVFile& ChartRecord(Long index) {
    auto& records = ChartData().ChartRecords;
    if (index < 0 || index > ChartRecordUBound()) {
        platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
    }
    return *records[static_cast<std::size_t>(index)];
}

}  // namespace tallyscope
