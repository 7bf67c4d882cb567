/*
 * Passes core messages to ShowMsgBox with no title, and turns a runtime error into two lines of
 * text.
 */
#include "dashboard/core/messages.h"

#include "dashboard/core/msg_input_boxes.h"

namespace dashboard {

platform::Long ShowCoreMessage(std::string_view prompt, platform::Long style) {
    return ShowMsgBox(prompt, style);
}

std::string ErrorMessage(const platform::RuntimeError& error) {
    // For error 53 with description "File not found" this gives "Error: 53", CR LF, "File not
    // found".
    std::string text = "Error: " + std::to_string(error.Number());
    text.append(kCrLf).append(error.Description());
    return text;
}

}  // namespace dashboard
