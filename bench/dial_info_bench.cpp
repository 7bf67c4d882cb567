// The dial update of a full dashboard: GetDialInfoForKVFile over 300
// individuals chart files of 1,000 points each, with no add-on installed.
// The aim is under 150 ms for all 300 on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dialogs/message_service.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"
#include "tallyscope/service/read_kv_files.h"
#include "tests/tallyscope/service/dial_chart_text.h"

namespace {

constexpr int kCharts = 300;
constexpr int kPoints = 1000;

// An individuals chart with a level reference line, its values wandering
// about 20 with a step half-way.
tallyscope::dial_tests::ChartSpec BenchChart(int seed) {
    tallyscope::dial_tests::ChartSpec spec;
    for (int k = 0; k < kPoints; ++k) {
        const int wobble = (k * 37 + seed * 11) % 17;
        spec.values.push_back(20 + (k >= kPoints / 2 ? 2 : 0) + wobble / 10.0);
    }
    spec.splitStarts = {kPoints / 2};
    spec.referenceLines = {{0, "Target", {{true, 21, 21, 255, -1}}}};
    return spec;
}

const std::vector<std::string>& ChartFiles() {
    static const std::vector<std::string> files = [] {
        const auto folder = std::filesystem::temp_directory_path() / "dial_info_bench";
        std::filesystem::create_directories(folder / "settings");
        std::filesystem::create_directories(folder / "tmp");
        platform::SetSettingsFolder(folder / "settings");
        platform::SetTemporaryFolder(folder / "tmp");
        platform::SetUnattendedRun(true);
        std::vector<std::string> paths;
        for (int i = 0; i < kCharts; ++i) {
            const auto path = folder / ("chart" + std::to_string(i) + ".kvf");
            std::ofstream(path, std::ios::binary)
                << tallyscope::dial_tests::ChartText(BenchChart(i));
            paths.push_back(path.string());
        }
        return paths;
    }();
    return files;
}

void BM_DialUpdateOfADashboard(benchmark::State& state) {
    const std::vector<std::string>& files = ChartFiles();
    for (auto _ : state) {
        tallyscope::clsReadKVFiles reader;  // a new reader per round, as the display makes
        for (const std::string& file : files) {
            tallyscope::DialInfoRequest request;
            request.strFileName = file;
            request.intNumberOfSymbols = 12;
            tallyscope::DialInfo info;
            reader.GetDialInfoForKVFile(request, info);
            if (platform::IsTrue(info.blnError)) {
                state.SkipWithError("a chart failed");
                return;
            }
            benchmark::DoNotOptimize(info);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCharts);
}
BENCHMARK(BM_DialUpdateOfADashboard)->Unit(benchmark::kMillisecond);

}  // namespace
