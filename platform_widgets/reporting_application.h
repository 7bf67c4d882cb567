#pragma once
// The programs' application object. A runtime error, or a std::bad_alloc as
// the runtime's "Out of memory" (7), out of the reaction to an event (a menu
// command, a button, a timer) is handed to the program's report and the
// program goes on, where it would otherwise leave through the event loop and
// end the program.
#include <QApplication>
#include <functional>

#include "platform/runtime/errors.h"

namespace platform {

class ReportingApplication final : public QApplication {
  public:
    using Report = std::function<void(const RuntimeError&)>;
    ReportingApplication(int& argc, char** argv, Report report);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    Report report_;
};

}  // namespace platform
