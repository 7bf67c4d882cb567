// Reading the program's text files item by item: a chart file of many points
// must open in well under a second, since a dashboard reads hundreds of them.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/runtime/item_file.h"

namespace {

// A point block as the charting program writes it: value and flag per row.
std::string PointRows(int count) {
    std::string bytes;
    for (int k = 0; k < count; ++k) {
        bytes += std::to_string(k % 97) + ".125," + std::to_string(k % 2) + "\r\n";
    }
    return bytes;
}

void BM_ReadPointRows(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string bytes = PointRows(count);
    for (auto _ : state) {
        platform::ItemReader reader(bytes);
        double sum = 0;
        for (int k = 0; k < count; ++k) {
            sum += reader.ReadSingle();
            sum += reader.ReadInteger();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(BM_ReadPointRows)->Arg(1000)->Arg(32000);

void BM_WriteListLines(benchmark::State& state) {
    for (auto _ : state) {
        platform::ItemWriter writer;
        for (int k = 0; k < 1000; ++k) {
            writer.WriteText("Dial name");
            writer.WriteNumber(static_cast<platform::Single>(k) / 3.0f);
            writer.WriteNumber(static_cast<platform::Integer>(k));
            writer.EndLine();
        }
        benchmark::DoNotOptimize(writer.Bytes().size());
    }
}
BENCHMARK(BM_WriteListLines);

}  // namespace
