#pragma once
// Finding the dashboard files of a folder and, if asked, of all its
// subfolders: breadth first, the start folder's files first, then those of
// its subfolders level by level, each folder's subfolders and files by name
// (letter case ignored). Links to folders are not followed (a link loop
// would never end); a folder that cannot be read is passed over.
#include <string>
#include <string_view>
#include <vector>

namespace batchweave {

// Whether `name` matches `pattern` ("*" any run of characters, "?" one
// character), letter case ignored: "*.dsh" takes "A.DSH".
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The found list: full paths each followed by CR LF (with
// `blnReturnPathsOnly`, the folders searched instead of the files). One
// trailing separator of `strPath` is dropped; a file's path joins its folder
// and name with one "/". A name Windows-1252 cannot hold, or holding a TAB,
// CR or LF (it would split the run list), is left out of the list; when
// `refusedNames` is given, a message naming each such matching file or
// subfolder is added to it.
std::string SearchThisAndSubFolders(std::string_view strPath, std::string_view strPattern,
                                    bool blnSearchSubFolders, bool blnReturnPathsOnly,
                                    std::vector<std::string>* refusedNames = nullptr);

}  // namespace batchweave
