#include "dashboard/display/later_features.h"

#include "dashboard/charts/comparator.h"
#include "dashboard/charts/pareto.h"
#include "dashboard/display/display_window.h"
#include "platform/runtime/errors.h"

namespace dashboard::display {
namespace {

using charts::ParetoPosition;
using platform::Integer;
using platform::Single;

// The positions of a drawn Pareto chart, kept until the next drawing.
class KeptParetoChart final : public ParetoChartObject {
  public:
    explicit KeptParetoChart(const charts::ParetoPositionStore& positions)
        : positions_(positions) {}
#define KEPT_PARETO_POSITION(name, what)                   \
    Single name(Integer index) const override {             \
        return positions_.Get(ParetoPosition::what, index); \
    }
    KEPT_PARETO_POSITION(sngCategoryXCentre, kCategoryXCentre)
    KEPT_PARETO_POSITION(sngCategoryYCentre, kCategoryYCentre)
    KEPT_PARETO_POSITION(sngCategoryWidth, kCategoryWidth)
    KEPT_PARETO_POSITION(sngCategoryHeight, kCategoryHeight)
    KEPT_PARETO_POSITION(sngNameOfCategoryXCentre, kNameXCentre)
    KEPT_PARETO_POSITION(sngNameOfCategoryYCentre, kNameYCentre)
    KEPT_PARETO_POSITION(sngNameOfCategoryWidth, kNameWidth)
    KEPT_PARETO_POSITION(sngNameOfCategoryHeight, kNameHeight)
    KEPT_PARETO_POSITION(intPositionCategoryReference, kCategoryReference)
#undef KEPT_PARETO_POSITION

  private:
    charts::ParetoPositionStore positions_;
};

// The drawing variables both chart views take from the display.
void SetUpChart(charts::clsChartObject& chart, const ChartViewDrawing& drawing) {
    chart.picTemp1 = &drawing.picTemp1;
    chart.picTemp2 = &drawing.picTemp2;
    chart.DrawPictureObject = &drawing.DrawPictureObject;
    chart.blnDrawPictureIsPrinter = false;
    chart.document = &drawing.document;
    chart.model = &drawing.model;
}

}  // namespace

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

void DrawOtherProgramLinksDials(frmDisplay&, platform::DrawingSurface&, bool) {}

void mnuUpdateNow_Click(frmDisplay&) {}

void ShowToolBox(frmDisplay& display) { display.blnToolBoxCurrentlyVisible = false; }

void HideToolBox(frmDisplay& display, bool) { display.blnToolBoxCurrentlyVisible = false; }

void RefreshToolBox(frmDisplay&) {}

}  // namespace dashboard::display
