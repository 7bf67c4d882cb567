/*
 * Reads the information strings that add-ons keep in the chart. Each entry is fetched as text, and
 * platform::Inp takes its fields off the front one at a time. The significance add-on's fields are
 * reached by position, and its second field becomes a letter. The run-rule add-on's entry is read
 * in order into a RunRuleInfo. Its three reference-line numbers are read only when the options
 * field carries the target-references tag.
 */
#include "tallyscope/service/addon_info.h"

#include <optional>
#include <string_view>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/service/addon/addon_info_strings.h"
#include "tallyscope/service/run_rule_addon.h"

namespace tallyscope {
namespace {

// A field read as a number: the locale's form, or the '.' form the add-ons
// may have written on another machine.
std::optional<Double> NumberInField(std::string_view field) {
    // The locale's form is tried first, so the '.' form is used only for a field the locale parse
    // rejects.
    if (auto value = platform::ParseLocaleNumber(field)) return value;
    return platform::ParseNumber(field);
}

Integer WholeNumberOr(std::string_view field, Integer fallback) {
    const std::optional<Double> value = NumberInField(field);
    // A field that is not a number gives the caller's fallback rather than 0, so each field keeps
    // its own default.
    return value ? platform::CInt(*value) : fallback;
}

constexpr std::string_view kTargetReferencesTag = ";targetrefs;";

}  // namespace

std::string GetMiscVarsField(Integer intField) {
    std::string info = AddOnInfoString(kSignificanceAddOnName);
    // Each call takes one field off the front, so intField - 1 calls skip to the wanted field; an
    // intField of 1 or below skips nothing and returns field 1.
    for (Integer n = 1; n < intField; ++n) platform::Inp(info);
    return platform::Inp(info);
}

Long GetMiscVarsNumber() {
    const std::optional<Double> value = NumberInField(GetMiscVarsField(2));
    return value ? platform::CLng(*value) : 0;
}

std::string SignificanceLetter(Long lngNumber) {
    switch (lngNumber) {
        case 1:
            return "r";
        case 2:
            return "g";
        case 3:
            return "n";
        default:
            return "a";
    }
}

bool RunRuleInfo::OptionsUnknown() const {
    // Empty options count as known. Any other text must start with "1;", so "2;0" is unknown.
    return !strOptions.empty() && !strOptions.starts_with("1;");
}

RunRuleInfo ReadRunRuleInfo() {
    RunRuleInfo info;
    std::string text = AddOnInfoString(kRunRuleAddOnName);
    info.strOptions = platform::Inp(text);
    // strRest is taken just after field 1 is removed, so it holds the direction and reference
    // fields for the warning text.
    info.strRest = text;
    info.intDirection = WholeNumberOr(platform::Inp(text), 1);
    // Without the tag, RU, RC and RL stay -1 and TargetMode is false.
    if (info.strOptions.find(kTargetReferencesTag) != std::string::npos) {
        info.RU = WholeNumberOr(platform::Inp(text), -1);
        info.RC = WholeNumberOr(platform::Inp(text), -1);
        info.RL = WholeNumberOr(platform::Inp(text), -1);
    }
    return info;
}

void WarnUnknownRunRuleOptions(const RunRuleInfo& info) {
    ShowLibraryMessage("Unable to read in dll info string (expecting blank or 1;):\r\n" +
                           info.strRest + "\r\n\r\nPlease contact VALDE Devado.",
                       platform::message_box::kYesNo | platform::message_box::kExclamation);
}

}  // namespace tallyscope
