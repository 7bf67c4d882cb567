#pragma once
// Batchweave's own settings (application "Batchweave", whatever the
// executable is called) and the web settings it shows. The handshake values
// "Completed" "From" and "To" are the main program's keys (settings_keys.h).
#include <string_view>

#include "dashboard/core/settings_keys.h"

namespace batchweave::settings {

using dashboard::SettingKey;
using dashboard::settings::kBatchApp;

inline constexpr std::string_view kDefaultSection = "Default";

// The last folder of a normal start.
inline constexpr SettingKey kLastFolder = {kBatchApp, kDefaultSection, "Path", ""};
// How long one dashboard's main program may run before that dashboard counts
// as not made (it is left running, never stopped).
inline constexpr SettingKey kDashboardTimeoutSeconds = {kBatchApp, kDefaultSection,
                                                        "DashboardTimeoutSeconds", "3600"};

// The four web settings shown, read-only. Batchweave reads the not-moved
// flag with the default "0" where the main program reads "-1".
inline constexpr SettingKey kWebFolder = dashboard::settings::kWebFolder;
inline constexpr SettingKey kAbsoluteFolderToGenerateRelativeLinks =
    dashboard::settings::kAbsoluteFolderToGenerateRelativeLinks;
inline constexpr SettingKey kKVFilesInSameFolder = dashboard::settings::kKVFilesInSameFolder;
inline constexpr SettingKey kKVFilesNotMoved = {dashboard::settings::kKVFilesNotMoved.app,
                                                dashboard::settings::kKVFilesNotMoved.section,
                                                dashboard::settings::kKVFilesNotMoved.key, "0"};

}  // namespace batchweave::settings
