#pragma once
// Reading the machine registry (registry_store.h) the way the old program did:
// open a key path one level at a time, query values, and close every key of
// one operation in one step. Each thread keeps its own table of open keys;
// callers keep it balanced:
//
//     const Integer start = RegistryOpenKeyCount() + 1;
//     ... OpenRegistryKey / QueryRegistryValue ...
//     CloseRegistryKeysFrom(start);   // on every way out
//
// The table holds at most 50 open keys; with 50 open, every further open
// fails with -1 without looking at the store.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/types.h"
#include "platform/stores/registry_store.h"

namespace platform {

// Result codes, as the Windows registry functions return them.
namespace registry_result {
inline constexpr Long kNotAttempted = -1;
inline constexpr Long kSuccess = 0;
inline constexpr Long kFileNotFound = 2;   // no such key or value
inline constexpr Long kInvalidHandle = 6;  // a key that is not open
inline constexpr Long kMoreData = 234;     // the value does not fit the buffer
inline constexpr Long kNoMoreItems = 259;  // past the last subkey
}  // namespace registry_result

inline constexpr Integer kMaxOpenRegistryKeys = 50;
// Values are read into a buffer of this many bytes, terminating NUL included:
// a value of 2048 characters or more fails with kMoreData.
inline constexpr Long kRegistryValueBufferSize = 2048;

// The maker's key below HKEY_LOCAL_MACHINE: "SOFTWARE\VALDE Devado".
inline constexpr std::string_view kSoftwareKey = "SOFTWARE";
inline constexpr std::string_view kMakerKey = "VALDE Devado";

// Opens `subKey` (one or several levels separated by '\') below `key` (a root
// constant or a handle this thread opened). `handle` receives the new key's
// handle on success and 0 otherwise. Returns 0, 2 (no such key), 6 (`key` is
// not open) or -1 (50 keys already open).
Long OpenRegistryKey(Long key, std::string_view subKey, Long& handle);

// Reads the named value ("" = the key's default value) into `data`, cut
// before its first NUL. On failure `data` is left unchanged: 2 no such value,
// 6 `key` not open, 234 the value is 2048 characters or longer.
Long QueryRegistryValue(Long key, std::string_view valueName, std::string& data);

// Closes the keys in slots `slot` (1 when below 1) up to the count, and makes
// the count slot - 1.
void CloseRegistryKeysFrom(Integer slot);

// How many slots of this thread's table are in use.
Integer RegistryOpenKeyCount();

// The machine-wide value HKEY_LOCAL_MACHINE\SOFTWARE\VALDE Devado\<app>\<section>
// value <key> when it exists and can be read (an empty one included), else the
// per-user setting (app, section, key) with its default.
std::string GetMachineOrUserSetting(std::string_view app, std::string_view section,
                                    std::string_view key, std::string_view defaultValue);

// The subkey names of SOFTWARE\VALDE Devado\<keyPath> below HKEY_LOCAL_MACHINE,
// in the order they were created; nullopt (the old "empty value") when the key
// has no subkeys or cannot be opened.
std::optional<std::vector<std::string>> GetRegistrySubkeys(std::string_view keyPath);

}  // namespace platform
