#pragma once
// The main function of the benchmarks that open windows: an application
// object on the offscreen platform, unattended (message boxes answer by
// themselves), then the registered benchmarks.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "platform/dialogs/message_service.h"

namespace bench_support {

inline int RunBenchmarksWithOffscreenWidgets(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::SetUnattendedRun(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support
