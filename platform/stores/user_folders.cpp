/*
 * Answers where the programs keep files and who runs them, as Windows-1252 text. The temporary and
 * documents folders come from an override when one is set, else from the environment or Qt, and
 * pass through FolderText, which trims trailing slashes and refuses names that do not convert.
 * ProcessWorkFolder gives each process a locked folder of its own inside the temporary folder,
 * made on first use and found again on later calls, and MakeUniqueTemporaryFile creates its files
 * there. WorkFolders serialises these calls with a mutex.
 */
#include "platform/stores/user_folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/runtime/errors.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"
#include "platform/stores/path_override.h"

namespace platform {

namespace {

// Function-local statics, so each override is made at first use and shared by every thread of the
// process.
PathOverride& TemporaryOverride() {
    static PathOverride folder;
    return folder;
}

PathOverride& DocumentsOverride() {
    static PathOverride folder;
    return folder;
}

// cleanPath drops doubled separators and "." parts, and encodeName gives the bytes as the file
// system spells the name.
std::filesystem::path FromQtPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(QDir::cleanPath(path)).toStdString());
}

// The folder as Windows-1252 text, refused when that would change its name.
std::string FolderText(const std::filesystem::path& folder) {
    // Trailing slashes go, but a lone "/" stays: "/tmp//" becomes "/tmp", while "/" is kept
    // because the loop stops at one character.
    std::string text = folder.native();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    const std::filesystem::path trimmed(text);
    std::optional<std::string> converted = FromFsPath(trimmed);
    // RaiseError does not come back here, so the dereference below only runs on a converted name.
    if (!converted) {
        RaiseError(error_number::kBadFileNameOrNumber, {}, UnsupportedNameMessage(trimmed));
    }
    return *converted;
}

std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? Utf8ToCp1252(value) : std::string();
}

std::string PasswordDatabaseName() {
    // The effective user's entry; an unknown user or a missing name gives "".
    const passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr && entry->pw_name != nullptr ? Utf8ToCp1252(entry->pw_name)
                                                         : std::string();
}

// The working files of one process live in a folder of its own in the
// temporary folder, held by a lock on its ".lock" file while the process
// lives: a killed run's files are then found (the lock is free) and removed
// whole at the next start, and nothing else in the temporary folder is.
constexpr std::string_view kWorkFolderMark = "vdwork-";

// One held folder per temporary folder, keyed by its path, so a temporary folder overridden at run
// time gets a working folder of its own. The destructor runs only at a normal end; a killed run
// leaves its folder, and RemoveEndedRunsFolders clears it later.
class WorkFolders {
  public:
    ~WorkFolders() {
        for (const auto& [temporary, held] : held_) {
            std::error_code ignored;
            std::filesystem::remove_all(held.folder, ignored);
            ::close(held.lock);
        }
    }

    // This process's folder inside `temporary`, made (and the leftovers of
    // ended runs removed) at the first call.
    std::filesystem::path FolderIn(const std::filesystem::path& temporary) {
        const std::lock_guard guard(mutex_);
        const auto found = held_.find(temporary);
        std::error_code error;
        // A folder removed from outside since the last call is made again: its stale lock is
        // closed and its entry dropped first.
        if (found != held_.end() && std::filesystem::is_directory(found->second.folder, error)) {
            return found->second.folder;
        }
        if (found != held_.end()) {
            ::close(found->second.lock);
            held_.erase(found);
        }
        // Clean-up runs each time a folder is made, before the new one exists, so it can never
        // meet a half-made folder of this run.
        RemoveEndedRunsFolders(temporary);
        Held made = Make(temporary);
        held_[temporary] = made;
        return made.folder;
    }

  private:
    struct Held {
        std::filesystem::path folder;
        int lock = -1;
    };

