/*
 * Builds the state of the right-click menu for a region of the display and carries out the menu's
 * items on the document. RightClickMenuFor takes each item's caption and the set of regions it
 * shows for from kItems, which is expanded from RIGHT_CLICK_ITEMS; it then sets captions and check
 * marks from the document. Most handlers check the region's type, edit the document field it
 * points to and mark the document modified; they return false when the region does not apply or a
 * dialog is cancelled. Dragging a dial name turns the drop point into a position relative to the
 * dial or the picture, using geometry read from the drawing model.
 */
#include "dashboard/display/right_click_menu.h"

#include "dashboard/core/dial_kind.h"
#include "dashboard/core/dial_status.h"
#include "dashboard/core/dont_show_again.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/multi_line_box.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/web/central_hyperlink_window.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"

namespace dashboard::display {
namespace {

using namespace shown_for;

struct ItemDesign {
    const char* name;
    const char* caption;
    unsigned regions;
};
// The entries follow the enumerator order of RIGHT_CLICK_ITEMS, so Design can index by the item's
// numeric value. regions is a bit mask with bit n set for region type n.
constexpr ItemDesign kItems[] = {
#define RIGHT_CLICK_DESIGN(name, caption, regions) {#name, caption, regions},
    RIGHT_CLICK_ITEMS(RIGHT_CLICK_DESIGN)
#undef RIGHT_CLICK_DESIGN
};

const ItemDesign& Design(RightClickItem item) { return kItems[static_cast<std::size_t>(item)]; }

bool IsDialRegion(const DisplayRegion& region) {
    return region.lngRegionType == RegionDial || region.lngRegionType == RegionDialName;
}

bool IsChartDial(const DashboardDocument& document, Integer dial) {
    return DialKindOf(GetDialFullPath(document, dial)) == DialKind::kChart;
}

void SetDialChecks(const DashboardDocument& document, const DisplayRegion& region,
                   RightClickMenuState& state) {
    using enum RightClickItem;
    const DialRecord& dial = document.Dial(region.intRegionIndex);
    // Only modes 0 and 1 tick a name item; modes 2 and 3, which a drop sets, tick neither.
    state[mnuRCNameCentre].checked = dial.lngShortDescriptionPositionMode == 0;
    state[mnuRCNameDial].checked = dial.lngShortDescriptionPositionMode == 1;
    state[mnuRCNameShrink].checked = dial.blnShrink != 0;
    state[mnuRCNamePlacementArrow].checked = dial.blnShowShortDescriptionArrow != 0;
    state.checkedSymbols = dial.intNumberOfSymbols;
    // The chart test applies only to the dial itself, so on a dial-name region every forced
    // significance item stays enabled.
    const bool chart = region.lngRegionType == RegionDial && IsChartDial(document, region.intRegionIndex);
    for (std::size_t k = 0; k < kForceSigItems.size(); ++k) {
        state.forceSig[k].caption = kForceSigItems[k].caption;
        state.forceSig[k].visible = true;
        state.forceSig[k].checked = dial.lngForceNonSigSignificance == kForceSigItems[k].value;
        // Only yellow can be forced on a chart's dial: its own significance
        // is the chart's.
        state.forceSig[k].enabled = !chart || kForceSigItems[k].value == 2;
    }
}

void SetCaptionsAndCentreChecks(const DashboardDocument& document, const DisplayRegion& region,
                                RightClickMenuState& state) {
    using enum RightClickItem;
    switch (region.lngRegionType) {
        case RegionDial:
            state[mnuRCText].caption = "Set Descriptive &Text inside Dial ...";
            break;
        case RegionCentralText: {
            const Long centre = document.ShowInCentre;
            state[mnuRCText].caption = "Custom &Text ...";
            // Any value outside 1..3, 0 included, counts as custom text, so exactly one of the
            // four centre items is checked.
            state[mnuRCText].checked = centre < 1 || centre > 3;
            state[mnuRCShowLabelInCentre].checked = centre == 3;
            state[mnuRCShowDateInCentre].checked = centre == 2;
            state[mnuRCShowDateTimeInCentre].checked = centre == 1;
            break;
        }
        case RegionObjectiveKey:
            state[mnuRCFont].caption = "&Fonts ...";
            break;
        default:
            break;
    }
}

// The text, title and box kind the text item edits for a region.
struct TextTarget {
    std::string* text = nullptr;
    const char* title = "";
    bool multiLine = false;
    bool singleQuotes = false;     // double quotes become single ones
    std::string specialBlank;      // the multi-line box's visible blank
};

// Returns an empty target, whose text is null, for region types that carry no text;
// mnuRCText_Click then does nothing.
TextTarget TextTargetFor(DashboardDocument& document, const DisplayRegion& region) {
    switch (region.lngRegionType) {
        case RegionDial:
            return {&document.Dial(region.intRegionIndex).strDescriptiveDialText,
                    "Descriptive Text inside Dial", false, true, ""};
        case RegionCentralText:
            return {&document.strCentralText, "Central Text", true, false, ""};
        case RegionTitle:
            return {&document.strTitle, "Vedivurev Title", false, false, ""};
        case RegionObjectiveKey:
            return {&document.Group(region.intRegionIndex).strName, "Objective Name", false, false, ""};
        case RegionDialName:
            return {&document.Dial(region.intRegionIndex).strDialName, "Dial Name", true, true,
                    "\xA0"};
        default:
            return {};
    }
}

std::optional<std::string> AskForText(const TextTarget& target) {
    constexpr std::string_view kPrompt = "Please change the text as required.";
    if (!target.multiLine) {
        std::string answer = ShowInputBox(kPrompt, target.title, *target.text, -1, -1);
        // An empty answer from the single-line box is taken as Cancel, so that box cannot clear
        // the text. The multi-line box reports Cancel through its own flag and can return empty
        // text.
        if (answer.empty()) return std::nullopt;
        return answer;
    }
    frmMultiLine box;
    bool cancelled = false;
    platform::Long checkBox = 0;
    std::string answer = box.MultiLineInputBox(kPrompt, cancelled, target.title, *target.text, -1,
                                               -1, "_", false, "", checkBox, "", target.specialBlank);
    if (cancelled) return std::nullopt;
    return answer;
}

void Modified(DashboardDocument& document) { document.blnModified = platform::kTrue; }

platform::FontChoice FontChoiceOf(const FontRecord& record, Long colour) {
    platform::FontChoice choice;
    choice.name = record.Name;
    choice.size = record.Size;
    choice.bold = record.Bold != 0;
    choice.italic = record.Italic != 0;
    choice.underline = record.Underline != 0;
    choice.strikethrough = record.Strikethrough != 0;
    choice.colour = colour;
    return choice;
}

// Negates a flag of the region's dial when the region is of that type.
bool ToggleDialFlag(DashboardDocument& document, const DisplayRegion& region, Long type,
                    Flag DialRecord::*flag) {
    // Only the one region type the caller names applies: shrink to the dial itself, the arrow to
    // the dial name.
    if (region.lngRegionType != type) return false;
    Flag& value = document.Dial(region.intRegionIndex).*flag;
    // Any non-zero value counts as set and becomes cleared, and 0 becomes set.
    value = platform::ToFlag(value == 0);
    Modified(document);
    return true;
}

}  // namespace

const char* RightClickItemName(RightClickItem item) { return Design(item).name; }

bool IsSeparator(RightClickItem item) { return std::string_view(Design(item).caption) == "-"; }

// The text item, the three centre choices and the four name items carry check marks; the forced
// significance items carry theirs in their own list.
bool HasCheckMark(RightClickItem item) {
    using enum RightClickItem;
    switch (item) {
        case mnuRCText:
        case mnuRCShowLabelInCentre:
        case mnuRCShowDateInCentre:
        case mnuRCShowDateTimeInCentre:
        case mnuRCNameCentre:
        case mnuRCNameDial:
        case mnuRCNameShrink:
        case mnuRCNamePlacementArrow:
            return true;
        default:
            return false;
    }
}

std::optional<RightClickMenuState> RightClickMenuFor(const DashboardDocument& document,
                                                     const DisplayRegion& region) {
    const Long type = region.lngRegionType;
    // Empty space and Pareto categories get no menu, and neither does a dial slot not in use or an
    // objective index outside 0..intHighestGroup, so the Dial and Group lookups below only see
    // slots that exist.
    if (type == RegionNowhere || type == RegionParetoCategory) return std::nullopt;
    // A region whose index names no slot of the document offers nothing.
    const Integer index = region.intRegionIndex;
    if (IsDialRegion(region) && !document.IsDialInUse(index)) return std::nullopt;
    if (type == RegionObjectiveKey && (index < 0 || index > document.intHighestGroup)) {
        return std::nullopt;
    }
    RightClickMenuState state;
    for (std::size_t k = 0; k < kRightClickItemCount; ++k) {
        state.items[k].caption = kItems[k].caption;
        // Visibility comes from the design's region mask: with regions 0b10100, for example, an
        // item shows for region types 2 and 4.
        state.items[k].visible = (kItems[k].regions & (1u << type)) != 0;
    }
    SetCaptionsAndCentreChecks(document, region, state);
    if (IsDialRegion(region)) SetDialChecks(document, region, state);
    // The call item is hidden whenever no central hyperlink target is set, whatever the region's
    // mask says.
    if (document.centralHyperlink.strTarget.empty()) {
        state[RightClickItem::mnuRCHyperLinkCall].visible = false;
    }
    return state;
}

bool mnuRCText_Click(DashboardDocument& document, const DisplayRegion& region) {
    // Asks with the region's current text as the default and writes the answer back through the
    // target's pointer.
    const TextTarget target = TextTargetFor(document, region);
    if (!target.text) return false;
    std::optional<std::string> answer = AskForText(target);
    if (!answer) return false;
    // Only dial text and dial names swap double quotes for single ones, so say "hi" becomes say
    // 'hi', and the person is told about it once per edit.
    if (target.singleQuotes && answer->find('"') != std::string::npos) {
        *answer = platform::Replace(*answer, "\"", "'");
        ShowMsgBox("Double quotes (\") have been replaced by single quotes (').",
                   platform::message_box::kInformation);
    }
    *target.text = *answer;
    // Custom central text takes over the centre: the show-in-centre choice becomes 0 in the
    // document and in the saved settings, so the check moves to the text item.
    if (region.lngRegionType == RegionCentralText) {
        document.ShowInCentre = 0;
        SaveSetting(settings::kShowInCentre, "0");
    }
    Modified(document);
    return true;
}

bool ShowInCentreChoice(DashboardDocument& document, Long showInCentre) {
    // Always reports a change, even when the value chosen is the one already shown.
    document.ShowInCentre = showInCentre;
    SaveSetting(settings::kShowInCentre, platform::CStr(showInCentre));
    Modified(document);
    return true;
}

bool mnuRCClearDescriptiveText_Click(DashboardDocument& document, const DisplayRegion& region) {
    if (region.lngRegionType != RegionDial) return false;
    document.Dial(region.intRegionIndex).strDescriptiveDialText.clear();
    // When labels serve as descriptive text, clearing the text leaves the dial showing its label,
    // hence the hint; the person can turn it off under its own key.
    if (document.LabelsAsDescriptiveText != 0) {
        frmDontShowAgain box;
        box.ShowMessageBoxUsingDefaults(
            "To hide the label in a dial set the descriptive text to a space (' ').",
            dont_show_again_image::kInformation, dont_show_again_buttons::kOk, "Clearing Labels",
            "ClearingLabelsInADial", 1);
    }
    Modified(document);
    return true;
}

bool mnuRCFont_Click(DashboardDocument& document, const DisplayRegion& region) {
    FontRecord* font = nullptr;
    Long* colour = nullptr;
    switch (region.lngRegionType) {
        case RegionCentralText:
            font = &document.centralTextFont;
            colour = &document.lngCentralTextColour;
            break;
        case RegionTitle:
            font = &document.titleFont;
            colour = &document.lngTitleColour;
            break;
        case RegionObjectiveKey:
            font = &document.objectiveGroupFont;
            // The objective key edits the shared objective font but this group's own colour.
            colour = &document.Group(region.intRegionIndex).lngColour;
            break;
        default:
            return false;
    }
    // The title allows font sizes up to 26 and the other regions up to 16.
    const bool chosen = ChooseFontInto(*font, colour, region.lngRegionType == RegionTitle ? 26 : 16);
    if (chosen) Modified(document);
    return chosen;
}

// colour may be null; the dialog then starts from colour 0 and no colour is written back. Cancel
// leaves the font and the colour untouched, and OK overwrites every font field.
bool ChooseFontInto(FontRecord& font, Long* colour, int maxSize) {
    platform::FontRequest request;
    request.initial = FontChoiceOf(font, colour ? *colour : 0);
    request.minimumSize = 1;
    request.maximumSize = static_cast<Single>(maxSize);
    const std::optional<platform::FontChoice> choice = platform::AskFont(request);
    if (!choice) return false;
    font.Name = choice->name;
    font.Size = choice->size;
    font.Bold = platform::ToFlag(choice->bold);
    font.Italic = platform::ToFlag(choice->italic);
    font.Underline = platform::ToFlag(choice->underline);
    font.Strikethrough = platform::ToFlag(choice->strikethrough);
    if (colour) *colour = choice->colour;
    return true;
}

bool mnuRCColour_Click(DashboardDocument& document, const DisplayRegion& region) {
    if (region.lngRegionType != RegionObjectiveKey) return false;
    Long& colour = document.Group(region.intRegionIndex).lngColour;
    // The colour dialog starts from the group's current colour, and Cancel keeps it.
    const std::optional<Long> chosen = platform::AskColour({"", colour});
    if (!chosen) return false;
    colour = *chosen;
    Modified(document);
    return true;
}

bool SetDialNamePositionMode(DashboardDocument& document, const DisplayRegion& region, Long mode) {
    // Applies to the dial and the dial name alike.
    if (!IsDialRegion(region)) return false;
    document.Dial(region.intRegionIndex).lngShortDescriptionPositionMode = mode;
    Modified(document);
    return true;
}

bool mnuRCNameShrink_Click(DashboardDocument& document, const DisplayRegion& region) {
    return ToggleDialFlag(document, region, RegionDial, &DialRecord::blnShrink);
}

bool mnuRCNamePlacementArrow_Click(DashboardDocument& document, const DisplayRegion& region) {
    return ToggleDialFlag(document, region, RegionDialName, &DialRecord::blnShowShortDescriptionArrow);
}

bool mnuRCNumSymbs_Click(DashboardDocument& document, const DisplayRegion& region, Integer index) {
    // A symbol count outside kFewestSymbols..kMostSymbols, or any region other than the dial
    // itself, changes nothing.
    if (region.lngRegionType != RegionDial || index < kFewestSymbols || index > kMostSymbols) {
        return false;
    }
    document.Dial(region.intRegionIndex).intNumberOfSymbols = index;
    Modified(document);
    return true;
}

bool ForceSignificance(DashboardDocument& document, const DisplayRegion& region, Long value) {
    if (!IsDialRegion(region)) return false;
    Long& forced = document.Dial(region.intRegionIndex).lngForceNonSigSignificance;
    // Choosing the value already forced clears it to kNoForcedSignificance, so picking 2 twice
    // leaves the dial unforced.
    forced = forced == value ? kNoForcedSignificance : value;
    Modified(document);
    return true;
}

bool mnuRCHyperLink_Click(DashboardDocument& document, QWidget* parent) {
    return web::EditCentralHyperlink(document, parent);
}

bool PlaceAllDialNames(DashboardDocument& document, Long mode) {
    // Visits every slot up to intHighestDial and skips unused ones; the document is marked
    // modified even when no slot is in use.
    for (Integer i = 0; i <= document.intHighestDial; ++i) {
        if (document.IsDialInUse(i)) document.Dial(i).lngShortDescriptionPositionMode = mode;
    }
    Modified(document);
    return true;
}

NameDropGeometry NameDropGeometryOf(gaugery::clsDashboard& model, const DisplayRegion& region,
                                    Long pictureWidth, Long pictureHeight) {
    NameDropGeometry geometry;
    // The dial is found by the region's group and dial positions in the model, not by
    // intRegionIndex.
    const auto dial =
        model.BusinessObjectives()->Item(region.intRegionGroup)->Dials()->Item(region.intRegionDial);
    geometry.dialX = dial->X_Position();
    geometry.dialY = dial->Y_Position();
    geometry.dialWidth = dial->Width();
    geometry.dialHeight = dial->Height();
    // The centre is the midpoint of the central text box's edges.
    geometry.centreX = (model.CentralText_X_Left() + model.CentralText_X_right()) / 2.0;
    geometry.centreY = (model.CentralText_Y_Top() + model.CentralText_Y_Bottom()) / 2.0;
    geometry.pictureWidth = static_cast<platform::Double>(pictureWidth);
    geometry.pictureHeight = static_cast<platform::Double>(pictureHeight);
    return geometry;
}

void DropDialNameLabel(DashboardDocument& document, Integer dial, const NameDropGeometry& geometry,
                       Single sngX, Single sngY) {
    DialRecord& record = document.Dial(dial);
    // Modes 1 and 2 place the name relative to the dial's position and size. Any other mode places
    // it relative to the central text's centre, scaled by the picture size.
    const bool byDial = record.lngShortDescriptionPositionMode == 1 ||
                        record.lngShortDescriptionPositionMode == 2;
    const platform::Double refX = byDial ? geometry.dialX : geometry.centreX;
    const platform::Double refY = byDial ? geometry.dialY : geometry.centreY;
    const platform::Double scaleX = byDial ? geometry.dialWidth : geometry.pictureWidth;
    const platform::Double scaleY = byDial ? geometry.dialHeight : geometry.pictureHeight;
    // A box of no size (nothing drawn yet) gives no position to keep.
    if (scaleX == 0 || scaleY == 0) return;
    // After a drop the mode becomes 2 (relative to the dial) or 3 (relative to the centre), so
    // later drops keep the same reference.
    record.lngShortDescriptionPositionMode = byDial ? 2 : 3;
    // X is offset by one before scaling. With dialX 100, a width of 50 and a drop at x 124, the
    // result is (124 + 1 - 100) / 50 = 0.5; Y has no such offset.
    record.sngShortDescriptionXRelative = static_cast<Single>((sngX + 1 - refX) / scaleX);
    record.sngShortDescriptionYRelative = static_cast<Single>((sngY - refY) / scaleY);
    Modified(document);
}

}  // namespace dashboard::display
