// The MicroCharts of the RuvedIvevod view, drawn over 300 dials on a
// 1920 x 1080 picture as every redraw and resize does: each dial's JPEG read,
// fitted and scaled smoothly into its box (and, for comparison, with the
// manual shrink). Aim: under one second a pass.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/display/special_dials.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/runtime/number_text.h"
#include "platform/stores/settings.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDials = 300;
constexpr int kColumns = 20;
constexpr int kCellWidth = 96;
constexpr int kCellHeight = 72;

// A MicroChart as the charting program leaves it: a double-size JPEG with a
// line over a light background.
void WriteMicroChart(const std::string& path, int seed) {
    platform::ImageSurface chart(240, 180);
    chart.SetBackColor(0xF0F0F0);
    chart.SetDrawWidth(3);
    for (int x = 10; x < 230; x += 20) {
        chart.Line(static_cast<platform::Single>(x),
                   static_cast<platform::Single>(90 + (x * seed) % 60 - 30),
                   static_cast<platform::Single>(x + 20),
                   static_cast<platform::Single>(90 + ((x + 20) * seed) % 60 - 30), 0x0000C0);
    }
    chart.SaveImage(path, "JPEG", 90);
}

struct Bench {
    fs::path folder = fs::temp_directory_path() / "display_linked_file_dials_bench";
    dashboard::DashboardDocument document;
    gaugery::clsDashboard model;
    platform::ImageSurface picture{1920, 1080};
    platform::ImageSurface picTemp1{1, 1};
    platform::ImageSurface picTemp2{1, 1};

    Bench() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        platform::SetSettingsFolder(folder / "settings");
        document.InitVars();
        document.strFilePath = (folder / "Many.dsh").string();
        document.DashboardDisplay = dashboard::display_kind::kRuvedIvevod;
        auto group = model.BusinessObjectives()->Add();
        for (int i = 0; i < kDials; ++i) {
            const std::string name = "chart" + std::to_string(i);
            document.AddDial(name + ".kvf", 0);
            WriteMicroChart((folder / (name + "_Thm_Col_Dbl.jpg")).string(), i % 7 + 1);
            auto dial = group->Dials()->Add();
            dial->SetTag(platform::CStr(static_cast<platform::Long>(i)));
        }
    }
    ~Bench() { fs::remove_all(folder); }

    // The library's layout of the dials, which the pass then replaces.
    void PlaceDials() {
        const auto dials = model.BusinessObjectives()->Item(1)->Dials();
        for (int i = 0; i < kDials; ++i) {
            auto dial = dials->Item(i + 1);
            dial->SetX_Position((i % kColumns) * kCellWidth + kCellWidth / 2);
            dial->SetY_Position((i / kColumns) * kCellHeight + kCellHeight / 2);
            dial->SetWidth(80);
            dial->SetHeight(60);
        }
    }

    void Run(benchmark::State& state, bool manualShrink) {
        dashboard::display::SpecialDialsSources sources{document, model, picTemp1, picTemp2};
        sources.blnUseManualShrink = manualShrink;
        for (auto _ : state) {
            state.PauseTiming();
            PlaceDials();
            state.ResumeTiming();
            dashboard::display::DrawSpecialDials(sources, picture, false);
        }
    }
};

void BM_MicroChartsOf300Dials(benchmark::State& state) { Bench().Run(state, false); }
BENCHMARK(BM_MicroChartsOf300Dials)->Unit(benchmark::kMillisecond);

void BM_MicroChartsOf300DialsShrunkManually(benchmark::State& state) { Bench().Run(state, true); }
BENCHMARK(BM_MicroChartsOf300DialsShrunkManually)->Unit(benchmark::kMillisecond);

}  // namespace

// Pictures and fonts need the application object (offscreen: no display).
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    return 0;
}
