#pragma once
// The message and input boxes of the main program and the batch program.
// Every message and every one-line question goes through ShowMsgBox and
// ShowInputBox, which hand it to the platform's message service (on screen,
// or answered by itself in an unattended run).
//
// A test switch shared with the charting program ("Kelvane", "Defaults",
// "gblnTest_UnloadMsgBoxes") brackets every message with the plain boxes
// "Calling msgbox" and "End msgbox", so that a tester sees where each one
// comes from. Messages about a called component that has gone away ("callee"
// and "automation error") are shown like any other and never end the program.
#include <string>
#include <string_view>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/types.h"

namespace dashboard {

// Shows the prompt with the Windows button set and icon in `buttons` (plus its
// default-button bits) and returns the code of the button pressed (1 OK,
// 2 Cancel, 6 Yes, 7 No, ...). An empty title shows the program's own.
platform::Long ShowMsgBox(std::string_view prompt, platform::Long buttons = 0,
                          std::string_view title = {});

// Asks for one line of text; "" when the person cancels (callers treat an
// empty text as no answer). The box is placed by the window system: callers
// pass -1 for both positions, and other positions are not honoured.
std::string ShowInputBox(std::string_view prompt, std::string_view title = {},
                         std::string_view defaultText = {}, platform::Single x = -1,
                         platform::Single y = -1);

// Whether the test switch is on: the stored value is a whole number other
// than 0 (a text that is not a number counts as "0").
bool IsMsgBoxTestOn();

}  // namespace dashboard
