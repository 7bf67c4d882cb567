/*
 * Shows the information boxes that a chart read can raise. The earlier-version notice appears on
 * every call. The other three go through ShowOnce, which reads a per-user setting, shows the box
 * only while that setting is 0, and then saves "-1" so later reads skip it. Each once-only notice
 * has its own setting, so each is remembered separately.
 */
#include "tallyscope/chartdata/chart_file_notices.h"

#include <string>

#include "platform/dialogs/message_service.h"
#include "platform/services/event_loop.h"
#include "tallyscope/chartdata/kelvane_settings.h"
#include "tallyscope/chartdata/library_messages.h"

namespace tallyscope {

namespace {

// An information icon with only an OK button; the user cannot answer the box in any way that the
// code then acts on.
constexpr platform::Long kNoticeBox =
    platform::message_box::kInformation | platform::message_box::kOkOnly;

// Shown while the setting that remembers it is 0, then remembered.
void ShowOnce(const SettingKey& told, std::string text) {
    // Any non-zero value means the user has already been told, not only the "-1" that this
    // function saves.
    if (ReadKelvaneInteger(told) != 0) return;
    ShowLibraryMessage(std::move(text), kNoticeBox);
    // The setting is saved only after the box has been shown.
    SaveKelvaneSetting(told, "-1");
}

}  // namespace

// DoEvents lets pending events run before the box appears. The box appears on every call, with no
// setting to stop it.
void ShowEarlierVersionNotice() {
    // The platform has no system beep to sound before the box.
    platform::DoEvents();
    ShowLibraryMessage(std::string("The data was saved under an earlier version, but is still "
                                   "readable. ") +
                           "If the data is saved again, it will be saved under the new format. " +
                           "It is advisable to update all your copies of the" + " " + "Kelvane " +
                           "and all your saved data.",
                       kNoticeBox);
}

// Keyed by its own setting, so this notice is remembered apart from the other two.
void ShowNewTrendNotice() {
    ShowOnce(kelvane_setting::kToldAboutNewTrend,
             std::string("Linear Trend/Subgroup Trend replaced by the ability to set each split ") +
                 "as a trend. See the new Chart Type screen for general use.");
}

// The text has a line break, so the box shows two paragraphs.
void ShowRoundingNotice() {
    ShowOnce(kelvane_setting::kToldAboutRoundingWhenDecPl0,
             std::string("As the average and control limits are rounded to whole numbers, ") +
                 "Kelvane can now show the control limits at the rounded values, when these are "
                 "rounded " +
                 "AWAY FROM THE AVERAGE. This will be done automatically for you." + "\r\n" +
                 "If this is not required then from the Maximised screen in Kelvane, click on the "
                 "Control Limits menu " +
                 "and deselect the Align option.");
}

// Shown once per user in the same way, through its own setting.
void ShowWavyLimitsNotice() {
    ShowOnce(kelvane_setting::kToldAboutWavypuChart,
             std::string("For p and u charts the control limits are now calculated for every "
                         "point. ") +
                 "To chage the defaults from the Maximised screen in Kelvane click on the Control "
                 "Limits menu and select defaults.");
}

}  // namespace tallyscope
