#pragma once
// The message box a person can switch off for good. A caller makes a fresh
// box, sets the public variables it needs, calls ShowMessageBoxForGeneral (or
// ShowMessageBoxUsingDefaults) and reads the button number pressed. With a
// key (strRegistryIDString) the box offers "&Don't Show This Screen Again";
// once closed with it ticked, the same message is answered at once with the
// button pressed that time, stored in the settings (strAppEXENameToUse,
// "DontShowAgain", the key). The box can close itself after a time-out by
// pressing its default or cancel button, and a letter key presses the button
// whose caption marks that letter ("&Yes").
//
// The rules live here; the window (dashboard/ui) lays itself out from
// Layout() and reports clicks, keys, the time-out and the close box back.
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/core/shared_dialogs.h"
#include "dashboard/core/text_measurer.h"
#include "platform/runtime/types.h"

namespace dashboard {

// The picture shown at the top left (intImageToUse).
namespace dont_show_again_image {
inline constexpr platform::Long kNone = 0;
inline constexpr platform::Long kWarning = 1;
inline constexpr platform::Long kInformation = 2;
inline constexpr platform::Long kQuestion = 3;
inline constexpr platform::Long kError = 4;
}  // namespace dont_show_again_image

// The button sets (intButtonsToUse); any other value shows one "Error!".
namespace dont_show_again_buttons {
inline constexpr platform::Long kOk = 0;
inline constexpr platform::Long kOkCancel = 1;
inline constexpr platform::Long kYesNo = 2;
inline constexpr platform::Long kYesNoCancel = 3;
inline constexpr platform::Long kCustom = 4;  // vArrayTextForOthers_0Ignored
}  // namespace dont_show_again_buttons

struct DontShowAgainButton {
    std::string caption;
    BoxRect rect;
    bool isDefault = false;
    bool isCancel = false;

    bool operator==(const DontShowAgainButton&) const = default;
};

// Where everything goes, in twips inside the window.
struct DontShowAgainLayout {
    platform::Single insideWidth = 0;
    platform::Single insideHeight = 0;
    bool showPicture = false;  // one of the four pictures is asked for
    BoxRect picture;
    BoxRect message;
    std::string messageLines;                  // the message broken into the lines the label shows
    std::vector<DontShowAgainButton> buttons;  // button 1 first
    bool showCheckBox = false;
    BoxRect checkBox;
    platform::Long timeOutMilliseconds = 0;  // 0: no time-out
};

class frmDontShowAgain {
  public:
    frmDontShowAgain();

    // --- Public variables ---------------------------------------------------
    platform::Long intImageToUse = dont_show_again_image::kNone;
    platform::Long intButtonsToUse = dont_show_again_buttons::kOk;
    platform::Integer intDefaultButton = 1;  // 0: none
    // Set by the box for sets 0 to 3; the caller's for set 4 and others.
    platform::Integer intCancelButtonForOthers = 0;
    // Captions of set 4: elements 1 to the last; element 0 is not used. The
    // box puts its own captions here for every other set.
    std::vector<std::string> vArrayTextForOthers_0Ignored;
    std::string strMessage;
    std::string strCaption = "Message";
    std::string strAppEXENameToUse;                      // the program's settings application
    std::string strRegistryIDString;                     // empty: no check box, nothing stored
    platform::Long lngTimerInMilliseconds_Max65535 = 0;  // 0 or less: none
    bool blnTimerUsesDefaultTRUE_CancelFALSE = false;
    platform::Long intButtonPressed = 0;
    bool blnDontShowAgainChosen = false;

    // The stored answer when there is one (1 or more), else shows the box
    // (or, when nobody can answer, answers by itself); stores the answer when
    // the check box was ticked. Returns the button number.
    platform::Long ShowMessageBoxForGeneral();
    platform::Long ShowMessageBoxUsingDefaults(std::string_view strMessage_Local,
                                               platform::Long intImageToUse_Local,
                                               platform::Long intButtonsToUse_Local,
                                               std::string_view strCaption_Local,
                                               std::string_view strRegistryIDString_Local,
                                               platform::Integer intDefaultButton_Local);

    // --- The window's side ----------------------------------------------------
    // The captions of buttons 1 to n.
    std::vector<std::string> ButtonCaptions() const;
    // The layout, measured in the window's font. `captionWidth` is the width
    // a button needs to show the widest caption whole (its style's margins
    // included); the buttons keep their designed width wherever that holds it.
    DontShowAgainLayout Layout(TextMeasurer& windowFont, platform::Single captionWidth = 0) const;
    // The button whose caption marks the key's letter ("&" and the letter, any
    // case), the lowest-numbered first; 0 when none does.
    platform::Integer ButtonForKey(char key) const;
    // A button was clicked.
    void PressButton(platform::Integer number);
    // The time-out fired: the default or the cancel button's number.
    void TimeOut();
    // The close box: takes the cancel button's number and says yes; without a
    // cancel button says no, after telling the person to pick a button.
    bool CloseBox();
    // The window closed, with the check box ticked or not.
    void Closed(bool checkBoxTicked);

  private:
    // Chooses the captions and cancel button, starts from the default
    // button, and checks the time-out (warning when it has no button).
    void PrepareToShow();
    platform::Integer StoredAnswer() const;
    void AnswerByItself();

    bool timeOutArmed_ = false;
};

}  // namespace dashboard
