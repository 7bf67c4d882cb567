#include "dashboard/core/settings_keys.h"

#include <optional>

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
    return value ? *value : 0;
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
        return platform::CSng(value);
    } catch (const platform::RuntimeError&) {
        return platform::CSng(DefaultNumber(key));  // beyond the range of a Single
    }
}

platform::Flag ReadFlagSetting(const SettingKey& key) {
    return platform::NormaliseFlag(ReadIntegerSetting(key));
}

void SaveSetting(const SettingKey& key, std::string_view value) {
    platform::SaveSetting(key.app, key.section, key.key, value);
}

void SaveNumberSetting(const SettingKey& key, platform::Single value) {
    SaveSetting(key, platform::WriteListNumber(value));
}

void DeleteSetting(const SettingKey& key) {
    platform::DeleteSetting(key.app, key.section, key.key);
}

}  // namespace dashboard
