#include "dashboard/display/later_features.h"

#include "dashboard/charts/comparator.h"
#include "dashboard/display/display_window.h"
#include "dashboard/core/msg_input_boxes.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"

namespace dashboard::display {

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
    chart.picTemp1 = &drawing.picTemp1;
    chart.picTemp2 = &drawing.picTemp2;
    chart.DrawPictureObject = &drawing.DrawPictureObject;
    chart.blnDrawPictureIsPrinter = false;
    chart.document = &drawing.document;
    chart.model = &drawing.model;
    try {
        return chart.DrawForExternal(drawing.strAdditionalInfo);
    } catch (const platform::RuntimeError&) {
        return false;
    }
}

std::shared_ptr<ParetoChartObject> DrawParetoChart(const ChartViewDrawing&) { return nullptr; }

void DrawOtherProgramLinksDials(frmDisplay&, platform::DrawingSurface&, bool) {}

void ShowToolBox(frmDisplay& display) { display.blnToolBoxCurrentlyVisible = false; }

void HideToolBox(frmDisplay& display, bool) { display.blnToolBoxCurrentlyVisible = false; }

void RefreshToolBox(frmDisplay&) {}

}  // namespace dashboard::display
