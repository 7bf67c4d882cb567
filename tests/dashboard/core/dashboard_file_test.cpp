/*
 * Checks the dashboard file reader and writer against hand-made files. A fresh document and a
 * fully populated one must save to the exact bytes of the expected files, and those files must
 * read back with their texts converted. Every accepted save version must come through a read,
 * write, read round trip unchanged. Further tests cover the defaults a file without keywords gets,
 * the caps on groups and dials, relative links re-expressed when saving to another folder, and
 * failed saves. Each test fills fields of the fixture's freshly reset document, calls SaveData or
 * OpenData, then compares bytes, fields or recorded messages.
 */
#include "dashboard/core/dashboard_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/file_size_limit.h"
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "dashboard/core/dashboard_test_support.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/text.h"
#include "platform/stores/settings.h"

namespace dashboard {
namespace {

namespace fs = std::filesystem;
using testing::DocumentTest;
using testing::DshDataFile;
using ::testing::ElementsAre;
using testing::FileBytes;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Builds a one-based list whose slots 1..n hold the entries in order, so {"a","b","c"} puts
// entries 0, 1 and 2 into slots 1, 2 and 3.
TargetList Targets(std::vector<std::string> entries) {
    TargetList targets(1, static_cast<Long>(entries.size()));
    for (Long i = 1; i <= targets.UBound(); ++i) targets(i) = entries[i - 1];
    return targets;
}

// Adds the builders of the document behind expected/dials.dsh, and a save helper, to the shared
// fixture.
class DashboardFileTest : public DocumentTest {
  protected:
    // The document of expected/dials.dsh: a dial of each kind, texts that
    // need the line-break and quote rule, and every optional section.
    void BuildDialsDocument() {
        DashboardDocument& d = Doc();
        d.strFilePath = TestPath("dials.dsh");
        // Flags use -1 for true and 0 for false; the font test at the end shows a read #TRUE#
        // becoming -1.
        d.DashboardDisplay = 2;
        d.blnTiledView = -1;
        d.strTitle = "Plant \"A\"\nNorth";
        d.lngTitleColour = 255;
        d.strCentralText = "Aim\r\nHigh";
        d.intHighestGroup = 1;
        d.ObjectiveGroups[0] = {"Quality", 0x800000};
        d.ObjectiveGroups[1] = {"Cost", 0x008080};
        // Three slots are claimed first and then overwritten. The nested dashboard dial sits in
        // slot 0 but has the higher order in group 0 (5 against 2), so the chart dial is written
        // first and reads back as slot 0.
        for (int i = 0; i < 3; ++i) d.AddDial("x", 0);
        BuildNestedDashboardDial(d.Dials[0]);
        BuildChartDial(d.Dials[1]);
        BuildDocumentDial(d.Dials[2]);
        d.lngDialTextColour = 65280;
        // The 10.5 size checks that a fractional font size survives the text form.
        d.dialNamesFont = {"Times New Roman", 0, -1, 10.5f, -1, 0};
        d.ShowInCentre = 1;
        d.strWebPageFileName = "plant.htm";
        d.centralHyperlink = {"docs/aim.htm", "Our aim", 0};
        d.blnComparatorInWeb = -1;
        ParetoSettings& p = d.Pareto;
        p.intCategoryCount = 2;
        p.strCategoryNames[0] = "Scrap\nrate";
        p.strCategoryNames[1] = "Yield";
        p.strCategoryReferences[0] = "S1";
        p.strCategoryReferences[1] = "S2";
        p.lngMakeType = 3;
        p.blnManualLimits = -1;
        p.sngManualLowerLimit = -2.5f;
        // 1e10 here and 1.5e-5 further down check that very large and very small singles read back
        // exactly, as the read-back test confirms.
        p.sngManualUpperLimit = 1e10f;
        p.intCategoryToShow = 1;
        p.lngCategoryType = 2;
        p.strTypeCode = "XR";
        p.blnBarsAreCharts = 0;
        p.blnSumValues = -1;
        d.blnDialNamesAutoFit = 0;
        d.blnIgnoreLineBreaks = -1;
    }

