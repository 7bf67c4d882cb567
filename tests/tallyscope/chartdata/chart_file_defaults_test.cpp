// What a chart file without a section gets: the section's default, applied
// after every present section is read, and the conversions of older sections
// (old reference lines, old capability limits, old linear trends) into the
// newer ones, with the one-time notices some of them show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_file_test_support.h"
#include "platform/stores/settings.h"

namespace tallyscope::chart_tests {
namespace {

class DefaultsTest : public ChartFileTest {
  protected:
    // Reads from the settings store and returns "unset" when nothing was saved. This lets a test
    // tell a key the read saved from one never written.
    static std::string Setting(const char* section, const char* key) {
        return platform::GetSetting("Kelvane", section, key, "unset");
    }
};

// The notice texts are compared whole, so they must match the reader's text character for
// character.
const char kNewTrendNotice[] =
    "Linear Trend/Subgroup Trend replaced by the ability to set each split as a trend. See the "
    "new Chart Type screen for general use.";
const char kRoundingNotice[] =
    "As the average and control limits are rounded to whole numbers, Kelvane can now show the "
    "control limits at the rounded values, when these are rounded AWAY FROM THE AVERAGE. This "
    "will be done automatically for you.\r\nIf this is not required then from the Maximised "
    "screen in Kelvane, click on the Control Limits menu and deselect the Align option.";
const char kWavyNotice[] =
    "For p and u charts the control limits are now calculated for every point. To chage the "
    "defaults from the Maximised screen in Kelvane click on the Control Limits menu and select "
    "defaults.";

// Settings saved before the read feed the defaults that come from settings rather than the file.
// For example, ShowStats 3 gives intShowStats 3, WavyOnlyWhenNeeded -1 gives blnWavyOnlyWhenNeeded
// kTrue, and DefaultIgnoreLCL0 0 gives blnIgnoreLCL0 0.
TEST_F(DefaultsTest, AnEmptyKeywordLineGivesEveryDefault) {
    platform::SaveSetting("Kelvane", "Graphs", "ShowUclLclTestState", "1");
    platform::SaveSetting("Kelvane", "Graphs", "ShowStats", "3");
    platform::SaveSetting("Kelvane", "Graphs", "WavypuChart", "0");
    platform::SaveSetting("Kelvane", "Graphs", "WavyOnlyWhenNeeded", "-1");
    platform::SaveSetting("Kelvane", "StartUp", "DefaultIgnoreLCL0", "0");
    // An empty keyword line means no optional section is present, so every field checked below
    // holds its default.
    ReadText(SmallChart108(""));
    ASSERT_EQ(C().lngChartError, 0);
    const WorkingChart& c = C();
    EXPECT_EQ(c.XV, 0);
    EXPECT_EQ(c.DecPl(1), 1);
    EXPECT_EQ(c.DecPl(2), -1);
    EXPECT_EQ(c.DecPl(4), 1);
    EXPECT_EQ(c.Symb, std::string(1, '\x83'));
    EXPECT_EQ(c.Symbol(2), -1);
    EXPECT_EQ(c.SymbTran, kTrue);
    EXPECT_EQ(c.TitleFName, "arial");
    EXPECT_EQ(c.HAxlFSize, 10);
    EXPECT_EQ(c.ZeroLine, kTrue);
    EXPECT_EQ(c.Llim(1), 0);
    EXPECT_EQ(c.Ulim(1), 10);  // an individuals chart's moving ranges
    EXPECT_EQ(c.Title(1), "");
    EXPECT_EQ(c.intPartitions, 1);
    EXPECT_EQ(c.blnPartition3, kTrue);
    EXPECT_EQ(c.NumGraphText, 0);
    EXPECT_EQ(c.ParetoNumber, 0);
    // Two zero bytes, then 98 blanks: 100 bytes in all.
    EXPECT_EQ(c.Omissions, std::string(2, '\0') + std::string(98, ' '));
    EXPECT_EQ(c.dteCreated, 0);
    EXPECT_EQ(c.ImportDescription, "Title");
    EXPECT_EQ(c.blnLogNos, 0);
    EXPECT_EQ(c.PointColour(0), -1);
    EXPECT_EQ(c.ReferenceFName, "arial");
    EXPECT_EQ(c.ReferenceFSize, 8.25f);
    EXPECT_EQ(c.TolCol, 0x800080);
    EXPECT_EQ(c.blnTolUseRefFont, kTrue);
    EXPECT_EQ(c.NewXV(0), 0);
    EXPECT_EQ(c.ExDataFileType, 0);
    EXPECT_EQ(c.AlignLabels, -1);
    EXPECT_EQ(c.AutoTextDirection, kTrue);
    EXPECT_EQ(c.intShowUclLclTestState, 1);
    EXPECT_EQ(c.strDLLInfoString(1), "");
    EXPECT_EQ(c.blnIgnoreLCL0, 0);
    EXPECT_EQ(c.blnIgnoreUCL100, kTrue);
    EXPECT_EQ(c.blnTrend(1), 0);
    EXPECT_EQ(c.intShowStats, 3);
    EXPECT_EQ(c.blnAlignUclLclToDP, 0);
    EXPECT_EQ(c.blnULimAuto(0), 0);  // the fixed part's automatic-scale flag was 0
    EXPECT_EQ(c.blnWavypuChart, 0);
    EXPECT_EQ(c.blnWavyOnlyWhenNeeded, kTrue);
    EXPECT_EQ(c.intNumberTolerancePairs1Based, 0);
    EXPECT_EQ(c.intNumberSegments1Based(1), 0);
    EXPECT_EQ(c.blnUclMaxSet, 0);
    EXPECT_EQ(c.ExDatablnUpdateFROM1stInExternalData, 0);
    EXPECT_EQ(c.ExDatalngUpdateOptions, 0);
    EXPECT_EQ(c.strUserHyperlink, "");
    EXPECT_EQ(c.lngShiftedAlongTotal, 0);
    EXPECT_EQ(c.lngDrillDown, 0);
    // Numbered labels a, b, c: the first label and a step of 0.
    EXPECT_EQ(c.HAxlD(1), "a");
    EXPECT_EQ(c.HAxlD(2), " 0");
    // Defaults alone raise no notice and no warning.
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(DefaultsTest, ProportionChartDefaults) {
    ReadCorpus("v106t_proportion.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().DecPl(1), 3);
    // The fixed values read from the file are checked alongside the plotted ones, with GV
    // following the flags in PGVI.
    EXPECT_EQ(C().RDataI(3), 1);  // the flags of the values
    EXPECT_EQ(C().PGVI(0), -1);
    EXPECT_EQ(C().PGVI(3), 1);
    EXPECT_FLOAT_EQ(C().GV(0), 0.08f);
    EXPECT_EQ(C().GV(3), 0);  // no sample: plotted at 0, and the read goes on
    EXPECT_FLOAT_EQ(C().GV(5), 0.15f);
}

// --- Conversions of older sections -------------------------------------------

TEST_F(DefaultsTest, OldCapabilityLimitsBecomeTolerancePairOne) {
    // An old file with only the old capability section: the checks below show both the new
    // tolerance pair and the reference line made from it.
    ReadCorpus("v108_count_capability.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    const WorkingChart& c = C();
    EXPECT_EQ(c.intNumberTolerancePairs1Based, 1);
    EXPECT_EQ(c.blnUppTolSet(1), kTrue);
    EXPECT_EQ(c.sngUppTol(1), 5);
    EXPECT_EQ(c.blnLowTolSet(1), kTrue);
    EXPECT_EQ(c.sngLowTol(1), 1);
    EXPECT_EQ(c.lngUppTolColour(1), 0x800080);
    EXPECT_EQ(c.lngLowTolColour(1), 0x800080);
    EXPECT_EQ(c.intTolUntilHaxL(1), -1);
    EXPECT_EQ(c.UseRealSDCapab, kTrue);  // " realsdcapab "
    EXPECT_EQ(c.blnTargetWithin, 0);     // the conversion clears it
    EXPECT_EQ(c.blnZFactor, kTrue);
    EXPECT_EQ(c.blnLocked, kTrue);
    EXPECT_EQ(c.blnScaleReversed, kTrue);
    // A count chart keeps old line 1 at the upper limit as a reference line.
    EXPECT_EQ(c.intNumberSegments1Based(1), 1);
    EXPECT_EQ(c.sngRefLineValueAtStartOfSegment(1, 1), 5);
    EXPECT_EQ(c.ZeroLine, kTrue);  // " newreflines " absent
}

// Equal limits of 3,3 set only the lower tolerance. realsdcapab is absent from the keyword line,
// so UseRealSDCapab stays 0.
TEST_F(DefaultsTest, EqualCapabilityLimitsSetOnlyTheLowerTolerance) {
    ReadText(SmallChart108(" capability ", Lines({"3,3"})));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().blnUppTolSet(1), 0);
    EXPECT_EQ(C().blnLowTolSet(1), kTrue);
    EXPECT_EQ(C().sngLowTol(1), 3);
    EXPECT_EQ(C().UseRealSDCapab, 0);
}

// An old individuals chart drew its capability limits as reference lines too.
TEST_F(DefaultsTest, IndividualsChartDropsReferenceLinesAtTheCapabilityLimits) {
    // Contrast with the count chart above: on an individuals chart, the old lines at the
    // capability limits are not kept, so graph 2 gets no segment.
    ReadText(SmallChart108(" service capability ", Lines({"0,5,0,-1,-1,0,0", "5,1"})));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().intNumberTolerancePairs1Based, 1);
    EXPECT_EQ(C().sngUppTol(1), 5);
    EXPECT_EQ(C().sngLowTol(1), 1);
    EXPECT_EQ(C().intNumberSegments1Based(2), 0);
}

TEST_F(DefaultsTest, ReferenceLinesOnAnotherGraphOrValueStay) {
    // Differs from the case above only in the old line items, which put one line at value 4 and
    // one on graph 1. Lines that are not at a limit on that graph are kept.
    ReadText(SmallChart108(" service capability ", Lines({"4,5,-1,-1,-1,0,1", "5,1"})));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().intNumberSegments1Based(1), 1);  // value 4, no limit
    EXPECT_EQ(C().intNumberSegments1Based(2), 1);  // on graph 1
}

// Without " reftolcol " old lines 2 to 4 take the colour of line 1.
TEST_F(DefaultsTest, OldReferenceLinesTakeTheColourOfLineOne) {
    ReadCorpus("v108_count_capability.kvf");
    EXPECT_EQ(C().lngRefLineColour(1, 1), 0);  // no " colsfonts ": line 1's colour is 0
    ReadText(SmallChart108(
        " colsfonts service ",
        Lines({"0,0,0,0,0,0", "0,0,0,0,0,0", "0,77,0,0", "0,0", "\"A\",1,0,0,0,0",
               "\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0",
               "\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0", "1,2,-1,-1,-1,0,0"})));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().lngRefLineColour(1, 1), 77);
    EXPECT_EQ(C().lngRefLineColour(2, 1), 77);
}

// The chart's default colours and fonts do not undo the reference font and
// colours that a later section read.
TEST_F(DefaultsTest, DefaultColoursLeaveTheReferenceSections) {
    // reftolcol and newreflines are read, but colsfonts is absent. The defaults applied afterwards
    // set the title font to arial and leave the reference font, the tolerance colour and the line
    // colour that the sections read.
    ReadText(SmallChart108(
        " reftolcol newreflines ",
        Lines({"x", "\"Courier\"", "9,-1,0,0,0", "1,2,3,4", "0,0,0", "", "", "", "", "x",
               "0,0,\"\",1", "-1,5,5,255,-1", "0,0,\"\",0", "0,0,\"\",0", "0,0,\"\",0", "-1"})));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().ReferenceFName, "Courier");
    EXPECT_EQ(C().TolCol, 4);
    EXPECT_EQ(C().lngRefLineColour(1, 1), 255);
    EXPECT_EQ(C().TitleFName, "arial");
}

