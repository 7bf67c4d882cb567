#pragma once
// The messages the web pages and the charting-program caller share, and the
// one way both show a box that must close by itself when nobody answers it.
#include <string>
#include <string_view>

#include "platform/dialogs/message_service.h"

namespace dashboard::web {

inline constexpr platform::Long kExclamation = platform::message_box::kExclamation;

// "Only files in " ... the absolute folder ... "or a sub-folder will have web
// pages created for them." and the pointer to the Web Builder menu.
std::string OutsideWebFolderMessage(std::string_view absoluteFolder);

// An error box with OK alone that closes by itself after 65.535 seconds and
// offers no "don't show again" (it is shown in every run).
void ShowTimedErrorBox(std::string_view message, std::string_view caption);

// A line for the log of an unattended run (standard error).
void LogNote(std::string_view note);

}  // namespace dashboard::web
