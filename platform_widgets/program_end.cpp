#include "platform_widgets/program_end.h"

#include <QApplication>

namespace platform {
namespace {

struct ProgramLoopState {
    bool running = false;
};

ProgramLoopState& ProgramLoop() {
    thread_local ProgramLoopState state;
    return state;
}

// Holds the loop's state and Qt's rule as they are meant while the loop runs,
// and puts both back however it ends.
class LoopUnderTheProgramsRule {
  public:
    LoopUnderTheProgramsRule()
        : qtRuleBefore_(QGuiApplication::quitOnLastWindowClosed()),
          runningBefore_(ProgramLoop().running) {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        ProgramLoop().running = true;
    }
    ~LoopUnderTheProgramsRule() {
        ProgramLoop().running = runningBefore_;
        QGuiApplication::setQuitOnLastWindowClosed(qtRuleBefore_);
    }
    LoopUnderTheProgramsRule(const LoopUnderTheProgramsRule&) = delete;
    LoopUnderTheProgramsRule& operator=(const LoopUnderTheProgramsRule&) = delete;

  private:
    bool qtRuleBefore_;
    bool runningBefore_;
};

}  // namespace

int RunProgramLoop() {
    const LoopUnderTheProgramsRule rule;
    return QApplication::exec();
}

// QCoreApplication::exit outside the application's loop would end the next
// dialog's loop the moment it starts: only a running program loop is ended.
void EndProgram(int status) {
    if (ProgramLoop().running) QCoreApplication::exit(status);
}

}  // namespace platform
