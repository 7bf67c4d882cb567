#pragma once
// The chart reader library's own message boxes: the system's plain box with
// the library's default title.
#include <string>

#include "platform/runtime/types.h"

namespace tallyscope {

inline constexpr char kLibraryMessageTitle[] = "Tallyscope";

// Shows the box (buttons and icon as the Windows codes) and returns the
// answer.
platform::Long ShowLibraryMessage(std::string prompt, platform::Long buttons);

}  // namespace tallyscope