    static void BuildChartDial(DialRecord& a) {
        a.intGroup = 0;
        a.intOrderInGroup = 2;
        // Forward slashes in a relative name read back as backslashes, while the nested dial's
        // absolute name keeps its slashes.
        a.strFileName = "Charts/line 1.kvf";
        a.blnChartValuesSet = -1;
        a.strDescriptiveDialText = "Run of 8\r\nabove";
        a.strDialName = "Line \"1\"\r\nfill";
        a.intDecimalPlaces = 2;
        a.sngUCL = 12.5f;
        a.sngLCL = -3.25f;
        a.sngValueIndicator = 0.5f;
        a.blnReversed = 0;
        a.intIndicatorSymbols = {1, -1, 2, -2, 3, -3, 4, 10, 11, 0, -4, 10};
        a.lngLeftDownRightUpGoodBad = -1;
        a.intNumberOfSymbols = 12;
        a.blnUCLToBeChecked = -1;
        a.blnLCLToBeChecked = 0;
        a.lngShortDescriptionPositionMode = 2;
        a.sngShortDescriptionXRelative = 0.25f;
        a.sngShortDescriptionYRelative = 1.5e-5f;
        a.blnShowShortDescriptionArrow = 0;
        a.blnShrink = -1;
        a.intGType = 1;
        // Empty target entries are dropped on reading, so this list of three reads back as the
        // middle entry alone.
        a.vTargets = Targets({"", "12\t255\tUppTol", ""});
        a.strUCLText = "12.50";
        a.strLCLText = "-3.25";
        a.strVText = "0.50";
        a.blnManualLimits = -1;
        a.strLabelForValue = "Batch 7";
        a.lngForceNonSigSignificance = 10;
        a.blnForceReverse = -1;
    }

    static void BuildNestedDashboardDial(DialRecord& b) {
        b.intGroup = 0;
        b.intOrderInGroup = 5;
        b.strFileName = "/srv/dash/other.dsh";
        b.intDecimalPlaces = 0;
        b.sngUCL = 1;
        b.sngLCL = -1;
        b.intIndicatorSymbols.fill(10);
        b.intNumberOfSymbols = 8;
        b.lngForceNonSigSignificance = -1;
    }

    static void BuildDocumentDial(DialRecord& c) {
        c.intGroup = 1;
        c.strFileName = "notes\\plan.pdf";
        c.strDialName = "Plan";
        c.intDecimalPlaces = 3;
        c.blnReversed = -1;
        c.intIndicatorSymbols.fill(10);
        c.lngLeftDownRightUpGoodBad = 0;
        c.intNumberOfSymbols = 0;
        c.blnUCLToBeChecked = 0;
        c.lngShortDescriptionPositionMode = 3;
        c.sngShortDescriptionXRelative = -0.5f;
        c.blnShrink = -1;
        // Here the empty middle entry drops out, leaving two entries after reading.
        c.vTargets = Targets({"40\t65280\tCentre Line", "", "Ref=7"});
        c.lngForceNonSigSignificance = 2;
    }

