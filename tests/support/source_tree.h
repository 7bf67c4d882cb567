#pragma once
// Where the tests find the project's own files (the bundled examples), from
// the source folder the build names, whatever form the compiler gives file
// names in.
#include <filesystem>

namespace test_support {

inline std::filesystem::path SourceTree() { return SPC_SOURCE_DIR; }
inline std::filesystem::path ExamplesFolder() { return SourceTree() / "examples"; }

}  // namespace test_support
