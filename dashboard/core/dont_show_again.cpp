/*
 * Holds the rules of the box that can be switched off, while the window only draws and reports.
 * ShowMessageBoxForGeneral first looks for a stored answer. It then runs PrepareToShow, which
 * fills the captions, the cancel button, the starting answer and whether the time-out is armed;
 * Layout, ButtonCaptions and AnswerByItself rely on those. Next the box goes to the shared
 * presenter, whose window calls PressButton, TimeOut, CloseBox and Closed, or, when there is none,
 * to AnswerByItself. Last, the answer is saved when the check box was ticked. All state is kept in
 * the public fields and timeOutArmed_.
 */
#include "dashboard/core/dont_show_again.h"

#include <algorithm>
#include <optional>

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/program_helpers.h"
#include "dashboard/core/settings_keys.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"
#include "platform/stores/settings.h"

namespace dashboard {

using platform::Integer;
using platform::Long;
using platform::Single;

namespace {

// The window as designed, in twips.
constexpr BoxRect kPicture = {kDialogMargin, kDialogMargin, 615, 495};
constexpr Single kMessageLeft = 960;
constexpr Single kMessageTop = kDialogMargin;
constexpr Single kMessageMaxWidth = 5775;
constexpr Single kButtonWidth = 1455;
constexpr Single kButtonHeight = 375;
constexpr Single kCheckBoxWidth = 4455;
constexpr Single kCheckBoxHeight = 255;
constexpr Single kGapBelowMessage = 240;

// cancelButton is a button number from 1; 0 means the set has no cancel button.
struct ButtonSet {
    std::vector<std::string> captions;  // buttons 1 to n
    Integer cancelButton;
};

// The captions and cancel button of the sets the box knows.
std::optional<ButtonSet> StandardSet(Long set) {
    switch (set) {
        case dont_show_again_buttons::kOk:
            return ButtonSet{{"OK"}, 1};
        case dont_show_again_buttons::kOkCancel:
            return ButtonSet{{"OK", "Cancel"}, 2};
        case dont_show_again_buttons::kYesNo:
            // Yes/No has no cancel button, so CloseBox refuses to close this box and its time-out
            // can only use the default button.
            return ButtonSet{{"&Yes", "&No"}, 0};
        case dont_show_again_buttons::kYesNoCancel:
            return ButtonSet{{"&Yes", "&No", "Cancel"}, 3};
        default:
            return std::nullopt;
    }
}

// The icon of the plain message box that stands for the box's picture.
Long IconFor(Long image) {
    // kNone and unknown pictures map to 0, a box without an icon.
    switch (image) {
        case dont_show_again_image::kWarning:
            return platform::message_box::kExclamation;
        case dont_show_again_image::kInformation:
            return platform::message_box::kInformation;
        case dont_show_again_image::kQuestion:
            return platform::message_box::kQuestion;
        case dont_show_again_image::kError:
            return platform::message_box::kCritical;
        default:
            return 0;
    }
}

std::string WithoutFinalLineBreak(std::string text) {
    // Only one trailing CRLF is removed; line breaks inside the text stay.
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    return text;
}

}  // namespace

// Answers are stored under the program's own settings application unless the caller changes this
// field.
frmDontShowAgain::frmDontShowAgain() : strAppEXENameToUse(settings::kProgramApp) {}

// Only these six fields are set; the timer, the custom captions and the cancel button keep
// whatever the caller gave them.
Long frmDontShowAgain::ShowMessageBoxUsingDefaults(std::string_view strMessage_Local,
                                                   Long intImageToUse_Local,
                                                   Long intButtonsToUse_Local,
                                                   std::string_view strCaption_Local,
                                                   std::string_view strRegistryIDString_Local,
                                                   Integer intDefaultButton_Local) {
    strMessage = strMessage_Local;
    intImageToUse = intImageToUse_Local;
    intButtonsToUse = intButtonsToUse_Local;
    strCaption = strCaption_Local;
    strRegistryIDString = strRegistryIDString_Local;
    intDefaultButton = intDefaultButton_Local;
    return ShowMessageBoxForGeneral();
}

Long frmDontShowAgain::ShowMessageBoxForGeneral() {
    const Integer stored = StoredAnswer();
    // A stored answer is returned without showing anything and is not stored again; 0 means there
    // is none.
    if (stored >= 1) {
        intButtonPressed = stored;
        return intButtonPressed;
    }
    PrepareToShow();
    if (const auto presenter = SharedDialogPresenterForThisRun()) {
        presenter->ShowDontShowAgain(*this);
    } else {
        AnswerByItself();
    }
    // Saving needs both a key and a tick. AnswerByItself clears the tick, so an answer given
    // without a person is never stored.
    if (!strRegistryIDString.empty() && blnDontShowAgainChosen) {
        platform::SaveSetting(strAppEXENameToUse, settings::kDontShowAgainSection,
                              strRegistryIDString, std::to_string(intButtonPressed));
    }
    return intButtonPressed;
}

// A stored text that is not a whole number in range counts as no answer.
Integer frmDontShowAgain::StoredAnswer() const {
    // Without a key there is nothing to look up, so the box is always shown.
    if (strRegistryIDString.empty()) return 0;
    return platform::GetSettingInteger(strAppEXENameToUse, settings::kDontShowAgainSection,
                                       strRegistryIDString, 0);
}

void frmDontShowAgain::PrepareToShow() {
    if (const std::optional<ButtonSet> set = StandardSet(intButtonsToUse)) {
        // Element 0 is an empty placeholder, so button n sits at index n. Yes/No/Cancel gives {"",
        // "&Yes", "&No", "Cancel"} with cancel 3.
        vArrayTextForOthers_0Ignored = {""};
        vArrayTextForOthers_0Ignored.insert(vArrayTextForOthers_0Ignored.end(),
                                            set->captions.begin(), set->captions.end());
        intCancelButtonForOthers = set->cancelButton;
    } else if (intButtonsToUse != dont_show_again_buttons::kCustom) {
        vArrayTextForOthers_0Ignored = {"", "Error!"};
    }
    // The box starts at the default button, so a window that closes without any press reports the
    // default.
    intButtonPressed = intDefaultButton;
    timeOutArmed_ = false;
    // The timer is armed only when it is positive and the button it would press is set; otherwise
    // the person is warned and the box shows with no time-out.
    if (lngTimerInMilliseconds_Max65535 <= 0) return;
    if (!blnTimerUsesDefaultTRUE_CancelFALSE && intCancelButtonForOthers == 0) {
        ShowMsgBox("Must set cancel button for timer", platform::message_box::kInformation);
    } else if (blnTimerUsesDefaultTRUE_CancelFALSE && intDefaultButton == 0) {
        ShowMsgBox("Must set default button for timer", platform::message_box::kInformation);
    } else {
        timeOutArmed_ = true;
    }
}

std::vector<std::string> frmDontShowAgain::ButtonCaptions() const {
    // An empty array, or one holding only the placeholder, still gives one button. Layout's use of
    // buttons.back() depends on there being at least one.
    if (vArrayTextForOthers_0Ignored.size() <= 1) return {"Error!"};
    return {vArrayTextForOthers_0Ignored.begin() + 1, vArrayTextForOthers_0Ignored.end()};
}

// Nobody can answer: the box goes to the message service as a box that
// answers by itself, with its captions, default button and time-out answer.
void frmDontShowAgain::AnswerByItself() {
    platform::MessageRequest request;
    request.prompt = strMessage;
    request.title = strCaption;
    request.buttons = IconFor(intImageToUse);
    request.captions = ButtonCaptions();
    // A negative default button is sent as 0.
    request.defaultButtonNumber = std::max<Long>(intDefaultButton, 0);
    if (timeOutArmed_) {
        // Without an armed timer no time-out answer is sent.
        request.timeoutAnswer =
            blnTimerUsesDefaultTRUE_CancelFALSE ? intDefaultButton : intCancelButtonForOthers;
    }
    intButtonPressed = platform::ShowMessage(request);
    blnDontShowAgainChosen = false;
}

DontShowAgainLayout frmDontShowAgain::Layout(TextMeasurer& windowFont, Single captionWidth) const {
    DontShowAgainLayout layout;
    // Only pictures 1 to 4 are drawn; kNone and unknown values leave the space empty.
    layout.showPicture = intImageToUse >= dont_show_again_image::kWarning &&
                         intImageToUse <= dont_show_again_image::kError;
    layout.picture = kPicture;
    const Single textWidth = windowFont.TextWidth(strMessage);
    Single messageWidth = textWidth;
    layout.messageLines = strMessage;
    // A message at or over 5775 twips is capped at that width and wrapped; a narrower one keeps
    // its width and text unchanged.
    if (textWidth >= kMessageMaxWidth) {
        messageWidth = kMessageMaxWidth;
        layout.messageLines = WithoutFinalLineBreak(
            WrapTextToWidth(windowFont, strMessage, kMessageMaxWidth).strWrapped);
    }
    layout.message = {kMessageLeft, kMessageTop, messageWidth,
                      windowFont.TextHeight(layout.messageLines)};
    layout.insideWidth = kMessageLeft + messageWidth + kDialogMargin;
    layout.showCheckBox = !strRegistryIDString.empty();
    // The check box is never cut off: with it the window is as wide as it was
    // designed to hold it.
    if (layout.showCheckBox) {
        layout.insideWidth = std::max(layout.insideWidth, 2 * kDialogMargin + kCheckBoxWidth);
    }

    const std::vector<std::string> captions = ButtonCaptions();
    // Below a short message the row would lie over the bottom of the picture.
    Single buttonTop = layout.message.Bottom() + kGapBelowMessage;
    // With a picture, the row starts no higher than the picture's bottom.
    if (layout.showPicture) buttonTop = std::max(buttonTop, layout.picture.Bottom());
    // The buttons of a row are alike: all as wide as the widest caption needs.
    const Single buttonWidth = std::max(kButtonWidth, captionWidth);
    // Each button gets an equal share of the inner width, but never less than its width plus two
    // margins, and sits centred in that share. With an inner width of 6000, three captions and
    // 1455-wide buttons, the share is 2000 if the margins allow it, and button 2's left is 2000 +
    // 272.5.
    const Single band =
        std::max((layout.insideWidth - 2 * kDialogMargin) / static_cast<Single>(captions.size()),
                 buttonWidth + 2 * kDialogMargin);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const auto number = static_cast<Integer>(i + 1);
        const Single left = static_cast<Single>(i) * band + (band - buttonWidth) / 2;
        layout.buttons.push_back({captions[i],
                                  {left, buttonTop, buttonWidth, kButtonHeight},
                                  number == intDefaultButton,
                                  number == intCancelButtonForOthers});
    }
    // When the shares push the last button past the edge, the window widens to hold it plus a
    // margin.
    layout.insideWidth =
        std::max(layout.insideWidth, layout.buttons.back().rect.Right() + kDialogMargin);

