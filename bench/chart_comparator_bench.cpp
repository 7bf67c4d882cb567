// Drawing the Comparator of a large dashboard: 300 chart dials with
// two-word names, in 20 groups, on a full-HD picture box. The display redraws
// the chart on every update, so one drawing should stay under 150 ms.
#include <benchmark/benchmark.h>

#include "chart_bench_support.h"

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "dashboard/charts/comparator.h"
#include "dashboard/core/dashboard_document.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/drawing/surface.h"
#include "platform/stores/settings.h"

namespace {


// Keeps the document and the drawing model alive for the whole benchmark, because each chart drawn
// only points at them through Pictures::SetUp.
struct LargeComparator {
    dashboard::DashboardDocument document;
    std::shared_ptr<gaugery::clsDashboard> model = std::make_shared<gaugery::clsDashboard>();
};

// 20 groups of 15 chart dials, limits and values spread over three decades.
std::unique_ptr<LargeComparator> Build() {
    auto large = std::make_unique<LargeComparator>();
    large->model->SetTitle("Quality dashboard of all plants");
    // The highest slot index, so slots 0 to 299 cover the 20 × 15 dials filled below.
    large->document.intHighestDial = 299;
    large->document.print.BackgroundColour = 0xFFFFFF;
    for (int g = 0; g < 20; ++g) {
        auto group = large->model->BusinessObjectives()->Add();
        group->SetName("Plant " + std::to_string(g + 1));
        // Cycles through seven colours, 0x102030 times 1 to 7: group 8 gives 8 % 7 + 1 = 2, so
        // 0x204060.
        group->SetColour(0x102030 * (g % 7 + 1));
        for (int d = 0; d < 15; ++d) {
            const int slot = g * 15 + d;
            large->document.InitDial(static_cast<platform::Integer>(slot),
                                     "chart" + std::to_string(slot) + ".kvf", 0);
            auto dial = group->Dials()->Add();
            dial->SetTag(std::to_string(slot));
            dial->SetShortDescription("Line " + std::to_string(slot) + " scrap");
            // Limits repeat every 30 slots, so bases run from 0 to 290. Slot 34 gets LCL 40, UCL
            // 80 and value 40 + 34 = 74. Slot 45 gets base 150 and value 195, above its UCL of
            // 190.
            const double base = (slot % 30) * 10.0;
            dial->SetLCL(base);
            dial->SetUCL(base + 40);
            dial->SetV(base + slot % 50);
            dial->SetstrLCLText(std::to_string(base));
            dial->SetstrUCLText(std::to_string(base + 40));
            dial->SetstrVText("x");
        }
    }
    return large;
}

// The dashboard is built once, outside the loop. Each iteration times a fresh chart's setup and
// drawing.
void BM_ComparatorDrawForExternal(benchmark::State& state) {
    chart_bench::StartApplication("chart_comparator_bench");
    const auto large = Build();
    chart_bench::Pictures pictures;
    for (auto _ : state) {
        dashboard::charts::clsComparator chart;
        pictures.SetUp(chart, large->document, *large->model);
        // A failed drawing ends the loop at once instead of timing further failures.
        if (!chart.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;0;1;")) {
            state.SkipWithError("the drawing failed");
            break;
        }
        // Reads the centre pixel so the compiler keeps the drawing's result.
        benchmark::DoNotOptimize(pictures.picture.GetPixel(960, 540));
    }
}
BENCHMARK(BM_ComparatorDrawForExternal)->Unit(benchmark::kMillisecond);

}  // namespace
