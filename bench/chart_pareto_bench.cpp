// The Pareto chart of a large dashboard: 300 chart dials of 1,000 points
// each, as 300 chart bars, 37 symbol categories or 50 search-text
// categories. The display redraws it on every update: the preparation and
// the whole drawing on a full-HD picture should each stay under 300 ms.
#include <benchmark/benchmark.h>

#include "dashboard/core/point_table.h"

#include "chart_bench_support.h"

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "dashboard/charts/pareto.h"
#include "dashboard/charts/pareto_data.h"
#include "dashboard/core/dashboard_document.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/drawing/surface.h"
#include "platform/stores/settings.h"

namespace {

using platform::Long;


// DenseRange(0, 2) passes these as numbers through state.range(0), so the order of the enumerators
// fixes which case each number runs.
enum class Bars { kCharts, kSymbols, kSearchTexts };

// A dial's point table: values, flags, labels, symbols and limits.
std::shared_ptr<const dashboard::PointTable> PointTable(int chart) {
    constexpr platform::Long kPoints = 1000;
    tallyscope::ReadDataAndLabels data;
    data.Resize(kPoints);
    for (platform::Long j = 0; j < kPoints; ++j) {
        const auto k = static_cast<std::size_t>(j);
        // Values run from -10 to 86, so some fall below the LCL of 0 and some above the UCL of 80.
        // For example, j = 3 and chart 5 give 26 % 97 - 10 = 16.
        data.Data[k] = static_cast<platform::Double>((j * 7 + chart) % 97 - 10);
        data.DataIn[k] = 1;
        // Labels repeat every 60 points (Batch 0 to Batch 59), and symbols repeat every 40 (0 to
        // 39).
        data.Labels[k] = "Batch " + std::to_string(j % 60);
        data.Symbols[k] = static_cast<platform::Integer>(j % 40);
        data.UCL[k] = 80.0f;
        data.Centre[k] = 40.0f;
        data.LCL[k] = 0.0f;
    }
    return std::make_shared<const dashboard::PointTable>(data);
}

struct LargePareto {
    dashboard::DashboardDocument document;
    std::shared_ptr<gaugery::clsDashboard> model = std::make_shared<gaugery::clsDashboard>();
};

std::unique_ptr<LargePareto> Build(Bars bars) {
    auto large = std::make_unique<LargePareto>();
    large->model->SetTitle("Quality dashboard of all plants");
    // The highest slot index, covering the 300 slots 0 to 299 filled below.
    large->document.intHighestDial = 299;
    large->document.print.BackgroundColour = 0xFFFFFF;
    for (int g = 0; g < 20; ++g) {
        auto group = large->model->BusinessObjectives()->Add();
        group->SetName("Plant " + std::to_string(g + 1));
        for (int d = 0; d < 15; ++d) {
            const int slot = g * 15 + d;
            large->document.InitDial(static_cast<platform::Integer>(slot),
                                     "chart" + std::to_string(slot) + ".kvf", 0);
            large->document.Dial(static_cast<platform::Integer>(slot)).strDialName =
                "Line " + std::to_string(slot) + " scrap";
            // Each of the 300 slots gets a point table of its own, 300,000 points in all.
            large->document.DialChartData[static_cast<std::size_t>(slot)] = PointTable(slot);
            auto dial = group->Dials()->Add();
            // These dials carry only a tag. The Pareto data comes from the document's point
            // tables, not from dial limits or values.
            dial->SetTag(std::to_string(slot));
        }
    }
    dashboard::ParetoSettings& pareto = large->document.Pareto;
    pareto.blnBarsAreCharts = bars == Bars::kCharts ? platform::kTrue : platform::kFalse;
    pareto.lngMakeType = 3;
    pareto.lngCategoryType = bars == Bars::kSearchTexts ? 2 : 0;
    pareto.strTypeCode = "nx";
    // Chart bars take no categories. Symbols take 37 and search texts take 50.
    pareto.intCategoryCount = bars == Bars::kCharts ? 0 : bars == Bars::kSymbols ? 37 : 50;
    for (int k = 0; k < pareto.intCategoryCount; ++k) {
        pareto.strCategoryNames[static_cast<std::size_t>(k)] = "Cause " + std::to_string(k + 1);
        // Symbol categories 0 to 35 refer to symbols 1 to 36, and the last (k = 36) gives "-1".
        // Search-text category 12 gives "batch 12".
        pareto.strCategoryReferences[static_cast<std::size_t>(k)] =
            bars == Bars::kSymbols ? std::to_string(k == 36 ? -1 : k + 1) : "batch " + std::to_string(k);
    }
    return large;
}

// Times only the preparation of the bars, with a fresh ParetoData each iteration over the one
// prebuilt document.
void BM_PrepareParetoData(benchmark::State& state) {
    chart_bench::StartApplication("chart_pareto_bench");
    const auto large = Build(static_cast<Bars>(state.range(0)));
    for (auto _ : state) {
        // A handler that drops every message, so no dialog can stop an unattended run.
        dashboard::charts::ParetoMessages messages([](std::string_view) {});
        dashboard::charts::ParetoData data(large->document, messages);
        // Uses the same category count that the drawing benchmark hands to the chart.
        data.ParetoNumber = large->document.Pareto.intCategoryCount;
        if (!data.PrepareParetoData("Quality dashboard")) {
            state.SkipWithError("nothing prepared");
            break;
        }
        // Reads the first bar so the preparation is not optimised away. It expects a successful
        // preparation to leave at least one bar.
        benchmark::DoNotOptimize(data.ParetoBars.front().sngValue);
    }
}
// Registers three cases, 0 to 2, one for each Bars value.
BENCHMARK(BM_PrepareParetoData)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ParetoDrawForExternal(benchmark::State& state) {
    chart_bench::StartApplication("chart_pareto_bench");
    const auto large = Build(static_cast<Bars>(state.range(0)));
    chart_bench::Pictures pictures;
    for (auto _ : state) {
        dashboard::charts::clsParetoDraw chart;
        pictures.SetUp(chart, large->document, *large->model);
        chart.ParetoNumber = large->document.Pareto.intCategoryCount;
        chart.showMessage = [](std::string_view) {};
        // A drawing counts only when it succeeds and also leaves the chart prepared.
        if (!chart.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;0;1;") || !chart.Prepared()) {
            state.SkipWithError("the drawing failed");
            break;
        }
        // Reads the centre pixel of the 1920 × 1080 picture so the drawing's result is used.
        benchmark::DoNotOptimize(pictures.picture.GetPixel(960, 540));
    }
}
BENCHMARK(BM_ParetoDrawForExternal)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
