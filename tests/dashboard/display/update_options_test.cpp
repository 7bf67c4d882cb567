// The Update menu: the panel's texts, the Update Delay answers, the toggles
// stored at once, the panel's double-click and the menu's marks.
#include <QApplication>
#include <QMenu>

#include "dashboard/core/settings_keys.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/update_options.h"
#include "display_test_support.h"
#include "platform/dialogs/message_service.h"
#include "platform/services/file_check.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

// Each row gives the on/off state and the stored delay text, and the panel text and tag they
// should produce. While on, an empty stored delay reads as no delay, and it is the only row that
// shows the small new picture and right alignment. A stored "0" gives the same text but neither
// extra. While off, the stored delay is ignored and the tag becomes "update".
TEST(UpdateDelayPanelTest, TextsByDelayAndState) {
    struct Case {
        bool on;
        const char* stored;
        const char* text;
        const char* tag;
        bool newPicture;
    };
    const Case cases[] = {
        {true, "", "External Data Update is ON, with no delay", "delay", true},
        {true, "0", "External Data Update is ON, with no delay", "delay", false},
        {true, "1", "External Data Update is ON; Update Delay = 1 minute", "delay", false},
        {true, "5", "External Data Update is ON; Update Delay = 5 minutes", "delay", false},
        {false, "5", "External Data Update is OFF", "update", false},
        {false, "", "External Data Update is OFF", "update", false},
    };
    for (const Case& c : cases) {
        const UpdateDelayPanel panel = DataUpdatingPanel(c.on, c.stored);
        EXPECT_EQ(panel.text, c.text) << c.stored;
        EXPECT_EQ(panel.tag, c.tag) << c.stored;
        EXPECT_EQ(panel.showNewPicture, c.newPicture) << c.stored;
        EXPECT_EQ(panel.alignRight, c.newPicture) << c.stored;
    }
    // The tool tip follows only the on/off state: when off it offers to turn updating on, when on
    // it points to delay information.
    EXPECT_EQ(DataUpdatingPanel(false, "").toolTip, "Double-click to turn External Data Updating on.");
    EXPECT_EQ(DataUpdatingPanel(true, "").toolTip, "Double-click for information on Update Delay.");
}

// Answers are rounded, with "2.5" going to "2" and "3.5" to "4", as round-half-to-even gives.
// Negatives are clamped to "0", and "32767" is kept. "40000", text and an empty answer return no
// value, so nothing would be stored.
TEST(UpdateDelayAnswerTest, RoundedClampedOrIgnored) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"2.5", "2"}, {"3.5", "4"}, {"-3", "0"}, {"7", "7"}, {"32767", "32767"},
        {"x", std::nullopt}, {"", std::nullopt}, {"40000", std::nullopt},
    };
    for (const auto& [answer, stored] : cases) EXPECT_EQ(UpdateDelayFromAnswer(answer), stored) << answer;
}

class UpdateMenuTest : public DisplayTest {
  protected:
    // Reads a setting through its key's app, section and key. It returns "?" when nothing is
    // stored, so an absent value can never pass for "0" or "-1".
    std::string Stored(const SettingKey& key) {
        return platform::GetSetting(key.app, key.section, key.key, "?");
    }
};

// For each toggle, the menu is opened first so its mark reflects the stored setting. The item is
// then triggered, and the stored value must already be the flipped one: "-1" for on, "0" for off.
// Reopening the menu must show the new mark, so marks are read from the settings whenever the menu
// opens.
TEST_F(UpdateMenuTest, TogglesAreStoredAtOnceAndMarkedWhenTheMenuOpens) {
    frmDisplay display(Doc());
    const std::pair<const char*, const SettingKey*> options[] = {
        {"mnuUpdateAutoWhenFirstDisplayed", &settings::kAutoUpdateDialsWhenFirstDisplayed},
        {"mnuUpdateAutoWhenDisplayOnScreenNeedsRefreshing", &settings::kAutoUpdateDialsWhenDisplayNeedsRefreshing},
        {"mnuUpdateFileNotFoundAsKelvane", &settings::kFileNotFoundAsKelvane},
    };
    for (const auto& [name, key] : options) {
        // mnuUpdate_Click is the menu-opening handler; it sets the checks that are read into
        // before.
        display.mnuUpdate_Click();
        const bool before = display.MenuAction(name)->isChecked();
        display.MenuAction(name)->trigger();
        EXPECT_EQ(Stored(*key), before ? "0" : "-1") << name;
        display.mnuUpdate_Click();
        EXPECT_EQ(display.MenuAction(name)->isChecked(), !before) << name;
    }
    // External data updating starts checked. Triggering it stores "No" for the startup update and
    // the status panel reads OFF at once, without the menu being reopened.
    display.mnuUpdate_Click();
    EXPECT_TRUE(display.MenuAction("mnuUpdateExternalDataInKelvaneFiles")->isChecked());
    display.MenuAction("mnuUpdateExternalDataInKelvaneFiles")->trigger();
    EXPECT_EQ(Stored(settings::kUpdateAllChartsOnStartup), "No");
    EXPECT_EQ(display.StatusPanelText("UpdateDelay"), "External Data Update is OFF");
    // F5 is bound to Update Now; the last test triggers this same action.
    EXPECT_EQ(display.MenuAction("mnuUpdateNow")->shortcut(), QKeySequence(Qt::Key_F5));
}

