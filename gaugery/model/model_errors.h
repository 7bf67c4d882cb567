#pragma once
// The numbered errors of the dial library. Each is raised to the host as
// platform::RuntimeError with source "Gaugery" and the number
// kObjectErrorBase + 1000 + k (negative as a signed 32-bit value).
#include <string_view>

#include "platform/runtime/types.h"

namespace gaugery {

inline constexpr std::string_view kErrorSource = "Gaugery";

enum class GaugeryError : platform::Long {
    kUnknownPrinterDevice = 1000,
    kLeftMarginOutsidePrintableArea = 1001,
    kRightMarginOutsidePrintableArea = 1002,
    kTopMarginOutsidePrintableArea = 1003,
    kBottomMarginOutsidePrintableArea = 1004,
    kMarginsLeaveNoPrintableArea = 1005,
    kInvalidIndex = 1006,
    kPictureBoxNotSet = 1008,
    kNeedsAtLeastOneDial = 1009,
};

// The number the host sees: the component error base plus the error's own number.
platform::Long ErrorNumber(GaugeryError error);
std::string_view ErrorMessage(GaugeryError error);

[[noreturn]] void RaiseGaugeryError(GaugeryError error);

// The standard runtime errors the model raises with the library as source.
[[noreturn]] void RaiseStandardError(platform::Long number);

// The old runtime's error 91, raised where an object the library needs is
// missing (no indicator given, a dial or target cut from its parent).
[[noreturn]] void RaiseObjectVariableNotSet();

}  // namespace gaugery
