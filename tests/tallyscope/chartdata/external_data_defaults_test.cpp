// Symbol codes of imported symbol texts, and the external-data settings of a
// new chart.
#include "tallyscope/chartdata/external_data_defaults.h"

#include <string>
#include <vector>

#include "chart_test_fixture.h"
#include "platform/runtime/locale.h"
#include "platform/stores/settings.h"

namespace tallyscope::chart_tests {
namespace {

// Each case pairs a text with the code SymbolCodeFromName must return. As the table reads: the
// empty text, "?" and texts starting with "?" give 1; other plain text gives its first character's
// value ("A" 65, "Square" 83); after "~" a shape name or a number is read, with unknown names and
// numbers outside 1 to 12 giving 1; a lone or doubled "~" gives 126; "~2.5" keeps its fraction and
// the spaces round "~ 3 " are ignored.
TEST(SymbolCodeFromNameTest, NamesNumbersAndCharacters) {
    struct Case {
        std::string text;
        Double code;
    };
    const std::vector<Case> cases = {
        {"", 1},
        {"A", 65},
        {"Square", 83},
        {"\xE9t\xE9", 233},
        {"?", 1},
        {"?box", 1},
        {"~", 126},
        {"~~", 126},
        {"~~box", 126},
        {"~filled circle", 4},
        {"~Circle", 3},
        {"~box", 1},
        {"~fil box", 2},
        {"~x", 5},
        {"~+", 6},
        {"~filled x", 5},
        {"~upside down", 9},
        {"~down", 11},
        {"~UP", 9},
        {"~triangle", 9},
        {"~filled triangle", 10},
        {"~diamond", 7},
        {"~filled diamond", 8},
        {"~star", 1},
        {"~7", 7},
        {"~12", 12},
        {"~13", 1},
        {"~0", 1},
        {"~-3", 1},
        {"~2.5", 2.5},
        {"~ 3 ", 3},
    };
    // The table is read under the period locale, which is what lets "~2.5" come back as 2.5 rather
    // than being cut at its separator.
    platform::ScopedLocale locale(platform::PeriodLocale());
    for (const Case& t : cases) EXPECT_EQ(SymbolCodeFromName(t.text), t.code) << t.text;
}

TEST(SymbolCodeFromNameTest, NumbersAreRecognisedAsTheLocaleWritesThem) {
    platform::ScopedLocale locale(platform::CommaLocale());
    EXPECT_EQ(SymbolCodeFromName("~7,5"), 7);  // read by its leading number
    // A whole number reads the same under either locale.
    EXPECT_EQ(SymbolCodeFromName("~11"), 11);
}

class ExternalDataDefaultsTest : public ChartTest {};

// Every record field is first marked with a value seeded from its own FieldInfo, so any field
// SetZuriZarardDefaults leaves alone still shows that mark afterwards. Each field whose reset kind
// is kExternalData must then be unmarked, and the checks below pin the exact values some of them
// end with.
TEST_F(ExternalDataDefaultsTest, EmptiesEverySettingButTheComponentName) {
    WorkingChart& c = Chart();
    ForEachRecordField(c,
                       [](const FieldInfo& info, auto& field) { MarkField(field, SeedOf(info)); });
    SetZuriZarardDefaults();
    ForEachRecordField(c, [](const FieldInfo& info, const auto& field) {
        if (info.reset == ResetKind::kExternalData) {
            EXPECT_TRUE(IsUnmarked(field, SeedOf(info))) << info.name;
        }
    });
    EXPECT_EQ(c.ExDataFileName, "");
    EXPECT_EQ(c.ExDataChartFields(19), "");
    // The sort field number ends at -1, not 0.
    EXPECT_EQ(c.ExDataSortByFieldNumber, -1);
    EXPECT_EQ(c.lngShiftedAlongTotal, 0);
    EXPECT_EQ(c.blnExDataLastKnownPath_DontAskAgain, 0);
    // The component name still holds the mark given above, so it is the one setting the defaults
    // leave untouched.
    EXPECT_EQ(c.ExDataStrCreateObjectName,
              Mark<std::string>(SeedOf(*FindChartField("ExDataStrCreateObjectName"))));
}

// With an empty wizard the six values are read from the application "RiveVozOR"; otherwise the
// wizard's name is first saved under Kelvane, StartUp, ZuriZarardDLL and the values are read from
// an application of that name. Each round saves six Defaults, applies them, checks the chart and
// then deletes that application's settings.
TEST_F(ExternalDataDefaultsTest, SixDefaultsComeFromTheDataWizardsSettings) {
    struct Case {
        const char* wizard;  // empty: the default name
    };
    for (const std::string wizard : {"", "OtherWizard"}) {
        const std::string application = wizard.empty() ? "RiveVozOR" : wizard;
        if (!wizard.empty()) platform::SaveSetting("Kelvane", "StartUp", "ZuriZarardDLL", wizard);
        platform::SaveSetting(application, "Defaults", "UpdateOnStartup", "0");
        platform::SaveSetting(application, "Defaults", "ZeroIsX", "1");
        platform::SaveSetting(application, "Defaults", "Percentage", "-1");
        platform::SaveSetting(application, "Defaults", "UpdateFROM1stInExternalData", "0");
        platform::SaveSetting(application, "Defaults", "UpdateINTO1stInKV", "5");
        platform::SaveSetting(application, "Defaults", "UpdateOptions", "7");
        SetZuriZarardDefaults();
        const WorkingChart& c = Chart();
        EXPECT_EQ(c.ExDataUpdateOnStartup, 0) << application;
        EXPECT_EQ(c.ExDataZeroIsX, 1) << application;
        EXPECT_EQ(c.ExDataIsPercentage, -1) << application;
        EXPECT_EQ(c.ExDatablnUpdateFROM1stInExternalData, 0) << application;
        // The stored 5 comes back as -1, while UpdateOptions keeps its 7 and Percentage its -1 as
        // stored.
        EXPECT_EQ(c.ExDatablnUpdateINTO1stInKV, -1) << application;
        EXPECT_EQ(c.ExDatalngUpdateOptions, 7) << application;
        platform::DeleteSetting(application);
    }
}

}  // namespace
}  // namespace tallyscope::chart_tests
