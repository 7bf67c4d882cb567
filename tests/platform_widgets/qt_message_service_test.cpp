/*
 * Drives the on-screen message service through real QMessageBox and QInputDialog windows, answered
 * through DialogDriver as a person would. Table cases map the button-set, default-button and icon
 * flags to the buttons, default button and icon Qt shows, and map the pressed button back to its
 * answer code. Other tests cover Windows-1252 text and line breaks, the timed answer, a remembered
 * answer that shows nothing, and input boxes. Each test runs attended and is put back to
 * unattended afterwards.
 */
#include "platform_widgets/qt_message_service.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <optional>
#include <string>
#include <vector>

#include "platform_widgets/dialog_driver.h"

namespace platform {
namespace {

using namespace message_box;
using namespace message_answer;
using widgets_test::DialogDriver;
using namespace std::chrono_literals;

// These tests call the on-screen service directly, as an attended run does;
// the run is not marked unattended meanwhile.
class QtMessageServiceTest : public ::testing::Test {
  protected:
    void SetUp() override { SetUnattendedRun(false); }
    // TearDown sets true, not a saved value, so the suite assumes every test starts in an
    // unattended run.
    void TearDown() override { SetUnattendedRun(true); }

    QtMessageService service_;
};

// Returns the first button whose text matches exactly, any "&" included, or null.
QAbstractButton* ButtonWithText(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

QStringList ButtonTexts(QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << button->text();
    // Sorted, so the comparison does not depend on the order in which QMessageBox lays out its
    // buttons.
    texts.sort();
    return texts;
}

struct BoxCase {
    const char* name;
    Long buttons;
    std::vector<std::string> captions;
    Long defaultButtonNumber;
    QStringList expectedButtons;  // sorted; Qt's own captions for the sets
    QString expectedDefault;
    QMessageBox::Icon expectedIcon;
    QString press;
    Long expectedAnswer;
};

// Traced: kDefaultButton3 on the two-button YesNo set falls back to the first button, "&Yes".
// Captions replace the set's buttons, and a press answers with the caption's position counted from
// 1, so "&Modify ..." gives 1 and "Two" gives 2. A defaultButtonNumber of 2 picks "OK"; with 0,
// kDefaultButton3 picks "Three". kExclamation shows as QMessageBox::Warning.
const BoxCase kBoxCases[] = {
    {"OkOnly", kOkOnly, {}, 0, {"OK"}, "OK", QMessageBox::NoIcon, "OK", kOk},
    {"OkCancelSecondDefault",
     kOkCancel | kDefaultButton2 | kInformation,
     {},
     0,
     {"Cancel", "OK"},
     "Cancel",
     QMessageBox::Information,
     "OK",
     kOk},
    {"YesNoCancelThirdDefault",
     kYesNoCancel | kDefaultButton3 | kQuestion,
     {},
     0,
     {"&No", "&Yes", "Cancel"},
     "Cancel",
     QMessageBox::Question,
     "&No",
     kNo},
    {"AbortRetryIgnore",
     kAbortRetryIgnore | kDefaultButton2 | kCritical,
     {},
     0,
     {"Abort", "Ignore", "Retry"},
     "Retry",
     QMessageBox::Critical,
     "Ignore",
     kIgnore},
    {"DefaultBitPastTheButtons",
     kYesNo | kDefaultButton3 | kExclamation,
     {},
     0,
     {"&No", "&Yes"},
     "&Yes",
     QMessageBox::Warning,
     "&Yes",
     kYes},
    {"RetryCancel",
     kRetryCancel,
     {},
     0,
     {"Cancel", "Retry"},
     "Retry",
     QMessageBox::NoIcon,
     "Cancel",
     kCancel},
    {"CaptionsWithDefaultNumber",
     kYesNo,
     {"&Modify ...", "OK"},
     2,
     {"&Modify ...", "OK"},
     "OK",
     QMessageBox::NoIcon,
     "&Modify ...",
     1},
    {"CaptionsWithDefaultBits",
     kOkOnly | kDefaultButton3,
     {"One", "Two", "Three"},
     0,
     {"One", "Three", "Two"},
     "Three",
     QMessageBox::NoIcon,
     "Two",
     2},
};

class QtMessageBoxCaseTest : public QtMessageServiceTest,
                             public ::testing::WithParamInterface<BoxCase> {};

TEST_P(QtMessageBoxCaseTest, ShowsTheButtonsAndAnswersWithThePressedOnesCode) {
    const BoxCase& c = GetParam();
    MessageRequest request;
    request.prompt = "Save the changes?";
    request.buttons = c.buttons;
    request.captions = c.captions;
    request.defaultButtonNumber = c.defaultButtonNumber;

    DialogDriver<QMessageBox> driver([&](QMessageBox& box) {
        EXPECT_EQ(ButtonTexts(box), c.expectedButtons);
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.defaultButton()->text(), c.expectedDefault);
        EXPECT_EQ(box.icon(), c.expectedIcon);
        QAbstractButton* button = ButtonWithText(box, c.press);
        ASSERT_NE(button, nullptr) << c.press.toStdString();
        button->click();
    });
    EXPECT_EQ(service_.ShowMessage(request), c.expectedAnswer);
    EXPECT_TRUE(driver.Answered());
}

INSTANTIATE_TEST_SUITE_P(Boxes, QtMessageBoxCaseTest, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Windows-1252 bytes are expected to be converted, both "\r\n" and a lone "\r" to become "\n", and
// the text to be plain so nothing in it is read as markup.
TEST_F(QtMessageServiceTest, ShowsWindows1252TextWithItsLineBreaksAndTitle) {
    MessageRequest request;
    request.prompt = "Caf\xE9 one\r\nline two\rthree";
    request.title = "Dashboard \x80";
    DialogDriver<QMessageBox> driver([](QMessageBox& box) {
        EXPECT_EQ(box.text(), QString::fromUtf8("Caf\u00e9 one\nline two\nthree"));
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8("Dashboard \u20ac"));
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        box.buttons().front()->click();
    });
    EXPECT_EQ(service_.ShowMessage(request), kOk);
    EXPECT_TRUE(driver.Answered());
}

// With a 50 ms timeout and nobody pressing, the box is expected to close with timeoutAnswer No,
// although Yes is the default. The empty action only proves the box was shown.
TEST_F(QtMessageServiceTest, TimeOutPressesTheTimeOutAnswersButton) {
    QtMessageService quick(50ms);
    MessageRequest request;
    request.prompt = "Closing by itself";
    request.buttons = kYesNoCancel;  // default Yes
    request.timeoutAnswer = kNo;
    DialogDriver<QMessageBox> driver([](QMessageBox&) {});  // nobody presses
    EXPECT_EQ(quick.ShowMessage(request), kNo);
    EXPECT_TRUE(driver.Answered());
}

// The timeout answer Cancel is returned even though an OK-only box has no Cancel button.
TEST_F(QtMessageServiceTest, TimeOutAnswerWithoutItsButtonStillClosesTheBox) {
    QtMessageService quick(50ms);
    MessageRequest request;
    request.buttons = kOkOnly;
    request.timeoutAnswer = kCancel;
    DialogDriver<QMessageBox> driver([](QMessageBox&) {});
    EXPECT_EQ(quick.ShowMessage(request), kCancel);
}

// The driver presses Yes on its first poll, and that press wins over the timeout answer No.
TEST_F(QtMessageServiceTest, APressBeforeTheTimeOutWins) {
    MessageRequest request;
    request.buttons = kYesNo;
    request.timeoutAnswer = kNo;
    DialogDriver<QMessageBox> driver(
        [](QMessageBox& box) { ButtonWithText(box, "&Yes")->click(); });
    EXPECT_EQ(service_.ShowMessage(request), kYes);
}

// The remembered answer is returned without showing a box: the driver, ready to click, never finds
// one.
TEST_F(QtMessageServiceTest, RememberedAnswerShowsNothing) {
    MessageRequest request;
    request.buttons = kYesNo;
    request.rememberedAnswer = kNo;
    DialogDriver<QMessageBox> driver([](QMessageBox& box) { box.buttons().front()->click(); });
    EXPECT_EQ(service_.ShowMessage(request), kNo);
    EXPECT_FALSE(driver.Answered());
}

struct InputCase {
    const char* name;
    bool accept;
    QString typed;  // empty: leave the default text
    std::string expected;
};

// The default text arrives in Windows-1252 and is shown converted. Typed text is converted back,
// and a character Windows-1252 cannot hold becomes "?". Cancelling gives an empty string, whatever
// was typed.
const InputCase kInputCases[] = {
    {"AcceptsTheDefault", true, {}, "Caf\xE9"},
    {"AcceptsTypedText", true, QString::fromUtf8("Na\u00efve \u20ac"), "Na\xEFve \x80"},
    {"TypedCharactersWindows1252LacksBecomeQuestionMarks", true, QString::fromUtf8("\u03a9 ok"),
     "? ok"},
    {"CancelGivesEmptyText", false, QStringLiteral("ignored"), ""},
};

class QtInputBoxCaseTest : public QtMessageServiceTest,
                           public ::testing::WithParamInterface<InputCase> {};

TEST_P(QtInputBoxCaseTest, AnswersWithTheTextEntered) {
    const InputCase& c = GetParam();
    // The values are prompt, title and default text, as the checks on the label, the title and the
    // text value show.
    InputRequest request{"Name of the chart:", "New chart", "Caf\xE9"};
    DialogDriver<QInputDialog> driver([&](QInputDialog& dialog) {
        EXPECT_EQ(dialog.labelText(), QStringLiteral("Name of the chart:"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New chart"));
        EXPECT_EQ(dialog.textValue(), QString::fromUtf8("Caf\u00e9"));
        if (!c.typed.isEmpty()) dialog.setTextValue(c.typed);
        c.accept ? dialog.accept() : dialog.reject();
    });
    EXPECT_EQ(service_.AskInput(request), c.expected);
    EXPECT_TRUE(driver.Answered());
}

INSTANTIATE_TEST_SUITE_P(Inputs, QtInputBoxCaseTest, ::testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
