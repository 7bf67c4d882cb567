#pragma once
// The one way the document, its file and its helpers show a message: through
// the program's message box (ShowMsgBox), always with an empty title.
#include <string>
#include <string_view>

#include "platform/runtime/errors.h"
#include "platform/runtime/types.h"

namespace dashboard {

// Windows message-box styles used by the core.
inline constexpr platform::Long kStyleCritical = 16;
inline constexpr platform::Long kStyleExclamation = 48;

// The line break of the program's messages: carriage return and line feed.
inline constexpr std::string_view kCrLf = "\r\n";

// Shows the message; returns the button pressed.
platform::Long ShowCoreMessage(std::string_view prompt, platform::Long style);

// "Error: " + number + line break + description, as the file routines report
// any failure.
std::string ErrorMessage(const platform::RuntimeError& error);

}  // namespace dashboard
