#pragma once
// The rules behind the display window's Update menu: what the status bar's
// "UpdateDelay" panel shows, what the Update Delay box does with an answer,
// and the texts of the information boxes. The window's handlers are in
// update_options.cpp.
#include <optional>

#include <QColor>
#include <QPixmap>
#include <string>
#include <string_view>

namespace dashboard::display {

// What a double-click on the "UpdateDelay" panel does.
inline constexpr std::string_view kPanelTagDelay = "delay";
inline constexpr std::string_view kPanelTagUpdate = "update";

struct UpdateDelayPanel {
    std::string text;
    std::string toolTip;
    std::string tag;                // kPanelTagDelay or kPanelTagUpdate
    bool showNewPicture = false;   // the delay has never been set
    bool alignRight = false;
};

// The panel for the external-data state and the stored delay (empty when it
// has never been set).
UpdateDelayPanel DataUpdatingPanel(bool blnExternalDataUpdateOn, const std::string& storedDelay);

// The delay to store for an answer of the Update Delay box: a number rounded
// to a whole one (halves to even), negative ones as 0. No value (nothing
// changes) for a text that is not a number, an empty one, or one too large
// for the delay's 16-bit store (above 32767).
std::optional<std::string> UpdateDelayFromAnswer(std::string_view answer);

class frmDisplay;

// The Update menu's Update Dials Now (also F5, and a repaint when the
// setting asks for it): reads every dial again, then redraws.
void mnuUpdateNow_Click(frmDisplay& display);

// The small "new" picture beside the panel, on the button face's colour.
QPixmap LittleNewPicture(const QColor& buttonFace);

std::string UpdateDelayInformationText();
std::string AutoUpdateInformationText();
std::string FileNotFoundOptionsNote();

}  // namespace dashboard::display
