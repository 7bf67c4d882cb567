#pragma once
// The settings the chart reader library reads: the charting program's own
// (application "Kelvane", shared with that program) and the data wizard's
// defaults (an application named by a Kelvane setting). Every key and its
// default is listed here and nowhere else.
#include <string>
#include <string_view>

#include "platform/runtime/types.h"

namespace tallyscope {

struct SettingKey {
    std::string_view section;
    std::string_view key;
    std::string_view defaultValue;
};

inline constexpr std::string_view kKelvaneApplication = "Kelvane";

namespace kelvane_setting {
// Display defaults of a new chart.
inline constexpr SettingKey kShowUclLclTestState{"Graphs", "ShowUclLclTestState", "2"};
inline constexpr SettingKey kShowStats{"Graphs", "ShowStats", "0"};
inline constexpr SettingKey kWavypuChart{"Graphs", "WavypuChart", "-1"};
inline constexpr SettingKey kWavyOnlyWhenNeeded{"Graphs", "WavyOnlyWhenNeeded", "0"};
inline constexpr SettingKey kOnlyUseSubgroupIfAllValuesGood{"Graphs",
                                                            "OnlyUseSubgroupIfAllValuesGood", "-1"};
inline constexpr SettingKey kDefaultIgnoreLCL0{"StartUp", "DefaultIgnoreLCL0", "-1"};
inline constexpr SettingKey kDefaultIgnoreUCL100{"StartUp", "DefaultIgnoreUCL100", "-1"};
inline constexpr SettingKey kWavyTolerancePercentage{"StartUp", "sngWavyTolerancePercentage", "20"};
// The data wizard's component and settings application.
inline constexpr SettingKey kZuriZarardDLL{"StartUp", "ZuriZarardDLL", "RiveVozOR"};
// One-time notices of the chart file reader, and the trend switch it sets.
inline constexpr SettingKey kToldAboutNewTrend{"StartUp", "ToldAboutNewTrend", "0"};
inline constexpr SettingKey kToldAboutRoundingWhenDecPl0{"StartUp", "ToldAboutRoundingWhenDecPl0",
                                                         "0"};
inline constexpr SettingKey kToldAboutWavypuChart{"StartUp", "ToldAboutWavypuChart", "0"};
inline constexpr SettingKey kAllowTrend{"StartUp", "AllowTrend", "0"};
// Settings held beside the chart.
inline constexpr SettingKey kTemplate{"StartUp", "Template", ""};
inline constexpr SettingKey kAddUserNameToComments{"StartUp", "AddUserNameToComments", "Yes"};
inline constexpr SettingKey kCommentsUserName{"StartUp", "CommentsUserName", ""};
inline constexpr SettingKey kUpdateAllChartsOnStartup{"Database", "UpdateAllChartsOnStartup",
                                                      "Yes"};
// Where a chart's external data file is looked for when its relative name
// does not find it.
inline constexpr SettingKey kUseLastKnownAbsolutePathforExData{
    "Database", "UseLastKnownAbsolutePathforExData", "0"};
// After a refresh into the chart's first position, cut the chart back to the
// imported size.
inline constexpr SettingKey kReduceSizeForExData{"Database", "ReduceSizeForExData", "0"};
}  // namespace kelvane_setting

// The data wizard's defaults, read from section "Defaults" of the application
// named by kZuriZarardDLL.
namespace data_wizard_setting {
inline constexpr SettingKey kUpdateOnStartup{"Defaults", "UpdateOnStartup", "-1"};
inline constexpr SettingKey kZeroIsX{"Defaults", "ZeroIsX", "0"};
inline constexpr SettingKey kPercentage{"Defaults", "Percentage", "0"};
inline constexpr SettingKey kUpdateFROM1stInExternalData{"Defaults", "UpdateFROM1stInExternalData",
                                                         "-1"};
inline constexpr SettingKey kUpdateINTO1stInKV{"Defaults", "UpdateINTO1stInKV", "-1"};
inline constexpr SettingKey kUpdateOptions{"Defaults", "UpdateOptions", " 1"};
}  // namespace data_wizard_setting

// Reads of a key of an application. A stored value that is not a number,
// where a number is read, gives the key's default.
std::string ReadSetting(std::string_view application, const SettingKey& key);
platform::Integer ReadIntegerSetting(std::string_view application, const SettingKey& key);
platform::Long ReadLongSetting(std::string_view application, const SettingKey& key);
// A number read as a truth value: -1 when it is not 0 ("-1" true, "0" false).
platform::Flag ReadFlagSetting(std::string_view application, const SettingKey& key);

inline platform::Integer ReadKelvaneInteger(const SettingKey& key) {
    return ReadIntegerSetting(kKelvaneApplication, key);
}
inline platform::Flag ReadKelvaneFlag(const SettingKey& key) {
    return ReadFlagSetting(kKelvaneApplication, key);
}
// Stores a value under a key of the charting program's settings (the chart
// file reader's one-time notice flags and the trend switch).
void SaveKelvaneSetting(const SettingKey& key, std::string_view value);

// The name of the data wizard's component and settings application.
std::string DataWizardName();

}  // namespace tallyscope
