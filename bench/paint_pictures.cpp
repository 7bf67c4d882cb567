// The pictures the drawing makes, written as PNG files (exact pixels) into the
// folder given: the large benchmark dashboards, the drawing tests' dashboards
// with the installed fonts, and the bundled examples as the web page maker
// draws them, each with smooth lines on and off. Run it on two builds and
// compare the folders (scripts/compare_pictures.sh): a change to how the
// drawing works must leave every file the same.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/paint_bench_support.h"
#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/dashboard_file.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/program_objects.h"
#include "gaugery/model/registration.h"
#include "platform/dialogs/message_service.h"
#include "platform/stores/settings.h"
#include "tallyscope/service/read_kv_files.h"
#include "tests/gaugery/render/render_test_support.h"

namespace {

namespace fs = std::filesystem;

// Writes PNG pictures of dashboards at each size in kSizes into the folder given as the only
// argument. Each built dashboard goes through PaintModel, and each bundled example goes through a
// display window in PaintExample. main first sets up offscreen Qt, a private work folder holding a
// copy of the examples and its own settings folder, and the class registrations. It then paints
// everything twice, once with the UseSmoothLines setting at "-1" and once at "0". Files from the
// second pass carry the suffix "_plain", so one folder holds both passes.
struct PictureSize {
    int width;
    int height;
};
// Every dashboard is painted at all four sizes, and SizeName turns each into a file-name part such
// as "640x480".
constexpr PictureSize kSizes[] = {{1920, 1080}, {1024, 768}, {640, 480}, {300, 200}};

void Save(platform::ImageSurface& surface, const fs::path& file) {
    surface.SaveImage(file.string(), "PNG");
}

// A new image surface of exactly this size becomes the picture box before Paint, so no picture
// starts from a previous one's pixels.
void PaintModel(const std::shared_ptr<gaugery::clsDashboard>& model, const fs::path& file,
                PictureSize size) {
    auto box = std::make_shared<platform::ImageSurface>(size.width, size.height);
    model->SetPictureBox(box);
    model->Paint();
    Save(*box, file);
}

std::string SizeName(PictureSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

void PaintBuiltDashboards(const fs::path& out, const std::string& variant) {
    // Each inner list goes to BuildDashboard, and its position in this list becomes the fixture
    // number (1 to 6) in the file name. Reordering the list renames files and breaks comparison
    // between builds.
    const std::vector<std::vector<int>> groupings = {{1}, {3}, {4}, {2, 5}, {7, 7, 7}, {1, 0, 12}};
    for (const PictureSize size : kSizes) {
        for (const bool tiled : {false, true}) {
            const std::string mode = tiled ? "tiles" : "ellipse";
            PaintModel(paint_bench::LargeDashboard(tiled),
                       out / ("large_" + mode + "_" + SizeName(size) + variant + ".png"), size);
            // n restarts for each size and mode, so the fixture numbers match across sizes.
            int n = 0;
            for (const auto& grouping : groupings) {
                auto model = gaugery::render_test::BuildDashboard(grouping);
                model->SetTileMode(tiled);
                PaintModel(model,
                           out / ("fixture" + std::to_string(++n) + "_" + mode + "_" +
                                  SizeName(size) + variant + ".png"),
                           size);
            }
        }
    }
}

void PaintExample(const fs::path& examples, const std::string& name, const fs::path& out,
                  const std::string& variant) {
    dashboard::DashboardDocument document;
    document.InitVars();
    document.dashboardObject = dashboard::display::CreateDashboardObject();
    dashboard::OpenData(document, (examples / (name + ".dsh")).string());
    dashboard::display::frmDisplay window(document);
    window.UpdateDialsFromKelvaneFiles(true, true);
    for (const PictureSize size : kSizes) {
        window.SetPictureSize(size.width, size.height);
        // A size whose refresh returns false writes no file, so the folders of two builds then
        // differ by a missing file.
        if (!window.ShowAndRefreshDashboard(false, false, 1)) continue;
        Save(window.PictureSurface(), out / (name + "_" + SizeName(size) + variant + ".png"));
    }
    window.Unload();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_pictures <output folder>\n");
        return 2;
    }
    // This must be set before QApplication is constructed, because the platform plugin is chosen
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::SetUnattendedRun(true);
    const fs::path out = fs::absolute(argv[1]);
    fs::create_directories(out);
    // The process id in the name keeps concurrent runs apart, and remove_all clears any leftover
    // folder with that name.
    const fs::path work = fs::temp_directory_path() / ("paint_pictures_" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(fs::path(SPC_SOURCE_FOLDER) / "examples", work / "examples",
             fs::copy_options::recursive);
    // Settings go into the work folder, so the SaveSetting calls below leave the user's own
    // settings untouched.
    platform::SetSettingsFolder(work / "settings");
    gaugery::RegisterGaugeryClasses();
    tallyscope::RegisterTallyscopeClasses();
    // "-1" is the first pass and gets an empty suffix, while "0" gets "_plain".
    for (const char* smooth : {"-1", "0"}) {
        platform::SaveSetting("Vedivurev", "Defaults", "UseSmoothLines", smooth);
        const std::string variant = std::string(smooth) == "0" ? "_plain" : "";
        PaintBuiltDashboards(out, variant);
        for (const char* name : {"Example", "Sites"}) {
            PaintExample(work / "examples", name, out, variant);
        }
    }
    fs::remove_all(work);
    return 0;
}
