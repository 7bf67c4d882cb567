/*
 * Replaces a file's contents in one step. The bytes go to a fresh, uniquely named temporary beside
 * the file's real target (found through a symbolic link). They are written in full, synced and
 * closed, and only then renamed over the file, after which the folder is synced. Any failure
 * closes and unlinks the temporary and returns the reason text, so the old file stays as it was.
 * Temporaries carry a leading dot and the shared mark, which RemoveLeftoverTemporaries relies on
 * to delete only stale ones from killed runs.
 */
#include "platform/runtime/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace platform {
namespace {

// Only name collisions retry. Each try draws a new six-character random suffix.
constexpr int kNameAttempts = 100;
// A temporary younger than this may belong to a write still going on in
// another process; an older one is a killed run's leftover.
constexpr auto kLeftoverAge = std::chrono::minutes(10);

std::string Reason(int error) { return std::strerror(error); }

std::string RandomSuffix() {
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Each thread seeds its own generator once, so threads never share generator state.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string suffix(6, ' ');
    for (char& c : suffix) c = kLetters[pick(generator)];
    return suffix;
}

// For example, "/d/Report.pdf" gives "/d/.Report.pdf.vdtmp-", to which RandomSuffix appends six
// characters.
std::filesystem::path MarkedPrefix(const std::filesystem::path& file) {
    return file.parent_path() / ("." + file.filename().native() + std::string(kTemporaryMark));
}

// The file a write lands on: through symbolic links, as an editor would.
std::filesystem::path WriteTarget(const std::filesystem::path& file) {
    std::error_code error;
    // Only a link is resolved. If resolving fails, the given path itself is used.
    if (!std::filesystem::is_symlink(file, error)) return file;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
    return error ? file : resolved;
}

struct Temporary {
    int descriptor = -1;
    std::filesystem::path path;
};

// Creates a new marked temporary; the permissions follow the old file's, or
// the user's umask for a new file.
Temporary CreateTemporary(const std::filesystem::path& file, std::string& reason) {
    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    // An existing file's permission bits, special bits included, are reused. A new file asks for
    // 0666, which open narrows by the umask.
    const mode_t mode = exists ? (old.st_mode & 07777) : 0666;
    const std::filesystem::path prefix = MarkedPrefix(file);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        Temporary temporary{-1, prefix.native() + RandomSuffix()};
        temporary.descriptor =
            ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (temporary.descriptor >= 0) {
            // The umask also narrowed an existing file's mode, so fchmod restores its exact bits.
            // A failure here is ignored.
            if (exists) (void)::fchmod(temporary.descriptor, mode);
            return temporary;
        }
        // Any error other than EEXIST stops at once, and errno still holds it for the reason.
        // After all 100 collisions, the reason is the EEXIST text.
        if (errno != EEXIST) break;
    }
    reason = Reason(errno);
    return {};
}

bool WriteAll(int descriptor, std::string_view bytes, std::string& reason) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        // An interrupted write is retried. A short write continues from where it stopped.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // A zero-byte write with no error is a full device.
            reason = Reason(count < 0 ? errno : ENOSPC);
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// The rename is made durable too, so that a power cut finds one whole file.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    (void)::fsync(descriptor);
    ::close(descriptor);
}

// The reason is taken by value and returned, so each failure path can return Abandon(...) in one
// statement.
std::string Abandon(const Temporary& temporary, std::string reason) {
    if (temporary.descriptor >= 0) ::close(temporary.descriptor);
    ::unlink(temporary.path.c_str());
    return reason;
}

}  // namespace

bool IsMarkedTemporaryName(std::string_view fileName) {
    // Requires a leading dot and the mark after it: ".a.vdtmp-x1" matches, while "a.vdtmp-x1" does
    // not.
    if (fileName.size() < 2 || fileName.front() != '.') return false;
    return fileName.find(kTemporaryMark, 1) != std::string_view::npos;
}

std::string WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path target = WriteTarget(file);
    std::string reason;
    Temporary temporary = CreateTemporary(target, reason);
    if (temporary.descriptor < 0) return reason;
    if (!WriteAll(temporary.descriptor, bytes, reason)) return Abandon(temporary, reason);
    if (::fsync(temporary.descriptor) != 0) return Abandon(temporary, Reason(errno));
    const int closed = ::close(temporary.descriptor);
    // The descriptor is released even when close fails, so Abandon must not close it a second
    // time.
    temporary.descriptor = -1;
    if (closed != 0) return Abandon(temporary, Reason(errno));
    if (::rename(temporary.path.c_str(), target.c_str()) != 0) {
        return Abandon(temporary, Reason(errno));
    }
    // Rename has already succeeded, so a failed folder sync still reports success.
    SyncFolder(target.parent_path());
    return {};
}

void RemoveLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string prefix = MarkedPrefix(file).filename().native();
    std::error_code error;
    std::filesystem::directory_iterator entries(
        file.parent_path().empty() ? "." : file.parent_path(), error);
    if (error) return;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().native();
        // The prefix limits the sweep to this file's own temporaries. A name must be longer than
        // the prefix, so it carries a suffix.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!IsMarkedTemporaryName(name)) continue;
        const auto written = std::filesystem::last_write_time(entry.path(), error);
        // A file whose write time cannot be read, or that is younger than ten minutes, is kept.
        // Removal errors are ignored.
        if (error || std::filesystem::file_time_type::clock::now() - written < kLeftoverAge) {
            continue;
        }
        std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace platform