    // The height ends a margin below the buttons, or a margin below the check box that sits under
    // them.
    const Single belowButtons = buttonTop + kButtonHeight + kDialogMargin;
    if (layout.showCheckBox) {
        layout.checkBox = {kDialogMargin, belowButtons, kCheckBoxWidth, kCheckBoxHeight};
        layout.insideHeight = layout.checkBox.Bottom() + kDialogMargin;
    } else {
        layout.insideHeight = belowButtons;
    }
    // An unarmed timer is reported as 0 even when the caller set a time.
    if (timeOutArmed_) layout.timeOutMilliseconds = lngTimerInMilliseconds_Max65535;
    return layout;
}

Integer frmDontShowAgain::ButtonForKey(char key) const {
    // A null key matches nothing, so it cannot press a button.
    if (key == '\0') return 0;
    // Both the key and the captions are uppercased, so 'y' finds "&Yes". The lowest-numbered match
    // is returned.
    const std::string accessKey = std::string("&") + platform::UCaseChar(key);
    const std::vector<std::string> captions = ButtonCaptions();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (platform::UCase(captions[i]).find(accessKey) != std::string::npos) {
            return static_cast<Integer>(i + 1);
        }
    }
    return 0;
}

// The number is stored as given and is not checked against the buttons.
void frmDontShowAgain::PressButton(Integer number) { intButtonPressed = number; }

void frmDontShowAgain::TimeOut() {
    // This is the same choice AnswerByItself passes as its time-out answer.
    intButtonPressed =
        blnTimerUsesDefaultTRUE_CancelFALSE ? intDefaultButton : intCancelButtonForOthers;
}

bool frmDontShowAgain::CloseBox() {
    // Without a cancel button the close box is refused and the window stays open.
    if (intCancelButtonForOthers == 0) {
        ShowMsgBox("Please select one of the options", platform::message_box::kExclamation);
        return false;
    }
    intButtonPressed = intCancelButtonForOthers;
    return true;
}

void frmDontShowAgain::Closed(bool checkBoxTicked) {
    // A tick counts only when there is a key, so a box without one never stores an answer.
    blnDontShowAgainChosen = checkBoxTicked && !strRegistryIDString.empty();
}

}  // namespace dashboard