TEST_F(UpdateMenuTest, PanelDoubleClickTurnsUpdatingOnThenAsksForTheDelay) {
    // Stored before the window is built, so the window starts with updating off and the delay
    // panel carries the "update" tag.
    platform::SaveSetting("Kelvane", "Database", "UpdateAllChartsOnStartup", "No");
    frmDisplay display(Doc());
    EXPECT_EQ(display.StatusPanelTag("UpdateDelay"), "update");
    display.StatusBar1_PanelDblClick("FileName");  // other panels do nothing
    EXPECT_EQ(display.StatusPanelText("UpdateDelay"), "External Data Update is OFF");
    // While off, a double-click on the delay panel turns updating on. It stores "Yes", and the
    // panel shows ON with no delay together with the new picture.
    display.StatusBar1_PanelDblClick("UpdateDelay");
    EXPECT_EQ(Stored(settings::kUpdateAllChartsOnStartup), "Yes");
    EXPECT_EQ(display.StatusPanelText("UpdateDelay"), "External Data Update is ON, with no delay");
    EXPECT_TRUE(display.LittleNewPictureShown());

    // While on, a double-click offers a choice. Answer 1 opens an input box titled "Update Delay"
    // whose default is "0", since no delay has been stored yet. The answer "2.5" rounds to 2, and
    // the new picture goes away.
    Messages().QueueAnswer(1);  // &Modify ...
    Messages().QueueText("2.5");
    display.StatusBar1_PanelDblClick("UpdateDelay");
    EXPECT_EQ(Stored(settings::kUpdateDelayMinutes), "2");
    EXPECT_EQ(display.StatusPanelText("UpdateDelay"), "External Data Update is ON; Update Delay = 2 minutes");
    EXPECT_FALSE(display.LittleNewPictureShown());
    const auto inputs = Messages().Inputs();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].title, "Update Delay");
    EXPECT_EQ(inputs[0].defaultText, "0");

    // Answer 2 closes the choice without an input box, so the input count stays at one and the
    // stored delay stays "2".
    Messages().QueueAnswer(2);  // OK: nothing asked, nothing changed
    display.StatusBar1_PanelDblClick("UpdateDelay");
    EXPECT_EQ(Messages().Inputs().size(), 1u);
    EXPECT_EQ(Stored(settings::kUpdateDelayMinutes), "2");
}

// Records every options request. It returns empty results from the lookup and check calls, which
// these tests never use.
class NoteRecordingCheck final : public platform::FileCheck {
  public:
    platform::FileCheckResult LocateFile(const platform::FileCheckRequest&) override { return {}; }
    platform::CheckFileResult CheckFile(const platform::FileCheckRequest&, Integer) override { return {}; }
    void ShowOptions(const platform::FileCheckRequest& request) override { shown.push_back(request); }
    std::vector<platform::FileCheckRequest> shown;
};

TEST_F(UpdateMenuTest, FileNotFoundOptionsGetTheApplicationNoteAndCaller) {
    auto check = std::make_shared<NoteRecordingCheck>();
    platform::InstallFileCheck(check);
    frmDisplay display(Doc());
    // While the file-not-found toggle is on, the request names one application's options. After
    // the toggle is turned off, the second request names this program's own options. The caller
    // and the note are checked on the first request only.
    display.MenuAction("mnuUpdateFileNotFoundOptions")->trigger();
    display.MenuAction("mnuUpdateFileNotFoundAsKelvane")->trigger();  // default on: now off
    display.MenuAction("mnuUpdateFileNotFoundOptions")->trigger();
    // Removed before the ASSERT, so a failing size check does not leave this check installed for
    // later tests.
    platform::InstallFileCheck(nullptr);
    ASSERT_EQ(check->shown.size(), 2u);
    EXPECT_EQ(check->shown[0].OptionsAppName, "Kelvane");
    EXPECT_EQ(check->shown[1].OptionsAppName, "Vedivurev");
    EXPECT_EQ(check->shown[0].CallerName, "Vedivurev");
    EXPECT_EQ(check->shown[0].OptionsNote, FileNotFoundOptionsNote());
    // blnIgnorePaintUpdate must be false again once both options calls have returned.
    EXPECT_FALSE(display.blnIgnorePaintUpdate);
}

TEST_F(UpdateMenuTest, TheStandInShowsItsNoteInABox) {
    frmDisplay display(Doc());
    // With no file check installed here, calling the handler directly shows the options note
    // inside a single message box.
    display.mnuUpdateFileNotFoundOptions_Click();
    const auto messages = Messages().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].prompt.find(FileNotFoundOptionsNote()), std::string::npos);
}

TEST_F(UpdateMenuTest, UpdateDialsNowReadsTheDialsAndF5DoesTheSame) {
    OpenExampleCopy();
    frmDisplay display(Doc());
    display.resize(900, 650);
    // Triggers the action bound to F5. It must set chart values on the first dial and leave no
    // dial marked as not updated.
    display.MenuAction("mnuUpdateNow")->trigger();
    EXPECT_TRUE(platform::IsTrue(Doc().Dial(0).blnChartValuesSet));
    EXPECT_FALSE(display.DialsNotAllUpdated());
}

}  // namespace
}  // namespace dashboard::display