TEST_F(DefaultsTest, GridColourOfTheOldPaletteBecomesBlack) {
    // 12632256 is 0xC0C0C0. Without newgridcoldefault this grid colour becomes 0, while the reader
    // test keeps it when that keyword is present.
    const std::string colours =
        Lines({"0,0,0,0,0,0", "0,0,0,0,0,0", "12632256,0,0,0", "0,0"}) +
        Lines({"\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0",
               "\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0"});
    ReadText(SmallChart108(" colsfonts ", colours));
    EXPECT_EQ(C().GridCol, 0);
    std::string other = colours;
    // 8 is the length of "12632256", so only that number changes, to one more than the replaced
    // colour.
    other.replace(other.find("12632256"), 8, "12632257");
    ReadText(SmallChart108(" colsfonts ", other));
    EXPECT_EQ(C().GridCol, 12632257);
}

// --- Trends and the one-time notices -----------------------------------------

TEST_F(DefaultsTest, OldLinearTrendNoticeIsShownOncePerUser) {
    // Read twice without clearing messages. The first read shows the notice and saves
    // ToldAboutNewTrend; the second finds it saved, so exactly one notice is left. Both reads
    // still turn the old trend into trend splits.
    ReadCorpus("v108_lineartrend.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().CType, chart_type::kIndividuals);
    EXPECT_EQ(C().blnTrend(1), kTrue);
    EXPECT_EQ(C().blnTrend(2), kTrue);
    EXPECT_EQ(Setting("StartUp", "AllowTrend"), "-1");
    EXPECT_EQ(Setting("StartUp", "ToldAboutNewTrend"), "-1");
    ReadCorpus("v108_lineartrend.kvf");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNewTrendNotice});
    EXPECT_EQ(Messages().Messages()[0].buttons, 64);
}

