// The dial update of a full dashboard: GetDialInfoForKVFile over 300
// individuals chart files of 1,000 points each, with no add-on installed.
// The aim is under 150 ms for all 300 on one core.
//
// Beside it, the dial read of one such chart next to its floor in the same
// program: the file's bytes read and every item taken and converted as a
// number where it is one, nothing kept. The dial read reports its time as a
// multiple of the floor (counter x_floor); the aim is at most 4.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/item_file.h"
#include "platform/runtime/number_text.h"
#include "platform/stores/settings.h"
#include "platform/stores/store_read_scope.h"
#include "platform/stores/user_folders.h"
#include "tallyscope/service/dial_info_steps.h"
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
        const platform::StoreReadScope settingsReadOnce;  // one look per run, as the display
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

// The floor: the bytes read, every item taken, the numeric ones converted
// as the reader converts them.
double ParseOfChartFile(const std::string& path) {
    platform::ItemReader in(platform::ReadFileBytes(path));
    double sum = 0;
    while (!in.AtEnd()) {
        const std::string item = in.ReadText();
        const char first = item.empty() ? ' ' : item.front();
        if ((first < '0' || first > '9') && first != '-' && first != '.') continue;
        if (const std::optional<platform::Double> number = platform::ParseNumber(item)) {
            sum += *number;
        }
    }
    return sum;
}

void BM_ParseFloorOfAChart(benchmark::State& state) {
    const std::string& file = ChartFiles().front();
    for (auto _ : state) benchmark::DoNotOptimize(ParseOfChartFile(file));
}
BENCHMARK(BM_ParseFloorOfAChart)->Unit(benchmark::kMicrosecond);

// The processor time of this thread, in seconds: the machine is shared, so
// the ratio is taken on what the thread itself spent.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The fastest of several timed rounds of `rounds` calls, per call.
template <typename Call>
double SecondsPerCall(int rounds, const Call& call) {
    double best = 1e9;
    for (int round = 0; round < 7; ++round) {
        const double start = ThreadSeconds();
        for (int k = 0; k < rounds; ++k) call();
        best = std::min(best, (ThreadSeconds() - start) / rounds);
    }
    return best;
}

// Argument 0: the chart computed twice, as the dial read did before (the
// read's statistics pass, then the dial's); 1: once, as it does now.
void BM_DialReadOfAChart(benchmark::State& state) {
    const std::string& file = ChartFiles().front();
    const auto passes = state.range(0) == 0 ? tallyscope::LimitPasses::kReadAndDial
                                            : tallyscope::LimitPasses::kOne;
    tallyscope::clsReadKVFiles reader;
    const auto read = [&] {
        tallyscope::DialInfoRequest request;
        request.strFileName = file;
        request.intNumberOfSymbols = 12;
        tallyscope::DialInfo info;
        const platform::StoreReadScope settingsReadOnce;  // as the public call opens
        tallyscope::ReadDialInfo(request, info, passes);
        benchmark::DoNotOptimize(info);
        return platform::IsTrue(info.blnError);
    };
    if (read()) {
        state.SkipWithError("the chart failed");
        return;
    }
    for (auto _ : state) read();
    const double floor =
        SecondsPerCall(200, [&] { benchmark::DoNotOptimize(ParseOfChartFile(file)); });
    const double dial = SecondsPerCall(50, read);
    state.counters["floor_us"] = floor * 1e6;
    state.counters["dial_us"] = dial * 1e6;
    state.counters["x_floor"] = dial / floor;
}
BENCHMARK(BM_DialReadOfAChart)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
