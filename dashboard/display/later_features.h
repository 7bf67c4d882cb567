#pragma once
// What the display window calls of features that come later: the Comparator
// and Pareto views, the picture and file-icon extras, the Update menu and the
// Pareto tool box. Each entry point is here so that the window's code already
// calls it; until its feature arrives it does nothing.
#include <memory>
#include <string>
#include <string_view>

#include "dashboard/core/dashboard_document.h"
#include "platform/drawing/surface.h"

namespace gaugery {
class clsDashboard;
}
namespace dashboard::charts {
class clsChartObject;
}

namespace dashboard::display {

class frmDisplay;

// What a chart view draws with: the display's surface (or the program's
// printer) and scratch surfaces, the model just built, the drawing
// information string and, on a printer, its bold and black-and-white choices.
struct ChartViewDrawing {
    platform::DrawingSurface& DrawPictureObject;
    platform::ImageSurface& picTemp1;
    platform::ImageSurface& picTemp2;
    const DashboardDocument& document;
    gaugery::clsDashboard& model;
    std::string strAdditionalInfo;
    bool blnDrawPictureIsPrinter = false;
    bool PrintBlackWhite = false;
    bool PrintBold = false;
    Integer PrintBoldWidth = 0;
};

// The positions a Pareto chart keeps per bar position (1 to 300), in pixels
// of the drawn chart: the bar, its category name's box, and the number (from
// 1) of the category drawn there.
#define PARETO_BAR_POSITION_FIELDS(X) \
    X(sngCategoryXCentre)             \
    X(sngCategoryYCentre)             \
    X(sngCategoryWidth)               \
    X(sngCategoryHeight)              \
    X(sngNameOfCategoryXCentre)       \
    X(sngNameOfCategoryYCentre)       \
    X(sngNameOfCategoryWidth)         \
    X(sngNameOfCategoryHeight)        \
    X(intPositionCategoryReference)

struct ParetoBarPosition {
#define PARETO_BAR_FIELD(name) Single name = 0;
    PARETO_BAR_POSITION_FIELDS(PARETO_BAR_FIELD)
#undef PARETO_BAR_FIELD
};

inline constexpr Integer kParetoBarPositions = 300;

// The Pareto chart kept from the last drawing for hit tests and image maps.
// Each position accessor raises error 9 outside 1 to 300.
class ParetoChartObject {
  public:
    virtual ~ParetoChartObject() = default;

#define PARETO_BAR_ACCESSOR(name) \
    Single name(Integer position) const { return Checked(position).name; }
    PARETO_BAR_POSITION_FIELDS(PARETO_BAR_ACCESSOR)
#undef PARETO_BAR_ACCESSOR

  protected:
    // The positions of a bar position already checked to lie in 1 to 300.
    virtual ParetoBarPosition BarPosition(Integer position) const = 0;

  private:
    ParetoBarPosition Checked(Integer position) const;
};

// Tells the person that a command of a feature still to come is not there.
void NotAvailableYet(std::string_view what);

// The Comparator view, drawn by a new chart object each time; false when it
// could not be drawn or its drawing was ended by errors (no web picture is
// made from it then).
bool DrawComparatorChart(const ChartViewDrawing& drawing);
// The Pareto view; the chart object to keep, nullptr when nothing was drawn.
std::shared_ptr<ParetoChartObject> DrawParetoChart(const ChartViewDrawing& drawing);
// A new chart object of the view (Comparator, else Pareto with the
// document's category count) set up to draw as `drawing` says, for printing.
std::shared_ptr<charts::clsChartObject> MakeChartViewObject(const ChartViewDrawing& drawing,
                                                            Long displayType);

// File icons, picture dials and MicroCharts drawn over the dials that `model`
// has just drawn on `surface` (special_dials.cpp).
void DrawOtherProgramLinksDials(frmDisplay& display, gaugery::clsDashboard& model,
                                platform::DrawingSurface& surface, bool blnForPrinter);

// The Pareto tool box.
void ShowToolBox(frmDisplay& display);
void HideToolBox(frmDisplay& display, bool blnDoNotCallUnload);
void RefreshToolBox(frmDisplay& display);

}  // namespace dashboard::display
