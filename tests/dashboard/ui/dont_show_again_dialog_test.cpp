/*
 * Tests the do-not-show-again message box by showing its real window under DialogWindowTest, whose
 * presenter shows windows even in unattended runs, and answering it from a DialogDriver callback.
 * The driver's callback runs while the box is open: it checks captions, layout and state, then
 * clicks or types to answer. After that, the test checks the returned button number,
 * blnDontShowAgainChosen and the setting stored under the box's key. A second, parameterised suite
 * shows several real messages at two desktop font sizes. It checks that each message appears whole
 * and that every visible control fits inside the window.
 */
#include "dashboard/ui/dont_show_again_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "dashboard/ui/qt_dialog_support.h"
#include "dashboard/ui/ui_test_support.h"
#include "platform/stores/settings.h"
#include "tests/platform_widgets/desktop_look.h"
#include "tests/platform_widgets/shown_texts.h"

namespace dashboard {
namespace {

using platform::Long;
using ui::DontShowAgainDialog;
using widgets_test::DialogDriver;
namespace sets = dont_show_again_buttons;

class DontShowAgainDialogTest : public ui_test::DialogWindowTest {
  protected:
    // Lists the prompt of every message the recording message service got during the test, in
    // order, so tests can check which warnings the dialog raised.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& m : messages_->Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
};

// Button captions in the order Buttons() holds them, which is also the order of the 1-based
// numbers the box returns.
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
        // The default-button argument below is 2 and is 1-based, so the second button, No, must be
        // the default.
        EXPECT_TRUE(d.Buttons()[1]->isDefault());
        EXPECT_EQ(d.windowTitle(), "Updating");
        EXPECT_EQ(d.MessageLabel()->text(), "Update the dials now?");
        // Buttons in one row below the message, inside the window.
        const int top = d.Buttons()[0]->y();
        // Every button shares the first button's top and ends inside the window; the message sits
        // above this row and the check box below it.
        for (const QPushButton* b : d.Buttons()) {
            EXPECT_EQ(b->y(), top);
            EXPECT_LE(b->geometry().right(), d.width());
        }
        EXPECT_GT(top, d.MessageLabel()->geometry().bottom());
        EXPECT_GT(d.CheckBox()->y(), top);
        // Clicking the third button, Cancel, makes the call below return 3.
        d.Buttons()[2]->click();
    });
    frmDontShowAgain box;
    EXPECT_EQ(
        box.ShowMessageBoxUsingDefaults("Update the dials now?", dont_show_again_image::kQuestion,
                                        sets::kYesNoCancel, "Updating", "UpdateNow", 2),
        3);
    EXPECT_TRUE(driver.Answered());
    // Nothing was ticked, so nothing is written; the "(none)" fallback comes back only when no
    // value is stored under UpdateNow.
    EXPECT_FALSE(box.blnDontShowAgainChosen);
    EXPECT_EQ(platform::GetSetting("Vedivurev", "DontShowAgain", "UpdateNow", "(none)"), "(none)");
}

TEST_F(DontShowAgainDialogTest, ATickedBoxIsAnsweredFromTheSettingsNextTime) {
    DialogDriver<DontShowAgainDialog> driver([](DontShowAgainDialog& d) {
        // Ticking the box before answering No (button 2) makes the box store that answer under the
        // key.
        d.CheckBox()->setChecked(true);
        d.Buttons()[1]->click();
    });
    frmDontShowAgain first;
    EXPECT_EQ(first.ShowMessageBoxUsingDefaults("Hint", 2, sets::kYesNo, "", "HintKey", 1), 2);
    EXPECT_TRUE(first.blnDontShowAgainChosen);
    // The stored value is the 1-based number of the button pressed, as text.
    EXPECT_EQ(platform::GetSetting("Vedivurev", "DontShowAgain", "HintKey"), "2");

    // A second box with the same key also gets 2, the answer saved under HintKey by the first box.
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
        // With Yes/No only and no cancel button, Escape must not answer, and close() must leave
        // the window visible.
        ui_test::Type(*d.Buttons()[0], Qt::Key_Escape);
        d.close();
        stayedOpen = d.isVisible();
        d.Buttons()[0]->click();
    });
    frmDontShowAgain box;
    // The later click on the first button is the only answer, so 1 is returned even though the
    // default is 2.
    EXPECT_EQ(box.ShowMessageBoxUsingDefaults("Sure?", 3, sets::kYesNo, "", "", 2), 1);
    EXPECT_TRUE(stayedOpen);
    // Refusing the close box raises exactly one prompt through the message service.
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
        // In the OK/Cancel set, Cancel is button 2, so both Escape and the close box return 2.
        EXPECT_EQ(box.ShowMessageBoxUsingDefaults("Go on?", 0, sets::kOkCancel, "", "", 1), 2)
            << (escape ? "Escape" : "close box");
    }
}

