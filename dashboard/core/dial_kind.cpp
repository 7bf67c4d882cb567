/*
 * Tells a dial's kind from the lower-cased last four characters of its file name. For example,
 * "Plan.DSH" is a nested dashboard and "a.spc" is a chart, while a name shorter than four
 * characters, compared whole, is always another document.
 */
#include "dashboard/core/dial_kind.h"

#include <string>

#include "platform/runtime/text.h"

namespace dashboard {

std::string LowerFileEnding(std::string_view fileName) {
    return platform::LCase(fileName.size() >= 4 ? fileName.substr(fileName.size() - 4) : fileName);
}

DialKind DialKindOf(std::string_view fileName) {
    const std::string ending = LowerFileEnding(fileName);
    if (ending == ".dsh") return DialKind::kNestedDashboard;
    if (ending == ".kvf" || ending == ".spc") return DialKind::kChart;
    return DialKind::kOtherDocument;
}

}  // namespace dashboard
