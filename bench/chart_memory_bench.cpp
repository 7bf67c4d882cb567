// Peak memory of the chart views beside the dial view of the same dashboard.
// Each case runs in a child process of its own, which reads every dial's
// chart file through the chart reader and keeps its point table as the
// display's dial update does, then draws its view once on a full-HD picture;
// the case reports the child's peak resident memory (counter peak_MB).
//
// - "Ordinary": 300 chart dials, each its own chart of 32,000 points with
//   short labels of its own, in the dial view and the Pareto view (bars as
//   charts, and 37 symbol categories).
// - "LongLabels": 20 dials over one chart of 32,000 points whose labels are
//   1.6 KB each (about 50 MB of labels), in the dial, Comparator and Pareto
//   views, and the Pareto view with 300 "contains" categories; beside it the
//   dial view of 20 dials over an ordinary chart of the same size.
//
// Aims: every chart view within 1.5 times the dial view of its dashboard,
// and the long-label cases under 500 MB. Measured figures: docs/chart-views.md.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "chart_bench_support.h"
#include "dashboard/charts/comparator.h"
#include "dashboard/charts/pareto.h"
#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/point_table.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/dialogs/message_service.h"
#include "platform/drawing/surface.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"
#include "tallyscope/service/read_kv_files.h"
#include "tests/tallyscope/service/dial_chart_text.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPoints = 32000;
constexpr std::size_t kLongLabel = 1600;

enum class View { kDials, kComparator, kParetoCharts, kParetoSymbols, kParetoContains };

struct Dashboard {
    int dials = 0;
    bool sharedChart = false;  // every dial over one chart file
    bool longLabels = false;
};

constexpr Dashboard kOrdinary{300, false, false};
constexpr Dashboard kLongLabels{20, true, true};
constexpr Dashboard kOrdinaryTwenty{20, true, false};

fs::path Folder() { return fs::temp_directory_path() / "chart_memory_bench"; }

// A label of about 1.6 KB naming one of 300 causes, in mixed case, with
// words the categories do not look for.
std::string LongLabel(int k) {
    std::string label = "Lot " + std::to_string(k) + " Cause " + std::to_string(k % 300) + " ";
    while (label.size() < kLongLabel) label += "inspected on line four by the late shift ";
    label.resize(kLongLabel);
    return label;
}

// An individuals chart of 32,000 values wandering about 20, with labels of
// its own.
std::string ChartFile(int chart, bool longLabels) {
    const std::string name = (longLabels ? "long" : "chart") + std::to_string(chart) + ".kvf";
    const fs::path path = Folder() / name;
    if (fs::exists(path)) return path.string();
    tallyscope::dial_tests::ChartSpec spec;
    for (int k = 0; k < kPoints; ++k) {
        spec.values.push_back(20 + (k >= kPoints / 2 ? 2 : 0) + ((k * 37 + chart) % 17) / 10.0);
        spec.labels.push_back(longLabels ? LongLabel(k)
                                         : "B" + std::to_string(chart) + "-" + std::to_string(k));
    }
    spec.splitStarts = {kPoints / 2};
    std::ofstream(path, std::ios::binary) << tallyscope::dial_tests::ChartText(spec);
    return path.string();
}

struct Loaded {
    dashboard::DashboardDocument document;
    std::shared_ptr<gaugery::clsDashboard> model = std::make_shared<gaugery::clsDashboard>();
};

// The dial update: every chart read, its values given to the model's dial
// and its point table kept (dials over one chart share its labels).
bool Load(const Dashboard& shape, Loaded& loaded) {
    loaded.model->SetTitle("Quality dashboard of all plants");
    loaded.document.intHighestDial = static_cast<platform::Integer>(shape.dials - 1);
    loaded.document.print.BackgroundColour = 0xFFFFFF;
    tallyscope::clsReadKVFiles reader;
    std::shared_ptr<gaugery::clsBusinessObjective> group;
    for (int slot = 0; slot < shape.dials; ++slot) {
        if (slot % 15 == 0) {
            group = loaded.model->BusinessObjectives()->Add();
            group->SetName("Plant " + std::to_string(slot / 15 + 1));
        }
        const std::string file = ChartFile(shape.sharedChart ? 0 : slot, shape.longLabels);
        const auto index = static_cast<platform::Integer>(slot);
        loaded.document.InitDial(index, file, 0);
        loaded.document.Dial(index).strDialName = "Line " + std::to_string(slot) + " scrap";
        tallyscope::DialInfoRequest request;
        request.strFileName = file;
        request.intNumberOfSymbols = 12;
        tallyscope::DialInfo info;
        reader.GetDialInfoForKVFile(request, info);
        if (platform::IsTrue(info.blnError) || !info.vReadDataAndLabels) return false;
        loaded.document.DialChartData[static_cast<std::size_t>(slot)] = dashboard::MakePointTable(
            *info.vReadDataAndLabels, info.intChartCType, loaded.document.DialChartData);
        auto dial = group->Dials()->Add();
        dial->SetTag(std::to_string(slot));
        dial->SetShortDescription("Line " + std::to_string(slot) + " scrap");
        dial->SetLCL(info.sngLCL);
        dial->SetUCL(info.sngUCL);
        dial->SetV(info.sngValueIndicator);
        dial->SetstrLCLText(info.strLCLText);
        dial->SetstrUCLText(info.strUCLText);
        dial->SetstrVText(info.strVText);
    }
    return true;
}

