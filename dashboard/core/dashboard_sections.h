#pragma once
// The dashboard-wide sections at the end of a dashboard file, each a marker
// line and its values, read and written side by side.
#include <string>
#include <string_view>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/dashboard_file_format.h"
#include "platform/runtime/item_file.h"

namespace dashboard {

// The keyword line the writer writes for the document.
std::string BuildKeywordLine(const DashboardDocument& document);

// Every section the writer writes, in order; `hyperlinkTarget` is the
// central link's target as it is to be written.
void WriteSections(platform::ItemWriter& writer, const DashboardDocument& document,
                   std::string_view hyperlinkTarget);
// Every section the keyword line names, in order; the others keep the values
// of the reset.
void ReadSections(platform::ItemReader& reader, DashboardDocument& document,
                  const KeywordLine& keywords);

}  // namespace dashboard
