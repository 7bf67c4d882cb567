/*
 * Tests the multi-line input box through frmMultiLine::MultiLineInputBox, with a DialogDriver
 * answering the real window. Ask passes fixed prompt, title and separator values and returns the
 * text, cancel flag and check-box value. "_" is the line separator: it splits the default text
 * into lines in the box, and lines typed there come back joined by it.
 */
#include "dashboard/ui/multi_line_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dashboard/ui/qt_dialog_support.h"
#include "dashboard/ui/ui_test_support.h"

namespace dashboard {
namespace {

using platform::Long;
using ui::MultiLineDialog;
using widgets_test::DialogDriver;

class MultiLineDialogTest : public ui_test::DialogWindowTest {
  protected:
    // The defaults cancel=true and check=0 are overwritten through the references
    // MultiLineInputBox takes, so tests see what the box set.
    struct Answer {
        std::string text;
        bool cancel = true;
        Long check = 0;
    };
    Answer Ask(frmMultiLine& box, const std::string& defaultText, const std::string& checkCaption,
               const std::string& nonBreakingSpace) {
        Answer answer;
        answer.text = box.MultiLineInputBox("Please change the text as required.", answer.cancel,
                                            "Central Text", defaultText, -1, -1, "_", false,
                                            checkCaption, answer.check, "", nonBreakingSpace);
        return answer;
    }
};

TEST_F(MultiLineDialogTest, ShowsTheLinesAndReturnsThemJoined) {
    DialogDriver<MultiLineDialog> driver([](MultiLineDialog& d) {
        // The default "Aim &_Strategy" is split at "_" into two lines, and the "&" stays as typed.
        EXPECT_EQ(d.TextBox()->toPlainText(), "Aim &\nStrategy");
        EXPECT_EQ(d.windowTitle(), "Central Text");
        EXPECT_EQ(d.PromptLabel()->text(), "Please change the text as required.");
        EXPECT_FALSE(d.CheckBox()->isVisible());
        EXPECT_FALSE(d.FontButton()->isVisible());
        EXPECT_FALSE(d.OkButton()->isDefault());
        d.TextBox()->setPlainText("Line one\nLine two");
        d.OkButton()->click();
    });
    frmMultiLine box;
    const Answer answer = Ask(box, "Aim &_Strategy", "", "");
    EXPECT_TRUE(driver.Answered());
    EXPECT_FALSE(answer.cancel);
    // Both lines come back joined by "_".
    EXPECT_EQ(answer.text, "Line one_Line two");
}

TEST_F(MultiLineDialogTest, CancelReturnsNothing) {
    DialogDriver<MultiLineDialog> driver([](MultiLineDialog& d) {
        d.CheckBox()->setCheckState(Qt::Checked);
        d.CancelButton()->click();
    });
    frmMultiLine box;
    const Answer answer = Ask(box, "Text", "Apply to all", "");
    EXPECT_TRUE(answer.cancel);
    // Cancel returns empty text, and check stays 0 though the box was ticked; the check value
    // comes back only after OK.
    EXPECT_EQ(answer.text, "");
    EXPECT_EQ(answer.check, 0);
}

TEST_F(MultiLineDialogTest, TheCheckBoxValueComesBackAfterOk) {
    DialogDriver<MultiLineDialog> driver([](MultiLineDialog& d) {
        EXPECT_TRUE(d.CheckBox()->isVisible());
        EXPECT_EQ(d.CheckBox()->text(), "Apply to all");
        EXPECT_GT(d.OkButton()->y(), d.CheckBox()->y());
        d.CheckBox()->setCheckState(Qt::Checked);
        d.OkButton()->click();
    });
    frmMultiLine box;
    EXPECT_EQ(Ask(box, "Text", "Apply to all", "").check, 1);
}

TEST_F(MultiLineDialogTest, CtrlShiftSpaceTypesANonBreakingSpace) {
    DialogDriver<MultiLineDialog> driver([](MultiLineDialog& d) {
        EXPECT_EQ(d.TextBox()->toPlainText(), QString::fromUtf8("Dial\u00B7One"));
        EXPECT_TRUE(d.PromptLabel()->text().contains("Ctrl + Shift + Space"));
        QTextCursor cursor = d.TextBox()->textCursor();
        cursor.movePosition(QTextCursor::End);
        d.TextBox()->setTextCursor(cursor);
        // Alt is held as well as Ctrl+Shift, and the shortcut still adds the mark at the end. On
        // return each mark becomes the given \xA0, giving "Dial\xA0One\xA0Two".
        ui_test::Type(*d.TextBox(), Qt::Key_Space, " ",
                      Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        d.TextBox()->insertPlainText("Two");
        d.OkButton()->click();
    });
    frmMultiLine box;
    EXPECT_EQ(Ask(box, "Dial\xA0One", "", "\xA0").text, "Dial\xA0One\xA0Two");
}

TEST_F(MultiLineDialogTest, ButtonsStayAlongTheBottomWhenResized) {
    DialogDriver<MultiLineDialog> driver([](MultiLineDialog& d) {
        d.resize(600, 400);
        QApplication::processEvents();
        // 120 twips margin: at 600x400, OK's right and bottom edges sit that far from the window's
        // edges, and the text box spans the width less two margins.
        const int margin = ui::ToPixels(120);
        EXPECT_EQ(d.OkButton()->geometry().right() + 1, 600 - margin);
        EXPECT_EQ(d.OkButton()->geometry().bottom() + 1, 400 - margin);
        EXPECT_LT(d.CancelButton()->x(), d.OkButton()->x());
        EXPECT_EQ(d.CancelButton()->y(), d.OkButton()->y());
        EXPECT_EQ(d.TextBox()->width(), 600 - 2 * margin);
        d.resize(600, 100);
        QApplication::processEvents();
        // At a height of 100 the text box does not shrink below its minimum of 500 twips.
        EXPECT_EQ(d.TextBox()->height(), ui::ToPixels(500)) << "never lower than 500 twips";
        d.CancelButton()->click();
    });
    frmMultiLine box;
    Ask(box, "Text", "", "");
}

TEST_F(MultiLineDialogTest, TheFontButtonShowsWhenAskedFor) {
    DialogDriver<MultiLineDialog> driver([](MultiLineDialog& d) {
        EXPECT_TRUE(d.FontButton()->isVisible());
        EXPECT_EQ(d.TextBox()->font().pointSizeF(), 12);
        EXPECT_TRUE(d.TextBox()->font().bold());
        d.OkButton()->click();
    });
    frmMultiLine box;
    // Showing the font button also applies TextFontName, TextFontSize and TextFontBold to the text
    // box.
    box.mblnShowFontButton = true;
    box.TextFontName = "Arial";
    box.TextFontSize = 12;
    box.TextFontBold = platform::kTrue;
    Ask(box, "Text", "", "");
    // After OK the font fields keep the values given, even when the font drawn differs from the
    // requested name.
    EXPECT_EQ(box.TextFontName, "Arial") << "the name as given, not the face drawn for it";
    EXPECT_EQ(box.TextFontSize, 12);
    EXPECT_EQ(box.TextFontBold, platform::kTrue);
}

}  // namespace
}  // namespace dashboard