    // Made under a name the clean-up ignores, locked, then given its name,
    // so that no other run can take it for a leftover meanwhile.
    static Held Make(const std::filesystem::path& temporary) {
        // The leading dot hides the folder from the clean-up's prefix test: mkdtemp turns
        // "/tmp/.vdwork-XXXXXX" into, say, "/tmp/.vdwork-a1B2c3", renamed below to
        // "/tmp/vdwork-a1B2c3".
        std::string pattern = (temporary / ("." + std::string(kWorkFolderMark) + "XXXXXX")).native();
        if (::mkdtemp(pattern.data()) == nullptr) RaiseCannotCreate(temporary);
        const std::filesystem::path made(pattern);
        Held held{temporary / made.filename().native().substr(1), -1};
        // The descriptor stays valid after the folder is renamed, since it refers to the open file
        // and not to its name.
        held.lock = ::open((made / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // The lock is taken before the rename, so by the time the name is visible another run's
        // LOCK_NB attempt already fails.
        if (held.lock < 0 || ::flock(held.lock, LOCK_EX | LOCK_NB) != 0 ||
            ::rename(made.c_str(), held.folder.c_str()) != 0) {
            if (held.lock >= 0) ::close(held.lock);
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
            RaiseCannotCreate(temporary);
        }
        return held;
    }

    // A temporary folder that cannot be listed sets `error` and yields no entries, so nothing is
    // removed.
    static void RemoveEndedRunsFolders(const std::filesystem::path& temporary) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(temporary, error)) {
            const std::string name = entry.path().filename().native();
            if (name.rfind(kWorkFolderMark, 0) != 0 || !entry.is_directory(error)) continue;
            const int lock = ::open((entry.path() / ".lock").c_str(), O_RDWR | O_CLOEXEC);
            // Opened without O_CREAT, so a folder with no ".lock" file is left alone.
            if (lock < 0) continue;  // not one of ours, or not ours to remove
            // A live run holds its lock on its own open file, so LOCK_NB fails for it, this run's
            // other folders included; only a lock left by an ended run can be taken.
            if (::flock(lock, LOCK_EX | LOCK_NB) == 0) std::filesystem::remove_all(entry.path(), error);
            ::close(lock);
        }
    }

    [[noreturn]] static void RaiseCannotCreate(const std::filesystem::path& temporary) {
        RaiseError(error_number::kPathFileAccessError, {},
                   "Cannot create a working folder in " + FolderText(temporary) + ": " +
                       std::strerror(errno));
    }

    std::mutex mutex_;
    // Owns each held lock descriptor until the destructor or a remake closes it.
    std::map<std::filesystem::path, Held> held_;
};

WorkFolders& ProcessWorkFolders() {
    static WorkFolders folders;
    return folders;
}

}  // namespace

// Without an override Qt's temporary path is used, which follows $TMPDIR on this platform.
std::string TemporaryFolder() {
    if (std::optional<std::filesystem::path> folder = TemporaryOverride().Get()) {
        return FolderText(*folder);
    }
    return FolderText(FromQtPath(QDir::tempPath()));
}

void SetTemporaryFolder(const std::filesystem::path& folder) { TemporaryOverride().Set(folder); }

void ResetTemporaryFolder() { TemporaryOverride().Reset(); }

std::string ProcessWorkFolder() {
    return FolderText(ProcessWorkFolders().FolderIn(ToFsPath(TemporaryFolder())));
}

std::string MakeUniqueTemporaryFile(std::string_view prefix) {
    // QTemporaryFile replaces the six X's with unique characters; auto-remove is off, so the file
    // outlives this object and the caller must remove it.
    QTemporaryFile file(ToQString(ProcessWorkFolder() + "/" + std::string(prefix) + "XXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open()) {
        RaiseError(error_number::kPathFileAccessError, {},
                   "Cannot create a temporary file in " + ProcessWorkFolder() + ": " +
                       FromQString(file.errorString()));
    }
    return FromQString(file.fileName());
}

std::string DocumentsFolder() {
    if (std::optional<std::filesystem::path> folder = DocumentsOverride().Get()) {
        return FolderText(*folder);
    }
    const char* variable = std::getenv(kDocumentsFolderVariable);
    // A set but empty variable counts as unset and falls through to Qt's documents location.
    if (variable != nullptr && *variable != '\0') return FolderText(variable);
    return FolderText(
        FromQtPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

void SetDocumentsFolder(const std::filesystem::path& folder) { DocumentsOverride().Set(folder); }

void ResetDocumentsFolder() { DocumentsOverride().Reset(); }

std::string UserName() {
    // An empty variable counts as unset, so the next source is tried.
    for (const char* variable : {"USER", "LOGNAME"}) {
        std::string name = EnvironmentText(variable);
        if (!name.empty()) return name;
    }
    return PasswordDatabaseName();
}

bool FileExists(std::string_view cp1252Path) {
    if (cp1252Path.empty()) return false;
    // Any exception, from conversion or from the check, answers false, so the function never
    // raises.
    try {
        std::error_code error;
        return std::filesystem::is_regular_file(ToFsPath(cp1252Path), error);
    } catch (...) {
        return false;
    }
}

}  // namespace platform
