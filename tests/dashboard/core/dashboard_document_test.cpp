/*
 * Tests the dashboard document: InitVars takes its defaults from settings under
 * Vedivurev/Defaults, clamping or defaulting bad values, and keeps a few run-wide values. Groups
 * and dials live in fixed slot tables, 21 groups and 301 dials, where adding reuses free slots,
 * copies neighbour values and reports with a message when the table is full. GetDialsOfGroup
 * orders a group's dials, file names are stored relative to the dashboard's folder, minimum font
 * sizes round-trip through settings, and the dial record's field table drives copying and
 * comparison.
 */
#include "dashboard/core/dashboard_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dashboard/core/dashboard_test_support.h"
#include "dashboard/core/settings_keys.h"
#include "platform/runtime/errors.h"
#include "platform/stores/settings.h"

namespace dashboard {
namespace {

using testing::DocumentTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Long kPalette1 = 0x800000, kPalette2 = 0x008000, kPalette3 = 0x808000,
               kPalette5 = 0x800080, kPalette6 = 0x008080, kPalette9 = 0xFF0000;

// Stores a default under Vedivurev/Defaults, where InitVars and the dial defaults read them.
void Store(std::string_view key, std::string_view value) {
    platform::SaveSetting("Vedivurev", "Defaults", key, value);
}

class DashboardDocumentTest : public DocumentTest {};

// With nothing stored, groups 0–3 exist, named Objective1 to Objective4, coloured in list order,
// with no dials and the listed fonts and captions; screen minimum sizes are 7 and print ones 0.
TEST_F(DashboardDocumentTest, ResetWithoutSettingsGivesFourObjectivesAndNoDial) {
    const DashboardDocument& d = Doc();
    ASSERT_EQ(d.intHighestGroup, 3);
    const std::array<Long, 4> colours = {kPalette1, kPalette5, kPalette3, kPalette6};
    for (Integer g = 0; g <= 3; ++g) {
        EXPECT_EQ(d.ObjectiveGroups[g].strName, "Objective" + std::to_string(g + 1));
        EXPECT_EQ(d.ObjectiveGroups[g].lngColour, colours[g]);
    }
    EXPECT_EQ(d.CountDialsInUse(), 0);
    EXPECT_EQ(d.DashboardDisplay, 0);
    EXPECT_EQ(d.strTitle, "The Orvane");
    EXPECT_EQ(d.lngTitleColour, kPalette9);
    EXPECT_EQ(d.strCentralText, "Aim &_Strategy");
    EXPECT_EQ(d.titleFont, (FontRecord{"Arial", -1, 0, 18, 0, -1}));
    EXPECT_EQ(d.centralTextFont, (FontRecord{"Arial", 0, 0, 16, 0, 0}));
    EXPECT_EQ(d.objectiveGroupFont, (FontRecord{"Arial", -1, 0, 16, 0, 0}));
    EXPECT_EQ(d.dialFont, (FontRecord{"Arial", -1, 0, 8, 0, 0}));
    EXPECT_EQ(d.dialNamesFont, (FontRecord{"Arial", -1, 0, 12, 0, 0}));
    EXPECT_THAT(d.strDisplayTypeCaptions, ElementsAre("View &Dials", "View Comparat&or",
                                                      "View &Pareto", "View &RuvedIvevod"));
    EXPECT_EQ(d.ShowCentreLineInDials, -1);
    EXPECT_EQ(d.LabelsAsDescriptiveText, -1);
    EXPECT_EQ(d.HideValues, 0);
    EXPECT_EQ(d.blnDialNamesAutoFit, -1);
    EXPECT_EQ(d.intGroupNameCounter, 4);
    EXPECT_THAT(d.minFontSizes.screen, ElementsAre(7, 7, 7, 7, 7));
    EXPECT_THAT(d.minFontSizes.print, ElementsAre(0, 0, 0, 0, 0));
}

// One stored setting: its key under Defaults, the stored text, an accessor that widens the
// document field to Long, and the value InitVars must leave there.
struct SettingCase {
    const char* name;
    std::string_view key;
    std::string_view stored;
    std::function<Long(const DashboardDocument&)> field;
    Long expected;
};

class DocumentSettingTest : public DocumentTest,
                            public ::testing::WithParamInterface<SettingCase> {};

// InitVars runs after storing, since the fixture's document was reset before the setting existed.
TEST_P(DocumentSettingTest, ResetTakesTheStoredValue) {
    Store(GetParam().key, GetParam().stored);
    Doc().InitVars();
    EXPECT_EQ(GetParam().field(Doc()), GetParam().expected);
}

Long DisplayType(const DashboardDocument& d) { return d.DashboardDisplay; }
Long HighestGroup(const DashboardDocument& d) { return d.intHighestGroup; }
Long HideValues(const DashboardDocument& d) { return d.HideValues; }
Long Yellow(const DashboardDocument& d) { return d.YellowIsSignificant; }
Long CentreLine(const DashboardDocument& d) { return d.ShowCentreLineInDials; }

// Display types outside 0–3 fall back to dials; the stored group count is clamped to 0–20 and a
// non-number gives the default 3; any non-zero true/false number reads as -1.
INSTANTIATE_TEST_SUITE_P(
    Settings, DocumentSettingTest,
    ::testing::Values(
        SettingCase{"DisplayTypeAboveThreeShowsDials", "DashboardDisplay", "7", DisplayType, 0},
        SettingCase{"NegativeDisplayTypeShowsDials", "DashboardDisplay", "-2", DisplayType, 0},
        SettingCase{"DisplayTypePareto", "DashboardDisplay", "2", DisplayType, 2},
        SettingCase{"GroupsBeyondTheTableAreClamped", "InitialNumberOfBusinessObjectiveGroups",
                    "25", HighestGroup, 20},
        SettingCase{"NegativeGroupCountKeepsOneGroup", "InitialNumberOfBusinessObjectiveGroups",
                    "-3", HighestGroup, 0},
        SettingCase{"GroupCountNotANumberTakesTheDefault", "InitialNumberOfBusinessObjectiveGroups",
                    "many", HighestGroup, 3},
        SettingCase{"AnyNonZeroNumberIsTrue", "HideValues", "5", HideValues, -1},
        SettingCase{"YellowIsSignificant", "YellowIsSignificant", "-1", Yellow, -1},
        SettingCase{"CentreLineSwitchedOff", "ShowCentreLineInDials", "0", CentreLine, 0}),
    [](const auto& info) { return info.param.name; });

// A stored 20 gives slots 0–20, so the last is named Objective21; colours repeat every nine
// groups, so group 9 takes the same colour as group 0.
TEST_F(DashboardDocumentTest, TwentyOneGroupsFromTheSettingsAreNamedInTurn) {
    Store("InitialNumberOfBusinessObjectiveGroups", "20");
    Doc().InitVars();
    EXPECT_EQ(Doc().ObjectiveGroups[20].strName, "Objective21");
    EXPECT_EQ(Doc().ObjectiveGroups[8].lngColour, kPalette2);
    EXPECT_EQ(Doc().ObjectiveGroups[9].lngColour, kPalette1);
}

// Called without the groups in between, so the name comes from the group-name counter, which is 4
// after the reset ("Objective5"), while the colour comes from slot 10, the list's second.
TEST_F(DashboardDocumentTest, GroupTenTakesTheSecondColourOfTheList) {
    Doc().InitGroup(10);
    EXPECT_EQ(Doc().ObjectiveGroups[10].lngColour, kPalette5);
    EXPECT_EQ(Doc().ObjectiveGroups[10].strName, "Objective5");
}

// Only slots 0–20 can be initialised; others raise a runtime error.
TEST_F(DashboardDocumentTest, AGroupOutsideTheTableIsRefused) {
    EXPECT_THROW(Doc().InitGroup(21), platform::RuntimeError);
    EXPECT_THROW(Doc().InitGroup(-1), platform::RuntimeError);
}

// Each AddGroup returns the new slot, 4 up to 20; the next returns -1, leaves the highest group at
// 20 and shows one message with buttons 16 and no title.
TEST_F(DashboardDocumentTest, AddGroupStopsAtTwentyOneWithAMessage) {
    for (Integer expected = 4; expected <= 20; ++expected) EXPECT_EQ(Doc().AddGroup(), expected);
    EXPECT_EQ(Doc().ObjectiveGroups[20].strName, "Objective21");
    EXPECT_THAT(MessageTexts(), IsEmpty());
    EXPECT_EQ(Doc().AddGroup(), -1);
    EXPECT_EQ(Doc().intHighestGroup, 20);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].prompt,
              "Unable to create more objectives.\r\n"
              "NOTE: the program will probably not function properly.\r\n"
              "Save your work in a new file and then contact Valde Devado.");
    EXPECT_EQ(Messages()[0].buttons, 16);
    EXPECT_EQ(Messages()[0].title, "");
}