TEST_F(DefaultsTest, SubgroupTrendBecomesTrendSplits) {
    // The subgroup trend becomes trend split 1 and SubGpLinearTrend is cleared. The same notice as
    // the linear trend is shown.
    ReadCorpus("v108_subgroup.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().CType, chart_type::kSubgroup);
    EXPECT_EQ(C().blnTrend(1), kTrue);
    EXPECT_EQ(C().SubGpLinearTrend, 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNewTrendNotice});
}

TEST_F(DefaultsTest, NoticeAlreadyToldIsNotShown) {
    // With the notice already recorded, the read shows nothing but still converts the trend.
    platform::SaveSetting("Kelvane", "StartUp", "ToldAboutNewTrend", "-1");
    ReadCorpus("v108_lineartrend.kvf");
    EXPECT_TRUE(Messages().Messages().empty());
    EXPECT_EQ(C().blnTrend(1), kTrue);
}

TEST_F(DefaultsTest, WholeNumberLimitsAreAlignedOnceTold) {
    // A dp line starting with 0 turns on alignment at each read. The rounding notice shows only on
    // the first read, which saves ToldAboutRoundingWhenDecPl0.
    ReadText(SmallChart108(" dp ", Lines({"0,1,1,1"})));
    EXPECT_EQ(C().blnAlignUclLclToDP, kTrue);
    ReadText(SmallChart108(" dp ", Lines({"0,1,1,1"})));
    EXPECT_EQ(C().blnAlignUclLclToDP, kTrue);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kRoundingNotice});
    EXPECT_EQ(Setting("StartUp", "ToldAboutRoundingWhenDecPl0"), "-1");
}

