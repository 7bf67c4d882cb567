// Drawing a large dashboard: Paint of 300 dials, around the ellipse and in
// tiles, on a full-HD picture box, with every part of the picture: symbols,
// labels from the centre, names fitted round the centre, the key and short
// descriptions. The display repaints on every update, so a pass should stay
// well under a tenth of a second.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "gaugery/model/dashboard.h"
#include "platform/drawing/surface.h"
#include "platform/stores/settings.h"

namespace {

// Fonts need the application object; the settings come from an empty folder
// of their own, so the defaults apply.
void StartApplication() {
    static int argc = 1;
    static char name[] = "paint_bench";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QGuiApplication> app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const auto folder = std::filesystem::temp_directory_path() / "paint_bench_settings";
        std::filesystem::create_directories(folder);
        platform::SetSettingsFolder(folder);
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

// 20 groups of 15 dials with values on and off the scale, signals and targets.
std::shared_ptr<gaugery::clsDashboard> LargeDashboard(bool tiled) {
    auto dashboard = std::make_shared<gaugery::clsDashboard>();
    dashboard->SetTitle("Quality dashboard of all plants");
    dashboard->SetCentralText("All plants");
    dashboard->SetTileMode(tiled);
    dashboard->SetMinDialValueFontSize(6);
    for (int g = 0; g < 20; ++g) {
        auto group = dashboard->BusinessObjectives()->Add();
        group->SetName("Plant " + std::to_string(g + 1));
        group->SetColour(0x101010 * (g % 8));
        for (int d = 0; d < 15; ++d) {
            auto dial = group->Dials()->Add();
            dial->SetLCL(10);
            dial->SetUCL(20);
            dial->SetV(5 + (d * 7 + g) % 30);
            dial->SetstrLCLText("10");
            dial->SetstrUCLText("20");
            dial->SetstrVText(std::to_string(5 + (d * 7 + g) % 30));
            dial->SetDescription("Line " + std::to_string(d + 1));
            dial->SetSignificant(static_cast<gaugery::Integer>(d % 3 - 1));
            dial->SetReversed(d % 5 == 0);
            dial->SetShortDescription("Plant " + std::to_string(g + 1) + " line " +
                                      std::to_string(d + 1));
            if (d % 10 == 9) {
                dial->SetShortDescriptionPositionMode(
                    gaugery::ShortDescriptionPositionModes::AboveBelowDial);
            }
            for (gaugery::Integer i = 1; i <= dial->IndicatorCount(); ++i) {
                dial->Indicator(i)->SetValue(static_cast<gaugery::Integer>((d + g + i) % 12 - 5));
            }
            if (d % 4 == 0) {
                auto target = dial->Targets()->Add();
                target->SetDescription("Centre Line");
                target->SetValue(15);
            }
        }
    }
    return dashboard;
}

void PaintLargeDashboard(benchmark::State& state, bool tiled) {
    StartApplication();
    auto dashboard = LargeDashboard(tiled);
    auto box = std::make_shared<platform::ImageSurface>(1920, 1080);
    dashboard->SetPictureBox(box);
    dashboard->Paint();  // realises the fonts once
    for (auto _ : state) dashboard->Paint();
    state.SetItemsProcessed(state.iterations() * 300);
}

void BM_PaintEllipse300(benchmark::State& state) { PaintLargeDashboard(state, false); }
void BM_PaintTiles300(benchmark::State& state) { PaintLargeDashboard(state, true); }

BENCHMARK(BM_PaintEllipse300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTiles300)->Unit(benchmark::kMillisecond);

}  // namespace