// A slot whose in-use flag is cleared is reused before the table grows: b.kvf takes slot 0 again,
// and only the call after slot 5 raises the highest dial to 6.
TEST_F(DashboardDocumentTest, AFreedSlotIsTakenBeforeANewOne) {
    EXPECT_EQ(Doc().AddDial("a.kvf", 0), 0);
    Doc().Dials[0].blnInUse = 0;
    EXPECT_EQ(Doc().AddDial("b.kvf", 0), 0);
    for (Integer i = 1; i <= 5; ++i) EXPECT_EQ(Doc().AddDial("c.kvf", 1), i);
    EXPECT_EQ(Doc().intHighestDial, 5);
    EXPECT_EQ(Doc().AddDial("d.kvf", 1), 6);
    EXPECT_EQ(Doc().intHighestDial, 6);
}

// A new dial copies the description position of the slot just below it, whatever that slot's group
// or in-use flag: slot 7 copies 3 from slot 6, and slot 8 copies 1 from the unused slot 7.
TEST_F(DashboardDocumentTest, ANewDialRepeatsTheNamePositionOfTheSlotBelow) {
    for (int i = 0; i < 7; ++i) Doc().AddDial("a.kvf", 0);
    Doc().Dials[6].lngShortDescriptionPositionMode = 3;
    Doc().Dials[6].intGroup = 2;  // another group
    EXPECT_EQ(Doc().AddDial("c.kvf", 0), 7);
    EXPECT_EQ(Doc().Dials[7].lngShortDescriptionPositionMode, 3);
    EXPECT_EQ(Doc().Dials[0].lngShortDescriptionPositionMode, 0);

    Doc().Dials[7].lngShortDescriptionPositionMode = 1;
    Doc().Dials[7].blnInUse = 0;  // not in use either
    Doc().InitDial(8, "d.kvf", 0);
    EXPECT_EQ(Doc().Dials[8].lngShortDescriptionPositionMode, 1);
}