TEST_F(DefaultsTest, WavyLimitsNoticeForProportionAndRateChartsOnly) {
    // If an np or count chart had shown the wavy notice, it would have saved it as told, and the
    // proportion read below would show nothing. So one notice after the clear shows the earlier
    // reads left it untold.
    ReadCorpus("v108_np.kvf");
    ReadCorpus("v105_count.kvf");
    Messages().Clear();
    ReadCorpus("v106t_proportion.kvf");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kWavyNotice});
    EXPECT_EQ(C().blnWavypuChart, kTrue);  // the setting's default
    ReadCorpus("v106t_proportion.kvf");
    // The second proportion read adds no notice, so the count stays at 1.
    EXPECT_EQ(MessageTexts().size(), 1u);
}

TEST_F(DefaultsTest, AutomaticScalesOfAVersion107File) {
    ReadCorpus("v107_subgroup.kvf");
    // A version 1.07 file gets automatic upper and lower scales on both graphs, 0 and 1.
    for (Long g = 0; g <= 1; ++g) {
        EXPECT_EQ(C().blnULimAuto(g), kTrue);
        EXPECT_EQ(C().blnLLimAuto(g), kTrue);
    }
}

TEST_F(DefaultsTest, MoreThanThirtyAddOnStringsWarnAndReadOn) {
    // An x line, a count of 32, then 32 strings: two more than the 30 the chart holds. The first
    // 30 are kept, one warning is shown, and drilldown1 after them still reads its 7.
    std::string lines = "x\r\n32\r\n";
    for (int k = 1; k <= 32; ++k) lines += "info " + std::to_string(k) + "\r\n";
    ReadText(SmallChart108(" strDLLInfoString drilldown1 ", lines + Lines({"x", "a", "b", "7"})));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().strDLLInfoString(30), "info 30");
    EXPECT_EQ(C().lngDrillDown, 7);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Unable to read in all strDLLInfoString"});
    EXPECT_EQ(Messages().Messages()[0].buttons, 48);
}

}  // namespace
}  // namespace tallyscope::chart_tests
