/*
 * Tests frmDontShowAgain, a message box whose answer can be remembered in settings under a key, so
 * later calls return that answer without showing anything. Each test builds a box, sets its public
 * fields and calls ShowMessageBoxUsingDefaults or ShowMessageBoxForGeneral. A scripted presenter
 * from the fixture acts for the user: it presses buttons, times out or uses the close box, then
 * calls Closed with the check-box state. Tests that install no presenter answer through the
 * fixture's message recorder instead. Layout tests call Layout directly with a fixed-width
 * measurer and compare twip rectangles.
 */
#include "dashboard/core/dont_show_again.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dashboard/core/app_core_test_support.h"
#include "platform/stores/settings.h"

namespace dashboard {
namespace {

using app_core_test::FixedWidthMeasurer;
using platform::Integer;
using platform::Long;
using platform::Single;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
namespace sets = dont_show_again_buttons;

// Store and Stored write and read the DontShowAgain section of the Vedivurev settings, the place
// ShowMessageBoxUsingDefaults looks up by key; Stored gives "(none)" when the key is absent.
class DontShowAgainTest : public app_core_test::AppCoreTest {
  protected:
    static void Store(std::string_view key, std::string_view value) {
        platform::SaveSetting("Vedivurev", "DontShowAgain", key, value);
    }
    static std::string Stored(std::string_view key) {
        return platform::GetSetting("Vedivurev", "DontShowAgain", key, "(none)");
    }
};

// --- Stored answers ------------------------------------------------------------

TEST_F(DontShowAgainTest, AStoredAnswerOfOneOrMoreIsReturnedWithoutShowingAnything) {
    struct Case {
        const char* stored;
        bool shown;
        Long answer;
    };
    // Only a stored whole number of 1 or more counts as an answer. When the value is absent, "0",
    // "-1" or "abc", the box is shown and the answer is 1. When it is "2" or "7", that value comes
    // back as is, is left in intButtonPressed, and nothing is shown.
    const Case cases[] = {{nullptr, true, 1}, {"0", true, 1},  {"-1", true, 1}, {"abc", true, 1},
                          {"1", false, 1},    {"2", false, 2}, {"7", false, 7}};
    for (const Case& c : cases) {
        // Clears the whole section so each case starts with nothing stored, rather than with the
        // previous case's value.
        platform::DeleteSetting("Vedivurev", "DontShowAgain");
        if (c.stored != nullptr) Store("ClearingLabelsInADial", c.stored);
        const auto presenter = InstallScriptedPresenter();
        frmDontShowAgain box;
        const Long answer =
            box.ShowMessageBoxUsingDefaults("Hint", dont_show_again_image::kInformation, sets::kOk,
                                            "Labels", "ClearingLabelsInADial", 1);
        EXPECT_EQ(presenter->shown, c.shown ? 1 : 0) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(box.intButtonPressed, c.answer);
    }
}

TEST_F(DontShowAgainTest, ATickedCheckBoxStoresTheButtonThatClosedTheBox) {
    struct Case {
        const char* name;
        std::function<void(frmDontShowAgain&)> close;
        const char* stored;
    };
    // All three ways of closing end on button 2. The click presses it directly. With a 65535 ms
    // timer in cancel mode, both the time-out and the close box press the OkCancel set's Cancel
    // button.
    const Case cases[] = {
        {"a click", [](frmDontShowAgain& b) { b.PressButton(2); }, "2"},
        {"the time-out", [](frmDontShowAgain& b) { b.TimeOut(); }, "2"},
        {"the close box", [](frmDontShowAgain& b) { EXPECT_TRUE(b.CloseBox()); }, "2"},
    };
    for (const Case& c : cases) {
        platform::DeleteSetting("Vedivurev", "DontShowAgain");
        const auto presenter = InstallScriptedPresenter();
        // The script closes the box first and only then reports the check box as ticked; the
        // ticked report is what gets the pressed button stored under the key.
        presenter->dontShowAgain = [&c](frmDontShowAgain& b) {
            c.close(b);
            b.Closed(true);
        };
        frmDontShowAgain box;
        box.lngTimerInMilliseconds_Max65535 = 65535;  // presses Cancel, button 2
        EXPECT_EQ(
            box.ShowMessageBoxUsingDefaults("Continue?", 0, sets::kOkCancel, "", "AskedOnce", 1), 2)
            << c.name;
        EXPECT_TRUE(box.blnDontShowAgainChosen) << c.name;
        EXPECT_EQ(Stored("AskedOnce"), c.stored) << c.name;
    }
}

TEST_F(DontShowAgainTest, AnUntickedCheckBoxOrNoKeyStoresNothing) {
    const auto presenter = InstallScriptedPresenter();
    presenter->dontShowAgain = [](frmDontShowAgain& b) {
        b.PressButton(1);
        b.Closed(false);
    };
    // The first box closes unticked under a key and the second closes ticked with an empty key.
    // Neither may write to the section, and with no key even the ticked state is not recorded.
    frmDontShowAgain unticked;
    unticked.ShowMessageBoxUsingDefaults("Hint", 0, sets::kOk, "", "SomeHint", 1);
    presenter->dontShowAgain = [](frmDontShowAgain& b) {
        b.PressButton(1);
        b.Closed(true);
    };
    frmDontShowAgain noKey;
    noKey.ShowMessageBoxUsingDefaults("Hint", 0, sets::kOk, "", "", 1);
    EXPECT_FALSE(noKey.blnDontShowAgainChosen);
    EXPECT_TRUE(platform::GetAllSettings("Vedivurev", "DontShowAgain").empty());
}

TEST_F(DontShowAgainTest, AnswersAreStoredUnderTheBoxsApplication) {
    const auto presenter = InstallScriptedPresenter();
    presenter->dontShowAgain = [](frmDontShowAgain& b) {
        b.PressButton(2);
        b.Closed(true);
    };
    frmDontShowAgain box;
    // Setting strAppEXENameToUse moves the stored answer from the Vedivurev settings to those of
    // the named application.
    box.strAppEXENameToUse = "Batchweave";
    box.ShowMessageBoxUsingDefaults("Continue?", 0, sets::kYesNo, "", "Asked", 1);
    EXPECT_EQ(platform::GetSetting("Batchweave", "DontShowAgain", "Asked"), "2");
}

// --- Buttons -------------------------------------------------------------------

TEST_F(DontShowAgainTest, ButtonSetsGiveTheirCaptionsAndCancelButton) {
    struct Case {
        Long set;
        std::vector<std::string> custom;
        Integer callersCancel;
        std::vector<std::string> captions;
        Integer cancel;
    };
    // Captions are listed as the user sees them. For kCustom, element 0 of
    // vArrayTextForOthers_0Ignored is skipped, so a list holding only element 0, an empty list or
    // an unknown set (5, -1) yields a single "Error!" button. intCancelButtonForOthers becomes the
    // set's own Cancel: 1 for OK, 2 for OkCancel, 3 for YesNoCancel, and 0 for YesNo even though
    // the caller asked for 3. Only kCustom and the error cases keep the caller's value.
    const Case cases[] = {
        {sets::kOk, {}, 0, {"OK"}, 1},
        {sets::kOkCancel, {}, 0, {"OK", "Cancel"}, 2},
        {sets::kYesNo, {}, 3, {"&Yes", "&No"}, 0},
        {sets::kYesNoCancel, {}, 0, {"&Yes", "&No", "Cancel"}, 3},
        {sets::kCustom, {"ignored", "&Modify ...", "OK"}, 2, {"&Modify ...", "OK"}, 2},
        {sets::kCustom, {"only element 0"}, 1, {"Error!"}, 1},
        {sets::kCustom, {}, 0, {"Error!"}, 0},
        {5, {"", "A", "B"}, 1, {"Error!"}, 1},
        {-1, {}, 0, {"Error!"}, 0},
    };
    for (const Case& c : cases) {
        const auto presenter = InstallScriptedPresenter();
        std::vector<std::string> captionsShown;
        presenter->dontShowAgain = [&](frmDontShowAgain& b) {
            captionsShown = b.ButtonCaptions();
            b.Closed(false);
        };
        frmDontShowAgain box;
        box.vArrayTextForOthers_0Ignored = c.custom;
        box.intCancelButtonForOthers = c.callersCancel;
        box.ShowMessageBoxUsingDefaults("Message", 0, c.set, "", "", 1);
        EXPECT_THAT(captionsShown, ElementsAreArray(c.captions)) << "set " << c.set;
        EXPECT_EQ(box.intCancelButtonForOthers, c.cancel) << "set " << c.set;
    }
}

TEST_F(DontShowAgainTest, ALetterPressesTheFirstButtonMarkingIt) {
    struct Case {
        std::vector<std::string> captions;
        char key;
        Integer button;
    };
    // An ampersand marks a caption's letter, and matching ignores case. 'o' finds nothing in
    // "&Yes"/"&No" or in the unmarked "OK". 'a' takes the first of two "&A" captions, 'n' reaches
    // "Ca&ncel" as button 3, and 0 means no button.
    const Case cases[] = {
        {{"", "&Yes", "&No"}, 'y', 1},
        {{"", "&Yes", "&No"}, 'N', 2},
        {{"", "&Yes", "&No"}, 'o', 0},
        {{"", "OK", "Cancel"}, 'o', 0},
        {{"", "&Modify ...", "OK"}, 'm', 1},
        {{"", "&Apply", "&All", "Ca&ncel"}, 'a', 1},
        {{"", "&Apply", "&All", "Ca&ncel"}, 'n', 3},
        {{"", "&Yes"}, '\0', 0},
    };
    for (const Case& c : cases) {
        frmDontShowAgain box;
        box.intButtonsToUse = sets::kCustom;
        box.vArrayTextForOthers_0Ignored = c.captions;
        EXPECT_EQ(box.ButtonForKey(c.key), c.button) << c.key;
    }
}

TEST_F(DontShowAgainTest, TheCloseBoxNeedsACancelButton) {
    frmDontShowAgain yesNo;
    yesNo.intButtonsToUse = sets::kYesNo;
    // The YesNo set has no Cancel, so the close box refuses to close and prompts the user in an
    // exclamation box; the script then presses Yes.
    InstallScriptedPresenter()->dontShowAgain = [](frmDontShowAgain& b) {
        EXPECT_FALSE(b.CloseBox());
        b.PressButton(1);
        b.Closed(false);
    };
    EXPECT_EQ(yesNo.ShowMessageBoxForGeneral(), 1);
    ASSERT_THAT(Prompts(), ElementsAre("Please select one of the options"));
    EXPECT_EQ(messages_->Messages()[0].buttons, platform::message_box::kExclamation);
}

// --- Time-out ------------------------------------------------------------------

TEST_F(DontShowAgainTest, ATimeOutWithoutItsButtonWarnsAndIsDropped) {
    struct Case {
        const char* name;
        Long set;
        Integer defaultButton;
        bool pressesDefault;
        const char* warning;
        Long timeOut;
        Long answer;  // what the time-out presses
    };
    // A time-out needs a button to press. In cancel mode YesNo has no Cancel, and in default mode
    // a default of 0 names no button, so each shows its warning in an information box and the
    // layout's time-out drops to 0. Otherwise the time-out stays 65535 and presses the OK set's
    // cancel (1), YesNoCancel's Cancel (3) or the default (2).
    const Case cases[] = {
        {"cancel mode, set 2", sets::kYesNo, 1, false, "Must set cancel button for timer", 0, 1},
        {"default mode, no default", sets::kOkCancel, 0, true, "Must set default button for timer",
         0, 0},
        {"cancel mode, set 0: OK", sets::kOk, 1, false, nullptr, 65535, 1},
        {"cancel mode, set 3", sets::kYesNoCancel, 1, false, nullptr, 65535, 3},
        {"default mode", sets::kYesNoCancel, 2, true, nullptr, 65535, 2},
    };
    for (const Case& c : cases) {
        messages_->Clear();
        DontShowAgainLayout layout;
        Long pressed = -1;
        InstallScriptedPresenter()->dontShowAgain = [&](frmDontShowAgain& b) {
            FixedWidthMeasurer font;
            layout = b.Layout(font);
            b.TimeOut();
            pressed = b.intButtonPressed;
            b.Closed(false);
        };
        frmDontShowAgain box;
        box.lngTimerInMilliseconds_Max65535 = 65535;
        box.blnTimerUsesDefaultTRUE_CancelFALSE = c.pressesDefault;
        box.ShowMessageBoxUsingDefaults("Text", 0, c.set, "", "", c.defaultButton);
        if (c.warning != nullptr) {
            EXPECT_THAT(Prompts(), ElementsAre(c.warning)) << c.name;
            EXPECT_EQ(messages_->Messages()[0].buttons, platform::message_box::kInformation);
        } else {
            EXPECT_TRUE(Prompts().empty()) << c.name;
        }
        EXPECT_EQ(layout.timeOutMilliseconds, c.timeOut) << c.name;
        // Only a time-out that was kept has a pressed button worth comparing.
        if (c.timeOut > 0) {
            EXPECT_EQ(pressed, c.answer) << c.name;
        }
    }
}

// --- Layout (characters 100 twips wide, lines 200 high) ---------------------------

TEST_F(DontShowAgainTest, LayoutNumbers) {
    struct Case {
        const char* name;
        std::string message;
        Long set;
        std::vector<std::string> custom;
        std::string key;
        BoxRect label;
        std::vector<Single> buttonLefts;
        Single buttonTop;
        Single insideWidth;
        Single insideHeight;
    };
    const std::string long60(60, 'a');
    // Traced with 100-twip characters and 200-twip lines. "Hello" is 500 by 200 at (960, 120); the
    // button row starts 240 below the message, at 120+200+240 = 560. The height is 560+375+120 =
    // 1055, and one button needs a width of 120+1455+120 = 1695. Sixty characters exceed 5775 and
    // wrap to two lines, giving a height of 400 and a row at 760. Four custom buttons need 120 +
    // 4×1455 + 3×240 + 120 = 6780.
    const Case cases[] = {
        {"a short message: the button row widens the window",
         "Hello",
         sets::kOk,
         {},
         "",
         {960, 120, 500, 200},
         {120},
         560,
         1695,
         1055},
        {"a long message wraps at 5775",
         long60,
         sets::kYesNoCancel,
         {},
         "",
         {960, 120, 5775, 400},
         {375, 2580, 4785},
         760,
         6855,
         1255},
        {"just narrower than 5775: no wrap",
         std::string(57, 'a'),
         sets::kOk,
         {},
         "",
         {960, 120, 5700, 200},
         {2542.5F},
         560,
         6780,
         1055},
        {"many buttons widen the window",
         "Hi",
         sets::kCustom,
         {"", "A", "B", "C", "D"},
         "",
         {960, 120, 200, 200},
         {120, 1815, 3510, 5205},
         560,
         6780,
         1055},
        {"two lines",
         "One\r\nTwo",
         sets::kOk,
         {},
         "",
         {960, 120, 300, 400},
         {120},
         760,
         1695,
         1255},
        {"with the check box",
         "Hello",
         sets::kOk,
         {},
         "Key",
         {960, 120, 500, 200},
         {1500},
         560,
         4695,
         1430},
    };
    for (const Case& c : cases) {
        frmDontShowAgain box;
        box.vArrayTextForOthers_0Ignored = c.custom;
        // Button 2 is the default, which is why isDefault is expected on index 1 only.
        box.intDefaultButton = 2;
        DontShowAgainLayout layout;
        InstallScriptedPresenter()->dontShowAgain = [&](frmDontShowAgain& b) {
            FixedWidthMeasurer font;
            layout = b.Layout(font);
            b.Closed(false);
        };
        box.ShowMessageBoxUsingDefaults(c.message, dont_show_again_image::kNone, c.set, "", c.key, 2);
        EXPECT_FALSE(layout.showPicture) << c.name;
        // The picture rectangle is laid out even when showPicture is false.
        EXPECT_EQ(layout.picture, (BoxRect{120, 120, 615, 495})) << c.name;
        EXPECT_EQ(layout.message, c.label) << c.name;
        ASSERT_EQ(layout.buttons.size(), c.buttonLefts.size()) << c.name;
        for (std::size_t i = 0; i < c.buttonLefts.size(); ++i) {
            const BoxRect expected{c.buttonLefts[i], c.buttonTop, 1455, 375};
            EXPECT_EQ(layout.buttons[i].rect, expected) << c.name << " button " << i + 1;
            EXPECT_EQ(layout.buttons[i].isDefault, i == 1) << c.name;
        }
        EXPECT_EQ(layout.insideWidth, c.insideWidth) << c.name;
        EXPECT_EQ(layout.insideHeight, c.insideHeight) << c.name;
        EXPECT_EQ(layout.showCheckBox, !c.key.empty()) << c.name;
        if (layout.showCheckBox) {
            // The check box starts 495 below the row's top and adds its 255 height, so "Hello"
            // gives 560+495+255+120 = 1430. Its 4455 width plus two 120 margins sets the 4695
            // inside width.
            EXPECT_EQ(layout.checkBox, (BoxRect{120, c.buttonTop + 495, 4455, 255})) << c.name;
        }
    }
}

// With a picture, the button row of a short message starts below the
// picture instead of over its bottom; a longer message's row is below it
// anyway and stays where it was.
TEST_F(DontShowAgainTest, APictureKeepsTheButtonRowBelowIt) {
    struct Case {
        std::string message;
        Long image;
        Single buttonTop;
    };
    // A warning picture ends at 120+495 = 615, lower than the 560 a one-line message gives, so the
    // row moves to 615. Two lines already put the row at 760.
    for (const Case& c : {Case{"Hello", dont_show_again_image::kWarning, 615},
                          Case{"Hello", dont_show_again_image::kNone, 560},
                          Case{"One\r\nTwo", dont_show_again_image::kQuestion, 760}}) {
        frmDontShowAgain box;
        DontShowAgainLayout layout;
        InstallScriptedPresenter()->dontShowAgain = [&](frmDontShowAgain& b) {
            FixedWidthMeasurer font;
            layout = b.Layout(font);
            b.Closed(false);
        };
        box.ShowMessageBoxUsingDefaults(c.message, c.image, sets::kOk, "", "", 1);
        EXPECT_EQ(layout.showPicture, c.image != dont_show_again_image::kNone) << c.message;
        ASSERT_EQ(layout.buttons.size(), 1u);
        EXPECT_EQ(layout.buttons[0].rect.top, c.buttonTop) << c.message;
        EXPECT_EQ(layout.insideHeight, c.buttonTop + 375 + 120) << c.message;
    }
}

TEST_F(DontShowAgainTest, AWrappedMessageShowsTheLinesItWasMeasuredWith) {
    frmDontShowAgain box;
    box.strMessage = std::string(60, 'a');
    FixedWidthMeasurer font;
    const DontShowAgainLayout layout = box.Layout(font);
    // 57 characters fit in 5775 twips, so the 60 become 57 and 3 joined by CR LF, the same text
    // the height was measured from.
    EXPECT_EQ(layout.messageLines, std::string(57, 'a') + "\r\naaa");
}

TEST_F(DontShowAgainTest, ACaptionWiderThanTheDesignedButtonWidensEveryButtonOfTheRow) {
    struct Case {
        Single captionWidth;
        Single buttonWidth;
        std::vector<Single> buttonLefts;
        Single insideWidth;
    };
    // Captions no wider than 1455 keep the designed width. At 1800 both buttons become 1800 wide,
    // so the second starts at 120+1800+240 = 2160 and the width is 2160+1800+120 = 4080; the
    // message rectangle does not move.
    const Case cases[] = {
        {0, 1455, {120, 1815}, 3390},
        {1000, 1455, {120, 1815}, 3390},
        {1800, 1800, {120, 2160}, 4080},
    };
    for (const Case& c : cases) {
        frmDontShowAgain box;
        box.strMessage = "Hello";
        box.intButtonsToUse = sets::kCustom;
        box.vArrayTextForOthers_0Ignored = {"", "Close", "&Show Web Page"};
        FixedWidthMeasurer font;
        const DontShowAgainLayout layout = box.Layout(font, c.captionWidth);
        EXPECT_EQ(layout.message, (BoxRect{960, 120, 500, 200})) << c.captionWidth;
        ASSERT_EQ(layout.buttons.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(layout.buttons[i].rect, (BoxRect{c.buttonLefts[i], 560, c.buttonWidth, 375}))
                << c.captionWidth << " button " << i + 1;
        }
        EXPECT_EQ(layout.insideWidth, c.insideWidth) << c.captionWidth;
        EXPECT_EQ(layout.insideHeight, 1055) << c.captionWidth;
    }
}

// --- Nobody to answer -------------------------------------------------------------

TEST_F(DontShowAgainTest, UnattendedTheBoxAnswersByItselfAndSaysSo) {
    struct Case {
        const char* name;
        Long set;
        Integer defaultButton;
        Long timeOut;
        bool pressesDefault;
        Long answer;
    };
    // With nobody to answer, the box asks the message recorder once. It takes the default button,
    // or the first when the default is 0 or past the buttons, or whatever an active time-out would
    // press. The request carries the message, the title, the question icon and the captions the
    // box would show.
    const Case cases[] = {
        {"the default button", sets::kYesNoCancel, 2, 0, false, 2},
        {"no default button: the first", sets::kYesNo, 0, 0, false, 1},
        {"a default past the buttons: the first", sets::kYesNo, 5, 0, false, 1},
        {"the time-out's cancel button", sets::kOkCancel, 1, 65535, false, 2},
        {"the time-out's default button", sets::kYesNoCancel, 2, 1000, true, 2},
    };
    for (const Case& c : cases) {
        messages_->Clear();
        frmDontShowAgain box;
        box.lngTimerInMilliseconds_Max65535 = c.timeOut;
        box.blnTimerUsesDefaultTRUE_CancelFALSE = c.pressesDefault;
        EXPECT_EQ(box.ShowMessageBoxUsingDefaults("Are you sure?", dont_show_again_image::kQuestion,
                                                  c.set, "Check", "Unattended", c.defaultButton),
                  c.answer)
            << c.name;
        ASSERT_EQ(messages_->Messages().size(), 1U) << c.name;
        const platform::MessageRequest request = messages_->Messages()[0];
        EXPECT_EQ(request.prompt, "Are you sure?");
        EXPECT_EQ(request.title, "Check");
        EXPECT_EQ(request.buttons, platform::message_box::kQuestion);
        EXPECT_EQ(request.captions, box.ButtonCaptions());
    }
    EXPECT_TRUE(platform::GetAllSettings("Vedivurev", "DontShowAgain").empty())
        << "nobody ticked the check box";
}

TEST_F(DontShowAgainTest, UnattendedAStoredAnswerStillWins) {
    // A stored 3 is returned at once, ahead of the unattended path, so no message is recorded.
    Store("Unattended", "3");
    frmDontShowAgain box;
    EXPECT_EQ(box.ShowMessageBoxUsingDefaults("Sure?", 0, sets::kYesNoCancel, "", "Unattended", 1),
              3);
    EXPECT_TRUE(messages_->Messages().empty());
}

}  // namespace
}  // namespace dashboard
