/*
 * Reads the cyclic add-on's settings from the chart's add-on info strings, afresh on each call.
 * CyclicFieldList finds the entry, and ReadEntry takes off its format tag and warns about an
 * unexpected one. The public readers then take the remaining fields in order: switch, points per
 * cycle, trend mode. ReadCyclicTrendSettings converts the two earlier fields only to step past
 * them, so their conversion errors still arise there. UseCyclicLimits allows limits by the points
 * per cycle and uses a per-chart flag so a bad length is reported once.
 */
#include "tallyscope/spc/cyclic_settings.h"

#include <optional>
#include <string>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/library_messages.h"

namespace tallyscope {

namespace {

using platform::Inp;
using platform::message_box::kExclamation;

constexpr std::string_view kCyclicAddOn = "ROZUZUZO";
constexpr std::string_view kTrendTag = ";trendinfo;";

// The fields of the first entry named after the cyclic add-on; "" when none.
std::string CyclicFieldList(const WorkingChart& c) {
    // The first matching entry wins, so any later entry with the same name is never read.
    for (Long k = 1; k <= kAddOnInfoStrings; ++k) {
        const std::string& entry = c.strDLLInfoString(k);
        const std::size_t tab = entry.find('\t');
        // An entry without a tab has no name field and is skipped.
        if (tab == std::string::npos) continue;
        // The name is trimmed and upper-cased before comparing, so letter case and surrounding
        // blanks do not matter.
        if (platform::UCase(platform::Trim(entry.substr(0, tab))) == kCyclicAddOn) {
            return entry.substr(tab + 1);
        }
    }
    return {};
}

void ShowTagMessage(const std::string& rest) {
    ShowLibraryMessage("Unable to read in dll info for cyclic string (expecting blank or 1;):\r\n" +
                           rest + "\r\n\r\nPlease contact VALDE Devado.",
                       platform::message_box::kYesNo | kExclamation);
}

// A number field as a 16-bit whole number: blanks around it, halves to even.
Integer ToInteger(const std::string& field) {
    const std::optional<platform::Double> value = platform::ParseNumber(field);
    if (!value) platform::RaiseError(platform::error_number::kTypeMismatch);
    return platform::CInt(*value);
}

struct CyclicEntry {
    std::string tag;     // field 1; empty: no cyclic settings
    std::string fields;  // the fields after it
};

// The entry with its tag taken off; a tag not in the expected form is shown.
CyclicEntry ReadEntry() {
    CyclicEntry entry{{}, CyclicFieldList(Chart())};
    entry.tag = Inp(entry.fields);
    // rfind at position 0 tests for a prefix. An empty tag means no settings and shows no message.
    if (!entry.tag.empty() && entry.tag.rfind("1;", 0) != 0) ShowTagMessage(entry.fields);
    return entry;
}

}  // namespace

Integer ReadCyclicSettings() {
    CyclicEntry entry = ReadEntry();
    if (entry.tag.empty()) return 0;
    // A switch of 0 turns cyclic limits off, and 0 is returned before the points field is read.
    if (ToInteger(Inp(entry.fields)) == 0) return 0;
    return ToInteger(Inp(entry.fields));
}

Long ReadCyclicTrendSettings() {
    CyclicEntry entry = ReadEntry();
    if (entry.tag.empty()) return 0;
    // The switch and the points per cycle are converted only to reach the trend field, so a bad
    // value there still raises error 13 or 6.
    ToInteger(Inp(entry.fields));
    ToInteger(Inp(entry.fields));
    // Without the trend marker in the tag the trend field is not read, and 0 is returned.
    if (entry.tag.find(kTrendTag) == std::string::npos) return 0;
    return ToInteger(Inp(entry.fields));
}

bool UseCyclicLimits(Integer intPointsPerCycle) {
    if (intPointsPerCycle >= 1) return true;
    WorkingChart& c = Chart();
    // Only a negative length is reported, while 0 returns false silently. The flag is set before
    // the message, so a chart gets it once.
    if (intPointsPerCycle < 0 && !IsTrue(c.blnToldAboutCycleLength)) {
        c.blnToldAboutCycleLength = kTrue;
        ShowLibraryMessage("The cyclic limits of " + c.strKelvaneFileName +
                               " are not shown: its points per cycle (" +
                               platform::CStr(Long{intPointsPerCycle}) + ") must be 1 or more.",
                           kExclamation | platform::message_box::kOkOnly);
    }
    return false;
}

}  // namespace tallyscope
