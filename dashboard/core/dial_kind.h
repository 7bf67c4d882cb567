#pragma once
// What a dial stands for, told by the last four characters of its file name
// in any letter case: a chart file, another dashboard, or any other document.
#include <string_view>

namespace dashboard {

enum class DialKind { kChart, kNestedDashboard, kOtherDocument };

DialKind DialKindOf(std::string_view fileName);

}  // namespace dashboard
