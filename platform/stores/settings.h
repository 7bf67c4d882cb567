#pragma once
// The per-user settings store: application, section, key -> text, as the old
// runtime's GetSetting/SaveSetting kept them. One file per application,
// "<folder>/<App>.ini", in the store file format (store_document.h); the
// folder is $XDG_CONFIG_HOME/SpcDashboard (~/.config/SpcDashboard), so
// another process given the same environment shares it.
//
// Application, section and key names compare case-insensitively and keep the
// case first written (also the application's file name: an existing file whose
// name differs only in case is used). Reads come from memory and see another
// process's writes without any reload; a write is locked and atomic. Inside a
// StoreReadScope (store_read_scope.h) each file is found and checked once, so
// another process's write is seen from the next scope on.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/types.h"

namespace platform {

// The stored value, or `defaultValue` when there is none.
std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view defaultValue = {});
// Raises error 75 when the file cannot be written (the old file stays intact).
void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                 std::string_view value);
// Deletes one key, a whole section (empty key) or the whole application (empty
// section). Deleting what does not exist does nothing.
void DeleteSetting(std::string_view app, std::string_view section = {}, std::string_view key = {});
// The section's keys and values in the order first written; empty when none.
std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view app,
                                                                std::string_view section);

// Typed reads. A missing value, or one that is not a number (in the '.' form
// or the locale's), gives the default, as does a whole number out of range.
// Whole numbers are rounded half to even.
Double GetSettingNumber(std::string_view app, std::string_view section, std::string_view key,
                        Double defaultValue);
Long GetSettingLong(std::string_view app, std::string_view section, std::string_view key,
                    Long defaultValue);
Integer GetSettingInteger(std::string_view app, std::string_view section, std::string_view key,
                          Integer defaultValue);

// The folder holding the settings files; an empty path restores the default
// (read again from the environment each time it is used).
std::filesystem::path SettingsFolder();
void SetSettingsFolder(const std::filesystem::path& folder);
void ResetSettingsFolder();
// The file holding an application's settings. An application name that cannot
// be a file name ("", ".", "..", one holding '/' or NUL) raises error 5.
std::filesystem::path SettingsFile(std::string_view app);

// The folder all of the project's per-user files live in: $XDG_CONFIG_HOME
// (default ~/.config) + "/SpcDashboard".
std::filesystem::path DefaultConfigFolder();

}  // namespace platform
