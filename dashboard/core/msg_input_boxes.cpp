/*
 * Fills the platform's message and input requests from the caller's arguments and returns the
 * platform's answer. When the test switch is on, ShowMsgBox also shows a plain box before and
 * after the real one.
 */
#include "dashboard/core/msg_input_boxes.h"

#include "dashboard/core/settings_keys.h"

namespace dashboard {
namespace {

// The test switch's plain boxes: OK alone, no icon, no title.
void ShowPlainBox(std::string_view text) {
    // Only the prompt is set, so the box gets the request's defaults for buttons and title.
    platform::MessageRequest request;
    request.prompt = text;
    platform::ShowMessage(request);
}

}  // namespace

bool IsMsgBoxTestOn() { return ReadIntegerSetting(settings::kMsgBoxTestSwitch) != 0; }

platform::Long ShowMsgBox(std::string_view prompt, platform::Long buttons, std::string_view title) {
    // The switch is read again for the closing box, so a change made while the message is open
    // affects only that box.
    if (IsMsgBoxTestOn()) ShowPlainBox("Calling msgbox");
    platform::MessageRequest request;
    request.prompt = prompt;
    request.buttons = buttons;
    request.title = title;
    const platform::Long answer = platform::ShowMessage(request);
    if (IsMsgBoxTestOn()) ShowPlainBox("End msgbox");
    return answer;
}

std::string ShowInputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText, platform::Single /*x*/,
                         platform::Single /*y*/) {
    platform::InputRequest request;
    request.prompt = prompt;
    request.title = title;
    request.defaultText = defaultText;
    return platform::AskInput(request);
}

}  // namespace dashboard