TEST_F(DontShowAgainDialogTest, TheTimeOutPressesItsButton) {
    frmDontShowAgain box;
    // With no driver, only the 50 ms timer can answer. With blnTimerUsesDefaultTRUE_CancelFALSE
    // true, it presses the default button, 2.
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
    // This timeout of about 65 seconds is still running when the driver looks, so the test can see
    // the check box stop it.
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
    // Element 0 of the custom captions is ignored, so the buttons read "&Modify ..." then "OK".
    // With no registry key set, the check box stays hidden.
    box.vArrayTextForOthers_0Ignored = {"", "&Modify ...", "OK"};
    box.intCancelButtonForOthers = 2;
    box.strMessage = "The dials are updated after a delay.";
    box.intButtonsToUse = sets::kCustom;
    box.intDefaultButton = 2;
    EXPECT_EQ(box.ShowMessageBoxForGeneral(), 1);

    // The core's Layout, in twips, is measured with the application font. A dialog built from the
    // same box must match it once ToPixels converts the units.
    ui::QtTextMeasurer measurer(QApplication::font());
    const DontShowAgainLayout layout = box.Layout(measurer);
    DontShowAgainDialog dialog(box);
    EXPECT_EQ(dialog.width(), ui::ToPixels(layout.insideWidth));
    EXPECT_EQ(dialog.height(), ui::ToPixels(layout.insideHeight));
    EXPECT_EQ(dialog.Buttons()[1]->x(), ui::ToPixels(layout.buttons[1].rect.left));
}

// --- The message shown whole at the desktop's font -----------------------------

// Paragraphs that wrap over many lines, the last one short: the shape of
// the display's Update Delay information, whose last line was cut.
constexpr const char* kParagraphs =
    "Reading every chart again from its data source each time the dashboard is drawn "
    "can take much time, so the readings may wait a while between one and the next "
    "when nobody needs them sooner.\r\n\r\n"
    "The wait is given in minutes and counts from the time the chart file was last "
    "changed. While it lasts, the dashboard shows the values it read last time, and "
    "other work goes on without being held up by the data sources being read again "
    "and again for the same values.\r\n\r\n"
    "To change the wait please click on the button below.";

// One real message with everything the box needs to show it: image, button set, custom captions,
// settings key and 1-based default and cancel buttons.
struct ShownMessage {
    const char* name;
    std::string message;
    Long image;
    Long set;
    std::vector<std::string> custom;  // captions of set 4, element 0 unused
    std::string key;
    platform::Integer defaultButton;
    platform::Integer cancelButton;
};

// Five messages: one line, wrapped paragraphs ending short, a long wrapping sentence, explicit
// line breaks, and custom buttons. Some have a key and some have none, so the check box is both
// shown and hidden.
const ShownMessage kShownMessages[] = {
    {"OneLiner",
     "Update the dials now?",
     dont_show_again_image::kQuestion,
     sets::kYesNoCancel,
     {},
     "UpdateNow",
     2,
     0},
    {"ParagraphsEndingShort",
     kParagraphs,
     dont_show_again_image::kInformation,
     sets::kCustom,
     {"", "&Modify ...", "OK"},
     "",
     2,
     2},
    {"LongMessageThatWraps",
     "No charting program (Kelvane) is associated with chart files, so its steps (chart web "
     "pages, updates of external data, MicroCharts) were skipped.",
     dont_show_again_image::kInformation,
     sets::kOk,
     {},
     "NoKelvaneForCharts",
     1,
     0},
    {"LineBreaks",
     "The web page could not be made:\r\n\r\n/home/user/Documents/Example.htm\r\n\r\n"
     "Please check that the folder is not write protected.",
     dont_show_again_image::kWarning,
     sets::kOkCancel,
     {},
     "",
     1,
     0},
    {"CustomButtons",
     "Vedivurev HTML file made:\r\n\r\n/home/user/Documents/Example.htm\r\n\r\n"
     "Click on the 'Show Web Page' button to show this page.",
     dont_show_again_image::kInformation,
     sets::kCustom,
     {"", "Close", "&Show Web Page"},
     "WebPageMade",
     1,
     1},
};

// A message paired with the desktop font size it is shown at.
struct ShownMessageCase {
    ShownMessage message;
    int points;
};

