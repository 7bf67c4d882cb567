/*
 * Tests frmLocateFolder, a dialog for choosing a folder. It covers which folder the dialog starts
 * in, and what Show leaves in strFolderPath and blnCancel after the scripted presenter presses OK
 * or nothing. It also covers how an unknown intHowUseForm is handled, the unattended answer
 * through an input request, and the twip rectangles of the layout. The fixture creates a "Web
 * Pages" folder under the test root for each test, and FolderDialog builds a dialog in mode 1 that
 * starts at a given path.
 */
#include "dashboard/core/locate_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "dashboard/core/app_core_test_support.h"

namespace dashboard {
namespace {

using app_core_test::FixedWidthMeasurer;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

class LocateFolderTest : public app_core_test::AppCoreTest {
  protected:
    void SetUp() override {
        AppCoreTest::SetUp();
        web_ = RootFolder() / "Web Pages";
        fs::create_directories(web_);
    }

    frmLocateFolder FolderDialog(const std::string& start) const {
        frmLocateFolder dialog;
        dialog.intHowUseForm = 1;
        dialog.strFormCaption = "Folder for Web Files";
        dialog.strInitialDescriptiveText = "Please choose the folder for the web files.";
        dialog.strFolderPath = start;
        return dialog;
    }
    static std::string Current() { return fs::current_path().string(); }

    fs::path web_;
};

TEST_F(LocateFolderTest, StartsInTheGivenFolderElseWhereTheListsStart) {
    struct Case {
        std::string given;
        std::string start;
    };
    // The start folder is the given one in canonical form, so a trailing slash or a ".." step
    // still gives web_. A missing folder, an empty path and "C:\Web" all fall back to the current
    // directory.
    const Case cases[] = {
        {web_.string(), web_.string()},
        {web_.string() + "/", web_.string()},
        {(web_ / ".." / "Web Pages").string(), web_.string()},
        {(RootFolder() / "gone").string(), Current()},
        {"", Current()},
        {"C:\\Web", Current()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderDialog(c.given).StartFolder(), c.start) << c.given;
    }
}

TEST_F(LocateFolderTest, OkReturnsThePathBoxAsTyped) {
    // While the dialog is open, blnCancel reads true. Ok takes the path text exactly, trailing
    // space included, without checking that the folder exists, and Show then clears blnCancel.
    InstallScriptedPresenter()->locateFolder = [](frmLocateFolder& d) {
        EXPECT_TRUE(d.blnCancel);
        EXPECT_TRUE(d.Ok("/no/such/folder "));
    };
    frmLocateFolder dialog = FolderDialog(web_.string());
    dialog.Show();
    EXPECT_FALSE(dialog.blnCancel);
    EXPECT_EQ(dialog.strFolderPath, "/no/such/folder ");
}

TEST_F(LocateFolderTest, CancelLeavesTheFolderAsTheCallerSetIt) {
    // A presenter with no script closes without pressing OK. Show therefore sets blnCancel even
    // though the caller cleared it, and leaves strFolderPath untouched.
    const auto presenter = InstallScriptedPresenter();
    frmLocateFolder dialog = FolderDialog(web_.string());
    dialog.blnCancel = false;
    dialog.Show();
    EXPECT_EQ(presenter->shown, 1);
    EXPECT_TRUE(dialog.blnCancel);
    EXPECT_EQ(dialog.strFolderPath, web_.string());
}

TEST_F(LocateFolderTest, AnyOtherUseSaysSoAndClosesAtOnce) {
    const auto presenter = InstallScriptedPresenter();
    frmLocateFolder dialog = FolderDialog(web_.string());
    // Only mode 1 is handled. Any other value is reported in an exclamation box, and the presenter
    // is never called.
    dialog.intHowUseForm = 2;
    dialog.Show();
    EXPECT_EQ(presenter->shown, 0);
    EXPECT_TRUE(dialog.blnCancel);
    EXPECT_THAT(Prompts(), ElementsAre("Unknown form type 2"));
    EXPECT_EQ(messages_->Messages()[0].buttons, platform::message_box::kExclamation);
}

TEST_F(LocateFolderTest, OkOnADialogThatIsNoFolderDialogStaysOpen) {
    InstallScriptedPresenter()->locateFolder = [](frmLocateFolder& d) {
        // Changing the mode while the dialog is open makes Ok refuse with a plain box (buttons 0),
        // so the dialog ends cancelled with the path unchanged.
        d.intHowUseForm = 0;
        EXPECT_FALSE(d.Ok("/tmp"));
    };
    frmLocateFolder dialog = FolderDialog(web_.string());
    dialog.Show();
    EXPECT_TRUE(dialog.blnCancel);
    EXPECT_EQ(dialog.strFolderPath, web_.string());
    EXPECT_THAT(Prompts(), ElementsAre("Invalid usage of form"));
    EXPECT_EQ(messages_->Messages()[0].buttons, 0);
}

TEST_F(LocateFolderTest, UnattendedTheDialogTakesTheFolderItStartsIn) {
    // Unattended, the dialog asks once through an input request that carries the descriptive text,
    // the caption and the canonical start folder. It takes the answer, here that default, as the
    // chosen folder.
    frmLocateFolder dialog = FolderDialog((web_ / ".." / "Web Pages").string());
    dialog.Show();
    EXPECT_FALSE(dialog.blnCancel);
    EXPECT_EQ(dialog.strFolderPath, web_.string());
    ASSERT_EQ(messages_->Inputs().size(), 1U);
    EXPECT_EQ(messages_->Inputs()[0],
              (platform::InputRequest{"Please choose the folder for the web files.",
                                      "Folder for Web Files", web_.string()}));
}

TEST_F(LocateFolderTest, LayoutNumbers) {
    struct Case {
        std::string prompt;
        BoxRect label;
        BoxRect frame;
        platform::Single buttonTop;
        platform::Single insideHeight;
    };
    // The prompt is 4575 wide, room for 45 characters. So 100 characters make three lines (45, 45
    // and 10), 600 high instead of 200. The frame then starts at 120+600 = 720, the buttons sit
    // 3135 below it at 3855, and the height is 3855+375+120 = 4350.
    const Case cases[] = {
        {"Choose", {120, 120, 4575, 200}, {0, 320, 4695, 3135}, 3455, 3950},
        // 45 characters to a line: three lines push everything down.
        {std::string(100, 'p'), {120, 120, 4575, 600}, {0, 720, 4695, 3135}, 3855, 4350},
    };
    for (const Case& c : cases) {
        frmLocateFolder dialog;
        dialog.strInitialDescriptiveText = c.prompt;
        FixedWidthMeasurer font;
        const LocateFolderLayout layout = dialog.Layout(font);
        EXPECT_EQ(layout.insideWidth, 4710);
        EXPECT_EQ(layout.prompt, c.label);
        EXPECT_EQ(layout.folderFrame, c.frame);
        EXPECT_EQ(layout.folders, (BoxRect{240, 600, 4335, 1890}));
        EXPECT_EQ(layout.pathBox, (BoxRect{240, 2640, 4335, 375}));
        EXPECT_EQ(layout.ok, (BoxRect{3600, c.buttonTop, 975, 375}));
        EXPECT_EQ(layout.cancel, (BoxRect{2520, c.buttonTop, 975, 375}));
        EXPECT_EQ(layout.insideHeight, c.insideHeight);
    }
}

}  // namespace
}  // namespace dashboard