// InitDial sets every field from the field table and the NumberOfSymbols setting, copies the
// position mode from slot 2, leaves indicator symbol 11 as it was, sets targets to one empty entry
// at index 1 and drops the slot's chart data.
TEST_F(DashboardDocumentTest, AFreshDialHasTheValuesOfTheFieldTable) {
    platform::SaveSetting("Vedivurev", "Defaults", "NumberOfSymbols", "10");
    Doc().Dials[3].intIndicatorSymbols[11] = 4;  // left as the slot held it
    Doc().DialChartData[3] = std::make_shared<const PointTable>();
    Doc().Dials[2].lngShortDescriptionPositionMode = 2;
    Doc().InitDial(3, "x.kvf", 1);
    const DialRecord& d = Doc().Dials[3];
    EXPECT_EQ(d.intGroup, 1);
    EXPECT_EQ(d.strFileName, "x.kvf");
    EXPECT_EQ(d.blnInUse, -1);
    EXPECT_EQ(d.intOrderInGroup, 3);
    EXPECT_EQ(d.intNumberOfSymbols, 10);
    EXPECT_EQ(d.intDecimalPlaces, 2);
    EXPECT_EQ(d.lngLeftDownRightUpGoodBad, 1);
    EXPECT_EQ(d.lngShortDescriptionPositionMode, 2);
    EXPECT_EQ(d.blnUCLToBeChecked, -1);
    EXPECT_EQ(d.blnLCLToBeChecked, -1);
    EXPECT_EQ(d.blnShowShortDescriptionArrow, -1);
    EXPECT_EQ(d.lngForceNonSigSignificance, 10);
    EXPECT_EQ(d.blnForceReverse, 0);
    EXPECT_EQ(d.intIndicatorSymbols[11], 4);
    ASSERT_TRUE(d.vTargets.IsDimensioned());
    EXPECT_EQ(d.vTargets.LBound(), 1);
    EXPECT_EQ(d.vTargets.UBound(), 1);
    EXPECT_EQ(d.vTargets(1), "");
    EXPECT_EQ(Doc().DialChartData[3], nullptr);
}

struct SymbolCountCase {
    const char* stored;
    Integer expected;
};

class SymbolCountSettingTest : public DocumentTest,
                               public ::testing::WithParamInterface<SymbolCountCase> {};

