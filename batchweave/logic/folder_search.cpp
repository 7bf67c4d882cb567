#include "batchweave/logic/folder_search.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>

#include "platform/runtime/text.h"

namespace batchweave {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kCrLf = "\r\n";

// One folder's direct subfolders and matching files, by name.
struct FolderContents {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

bool NameOrder(const std::string& a, const std::string& b) {
    const std::string lowerA = platform::LCase(a);
    const std::string lowerB = platform::LCase(b);
    return lowerA != lowerB ? lowerA < lowerB : a < b;
}

std::string Join(const std::string& folder, const std::string& name) {
    const bool ends = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
    return folder + (ends ? "" : "/") + name;
}

// The name in Windows-1252, or nullopt (with a message) when it cannot be
// used: a character Windows-1252 lacks, or a TAB, CR or LF.
std::optional<std::string> UsableName(const fs::path& path, std::vector<std::string>* refused) {
    std::optional<std::string> name = platform::FromFsPath(path.filename());
    if (name && name->find_first_of("\t\r\n") == std::string::npos) return name;
    if (refused == nullptr) return std::nullopt;
    if (!name) {
        refused->push_back(platform::UnsupportedNameMessage(path));
        return std::nullopt;
    }
    std::string shown = *name;
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; },
        ' ');
    refused->push_back("The name \"" +
                       Join(platform::FromFsPath(path.parent_path()).value_or(""), shown) +
                       "\" holds a TAB or a line break and is not supported.");
    return std::nullopt;
}

FolderContents ReadFolder(const std::string& folder, std::string_view pattern, bool subFolders,
                          std::vector<std::string>* refused) {
    FolderContents contents;
    std::error_code error;
    fs::directory_iterator entries(platform::ToFsPath(folder), error);
    if (error) return contents;  // unreadable: passed over
    for (const fs::directory_entry& entry : entries) {
        std::error_code ignored;
        const bool isFolder = entry.is_directory(ignored) && !entry.is_symlink(ignored);
        const bool isFile = !isFolder && entry.is_regular_file(ignored) &&
                            MatchesPattern(entry.path().filename().string(), pattern);
        if (!(isFolder && subFolders) && !isFile) continue;
        const std::optional<std::string> name = UsableName(entry.path(), refused);
        if (!name) continue;
        (isFolder ? contents.folders : contents.files).push_back(Join(folder, *name));
    }
    std::sort(contents.folders.begin(), contents.folders.end(), NameOrder);
    std::sort(contents.files.begin(), contents.files.end(), NameOrder);
    return contents;
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (MatchesPattern(name.substr(skip), pattern.substr(1))) return true;
        }
        return false;
    }
    if (name.empty()) return false;
    const bool same = pattern.front() == '?' ||
                      platform::LCaseChar(pattern.front()) == platform::LCaseChar(name.front());
    return same && MatchesPattern(name.substr(1), pattern.substr(1));
}

std::string SearchThisAndSubFolders(std::string_view strPath, std::string_view strPattern,
                                    bool blnSearchSubFolders, bool blnReturnPathsOnly,
                                    std::vector<std::string>* refusedNames) {
    std::string start(strPath);
    if (start.size() > 1 && (start.back() == '\\' || start.back() == '/')) start.pop_back();
    std::string result;
    std::deque<std::string> pending{start};
    while (!pending.empty()) {
        const std::string folder = pending.front();
        pending.pop_front();
        FolderContents contents = ReadFolder(folder, strPattern, blnSearchSubFolders, refusedNames);
        pending.insert(pending.end(), contents.folders.begin(), contents.folders.end());
        if (blnReturnPathsOnly) {
            result.append(folder).append(kCrLf);
            continue;
        }
        for (const std::string& file : contents.files) result.append(file).append(kCrLf);
    }
    return result;
}

}  // namespace batchweave