// Lets gtest print a failing case by name and size instead of as raw bytes.
void PrintTo(const ShownMessageCase& c, std::ostream* out) {
    *out << c.message.name << " at " << c.points << " points";
}

// Builds the test's name from the case, for example "OneLinerAt9Points".
std::string ShownMessageCaseName(const ::testing::TestParamInfo<ShownMessageCase>& info) {
    return std::string(info.param.message.name) + "At" + std::to_string(info.param.points) +
           "Points";
}

// On a Linux desktop: the Fusion style with DejaVu Sans, at the desktop's 9
// points and at 11.
class DontShowAgainShownTextTest : public DontShowAgainDialogTest,
                                   public ::testing::WithParamInterface<ShownMessageCase> {
  protected:
    // Built from the case's point size for the whole test, so the dialog is laid out at that
    // desktop font size.
    widgets_test::DesktopLook look_{GetParam().points};
};

// The text as Qt lays it out in the label's font, its line breaks kept.
QSize TextBlock(const QLabel& label) {
    // The huge bounding box means only the text's own line breaks split lines, so the size is what
    // the label must hold without clipping.
    return QFontMetrics(label.font())
        .boundingRect(QRect(0, 0, 100000, 100000),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, label.text())
        .size();
}

void ExpectMessageShownWhole(const DontShowAgainDialog& d, const std::string& message) {
    const QLabel& label = *d.MessageLabel();
    EXPECT_EQ(QFontInfo(label.font()).family(), "DejaVu Sans");
    // The lines the label shows are the message, broken only where it may.
    QString shown = label.text();
    // Removing '\n' from the shown text and "\r\n" from the message must give equal strings. So
    // the label only turns CRLF into '\n' and adds breaks where it wraps; it drops or changes no
    // character.
    EXPECT_EQ(shown.remove(QLatin1Char('\n')),
              QString::fromStdString(message).remove(QStringLiteral("\r\n")));
    // 5775 twips is the widest the label may grow before it has to wrap.
    EXPECT_LE(label.width(), ui::ToPixels(5775)) << "wraps at the designed width";
    const QSize block = TextBlock(label);
    const QSize hint = label.sizeHint();
    EXPECT_LE(block.width(), label.width()) << "laid out";
    EXPECT_LE(block.height(), label.height()) << "laid out";
    EXPECT_LE(hint.width(), label.width()) << "size hint";
    EXPECT_LE(hint.height(), label.height()) << "size hint";
}

void ExpectControlsInsideTheWindow(const DontShowAgainDialog& d) {
    // Checks only visible direct children, and each must lie wholly inside the dialog. The failure
    // message gives class, text and geometry to show which one spilled out.
    for (const QWidget* control : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible()) continue;
        EXPECT_TRUE(d.rect().contains(control->geometry()))
            << control->metaObject()->className() << " \""
            << control->property("text").toString().toStdString() << "\" at " << control->x() << ","
            << control->y() << " " << control->width() << "x" << control->height() << " in "
            << d.width() << "x" << d.height();
    }
}

TEST_P(DontShowAgainShownTextTest, TheWholeMessageAndEveryControlAreShown) {
    const ShownMessage& m = GetParam().message;
    DialogDriver<DontShowAgainDialog> driver([&m](DontShowAgainDialog& d) {
        // The check box shows exactly when the message has a settings key.
        EXPECT_EQ(d.CheckBox()->isVisible(), !m.key.empty());
        ExpectMessageShownWhole(d, m.message);
        ExpectControlsInsideTheWindow(d);
        EXPECT_EQ(widgets_test::ShownTextFaults(d), std::vector<std::string>{});
        d.Buttons()[0]->click();
    });
    frmDontShowAgain box;
    box.vArrayTextForOthers_0Ignored = m.custom;
    box.intCancelButtonForOthers = m.cancelButton;
    box.strMessage = m.message;
    box.intImageToUse = m.image;
    box.intButtonsToUse = m.set;
    box.strRegistryIDString = m.key;
    box.intDefaultButton = m.defaultButton;
    // The driver clicks the first button, so 1 comes back.
    EXPECT_EQ(box.ShowMessageBoxForGeneral(), 1);
    EXPECT_TRUE(driver.Answered());
}

// Five messages at 9 and 11 points give ten cases.
std::vector<ShownMessageCase> ShownMessageCases() {
    std::vector<ShownMessageCase> cases;
    for (const ShownMessage& message : kShownMessages) {
        for (int points : {9, 11}) cases.push_back({message, points});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AtTheDesktopsFont, DontShowAgainShownTextTest,
                         ::testing::ValuesIn(ShownMessageCases()), ShownMessageCaseName);

}  // namespace
}  // namespace dashboard
