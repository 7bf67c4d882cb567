#pragma once
// A folder or file location that tests (or a program's start-up) may point
// elsewhere; the default is worked out by the owner each time it is needed.
// Shared by all threads of the process.
#include <filesystem>
#include <mutex>
#include <optional>

namespace platform {

class PathOverride {
  public:
    std::optional<std::filesystem::path> Get() const {
        const std::lock_guard guard(mutex_);
        return path_;
    }
    // An empty path restores the default.
    void Set(const std::filesystem::path& path) {
        const std::lock_guard guard(mutex_);
        path_ = path.empty() ? std::nullopt : std::optional(path);
    }
    void Reset() { Set({}); }

  private:
    mutable std::mutex mutex_;
    std::optional<std::filesystem::path> path_;
};

}  // namespace platform
