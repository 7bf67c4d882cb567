#pragma once
// The information strings that add-ons keep in a chart (strDLLInfoString):
// the fields that the dial read uses, those of the run-rule add-on and of the
// significance add-on. The entries themselves are found with
// tallyscope/service/addon/addon_info_strings.h.
#include <string>

#include "platform/runtime/types.h"

namespace tallyscope {

inline constexpr char kSignificanceAddOnName[] = "VideZedaDA";

// Field intField (from 1) of the significance add-on's information ("" when
// there is no entry or no such field).
std::string GetMiscVarsField(platform::Integer intField);
// Its field 2 as a whole number (halves to even); 0 when it is not a number.
platform::Long GetMiscVarsNumber();
// The significance letter of that number: "a", "r", "g", "n" for 0 To 3,
// "a" for any other.
std::string SignificanceLetter(platform::Long lngNumber);

// What the run-rule add-on stored in the chart.
struct RunRuleInfo {
    std::string strOptions;  // field 1: "" or "1;..."
    std::string strRest;     // the information after field 1
    platform::Integer intDirection = 1;
    // The reference lines standing in for the upper limit, the centre and
    // the lower limit; -1 for none.
    platform::Integer RU = -1;
    platform::Integer RC = -1;
    platform::Integer RL = -1;

    // Field 1 is in a form this version does not know.
    bool OptionsUnknown() const;
    // The dial's limits come from reference lines.
    bool TargetMode() const { return RU != -1 || RC != -1 || RL != -1; }
};

// The run-rule add-on's entry read field by field; the defaults when the
// chart holds none. Error 6 for a number beyond 16 bits.
RunRuleInfo ReadRunRuleInfo();

// Warns (the answer is not used) that field 1 is in an unknown form.
void WarnUnknownRunRuleOptions(const RunRuleInfo& info);

}  // namespace tallyscope
