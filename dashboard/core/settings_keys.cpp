/*
 * The typed readers hand the platform's settings store each key's default, converted to the
 * reader's type. Each reader then gets either the stored value or that default. Writes go through
 * SaveSetting, which catches the store's runtime errors, shows the first one in a message box and
 * returns false. SaveNumberSetting relies on that and adds nothing of its own when a write fails.
 */
#include "dashboard/core/settings_keys.h"

#include <optional>

#include "dashboard/core/msg_input_boxes.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/stores/settings.h"

namespace dashboard {
namespace {

using platform::Double;

// The defaults above are all numbers; one that is not reads as 0.
Double DefaultNumber(const SettingKey& key) {
    const std::optional<Double> value = platform::ParseNumber(key.defaultValue);
    // A default such as "" or "-1" takes this path: "" gives 0 and "-1" gives -1.
    return value ? *value : 0;
}

// The settings store's failures are shown once per run: a full or read-only
// settings folder would otherwise repeat the same box at every write.
struct SettingsWriteState {
    bool reported = false;
};

SettingsWriteState& WriteState() {
    // Because the flag is thread_local, each thread shows its own first failure. Later failures on
    // that thread are silent.
    thread_local SettingsWriteState state;
    return state;
}

void ReportSettingsWriteFailure(const platform::RuntimeError& error) {
    if (WriteState().reported) return;
    // The flag is set before the box is shown, so a failure raised while the box is open is not
    // shown a second time.
    WriteState().reported = true;
    ShowMsgBox("The settings could not be saved:\r\n\r\nError: " +
                   std::to_string(error.Number()) + ", " + error.Description(),
               platform::message_box::kExclamation);
}

}  // namespace

std::string ReadSetting(const SettingKey& key) {
    return platform::GetSetting(key.app, key.section, key.key, key.defaultValue);
}

platform::Integer ReadIntegerSetting(const SettingKey& key) {
    return platform::GetSettingInteger(key.app, key.section, key.key,
                                       platform::CInt(DefaultNumber(key)));
}

platform::Long ReadLongSetting(const SettingKey& key) {
    return platform::GetSettingLong(key.app, key.section, key.key,
                                    platform::CLng(DefaultNumber(key)));
}

Double ReadNumberSetting(const SettingKey& key) {
    return platform::GetSettingNumber(key.app, key.section, key.key, DefaultNumber(key));
}

platform::Single ReadSingleSetting(const SettingKey& key) {
    const Double value = ReadNumberSetting(key);
    try {
        // CSng throws when the Double is outside a Single's range, for example a stored 1E300. The
        // key's default is used instead.
        return platform::CSng(value);
    } catch (const platform::RuntimeError&) {
        return platform::CSng(DefaultNumber(key));  // beyond the range of a Single
    }
}

platform::Flag ReadFlagSetting(const SettingKey& key) {
    // A stored 5, for example, reads as -1, so callers see only 0 or -1.
    return platform::NormaliseFlag(ReadIntegerSetting(key));
}

bool SaveSetting(const SettingKey& key, std::string_view value) {
    try {
        platform::SaveSetting(key.app, key.section, key.key, value);
        return true;
    } catch (const platform::RuntimeError& error) {
        ReportSettingsWriteFailure(error);
        return false;
    }
}

void SaveNumberSetting(const SettingKey& key, platform::Single value) {
    // The number is written in a locale-independent form. The result of SaveSetting is dropped,
    // because any failure has already been shown.
    SaveSetting(key, platform::WriteListNumber(value));
}

void DeleteSetting(const SettingKey& key) {
    platform::DeleteSetting(key.app, key.section, key.key);
}

}  // namespace dashboard
