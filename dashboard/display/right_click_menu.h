#pragma once
// The display's right-click menu: which items a region shows, with their
// captions, check marks and enabled states worked out afresh at every
// opening, and the edits the items make to the document. An edit that
// changes the document marks it modified and returns true; the window then
// redraws (and, for the symbol count, reads the dials again first).
#include <array>
#include <optional>
#include <string>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/display/hit_test.h"

class QWidget;

namespace gaugery {
class clsDashboard;
}

namespace dashboard::display {

// Which regions show an item (bits of 1 << region).
namespace shown_for {
inline constexpr unsigned kDial = 1u << RegionDial;
inline constexpr unsigned kCentre = 1u << RegionCentralText;
inline constexpr unsigned kTitle = 1u << RegionTitle;
inline constexpr unsigned kKey = 1u << RegionObjectiveKey;
inline constexpr unsigned kName = 1u << RegionDialName;
}  // namespace shown_for

// The menu's items in their order: name, design caption ("-" a separator),
// the regions that show it.
#define RIGHT_CLICK_ITEMS(X)                                                                   \
    X(mnuRCText, "&Text ...", kDial | kCentre | kTitle | kKey | kName)                           \
    X(mnuRCShowLabelInCentre, "Show &Label from first dial", kCentre)                          \
    X(mnuRCShowDateInCentre, "Show Current &Date", kCentre)                                    \
    X(mnuRCShowDateTimeInCentre, "Show Current Date and &Time", kCentre)                       \
    X(mnuRCClearDescriptiveText, "&Clear Descriptive Text inside Dial", kDial)                 \
    X(mnuRCFont, "&Font ...", kTitle | kCentre | kKey)                                         \
    X(mnuRCColour, "&Colour ...", kKey)                                                        \
    X(mnuRCDash2, "-", kDial | kName)                                                          \
    X(mnuRCNameCentre, "Place Dial Name around &Centre", kDial | kName)                        \
    X(mnuRCNameDial, "Place Dial Name above/below &Dial", kDial | kName)                       \
    X(mnuRCNameMove, "&Move Dial Name", kName)                                                 \
    X(mnuRCDash3, "-", kDial | kName)                                                          \
    X(mnuRCNameShrink, "&Shrink Dial", kDial)                                                  \
    X(mnuRCNamePlacementArrow, "Show Pl&acement Pointer (above/below dial only)", kName)       \
    X(mnuRCDash4, "-", kDial)                                                                  \
    X(mnuRCNumberSymbols, "Number of Indicator S&ymbols", kDial)                               \
    X(mnuRCDash5, "-", kDial)                                                                  \
    X(mnuRCForceSig, "Force Significance When Not Significant", kDial)                         \
    X(mnuRCDash6, "-", kCentre)                                                                \
    X(mnuRCHyperLink, "Insert or Edit H&yperlink ...", kCentre)                                \
    X(mnuRCHyperLinkCall, "&Call Hyperlink", kCentre)                                          \
    X(mnuRCDash1END, "-", kDial)                                                               \
    X(mnuRCView, "&View Chart ...", kDial)

enum class RightClickItem {
#define RIGHT_CLICK_ENUM(name, caption, regions) name,
    RIGHT_CLICK_ITEMS(RIGHT_CLICK_ENUM)
#undef RIGHT_CLICK_ENUM
        kCount
};
inline constexpr std::size_t kRightClickItemCount = static_cast<std::size_t>(RightClickItem::kCount);

// The forced-significance items in their order, with the value each sets.
struct ForceSigItem {
    const char* name;
    const char* caption;
    Long value;
};
inline constexpr std::array<ForceSigItem, 4> kForceSigItems = {{
    {"mnuRCForceSigRed", "&Red", -1},
    {"mnuRCForceSigGreen", "&Green", 1},
    {"mnuRCForceSigNone", "&None", 0},
    {"mnuRCForceSigYellow", "&Yellow", 2},
}};
inline constexpr Long kNoForcedSignificance = 10;
// The symbol counts offered, in both symbol submenus.
inline constexpr Integer kFewestSymbols = 8;
inline constexpr Integer kMostSymbols = 12;

struct MenuItemState {
    std::string caption;
    bool visible = false;
    bool checked = false;
    bool enabled = true;
    bool operator==(const MenuItemState&) const = default;
};

struct RightClickMenuState {
    std::array<MenuItemState, kRightClickItemCount> items;
    std::array<MenuItemState, kForceSigItems.size()> forceSig;
    Integer checkedSymbols = 0;  // the symbol item checked (0: none)
    MenuItemState& operator[](RightClickItem item) { return items[static_cast<std::size_t>(item)]; }
    const MenuItemState& operator[](RightClickItem item) const {
        return items[static_cast<std::size_t>(item)];
    }
};

const char* RightClickItemName(RightClickItem item);
bool IsSeparator(RightClickItem item);
// Whether the item can show a check mark.
bool HasCheckMark(RightClickItem item);

// The menu for the region; nothing (no menu) for no region or a Pareto bar.
std::optional<RightClickMenuState> RightClickMenuFor(const DashboardDocument& document,
                                                     const DisplayRegion& region);

// --- The edits ------------------------------------------------------------
// Asks for the region's text and stores it.
bool mnuRCText_Click(DashboardDocument& document, const DisplayRegion& region);
// ShowInCentre := 1, 2 or 3, also saved as the default.
bool ShowInCentreChoice(DashboardDocument& document, Long showInCentre);
bool mnuRCClearDescriptiveText_Click(DashboardDocument& document, const DisplayRegion& region);
// The platform's font and colour dialogs (platform/dialogs/common_dialogs.h).
bool mnuRCFont_Click(DashboardDocument& document, const DisplayRegion& region);
bool mnuRCColour_Click(DashboardDocument& document, const DisplayRegion& region);
// The font dialog on `font` (and on `colour` when given, else black), sizes
// 1 to `maxSize`; true when the person chose, the record and colour replaced.
bool ChooseFontInto(FontRecord& font, Long* colour, int maxSize);
// The name's position mode (0 around the centre, 1 above or below the dial).
bool SetDialNamePositionMode(DashboardDocument& document, const DisplayRegion& region, Long mode);
bool mnuRCNameShrink_Click(DashboardDocument& document, const DisplayRegion& region);
bool mnuRCNamePlacementArrow_Click(DashboardDocument& document, const DisplayRegion& region);
// The symbol count of the dial (8 to 12); the dials must be read again.
bool mnuRCNumSymbs_Click(DashboardDocument& document, const DisplayRegion& region, Integer index);
// The item's value, or no forcing when the dial already has it.
bool ForceSignificance(DashboardDocument& document, const DisplayRegion& region, Long value);
// "Insert or Edit H&yperlink ...": the central hyperlink dialog; true when the
// link changed. The display is not redrawn after it.
bool mnuRCHyperLink_Click(DashboardDocument& document, QWidget* parent);
// Every dial name in use around the centre (0) or above/below its dial (1).
bool PlaceAllDialNames(DashboardDocument& document, Long mode);

// Where a dropped name is measured from: its dial's box, the centre of the
// central text box, and the picture's size.
struct NameDropGeometry {
    platform::Double dialX = 0, dialY = 0, dialWidth = 0, dialHeight = 0;
    platform::Double centreX = 0, centreY = 0;
    platform::Double pictureWidth = 0, pictureHeight = 0;
};
NameDropGeometry NameDropGeometryOf(gaugery::clsDashboard& model, const DisplayRegion& region,
                                    Long pictureWidth, Long pictureHeight);
// Stores the name's box left-top (sngX, sngY) relative to its dial (modes 1
// and 2 become 2) or to the centre (0 and 3 become 3). Modified.
void DropDialNameLabel(DashboardDocument& document, Integer dial, const NameDropGeometry& geometry,
                       Single sngX, Single sngY);

}  // namespace dashboard::display
