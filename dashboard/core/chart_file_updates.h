#pragma once
// Which chart files are due for a refresh of their external data, and the
// file-exists test the editor and the report export share.
#include <string>
#include <string_view>

#include "dashboard/core/dashboard_document.h"

namespace dashboard {

// `files` is a text list (fields ending at TAB or CR) of chart files, each
// followed by its output file when `withOutputFiles` is set. A chart file is
// listed (followed by a TAB) when it exists and either the chart reader says
// it refreshes its external data on opening (asked only when it has rested
// at least the update delay, and not at all with `skipReaderCheck`), or its
// output file is missing or more than 5 seconds older. Never raises: a check
// that fails counts as "no".
std::string GetFilesNeedingUpdate(const DashboardDocument& document, std::string files,
                                  bool withOutputFiles, bool skipReaderCheck);

// True for an existing ordinary file; a name with "*" or "?" in its last
// part exists when any file of its folder matches it. Never raises.
bool FileExists(std::string_view path);

}  // namespace dashboard
