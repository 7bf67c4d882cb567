#pragma once
// The display's menu bar, as plain rules: the marks each menu shows when it
// drops down, and the commands on the user's options (written to the
// settings at once, never marking the document modified) and on the
// dashboard's own options (marking it). The window builds the menus and runs
// what a command asks for afterwards (redraw, update, layout).
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/settings_keys.h"

namespace dashboard::display {

// What the window does after a command.
enum class AfterCommand { kNothing, kRedraw, kUpdate, kLayout };

// A per-user on/off option: its item, its setting, and the document field
// that mirrors it (nullptr: the setting alone).
struct UserOption {
    const char* name;
    const char* caption;
    SettingKey key;
    Flag* (*field)(DashboardDocument&);
    AfterCommand after;
};
// The on/off options of the Dials menu, in their menu order within each of
// its two parts, and the logo corners of the Options menu.
const std::vector<UserOption>& DialsMenuUserOptions();
const std::vector<UserOption>& LogoCornerOptions();
const UserOption* FindUserOption(std::string_view name);

// Negates the option and writes "-1" or "0" at once.
AfterCommand ToggleUserOption(DashboardDocument& document, const UserOption& option);
// What the window tells after the redraw: how to hide a label, when the
// labels option has just been turned on.
void NoteAfterToggle(const DashboardDocument& document, const UserOption& option);

// The marks (and enabled states) of a menu's items by item name, computed
// afresh each time the menu drops down.
struct MenuMarks {
    std::map<std::string, bool> checked;
    std::map<std::string, bool> enabled;
};
MenuMarks DialsMenuMarks(const DashboardDocument& document);
MenuMarks OptionsMenuMarks(const DashboardDocument& document, bool blnViewMaximised);
MenuMarks ViewMenuMarks(const DashboardDocument& document);

// --- The user's picture options ------------------------------------------------
inline constexpr Long kWhiteBackground = 16777215;
inline constexpr Long kLightGreyBackground = 14671839;
inline constexpr Long kSoftYellowBackground = 12648447;
// A fixed or chosen background colour; the background picture is dropped.
AfterCommand SetBackgroundColour(DashboardDocument& document, Long colour);
AfterCommand ChooseBackgroundColour(DashboardDocument& document);
// Picture files: refused with a message when they do not load here.
AfterCommand ChooseBackgroundPicture(DashboardDocument& document);
AfterCommand ChooseDialsBackgroundColour(DashboardDocument& document);
AfterCommand SetNoLogo(DashboardDocument& document);
AfterCommand ChooseLogoFile(DashboardDocument& document);
// The scaling items' factors, in menu order (200 % to 25 %).
inline constexpr std::array<Single, 6> kLogoScalings = {2, 1.5f, 1, 0.75f, 0.5f, 0.25f};
AfterCommand SetLogoScaling(DashboardDocument& document, Single factor);
// "O&ther ...": asks for a percentage.
AfterCommand AskLogoScaling(DashboardDocument& document);
// The symbol count of every dial (8 to 12) and of new dials; the dials are
// read again.
AfterCommand SetSymbolsOfAllDials(DashboardDocument& document, Integer symbols);

// --- The dashboard's own options ---------------------------------------------
// "&Automatically Fit ..." and "&Ignore Line Breaks ...".
AfterCommand ToggleDashboardFlag(DashboardDocument& document, Flag DashboardDocument::*flag);
// Sets one field of every dial in use.
AfterCommand SetInAllDials(DashboardDocument& document, Flag DialRecord::*flag, Flag value);
AfterCommand ClearForcedSignificances(DashboardDocument& document);
AfterCommand ClearDescriptiveTexts(DashboardDocument& document);
// The note shown after the redraw when labels still fill the texts.
void NoteLabelsStillShown(const DashboardDocument& document);
AfterCommand ChooseDialFont(DashboardDocument& document);
AfterCommand ChooseDialNamesFont(DashboardDocument& document);

// The display-type switch: true when the dials must be read again first (the
// RuvedIvevod view); the document changes only for another type.
bool SwitchDisplayType(DashboardDocument& document, Long displayType);
// Whether the Pareto tool box was never shown or hidden by the person.
bool ToolBoxNeverStored();

// The help documents: the file for a Help item, under the program's folder.
std::optional<std::string> HelpDocumentPath(std::string_view item, std::string_view programFolder);

}  // namespace dashboard::display
