#include "dashboard/display/later_features.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "dashboard/charts/comparator.h"
#include "dashboard/charts/pareto.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/core/window_helpers.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/pareto_details_window.h"
#include "dashboard/display/tool_box_state.h"
#include "dashboard/ui/widget_adapters.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"

namespace dashboard::display {
namespace {

using charts::ParetoPosition;

// The positions of a drawn Pareto chart, kept until the next drawing.
class KeptParetoChart final : public ParetoChartObject {
  public:
    explicit KeptParetoChart(const charts::ParetoPositionStore& positions)
        : positions_(positions) {}

  protected:
    ParetoBarPosition BarPosition(Integer position) const override {
        auto at = [&](ParetoPosition what) { return positions_.Get(what, position); };
        ParetoBarPosition bar;
        bar.sngCategoryXCentre = at(ParetoPosition::kCategoryXCentre);
        bar.sngCategoryYCentre = at(ParetoPosition::kCategoryYCentre);
        bar.sngCategoryWidth = at(ParetoPosition::kCategoryWidth);
        bar.sngCategoryHeight = at(ParetoPosition::kCategoryHeight);
        bar.sngNameOfCategoryXCentre = at(ParetoPosition::kNameXCentre);
        bar.sngNameOfCategoryYCentre = at(ParetoPosition::kNameYCentre);
        bar.sngNameOfCategoryWidth = at(ParetoPosition::kNameWidth);
        bar.sngNameOfCategoryHeight = at(ParetoPosition::kNameHeight);
        bar.intPositionCategoryReference = at(ParetoPosition::kCategoryReference);
        return bar;
    }

