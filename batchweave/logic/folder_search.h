#pragma once
// Finding the dashboard files of a folder and, if asked, of all its
// subfolders: breadth first, the start folder's files first, then those of
// its subfolders level by level, each folder's subfolders and files by name
// (letter case ignored). Links to folders are not followed (a link loop
// would never end). Folders are read however deep they lie; a folder that
// cannot be read, a dashboard that is listed but cannot be examined (its
// folder can be read but not searched), and a dashboard too deep for the
// main program to open, are named, never passed over in silence.
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace batchweave {

// Whether `name` matches `pattern` ("*" any run of characters, "?" one
// character), letter case ignored: "*.dsh" takes "A.DSH".
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The longest path, in bytes, that the system opens.
inline constexpr std::size_t kLongestOpenablePath = PATH_MAX - 1;

// The found list: full paths each followed by CR LF (with
// `blnReturnPathsOnly`, the folders searched instead of the files). One
// trailing separator of `strPath` is dropped; a file's path joins its folder
// and name with one "/". Left out of the list, each with a message added to
// `refusedNames` when it is given: a matching file or subfolder whose name
// Windows-1252 cannot hold or holds a TAB, CR or LF (it would split the run
// list), a dashboard whose path is longer than kLongestOpenablePath, a
// name matching the pattern that cannot be examined (for any reason but
// that it has gone), and a folder that exists but cannot be read (also a
// subfolder, known by its folder's listing, of a folder that cannot be
// searched). Names are shown as they are on disk (platform::ShownFsName).
std::string SearchThisAndSubFolders(std::string_view strPath, std::string_view strPattern,
                                    bool blnSearchSubFolders, bool blnReturnPathsOnly,
                                    std::vector<std::string>* refusedNames = nullptr);

}  // namespace batchweave