void SetPareto(View view, dashboard::ParetoSettings& pareto) {
    pareto.blnBarsAreCharts = view == View::kParetoCharts ? platform::kTrue : platform::kFalse;
    pareto.blnSumValues = platform::kTrue;
    pareto.lngMakeType = 0;
    pareto.lngCategoryType = view == View::kParetoContains ? 2 : 0;
    pareto.strTypeCode = "nx";
    pareto.intCategoryCount = view == View::kParetoCharts    ? 0
                              : view == View::kParetoSymbols ? 37
                                                             : 300;
    for (int k = 0; k < pareto.intCategoryCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        pareto.strCategoryNames[at] = "Cause " + std::to_string(k);
        pareto.strCategoryReferences[at] = view == View::kParetoSymbols
                                               ? std::to_string(k == 36 ? -1 : k + 1)
                                               : "cause " + std::to_string(k) + " ";
    }
}

bool Draw(View view, Loaded& loaded) {
    if (view == View::kDials) {
        auto picture = std::make_shared<platform::ImageSurface>(1920, 1080);
        loaded.model->SetPictureBox(picture);
        loaded.model->Paint();
        return true;
    }
    chart_bench::Pictures pictures;
    if (view == View::kComparator) {
        dashboard::charts::clsComparator chart;
        pictures.SetUp(chart, loaded.document, *loaded.model);
        return chart.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;0;1;");
    }
    SetPareto(view, loaded.document.Pareto);
    dashboard::charts::clsParetoDraw chart;
    pictures.SetUp(chart, loaded.document, *loaded.model);
    chart.ParetoNumber = loaded.document.Pareto.intCategoryCount;
    chart.showMessage = [](std::string_view) {};
    return chart.DrawForExternal("DrawPicture;v1;0;0;0;0;0;0;0;1;") && chart.Prepared();
}

// The case in a child of its own, from nothing: its peak is its own.
int RunCase(const Dashboard& shape, View view) {
    chart_bench::StartApplication("chart_memory_bench");
    platform::SetTemporaryFolder(Folder() / "tmp");
    platform::SetUnattendedRun(true);
    Loaded loaded;
    if (!Load(shape, loaded)) return 2;
    return Draw(view, loaded) ? 0 : 3;
}

int WriteFiles(const Dashboard& shape) {
    fs::create_directories(Folder() / "tmp");
    for (int chart = 0; chart < (shape.sharedChart ? 1 : shape.dials); ++chart) {
        ChartFile(chart, shape.longLabels);
    }
    return 0;
}

void MeasurePeak(benchmark::State& state, const Dashboard& shape, View view) {
    // Writing the chart files is not part of the view.
    if (chart_bench::PeakOfChild([&] { return WriteFiles(shape); }) < 0) {
        state.SkipWithError("the chart files could not be written");
        return;
    }
    for (auto _ : state) {
        const long peak = chart_bench::PeakOfChild([&] { return RunCase(shape, view); });
        if (peak < 0) {
            state.SkipWithError("the case failed");
            return;
        }
        state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    }
}

const bool kRegistered = [] {
    const struct {
        const char* name;
        Dashboard shape;
        View view;
    } cases[] = {
        {"OrdinaryDials", kOrdinary, View::kDials},
        {"OrdinaryParetoCharts", kOrdinary, View::kParetoCharts},
        {"OrdinaryParetoSymbols", kOrdinary, View::kParetoSymbols},
        {"TwentyOrdinaryDials", kOrdinaryTwenty, View::kDials},
        {"LongLabelDials", kLongLabels, View::kDials},
        {"LongLabelComparator", kLongLabels, View::kComparator},
        {"LongLabelParetoCharts", kLongLabels, View::kParetoCharts},
        {"LongLabelParetoContains", kLongLabels, View::kParetoContains},
    };
    for (const auto& c : cases) {
        benchmark::RegisterBenchmark(c.name, MeasurePeak, c.shape, c.view)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
