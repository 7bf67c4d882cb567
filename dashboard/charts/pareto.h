#pragma once
// The Pareto chart: one bar per category (or per chart dial), tallest first,
// each bar's value written up inside it and its name up below the axis,
// under the dashboard's title (its word "dashboard" turned into "Pareto"),
// with the objective group key when the bars are charts. On screen the
// position store records every bar and name for the hit test and the image
// map; with bars as charts the model's dials take their bars' boxes.
#include <string>
#include <vector>

#include "dashboard/charts/chart_object.h"
#include "dashboard/charts/pareto_data.h"
#include "dashboard/charts/pareto_positions.h"

namespace dashboard::charts {

inline constexpr std::string_view kNoParetoFilesText =
    "There are no Kelvane files to draw a Pareto chart.";
inline constexpr std::string_view kNoCategoriesText = "There are no categories assigned";

// Where one bar and its name were drawn (surface units).
struct ParetoBarPlace {
    Single xCentre = 0, yCentre = 0, width = 0, height = 0;
    Single nameXCentre = 0, nameYCentre = 0, nameWidth = 0, nameHeight = 0;
};

class clsParetoDraw final : public clsChartObject {
  public:
    Integer ParetoNumber = 0;  // set to the category count before drawing

    // The prepared bars and texts of the last drawing.
    const std::vector<ParetoBarRecord>& ParetoBars() const { return bars_; }
    const ParetoChartTexts& Texts() const { return texts_; }
    const ParetoPositionStore& Positions() const { return positions_; }
    const std::vector<ParetoBarPlace>& Places() const { return places_; }
    const std::vector<VerticalName>& Names() const { return names_; }
    // False when there was nothing to draw (no chart file, no categories, no points).
    bool Prepared() const { return prepared_; }
    Single Pitch() const { return pitch_; }
    Integer FirstCentre() const { return x1_; }
    Integer BarCentre(Integer i) const;  // i from 1, before the left offset
    Integer PlotLeft() const { return plotLeft_; }
    Integer ZeroLineY() const { return y0_; }
    const ChartFrame& Frame() const { return frame_; }
    // The messages of the data preparation (tests replace the message box).
    ParetoMessages::Show showMessage;

  protected:
    void DrawSqrChart(platform::DrawingSurface& surface, bool blnQuickDraw, Integer startv,
                      Integer endv, std::optional<Margins> marg,
                      Single PrintingFontShrinkSent) override;
    void sethaxisfont(platform::DrawingSurface& SRC) override;
    void setvaxisfont(platform::DrawingSurface& SRC) override;

  private:
    bool BarsAreCharts() const { return document->Pareto.blnBarsAreCharts != 0; }
    bool Prepare();
    void StoreReferences();
    void SetBarScale();
    void DrawKeyOfCharts(platform::DrawingSurface& SRC);
    void MeasureAxisTexts(platform::DrawingSurface& SRC, bool quick);
    void PrintSubTitle(platform::DrawingSurface& SRC);
    void PlaceBars();
    void FitNames(platform::DrawingSurface& SRC);
    void DrawAxes(platform::DrawingSurface& SRC);
    void DrawVerticalAxisTexts(platform::DrawingSurface& SRC);
    void DrawName(platform::DrawingSurface& SRC, std::size_t i);
    void DrawBar(platform::DrawingSurface& SRC, std::size_t i);
    void DrawHorizontalAxisTexts(platform::DrawingSurface& SRC);
    void WriteBackToModel();
    Long NameColour(std::size_t i) const;

    std::vector<ParetoBarRecord> bars_;
    ParetoChartTexts texts_;
    ParetoPositionStore positions_;
    std::vector<ParetoBarPlace> places_;
    std::vector<VerticalName> names_;
    bool prepared_ = false;
    Integer keyH_ = 0;
    Single sizeVA_ = 0, sizeVB_ = 0, sizeHA_ = 0, sizeHB_ = 0;
    Single wVA_ = 0, hVA_ = 0, wVB_ = 0, hVB_ = 0, wHA_ = 0, hHA_ = 0, wHB_ = 0, hHB_ = 0;
    Integer plotLeft_ = 0, plotRight_ = 0, x1_ = 0, y0_ = 0, nameH_ = 0;
    Single pitch_ = 0;
};

}  // namespace dashboard::charts
