/*
 * Turns each library error into the number, source and message the host sees and raises it through
 * the platform's error mechanism; standard errors keep their own number and add only the source.
 */
#include "gaugery/model/model_errors.h"

#include <cstdint>
#include <string>

#include "platform/runtime/errors.h"

namespace gaugery {

platform::Long ErrorNumber(GaugeryError error) {
    // Unsigned arithmetic: the sum lies above INT32_MAX and wraps to the
    // negative number the host compares with.
    return static_cast<platform::Long>(
        static_cast<std::uint32_t>(platform::error_number::kObjectErrorBase) +
        static_cast<std::uint32_t>(error));
}

// Each enumerator has its own text; a value outside the enumeration falls past the switch and gets
// an empty message.
std::string_view ErrorMessage(GaugeryError error) {
    switch (error) {
        case GaugeryError::kUnknownPrinterDevice:
            return "Unknown Printer Device";
        case GaugeryError::kLeftMarginOutsidePrintableArea:
            return "Left Margin Outside Printable Area";
        case GaugeryError::kRightMarginOutsidePrintableArea:
            return "Right Margin Outside Printable Area";
        case GaugeryError::kTopMarginOutsidePrintableArea:
            return "Top Margin Outside Printable Area";
        case GaugeryError::kBottomMarginOutsidePrintableArea:
            return "Bottom Margin Outside Printable Area";
        case GaugeryError::kMarginsLeaveNoPrintableArea:
            return "Margins Leave No Printable Area";
        case GaugeryError::kInvalidIndex:
            return "Invalid Index";
        case GaugeryError::kPictureBoxNotSet:
            return "Picture Box not set";
        case GaugeryError::kNeedsAtLeastOneDial:
            return "The dashboard needs at least one dial in order to print";
    }
    return {};
}

void RaiseGaugeryError(GaugeryError error) {
    // The number comes from ErrorNumber, so kInvalidIndex reaches the host as the base plus 1006,
    // paired with the "Invalid Index" text.
    platform::RaiseError(ErrorNumber(error), std::string(kErrorSource),
                         std::string(ErrorMessage(error)));
}

void RaiseStandardError(platform::Long number) {
    platform::RaiseError(number, std::string(kErrorSource));
}

void RaiseObjectVariableNotSet() {
    // Passed as the plain number 91, not through ErrorNumber, so it carries no object error
    // offset.
    constexpr platform::Long kObjectVariableNotSet = 91;
    platform::RaiseError(kObjectVariableNotSet, std::string(kErrorSource),
                         "Object variable or With block variable not set");
}

}  // namespace gaugery
