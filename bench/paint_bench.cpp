// Drawing a large dashboard: Paint of 300 dials, around the ellipse and in
// tiles, on a full-HD picture box, with every part of the picture: symbols,
// labels from the centre, names fitted round the centre, the key and short
// descriptions. Beside each, the floor: Qt replaying the same paint's
// primitives (recorded through a surface without pixel memory) on an image of
// the same size. The display repaints on every update, so a pass should stay
// close to that floor (aim: at most 1.3 times it round the ellipse).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/paint_bench_support.h"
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

std::shared_ptr<gaugery::clsDashboard> DashboardOnFullHd(bool tiled) {
    StartApplication();
    auto dashboard = paint_bench::LargeDashboard(tiled);
    dashboard->SetPictureBox(std::make_shared<platform::ImageSurface>(1920, 1080));
    dashboard->Paint();  // realises the fonts once
    return dashboard;
}

void PaintLargeDashboard(benchmark::State& state, bool tiled) {
    const auto dashboard = DashboardOnFullHd(tiled);
    for (auto _ : state) dashboard->Paint();
    state.SetItemsProcessed(state.iterations() * 300);
}

void ReplayLargeDashboard(benchmark::State& state, bool tiled) {
    const auto dashboard = DashboardOnFullHd(tiled);
    const QPicture picture = paint_bench::RecordPaint(*dashboard);
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) paint_bench::ReplayPaint(picture, image);
    state.SetItemsProcessed(state.iterations() * 300);
}

void BM_PaintEllipse300(benchmark::State& state) { PaintLargeDashboard(state, false); }
void BM_ReplayEllipse300(benchmark::State& state) { ReplayLargeDashboard(state, false); }
void BM_PaintTiles300(benchmark::State& state) { PaintLargeDashboard(state, true); }
void BM_ReplayTiles300(benchmark::State& state) { ReplayLargeDashboard(state, true); }

BENCHMARK(BM_PaintEllipse300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayEllipse300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTiles300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayTiles300)->Unit(benchmark::kMillisecond);

}  // namespace