// The stored symbol count is rounded half to even (9.5 and 10.5 both give 10) and clamped to 0–12,
// and a non-number gives 8.
TEST_P(SymbolCountSettingTest, IsRoundedAndKeptWithinTheTwelveEntries) {
    Store("NumberOfSymbols", GetParam().stored);
    Doc().AddDial("a.kvf", 0);
    EXPECT_EQ(Doc().Dials[0].intNumberOfSymbols, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, SymbolCountSettingTest,
                         ::testing::Values(SymbolCountCase{"9.5", 10}, SymbolCountCase{"10.5", 10},
                                           SymbolCountCase{"20", 12}, SymbolCountCase{"-4", 0},
                                           SymbolCountCase{"eight", 8}));

// With the dashboard in /data/dash, names are made relative with backslashes: one level up gives
// "..\\other\\b.kvf", two levels up "..\\..\\elsewhere\\c.kvf".
TEST_F(DashboardDocumentTest, AFileIsStoredRelativeToTheDashboardsFolder) {
    Doc().strFilePath = "/data/dash/plant.dsh";
    Doc().AddDial("/data/dash/Charts/a.kvf", 0);
    Doc().AddDial("/data/other/b.kvf", 0);
    Doc().AddDial("/elsewhere/c.kvf", 0);
    EXPECT_EQ(Doc().Dials[0].strFileName, "Charts\\a.kvf");
    EXPECT_EQ(Doc().Dials[1].strFileName, "..\\other\\b.kvf");
    EXPECT_EQ(Doc().Dials[2].strFileName, "..\\..\\elsewhere\\c.kvf");
}

// Without a dashboard path there is no folder to be relative to, so the name stays as given.
TEST_F(DashboardDocumentTest, AFileStaysAbsoluteWhileTheDashboardHasNoPath) {
    Doc().AddDial("/data/dash/Charts/a.kvf", 0);
    EXPECT_EQ(Doc().Dials[0].strFileName, "/data/dash/Charts/a.kvf");
}

// Slots 0–300 fill without a message; the next call returns -1, changes nothing in slot 300 and
// shows the table-full message.
TEST_F(DashboardDocumentTest, AddDialStopsAtThreeHundredAndOneWithAMessage) {
    for (Integer i = 0; i <= 300; ++i) ASSERT_EQ(Doc().AddDial("a.kvf", 0), i);
    EXPECT_THAT(MessageTexts(), IsEmpty());
    const DialRecord last = Doc().Dials[300];
    EXPECT_EQ(Doc().AddDial("b.kvf", 0), -1);
    EXPECT_EQ(Doc().Dials[300], last);
    EXPECT_EQ(Doc().CountDialsInUse(), 301);
    EXPECT_THAT(MessageTexts(),
                ElementsAre("Unable to create more dials.\r\n"
                            "NOTE: the program will probably not function properly.\r\n"
                            "Save your work in a new file and then contact Valde Devado."));
}

// Orders 5, 2 and 2 in slots 0–2 give 1, 2, 0: by order in group first, slot number breaking the
// tie.
TEST_F(DashboardDocumentTest, DialsOfAGroupComeInOrderThenInSlotOrder) {
    for (int i = 0; i < 3; ++i) Doc().AddDial("a.kvf", 1);
    Doc().Dials[0].intOrderInGroup = 5;
    Doc().Dials[1].intOrderInGroup = 2;
    Doc().Dials[2].intOrderInGroup = 2;
    EXPECT_THAT(Doc().GetDialsOfGroup(1), ElementsAre(1, 2, 0));
}

// Slot 1 is in another group, slot 2 is free and slot 5 lies above the highest dial index 3, so
// only 0 and 3 remain; the in-use count also ignores slot 5.
TEST_F(DashboardDocumentTest, DialsOfAGroupLeaveOutOtherGroupsFreeSlotsAndSlotsAboveTheLast) {
    for (int i = 0; i < 4; ++i) Doc().AddDial("a.kvf", 0);
    Doc().Dials[1].intGroup = 2;
    Doc().Dials[2].blnInUse = 0;
    Doc().Dials[5] = Doc().Dials[0];  // above the highest dial index
    EXPECT_THAT(Doc().GetDialsOfGroup(0), ElementsAre(0, 3));
    EXPECT_EQ(Doc().CountDialsInUse(), 3);
}

TEST_F(DashboardDocumentTest, AGroupWithoutDialsGivesAnEmptyList) {
    Doc().AddDial("a.kvf", 0);
    EXPECT_THAT(Doc().GetDialsOfGroup(3), IsEmpty());
}

// InitVars keeps the Pareto category type and code but resets the category count to 0 and summing
// to -1.
TEST_F(DashboardDocumentTest, TheParetoCategoryTypeAndCodeCarryOverToTheNextDashboard) {
    Doc().Pareto.lngCategoryType = 2;
    Doc().Pareto.strTypeCode = "XR";
    Doc().Pareto.intCategoryCount = 4;
    Doc().Pareto.blnSumValues = 0;
    Doc().InitVars();
    EXPECT_EQ(Doc().Pareto.lngCategoryType, 2);
    EXPECT_EQ(Doc().Pareto.strTypeCode, "XR");
    EXPECT_EQ(Doc().Pareto.intCategoryCount, 0);
    EXPECT_EQ(Doc().Pareto.blnSumValues, -1);
}

// The Kelvane command, logo picture and copy count survive a reset, while the file path and
// modified flag are cleared.
TEST_F(DashboardDocumentTest, TheRunsValuesSurviveAReset) {
    Doc().strKelvaneCommand = "\"/opt/kelvane\"";
    Doc().logo.LogoPicture = "/logo.png";
    Doc().print.intCopies = 3;
    Doc().strFilePath = "/x.dsh";
    Doc().blnModified = -1;
    Doc().InitVars();
    EXPECT_EQ(Doc().strKelvaneCommand, "\"/opt/kelvane\"");
    EXPECT_EQ(Doc().logo.LogoPicture, "/logo.png");
    EXPECT_EQ(Doc().print.intCopies, 3);
    EXPECT_EQ(Doc().strFilePath, "");
    EXPECT_EQ(Doc().blnModified, 0);
}

// Saves and reads back all ten sizes, including fractions; the second screen entry is stored under
// sngMinCentralArrowFontSize as "9.5", and ResetMinFontSizes then restores 7 on screen and 0 for
// print.
TEST_F(DashboardDocumentTest, ResetMinFontSizesReturnsToTheDefaults) {
    Doc().minFontSizes.screen = {9, 9.5f, 10, 11, 12};
    Doc().minFontSizes.print = {1, 2, 3, 4, 5.25f};
    Doc().SaveMinFontSizes();
    EXPECT_EQ(platform::GetSetting("Vedivurev", "Defaults", "sngMinCentralArrowFontSize"), "9.5");
    Doc().minFontSizes = {};
    Doc().ReadMinFontSizes();
    EXPECT_THAT(Doc().minFontSizes.screen, ElementsAre(9, 9.5f, 10, 11, 12));
    EXPECT_THAT(Doc().minFontSizes.print, ElementsAre(1, 2, 3, 4, 5.25f));
    Doc().ResetMinFontSizes();
    EXPECT_THAT(Doc().minFontSizes.screen, ElementsAre(7, 7, 7, 7, 7));
    EXPECT_THAT(Doc().minFontSizes.print, ElementsAre(0, 0, 0, 0, 0));
}

// ProgramDocument returns the same object on every call, so a change made through one reference is
// seen through the next.
TEST_F(DashboardDocumentTest, TheProgramHasOneDocument) {
    DashboardDocument& first = ProgramDocument();
    first.InitVars();
    first.strTitle = "Kept";
    EXPECT_EQ(&ProgramDocument(), &first);
    EXPECT_EQ(ProgramDocument().strTitle, "Kept");
    ProgramDocument().InitVars();
    EXPECT_EQ(ProgramDocument().strTitle, "The Orvane");
}

// The field table visits kDialRecordFieldCount fields; a copy compares equal, and changing a
// target in the copy makes them differ, so the copy's target array does not share storage with the
// original's.
TEST(DialRecordTableTest, ACopyCarriesEveryField) {
    DialRecord a;
    int visited = 0;
    ForEachDialField(a, [&](std::string_view, DialLine, auto, auto&) { ++visited; });
    EXPECT_EQ(visited, kDialRecordFieldCount);
    ResetDialRecord(a, DialResetContext{2, "f.kvf", 7, 12, 3});
    a.strDialName = "n";
    a.vTargets = platform::CheckedArray<std::string>(1, 2);
    a.vTargets(2) = "t";
    DialRecord b = a;
    EXPECT_EQ(b, a);
    b.vTargets(2) = "u";
    EXPECT_NE(b, a);
}

}  // namespace
}  // namespace dashboard
