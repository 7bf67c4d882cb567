#pragma once
// Runs the programs' own event loop (the one main() runs, under their end
// rule) around a few steps of a test, and tells whether the program ended.
#include <QMetaObject>
#include <QObject>
#include <functional>

#include "platform_widgets/program_end.h"

namespace widgets_test {

// The status a program still running after the steps is ended with.
inline constexpr int kStillRunning = 42;

// Runs the program's loop with `steps` as its first event; a program still
// running after them is ended with kStillRunning at the loop's next turn,
// which a loop the steps ended does not take. Returns the loop's status.
inline int RunProgramLoopWith(const std::function<void()>& steps) {
    // The calls posted to it go with this call: none reaches a later loop.
    QObject turns;
    QMetaObject::invokeMethod(
        &turns,
        [&] {
            steps();
            // Events posted while posted events are delivered wait for the
            // loop's next turn.
            QMetaObject::invokeMethod(
                &turns, [] { platform::EndProgram(kStillRunning); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return platform::RunProgramLoop();
}

}  // namespace widgets_test
