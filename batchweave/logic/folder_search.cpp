#include "batchweave/logic/folder_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/runtime/text.h"

namespace batchweave {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kCrLf = "\r\n";
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// One folder's direct subfolders and matching files, by name.
struct FolderContents {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

// A name read from a folder, with the type the folder gives it (DT_DIR,
// DT_REG, DT_LNK, ...; DT_UNKNOWN where the file system does not say).
struct FolderEntry {
    std::string name;
    unsigned char type = DT_UNKNOWN;
};

// What an entry is for the search. kUnexamined: it is there but could not
// be examined (in a folder that can be read but not searched, for one), so
// whether it is a dashboard is not known.
enum class EntryKind { kFolder, kFile, kOther, kUnexamined };

struct Examined {
    EntryKind kind = EntryKind::kOther;
    int error = 0;  // why it could not be examined
};

// An entry that has gone since its folder was read is passed over: nothing
// in it is lost.
bool Gone(int error) { return error == ENOENT || error == ENOTDIR; }

bool NameOrder(const std::string& a, const std::string& b) {
    const std::string lowerA = platform::LCase(a);
    const std::string lowerB = platform::LCase(b);
    return lowerA != lowerB ? lowerA < lowerB : a < b;
}

std::string Join(const std::string& folder, const std::string& name) {
    const bool ends = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
    return folder + (ends ? "" : "/") + name;
}

void Refuse(std::vector<std::string>* refused, std::string message) {
    if (refused != nullptr) refused->push_back(std::move(message));
}

// The name in Windows-1252, or nullopt (with a message) when it cannot be
// used: a character Windows-1252 lacks, or a TAB, CR or LF.
std::optional<std::string> UsableName(const fs::path& path, std::vector<std::string>* refused) {
    std::optional<std::string> name = platform::FromFsPath(path.filename());
    if (name && name->find_first_of("\t\r\n") == std::string::npos) return name;
    Refuse(refused, name ? "The name \"" + platform::ShownFsName(path) +
                               "\" holds a TAB or a line break and is not supported."
                         : platform::UnsupportedNameMessage(path));
    return std::nullopt;
}

// The folder opened for reading, however deep it lies: a path longer than
// the system takes in one call is opened a stretch at a time, each stretch
// relative to the folder before it. -1 with errno set when it cannot be.
int OpenFolder(const std::string& path) {
    if (path.size() <= kLongestOpenablePath) return ::open(path.c_str(), kFolderFlags);
    const bool absolute = path.front() == '/';
    int folder = ::open(absolute ? "/" : ".", kFolderFlags);
    for (std::size_t from = absolute ? 1 : 0; folder >= 0 && from < path.size();) {
        std::size_t to = path.size();
        if (to - from > kLongestOpenablePath) {
            to = path.rfind('/', from + kLongestOpenablePath);
            if (to == std::string::npos || to <= from) {  // one name longer than any path
                ::close(folder);
                errno = ENAMETOOLONG;
                return -1;
            }
        }
        const int next = ::openat(folder, path.substr(from, to - from).c_str(), kFolderFlags);
        const int error = errno;
        ::close(folder);
        errno = error;
        folder = next;
        from = to + 1;
    }
    return folder;
}

// The entries of one folder, read through its handle, so that a folder
// beyond the longest path is read like any other. A folder that has gone
// since it was listed is passed over; one that cannot be read is named, as
// its dashboards are not made.
class FolderReader {
  public:
    FolderReader(const std::string& folder, std::vector<std::string>* refused)
        : native_(platform::ToFsPath(folder)), refused_(refused) {
        const int handle = OpenFolder(native_.native());
        if (handle >= 0) stream_ = ::fdopendir(handle);
        if (stream_ != nullptr) return;
        const int error = errno;
        if (handle >= 0) ::close(handle);
        NoteError(error);
    }
    ~FolderReader() {
        if (stream_ != nullptr) ::closedir(stream_);
    }
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    // The next entry, nullopt at the end (or at an error, which is noted).
    std::optional<FolderEntry> Next() {
        while (stream_ != nullptr) {
            errno = 0;
            const dirent* entry = ::readdir(stream_);
            if (entry == nullptr) {
                if (errno != 0) NoteError(errno);
                return std::nullopt;
            }
            FolderEntry next{entry->d_name, entry->d_type};
            if (next.name != "." && next.name != "..") return next;
        }
        return std::nullopt;
    }
    // A folder is one of its own, never a link to one (a link loop would
    // never end); a file is a regular file or a link to one, and is looked
    // at only when its name `matches` the pattern.
    Examined Examine(const FolderEntry& entry, bool matches) const {
        struct stat status {};
        if (const int error = StatError(entry.name, AT_SYMLINK_NOFOLLOW, status)) {
            return Unexamined(entry, error);
        }
        if (S_ISDIR(status.st_mode)) return {EntryKind::kFolder};
        if (!matches) return {};
        if (S_ISLNK(status.st_mode)) {
            if (const int error = StatError(entry.name, 0, status)) return Unexamined(entry, error);
        }
        return {S_ISREG(status.st_mode) ? EntryKind::kFile : EntryKind::kOther};
    }
    const fs::path& Native() const { return native_; }

