// Batchweave's run over 50 dashboards: with the stand-in main program that
// ends at once (Batchweave's own cost per dashboard: search, handshake,
// start, wait), and with the real main program beside 50 direct "/jpeg" runs
// of it (the difference is Batchweave's cost on top of the main program's
// run). Aim: under 30 ms per dashboard beyond the main program's run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "batchweave/logic/make_web_pages.h"
#include "platform/dialogs/message_service.h"
#include "platform/services/process.h"
#include "platform/stores/registry_store.h"

namespace {

namespace fs = std::filesystem;
constexpr int kDashboards = 50;

// Fixed at the first call: the runs point TMPDIR inside it.
const fs::path& WorkFolder() {
    static const fs::path folder = fs::temp_directory_path() / "batchweave_run_bench";
    return folder;
}

fs::path Sibling(const char* program) {
    return fs::path(QCoreApplication::applicationDirPath().toStdString()) / program;
}

// Settings, registry and temporary files of this run and of every program
// it starts in one fresh folder.
void IsolateRun() {
    fs::remove_all(WorkFolder());
    fs::create_directories(WorkFolder() / "tmp");
    setenv("XDG_CONFIG_HOME", (WorkFolder() / "config").c_str(), 1);
    setenv("SPC_REGISTRY_FILE", (WorkFolder() / "registry.store").c_str(), 1);
    setenv("TMPDIR", (WorkFolder() / "tmp").c_str(), 1);
}

void UseMainProgram(const char* program) {
    platform::RegisterFileAssociation(".dsh", "Dashboard_Dsh_Identify",
                                      platform::OpenCommandFor(Sibling(program).string()));
}

// 50 copies of the example dashboard beside its chart files.
fs::path ExampleCopies() {
    const fs::path folder = WorkFolder() / "examples";
    fs::copy(fs::path(SPC_SOURCE_FOLDER) / "examples", folder,
             fs::copy_options::recursive);
    for (int i = 1; i <= kDashboards; ++i) {
        fs::copy_file(folder / "Example.dsh", folder / ("Copy" + std::to_string(i) + ".dsh"));
    }
    fs::remove(folder / "Example.dsh");
    fs::remove(folder / "Sites.dsh");
    return folder;
}

void PerDashboard(benchmark::State& state) {
    state.counters["per_dashboard"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kDashboards,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 50 "/jpeg" runs of `program` on the copies in `folder`, each waited for.
void DirectRuns(benchmark::State& state, const std::string& program, const fs::path& folder) {
    for (auto _ : state) {
        for (int i = 1; i <= kDashboards; ++i) {
            const std::string dashboard = (folder / ("Copy" + std::to_string(i) + ".dsh")).string();
            const platform::ProgramStart start = platform::StartChildProgram(
                program, {"/jpeg", dashboard}, platform::WindowState::kMinimizedNoFocus);
            if (!platform::WaitForChild(start.processId).Succeeded()) {
                state.SkipWithError("a direct run failed");
            }
        }
    }
    PerDashboard(state);
}

int RunBatchweave(const fs::path& folder) {
    batchweave::MakeRequest request;
    request.folder = folder.string();
    batchweave::BuilderView noWindow;
    return batchweave::MakeWebPages(request, noWindow);
}

void BM_BatchweaveWithAStandInThatEndsAtOnce(benchmark::State& state) {
    IsolateRun();
    UseMainProgram("fake_vedivurev");
    setenv("SPC_FAKE_ENDING", "at-once", 1);
    const fs::path folder = WorkFolder() / "dashboards";
    fs::create_directories(folder);
    for (int i = 1; i <= kDashboards; ++i) {
        std::ofstream(folder / ("d" + std::to_string(i) + ".dsh")) << "dashboard";
    }
    for (auto _ : state) {
        if (RunBatchweave(folder) != batchweave::exit_status::kAllMade) {
            state.SkipWithError("a dashboard was not made");
        }
    }
    PerDashboard(state);
    unsetenv("SPC_FAKE_ENDING");
}
BENCHMARK(BM_BatchweaveWithAStandInThatEndsAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same stand-in started 50 times directly: its own start-up (loading
// its libraries) is not Batchweave's cost.
void BM_DirectRunsOfTheStandIn(benchmark::State& state) {
    IsolateRun();
    setenv("SPC_FAKE_ENDING", "at-once", 1);
    DirectRuns(state, Sibling("fake_vedivurev").string(), WorkFolder() / "none");
    unsetenv("SPC_FAKE_ENDING");
}
BENCHMARK(BM_DirectRunsOfTheStandIn)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BatchweaveWithTheMainProgram(benchmark::State& state) {
    IsolateRun();
    UseMainProgram("vedivurev");
    const fs::path folder = ExampleCopies();
    for (auto _ : state) {
        if (RunBatchweave(folder) != batchweave::exit_status::kAllMade) {
            state.SkipWithError("a dashboard was not made");
        }
    }
    PerDashboard(state);
}
BENCHMARK(BM_BatchweaveWithTheMainProgram)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_DirectJpegRunsOfTheMainProgram(benchmark::State& state) {
    IsolateRun();
    DirectRuns(state, Sibling("vedivurev").string(), ExampleCopies());
}
BENCHMARK(BM_DirectJpegRunsOfTheMainProgram)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    platform::SetUnattendedRun(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(WorkFolder());
    return 0;
}
