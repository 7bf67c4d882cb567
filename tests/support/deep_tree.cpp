/*
 * Builds the folder chain and the file with mkdirat and openat, each relative to the open handle
 * of the folder above, so no call ever takes the full path. The handles stay open in folders_ for
 * the object's lifetime. The destructor then undoes the tree bottom-up: it removes the file first,
 * then each folder from its parent's handle.
 */
#include "support/deep_tree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test_support {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// Below the longest name (255 bytes) with room for the file's own name.
constexpr std::size_t kFolderNameLength = 200;
constexpr std::size_t kLongestName = 255;

}  // namespace

DeepTree::DeepTree(const std::filesystem::path& top, std::size_t filePathLength,
                   const std::string& ending, const std::string& content)
    : folderName_(kFolderNameLength, 'd') {
    std::filesystem::create_directories(top);
    std::string path = top.string();
    folders_.push_back(::open(path.c_str(), kFolderFlags));
    // Adds a 200-byte folder while a separator and a longest name would still not reach the wanted
    // length. For example, a 20-byte top and a 600-byte length add folders at 221 and 422 bytes,
    // then stop because 422+256 passes 600, leaving a 177-byte name.
    while (filePathLength > path.size() + 1 + kLongestName) {
        const int above = folders_.back();
        EXPECT_EQ(::mkdirat(above, folderName_.c_str(), 0700), 0);
        folders_.push_back(::openat(above, folderName_.c_str(), kFolderFlags));
        EXPECT_GE(folders_.back(), 0);
        path += "/" + folderName_;
    }
    const std::size_t nameLength = filePathLength - path.size() - 1;
    EXPECT_GE(nameLength, ending.size());
    fileName_ = std::string(nameLength - ending.size(), 'd') + ending;
    file_ = path + "/" + fileName_;
    const int file =
        ::openat(folders_.back(), fileName_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_GE(file, 0);
    EXPECT_EQ(::write(file, content.data(), content.size()),
              static_cast<ssize_t>(content.size()));
    ::close(file);
}

DeepTree::~DeepTree() {
    ::unlinkat(folders_.back(), fileName_.c_str(), 0);
    // The loop stops at level 1, so the top folder is only closed and never removed.
    for (std::size_t level = folders_.size() - 1; level > 0; --level) {
        ::close(folders_[level]);
        ::unlinkat(folders_[level - 1], folderName_.c_str(), AT_REMOVEDIR);
    }
    ::close(folders_.front());
}

}  // namespace test_support
