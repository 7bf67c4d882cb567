// The display window's Update menu, its status-bar panel and the Update Delay
// and information boxes: they decide when the dials are read again.
#include "dashboard/display/update_options.h"

#include <cmath>

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>

#include "dashboard/core/dont_show_again.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/program_helpers.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/display/display_window.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/qt_text.h"
#include "platform/services/file_check.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

// Answers above this are refused rather than clipped, so every stored delay fits the 16-bit store;
// 32767 itself is accepted.
constexpr double kLargestStoredDelay = 32767;

// The stored delay as text, empty when it has never been set.
std::string StoredUpdateDelay() {
    // The empty default is what lets the panel tell a delay that was never set from one set to 0.
    const SettingKey& key = settings::kUpdateDelayMinutes;
    return platform::GetSetting(key.app, key.section, key.key, "");
}

}  // namespace

// When updating is off, the panel carries the update tag, so a double-click turns updating on, and
// neither the "new" picture nor right alignment is used. When it is on, an empty stored delay
// reads as 0. For example, "5" gives "Update Delay = 5 minutes", "1" gives "1 minute", and an
// empty value gives "with no delay" plus the "new" picture.
UpdateDelayPanel DataUpdatingPanel(bool blnExternalDataUpdateOn, const std::string& storedDelay) {
    UpdateDelayPanel panel;
    if (!blnExternalDataUpdateOn) {
        panel.text = "External Data Update is OFF";
        panel.toolTip = "Double-click to turn External Data Updating on.";
        panel.tag = kPanelTagUpdate;
        return panel;
    }
    // Both flags follow the same test, so the "new" picture and right alignment appear together,
    // and only while no delay has ever been stored.
    panel.showNewPicture = panel.alignRight = storedDelay.empty();
    panel.toolTip = "Double-click for information on Update Delay.";
    panel.tag = kPanelTagDelay;
    const platform::Long delay =
        static_cast<platform::Long>(platform::Val(storedDelay.empty() ? "0" : storedDelay));
    if (delay == 0) {
        panel.text = "External Data Update is ON, with no delay";
    } else {
        panel.text = "External Data Update is ON; Update Delay = " + platform::CStr(delay) + " minute" +
                     (delay > 1 ? "s" : "");
    }
    return panel;
}

std::optional<std::string> UpdateDelayFromAnswer(std::string_view answer) {
    const auto number = platform::ParseLocaleNumber(answer);
    if (!number) return std::nullopt;
    double delay = std::nearbyint(*number);  // halves to even in the default rounding mode
    if (delay < 0) delay = 0;
    if (delay > kLargestStoredDelay) return std::nullopt;
    return platform::CStr(static_cast<platform::Long>(delay));
}

std::string UpdateDelayInformationText() {
    return "Constantly checking or updating from the external data sources can take up much time. "
           "However, if you do not need the external data sources to be updated so frequently "
           "then an 'Update Delay' can be used.\r\n\r\n"
           "The Update Delay specifies the time delay in minutes between successive updates "
           "from the external data sources. Setting this to a value greater than zero enables "
           "other work to be carried out without needless interruptions due to the external data "
           "sources being checked. The time delay is calculated from the current time and the "
           "date the Kelvane file was modified.\r\n\r\n"
           "To modify or to turn-off the Update Delay please click on the button below.";
}

std::string AutoUpdateInformationText() {
    return "There are two menu entries for automatically updating the dials in the dashboard.\r\n\r\n"
           "Automatically Update When First Displayed:\r\n\r\n"
           "This means that when a dashboard is first displayed after pressing View (or pressing F9) "
           "in the initial screen that the dials are then automatically updated.\r\n\r\n"
           "Automatically Update When Display On Screen Needs Refreshing:\r\n\r\n"
           "This means that when an existing dashboard display is hidden (either partially or totally) "
           "by another program and is then displayed again (i.e. 'refreshed') that the dials are "
           "then automatically updated.";
}

std::string FileNotFoundOptionsNote() {
    return "NOTE: to change these options in general, "
           "in the Vedivurev Display click on the Update menu and select 'File Not Found Options'.";
}

// --- The window's handlers ----------------------------------------------------

void mnuUpdateNow_Click(frmDisplay& display) {
    // The dials are read before the redraw, so the redrawn dashboard shows the new values.
    display.UpdateDialsFromKelvaneFiles(true, false);
    display.ShowAndRefreshDashboard(false, true, 1);
}

// The small "new" picture beside the panel; its light grey ground takes the
// button face's colour, as the window's other pictures do.
QPixmap LittleNewPicture(const QColor& buttonFace) {
    QPixmap picture(26, 13);
    // A new QPixmap's contents are undefined, so the ground is filled before the text is painted
    // over it.
    picture.fill(buttonFace);
    QPainter painter(&picture);
    painter.setPen(Qt::red);
    QFont font = painter.font();
    // A pixel size rather than a point size keeps the word inside the 13-pixel height at any
    // screen resolution.
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, "new");
    return picture;
}

// The menu's check marks are copied from the window's flags each time the menu opens, so they show
// the current state however it was changed. Each name must match an existing action.
void frmDisplay::mnuUpdate_Click() {
    const std::pair<const char*, bool> marks[] = {
        {"mnuUpdateAutoWhenFirstDisplayed", blnAutoUpdateDialsWhenFirstDisplayed_},
        {"mnuUpdateAutoWhenDisplayOnScreenNeedsRefreshing", blnAutoUpdateDialsWhenDisplayOnScreenNeedsRefreshing_},
        {"mnuUpdateExternalDataInKelvaneFiles", blnExternalDataUpdateOn_},
        {"mnuUpdateFileNotFoundAsKelvane", blnFileNotFoundAsKelvane_},
    };
    for (const auto& [name, checked] : marks) MenuAction(name)->setChecked(checked);
}

