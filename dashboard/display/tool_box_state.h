#pragma once
// The display's side of the Pareto tool box: the window while it exists, the
// auto-hide timer, and how the timer asks which window is active.
#include <QPointer>
#include <functional>

class QTimer;
class QWidget;

namespace dashboard::display {

class frmDisplay;
class frmParetoDetails;

struct ActiveWindowAnswer {
    QWidget* window = nullptr;       // the program's active window, if any
    bool applicationActive = false;  // the program is still the active application
};

class ToolBoxState {
  public:
    // The auto-hide timer (100 ms, stopped) on the display.
    explicit ToolBoxState(frmDisplay& display);

    QPointer<frmParetoDetails> frmToolBox;
    QTimer* timToolBox = nullptr;
    // Qt's answer; tests put their own.
    std::function<ActiveWindowAnswer()> activeWindow;
};

// One tick of the auto-hide timer: the tool box goes away once a window
// other than the display and the tool box is active.
void timToolBox_Timer(frmDisplay& display);

}  // namespace dashboard::display
