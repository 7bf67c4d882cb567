#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The mark every temporary file the program makes beside a user's file
// carries in its name (".<name>.vdtmp-XXXXXX"): only names with the mark are
// ever removed as leftovers, so a user's "Example.dsh.backup" is never touched.
inline constexpr std::string_view kTemporaryMark = ".vdtmp-";

// True when a file name (no folder) is one of the program's own temporaries.
bool IsMarkedTemporaryName(std::string_view fileName);

// Writes the bytes to a new marked temporary file beside `file`, makes them
// durable (every write, fsync and close checked) and renames it over `file`.
// Returns "" on success; otherwise the reason, with the temporary removed and
// the old file (if any) untouched. A symbolic link is written through.
std::string WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes);

// Removes the marked temporaries left beside `file` by a killed run
// (".<name>.vdtmp-*" only, and only those old enough not to belong to a
// write still going on); anything else in the folder stays.
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace platform
