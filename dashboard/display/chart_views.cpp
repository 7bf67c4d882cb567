/*
 * Draws Comparator and Pareto charts for the display, and builds undrawn chart objects of either
 * kind. SetUpChart first copies the display's temporary pictures, drawing target, print settings,
 * document and model into the chart. A successful Pareto drawing keeps a copy of its bar positions
 * in a KeptParetoChart. ParetoChartObject::Checked range-checks a 1-based bar number before
 * reading them. A run-time error during drawing turns into false or a null pointer instead of
 * propagating.
 */
#include "dashboard/display/chart_views.h"

#include "dashboard/charts/comparator.h"
#include "dashboard/charts/pareto.h"
#include "platform/runtime/errors.h"

namespace dashboard::display {
namespace {

using charts::ParetoPosition;

// The positions of a drawn Pareto chart, kept until the next drawing.
class KeptParetoChart final : public ParetoChartObject {
  public:
    explicit KeptParetoChart(const charts::ParetoPositionStore& positions)
        : positions_(positions) {}

  protected:
    // Each field of the 1-based bar comes from the positions copied when the object was made, so
    // later drawings leave them unchanged.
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
    // Held by value for the object's lifetime.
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
    // A position outside 1 to kParetoBarPositions raises the subscript-out-of-range run-time error
    // instead of reaching the store.
    if (position < 1 || position > kParetoBarPositions) {
        platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
    }
    return BarPosition(position);
}

bool DrawComparatorChart(const ChartViewDrawing& drawing) {
    charts::clsComparator chart;
    SetUpChart(chart, drawing);
    // A run-time error raised while drawing is reported as not drawn.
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
    // The Pareto chart is told the document's category count before drawing.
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
    // Every display type other than Comparator gets a Pareto object; nothing is drawn here.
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

}  // namespace dashboard::display
