// The central hyperlink dialog: the link it will store (relative to the
// dashboard's folder or as typed), its load from the document or the stored
// defaults, OK, Cancel and the file search; and the edit the display's
// right-click menu calls, driven through the window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "dashboard/core/settings_keys.h"
#include "dashboard/web/central_hyperlink_window.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_service.h"
#include "support/isolated_environment.h"
#include "tests/platform_widgets/dialog_driver.h"

namespace dashboard::web {
namespace {

using widgets_test::DialogDriver;

class CentralHyperlinkTest : public test_support::IsolatedTest {
  protected:
    // The fakes are installed after the base SetUp, so prompts go to the recording service and
    // file choices come from the scripted queue. Tests read the first and fill the second.
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages);
        platform::InstallCommonDialogService(dialogs);
    }
    // The services are uninstalled in reverse order, before the base teardown, so no later code
    // reaches these fake objects once the fixture is gone.
    void TearDown() override {
        platform::InstallCommonDialogService(nullptr);
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }
    // Holds the prompts posted while a test runs, which the window tests count and read.
    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
    std::shared_ptr<platform::ScriptedCommonDialogService> dialogs =
        std::make_shared<platform::ScriptedCommonDialogService>();
};

// One row of kLinkCases: the folder that relative links are worked out from, the link typed, the
// state of the Relative box, and the text txtUseThisHyperLink must then hold.
struct LinkCase {
    const char* folder;
    const char* typed;
    bool relative;
    const char* stored;
};

// Linux paths and the Windows forms old dashboards keep.
const LinkCase kLinkCases[] = {
    {"/data/dash/", "/data/dash/web/page.htm", true, "web\\page.htm"},
    {"/data/dash/sub/", "/data/other/x.htm", true, "..\\..\\other\\x.htm"},
    {"/data/dash/", "/data/Dash/x.htm", true, "..\\Dash\\x.htm"},  // Linux names keep their case
    {"/data/dash/", "/data/dash/web/page.htm", false, "/data/dash/web/page.htm"},
    {"", "/data/dash/web/page.htm", true, "/data/dash/web/page.htm"},  // no file yet
    {"C:\\Dash\\", "C:\\Dash\\Web\\page.htm", true, "Web\\page.htm"},
    {"C:\\Dash\\", "c:\\dash\\Web\\page.htm", true, "Web\\page.htm"},
    {"C:\\Dash\\Sub\\", "C:\\Other\\x.htm", true, "..\\..\\Other\\x.htm"},
    {"C:\\Dash\\", "D:\\x.htm", true, "D:\\x.htm"},
    {"/data/dash/", "http://intranet/site/page.htm", true, "http://intranet/site/page.htm"},
    {"/data/dash/", "..\\x.htm", true, "..\\x.htm"},
    {"/data/dash/", "", true, ""},
};

// Each case gets a fresh form. For example, folder "/data/dash/sub/" with "/data/other/x.htm"
// ticked climbs two levels to "..\\..\\other\\x.htm", written with backslashes. An empty folder, a
// link on another drive, a web address or a link that is already relative stays as typed. Windows
// drive paths match without regard to case, while "/data/Dash" stays apart from "/data/dash".
TEST_F(CentralHyperlinkTest, LinkToUseFollowsFolderBoxAndTypedLink) {
    for (const LinkCase& c : kLinkCases) {
        frmHyperLink form;
        // The folder is set before Load, as in every test here.
        form.mstrPathForRelativeCalculation = c.folder;
        form.Load();
        form.ClickRelative(c.relative);
        form.TypeHyperlink(c.typed);
        EXPECT_EQ(form.txtUseThisHyperLink, c.stored) << c.folder << " + " << c.typed;
    }
}

// mblnHyperLinkIsAbsolute false loads as a ticked Relative box. mblnCancel is still true after
// Load and is cleared only by Ok, as the next test shows. The tooltip names the folder used for
// the calculation.
TEST_F(CentralHyperlinkTest, ExistingLinkLoadsAsStored) {
    frmHyperLink form;
    form.mstrHyperLink = "web\\page.htm";
    form.mstrHyperLinkName = "Site";
    form.mblnHyperLinkIsAbsolute = false;
    form.mstrPathForRelativeCalculation = "/data/dash/";
    form.Load();
    EXPECT_TRUE(form.mblnCancel);
    EXPECT_TRUE(form.chkRelative);
    EXPECT_EQ(form.txtHyperlink, "web\\page.htm");
    EXPECT_EQ(form.txtNameHyperlink, "Site");
    EXPECT_EQ(form.txtUseThisHyperLink, "web\\page.htm");
    EXPECT_EQ(form.UseThisHyperLinkToolTip(), "Current Path: /data/dash/");
}

// With nothing stored the box starts ticked. Ok with the box unticked marks the link absolute and
// stores "0" as the new default, which the next Load follows. Storing "1" ticks the box again.
TEST_F(CentralHyperlinkTest, NewLinkTakesAndKeepsTheRelativeChoice) {
    frmHyperLink first;
    first.Load();
    EXPECT_TRUE(first.chkRelative);  // nothing stored: "-1"
    first.ClickRelative(false);
    first.TypeHyperlink("/data/x.htm");
    first.Ok();
    EXPECT_FALSE(first.mblnCancel);
    EXPECT_TRUE(first.mblnHyperLinkIsAbsolute);
    EXPECT_EQ(first.mstrHyperLinkName, "");
    EXPECT_EQ(ReadSetting(settings::kHyperlinkDefaultRelative), "0");
    frmHyperLink next;
    next.Load();
    EXPECT_FALSE(next.chkRelative);
    SaveSetting(settings::kHyperlinkDefaultRelative, "1");
    next.Load();
    EXPECT_TRUE(next.chkRelative);
}