  private:
    // 0, or why the entry could not be examined.
    int StatError(const std::string& name, int flags, struct stat& status) const {
        return ::fstatat(::dirfd(stream_), name.c_str(), &status, flags) == 0 ? 0 : errno;
    }
    // An entry that could not be examined: one the folder itself calls a
    // folder is searched as one (reading it names it when that fails too);
    // anything else is named when its name matches.
    static Examined Unexamined(const FolderEntry& entry, int error) {
        if (Gone(error)) return {};
        if (entry.type == DT_DIR) return {EntryKind::kFolder};
        return {EntryKind::kUnexamined, error};
    }
    void NoteError(int error) {
        if (Gone(error)) return;
        Refuse(refused_, "The folder \"" + platform::ShownFsName(native_) +
                             "\" could not be read (" + std::generic_category().message(error) +
                             "); the dashboards in it were not made.");
    }

    fs::path native_;
    std::vector<std::string>* refused_;
    DIR* stream_ = nullptr;
};

// A dashboard whose path is longer than the system opens cannot be opened
// by the main program: it is named instead of being passed over.
bool OpenablePath(const fs::path& path, std::vector<std::string>* refused) {
    if (path.native().size() <= kLongestOpenablePath) return true;
    Refuse(refused, "The path of \"" + platform::ShownFsName(path) + "\" is longer than the " +
                        std::to_string(kLongestOpenablePath) +
                        " bytes this system can open; its web pages were not made.");
    return false;
}

// A dashboard that is there but could not be examined is named: its web
// pages are not made.
void RefuseUnexamined(const fs::path& path, int error, std::vector<std::string>* refused) {
    Refuse(refused, "The dashboard \"" + platform::ShownFsName(path) +
                        "\" could not be examined (" + std::generic_category().message(error) +
                        "); its web pages were not made.");
}

FolderContents ReadFolder(const std::string& folder, std::string_view pattern, bool subFolders,
                          std::vector<std::string>* refused) {
    FolderContents contents;
    FolderReader reader(folder, refused);
    for (std::optional<FolderEntry> entry = reader.Next(); entry; entry = reader.Next()) {
        const bool matches = MatchesPattern(entry->name, pattern);
        if (!matches && !subFolders) continue;
        const Examined examined = reader.Examine(*entry, matches);
        const fs::path path = reader.Native() / entry->name;
        if (examined.kind == EntryKind::kUnexamined && matches) {
            RefuseUnexamined(path, examined.error, refused);
            continue;
        }
        const bool isFolder = subFolders && examined.kind == EntryKind::kFolder;
        const bool isFile = matches && examined.kind == EntryKind::kFile;
        if (!isFolder && !isFile) continue;
        const std::optional<std::string> name = UsableName(path, refused);
        if (!name || (isFile && !OpenablePath(path, refused))) continue;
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
