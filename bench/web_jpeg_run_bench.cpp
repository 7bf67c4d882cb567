// Whole "/jpeg " runs of the main program, as a scheduler starts them: the
// bundled example, and a generated dashboard of 300 dials over individuals
// charts of 1,000 points. Beside them the floor, a bare offscreen Qt program
// that starts and measures its first text. Aims: the example at most 3.5
// times the floor, the 300 dials at most 10 times, the 300-dial run's peak
// memory at most 60 MB (the "peak_MB" counter, the largest child so far).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QProcess>
#include <filesystem>
#include <fstream>
#include <string>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/dashboard_file.h"
#include "platform/dialogs/message_service.h"
#include "platform/stores/settings.h"
#include "tests/tallyscope/service/dial_chart_text.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGroups = 20;
constexpr int kDialsPerGroup = 15;
constexpr int kPoints = 1000;

fs::path WorkFolder() { return fs::temp_directory_path() / "web_jpeg_run_bench"; }

fs::path BinFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// An individuals chart with its values wandering about 20, a step half-way.
std::string BenchChart(int seed) {
    tallyscope::dial_tests::ChartSpec spec;
    for (int k = 0; k < kPoints; ++k) {
        const int wobble = (k * 37 + seed * 11) % 17;
        spec.values.push_back(20 + (k >= kPoints / 2 ? 2 : 0) + wobble / 10.0);
    }
    spec.splitStarts = {kPoints / 2};
    return tallyscope::dial_tests::ChartText(spec);
}

// 20 groups of 15 dials, each over a chart file of its own.
fs::path WriteLargeDashboard(const fs::path& folder) {
    fs::create_directories(folder);
    dashboard::DashboardDocument document;
    document.InitVars();
    document.strTitle = "Quality dashboard of all plants";
    document.intHighestGroup = kGroups - 1;
    for (int g = 0; g < kGroups; ++g) {
        const auto group = static_cast<platform::Integer>(g);
        document.InitGroup(group);
        document.Group(group).strName = "Plant " + std::to_string(g + 1);
        for (int d = 0; d < kDialsPerGroup; ++d) {
            const std::string file = "chart" + std::to_string(g * kDialsPerGroup + d) + ".kvf";
            std::ofstream(folder / file, std::ios::binary) << BenchChart(g * kDialsPerGroup + d);
            document.AddDial(file, group);
        }
    }
    document.strFilePath = (folder / "Large.dsh").string();
    if (!dashboard::SaveData(document, "")) throw std::runtime_error("dashboard not saved");
    return folder / "Large.dsh";
}

struct Dashboards {
    fs::path example;
    fs::path large;
};

const Dashboards& Prepared() {
    static const Dashboards dashboards = [] {
        const fs::path work = WorkFolder();
        fs::remove_all(work);
        fs::create_directories(work / "settings");
        platform::SetSettingsFolder(work / "settings");
        platform::SetUnattendedRun(true);
        fs::copy(fs::path(SPC_SOURCE_FOLDER) / "examples", work / "example",
                 fs::copy_options::recursive);
        return Dashboards{work / "example" / "Example.dsh", WriteLargeDashboard(work / "large")};
    }();
    return dashboards;
}

// Runs a program of the build offscreen with a home of its own, to its end.
bool RunProgram(const std::string& program, const QStringList& arguments, const fs::path& folder) {
    const fs::path home = WorkFolder() / "home";
    const fs::path runtime = WorkFolder() / "runtime";
    fs::create_directories(home);
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(folder.string()));
    process.start(QString::fromStdString((BinFolder() / program).string()), arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RunJpeg(benchmark::State& state, const fs::path& dashboard) {
    const QStringList arguments{QString::fromStdString("/jpeg \"" + dashboard.string() + "\"")};
    for (auto _ : state) {
        if (!RunProgram("vedivurev", arguments, dashboard.parent_path())) {
            state.SkipWithError("the run failed");
            return;
        }
    }
    ReportPeakMemory(state);
}

void BM_BareQtStart(benchmark::State& state) {
    for (auto _ : state) {
        if (!RunProgram("bare_qt_start", {}, WorkFolder())) {
            state.SkipWithError("the bare start failed");
            return;
        }
    }
}

void BM_JpegRunOfTheExample(benchmark::State& state) { RunJpeg(state, Prepared().example); }
void BM_JpegRunOf300Dials(benchmark::State& state) { RunJpeg(state, Prepared().large); }

BENCHMARK(BM_BareQtStart)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JpegRunOfTheExample)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JpegRunOf300Dials)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