// Search takes its starting folder from the stored default path, not from the dashboard's folder.
// The chosen file goes into the link box and its relative form is worked out again. The chosen
// file's folder, with its trailing slash, becomes the new default.
TEST_F(CentralHyperlinkTest, SearchPutsChosenFileAndRemembersItsFolder) {
    SaveSetting(settings::kHyperlinkDefaultPath, "/start/");
    frmHyperLink form;
    form.mstrPathForRelativeCalculation = "/data/dash/";
    form.Load();
    // The answer is queued before Search, and the scripted service records each request so its
    // fields can be checked.
    dialogs->QueueOpenFile(platform::OpenFileChoice{{"/data/dash/docs/guide.pdf"}, 1});
    form.Search();
    ASSERT_EQ(dialogs->Requests().size(), 1u);
    const auto request = std::get<platform::OpenFileRequest>(dialogs->Requests()[0]);
    EXPECT_EQ(request.title, "Hyperlink");
    EXPECT_EQ(request.filter, "All Files (*.*)|*.*");
    EXPECT_EQ(request.initialFolder, "/start/");
    EXPECT_TRUE(request.fileMustExist);
    EXPECT_EQ(form.txtHyperlink, "/data/dash/docs/guide.pdf");
    EXPECT_EQ(form.txtUseThisHyperLink, "docs\\guide.pdf");
    EXPECT_EQ(ReadSetting(settings::kHyperlinkDefaultPath), "/data/dash/docs/");
    // A nullopt answer stands for a cancelled choice, and the link box must keep the earlier file.
    dialogs->QueueOpenFile(std::nullopt);
    form.Search();  // cancelled
    EXPECT_EQ(form.txtHyperlink, "/data/dash/docs/guide.pdf");
}

// Drives the real HyperlinkWindow through EditCentralHyperlink, with the driver's callback acting
// while the window is shown. Typing into LinkBox updates UseThisBox at once. Ok copies the target,
// the name and the absolute flag (kFalse for relative) into the document, marks it modified, and
// posts exactly one prompt because a name was given.
TEST_F(CentralHyperlinkTest, OkThroughTheWindowCopiesBackAndTellsAboutTheTooltip) {
    DashboardDocument document;
    document.strFilePath = "/data/dash/top.dsh";
    DialogDriver<HyperlinkWindow> driver([](HyperlinkWindow& window) {
        EXPECT_EQ(window.windowTitle(), "Hyperlink");
        EXPECT_TRUE(window.RelativeBox()->isChecked());
        window.LinkBox()->setText("/data/dash/web/page.htm");
        EXPECT_EQ(window.UseThisBox()->text(), "web\\page.htm");
        EXPECT_EQ(window.UseThisBox()->toolTip(), "Current Path: /data/dash/");
        window.NameBox()->setText("Site page");
        window.OkButton()->click();
    });
    EXPECT_TRUE(EditCentralHyperlink(document, nullptr));
    EXPECT_TRUE(driver.Answered());
    EXPECT_EQ(document.centralHyperlink.strTarget, "web\\page.htm");
    EXPECT_EQ(document.centralHyperlink.strName, "Site page");
    EXPECT_EQ(document.centralHyperlink.blnAbsolute, platform::kFalse);
    EXPECT_EQ(document.blnModified, platform::kTrue);
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0].prompt,
              "The hyperlink name will appear as a 'tooltip' in the web page. The central text "
              "will not be changed.");
}

// Clicking the Relative box unticks it, so the link is stored as absolute. With no name typed, no
// prompt follows.
TEST_F(CentralHyperlinkTest, UntickedOkWithoutNameSaysNothing) {
    DashboardDocument document;
    DialogDriver<HyperlinkWindow> driver([](HyperlinkWindow& window) {
        window.RelativeBox()->click();
        window.LinkBox()->setText("http://intranet/");
        window.OkButton()->click();
    });
    EXPECT_TRUE(EditCentralHyperlink(document, nullptr));
    EXPECT_EQ(document.centralHyperlink.strTarget, "http://intranet/");
    EXPECT_EQ(document.centralHyperlink.blnAbsolute, platform::kTrue);
    EXPECT_TRUE(messages->Messages().empty());
}

// Cancel makes EditCentralHyperlink return false and leaves both the link and the modified flag as
// they were, even though the link box was edited.
TEST_F(CentralHyperlinkTest, CancelLeavesTheDocumentAlone) {
    DashboardDocument document;
    document.centralHyperlink = {"old.htm", "Old", platform::kFalse};
    document.blnModified = platform::kFalse;
    const CentralHyperlink before = document.centralHyperlink;
    DialogDriver<HyperlinkWindow> driver([](HyperlinkWindow& window) {
        EXPECT_EQ(window.LinkBox()->text(), "old.htm");
        window.LinkBox()->setText("changed.htm");
        window.CancelButton()->click();
    });
    EXPECT_FALSE(EditCentralHyperlink(document, nullptr));
    EXPECT_EQ(document.centralHyperlink, before);
    EXPECT_EQ(document.blnModified, platform::kFalse);
}

}  // namespace
}  // namespace dashboard::web
