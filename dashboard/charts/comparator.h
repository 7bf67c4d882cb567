#pragma once
// The Comparator chart: every dial that reads a chart file as one column on
// a common value scale — a light-green band from its lower to its upper
// limit, centre line and limit ticks in its group's colour, its value as a
// black cross and its name written upwards below — under the dashboard's
// title (its word "dashboard" turned into "Comparator") and above the
// objective group key. On screen the title, column and name boxes are
// written back into the dial model for the hit test and the image map.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/charts/chart_object.h"
#include "gaugery/model/dial.h"

namespace dashboard::charts {

inline constexpr std::string_view kNoComparatorFilesText =
    "There are no Kelvane files to draw a Comparator chart.";

// One column: a kept dial with its limits and value as drawn.
struct ComparatorColumn {
    Integer group = 0;  // 1-based positions in the model
    Integer dial = 0;
    Long colour = 0;  // its group's
    std::shared_ptr<gaugery::clsDial> dialObject;
    std::array<Single, 3> values{};  // lower limit, upper limit, value
    std::array<bool, 3> usable{};    // limit ticks drawn, value drawn
};

// The dashboard title with its first "dashboard", in any case, replaced by
// "Comparator".
std::string ComparatorTitle(std::string_view dashboardTitle);

class clsComparator final : public clsChartObject {
  public:
    const std::vector<ComparatorColumn>& Columns() const { return columns_; }
    const std::vector<VerticalName>& Names() const { return names_; }
    Single ColumnWidth() const { return columnWidth_; }
    Integer ColumnCentre(Integer k) const;  // k from 1, before the left offset
    Integer AxisX() const { return axisX_; }
    const ChartFrame& Frame() const { return frame_; }

  protected:
    void DrawSqrChart(platform::DrawingSurface& surface, bool blnQuickDraw, Integer startv,
                      Integer endv, std::optional<Margins> marg,
                      Single PrintingFontShrinkSent) override;

  private:
    // The kept dials in group and dial order (those showing a chart file).
    void GatherColumns();
    void ReadColumnValues();
    void SetCommonScale();
    void PlaceColumns();
    void FitNames(platform::DrawingSurface& SRC);
    void DrawAxes(platform::DrawingSurface& SRC);
    void DrawName(platform::DrawingSurface& SRC, std::size_t k);
    void DrawColumn(platform::DrawingSurface& SRC, std::size_t k);
    void DrawLimitTick(platform::DrawingSurface& SRC, Integer centreX, Integer y, Long colour);
    void Finish(platform::DrawingSurface& SRC);

    std::vector<ComparatorColumn> columns_;
    std::vector<VerticalName> names_;
    Integer startv_ = 1;
    Integer axisX_ = 0;
    Integer rightEnd_ = 0;
    Integer firstCentre_ = 0;
    Single columnWidth_ = 0;
    Integer halfWidth_ = 0;
};

}  // namespace dashboard::charts
