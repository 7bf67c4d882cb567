#pragma once
// The display's two chart views, Comparator and Pareto: what they draw with,
// how the display and the printer have them drawn by `dashboard/charts`, and
// the Pareto chart's bar positions kept from the last drawing for the hit
// test and the image map.
#include <memory>
#include <string>

#include "dashboard/core/dashboard_document.h"
#include "platform/drawing/surface.h"

namespace gaugery {
class clsDashboard;
}
namespace dashboard::charts {
class clsChartObject;
}

namespace dashboard::display {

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

}  // namespace dashboard::display
