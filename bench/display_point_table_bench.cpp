// The point tables a dial update keeps: 300 chart dials of 32,000 points
// each. The update reads every chart and keeps its table; the aim for the
// kept tables is under 40 bytes per point (the texts they replace took about
// 270).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dashboard/core/point_table.h"
#include "platform/dialogs/message_service.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"
#include "tallyscope/service/read_kv_files.h"
#include "tests/tallyscope/service/dial_chart_text.h"

namespace {

constexpr int kDials = 300;
constexpr int kPoints = 32000;

// An individuals chart with point numbers as labels, its values wandering
// about 20 with a step half-way.
tallyscope::dial_tests::ChartSpec BenchChart() {
    tallyscope::dial_tests::ChartSpec spec;
    for (int k = 0; k < kPoints; ++k) {
        spec.values.push_back(20 + (k >= kPoints / 2 ? 2 : 0) + ((k * 37) % 17) / 10.0);
    }
    spec.splitStarts = {kPoints / 2};
    return spec;
}

const std::string& ChartFile() {
    static const std::string file = [] {
        const auto folder = std::filesystem::temp_directory_path() / "point_table_bench";
        std::filesystem::create_directories(folder / "settings");
        std::filesystem::create_directories(folder / "tmp");
        platform::SetSettingsFolder(folder / "settings");
        platform::SetTemporaryFolder(folder / "tmp");
        platform::SetUnattendedRun(true);
        const auto path = folder / "chart.kvf";
        std::ofstream(path, std::ios::binary) << tallyscope::dial_tests::ChartText(BenchChart());
        return path.string();
    }();
    return file;
}

std::optional<tallyscope::ReadDataAndLabels> ReadPoints(tallyscope::clsReadKVFiles& reader) {
    tallyscope::DialInfoRequest request;
    request.strFileName = ChartFile();
    request.intNumberOfSymbols = 12;
    tallyscope::DialInfo info;
    reader.GetDialInfoForKVFile(request, info);
    if (platform::IsTrue(info.blnError)) return std::nullopt;
    return info.vReadDataAndLabels;
}

// Every dial read and its table kept, as an update run of the display does.
void BM_DialUpdateKeepingPointTables(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        tallyscope::clsReadKVFiles reader;
        std::vector<std::shared_ptr<const dashboard::PointTable>> kept;
        bytes = 0;
        for (int dial = 0; dial < kDials; ++dial) {
            const auto points = ReadPoints(reader);
            if (!points) {
                state.SkipWithError("the chart failed");
                return;
            }
            kept.push_back(std::make_shared<const dashboard::PointTable>(*points));
            bytes += kept.back()->BytesUsed();
        }
    }
    state.counters["bytes_per_point"] =
        static_cast<double>(bytes) / (static_cast<double>(kDials) * kPoints);
}
BENCHMARK(BM_DialUpdateKeepingPointTables)->Unit(benchmark::kSecond)->Iterations(1);

// The table alone, built from points already read.
void BM_PointTableOfOneDial(benchmark::State& state) {
    tallyscope::clsReadKVFiles reader;
    const auto points = ReadPoints(reader);
    if (!points) {
        state.SkipWithError("the chart failed");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const dashboard::PointTable table(*points);
        bytes = table.BytesUsed();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes_per_point"] = static_cast<double>(bytes) / kPoints;
}
BENCHMARK(BM_PointTableOfOneDial)->Unit(benchmark::kMillisecond);

}  // namespace
