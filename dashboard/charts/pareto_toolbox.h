#pragma once
// The rules of the Pareto tool box, apart from its widgets: what it shows of
// the document's Pareto settings and what each of its controls changes.
// Every change writes the settings, marks the document modified and asks
// for a redraw at once; there is no OK or Cancel.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dashboard/core/dashboard_document.h"

namespace dashboard::charts {

using platform::Integer;
using platform::Long;

inline constexpr std::string_view kToolBoxCaption = "Pareto Toolbox";
inline constexpr std::string_view kSymbolNote =
    "(The symbol letters shown in these pictures are for illustration only; the categories used "
    "are those which have been chosen.)";
inline constexpr std::string_view kNoParticularCategory = "(Do not show for a particular category)";
inline constexpr std::string_view kSetCategoriesFirst = "(Please set the categories first)";

// A make type's cell in the 4 x 2 grid; cell (0, 1) holds the note.
struct GridCell {
    int row = 0;
    int column = 0;
    bool operator==(const GridCell&) const = default;
};
GridCell SetRowColForReadCharts(Long makeType);
std::optional<Long> MakeTypeOfCell(GridCell cell);

// What the tool box shows.
struct ParetoToolBoxView {
    GridCell makeType;
    char pictureLetter = 'c';  // "v": chart bars with no category shown
    std::string note;          // cell (0, 1)
    bool sumValues = false;
    bool barsAreCharts = false;
    std::vector<std::pair<std::string, Integer>> categories;  // text, item number
    std::optional<Integer> selectedCategory;
    bool manualLimits = false;
    std::string upperLimit;
    std::string lowerLimit;
};

class ParetoToolBoxModel {
  public:
    ParetoToolBoxModel(DashboardDocument& document, std::function<void()> redraw)
        : document_(document), redraw_(std::move(redraw)) {}

    // Fills the view; a category to show beyond the count becomes 0.
    ParetoToolBoxView SetDisplay();

    void GridSelected(GridCell cell);
    void CountOrSum(bool sumValues);
    void BarsAreCharts(bool charts);
    void CategoryChosen(Integer item);
    // Ticking the manual limits while both limits are equal asks for them
    // instead (SetLimits) and changes nothing else.
    bool TickingAsksForLimits(bool ticked) const;
    void ManualLimitsTicked(bool ticked);
    // The two limit questions; false when the limits were not stored (the
    // manual limits are then off).
    bool SetLimits();
    // True when it changed anything (chart bars of one category back to causes).
    bool Backspace();
    // After the categories window's OK.
    void CategoriesChanged();

  private:
    ParetoSettings& Settings() { return document_.Pareto; }
    const ParetoSettings& Settings() const { return document_.Pareto; }
    void Changed();
    void CheckCategoryToShow();

    DashboardDocument& document_;
    std::function<void()> redraw_;
};

}  // namespace dashboard::charts
