/*
 * Tests the locate-folder window through frmLocateFolder::Show(), with a DialogDriver acting in
 * it. The fixture makes a Web folder holding a Pages subfolder under the isolated root, and
 * Dialog() builds a box that starts there. On return, blnCancel and strFolderPath tell what the
 * driver did: OK takes the path box's text, and Cancel leaves the caller's path unchanged.
 */
#include "dashboard/ui/locate_folder_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "dashboard/ui/ui_test_support.h"

namespace dashboard {
namespace {

using ui::LocateFolderDialog;
using widgets_test::DialogDriver;
namespace fs = std::filesystem;

class LocateFolderDialogTest : public ui_test::DialogWindowTest {
  protected:
    void SetUp() override {
        DialogWindowTest::SetUp();
        // Web and Web/Pages must exist, because ShowFolder accepts only folders that exist.
        web_ = RootFolder() / "Web";
        fs::create_directories(web_ / "Pages");
    }
    // A fresh box each call, so a test can alter its copy, as the long-prompt test does, without
    // touching others.
    frmLocateFolder Dialog() const {
        frmLocateFolder dialog;
        dialog.intHowUseForm = 1;
        dialog.strFormCaption = "Folder for Web Files";
        dialog.strInitialDescriptiveText = "Please choose the folder.";
        dialog.strFolderPath = web_.string();
        return dialog;
    }
    fs::path web_;
};

TEST_F(LocateFolderDialogTest, StartsInTheFolderAndOkReturnsIt) {
    DialogDriver<LocateFolderDialog> driver([this](LocateFolderDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Folder for Web Files");
        EXPECT_EQ(d.PromptLabel()->text(), "Please choose the folder.");
        EXPECT_EQ(d.PathBox()->text().toStdString(), web_.string());
        EXPECT_TRUE(d.OkButton()->isDefault());
        EXPECT_EQ(d.OkButton()->y(), d.CancelButton()->y());
        EXPECT_LT(d.CancelButton()->x(), d.OkButton()->x());
        d.OkButton()->click();
    });
    frmLocateFolder dialog = Dialog();
    dialog.Show();
    EXPECT_TRUE(driver.Answered());
    EXPECT_FALSE(dialog.blnCancel);
    EXPECT_EQ(dialog.strFolderPath, web_.string());
}

TEST_F(LocateFolderDialogTest, ChoosingAFolderFillsThePathBox) {
    DialogDriver<LocateFolderDialog> driver([this](LocateFolderDialog& d) {
        // ShowFolder returns true for an existing folder and puts its path in the box with the
        // cursor at the end. It returns false for a missing one and leaves the box unchanged, so
        // OK still returns Pages.
        EXPECT_TRUE(d.ShowFolder(QString::fromStdString((web_ / "Pages").string())));
        EXPECT_EQ(d.PathBox()->text().toStdString(), (web_ / "Pages").string());
        EXPECT_EQ(d.PathBox()->cursorPosition(), d.PathBox()->text().size());
        EXPECT_FALSE(d.ShowFolder(QString::fromStdString((web_ / "none").string())));
        d.OkButton()->click();
    });
    frmLocateFolder dialog = Dialog();
    dialog.Show();
    EXPECT_EQ(dialog.strFolderPath, (web_ / "Pages").string());
}

TEST_F(LocateFolderDialogTest, ATypedPathIsTakenUnchecked) {
    DialogDriver<LocateFolderDialog> driver([](LocateFolderDialog& d) {
        // Typed text is not checked against the disk; OK returns it as it stands.
        d.PathBox()->setText("/no/such/folder");
        d.OkButton()->click();
    });
    frmLocateFolder dialog = Dialog();
    dialog.Show();
    EXPECT_FALSE(dialog.blnCancel);
    EXPECT_EQ(dialog.strFolderPath, "/no/such/folder");
}

TEST_F(LocateFolderDialogTest, CancelKeepsTheCallersFolder) {
    DialogDriver<LocateFolderDialog> driver([](LocateFolderDialog& d) {
        // The edit is dropped: Cancel sets blnCancel and strFolderPath keeps the Web path.
        d.PathBox()->setText("/elsewhere");
        d.CancelButton()->click();
    });
    frmLocateFolder dialog = Dialog();
    dialog.Show();
    EXPECT_TRUE(dialog.blnCancel);
    EXPECT_EQ(dialog.strFolderPath, web_.string());
}

TEST_F(LocateFolderDialogTest, ANameTheProgramCannotHoldIsRefused) {
    bool stayedOpen = false;
    DialogDriver<LocateFolderDialog> driver([&](LocateFolderDialog& d) {
        // OK refuses this path: the window stays open and one message is recorded, and only Cancel
        // then closes it.
        d.PathBox()->setText(QString::fromUtf8("/data/\u4E2D\u6587"));
        d.OkButton()->click();
        stayedOpen = d.isVisible();
        d.CancelButton()->click();
    });
    frmLocateFolder dialog = Dialog();
    dialog.Show();
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(dialog.blnCancel);
    ASSERT_EQ(messages_->Messages().size(), 1U);
}

TEST_F(LocateFolderDialogTest, ALongPromptPushesEverythingDown) {
    frmLocateFolder shortPrompt = Dialog();
    frmLocateFolder longPrompt = Dialog();
    longPrompt.strInitialDescriptiveText =
        "Please choose the folder in which the web pages of this dashboard are made. The folder "
        "is kept for the next time, and relative locations are worked out from it.";
    LocateFolderDialog small(shortPrompt);
    LocateFolderDialog tall(longPrompt);
    // The prompt wraps over more lines and pushes the buttons down, making the window taller but
    // no wider.
    EXPECT_GT(tall.height(), small.height());
    EXPECT_GT(tall.OkButton()->y(), small.OkButton()->y());
    EXPECT_EQ(tall.width(), small.width());
}

}  // namespace
}  // namespace dashboard
