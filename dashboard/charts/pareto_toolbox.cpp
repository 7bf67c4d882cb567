/*
 * Builds the tool box's view from the document's Pareto settings and applies each control's change
 * back to them. Most handlers write a setting, then Changed marks the document modified and calls
 * the redraw callback if one was given. The make type maps to a grid cell both ways:
 * SetRowColForReadCharts for display and MakeTypeOfCell for a clicked cell. Manual limits are
 * asked for with two input boxes in AskLimit. CheckCategoryToShow resets a category beyond the
 * count to 0.
 */
#include "dashboard/charts/pareto_toolbox.h"

#include "dashboard/core/msg_input_boxes.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/number_text.h"

namespace dashboard::charts {
namespace {

constexpr std::string_view kTypeANumber = "Please type in a number.";

// One limit question: the number typed, or none (empty or not a number).
std::optional<platform::Single> AskLimit(std::string_view prompt, std::string_view title,
                                         platform::Single current) {
    // The current limit is offered as the default answer. An empty answer counts as a cancel, and
    // text that does not parse shows one warning; both store nothing.
    const std::string answer = ShowInputBox(prompt, title, platform::CStr(current), -1, -1);
    if (answer.empty()) return std::nullopt;
    const std::optional<platform::Double> number = platform::ParseLocaleNumber(answer);
    if (!number) {
        ShowMsgBox(kTypeANumber, platform::message_box::kExclamation);
        return std::nullopt;
    }
    return static_cast<platform::Single>(*number);
}

}  // namespace

GridCell SetRowColForReadCharts(Long makeType) {
    // Traced: type 1 gives (1, 0) and type 2 gives (1, 1); type 5 gives (3, 0) and type 6 gives
    // (3, 1).
    if (makeType <= 0) return {0, 0};
    return {static_cast<int>((makeType - 1) / 2) + 1, static_cast<int>(1 - makeType % 2)};
}

std::optional<Long> MakeTypeOfCell(GridCell cell) {
    // In row 0 only column 0 is a make type (0), because cell (0, 1) holds the note. Rows 1 to 3
    // invert the formula above, so (2, 1) gives 4.
    if (cell.row == 0) return cell.column == 0 ? std::optional<Long>(0) : std::nullopt;
    if (cell.row < 1 || cell.row > 3 || cell.column < 0 || cell.column > 1) return std::nullopt;
    return (cell.row - 1) * 2 + cell.column + 1;
}

void ParetoToolBoxModel::Changed() {
    document_.blnModified = platform::kTrue;
    if (redraw_) redraw_();
}

void ParetoToolBoxModel::CheckCategoryToShow() {
    // This marks the document modified but does not redraw.
    if (Settings().intCategoryToShow > Settings().intCategoryCount) {
        Settings().intCategoryToShow = 0;
        document_.blnModified = platform::kTrue;
    }
}

ParetoToolBoxView ParetoToolBoxModel::SetDisplay() {
    const ParetoSettings& s = Settings();
    ParetoToolBoxView view;
    view.makeType = SetRowColForReadCharts(s.lngMakeType);
    view.pictureLetter = s.blnBarsAreCharts != 0 && s.intCategoryToShow == 0 ? 'v' : 'c';
    if (s.blnBarsAreCharts == 0) view.note = kSymbolNote;
    view.sumValues = s.blnSumValues != 0;
    view.barsAreCharts = s.blnBarsAreCharts != 0;
    // s refers to the same settings, so this reset is seen by the list and the selection built
    // below.
    CheckCategoryToShow();
    const Integer count = std::min<Integer>(s.intCategoryCount, kParetoCategorySlots);
    if (count > 0) {
        // Item 0 goes first so that item k sits at list position k, and the category number can be
        // used directly as the selection.
        view.categories.emplace_back(kNoParticularCategory, 0);
        for (Integer k = 1; k <= count; ++k) {
            view.categories.emplace_back(s.strCategoryNames[static_cast<std::size_t>(k - 1)], k);
        }
    } else {
        view.categories.emplace_back(kSetCategoriesFirst, 0);
    }
    // A negative category leaves the selection unset.
    if (s.intCategoryToShow >= 0 && s.intCategoryToShow < static_cast<Integer>(view.categories.size())) {
        view.selectedCategory = s.intCategoryToShow;
    }
    view.manualLimits = s.blnManualLimits != 0;
    view.upperLimit = view.manualLimits ? "Upper(Max) Limit= " + platform::CStr(s.sngManualUpperLimit)
                                        : "Upper(Max) Limit unset";
    view.lowerLimit = view.manualLimits ? "Lower(Min) Limit= " + platform::CStr(s.sngManualLowerLimit)
                                        : "Lower(Min) Limit unset";
    return view;
}

void ParetoToolBoxModel::GridSelected(GridCell cell) {
    const std::optional<Long> type = MakeTypeOfCell(cell);
    // Clicking the note cell or the current type writes nothing and does not mark the document
    // modified.
    if (!type || *type == Settings().lngMakeType) return;
    Settings().lngMakeType = *type;
    Changed();
}

void ParetoToolBoxModel::CountOrSum(bool sumValues) {
    Settings().blnSumValues = sumValues ? platform::kTrue : platform::kFalse;
    Changed();
}

void ParetoToolBoxModel::BarsAreCharts(bool charts) {
    Settings().blnBarsAreCharts = charts ? platform::kTrue : platform::kFalse;
    // Turning chart bars off also clears the category, which keeps the state that Backspace tests
    // consistent.
    if (!charts) Settings().intCategoryToShow = 0;
    Changed();
}

void ParetoToolBoxModel::CategoryChosen(Integer item) {
    Settings().intCategoryToShow = item;
    // Choosing any real category turns chart bars on with it.
    if (item > 0) Settings().blnBarsAreCharts = platform::kTrue;
    Changed();
}

bool ParetoToolBoxModel::TickingAsksForLimits(bool ticked) const {
    // Equal limits, for example both 0, are taken to mean that no limits have been set yet.
    return ticked && Settings().sngManualUpperLimit == Settings().sngManualLowerLimit;
}

void ParetoToolBoxModel::ManualLimitsTicked(bool ticked) {
    if (TickingAsksForLimits(ticked)) {
        // SetLimits sets or clears blnManualLimits itself and redraws, so the tick is not written
        // here.
        SetLimits();
        return;
    }
    Settings().blnManualLimits = ticked ? platform::kTrue : platform::kFalse;
    Changed();
}

bool ParetoToolBoxModel::SetLimits() {
    ParetoSettings& s = Settings();
    bool stored = false;
    // Both answers must be valid before anything is stored, so cancelling the lower question keeps
    // the old upper limit as well.
    if (const auto upper = AskLimit("Please type in the upper (maximum) limit required.",
                                    "Manual Upper Limit", s.sngManualUpperLimit)) {
        if (const auto lower = AskLimit("Please type in the lower (minimum) limit required.",
                                        "Manual Lower Limit", s.sngManualLowerLimit)) {
            s.sngManualUpperLimit = *upper;
            s.sngManualLowerLimit = *lower;
            s.blnManualLimits = platform::kTrue;
            document_.blnModified = platform::kTrue;
            stored = true;
        }
    }
    // On failure, manual limits are turned off and the document is not marked modified. The redraw
    // still runs in either case.
    if (!stored) s.blnManualLimits = platform::kFalse;
    if (redraw_) redraw_();
    return stored;
}

bool ParetoToolBoxModel::Backspace() {
    // This acts only while one category's chart bars are shown.
    if (Settings().blnBarsAreCharts == 0 || Settings().intCategoryToShow <= 0) return false;
    Settings().blnBarsAreCharts = platform::kFalse;
    Settings().intCategoryToShow = 0;
    Changed();
    return true;
}

void ParetoToolBoxModel::CategoriesChanged() { CheckCategoryToShow(); }

}  // namespace dashboard::charts
