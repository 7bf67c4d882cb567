#pragma once
// Facts about the user's environment that the old program asked Windows for:
// the temporary and documents folders, the login name, whether a file exists.
// Folders are Windows-1252 text without a trailing '/'; a folder whose name
// does not convert without loss is refused with error 52 and the message of
// UnsupportedNameMessage, never silently changed.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// $TMPDIR (else /tmp), unless overridden.
std::string TemporaryFolder();
// An empty path restores the default.
void SetTemporaryFolder(const std::filesystem::path& folder);
void ResetTemporaryFolder();

// This process's own working folder inside the temporary folder
// ("vdwork-XXXXXX"), locked while the process lives and removed when it ends;
// the folders of runs that were killed are removed at the first call.
std::string ProcessWorkFolder();

// Creates a new, empty file in the process's working folder named `prefix` +
// six characters + ".tmp", and returns its path; the caller removes it.
// Raises error 75 when the file cannot be created.
std::string MakeUniqueTemporaryFile(std::string_view prefix);

// $SPC_DOCUMENTS_FOLDER when set (so that programs started by tests follow
// them), else the desktop's documents folder (~/Documents), unless
// overridden.
inline constexpr char kDocumentsFolderVariable[] = "SPC_DOCUMENTS_FOLDER";
std::string DocumentsFolder();
void SetDocumentsFolder(const std::filesystem::path& folder);
void ResetDocumentsFolder();

// The login name: $USER, else $LOGNAME, else the password database's entry;
// "" when none is known.
std::string UserName();

// True for an existing regular file (or a link to one); false for folders,
// missing paths and anything that cannot be checked. Never raises.
bool FileExists(std::string_view cp1252Path);

}  // namespace platform
