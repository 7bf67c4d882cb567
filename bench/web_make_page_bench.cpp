// The example dashboard's web page set at three image sizes, drawn through a
// hidden display window. Aim: well under a second per set.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/offscreen_widgets_main.h"
#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/dashboard_file.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/display/program_objects.h"
#include "dashboard/web/display_canvas.h"
#include "gaugery/model/registration.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"
#include "tallyscope/service/read_kv_files.h"

namespace {

namespace fs = std::filesystem;

// Times MakeWebPageViaHiddenDisplay on a private copy of the bundled example. ExampleCopy
// recreates a temp folder and points the settings folder inside it, and UseThreeSizes then writes
// the image-size settings there. Because that folder must be set first, the order of these two
// calls matters. The document is opened once, and only page making runs inside the timed loop.
fs::path ExampleCopy() {
    const fs::path work = fs::temp_directory_path() / "web_make_page_bench";
    fs::remove_all(work);
    fs::create_directories(work);
    platform::SetSettingsFolder(work / "settings");
    fs::copy(fs::path(SPC_SOURCE_FOLDER) / "examples", work / "example",
             fs::copy_options::recursive);
    return work / "example";
}

// Writes three tab-separated dimension entries, Dimensions0 to Dimensions2, which give the three
// image sizes of each page set.
void UseThreeSizes() {
    using namespace dashboard;
    SaveSetting(settings::kUseScreenResolution, "0");
    SaveSetting(settings::kDimensionsDefaultIndex, "1");
    SaveSetting(settings::kUpdateDialsFirst, "0");
    platform::SaveSetting("Kelvane", "Jpeg", "Dimensions0", "800\t600\t600\t450");
    platform::SaveSetting("Kelvane", "Jpeg", "Dimensions1", "1024\t768\t800\t600");
    platform::SaveSetting("Kelvane", "Jpeg", "Dimensions2", "1280\t1024\t1000\t750");
}

void BM_MakeWebPageOfTheExample(benchmark::State& state) {
    const fs::path folder = ExampleCopy();
    UseThreeSizes();
    gaugery::RegisterGaugeryClasses();
    tallyscope::RegisterTallyscopeClasses();
    dashboard::DashboardDocument document;
    document.InitVars();
    document.dashboardObject = dashboard::display::CreateDashboardObject();
    dashboard::OpenData(document, (folder / "Example.dsh").string());
    // Class registration and opening the document happen before this loop, so each iteration times
    // one page-set build alone.
    for (auto _ : state) {
        benchmark::DoNotOptimize(dashboard::web::MakeWebPageViaHiddenDisplay(document));
    }
    // Removing the parent folder also removes the settings folder made in ExampleCopy.
    fs::remove_all(folder.parent_path());
}
BENCHMARK(BM_MakeWebPageOfTheExample)->Unit(benchmark::kMillisecond);

}  // namespace

// The shared helper runs the registered benchmarks with offscreen widgets, which the hidden
// display window needs.
int main(int argc, char** argv) { return bench_support::RunBenchmarksWithOffscreenWidgets(argc, argv); }
