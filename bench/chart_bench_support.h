#pragma once
// What the chart view benchmarks share: the application object fonts need
// (settings from an empty folder of the benchmark's own, so the defaults
// apply) and a chart set up to draw a full-HD picture.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "dashboard/charts/chart_object.h"
#include "platform/drawing/surface.h"
#include "platform/stores/settings.h"

namespace chart_bench {

inline void StartApplication(const char* benchName) {
    static int argc = 1;
    static std::string name = benchName;
    static char* argv[] = {name.data(), nullptr};
    static const std::unique_ptr<QGuiApplication> app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const auto folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(folder);
        platform::SetSettingsFolder(folder);
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

// The picture and work pictures a drawing goes to.
struct Pictures {
    platform::ImageSurface picture{1920, 1080};
    platform::ImageSurface temp1{1, 1};
    platform::ImageSurface temp2{1, 1};

    void SetUp(dashboard::charts::clsChartObject& chart, const dashboard::DashboardDocument& document,
               gaugery::clsDashboard& model) {
        picture.Cls();
        chart.DrawPictureObject = &picture;
        chart.picTemp1 = &temp1;
        chart.picTemp2 = &temp2;
        chart.document = &document;
        chart.model = &model;
    }
};

// What a case run in a child process of its own gave: its peak resident
// memory in KB (-1 when it failed) and the seconds of the part it timed.
struct ChildRun {
    long peakKb = -1;
    double seconds = 0;
};

// Runs `work(seconds)` in a child process (the benchmark's own process stays
// small, so a child starts from nothing and its peak is its own); `work`
// returns 0 when it succeeded and may put the seconds of what it timed into
// its argument.
template <typename Work>
ChildRun RunInChild(Work work) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        double seconds = 0;
        const int status = work(seconds);
        const bool told = write(channel[1], &seconds, sizeof seconds) == sizeof seconds;
        _exit(told ? status : 4);
    }
    close(channel[1]);
    ChildRun run;
    if (child < 0 || read(channel[0], &run.seconds, sizeof run.seconds) != sizeof run.seconds) {
        run.seconds = 0;
    }
    close(channel[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return {};
    }
    run.peakKb = usage.ru_maxrss;
    return run;
}

// The peak of `work()` run in a child, in KB; -1 when it failed.
template <typename Work>
long PeakOfChild(Work work) {
    return RunInChild([&](double&) { return work(); }).peakKb;
}

}  // namespace chart_bench
