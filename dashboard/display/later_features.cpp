#include "dashboard/display/later_features.h"

#include "dashboard/display/display_window.h"

namespace dashboard::display {

bool DrawComparatorChart(const ChartViewDrawing&) { return false; }

std::shared_ptr<ParetoChartObject> DrawParetoChart(const ChartViewDrawing&) { return nullptr; }

void DrawOtherProgramLinksDials(frmDisplay&, platform::DrawingSurface&, bool) {}

void mnuUpdateNow_Click(frmDisplay&) {}

void ShowToolBox(frmDisplay& display) { display.blnToolBoxCurrentlyVisible = false; }

void HideToolBox(frmDisplay& display, bool) { display.blnToolBoxCurrentlyVisible = false; }

void RefreshToolBox(frmDisplay&) {}

}  // namespace dashboard::display
