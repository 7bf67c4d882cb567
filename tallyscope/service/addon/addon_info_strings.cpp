/*
 * Looks up and allocates the working chart's add-on information entries by scanning
 * strDLLInfoString from 1 to kAddOnInfoStrings. Names match after trimming and upper-casing, and a
 * returned index of 0 means none.
 */
#include "tallyscope/service/addon/addon_info_strings.h"

#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_state.h"

namespace tallyscope {

using platform::Integer;

namespace {

constexpr char kTab = '\t';

// For example, " stats " and "STATS" both become "STATS".
std::string NameKey(std::string_view name) { return platform::UCase(platform::Trim(name)); }

}  // namespace

Integer FindAddOnInfoEntry(std::string_view strAddOnName) {
    const WorkingChart& c = Chart();
    const std::string wanted = NameKey(strAddOnName);
    for (Long k = 1; k <= kAddOnInfoStrings; ++k) {
        const std::string& entry = c.strDLLInfoString(k);
        const std::size_t tab = entry.find(kTab);
        // An entry without a TAB never matches, yet FirstFreeAddOnInfoEntry still treats it as
        // used because it is not empty.
        if (tab == std::string::npos) continue;
        if (NameKey(std::string_view(entry).substr(0, tab)) == wanted) {
            return static_cast<Integer>(k);
        }
    }
    return 0;
}

std::string AddOnInfoString(std::string_view strAddOnName) {
    const Integer k = FindAddOnInfoEntry(strAddOnName);
    if (k == 0) return {};
    const std::string& entry = Chart().strDLLInfoString(k);
    // find cannot miss here, because FindAddOnInfoEntry returns only entries holding a TAB. For
    // example, "Stats", TAB, "a", TAB, "b" gives "a", TAB, "b".
    return entry.substr(entry.find(kTab) + 1);
}

Integer FirstFreeAddOnInfoEntry() {
    const WorkingChart& c = Chart();
    for (Long k = 1; k <= kAddOnInfoStrings; ++k) {
        if (c.strDLLInfoString(k).empty()) return static_cast<Integer>(k);
    }
    return 0;
}

}  // namespace tallyscope