    // Saves the document under `name` in the test's folder; returns the bytes.
    std::string SaveAs(const std::string& name, std::string_view oldPath = {}) {
        // The writer saves to the document's own path, so that path is set before SaveData;
        // oldPath names the place relative links were expressed against.
        Doc().strFilePath = TestPath(name);
        // EXPECT rather than ASSERT records a failed save while the helper still returns the
        // bytes, which are empty when no file exists.
        EXPECT_TRUE(SaveData(Doc(), oldPath));
        return FileBytes(Doc().strFilePath);
    }
};

// --- The writer, byte for byte --------------------------------------------

TEST_F(DashboardFileTest, WritesAFreshDocumentByteForByte) {
    // Marked modified so the test can see a successful save clear the flag.
    Doc().blnModified = -1;
    EXPECT_EQ(SaveAs("fresh.dsh"), FileBytes(DshDataFile("expected/default.dsh")));
    EXPECT_EQ(Doc().blnModified, 0);
    EXPECT_THAT(MessageTexts(), IsEmpty());
}

TEST_F(DashboardFileTest, WritesDialsOfEveryKindByteForByte) {
    BuildDialsDocument();
    EXPECT_EQ(SaveAs("dials.dsh"), FileBytes(DshDataFile("expected/dials.dsh")));
}

// With both the web page name and the link target empty, neither keyword is written. The link's
// text "Our aim" is lost too, because the whole link reads back as the default.
TEST_F(DashboardFileTest, TheKeywordLineLeavesOutTheEmptyWebPageNameAndLink) {
    BuildDialsDocument();
    Doc().strWebPageFileName.clear();
    Doc().centralHyperlink.strTarget.clear();
    const std::string bytes = SaveAs("plain.dsh");
    EXPECT_THAT(bytes, Not(HasSubstr("webpagefilename")));
    EXPECT_THAT(bytes, Not(HasSubstr("hyperlinkcentral")));
    ASSERT_TRUE(OpenData(Doc(), Doc().strFilePath));
    EXPECT_EQ(Doc().strWebPageFileName, "");
    EXPECT_EQ(Doc().centralHyperlink, CentralHyperlink{});
}

// --- Reading what the writer wrote ------------------------------------------

TEST_F(DashboardFileTest, ReadsTheDialsFileBackWithItsTextsMadeReadable) {
    // Reading converts texts. The title's line feed becomes a space while its quotes stay. The
    // central text's CR LF becomes an underscore. In the dial name, quotes become apostrophes and
    // CR LF an underscore.
    ASSERT_TRUE(OpenData(Doc(), DshDataFile("expected/dials.dsh")));
    const DashboardDocument& d = Doc();
    EXPECT_EQ(d.strFilePath, DshDataFile("expected/dials.dsh"));
    EXPECT_EQ(d.strTitle, "Plant \"A\" North");
    EXPECT_EQ(d.strCentralText, "Aim_High");
    // Three dials fill slots 0 to 2.
    EXPECT_EQ(d.intHighestDial, 2);
    // Dials take slots in the order of the file, numbered in their group.
    const DialRecord& a = d.Dials[0];
    EXPECT_EQ(a.strFileName, "Charts\\line 1.kvf");
    EXPECT_EQ(a.strDialName, "Line '1'_fill");
    EXPECT_EQ(a.strDescriptiveDialText, "Run of 8 above");
    // The chart dial was saved with order 2 but is renumbered from 0 within its group on reading.
    EXPECT_EQ(a.intOrderInGroup, 0);
    EXPECT_THAT(a.intIndicatorSymbols, ElementsAre(1, -1, 2, -2, 3, -3, 4, 10, 11, 0, -4, 10));
    EXPECT_EQ(a.sngShortDescriptionYRelative, 1.5e-5f);
    EXPECT_EQ(a.vTargets, Targets({"12\t255\tUppTol"}));
    EXPECT_EQ(a.blnForceReverse, -1);
    EXPECT_EQ(d.Dials[1].strFileName, "/srv/dash/other.dsh");
    EXPECT_EQ(d.Dials[1].intOrderInGroup, 1);
    EXPECT_EQ(d.Dials[1].vTargets, Targets({""}));
    EXPECT_EQ(d.Dials[2].intGroup, 1);
    EXPECT_EQ(d.Dials[2].vTargets, Targets({"40\t65280\tCentre Line", "Ref=7"}));
    EXPECT_EQ(d.Pareto.strCategoryNames[0], "Scrap rate");
    EXPECT_EQ(d.Pareto.sngManualUpperLimit, 1e10f);
    EXPECT_EQ(d.centralHyperlink.strTarget, "docs\\aim.htm");
    // Opening leaves the document unmodified.
    EXPECT_EQ(d.blnModified, 0);
}

// Reading and then writing an expected file must give back its exact bytes. The same document is
// reused, so the second open replaces what the first one read.
TEST_F(DashboardFileTest, ExpectedFilesReadAndWriteTheSameBytes) {
    for (const char* name : {"expected/default.dsh", "expected/dials.dsh"}) {
        ASSERT_TRUE(OpenData(Doc(), DshDataFile(name))) << name;
        EXPECT_EQ(SaveAs("again.dsh"), FileBytes(DshDataFile(name))) << name;
    }
}

// --- Every accepted save version: read, write, read --------------------------

class SaveVersionTest : public DashboardFileTest,
                        public ::testing::WithParamInterface<const char*> {};

// Each accepted version file is read, saved in the writer's form and read again; the two documents
// must compare equal.
TEST_P(SaveVersionTest, ReadsWritesAndReadsBackTheSameDocument) {
    ASSERT_TRUE(OpenData(Doc(), DshDataFile(GetParam())))
        << ::testing::PrintToString(MessageTexts());
    // first keeps the document as read from the version file, to compare with the one read from
    // the writer's output.
    DashboardDocument first = Doc();
    SaveAs("round.dsh");
    ASSERT_TRUE(OpenData(Doc(), TestPath("round.dsh")));
    // The file path is the one expected difference, so the copy is given the new path before
    // comparing.
    first.strFilePath = TestPath("round.dsh");
    EXPECT_TRUE(Doc() == first);
    EXPECT_THAT(MessageTexts(), IsEmpty());
    // The file the writer made is the writer's own form.
    EXPECT_THAT(FileBytes(TestPath("round.dsh")),
                StartsWith("Vedivurev program, save version 1.6\r\n"));
}

// The seven version files plus the writer's own dials file.
INSTANTIATE_TEST_SUITE_P(Files, SaveVersionTest,
                         ::testing::Values("versions/v1.dsh", "versions/v1_1.dsh",
                                           "versions/v1_2.dsh", "versions/v1_3.dsh",
                                           "versions/v1_4.dsh", "versions/v1_5.dsh",
                                           "versions/v1_6.dsh", "expected/dials.dsh"));

// Pairs a version file with checks on the values that version's layout carries.
struct VersionCase {
    const char* file;
    std::function<void(const DashboardDocument&)> check;
};

class SaveVersionValuesTest : public DashboardFileTest,
                              public ::testing::WithParamInterface<VersionCase> {};

TEST_P(SaveVersionValuesTest, ReadsTheValuesAsTheOldProgramWroteThem) {
    ASSERT_TRUE(OpenData(Doc(), DshDataFile(GetParam().file)));
    GetParam().check(Doc());
}

// In the version 1 file, symbols beyond the eighth read as 0, the dial font size keeps its
// fraction, and group B exists but holds no dial.
void CheckVersion1(const DashboardDocument& d) {
    EXPECT_EQ(d.DashboardDisplay, 1);
    EXPECT_EQ(d.strTitle, "Old dashboard");
    EXPECT_EQ(d.lngTitleColour, 255);
    EXPECT_EQ(d.strCentralText, "Centre_text");
    EXPECT_EQ(d.intHighestGroup, 1);
    EXPECT_EQ(d.ObjectiveGroups[1].strName, "Group B");
    EXPECT_EQ(d.objectiveGroupFont, (FontRecord{"Arial", -1, 0, 16, 0, 0}));
    EXPECT_EQ(d.dialFont.Size, 8.25f);
    const DialRecord& one = d.Dials[0];
    EXPECT_EQ(one.blnChartValuesSet, -1);
    EXPECT_EQ(one.sngUCL, 0.5f);
    EXPECT_EQ(one.sngLCL, -0.5f);
    EXPECT_EQ(one.sngValueIndicator, 1e10f);
    EXPECT_THAT(one.intIndicatorSymbols,
                ::testing::ElementsAreArray({10, 1, -1, 2, -2, 3, -3, 11, 0, 0, 0, 0}));
    const DialRecord& two = d.Dials[1];
    EXPECT_EQ(two.sngLCL, 1.5e-5f);
    EXPECT_EQ(two.blnReversed, -1);
    EXPECT_EQ(d.CountDialsInUse(), 2);
    EXPECT_THAT(d.GetDialsOfGroup(1), IsEmpty());
}

void CheckVersion1_1(const DashboardDocument& d) {
    EXPECT_EQ(d.Dials[0].strFileName, "C:\\Charts\\x.kvf");
    EXPECT_EQ(d.Dials[0].lngLeftDownRightUpGoodBad, -1);
    EXPECT_EQ(d.Dials[0].strVText, "3.3");
    EXPECT_EQ(d.lngDialTextColour, 128);
}

// Version 1.2 gives ten symbols, so the last two slots stay 0. The second dial's descriptive text
// is one that the valid-data check treats as no data.
void CheckVersion1_2(const DashboardDocument& d) {
    EXPECT_EQ(d.DashboardDisplay, 3);
    EXPECT_EQ(d.Dials[0].intNumberOfSymbols, 10);
    EXPECT_THAT(d.Dials[0].intIndicatorSymbols,
                ::testing::ElementsAreArray({1, 1, 1, 1, 1, 1, 1, 1, -1, 2, 0, 0}));
    EXPECT_EQ(d.Dials[0].blnUCLToBeChecked, 0);
    EXPECT_EQ(d.Dials[0].lngShortDescriptionPositionMode, 1);
    EXPECT_EQ(d.Dials[0].sngShortDescriptionYRelative, -0.25f);
    EXPECT_EQ(d.Dials[1].intIndicatorSymbols[8], -2);
    EXPECT_EQ(d.Dials[1].strUCLText, "3.0");
    EXPECT_EQ(d.Dials[1].strDescriptiveDialText, "Not Found");
    EXPECT_EQ(d.dialNamesFont, (FontRecord{"Courier New", 0, 0, 9, 0, -1}));
    EXPECT_EQ(d.lngDialTextColour, 16776960);
}

void CheckVersion1_3(const DashboardDocument& d) {
    EXPECT_EQ(d.blnTiledView, -1);
    EXPECT_EQ(d.Dials[0].strFileName, "..\\Shared\\c.spc");
    EXPECT_EQ(d.Dials[0].sngUCL, 1.5e7f);
    EXPECT_EQ(d.Dials[0].sngLCL, -1e-5f);
    EXPECT_EQ(d.Dials[0].intGType, 1);
    EXPECT_EQ(d.Dials[0].vTargets, Targets({"10\t255\tUppTol", "-10\t255\tLowTol"}));
    // In version 1.3 the UCL text is kept as stored rather than made from the number 1.5e7.
    EXPECT_EQ(d.Dials[0].strUCLText, "15,000,000");
    EXPECT_EQ(d.Dials[0].blnManualLimits, -1);
}

void CheckVersion1_4(const DashboardDocument& d) {
    EXPECT_EQ(d.Dials[0].strLabelForValue, "Week 3");
    EXPECT_EQ(d.Dials[0].sngValueIndicator, 75.5f);
    EXPECT_EQ(d.ShowInCentre, 3);
    EXPECT_EQ(d.strWebPageFileName, "four.htm");
    EXPECT_EQ(d.Dials[0].lngForceNonSigSignificance, 10);
}

void CheckVersion1_5(const DashboardDocument& d) {
    EXPECT_EQ(d.Dials[0].lngForceNonSigSignificance, -1);
    // The version 1.5 file adds the central hyperlink, the web comparator flag, and Pareto
    // settings with one category.
    EXPECT_EQ(d.centralHyperlink, (CentralHyperlink{"http://intranet/aims.htm", "Aims", -1}));
    EXPECT_EQ(d.blnComparatorInWeb, -1);
    EXPECT_EQ(d.Pareto.intCategoryCount, 1);
    EXPECT_EQ(d.Pareto.strCategoryNames[0], "Defects");
    EXPECT_EQ(d.Pareto.strCategoryReferences[0], "D");
    EXPECT_EQ(d.Pareto.lngMakeType, 2);
    EXPECT_EQ(d.Pareto.lngCategoryType, 1);
    EXPECT_EQ(d.Pareto.strTypeCode, "P");
    EXPECT_EQ(d.Pareto.blnSumValues, 0);
    EXPECT_EQ(d.Dials[0].blnForceReverse, 0);
}

void CheckVersion1_6(const DashboardDocument& d) {
    EXPECT_EQ(d.Dials[0].blnForceReverse, -1);
    EXPECT_EQ(d.Dials[0].intIndicatorSymbols[7], 2);
    EXPECT_EQ(d.Dials[1].strFileName, "sub\\g.dsh");
    EXPECT_EQ(d.Dials[1].intGroup, 1);
    EXPECT_EQ(d.blnDialNamesAutoFit, 0);
    EXPECT_EQ(d.intGroupNameCounter, 6);  // four by the reset, two by the file
}

INSTANTIATE_TEST_SUITE_P(Files, SaveVersionValuesTest,
                         ::testing::Values(VersionCase{"versions/v1.dsh", CheckVersion1},
                                           VersionCase{"versions/v1_1.dsh", CheckVersion1_1},
                                           VersionCase{"versions/v1_2.dsh", CheckVersion1_2},
                                           VersionCase{"versions/v1_3.dsh", CheckVersion1_3},
                                           VersionCase{"versions/v1_4.dsh", CheckVersion1_4},
                                           VersionCase{"versions/v1_5.dsh", CheckVersion1_5},
                                           VersionCase{"versions/v1_6.dsh", CheckVersion1_6}));

// --- What a file without a keyword gets ---------------------------------------

TEST_F(DashboardFileTest, AFileWithoutKeywordsGetsTheReadersDefaults) {
    // These stored defaults fill in the number of symbols and what shows in the centre when the
    // file has no keyword for them.
    platform::SaveSetting("Vedivurev", "Defaults", "NumberOfSymbols", "10");
    platform::SaveSetting("Vedivurev", "Defaults", "ShowInCentre", "2");
    // Values set before opening must not survive it: the web page name reads back empty and slot
    // 1's position mode reads as 0.
    Doc().strWebPageFileName = "left.htm";
    Doc().Dials[1].lngShortDescriptionPositionMode = 3;
    ASSERT_TRUE(OpenData(Doc(), DshDataFile("versions/v1.dsh")));
    const DashboardDocument& d = Doc();
    // Both dials of the version 1 file get the same reader defaults for every field that version
    // lacks.
    for (Integer i : {0, 1}) {
        const DialRecord& dial = d.Dials[i];
        EXPECT_EQ(dial.lngLeftDownRightUpGoodBad, 1);
        EXPECT_EQ(dial.intNumberOfSymbols, 10);
        EXPECT_EQ(dial.blnUCLToBeChecked, -1);
        EXPECT_EQ(dial.blnLCLToBeChecked, -1);
        EXPECT_EQ(dial.lngShortDescriptionPositionMode, 0);  // that of the slot below
        EXPECT_EQ(dial.sngShortDescriptionXRelative, 0);
        EXPECT_EQ(dial.blnShowShortDescriptionArrow, -1);
        EXPECT_EQ(dial.blnShrink, 0);
        EXPECT_EQ(dial.intGType, 0);
        EXPECT_EQ(dial.vTargets, Targets({""}));
        EXPECT_EQ(dial.blnManualLimits, 0);
        EXPECT_EQ(dial.strLabelForValue, "");
        EXPECT_EQ(dial.lngForceNonSigSignificance, 10);
        EXPECT_EQ(dial.blnForceReverse, 0);
    }
    // The shown texts are made from the numbers in the dial's decimals.
    EXPECT_EQ(d.Dials[0].strUCLText, "0.50");
    EXPECT_EQ(d.Dials[0].strLCLText, "-0.50");
    // 1e10 with two decimals is written out in full, with no exponent or digit grouping.
    EXPECT_EQ(d.Dials[0].strVText, "10000000000.00");
    EXPECT_EQ(d.Dials[1].strUCLText, "13");
    // The second dial's texts carry no decimals, so its lower limit of 1.5e-5 shows as "0".
    EXPECT_EQ(d.Dials[1].strLCLText, "0");
    EXPECT_EQ(d.Dials[1].strVText, "-7");
    EXPECT_EQ(d.lngDialTextColour, 0);
    EXPECT_EQ(d.dialNamesFont, (FontRecord{"Arial", -1, 0, 12, 0, 0}));
    EXPECT_EQ(d.ShowInCentre, 2);
    EXPECT_EQ(d.strWebPageFileName, "");
    EXPECT_EQ(d.centralHyperlink, CentralHyperlink{});
    EXPECT_EQ(d.blnComparatorInWeb, 0);
    EXPECT_EQ(d.Pareto.intCategoryCount, 0);
    EXPECT_EQ(d.Pareto.blnBarsAreCharts, -1);
    EXPECT_EQ(d.blnDialNamesAutoFit, -1);
    EXPECT_EQ(d.blnIgnoreLineBreaks, 0);
}

TEST_F(DashboardFileTest, ShownTextsMadeFromNumbersUseTheUsersDecimalSign) {
    // The scoped locale makes the comma the decimal sign until the test ends, and texts made from
    // numbers follow it.
    const platform::ScopedLocale comma(platform::CommaLocale());
    ASSERT_TRUE(OpenData(Doc(), DshDataFile("versions/v1.dsh")));
    EXPECT_EQ(Doc().Dials[0].strUCLText, "0,50");
}

// The same file converted to LF endings must read to the same document; passing the path already
// read keeps strFilePath equal for the comparison.
TEST_F(DashboardFileTest, LineFeedLineEndsReadLikeCarriageReturnLineFeed) {
    ASSERT_TRUE(OpenData(Doc(), DshDataFile("versions/v1_4.dsh")));
    DashboardDocument crlf = Doc();
    const std::string lf =
        platform::Replace(FileBytes(DshDataFile("versions/v1_4.dsh")), "\r\n", "\n");
    ASSERT_TRUE(OpenDataBytes(Doc(), crlf.strFilePath, lf));
    EXPECT_TRUE(Doc() == crlf);
}

// --- Files beyond the tables ------------------------------------------------

// A 1.6 file with the given groups, each holding `dialsPerGroup` dials whose
// file names tell group and dial apart, and a dial text colour of 4242.
std::string FileWithGroups(int groups, int dialsPerGroup) {
    // Each group block holds its name, colour 255 and dial count, and each dial block closes with
    // {ENDOFDIAL}. The keyword section after all the groups shows whether reading resumes
    // correctly after skipped blocks.
    std::string text =
        "Vedivurev program, save version 1.6\r\n dialtextcolour \r\n0,0\r\nT\r\n0\r\n";
    text += "\"Arial\",-1,0,18,0,-1\r\nC\r\n0\r\n\"Arial\",0,0,16,0,0\r\n";
    text += std::to_string(groups) + "\r\n\"Arial\",-1,0,16,0,0\r\n\"Arial\",-1,0,8,0,0\r\n";
    for (int g = 0; g < groups; ++g) {
        text += "G" + std::to_string(g) + "\r\n255\r\n" + std::to_string(dialsPerGroup) + "\r\n";
        for (int j = 0; j < dialsPerGroup; ++j) {
            text += "g" + std::to_string(g) + "d" + std::to_string(j) + ".kvf\r\n-1,0\r\n";
            text += "\"\",\"n\",2\r\n1,0,.5,0\r\n10,10,10,10,10,10,10,10\r\n{ENDOFDIAL}\r\n";
        }
    }
    return text + " dialtextcolour \r\n4242\r\n";
}

// 23 groups of 2 dials: groups 0 to 20 (21 groups, 42 dials) are kept, and groups 21 and 22 are
// skipped with their dials. The keyword after them is still read.
TEST_F(DashboardFileTest, GroupsBeyondTwentyOneAreSkippedWholeWithOneWarning) {
    ASSERT_TRUE(OpenDataBytes(Doc(), "/many.dsh", FileWithGroups(23, 2)));
    EXPECT_EQ(Doc().intHighestGroup, 20);
    EXPECT_EQ(Doc().ObjectiveGroups[20].strName, "G20");
    EXPECT_EQ(Doc().CountDialsInUse(), 42);
    EXPECT_EQ(Doc().Dials[41].strFileName, "g20d1.kvf");
    EXPECT_EQ(Doc().lngDialTextColour, 4242);  // read where it stands
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].prompt,
              "Unable to create enough objectives (opendata).\r\n"
              "NOTE: the program will probably not function properly.\r\n"
              "Save your work in a new file and then contact Valde Devado.");
    EXPECT_EQ(Messages()[0].buttons, 16);
}

