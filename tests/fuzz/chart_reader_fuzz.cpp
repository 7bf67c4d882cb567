// Feeds arbitrary bytes to the chart file reader as the content of a chart
// file, read the way the reader's callers read (record 0 freed, working chart
// reset). A file either reads, with no NaN or infinity anywhere in its values,
// or is refused through lngChartError. Anything else (a crash, a hang, a
// sanitizer report, an exception escaping the reader) is a fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "tallyscope/chartdata/chart_file_reader.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/undo_redo.h"
#include "tallyscope/spc/subgroup_constants.h"

namespace {

void SetUpOnce() {
    static const bool done = [] {
        fuzz_support::IsolateRun("fuzz_chart_reader");
        tallyscope::StartChartRecords();
        tallyscope::InitialiseSubgroupConstants();
        return true;
    }();
    (void)done;
}

template <typename Array>
void RequireFinite(const Array& values) {
    for (const auto value : values) {
        if (!std::isfinite(value)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetUpOnce();
    fuzz_support::FreshSettings("fuzz_chart_reader");
    tallyscope::WorkingChart& chart = tallyscope::Chart();
    chart.lngChartError = 0;
    tallyscope::ChartRecord(0).TNVal = 0;
    tallyscope::ResetWorkingChart();
    platform::Integer loadState = -99;
    tallyscope::ReadChartFileBytes(
        "/fuzz/input.kvf", std::string(reinterpret_cast<const char*>(data), size), loadState);
    // Each reset makes a pair of temporary files; none outlives its input.
    tallyscope::CloseUndoRedoFiles();
    const tallyscope::WorkingChart& read = tallyscope::Chart();
    if (read.lngChartError != 0) return 0;
    if (loadState < 0 || loadState > 7) std::abort();
    RequireFinite(read.XData);
    RequireFinite(read.RData);
    RequireFinite(read.GV);
    RequireFinite(read.GR);
    RequireFinite(read.Ucl);
    RequireFinite(read.Lcl);
    RequireFinite(read.PointStatsUcl);
    return 0;
}
