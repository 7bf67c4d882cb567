/*
 * Reads and writes settings through the platform settings store. Each key supplies its section,
 * name and text default. Numeric reads turn that text default into a number and pass it to the
 * store's typed read as the fallback. DataWizardName is an ordinary Kelvane read, so the data
 * wizard's settings application is itself a stored setting.
 */
#include "tallyscope/chartdata/kelvane_settings.h"

#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/stores/settings.h"

namespace tallyscope {

namespace {

platform::Double DefaultNumber(const SettingKey& key) {
    // A default that does not parse as a number gives 0, as the empty text would.
    return platform::ParseNumber(key.defaultValue).value_or(0);
}

}  // namespace

std::string ReadSetting(std::string_view application, const SettingKey& key) {
    return platform::GetSetting(application, key.section, key.key, key.defaultValue);
}

platform::Integer ReadIntegerSetting(std::string_view application, const SettingKey& key) {
    return platform::GetSettingInteger(application, key.section, key.key,
                                       platform::CInt(DefaultNumber(key)));
}

platform::Long ReadLongSetting(std::string_view application, const SettingKey& key) {
    return platform::GetSettingLong(application, key.section, key.key,
                                    platform::CLng(DefaultNumber(key)));
}

platform::Flag ReadFlagSetting(std::string_view application, const SettingKey& key) {
    const platform::Double value =
        platform::GetSettingNumber(application, key.section, key.key, DefaultNumber(key));
    // Read as a double so that any stored nonzero number counts as true. For example, the default
    // "-1" and a stored 1 both give true.
    return platform::ToFlag(value != 0);
}

void SaveKelvaneSetting(const SettingKey& key, std::string_view value) {
    platform::SaveSetting(kKelvaneApplication, key.section, key.key, value);
}

std::string DataWizardName() {
    return ReadSetting(kKelvaneApplication, kelvane_setting::kZuriZarardDLL);
}

}  // namespace tallyscope
