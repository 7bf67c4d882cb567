// Drawing a large dashboard: Paint of 300 dials, around the ellipse and in
// tiles, on a full-HD picture box, with every part of the picture: symbols,
// labels from the centre, names fitted round the centre, the key and short
// descriptions. Beside each, the floor: Qt replaying the same paint's
// primitives (recorded through a surface without pixel memory) on an image of
// the same size. The display repaints on every update, so a pass should stay
// close to that floor (aim: at most 1.3 times it round the ellipse).
//
// A damaged or hostile file's 50 MB title: every text is measured and drawn
// as its first 64K characters, so the paint takes about as long as one of an
// ordinary dashboard; its time and the process's peak memory are reported
// (it runs first, so the peak is its own and the title's).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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

// The process's peak resident memory so far, in MB.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_PaintFiftyMegabyteTitle(benchmark::State& state) {
    constexpr std::size_t kTitleBytes = 50u << 20;
    StartApplication();
    auto dashboard = paint_bench::LargeDashboard(false);
    std::string title;
    title.reserve(kTitleBytes);
    while (title.size() < kTitleBytes) title += "Quality of all plants, all lines and all shifts ";
    title.resize(kTitleBytes);
    dashboard->SetTitle(std::move(title));
    dashboard->SetPictureBox(std::make_shared<platform::ImageSurface>(1920, 1080));
    for (auto _ : state) dashboard->Paint();
    state.counters["title_MB"] = static_cast<double>(kTitleBytes) / (1 << 20);
    state.counters["peak_MB"] = PeakMegabytes();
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

BENCHMARK(BM_PaintFiftyMegabyteTitle)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PaintEllipse300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayEllipse300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTiles300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayTiles300)->Unit(benchmark::kMillisecond);

}  // namespace
