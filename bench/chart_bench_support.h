#pragma once
// What the chart view benchmarks share: the application object fonts need
// (settings from an empty folder of the benchmark's own, so the defaults
// apply) and a chart set up to draw a full-HD picture.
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

}  // namespace chart_bench
