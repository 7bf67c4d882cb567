// Reading chart files: a dashboard reads hundreds of them, each in full, so
// the reader must keep well ahead of the disk. Reports the chart file text
// read per second for an individuals chart of 1,000 and of 30,000 points with
// date labels, symbols, point colours and a comment per point, the whole read
// included (defaults, plotted values, limits and scales).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/dialogs/message_service.h"
#include "platform/stores/settings.h"
#include "tallyscope/chartdata/chart_file_reader.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/undo_redo.h"
#include "tallyscope/spc/subgroup_constants.h"

namespace {

std::string DateLabel(int k) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", k % 28 + 1, k / 28 % 12 + 1, 2000 + k / 336);
    return text;
}

// A version 1.08 individuals chart as the charting program writes one. With
// `counted` false its values are present but left out of the statistics, so
// the read computes no limits: that measures the reading alone.
std::string IndividualsChart(int points, bool counted) {
    std::string text = "\"Kelvane program, save version 1.08\"\r\n";
    text +=
        " xv dp symb haxl colsfonts splitinfo movrange comments pointcolour alignucllcltodp \r\n";
    text += "-1,0,50,5,0\r\n" + std::to_string(points - 1) + ",0\r\n-1\r\n";
    for (int k = 0; k < points; ++k) {
        text += std::to_string(20 + k % 17) + "." + std::to_string(k % 1000) +
                (counted ? ",-1\r\n" : ",1\r\n");
    }
    for (int k = 0; k < points; ++k) text += DateLabel(k) + "\r\n";
    text +=
        "Line speed at the filler\r\nm/min\r\nDate\r\n1\r\n" + std::to_string(points) + ",0\r\n";
    text += "0\r\n1,-1,1,1\r\n\"\x83\"";
    for (int k = 0; k < points; ++k) text += k % 20 == 0 ? "\r\n4" : ",4";
    text += "\r\n5,0\r\n\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    text +=
        "16711680,16711680,16711680,0,0,0\r\n0,32768,32768,8388608,0,0\r\n0,128,0,0\r\n0,-1\r\n";
    for (int f = 0; f < 7; ++f) text += "\"Arial\",12,-1,0,0,0\r\n";
    text += "1\r\n" + std::to_string(points) + ",0,0,0\r\n0\r\n0,0,0\r\n0,0,0\r\n";
    text += "0,10\r\nMoving range\r\nm/min\r\ncomments\r\n";
    for (int k = 0; k < points; ++k) {
        text += k % 5 == 0 ? "Checked by the shift leader, speed within tolerance\r\n" : "\r\n";
    }
    text += "pointcolour";
    for (int k = 0; k < points; ++k) text += k % 20 == 0 ? "\r\n-1" : ",-1";
    text += "\r\nalignucllcltodp\r\n0\r\n";
    return text;
}

void SetUpOnce() {
    static const bool done = [] {
        const auto folder = std::filesystem::temp_directory_path() / "chart_reader_bench_settings";
        std::filesystem::create_directories(folder);
        platform::SetSettingsFolder(folder);
        platform::SetUnattendedRun(true);
        return true;
    }();
    (void)done;
}

void BM_ReadIndividualsChart(benchmark::State& state) {
    SetUpOnce();
    const std::string bytes =
        IndividualsChart(static_cast<int>(state.range(0)), state.range(1) != 0);
    tallyscope::StartChartRecords();
    tallyscope::InitialiseSubgroupConstants();
    for (auto _ : state) {
        tallyscope::Chart().lngChartError = 0;
        tallyscope::ResetWorkingChart();
        platform::Integer loadState = 0;
        tallyscope::ReadChartFileBytes("/charts/speed.kvf", bytes, loadState);
        if (tallyscope::Chart().lngChartError != 0) state.SkipWithError("the chart did not read");
        benchmark::DoNotOptimize(tallyscope::Chart().GV);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    tallyscope::CloseUndoRedoFiles();
}
// Arguments: points, and whether they count (1: the limits are computed too).
BENCHMARK(BM_ReadIndividualsChart)
    ->ArgNames({"points", "counted"})
    ->Args({1000, 1})
    ->Args({30000, 1})
    ->Args({1000, 0})
    ->Args({30000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
