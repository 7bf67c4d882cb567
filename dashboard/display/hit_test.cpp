/*
 * Finds which part of a drawn dashboard lies under a point, using the positions the drawing model
 * holds after layout, and builds the texts shown for a dial or a Pareto category.
 * FindDisplayRegionAtPoint tests in a fixed order: title, central text, Pareto category bars,
 * group keys, then dials, and the first match decides the region. Group and dial hits are turned
 * back into document slots through ObjectiveGroupOfModelGroup and the number each dial's Tag
 * holds. DialInformationFor and DialInformationTooltip format a dial's value, limits and label for
 * display.
 */
#include "dashboard/display/hit_test.h"

#include "dashboard/display/chart_views.h"
#include "dashboard/display/drawing_model.h"
#include "dashboard/editor/logic/group_lists.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace dashboard::display {
namespace {

// Both bounds are inclusive, so a point on an edge counts as inside.
bool Within(platform::Double value, platform::Double low, platform::Double high) { return low <= value && value <= high; }

// The box is given by its centre: centre 100 with width 40 covers 80 to 120.
bool InCentredBox(Single X, Single Y, Single xCentre, Single yCentre, Single width, Single height) {
    return Within(X, xCentre - width / 2.0, xCentre + width / 2.0) &&
           Within(Y, yCentre - height / 2.0, yCentre + height / 2.0);
}

template <typename Boxed>
bool InTitleBox(const Boxed& model, Single X, Single Y) {
    return Within(X, model.Title_X_Left(), model.Title_X_Right()) &&
           Within(Y, model.Title_Y_Top(), model.Title_Y_Bottom());
}

bool InCentralTextBox(const gaugery::clsDashboard& model, Single X, Single Y) {
    return Within(X, model.CentralText_X_Left(), model.CentralText_X_right()) &&
           Within(Y, model.CentralText_Y_Top(), model.CentralText_Y_Bottom());
}

// Needs a Pareto chart object, the Pareto display and bars that are not charts; otherwise
// categories are not tested at all.
bool ParetoBarsStandForCategories(const HitTestSources& sources) {
    return sources.pareto && sources.document.DashboardDisplay == display_kind::kPareto &&
           sources.document.Pareto.blnBarsAreCharts == 0;
}

// The category position of the bar or label under the point; 0 when none.
Integer ParetoCategoryAt(const HitTestSources& sources, Single X, Single Y) {
    const ParetoChartObject& chart = *sources.pareto;
    const Integer count = sources.document.Pareto.intCategoryCount;
    for (Integer i = 1; i <= count; ++i) {
        // Both the bar and its name label count. The first position in order whose box holds the
        // point wins, and the value intPositionCategoryReference gives for it is returned.
        if (InCentredBox(X, Y, chart.sngCategoryXCentre(i), chart.sngCategoryYCentre(i),
                         chart.sngCategoryWidth(i), chart.sngCategoryHeight(i)) ||
            InCentredBox(X, Y, chart.sngNameOfCategoryXCentre(i), chart.sngNameOfCategoryYCentre(i),
                         chart.sngNameOfCategoryWidth(i), chart.sngNameOfCategoryHeight(i))) {
            return platform::CInt(chart.intPositionCategoryReference(i));
        }
    }
    return 0;
}

bool FindObjectiveKey(const HitTestSources& sources, Single X, Single Y, DisplayRegion& region) {
    const auto objectives = sources.model.BusinessObjectives();
    for (Long k = 1; k <= objectives->Count(); ++k) {
        const auto group = objectives->Item(k);
        if (Within(X, group->KeyText_X_Left(), group->KeyText_X_right()) &&
            Within(Y, group->KeyText_Y_Top(), group->KeyText_Y_Bottom())) {
            // intRegionIndex is the document group slot and intRegionGroup is the 1-based position
            // among model groups; the two differ when slots are left out of the model.
            region.lngRegionType = RegionObjectiveKey;
            region.intRegionIndex =
                ObjectiveGroupOfModelGroup(sources.document, k, sources.showEmptyGroups);
            region.intRegionGroup = static_cast<Integer>(k);
            return true;
        }
    }
    return false;
}

// A dial's Tag holds its slot as a number; any other text counts as a miss.
void TakeDialTag(const gaugery::clsDial& dial, Long type, DisplayRegion& region) {
    const auto slot = platform::ParseLocaleNumber(dial.Tag());
    if (!slot) return;
    region.lngRegionType = type;
    region.intRegionIndex = platform::CInt(*slot);
}

// True when the test ends at a dial (hit, or a box with an unusable Tag).
bool FindDial(const HitTestSources& sources, Single X, Single Y, DisplayRegion& region) {
    const auto objectives = sources.model.BusinessObjectives();
    for (Long k = 1; k <= objectives->Count(); ++k) {
        // Group and dial positions are written as the scan goes, so after a miss they can hold the
        // last ones visited.
        region.intRegionGroup = static_cast<Integer>(k);
        const auto dials = objectives->Item(k)->Dials();
        for (Long j = 1; j <= dials->Count(); ++j) {
            region.intRegionDial = static_cast<Integer>(j);
            const gaugery::clsDial& dial = *dials->Item(j);
            // The dial body is tested before its name, and the first dial in group order that
            // matches ends the search.
            if (InCentredBox(X, Y, dial.X_Position(), dial.Y_Position(), dial.Width(), dial.Height())) {
                TakeDialTag(dial, RegionDial, region);
                return true;
            }
            // The name test takes whole coordinates, so X and Y are converted with CLng first.
            if (dial.IsPointWithinDialName(platform::CLng(X), platform::CLng(Y))) {
                TakeDialTag(dial, RegionDialName, region);
                return true;
            }
        }
    }
    return false;
}

std::string NumberPattern(Integer decimals) {
    // Two decimals give "0.00"; zero or a negative count gives "0".
    return decimals <= 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

std::string LimitText(std::string_view name, Single value, Flag toBeChecked,
                      const std::string& pattern) {
    const std::string text = std::string(name) + "=" + platform::Format(value, pattern);
    // A limit not marked to be checked is bracketed, for example "[Lower=3.50]".
    return toBeChecked != 0 ? text : "[" + text + "]";
}

}  // namespace

void FindDisplayRegionAtPoint(const HitTestSources& sources, Single X, Single Y,
                              DisplayRegion& region) {
    // Only the region type is reset here; the index, group and dial fields keep what they held
    // unless a later test writes them.
    region.lngRegionType = RegionNowhere;
    gaugery::clsDashboard& model = sources.model;
    if (InTitleBox(model, X, Y)) {
        region.lngRegionType = RegionTitle;
        return;
    }
    if (InCentralTextBox(model, X, Y)) {
        region.lngRegionType = RegionCentralText;
        return;
    }
    if (ParetoBarsStandForCategories(sources)) {
        if (const Integer category = ParetoCategoryAt(sources, X, Y); category != 0) {
            region.lngRegionType = RegionParetoCategory;
            region.intRegionIndex = category;
            return;
        }
    }
    if (FindObjectiveKey(sources, X, Y, region)) return;
    // The result is not needed: when no dial matches either, the type stays RegionNowhere.
    FindDial(sources, X, Y, region);
}

DialInformation DialInformationFor(DashboardDocument& document, Integer intDial) {
    DialInformation information;
    // A negative slot gives all-empty texts.
    if (intDial < 0) return information;
    const DialRecord& dial = document.Dial(intDial);
    information.FileName =
        editor::GroupLists(document).FileNameForListFromDial(intDial, true);
    const std::string pattern = NumberPattern(dial.intDecimalPlaces);
    information.Value = "Value=" + platform::Format(dial.sngValueIndicator, pattern);
    const bool reversed = dial.blnReversed != 0;
    // On a reversed dial the limits swap: Lower shows the UCL with its check flag, and Upper shows
    // the LCL with its own.
    information.Lower = reversed ? LimitText("Lower", dial.sngUCL, dial.blnUCLToBeChecked, pattern)
                                 : LimitText("Lower", dial.sngLCL, dial.blnLCLToBeChecked, pattern);
    information.Upper = reversed ? LimitText("Upper", dial.sngLCL, dial.blnLCLToBeChecked, pattern)
                                 : LimitText("Upper", dial.sngUCL, dial.blnUCLToBeChecked, pattern);
    information.Label = "Label=" + dial.strLabelForValue;
    return information;
}

std::string DialInformationTooltip(const DialInformation& information, bool tooltipOn) {
    // With tooltips off the text is empty; otherwise Lower, Value, Upper and Label are joined by
    // two blanks and trimmed.
    if (!tooltipOn) return {};
    return platform::Trim(information.Lower + "  " + information.Value + "  " + information.Upper +
                          "  " + information.Label);
}

std::string ParetoCategoryStatusText(const DashboardDocument& document, Integer position) {
    // Positions outside 1 to kParetoCategorySlots give an empty name, so the message then ends in
    // a blank.
    const std::string name = position >= 1 && position <= static_cast<Integer>(kParetoCategorySlots)
                                 ? document.Pareto.strCategoryNames[static_cast<std::size_t>(position - 1)]
                                 : std::string();
    return "Double-click to show Pareto Chart for the assigned cause " + name;
}

}  // namespace dashboard::display
