#pragma once
// Reading and writing the document as a dashboard file (.dsh). Both report
// their failures to the user themselves and return false. A failed read
// leaves the document exactly as it was; a failed write leaves the file on
// disk as it was.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dashboard/core/dashboard_document.h"
#include "platform/runtime/item_file.h"

namespace dashboard {

// Writes the document to its file path, replacing the file atomically (its
// permissions kept). With `oldPath` (the file's previous path, Save As), the
// relative dial files and central link are re-expressed for the new folder,
// in the document too. Clears the modified flag on success.
bool SaveData(DashboardDocument& document, std::string_view oldPath);

// Reads a dashboard file into the document: the file is read into a copy of
// the document reset by InitVars, which replaces the document only when the
// whole file was read. Sets the file path and clears the modified flag.
bool OpenData(DashboardDocument& document, std::string_view path);
// The same over a file's bytes already read; `path` becomes the document's.
bool OpenDataBytes(DashboardDocument& document, std::string_view path, std::string bytes);

void WriteFontRecord(platform::ItemWriter& writer, const FontRecord& font);
void ReadFontRecord(platform::ItemReader& reader, FontRecord& font);

// --- The reader and writer themselves, without messages or files ---------

enum class ReadOutcome { kRead, kUnknownHeader };
// Resets `document` (after the header is accepted) and reads the file into
// it. Raises the numbered error of the first value that cannot be read; the
// document is then half read.
ReadOutcome ReadDashboardFile(DashboardDocument& document, platform::ItemReader& reader);

// The relative links re-expressed by a save under a new name.
struct RebasedLinks {
    std::vector<std::pair<Integer, std::string>> dialFiles;  // slot, new name
    std::optional<std::string> hyperlinkTarget;
};
// The file's bytes. With `oldPath`, the relative links are written
// re-expressed and listed in `rebased` for the caller to store.
std::string WriteDashboardFile(const DashboardDocument& document, std::string_view oldPath,
                               RebasedLinks& rebased);

}  // namespace dashboard