// 2 groups of 152 make 304 dials. Group 0 fills slots 0 to 151 and group 1 fills slots 152 to 300
// with its dials 0 to 148. So slot 300 holds g1d148 and the last three dials are skipped.
TEST_F(DashboardFileTest, DialsBeyondThreeHundredAndOneAreSkippedWholeWithOneWarning) {
    ASSERT_TRUE(OpenDataBytes(Doc(), "/many.dsh", FileWithGroups(2, 152)));
    EXPECT_EQ(Doc().CountDialsInUse(), 301);
    EXPECT_EQ(Doc().Dials[300].strFileName, "g1d148.kvf");
    EXPECT_EQ(Doc().lngDialTextColour, 4242);
    EXPECT_THAT(MessageTexts(), ElementsAre(StartsWith("Unable to create more dials.\r\n")));
}

// --- Saving ---------------------------------------------------------------------

TEST_F(DashboardFileTest, SavingUnderAnotherFolderReExpressesRelativeLinks) {
    fs::create_directories(RootFolder() / "Old");
    fs::create_directories(RootFolder() / "New");
    Doc().strFilePath = TestPath("Old/a.dsh");
    // A dial under the document's folder is stored relative to it, as the check below shows.
    Doc().AddDial(TestPath("Old/Charts/a.kvf"), 0);
    Doc().AddDial("D:\\Data\\b.kvf", 1);  // another root: stays as it is
    Doc().centralHyperlink = {"web\\aims.htm", "Aims", 0};
    ASSERT_EQ(Doc().Dials[0].strFileName, "Charts\\a.kvf");

    // Saving to New with Old as the old path rewrites the relative name from Old's view to New's:
    // "Charts\\a.kvf" becomes "..\\Old\\Charts\\a.kvf", both in the file and in the document. The
    // path on the other root is untouched.
    const std::string bytes = SaveAs("New/b.dsh", TestPath("Old/a.dsh"));
    EXPECT_THAT(bytes, HasSubstr("\r\n..\\Old\\Charts\\a.kvf\r\n"));
    EXPECT_THAT(bytes, HasSubstr("\r\nD:\\Data\\b.kvf\r\n"));
    EXPECT_THAT(bytes, HasSubstr(" hyperlinkcentral \r\n..\\Old\\web\\aims.htm\r\nAims\r\n0\r\n"));
    EXPECT_EQ(Doc().Dials[0].strFileName, "..\\Old\\Charts\\a.kvf");
    EXPECT_EQ(Doc().centralHyperlink.strTarget, "..\\Old\\web\\aims.htm");
}

