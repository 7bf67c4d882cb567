#pragma once
// The stand-in for the machine registry: the maker's machine-wide values, the
// installed versions and the file associations, kept in a store file
// (store_document.h) whose sections are key paths below a root, written the
// Windows way ("HKEY_CLASSES_ROOT\.dsh") with the key's named values as entries
// ("" names the default value). Key and value names compare
// case-insensitively. A key exists when it has a section or a key below it
// has one; writing a value creates the key and its parents, so a key's
// subkeys come in the order they were created.
//
// Location: SetRegistryStoreFile, else $SPC_REGISTRY_FILE, else
// DefaultConfigFolder()/"registry.store".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/types.h"

namespace platform {

// The two roots, with the numbers Windows gives them.
inline constexpr Long kHkeyClassesRoot = static_cast<Long>(0x80000000u);
inline constexpr Long kHkeyLocalMachine = static_cast<Long>(0x80000002u);

inline constexpr char kRegistryFileVariable[] = "SPC_REGISTRY_FILE";

std::filesystem::path RegistryStoreFile();
// An empty path restores the default.
void SetRegistryStoreFile(const std::filesystem::path& file);
void ResetRegistryStoreFile();

bool IsRegistryRoot(Long key);

// Paths are key names separated by '\' below `root` (empty parts are
// skipped; "" is the root itself). A root other than the two above raises
// error 5; writes raise error 75 when the store cannot be written.
bool RegistryKeyExists(Long root, std::string_view path);
std::optional<std::string> ReadRegistryValue(Long root, std::string_view path,
                                             std::string_view valueName);
// The names of the key's direct subkeys, in the order they were created.
std::vector<std::string> RegistrySubkeys(Long root, std::string_view path);

void CreateRegistryKey(Long root, std::string_view path);
void SetRegistryValue(Long root, std::string_view path, std::string_view valueName,
                      std::string_view data);
void DeleteRegistryValue(Long root, std::string_view path, std::string_view valueName);
// Deletes the key with all its values and subkeys.
void DeleteRegistryKey(Long root, std::string_view path);

// `parent` + "\" + `child`, either may be empty.
std::string JoinRegistryPath(std::string_view parent, std::string_view child);

// File associations under HKEY_CLASSES_ROOT, the Windows way: the extension's
// default value names a file type ("Dashboard_Dsh_Identify"), whose key
// "shell\open\command" holds the open command as its default value.
void RegisterFileAssociation(std::string_view extension, std::string_view identifier,
                             std::string_view openCommand);
// The open command registered for the extension, "" when there is none.
std::string GetAssociationOpenCommand(std::string_view extension);
// The open command of a program in the Windows form: "/path/to/program" "%1".
std::string OpenCommandFor(std::string_view programPath);

}  // namespace platform
