/*
 * Tests the ShowMsgBox and ShowInputBox wrappers against the fixture's message recorder. Queued
 * answers and texts act for the user; with none queued, a box answers with its default. The
 * Kelvane Defaults setting gblnTest_UnloadMsgBoxes turns on a test switch, read by IsMsgBoxTestOn.
 * When on, the switch brackets each message box with two plain boxes but leaves input boxes alone.
 */
#include "dashboard/core/msg_input_boxes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dashboard/core/app_core_test_support.h"
#include "platform/stores/settings.h"

namespace dashboard {
namespace {

using platform::Long;
using ::testing::ElementsAre;
namespace box = platform::message_box;
namespace answer = platform::message_answer;

class MsgInputBoxesTest : public app_core_test::AppCoreTest {
  protected:
    static void SetKelvaneDefault(std::string_view key, std::string_view value) {
        platform::SaveSetting("Kelvane", "Defaults", key, value);
    }
};

TEST_F(MsgInputBoxesTest, PassesTheBoxUnchangedAndReturnsTheButtonPressed) {
    messages_->QueueAnswer(answer::kNo);
    const Long result =
        ShowMsgBox("Save changes?", box::kYesNoCancel + box::kQuestion, "Vedivurev");
    EXPECT_EQ(result, answer::kNo);
    ASSERT_EQ(messages_->Messages().size(), 1U);
    const platform::MessageRequest shown = messages_->Messages()[0];
    EXPECT_EQ(shown.prompt, "Save changes?");
    EXPECT_EQ(shown.buttons, box::kYesNoCancel + box::kQuestion);
    EXPECT_EQ(shown.title, "Vedivurev");
}

TEST_F(MsgInputBoxesTest, UnattendedBoxesAnswerWithTheirDefaultButton) {
    struct Case {
        Long buttons;
        Long expected;
    };
    // The default comes from the kDefaultButton flag added to the button set. Button 2 of OkCancel
    // and button 3 of YesNoCancel are each Cancel.
    const Case cases[] = {
        {box::kOkOnly, answer::kOk},
        {box::kOkCancel + box::kDefaultButton2, answer::kCancel},
        {box::kYesNo + box::kExclamation, answer::kYes},
        {box::kYesNo + box::kDefaultButton2, answer::kNo},
        {box::kYesNoCancel + box::kDefaultButton3, answer::kCancel},
        {box::kYesNo + box::kDefaultButton3, answer::kYes},  // past the buttons: the first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowMsgBox("Question", c.buttons), c.expected) << c.buttons;
    }
}

TEST_F(MsgInputBoxesTest, TestSwitchBracketsEveryMessageWithTwoPlainBoxes) {
    SetKelvaneDefault("gblnTest_UnloadMsgBoxes", "1");
    // The three queued answers are used in order: OK for "Calling msgbox", Yes for the real
    // question, and OK for "End msgbox". Only the middle one is returned.
    messages_->QueueAnswer(answer::kOk);
    messages_->QueueAnswer(answer::kYes);
    messages_->QueueAnswer(answer::kOk);
    EXPECT_EQ(ShowMsgBox("Carry on?", box::kYesNo, "Title"), answer::kYes);
    EXPECT_THAT(Prompts(), ElementsAre("Calling msgbox", "Carry on?", "End msgbox"));
    for (std::size_t i : {0U, 2U}) {
        const platform::MessageRequest plain = messages_->Messages()[i];
        EXPECT_EQ(plain.buttons, box::kOkOnly);
        EXPECT_EQ(plain.title, "");
    }
}

TEST_F(MsgInputBoxesTest, TestSwitchIsOnForAnyWholeNumberButZero) {
    struct Case {
        const char* stored;
        bool on;
    };
    // A number counts as on unless it is zero. "2.5", "-1" and a space-padded " 7 " are on; "0.4",
    // "-0", text, empty and a missing setting are off.
    const Case cases[] = {{nullptr, false}, {"0", false}, {"1", true},   {"-1", true},
                          {"abc", false},   {"", false},  {"2.5", true}, {"0.4", false},
                          {"-0", false},    {" 7 ", true}};
    for (const Case& c : cases) {
        if (c.stored == nullptr) {
            platform::DeleteSetting("Kelvane", "Defaults", "gblnTest_UnloadMsgBoxes");
        } else {
            SetKelvaneDefault("gblnTest_UnloadMsgBoxes", c.stored);
        }
        EXPECT_EQ(IsMsgBoxTestOn(), c.on) << (c.stored ? c.stored : "(none)");
    }
}

// The old program hid these messages and ended at once without saving; now
// they are shown like any other and the program goes on, whatever the two
// old settings say.
TEST_F(MsgInputBoxesTest, CalleeAutomationErrorsAreShownAndTheProgramGoesOn) {
    const char* const prompts[] = {
        "Error: -2147417848\r\nAutomation error\r\nThe object invoked has disconnected from its "
        "CALLEE",
        "automation error: callee gone",
    };
    // Both values of CalleeErrorShowMsgbox, with a non-numeric CalleeErrorShowMsgbox_END, must
    // give the same ordinary box.
    for (const char* settingShow : {"0", "-1"}) {
        SetKelvaneDefault("CalleeErrorShowMsgbox", settingShow);
        SetKelvaneDefault("CalleeErrorShowMsgbox_END", "abc");
        for (const char* prompt : prompts) {
            messages_->Clear();
            messages_->QueueAnswer(answer::kOk);
            EXPECT_EQ(ShowMsgBox(prompt, box::kCritical), answer::kOk);
            EXPECT_THAT(Prompts(), ElementsAre(prompt));
        }
    }
}

TEST_F(MsgInputBoxesTest, InputBoxAsksWithItsPromptTitleAndDefault) {
    // QueueText answers the first box. The recorded request holds only the prompt, title and
    // default, not the two -1 arguments.
    messages_->QueueText("New title");
    EXPECT_EQ(ShowInputBox("Enter the title", "Title", "Old title", -1, -1), "New title");
    ASSERT_EQ(messages_->Inputs().size(), 1U);
    EXPECT_EQ(messages_->Inputs()[0],
              (platform::InputRequest{"Enter the title", "Title", "Old title"}));
    // Nobody to answer: the default text.
    EXPECT_EQ(ShowInputBox("Delay in seconds", "", "5"), "5");
}

TEST_F(MsgInputBoxesTest, InputBoxesAreNotBracketedByTheTestSwitch) {
    // Even with the switch on, only the input box's own prompt is recorded.
    SetKelvaneDefault("gblnTest_UnloadMsgBoxes", "1");
    ShowInputBox("Name?", "", "");
    EXPECT_THAT(Prompts(), ElementsAre("Name?"));
}

}  // namespace
}  // namespace dashboard