// An absolute link target is written and kept unchanged even when an old path is given.
TEST_F(DashboardFileTest, AnAbsoluteLinkIsNotReExpressed) {
    Doc().strFilePath = TestPath("Old/a.dsh");
    Doc().centralHyperlink = {"/srv/web/aims.htm", "Aims", -1};
    const std::string bytes = SaveAs("b.dsh", TestPath("Old/a.dsh"));
    EXPECT_THAT(bytes, HasSubstr(" hyperlinkcentral \r\n/srv/web/aims.htm\r\n"));
    EXPECT_EQ(Doc().centralHyperlink.strTarget, "/srv/web/aims.htm");
}

// Saving into a missing folder fails: SaveData returns false and one error message is recorded.
// The document, including its relative dial name and modified flag, stays as it was.
TEST_F(DashboardFileTest, AFailedSaveReportsAndChangesNothing) {
    Doc().strFilePath = TestPath("Old/a.dsh");
    Doc().AddDial(TestPath("Old/Charts/a.kvf"), 0);
    Doc().blnModified = -1;
    const DashboardDocument before = Doc();
    Doc().strFilePath = TestPath("missing folder/b.dsh");
    EXPECT_FALSE(SaveData(Doc(), TestPath("Old/a.dsh")));
    // The test changed the path itself, so it is put back before comparing.
    Doc().strFilePath = before.strFilePath;
    EXPECT_TRUE(Doc() == before);  // nothing re-expressed, still modified
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0].prompt, StartsWith("Error: 75\r\nCannot write the file"));
    EXPECT_EQ(Messages()[0].buttons, 48);
}

