#include "platform/stores/store_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include "platform/runtime/atomic_file.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/qt_text.h"
#include "platform/stores/store_read_scope.h"

namespace platform {

namespace {

// How long a writer waits for another living process's write to finish.
constexpr auto kLockTimeout = std::chrono::seconds(10);
constexpr auto kLockPollInterval = std::chrono::milliseconds(10);
// A settings file is a few kilobytes; anything near this is damage.
constexpr off_t kLargestStoreFile = off_t{1} << 30;

// What identifies one version of a file: a replacement by rename changes the
// inode, an edit in place the times (nanoseconds) or the size.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
};

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool SameStamp(const FileStamp& a, const FileStamp& b) {
    if (a.exists != b.exists) return false;
    if (!a.exists) return true;
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           SameTime(a.modified, b.modified) && SameTime(a.changed, b.changed);
}

FileStamp StampOf(const struct stat& status) {
    return FileStamp{true,           status.st_dev,  status.st_ino,
                     status.st_size, status.st_mtim, status.st_ctim};
}

FileStamp CurrentStamp(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return FileStamp{};
    return StampOf(status);
}

struct LoadedFile {
    FileStamp stamp;
    std::shared_ptr<const StoreDocument> document;
    bool readable = true;  // false: the file exists but could not be read
};

bool ReadAll(int descriptor, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0) return true;
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(count));
    }
}

// Reads the file through one descriptor, so that the stamp belongs to exactly
// the bytes read even when another process replaces the file meanwhile.
LoadedFile LoadFile(const std::filesystem::path& file) {
    LoadedFile loaded{FileStamp{}, std::make_shared<const StoreDocument>(), true};
    // Non-blocking, so that a FIFO in the settings file's place cannot hold
    // the program in open(); only a plain file of a sane size is read.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        loaded.readable = errno == ENOENT || errno == ENOTDIR;
        return loaded;
    }
    struct stat status {};
    std::string bytes;
    loaded.readable = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                      status.st_size <= kLargestStoreFile && ReadAll(descriptor, bytes);
    ::close(descriptor);
    if (!loaded.readable) return loaded;
    loaded.stamp = StampOf(status);
    loaded.document = std::make_shared<const StoreDocument>(ParseStoreDocument(bytes));
    return loaded;
}

struct StoreCache {
    std::mutex mutex;
    std::map<std::filesystem::path, LoadedFile> files;
};

// One cache per process: the platform library is shared by the programs and
// the libraries they load.
StoreCache& Cache() {
    static StoreCache cache;
    return cache;
}

// The cache's mutex must be held.
std::shared_ptr<const StoreDocument> CachedDocument(StoreCache& cache,
                                                    const std::filesystem::path& file) {
    const auto found = cache.files.find(file);
    if (found != cache.files.end() && SameStamp(found->second.stamp, CurrentStamp(file))) {
        return found->second.document;
    }
    LoadedFile loaded = LoadFile(file);
    if (loaded.readable) {
        cache.files[file] = loaded;
    } else {
        cache.files.erase(file);
    }
    return loaded.document;
}

// The files the calling thread's read scope has checked against the disk.
struct CheckedFiles;

// The cache's mutex must be held.
std::shared_ptr<const StoreDocument> ScopedDocument(StoreCache& cache,
                                                    const std::filesystem::path& file) {
    auto& checked = ScopeMemo<CheckedFiles, std::set<std::string>>();
    if (checked.count(file.native()) != 0) {
        const auto found = cache.files.find(file);
        if (found != cache.files.end()) return found->second.document;
    }
    std::shared_ptr<const StoreDocument> document = CachedDocument(cache, file);
    checked.insert(file.native());
    return document;
}

QString QtPath(const std::filesystem::path& file) { return QFile::decodeName(file.c_str()); }

[[noreturn]] void RaiseAccessError(const std::filesystem::path& file, const QString& reason) {
    RaiseError(error_number::kPathFileAccessError, {},
               "Cannot save " + FromQString(QtPath(file)) + ": " + FromQString(reason));
}

void WriteAtomically(const std::filesystem::path& file, const StoreDocument& document) {
    const std::string reason = WriteFileReplacing(file, SerializeStoreDocument(document));
    if (!reason.empty()) RaiseAccessError(file, QString::fromStdString(reason));
    RemoveLeftoverTemporaries(file);  // a killed writer's, beside the file
}

// An exclusive lock on "<file>.lock", which stays in place: the kernel
// releases it when its holder ends, however it ends, so a killed writer never
// blocks the next one.
class StoreFileLock {
  public:
    explicit StoreFileLock(const std::filesystem::path& file) {
        const std::filesystem::path lockPath = file.native() + ".lock";
        descriptor_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor_ < 0) RaiseAccessError(file, QString::fromStdString(std::strerror(errno)));
        const auto deadline = std::chrono::steady_clock::now() + kLockTimeout;
        while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EINTR) continue;
            if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
                ::close(descriptor_);
                RaiseAccessError(file, error == EWOULDBLOCK
                                           ? QStringLiteral("another program keeps it locked")
                                           : QString::fromStdString(std::strerror(error)));
            }
            std::this_thread::sleep_for(kLockPollInterval);
        }
    }
    ~StoreFileLock() { ::close(descriptor_); }  // closing releases the lock
    StoreFileLock(const StoreFileLock&) = delete;
    StoreFileLock& operator=(const StoreFileLock&) = delete;

  private:
    int descriptor_ = -1;
};

void WriteOrRemove(const std::filesystem::path& file, const StoreDocument& document) {
    if (!document.Empty()) {
        WriteAtomically(file, document);
        return;
    }
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) RaiseAccessError(file, QString::fromStdString(error.message()));
}

// Applies the change to the file as it is on disk; the lock must be held.
void ChangeLockedFile(StoreCache& cache, const std::filesystem::path& file,
                      const std::function<bool(StoreDocument&)>& change) {
    LoadedFile current = LoadFile(file);
    if (!current.readable) RaiseAccessError(file, QStringLiteral("the file cannot be read"));
    StoreDocument next = *current.document;
    if (!change(next)) {
        cache.files[file] = current;
        return;
    }
    WriteOrRemove(file, next);
    cache.files[file] =
        LoadedFile{CurrentStamp(file), std::make_shared<const StoreDocument>(std::move(next))};
}

}  // namespace

std::shared_ptr<const StoreDocument> ReadStoreFile(const std::filesystem::path& file) {
    StoreCache& cache = Cache();
    const bool inScope = CurrentStoreReadScope() != 0;
    const std::lock_guard guard(cache.mutex);
    return inScope ? ScopedDocument(cache, file) : CachedDocument(cache, file);
}

void ChangeStoreFile(const std::filesystem::path& file,
                     const std::function<bool(StoreDocument&)>& change) {
    StoreCache& cache = Cache();
    const std::lock_guard guard(cache.mutex);
    StoreDocument trial = *CachedDocument(cache, file);
    if (!change(trial)) return;

    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const StoreFileLock lock(file);
    ChangeLockedFile(cache, file, change);
}

}  // namespace platform