// These options are stored as "-1" or "0". The external-data option is stored as Yes/No instead
// (see the handler below and the panel double-click), so the two formats must not be mixed.
void frmDisplay::ToggleUpdateOption(bool& state, const SettingKey& key) {
    state = !state;
    SaveSetting(key, state ? "-1" : "0");
}

void frmDisplay::mnuUpdateExternalDataInKelvaneFiles_Click() {
    blnExternalDataUpdateOn_ = !blnExternalDataUpdateOn_;
    // The status bar is refreshed straight after saving, so the panel's text and double-click
    // action match the new state.
    SaveSetting(settings::kUpdateAllChartsOnStartup, BoolToYesNo(blnExternalDataUpdateOn_));
    SetDataUpdatingStatusBar();
}

// The delay is read from the settings each time, so a delay just saved by the Update Delay box
// shows at once. If there is no panel, the "new" picture is left as it was.
void frmDisplay::SetDataUpdatingStatusBar() {
    const UpdateDelayPanel design = DataUpdatingPanel(blnExternalDataUpdateOn_, StoredUpdateDelay());
    QLabel* panel = StatusPanel("UpdateDelay");
    if (!panel) return;
    panel->setText(platform::ToQString(design.text));
    panel->setToolTip(platform::ToQString(design.toolTip));
    // The tag is kept on the label itself; StatusPanelTag reads it back on a double-click, so the
    // action always follows what the panel last showed.
    panel->setProperty("tag", platform::ToQString(design.tag));
    panel->setAlignment((design.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    imgLittleNew_->setVisible(design.showNewPicture);
}

std::string frmDisplay::StatusPanelTag(std::string_view key) const {
    QLabel* panel = StatusPanel(key);
    // A missing panel gives an empty tag, which matches neither tag, so the double-click does
    // nothing.
    return panel ? platform::FromQString(panel->property("tag").toString()) : std::string();
}

// Turning updating on here also refreshes the panel, which switches its tag to the delay tag. The
// next double-click therefore shows the delay information instead.
void frmDisplay::StatusBar1_PanelDblClick(std::string_view key) {
    if (key != "UpdateDelay") return;
    const std::string tag = StatusPanelTag(key);
    if (tag == kPanelTagDelay) {
        ShowUpdateDelayInformation();
    } else if (tag == kPanelTagUpdate) {
        blnExternalDataUpdateOn_ = true;
        SaveSetting(settings::kUpdateAllChartsOnStartup, "Yes");
        SetDataUpdatingStatusBar();
    }
}

// Index 0 of the button texts is unused, so "&Modify ..." is button 1 and OK is button 2. OK is
// both the default and the cancel button, so Enter, Escape and OK all return 2 and end here. Only
// Modify goes on to the input box.
void frmDisplay::ShowUpdateDelayInformation() {
    frmDontShowAgain box;
    box.intButtonsToUse = dont_show_again_buttons::kCustom;
    box.vArrayTextForOthers_0Ignored = {"", "&Modify ...", "OK"};
    box.intDefaultButton = 2;
    box.intCancelButtonForOthers = 2;
    box.intImageToUse = 2;
    box.strCaption = "Update Delay Information";
    box.strMessage = UpdateDelayInformationText();
    if (box.ShowMessageBoxForGeneral() == 2) return;
    const std::string current = StoredUpdateDelay().empty() ? "0" : StoredUpdateDelay();
    const std::string answer =
        ShowInputBox("Please enter the required Update Delay in minutes. "
                     "To turn off the Update Delay enter a value of 0 (zero).",
                     "Update Delay", platform::CStr(static_cast<platform::Long>(platform::Val(current))), -1, -1);
    // A refused answer, such as text that is not a number or a value above the limit, leaves both
    // the setting and the panel unchanged.
    if (const auto delay = UpdateDelayFromAnswer(answer)) {
        SaveSetting(settings::kUpdateDelayMinutes, *delay);
        SetDataUpdatingStatusBar();
    }
}

void frmDisplay::mnuAutoUpdateInfo_Click() {
    ShowMsgBox(AutoUpdateInformationText(), platform::message_box::kInformation);
}

void frmDisplay::mnuUpdateUpdateDelay_Click() {
    ShowUpdateDelayInformation();
    // The dials are read again after the box closes, whichever button was used.
    UpdateDialsFromKelvaneFiles(true, false);
}

void frmDisplay::mnuUpdateFileNotFoundOptions_Click() {
    platform::FileCheckRequest request;
    request.OptionsAppName =
        std::string(blnFileNotFoundAsKelvane_ ? settings::kKelvaneApp : settings::kProgramApp);
    request.OptionsNote = FileNotFoundOptionsNote();
    request.CallerName = "Vedivurev";
    // The flag is raised only while the options box is open, and cleared as soon as it returns.
    blnIgnorePaintUpdate = true;
    platform::InstalledFileCheck().ShowOptions(request);
    blnIgnorePaintUpdate = false;
}

void frmDisplay::lblDialsNotAllUpdated_MouseDown(QPoint globalAt) {
    // The check marks are refreshed first, so the menu opened from the label shows the same state
    // as the one opened from the menu bar.
    mnuUpdate_Click();
    mnuUpdate_->popup(globalAt);
}

}  // namespace dashboard::display