  private:
    charts::ParetoPositionStore positions_;
};

// The drawing variables both chart views take from the display.
void SetUpChart(charts::clsChartObject& chart, const ChartViewDrawing& drawing) {
    chart.picTemp1 = &drawing.picTemp1;
    chart.picTemp2 = &drawing.picTemp2;
    chart.DrawPictureObject = &drawing.DrawPictureObject;
    chart.blnDrawPictureIsPrinter = drawing.blnDrawPictureIsPrinter;
    chart.PrintBlackWhite = drawing.PrintBlackWhite;
    chart.PrintBold = drawing.PrintBold;
    chart.PrintBoldWidth = drawing.PrintBoldWidth;
    chart.document = &drawing.document;
    chart.model = &drawing.model;
}

}  // namespace

ParetoBarPosition ParetoChartObject::Checked(Integer position) const {
    if (position < 1 || position > kParetoBarPositions) {
        platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
    }
    return BarPosition(position);
}

void NotAvailableYet(std::string_view what) {
    ShowMsgBox(std::string(what) + " is not available in this version of the program yet.",
               platform::message_box::kInformation);
}

bool DrawComparatorChart(const ChartViewDrawing& drawing) {
    charts::clsComparator chart;
    SetUpChart(chart, drawing);
    try {
        return chart.DrawForExternal(drawing.strAdditionalInfo);
    } catch (const platform::RuntimeError&) {
        return false;
    }
}

// A drawing ended by the error rule keeps nothing (no web picture is made
// from it); one with nothing to draw still counts as drawn.
std::shared_ptr<ParetoChartObject> DrawParetoChart(const ChartViewDrawing& drawing) {
    charts::clsParetoDraw chart;
    SetUpChart(chart, drawing);
    chart.ParetoNumber = drawing.document.Pareto.intCategoryCount;
    try {
        if (!chart.DrawForExternal(drawing.strAdditionalInfo)) return nullptr;
    } catch (const platform::RuntimeError&) {
        return nullptr;
    }
    return std::make_shared<KeptParetoChart>(chart.Positions());
}

std::shared_ptr<charts::clsChartObject> MakeChartViewObject(const ChartViewDrawing& drawing,
                                                            Long displayType) {
    std::shared_ptr<charts::clsChartObject> chart;
    if (displayType == display_kind::kComparator) {
        chart = std::make_shared<charts::clsComparator>();
    } else {
        auto pareto = std::make_shared<charts::clsParetoDraw>();
        pareto->ParetoNumber = drawing.document.Pareto.intCategoryCount;
        chart = pareto;
    }
    SetUpChart(*chart, drawing);
    return chart;
}

// --- The Pareto tool box ------------------------------------------------------------

namespace {

// The check box follows the tool box without its own reaction running.
void SetToolBoxCheckBox(frmDisplay& display, bool ticked) {
    const QSignalBlocker setting(display.ToolBoxCheckBox());
    display.ToolBoxCheckBox()->setChecked(ticked);
}

// At its saved place when one is stored; else flush with the display's right
// edge, just below its title bar and menu.
void PlaceToolBox(frmDisplay& display, frmParetoDetails& tool) {
    ui::QtPlacedWindow placed(tool, std::string(frmParetoDetails::kWindowName));
    const std::string section = WindowSection(placed, {});
    SettingKey state = settings::InSection(settings::kWindowState, section);
    state.defaultValue = {};
    if (platform::ParseNumber(ReadSetting(state))) {
        RestoreWindowPosition(placed, window_state::kNormal);
        return;
    }
    tool.adjustSize();
    const QRect outer = display.frameGeometry();
    const int top = display.mapToGlobal(QPoint(0, display.MenuBar()->geometry().bottom() + 1)).y();
    tool.move(outer.right() + 1 - tool.frameGeometry().width(), top);
}

ActiveWindowAnswer AskQtForTheActiveWindow() {
    return {QApplication::activeWindow(),
            QGuiApplication::applicationState() == Qt::ApplicationActive};
}

}  // namespace

ToolBoxState::ToolBoxState(frmDisplay& display)
    : timToolBox(new QTimer(&display)), activeWindow(AskQtForTheActiveWindow) {
    timToolBox->setInterval(100);
    QObject::connect(timToolBox, &QTimer::timeout, &display,
                     [&display] { timToolBox_Timer(display); });
}

void ShowToolBox(frmDisplay& display) {
    ToolBoxState& state = display.ToolBox();
    display.blnToolBoxCurrentlyVisible = true;
    const bool created = !state.frmToolBox;
    if (created) state.frmToolBox = new frmParetoDetails(display);
    state.frmToolBox->show();
    // Placed once shown, when the window system knows its frame.
    if (created) PlaceToolBox(display, *state.frmToolBox);
    state.frmToolBox->raise();
    state.frmToolBox->activateWindow();
    if (ReadIntegerSetting(settings::kToolBoxTimerIgnored) == 0) state.timToolBox->start();
    SetToolBoxCheckBox(display, true);
}

// The tool box's own closing calls this with `blnDoNotCallUnload` (it is
// going already); the second, nested call finds the work done.
void HideToolBox(frmDisplay& display, bool blnDoNotCallUnload) {
    ToolBoxState& state = display.ToolBox();
    state.timToolBox->stop();
    if (display.blnToolBoxCurrentlyVisible && !blnDoNotCallUnload && state.frmToolBox) {
        state.frmToolBox->close();
    }
    state.frmToolBox = nullptr;
    display.blnToolBoxCurrentlyVisible = false;
    SetToolBoxCheckBox(display, false);
}

void RefreshToolBox(frmDisplay& display) {
    if (display.ToolBox().frmToolBox) display.ToolBox().frmToolBox->SetDisplay();
}

// No active window while the program is still the active application is a
// moment between two of its own windows: nothing to do.
void timToolBox_Timer(frmDisplay& display) {
    ToolBoxState& state = display.ToolBox();
    if (!display.blnToolBoxCurrentlyVisible) {
        state.timToolBox->stop();
        return;
    }
    const ActiveWindowAnswer active = state.activeWindow();
    if (!active.window && active.applicationActive) return;
    if (active.window == &display || (active.window && active.window == state.frmToolBox)) return;
    HideToolBox(display, false);
}

}  // namespace dashboard::display