TEST_F(DashboardFileTest, AFailedSaveLeavesTheOldFileWhole) {
    // A hundred dials give the file enough content that the size limit below stops the write
    // before it finishes.
    for (int i = 0; i < 100; ++i) Doc().AddDial("chart.kvf", 0);
    Doc().strFilePath = TestPath("a.dsh");
    testing::WriteBytes(TestPath("a.dsh"), "the user's work");
    {
        // The limit holds only within this block.
        const test_support::FileSizeLimit limit(4096);
        EXPECT_FALSE(SaveData(Doc(), ""));
    }
    // The old file must keep its bytes even though the new content could not be written in full.
    EXPECT_EQ(FileBytes(TestPath("a.dsh")), "the user's work");
    EXPECT_THAT(MessageTexts(), ElementsAre(StartsWith("Error: 75\r\n")));
}

// A save over an existing file keeps its permission bits, here owner read-write and group read.
TEST_F(DashboardFileTest, SavingKeepsTheFilesPermissions) {
    testing::WriteBytes(TestPath("a.dsh"), "old");
    fs::permissions(TestPath("a.dsh"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    SaveAs("a.dsh");
    EXPECT_EQ(fs::status(TestPath("a.dsh")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Quotes in a font name are written as apostrophes. On reading, a nonzero number such as 5 and
// #TRUE# both become the flag -1.
TEST_F(DashboardFileTest, FontRecordsTravelAsOneListLine) {
    platform::ItemWriter writer;
    WriteFontRecord(writer, FontRecord{"Arial \"Narrow\"", -1, 0, 18, 0, -1});
    EXPECT_EQ(writer.Bytes(), "\"Arial 'Narrow'\",-1,0,18,0,-1\r\n");
    platform::ItemReader reader("\"Arial\",5,0,9.75,#TRUE#,0\r\n");
    FontRecord font;
    ReadFontRecord(reader, font);
    EXPECT_EQ(font, (FontRecord{"Arial", -1, 0, 9.75f, -1, 0}));
}

}  // namespace
}  // namespace dashboard
