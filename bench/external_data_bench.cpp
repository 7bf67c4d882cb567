// A dial read of a full individuals chart of 32,000 points whose attached
// CSV file brings 100 new records through the data-wizard stand-in (the
// chart moves 100 points along), beside the same read without attachments.
// The aim: at most twice the plain read.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/components/component_factory.h"
#include "platform/dialogs/message_service.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"
#include "tallyscope/service/read_kv_files.h"
#include "tests/tallyscope/service/dial_chart_text.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPoints = 32000;
constexpr int kNewRecords = 100;

// The chart file; the data wizard registered from the bench's own folder.
const std::string& BenchChart() {
    static const std::string path = [] {
        const fs::path folder = fs::temp_directory_path() / "external_data_bench";
        fs::create_directories(folder / "settings");
        fs::create_directories(folder / "tmp");
        setenv("SPC_REGISTRY_FILE", (folder / "registry.store").string().c_str(), 1);
        platform::SetSettingsFolder(folder / "settings");
        platform::SetTemporaryFolder(folder / "tmp");
        platform::SetUnattendedRun(true);
        const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
        platform::RegisterAddOnClass("RiveVozOR.clsData",
                                     (bin / "spc_data_wizard_addon.so").string());
        std::ofstream csv(folder / "data.csv", std::ios::binary);
        csv << "Value\r\n";
        for (int k = 0; k < kNewRecords; ++k) csv << 20 + (k % 7) / 10.0 << "\r\n";
        csv.close();
        tallyscope::dial_tests::ChartSpec spec;
        for (int k = 0; k < kPoints; ++k) spec.values.push_back(20 + ((k * 37) % 17) / 10.0);
        spec.splitStarts = {kPoints / 2};
        spec.externalData = tallyscope::dial_tests::AttachedData{"data.csv", "Value", "0", kPoints - 1};
        const fs::path chart = folder / "chart.kvf";
        std::ofstream(chart, std::ios::binary) << tallyscope::dial_tests::ChartText(spec);
        return chart.string();
    }();
    return path;
}

void ReadDial(benchmark::State& state, bool withAttachments) {
    const std::string& chart = BenchChart();
    tallyscope::clsReadKVFiles reader;
    for (auto _ : state) {
        tallyscope::DialInfoRequest request;
        request.strFileName = chart;
        request.intNumberOfSymbols = 12;
        request.blnCheckAttachments = platform::ToFlag(withAttachments);
        tallyscope::DialInfo info;
        reader.GetDialInfoForKVFile(request, info);
        // The newest record (20.1) is the dial's value only when it was taken.
        if (platform::IsTrue(info.blnError) ||
            (withAttachments && std::abs(info.sngValueIndicator - 20.1f) > 1e-4f)) {
            state.SkipWithError("the chart failed or took no records");
            return;
        }
        benchmark::DoNotOptimize(info);
    }
}

void BM_DialReadWithoutAttachments(benchmark::State& state) { ReadDial(state, false); }
void BM_DialReadTaking100Records(benchmark::State& state) { ReadDial(state, true); }
BENCHMARK(BM_DialReadWithoutAttachments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialReadTaking100Records)->Unit(benchmark::kMillisecond);

}  // namespace
