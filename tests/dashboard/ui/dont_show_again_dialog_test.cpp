#include "dashboard/ui/dont_show_again_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "dashboard/ui/qt_dialog_support.h"
#include "dashboard/ui/ui_test_support.h"
#include "platform/stores/settings.h"

namespace dashboard {
namespace {

using platform::Long;
using ui::DontShowAgainDialog;
using widgets_test::DialogDriver;
namespace sets = dont_show_again_buttons;

class DontShowAgainDialogTest : public ui_test::DialogWindowTest {
  protected:
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& m : messages_->Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
};

QStringList Captions(const DontShowAgainDialog& dialog) {
    QStringList captions;
    for (const QPushButton* button : dialog.Buttons()) captions << button->text();
    return captions;
}

TEST_F(DontShowAgainDialogTest, OpensLaidOutAndReturnsTheButtonClicked) {
    DialogDriver<DontShowAgainDialog> driver([](DontShowAgainDialog& d) {
        EXPECT_EQ(Captions(d), (QStringList{"&Yes", "&No", "Cancel"}));
        EXPECT_TRUE(d.CheckBox()->isVisible());
        EXPECT_EQ(d.CheckBox()->text(), "&Don't Show This Screen Again");
        EXPECT_TRUE(d.Buttons()[1]->isDefault());
        EXPECT_EQ(d.windowTitle(), "Updating");
        EXPECT_EQ(d.MessageLabel()->text(), "Update the dials now?");
        // Buttons in one row below the message, inside the window.
        const int top = d.Buttons()[0]->y();
        for (const QPushButton* b : d.Buttons()) {
            EXPECT_EQ(b->y(), top);
            EXPECT_LE(b->geometry().right(), d.width());
        }
        EXPECT_GT(top, d.MessageLabel()->geometry().bottom());
        EXPECT_GT(d.CheckBox()->y(), top);
        d.Buttons()[2]->click();
    });
    frmDontShowAgain box;
    EXPECT_EQ(
        box.ShowMessageBoxUsingDefaults("Update the dials now?", dont_show_again_image::kQuestion,
                                        sets::kYesNoCancel, "Updating", "UpdateNow", 2),
        3);
    EXPECT_TRUE(driver.Answered());
    EXPECT_FALSE(box.blnDontShowAgainChosen);
    EXPECT_EQ(platform::GetSetting("Vedivurev", "DontShowAgain", "UpdateNow", "(none)"), "(none)");
}

TEST_F(DontShowAgainDialogTest, ATickedBoxIsAnsweredFromTheSettingsNextTime) {
    DialogDriver<DontShowAgainDialog> driver([](DontShowAgainDialog& d) {
        d.CheckBox()->setChecked(true);
        d.Buttons()[1]->click();
    });
    frmDontShowAgain first;
    EXPECT_EQ(first.ShowMessageBoxUsingDefaults("Hint", 2, sets::kYesNo, "", "HintKey", 1), 2);
    EXPECT_TRUE(first.blnDontShowAgainChosen);
    EXPECT_EQ(platform::GetSetting("Vedivurev", "DontShowAgain", "HintKey"), "2");

    frmDontShowAgain second;
    EXPECT_EQ(second.ShowMessageBoxUsingDefaults("Hint", 2, sets::kYesNo, "", "HintKey", 1), 2);
}

TEST_F(DontShowAgainDialogTest, ALetterPressesTheButtonItMarks) {
    DialogDriver<DontShowAgainDialog> driver(
        [](DontShowAgainDialog& d) { ui_test::Type(*d.Buttons()[0], Qt::Key_N, "n"); });
    frmDontShowAgain box;
    EXPECT_EQ(box.ShowMessageBoxUsingDefaults("Sure?", 3, sets::kYesNo, "", "", 1), 2);
}

TEST_F(DontShowAgainDialogTest, WithoutACancelButtonEscapeDoesNothingAndTheCloseBoxIsRefused) {
    bool stayedOpen = false;
    DialogDriver<DontShowAgainDialog> driver([&](DontShowAgainDialog& d) {
        ui_test::Type(*d.Buttons()[0], Qt::Key_Escape);
        d.close();
        stayedOpen = d.isVisible();
        d.Buttons()[0]->click();
    });
    frmDontShowAgain box;
    EXPECT_EQ(box.ShowMessageBoxUsingDefaults("Sure?", 3, sets::kYesNo, "", "", 2), 1);
    EXPECT_TRUE(stayedOpen);
    EXPECT_THAT(Prompts(), ::testing::ElementsAre("Please select one of the options"));
}

TEST_F(DontShowAgainDialogTest, EscapeAndTheCloseBoxPressTheCancelButton) {
    for (bool escape : {true, false}) {
        DialogDriver<DontShowAgainDialog> driver([escape](DontShowAgainDialog& d) {
            if (escape) {
                ui_test::Type(*d.Buttons()[0], Qt::Key_Escape);
            } else {
                d.close();
            }
        });
        frmDontShowAgain box;
        EXPECT_EQ(box.ShowMessageBoxUsingDefaults("Go on?", 0, sets::kOkCancel, "", "", 1), 2)
            << (escape ? "Escape" : "close box");
    }
}

TEST_F(DontShowAgainDialogTest, TheTimeOutPressesItsButton) {
    frmDontShowAgain box;
    box.lngTimerInMilliseconds_Max65535 = 50;
    box.blnTimerUsesDefaultTRUE_CancelFALSE = true;
    EXPECT_EQ(box.ShowMessageBoxUsingDefaults("Closing soon", 1, sets::kYesNoCancel, "", "", 2), 2);
}

TEST_F(DontShowAgainDialogTest, TouchingTheCheckBoxStopsTheTimeOut) {
    bool activeBefore = false;
    bool activeAfter = true;
    DialogDriver<DontShowAgainDialog> driver([&](DontShowAgainDialog& d) {
        activeBefore = d.TimeOutTimer().isActive();
        d.CheckBox()->setChecked(true);
        activeAfter = d.TimeOutTimer().isActive();
        d.Buttons()[0]->click();
    });
    frmDontShowAgain box;
    box.lngTimerInMilliseconds_Max65535 = 65535;
    EXPECT_EQ(box.ShowMessageBoxUsingDefaults("Read me", 2, sets::kOk, "", "ReadMe", 1), 1);
    EXPECT_TRUE(activeBefore);
    EXPECT_FALSE(activeAfter);
}

TEST_F(DontShowAgainDialogTest, TheWindowTakesTheCoresLayout) {
    DialogDriver<DontShowAgainDialog> driver([](DontShowAgainDialog& d) {
        EXPECT_EQ(Captions(d), (QStringList{"&Modify ...", "OK"}));
        EXPECT_FALSE(d.CheckBox()->isVisible());
        d.Buttons()[0]->click();
    });
    frmDontShowAgain box;
    box.vArrayTextForOthers_0Ignored = {"", "&Modify ...", "OK"};
    box.intCancelButtonForOthers = 2;
    box.strMessage = "The dials are updated after a delay.";
    box.intButtonsToUse = sets::kCustom;
    box.intDefaultButton = 2;
    EXPECT_EQ(box.ShowMessageBoxForGeneral(), 1);

    ui::QtTextMeasurer measurer(QApplication::font());
    const DontShowAgainLayout layout = box.Layout(measurer);
    DontShowAgainDialog dialog(box);
    EXPECT_EQ(dialog.width(), ui::ToPixels(layout.insideWidth));
    EXPECT_EQ(dialog.height(), ui::ToPixels(layout.insideHeight));
    EXPECT_EQ(dialog.Buttons()[1]->x(), ui::ToPixels(layout.buttons[1].rect.left));
}

}  // namespace
}  // namespace dashboard
