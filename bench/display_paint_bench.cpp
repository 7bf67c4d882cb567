// The bundled example's paint as the web page maker's hidden display draws it
// on a full-HD picture, beside the floor: Qt replaying the same paint's
// primitives on an image of the same size. Aim: at most 4 times the replay.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/paint_bench_support.h"
#include "bench/offscreen_widgets_main.h"
#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/dashboard_file.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/program_objects.h"
#include "gaugery/model/registration.h"
#include "platform/stores/settings.h"
#include "tallyscope/service/read_kv_files.h"

namespace {

namespace fs = std::filesystem;

// The example opened and its dials read, drawn once on a full-HD picture.
class PaintedExample {
  public:
    PaintedExample() {
        const fs::path work = fs::temp_directory_path() / "display_paint_bench";
        fs::remove_all(work);
        fs::create_directories(work);
        platform::SetSettingsFolder(work / "settings");
        fs::copy(fs::path(SPC_SOURCE_FOLDER) / "examples", work / "example",
                 fs::copy_options::recursive);
        gaugery::RegisterGaugeryClasses();
        tallyscope::RegisterTallyscopeClasses();
        document_.InitVars();
        document_.dashboardObject = dashboard::display::CreateDashboardObject();
        dashboard::OpenData(document_, (work / "example" / "Example.dsh").string());
        window_ = std::make_unique<dashboard::display::frmDisplay>(document_);
        window_->UpdateDialsFromKelvaneFiles(true, true);
        window_->SetPictureSize(1920, 1080);
        window_->ShowAndRefreshDashboard(false, false, 1);
    }
    gaugery::clsDashboard& Model() { return *window_->DrawingModel(); }

  private:
    dashboard::DashboardDocument document_;
    std::unique_ptr<dashboard::display::frmDisplay> window_;
};

PaintedExample& Example() {
    static PaintedExample example;
    return example;
}

void BM_PaintExample(benchmark::State& state) {
    gaugery::clsDashboard& model = Example().Model();
    for (auto _ : state) model.Paint();
}

void BM_ReplayExample(benchmark::State& state) {
    gaugery::clsDashboard& model = Example().Model();
    const QPicture picture = paint_bench::RecordPaint(model);
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) paint_bench::ReplayPaint(picture, image);
}

BENCHMARK(BM_PaintExample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayExample)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunBenchmarksWithOffscreenWidgets(argc, argv); }
