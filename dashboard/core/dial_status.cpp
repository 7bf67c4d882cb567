/*
 * Judges a dial's significance from its value, its control limits, its good direction and its
 * descriptive text, and keeps the helpers that judgement and the rest of the program use on dials.
 * GetDialSignificance calls IsUpForBothGood and DialHasValidData. IsUpForBothGood scans every
 * in-use dial up to intHighestDial. ClearDialValues resets the chart-derived fields together, so a
 * dial never keeps stale limits without its chart data. GetKelvaneExeName writes into the
 * document's command field and reports a failure through a message.
 */
#include "dashboard/core/dial_status.h"

#include <optional>

#include "dashboard/core/dial_kind.h"
#include "dashboard/core/messages.h"
#include "dashboard/core/settings_keys.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"

namespace dashboard {
namespace {

using namespace significance;

// The old runtime's error for a missing object.
constexpr Long kObjectNotSet = 91;

// The shift of a value at or below its checked lower limit (rule A) and at
// or above its checked upper limit (rule B), by direction and reversal.
Long ShiftBelowLower(Long direction, bool reversed, bool upForBothGood) {
    // Direction 1 makes a low value bad unless the dial is reversed; -1 makes it good unless
    // reversed. Direction 0 looks at the document-wide setting only when the dial is reversed, and
    // any other direction is bad.
    if (direction == 1) return reversed ? kGoodShift : kBadShift;
    if (direction == -1) return reversed ? kBadShift : kGoodShift;
    if (direction == 0 && reversed) return upForBothGood ? kGoodShift : kBadShift;
    return kBadShift;
}

// This mirrors ShiftBelowLower with good and bad swapped, and direction 0 is decided by the
// setting only when the dial is not reversed.
Long ShiftAboveUpper(Long direction, bool reversed, bool upForBothGood) {
    if (direction == 1) return reversed ? kBadShift : kGoodShift;
    if (direction == -1) return reversed ? kGoodShift : kBadShift;
    if (direction == 0 && !reversed) return upForBothGood ? kGoodShift : kBadShift;
    return kBadShift;
}

// A tag holding a number, in the '.' form or the user's.
std::optional<platform::Double> TagNumber(std::string_view tag) {
    if (auto value = platform::ParseNumber(tag)) return value;
    return platform::ParseLocaleNumber(tag);
}

}  // namespace

Long GetDialSignificance(const DashboardDocument& document, Integer dial) {
    const DialRecord& d = document.Dial(dial);
    const Long forced = d.lngForceNonSigSignificance;
    const Single value = d.sngValueIndicator;
    // When both limits equal the value, the dial would otherwise meet both rules at once, so no
    // shift is judged and only a forced value can make it significant.
    if (!platform::IsTrue(d.blnChartValuesSet) || (d.sngLCL == d.sngUCL && d.sngUCL == value)) {
        return forced != kNotForced ? forced : kNone;
    }
    const bool reversed = platform::IsTrue(d.blnReversed);
    const Long direction = d.lngLeftDownRightUpGoodBad;
    Long s = kNone;
    if (value <= d.sngLCL && platform::IsTrue(d.blnLCLToBeChecked)) {
        s = ShiftBelowLower(direction, reversed, IsUpForBothGood(document));
    }
    // This rule runs after the lower one, so when both hold (LCL 5, UCL 3, value 4) the upper
    // rule's shift replaces the lower's.
    if (value >= d.sngUCL && platform::IsTrue(d.blnUCLToBeChecked)) {
        s = ShiftAboveUpper(direction, reversed, IsUpForBothGood(document));
    }
    // A shift wins over a forced value; the forced value only replaces the no-shift or
    // descriptive-text result.
    if (s != kNone) return s;
    if (!platform::Trim(d.strDescriptiveDialText).empty() && DialHasValidData(document, dial) &&
        platform::IsTrue(document.YellowIsSignificant)) {
        s = kByDescriptiveText;
    }
    return forced != kNotForced ? forced : s;
}

bool DialHasValidData(const DashboardDocument& document, Integer dial) {
    const std::string& text = document.Dial(dial).strDescriptiveDialText;
    return !text.empty() && !platform::EqualsIgnoreCase(text, "error") &&
           !platform::EqualsIgnoreCase(text, "not found");
}

void ClearDialValues(DashboardDocument& document, Integer dial, std::string_view text) {
    DialRecord& d = document.Dial(dial);
    d.blnChartValuesSet = platform::kFalse;
    // The slot is indexed by dial number, and dropping it makes the chart's data unreachable from
    // this dial.
    document.DialChartData[static_cast<std::size_t>(dial)] = nullptr;
    d.sngValueIndicator = 0;
    d.sngUCL = 0;
    d.sngLCL = 0;
    d.strUCLText.clear();
    d.strLCLText.clear();
    d.strVText.clear();
    // Both limits go back to being checked, so the next chart values are judged against both.
    d.blnUCLToBeChecked = platform::kTrue;
    d.blnLCLToBeChecked = platform::kTrue;
    // Valid descriptive text is kept; only empty, "error" or "not found" text is replaced.
    if (!DialHasValidData(document, dial)) d.strDescriptiveDialText = text;
    // The loop is bounded by the slot count too, so a symbol count larger than the array stops at
    // its end.
    for (Integer k = 0; k < d.intNumberOfSymbols && k < static_cast<Integer>(kDialSymbolSlots);
         ++k) {
        d.intIndicatorSymbols[static_cast<std::size_t>(k)] = kNoSymbol;
    }
}

std::string GetDialFullPath(const DashboardDocument& document, Integer dial,
                            std::string_view file) {
    const std::string_view name = file.empty() ? document.Dial(dial).strFileName : file;
    return platform::GetAbsolutePath(platform::FolderOfPath(document.strFilePath), name);
}

Integer CountChartFileDials(const DashboardDocument& document) {
    Integer count = 0;
    // The bound is inclusive, and unused slots below intHighestDial are skipped.
    for (Integer i = 0; i <= document.intHighestDial; ++i) {
        if (!document.IsDialInUse(i)) continue;
        const std::string& name = document.Dial(i).strFileName;
        if (DialKindOf(name) == DialKind::kChart) ++count;
    }
    return count;
}

bool IsUpForBothGood(const DashboardDocument& document) {
    for (Integer i = 0; i <= document.intHighestDial; ++i) {
        // Any in-use dial with a direction decides the answer without reading the stored setting.
        if (document.IsDialInUse(i) && document.Dial(i).lngLeftDownRightUpGoodBad != 0) {
            return false;
        }
    }
    const platform::Double colour = ReadNumberSetting(settings::kUpForBothBad);
    return colour != 128 && colour != 255;
}

DialPosition FindDialInDashboardObject(const DashboardDocument& document, Integer dial) {
    DialLocator* model = document.dashboardObject.get();
    if (model == nullptr) return {};
    const Long objectives = model->BusinessObjectiveCount();
    // Objectives and dials are counted from 1, and the first match in objective-then-dial order is
    // returned. A tag that parses in neither number form never matches.
    for (Long i = 1; i <= objectives; ++i) {
        const Long dials = model->DialCount(i);
        for (Long j = 1; j <= dials; ++j) {
            const std::optional<platform::Double> tag = TagNumber(model->DialTag(i, j));
            if (tag && *tag == dial) {
                return {static_cast<Integer>(i), static_cast<Integer>(j)};
            }
        }
    }
    return {};
}

void GetKelvaneExeName(DashboardDocument& document) {
    std::string& command = document.strKelvaneCommand;
    try {
        // A missing chart reader is raised as the runtime's missing-object error, so it takes the
        // same reporting path as a failure inside the call.
        if (!document.chartReader) {
            platform::RaiseError(kObjectNotSet, {},
                                 "Object variable or With block variable not set");
        }
        command = document.chartReader->GetKelvanePathAndFileNameForOpenCommand();
    } catch (const platform::RuntimeError& error) {
        std::string text =
            "Error getting kelvane file name - you will not be able to call kelvane.";
        text.append(kCrLf).append(std::to_string(error.Number())).append(": ");
        text.append(error.Description()).append(kCrLf).append(command);
        ShowCoreMessage(text, kStyleExclamation);
    }
    // This runs after a failure too; the command then keeps whatever it held before the call.
    command = platform::Trim(command);
    // A command that already starts with a quote is left as it is. "C:\k.exe" becomes
    // "\"C:\k.exe\"".
    if (command.empty() || command.front() != '"') command = '"' + command + '"';
}

}  // namespace dashboard
