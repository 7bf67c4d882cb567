/*
 * Resets the program's single dashboard document from stored settings and manages its fixed tables
 * of objective groups and dials. InitVars restores every per-dashboard field, restarts the group
 * names, recreates groups 0 to intHighestGroup through InitGroup, and leaves dial slot 0 as the
 * only, unused, dial. AddGroup and AddDial grow the tables, AddDial reusing the lowest slot
 * FreeDialSlot finds; both show a critical message and return -1 at the limit. Dial and Group
 * check an index against the table size, while IsDialInUse also checks intHighestDial.
 */
#include "dashboard/core/dashboard_document.h"

#include <algorithm>

#include "dashboard/core/messages.h"
#include "dashboard/core/settings_keys.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/errors.h"

namespace dashboard {
namespace {

using platform::kFalse;
using platform::kTrue;

// The stored values of the sixteen palette colours.
constexpr std::array<Long, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The palette colours new groups take in turn.
constexpr std::array<int, 9> kGroupPaletteColours = {1, 5, 3, 6, 9, 13, 11, 14, 2};

// One caption for each display type, indexed by the display_kind values; InitVars copies them into
// strDisplayTypeCaptions.
constexpr std::array<std::string_view, kHighestDisplayType + 1> kDisplayTypeCaptions = {
    "View &Dials", "View Comparat&or", "View &Pareto", "View &RuvedIvevod"};

constexpr std::string_view kDefaultTitle = "The Orvane";
constexpr std::string_view kDefaultCentralText = "Aim &_Strategy";
// Group names are this prefix followed by intGroupNameCounter, so the first three groups after a
// reset are "Objective1", "Objective2" and "Objective3".
constexpr std::string_view kGroupNamePrefix = "Objective";

// Appended after the first line of the limit messages that AddGroup and AddDial show.
constexpr std::string_view kLimitAdvice =
    "NOTE: the program will probably not function properly.\r\n"
    "Save your work in a new file and then contact Valde Devado.";

// The braces follow FontRecord's member order: name, bold, italic, size, strikethrough, underline.
// Italic and strikethrough are always off.
FontRecord Arial(Single size, Flag bold, Flag underline = kFalse) {
    return FontRecord{"Arial", bold, kFalse, size, kFalse, underline};
}

void CheckIndex(Integer index, Integer highest) {
    // Both bounds count, so for the dial table 0 and 300 pass, while -1 or 301 raise.
    if (index < 0 || index > highest)
        platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
}

// A display type outside 0 to 3 shows the dials.
Long ValidDisplayType(Long displayType) {
    return displayType < 0 || displayType > kHighestDisplayType ? 0 : displayType;
}

}  // namespace

// at() throws std::out_of_range for n outside 0 to 15 instead of reading past the table.
Long PaletteColour(int n) { return kPalette.at(static_cast<std::size_t>(n)); }

void DashboardDocument::InitVars() {
    blnModified = kFalse;
    blnHarmoniseMode = kFalse;
    strFilePath.clear();
    // A stored count beyond the table would make groups that cannot exist.
    intHighestGroup = std::clamp<Integer>(ReadIntegerSetting(settings::kInitialNumberOfGroups), 0,
                                          kMaxGroupIndex);

    DashboardDisplay = ReadLongSetting(settings::kDashboardDisplay);
    blnTiledView = kFalse;
    intHighestDisplayType = kHighestDisplayType;
    std::copy(kDisplayTypeCaptions.begin(), kDisplayTypeCaptions.end(),
              strDisplayTypeCaptions.begin());
    // A stored display setting outside 0 to 3 comes back as the dials view.
    DashboardDisplay = ValidDisplayType(DashboardDisplay);

    strWebPageFileName.clear();
    strTitle = kDefaultTitle;
    titleFont = Arial(18, kTrue, kTrue);
    lngTitleColour = PaletteColour(9);
    strCentralText = kDefaultCentralText;
    centralTextFont = Arial(16, kFalse);
    lngCentralTextColour = PaletteColour(0);
    centralHyperlink = CentralHyperlink{};
    // The counter is reset before the loop below, so each reset names its groups from "Objective1"
    // again.
    intGroupNameCounter = 0;

    // The clamp above never goes below 0, so a reset always leaves at least group 0, even when the
    // setting asks for none.
    for (Integer g = 0; g <= intHighestGroup; ++g) InitGroup(g);

    objectiveGroupFont = Arial(16, kTrue);
    // Only slot 0 is cleared: with intHighestDial at 0 the slots above lie outside the document,
    // and an unused slot 0 is what FreeDialSlot hands out first.
    intHighestDial = 0;
    Dials[0].blnInUse = kFalse;
    DialChartData[0] = nullptr;
    dialFont = Arial(8, kTrue);
    dialNamesFont = Arial(12, kTrue);
    lngDialTextColour = 0;

    HideValues = ReadFlagSetting(settings::kHideValues);
    HideR = ReadFlagSetting(settings::kHideR);
    HideSymbols = ReadFlagSetting(settings::kHideSymbols);
    YellowIsSignificant = ReadFlagSetting(settings::kYellowIsSignificant);
    SymbolsMustBeConsecutiveAboveOrBelow = ReadFlagSetting(settings::kSymbolsMustBeConsecutive);
    ShowCentreLineInDials = ReadFlagSetting(settings::kShowCentreLineInDials);
    ForceToKeepUCLAtFixedMaximumIfAppropriate = ReadFlagSetting(settings::kForceUclAtFixedMaximum);
    ForceToKeepLCLAtFixedMinimumIfAppropriate = ReadFlagSetting(settings::kForceLclAtFixedMinimum);
    LabelsAsDescriptiveText = ReadFlagSetting(settings::kLabelsAsDescriptiveText);
    blnComparatorInWeb = kFalse;
    ShowInCentre = ReadLongSetting(settings::kShowInCentre);

    // The category names, references, type and type code carry over.
    Pareto.intCategoryCount = 0;
    Pareto.lngMakeType = 0;
    Pareto.blnManualLimits = kFalse;
    Pareto.sngManualUpperLimit = 0;
    Pareto.sngManualLowerLimit = 0;
    Pareto.intCategoryToShow = 0;
    Pareto.blnBarsAreCharts = kTrue;
    Pareto.blnSumValues = kTrue;

    ReadMinFontSizes();
    blnDialNamesAutoFit = kTrue;
    blnIgnoreLineBreaks = kFalse;
}

void DashboardDocument::InitGroup(Integer g) {
    ObjectiveGroupRecord& group = Group(g);
    // Group(g) runs first, so an index outside 0 to 20 raises before the counter moves.
    ++intGroupNameCounter;
    // Colours cycle through the nine table entries by slot: g = 10 takes entry 10 % 9 = 1, which
    // is palette colour 5, the same as group 1.
    group.lngColour = PaletteColour(kGroupPaletteColours[static_cast<std::size_t>(g) % 9]);
    group.strName = std::string(kGroupNamePrefix) + std::to_string(intGroupNameCounter);
}

Integer DashboardDocument::AddGroup() {
    // At the limit nothing changes: intHighestGroup stays at 20 and the caller gets -1.
    if (intHighestGroup >= kMaxGroupIndex) {
        ShowCoreMessage(std::string("Unable to create more objectives.\r\n").append(kLimitAdvice),
                        kStyleCritical);
        return -1;
    }
    ++intHighestGroup;
    InitGroup(intHighestGroup);
    return intHighestGroup;
}

std::optional<Integer> DashboardDocument::FreeDialSlot() const {
    // With intHighestDial 4 and slot 2 unused, the answer is 2. With slots 0 to 4 all in use it is
    // 5. With 300 reached and every slot in use, there is no answer.
    for (Integer i = 0; i <= intHighestDial; ++i) {
        if (!IsDialInUse(i)) return i;
    }
    if (intHighestDial < kMaxDialIndex) return static_cast<Integer>(intHighestDial + 1);
    return std::nullopt;
}

Integer DashboardDocument::AddDial(std::string_view file, Integer group) {
    const std::optional<Integer> slot = FreeDialSlot();
    if (!slot) {
        ShowCoreMessage(std::string("Unable to create more dials.\r\n").append(kLimitAdvice),
                        kStyleCritical);
        return -1;
    }
    // Taking the maximum keeps intHighestDial from dropping when a lower free slot is reused, and
    // raises it by one when the slot just above was taken.
    intHighestDial = std::max(intHighestDial, *slot);
    InitDial(*slot, file, group);
    return *slot;
}

void DashboardDocument::InitDial(Integer i, std::string_view file, Integer group) {
    DialRecord& dial = Dial(i);
    // The slot's old chart data is dropped, so a reused slot shows none until its next update.
    DialChartData[static_cast<std::size_t>(i)] = nullptr;
    DialResetContext reset;
    reset.group = group;
    // The file name is kept relative to the folder of strFilePath.
    reset.fileName = platform::GetRelativePath(platform::FolderOfPath(strFilePath), file);
    reset.slot = i;
    reset.numberOfSymbols = std::clamp<Integer>(ReadIntegerSetting(settings::kNumberOfSymbols), 0,
                                                static_cast<Integer>(kDialSymbolSlots));
    // The position mode is copied from slot i - 1 whether or not that slot is in use; slot 0
    // starts at 0.
    reset.previousPositionMode = i > 0 ? Dial(i - 1).lngShortDescriptionPositionMode : 0;
    ResetDialRecord(dial, reset);
}

bool DashboardDocument::IsDialInUse(Integer i) const {
    // The range test comes first, so an index outside the document gives false instead of the
    // error Dial raises.
    return i >= 0 && i <= intHighestDial && platform::IsTrue(Dial(i).blnInUse);
}

Integer DashboardDocument::CountDialsInUse() const {
    Integer count = 0;
    for (Integer i = 0; i <= intHighestDial; ++i) count += IsDialInUse(i) ? 1 : 0;
    return count;
}

std::vector<Integer> DashboardDocument::GetDialsOfGroup(Integer g) const {
    std::vector<Integer> slots;
    for (Integer i = 0; i <= intHighestDial; ++i) {
        if (IsDialInUse(i) && Dial(i).intGroup == g) slots.push_back(i);
    }
    // stable_sort keeps equal orders in slot order: slots 3, 5 and 7 with orders 1, 0 and 1 come
    // out as 5, 3, 7.
    std::stable_sort(slots.begin(), slots.end(), [this](Integer a, Integer b) {
        return Dial(a).intOrderInGroup < Dial(b).intOrderInGroup;
    });
    return slots;
}

void DashboardDocument::ReadMinFontSizes() {
    for (std::size_t k = 0; k < settings::kMinFontSizeCount; ++k) {
        minFontSizes.screen[k] = ReadSingleSetting(settings::kMinScreenFontSizes[k]);
        minFontSizes.print[k] = ReadSingleSetting(settings::kMinPrintFontSizes[k]);
    }
}

void DashboardDocument::SaveMinFontSizes() const {
    for (std::size_t k = 0; k < settings::kMinFontSizeCount; ++k) {
        SaveNumberSetting(settings::kMinScreenFontSizes[k], minFontSizes.screen[k]);
        SaveNumberSetting(settings::kMinPrintFontSizes[k], minFontSizes.print[k]);
    }
}

void DashboardDocument::ResetMinFontSizes() {
    for (std::size_t k = 0; k < settings::kMinFontSizeCount; ++k) {
        // Deleting the keys and then reading them again leaves the values ReadSingleSetting gives
        // for absent keys.
        DeleteSetting(settings::kMinScreenFontSizes[k]);
        DeleteSetting(settings::kMinPrintFontSizes[k]);
    }
    ReadMinFontSizes();
}

DialRecord& DashboardDocument::Dial(Integer i) {
    // The check is against the table size, not intHighestDial, so slots above the document's
    // highest dial are still reachable here.
    CheckIndex(i, kMaxDialIndex);
    return Dials[static_cast<std::size_t>(i)];
}

const DialRecord& DashboardDocument::Dial(Integer i) const {
    CheckIndex(i, kMaxDialIndex);
    return Dials[static_cast<std::size_t>(i)];
}

ObjectiveGroupRecord& DashboardDocument::Group(Integer g) {
    CheckIndex(g, kMaxGroupIndex);
    return ObjectiveGroups[static_cast<std::size_t>(g)];
}

DashboardDocument& ProgramDocument() {
    // A function-local static is built on the first call and lives for the rest of the run.
    static DashboardDocument document;
    return document;
}

}  // namespace dashboard
