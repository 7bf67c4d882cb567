#pragma once
// Where a chart's external data file is: the chart keeps its name relative to
// the chart file's folder, and the last absolute path at which it was found.
#include <string>

namespace tallyscope {

// The path of the working chart's external data file. With strFile empty
// (every caller's case) the chart's own ExDataFileName, taken relative to the
// chart file's folder when the chart was read from a file; when that path
// exists it becomes the last known absolute path. When it does not, the
// Kelvane setting "Database", "UseLastKnownAbsolutePathforExData" (not 0)
// gives the last known absolute path instead, unchecked and possibly empty.
// A non-empty strFile takes the place of ExDataFileName and is returned after
// the first step, unchecked.
std::string ResolveExternalDataFile(const std::string& strFile);

// True when a search of the path's folder with ordinary attributes finds an
// entry: an existing regular file that is not hidden (its name does not
// begin with "."). Folders count as not existing. A file name with the
// wildcards "*" and "?" is true when any such file matches. Any failure
// gives False.
bool PathExists(const std::string& strPath);

}  // namespace tallyscope
