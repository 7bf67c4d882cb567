#pragma once
// A chain of folders below `top` holding one file whose full path is exactly
// a given number of bytes long, which may be longer than the longest path the
// system opens. It is made, and removed again when the object goes, one
// folder at a time relative to the folder above, as calls taking a whole path
// cannot reach its bottom.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

class DeepTree {
  public:
    // The file's name ends with `ending` ("x.dsh" style names, padded with
    // "d"); it holds `content`.
    DeepTree(const std::filesystem::path& top, std::size_t filePathLength,
             const std::string& ending, const std::string& content = "x");
    ~DeepTree();
    DeepTree(const DeepTree&) = delete;
    DeepTree& operator=(const DeepTree&) = delete;

    // The file's full path.
    const std::string& File() const { return file_; }

  private:
    std::vector<int> folders_;  // top first: each folder's handle
    std::string folderName_;
    std::string fileName_;
    std::string file_;
};

}  // namespace test_support
