#pragma once
// What a dial stands for, told by the last four characters of its file name
// in any letter case: a chart file, another dashboard, or any other document.
#include <string>
#include <string_view>

namespace dashboard {

enum class DialKind { kChart, kNestedDashboard, kOtherDocument };

DialKind DialKindOf(std::string_view fileName);

// The last four characters of `fileName` (all of a shorter one) in lower
// case: the ending a dial's kind and a document's icon are told by.
std::string LowerFileEnding(std::string_view fileName);

}  // namespace dashboard
