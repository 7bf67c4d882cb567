/*
 * Locates a chart's external data file. PathExists accepts only a regular file whose name does not
 * start with "." and expands "*" and "?" in the file name by scanning the parent folder.
 * ResolveExternalDataFile builds the path from the chart's stored name and the chart file's
 * folder, then checks it with PathExists. A found path is recorded as the last known absolute
 * path; a missing one can fall back to that record. Filesystem errors arrive through
 * std::error_code and end a check as false.
 */
#include "tallyscope/service/addon/external_data_file.h"

#include <filesystem>
#include <system_error>

#include "platform/paths/file_name_pattern.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/kelvane_settings.h"

namespace tallyscope {

namespace fs = std::filesystem;

namespace {

bool IsOrdinaryFile(const fs::path& path) {
    std::error_code error;
    const std::string name = path.filename().string();
    // The error_code overload returns false instead of throwing, so an unreadable path counts as
    // absent.
    return !name.empty() && name.front() != '.' && fs::is_regular_file(path, error);
}

bool AnyOrdinaryFileMatches(const fs::path& folder, const std::string& pattern) {
    std::error_code error;
    // A bare pattern such as "*.csv" has an empty parent, so the current folder is searched.
    const fs::path searched = folder.empty() ? fs::path(".") : folder;
    // A folder that cannot be opened leaves error set, so the body never runs and the result is
    // false.
    for (fs::directory_iterator entry(searched, error), end; !error && entry != end;
         entry.increment(error)) {
        if (platform::MatchesFileNamePattern(entry->path().filename().string(), pattern) &&
            IsOrdinaryFile(entry->path())) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool PathExists(const std::string& strPath) {
    if (strPath.empty()) return false;
    try {
        const fs::path path = platform::ToFsPath(strPath);
        const std::string name = path.filename().string();
        if (!platform::HasFileNameWildcards(name)) return IsOrdinaryFile(path);
        return AnyOrdinaryFileMatches(path.parent_path(), name);
    } catch (...) {
        // The old search reported every failure as "not found".
        return false;
    }
}

std::string ResolveExternalDataFile(const std::string& strFile) {
    WorkingChart& c = Chart();
    std::string file = strFile.empty() ? c.ExDataFileName : strFile;
    if (IsTrue(c.blnKelvaneFileNameSetByUser)) {
        file = platform::GetAbsolutePath(platform::FolderOfPath(c.strKelvaneFileName), file);
    }
    // A caller-given name returns here, so it never updates the last known absolute path or falls
    // back to it.
    if (!strFile.empty()) return file;
    if (PathExists(file)) {
        c.strExDataFileNameLastKnownAbsolute = file;
        return file;
    }
    if (ReadKelvaneInteger(kelvane_setting::kUseLastKnownAbsolutePathforExData) != 0) {
        return c.strExDataFileNameLastKnownAbsolute;
    }
    return file;
}

}  // namespace tallyscope
