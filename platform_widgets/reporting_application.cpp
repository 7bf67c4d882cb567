/*
 * Runs every event delivery through ReportingRuntimeErrors. Normally it returns
 * QApplication::notify's own result. When a RuntimeError comes out of that call, it goes to the
 * report, if one was given, and notify returns false.
 */
#include "platform_widgets/reporting_application.h"

#include <utility>

#include "platform/runtime/out_of_memory.h"

namespace platform {

ReportingApplication::ReportingApplication(int& argc, char** argv, Report report)
    : QApplication(argc, argv), report_(std::move(report)) {}

bool ReportingApplication::notify(QObject* receiver, QEvent* event) {
    return ReportingRuntimeErrors([&] { return QApplication::notify(receiver, event); },
                                  [this](const RuntimeError& error) {
                                      if (report_) report_(error);
                                      // False is returned as the event's result, whether or not a
                                      // report was set.
                                      return false;
                                  });
}

}  // namespace platform
