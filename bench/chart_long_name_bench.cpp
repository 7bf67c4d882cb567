// The chart views of a damaged dashboard whose first dial name is megabytes
// of words (1 MB and 50 MB), beside seven ordinary dials, on a full-HD
// picture. Each case runs in a child process of its own: the time is the
// drawing's alone (the name is made before it), the counters are the
// child's peak resident memory (peak_MB) and the size of the name
// (name_MB), which the document and the drawing model each hold once.
//
// Aims: a few seconds whatever the name's length (only its shown part is
// fitted and drawn), and no more memory than the name's own copies.
// Measured figures: docs/chart-views.md.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "chart_bench_support.h"
#include "dashboard/charts/comparator.h"
#include "dashboard/charts/pareto.h"
#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/point_table.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"

namespace {

enum class View { kComparator, kParetoCharts };

constexpr int kDials = 8;

// Words of every length, as a pasted text would have them.
std::string LongName(std::size_t bytes) {
    static const std::string kWords =
        "Customer complaints per thousand orders shipped from the north "
        "warehouse after final inspection of the rolled sheet ";
    std::string name;
    name.reserve(bytes + kWords.size());
    while (name.size() < bytes) name += kWords;
    name.resize(bytes);
    return name;
}

// A dial's point table: twenty points of its own height.
std::shared_ptr<const dashboard::PointTable> Points(int slot) {
    tallyscope::ReadDataAndLabels data;
    data.Resize(20);
    for (std::size_t k = 0; k < 20; ++k) {
        data.Data[k] = 1 + slot;
        data.DataIn[k] = 1;
        data.Labels[k] = "Batch " + std::to_string(k);
    }
    return std::make_shared<const dashboard::PointTable>(data);
}

struct Dashboard {
    dashboard::DashboardDocument document;
    std::shared_ptr<gaugery::clsDashboard> model = std::make_shared<gaugery::clsDashboard>();
};

std::unique_ptr<Dashboard> Build(std::size_t nameBytes) {
    auto built = std::make_unique<Dashboard>();
    built->model->SetTitle("Quality dashboard");
    built->document.intHighestDial = kDials - 1;
    built->document.print.BackgroundColour = 0xFFFFFF;
    built->document.Pareto.blnBarsAreCharts = platform::kTrue;
    auto group = built->model->BusinessObjectives()->Add();
    group->SetName("Plant 1");
    for (int slot = 0; slot < kDials; ++slot) {
        const auto index = static_cast<platform::Integer>(slot);
        const std::string name = slot == 0 ? LongName(nameBytes) : "Line " + std::to_string(slot);
        built->document.InitDial(index, "chart" + std::to_string(slot) + ".kvf", 0);
        built->document.Dial(index).strDialName = name;
        built->document.DialChartData[static_cast<std::size_t>(slot)] = Points(slot);
        auto dial = group->Dials()->Add();
        dial->SetTag(std::to_string(slot));
        dial->SetShortDescription(name);
        dial->SetLCL(10);
        dial->SetUCL(30 + slot);
        dial->SetV(20 + slot);
        dial->SetstrLCLText("10");
        dial->SetstrUCLText(std::to_string(30 + slot));
        dial->SetstrVText(std::to_string(20 + slot));
    }
    return built;
}

bool Draw(View view, Dashboard& built) {
    chart_bench::Pictures pictures;
    if (view == View::kComparator) {
        dashboard::charts::clsComparator chart;
        pictures.SetUp(chart, built.document, *built.model);
        return chart.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;0;1;");
    }
    dashboard::charts::clsParetoDraw chart;
    pictures.SetUp(chart, built.document, *built.model);
    chart.showMessage = [](std::string_view) {};
    return chart.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;0;1;") && chart.Prepared();
}

int RunCase(View view, std::size_t nameBytes, double& seconds) {
    chart_bench::StartApplication("chart_long_name_bench");
    const auto built = Build(nameBytes);
    const auto start = std::chrono::steady_clock::now();
    const bool drawn = Draw(view, *built);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return drawn ? 0 : 3;
}

void DrawWithALongName(benchmark::State& state, View view) {
    const auto nameBytes = static_cast<std::size_t>(state.range(0)) << 20;
    for (auto _ : state) {
        const chart_bench::ChildRun run =
            chart_bench::RunInChild([&](double& seconds) { return RunCase(view, nameBytes, seconds); });
        if (run.peakKb < 0) {
            state.SkipWithError("the drawing failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        state.counters["peak_MB"] = static_cast<double>(run.peakKb) / 1024.0;
        state.counters["name_MB"] = static_cast<double>(state.range(0));
    }
}

void BM_ComparatorLongName(benchmark::State& state) { DrawWithALongName(state, View::kComparator); }
void BM_ParetoLongName(benchmark::State& state) { DrawWithALongName(state, View::kParetoCharts); }

BENCHMARK(BM_ComparatorLongName)->Arg(1)->Arg(50)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ParetoLongName)->Arg(1)->Arg(50)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
