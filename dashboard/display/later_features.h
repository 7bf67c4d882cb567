#pragma once
// What the display window calls of features that come later: the Comparator
// and Pareto views, the picture and file-icon extras, the Update menu and the
// Pareto tool box. Each entry point is here so that the window's code already
// calls it; until its feature arrives it does nothing.
#include <memory>
#include <string>

#include "dashboard/core/dashboard_document.h"
#include "platform/drawing/surface.h"

namespace gaugery {
class clsDashboard;
}

namespace dashboard::display {

class frmDisplay;

// What a chart view draws with: the display's surface and scratch surfaces,
// the model just built, and the drawing information string.
struct ChartViewDrawing {
    platform::DrawingSurface& DrawPictureObject;
    platform::ImageSurface& picTemp1;
    platform::ImageSurface& picTemp2;
    const DashboardDocument& document;
    gaugery::clsDashboard& model;
    std::string strAdditionalInfo;
};

// The Pareto chart kept from the last drawing for hit tests and image maps.
// Each position accessor takes the bar position, 1 (the leftmost bar) to
// 300, and raises error 9 for any other; values are in the picture's pixels.
class ParetoChartObject {
  public:
    virtual ~ParetoChartObject() = default;
    virtual platform::Single sngCategoryXCentre(platform::Integer index) const = 0;
    virtual platform::Single sngCategoryYCentre(platform::Integer index) const = 0;
    virtual platform::Single sngCategoryWidth(platform::Integer index) const = 0;
    virtual platform::Single sngCategoryHeight(platform::Integer index) const = 0;
    virtual platform::Single sngNameOfCategoryXCentre(platform::Integer index) const = 0;
    virtual platform::Single sngNameOfCategoryYCentre(platform::Integer index) const = 0;
    virtual platform::Single sngNameOfCategoryWidth(platform::Integer index) const = 0;
    virtual platform::Single sngNameOfCategoryHeight(platform::Integer index) const = 0;
    virtual platform::Single intPositionCategoryReference(platform::Integer index) const = 0;
};

// The Comparator view, drawn by a new chart object each time; false when it
// could not be drawn or its drawing was ended by errors (no web picture is
// made from it then).
bool DrawComparatorChart(const ChartViewDrawing& drawing);
// The Pareto view; the chart object to keep, nullptr when nothing was drawn.
std::shared_ptr<ParetoChartObject> DrawParetoChart(const ChartViewDrawing& drawing);

// File icons, picture dials and MicroCharts drawn over the dials.
void DrawOtherProgramLinksDials(frmDisplay& display, platform::DrawingSurface& surface,
                                bool blnForPrinter);

// The Update menu's Update Dials Now, also started by a repaint when the
// setting asks for it.
void mnuUpdateNow_Click(frmDisplay& display);

// The Pareto tool box.
void ShowToolBox(frmDisplay& display);
void HideToolBox(frmDisplay& display, bool blnDoNotCallUnload);
void RefreshToolBox(frmDisplay& display);

}  // namespace dashboard::display
