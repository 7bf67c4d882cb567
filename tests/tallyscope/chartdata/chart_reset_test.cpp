// The reset of the working chart: the new chart's values, the display
// defaults from the settings, and every field the reset leaves alone.
#include "tallyscope/chartdata/chart_reset.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "chart_test_fixture.h"
#include "platform/stores/settings.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/chartdata/symbols.h"

namespace tallyscope::chart_tests {
namespace {

// Adds nothing to ChartTest; it only groups the reset tests under one suite name.
class ChartResetTest : public ChartTest {};

// One named check of the new-chart state; the name is printed when the check fails, so the list
// reads as a table of what a reset must give.
struct Expectation {
    std::string what;
    std::function<bool(const WorkingChart&)> holds;
};

// True when every element equals value; an array with no elements counts as all equal.
template <typename T>
bool AllElements(const CheckedArray<T>& array, const T& value) {
    for (const T& element : array) {
        if (element != value) return false;
    }
    return true;
}

bool NumberedLabels(const WorkingChart& c) {
    // Labels 0 to 24 must read "1" to "25" with no padding, which std::to_string gives exactly.
    for (Long i = 0; i <= 24; ++i) {
        if (c.HAxL(i) != std::to_string(i + 1)) return false;
    }
    return true;
}

bool NoOwnSymbolsOrColours(const WorkingChart& c) {
    // Each of the 25 points must hold -1 as its symbol and colour, and no comment text.
    for (Long i = 0; i <= 24; ++i) {
        if (c.Symbol(i) != -1 || c.PointColour(i) != -1 || !c.Comments(i).empty()) return false;
    }
    return true;
}

// The state of a new chart, as the charting program defines it.
std::vector<Expectation> NewChartState() {
    // Each entry is checked on its own, so a failure names only the group of fields that broke.
    return {
        {"25 points", [](auto& c) { return c.TNVal == 24 && c.GVMax == 24 && c.NSam == 0; }},
        {"individuals chart", [](auto& c) { return c.CType == -1 && c.ParetoNumber == 0; }},
        {"one split over all points",
         [](auto& c) {
             // Split(1) of 25 is one past the last point 24, so the one split covers every point.
             // The remaining terms check that split 1 has no trend, gradient or bar.
             return c.SplitP == 1 && c.Split(0) == 0 && c.Split(1) == 25 && c.SplitRun(0) == 0 &&
                    c.SplitNone(0) == 0 && c.NewXV(0) == 0 && c.blnTrend(1) == 0 &&
                    c.LTGrad(1) == 0 && c.hBar(1) == 0 && c.XV == 0 && c.ManualLim == 0;
         }},
        {"labels 1 to 25", NumberedLabels},
        {"next label definition numbered from 1",
         [](auto& c) {
             // Start and step are both "1" here, without the leading blank the 1.03 reader writes.
             // Omissions is 100 zero bytes, an empty list.
             return c.HAxLT == 0 && c.HAxlD(1) == "1" && c.HAxlD(2) == "1" && c.HAxlD(3).empty() &&
                    c.HAxlD(10).empty() && c.Omissions == std::string(100, '\0');
         }},
        {"no point takes part", [](auto& c) { return AllElements(c.XDataI, Integer{0}); }},
        {"no value", [](auto& c) { return AllElements(c.XData, Single{0}); }},
        {"no symbol or colour of its own", NoOwnSymbolsOrColours},
        {"array bounds for 25 points",
         [](auto& c) {
             // Upper bounds are inclusive. XData runs 0 to 24 (25 points), HAxL one further to 25,
             // RData to 51, and PointStatsUcl is two-dimensional with upper bounds 1 and 25.
             return c.XData.UBound() == 24 && c.HAxL.UBound() == 25 && c.RData.UBound() == 51 &&
                    c.Comments.UBound() == 24 && c.PointStatsUcl.UBound(1) == 1 &&
                    c.PointStatsUcl.UBound(2) == 25;
         }},
        {"point statistics emptied",
         [](auto& c) { return AllElements(c.PointStatsUcl, Single{0}); }},
        {"symbol pattern of code 131",
         [](auto& c) { return c.Symb == "\x83" && c.SymbTran == -1; }},
        {"decimal places",
         [](auto& c) {
             return c.DecPl(1) == 1 && c.DecPl(2) == -1 && c.DecPl(3) == 1 && c.DecPl(4) == 1;
         }},
        {"empty titles",
         [](auto& c) {
             return c.Title(0).empty() && c.Title(1).empty() && c.VAxis(0).empty() &&
                    c.VAxis(1).empty() && c.HAxis.empty();
         }},
        {"axis ends chosen automatically",
         [](auto& c) {
             return c.blnULimAuto(0) == -1 && c.blnULimAuto(1) == -1 && c.blnLLimAuto(0) == -1 &&
                    c.blnLLimAuto(1) == -1 && c.Maxx(0) == 0 && c.Minx(1) == 0;
         }},
        {"state flags",
         [](auto& c) {
             return c.lngChartError == 0 && c.blnDataChanged == 0 && c.blnEnoughPoints == 0 &&
                    c.intIncludedPoints == 0 && c.blnLocked == 0 && c.intGraph == 0 &&
                    c.ScatsWai == -1 && c.intPreviousWai == -1;
         }},
        {"display defaults without settings",
         [](auto& c) {
             // These are the values when no setting is stored; the settings test below shows that
             // a stored setting changes each of them.
             return c.intShowUclLclTestState == 2 && c.blnIgnoreLCL0 == -1 &&
                    c.blnIgnoreUCL100 == -1 && c.intShowStats == 0 && c.blnWavypuChart == -1 &&
                    c.blnWavyOnlyWhenNeeded == 0 && c.blnAlignUclLclToDP == 0;
         }},
        {"partitions",
         [](auto& c) {
             return c.intPartitions == 1 && c.blnPartition2 == -1 && c.blnPartition3 == -1;
         }},
        {"counts of texts, tolerances and reference lines cleared",
         [](auto& c) {
             return c.NumGraphText == 0 && c.intNumberTolerancePairs1Based == 0 &&
                    AllElements(c.intNumberSegments1Based, Integer{0}) &&
                    AllElements(c.strRefLineText, std::string()) && c.ZeroLine == -1;
         }},
        {"reference and tolerance font switches",
         [](auto& c) {
             return c.blnRefLinesUseRefFont == -1 && c.blnTolUseRefFont == -1 &&
                    c.blnRefTolColFlag3 == -1;
         }},
        {"label and text options",
         [](auto& c) {
             return c.AddDataToLabels == 0 && c.AlignLabels == -1 && c.AutoTextDirection == -1 &&
                    c.NextHAxLToDiagnose == 0 && c.intDotPlotLastSplitOptions == 0 &&
                    c.blnScaleReversed == 0;
         }},
        {"dates, logs and links",
         [](auto& c) {
             // dteCreated changes with every reset, so only its sign is checked here and the
             // comparison of two resets copies it over.
             return c.dteCreated > 0 && c.dteSecondDate == 0 && c.ImportDescription.empty() &&
                    c.LogNosTitle.empty() && c.blnLogNos == 0 && c.strUserHyperlink.empty() &&
                    c.intUserHyperlinkOption == 0 && c.lngDrillDown == 0 &&
                    c.strDefaultPictureFromAddOn.empty() && c.lngShiftedAlong == 0;
         }},
        {"add-on texts",
         [](auto& c) {
             return AllElements(c.strDLLInfoString, std::string()) &&
                    AllElements(c.strpuColDescription, std::string());
         }},
        {"caps and capability off",
         [](auto& c) {
             return c.blnUclMaxSet == 0 && c.blnLclMinSet == 0 && c.UseRealSDCapab == 0 &&
                    c.blnZFactor == 0 && c.blnTargetWithin == 0 && c.SubGpSd == 0 &&
                    c.SubGpLinearTrend == 0;
         }},
        {"colours",
         [](auto& c) {
             // The same colours are restored by SetDefaultColoursAndFonts, as the last test shows
             // for TitleCol.
             return c.TitleCol == 0xFF0000 && c.VAxisCol == 0xFF0000 && c.HAxisCol == 0xFF0000 &&
                    c.LAxisCol == 0 && c.LineCol == 0 && c.UclCol == 0x008000 &&
                    c.LclCol == 0x008000 && c.MxCol == 0x800000 && c.GridCol == 0 &&
                    c.TolCol == 0x800080 && c.StatsCol == 0 && c.GTextCol == 0 &&
                    c.lngRefLineColour(1, 1) == 0x000080 && c.StatsUseCol == 0 && c.TitleBox == -1;
         }},
        {"fonts",
         [](auto& c) {
             // TitleFSize 18 is also the size the last test sees restored after setting it to 3.
             return c.TitleFName == "arial" && c.TitleFSize == 18 && c.TitleFBold == -1 &&
                    c.TitleFItalic == 0 && c.VAxisFSize == 12 && c.LAxisFSize == 12 &&
                    c.HAxisFSize == 12 && c.HAxLFName == "arial" && c.HAxlFSize == 10 &&
                    c.HAxlFBold == -1 && c.StatsFSize == 12 && c.GTextFSize == 11 &&
                    c.ReferenceFName == "arial" && c.ReferenceFSize == 10 &&
                    c.ReferenceFBold == 0 && c.ReferenceFUnder == 0;
         }},
        {"external data without stored defaults",
         [](auto& c) {
             return c.ExDataFileType == 0 && c.ExDataUpdateOnStartup == -1 &&
                    c.ExDataZeroIsX == 0 && c.ExDataIsPercentage == 0 &&
                    c.ExDatablnUpdateFROM1stInExternalData == -1 &&
                    c.ExDatablnUpdateINTO1stInKV == -1 && c.ExDatalngUpdateOptions == 1 &&
                    c.ExDataSortByFieldNumber == -1 && c.lngShiftedAlongTotal == 0;
         }},
    };
}

TEST_F(ChartResetTest, GivesTheStateOfANewChart) {
    // Set to 7 before the reset to show that intChartNumber is taken from ChartRecordCount, not
    // from a fixed number.
    ChartData().ChartRecordCount = 7;
    ResetWorkingChart();
    const WorkingChart& c = Chart();
    for (const Expectation& e : NewChartState()) EXPECT_TRUE(e.holds(c)) << e.what;
    EXPECT_EQ(c.intChartNumber, 7);
    EXPECT_EQ(DoAllSplitsHaveTwoPoints(), kFalse);
}

// Generated from the field table: marks every field, resets, and finds the
// marks again exactly where the table says the reset keeps the field.
TEST_F(ChartResetTest, KeepsEveryFieldTheTableMarksAsKept) {
    // A reset first, so every array has its new-chart size both when the marks are written and
    // when the second reset runs.
    ResetWorkingChart();
    ForEachWorkingChartField(
        Chart(), [](const FieldInfo& info, auto& field) { MarkField(field, SeedOf(info)); });
    ResetWorkingChart();
    ForEachWorkingChartField(Chart(), [](const FieldInfo& info, const auto& field) {
        const long seed = SeedOf(info);
        switch (info.reset) {
            case ResetKind::kKeep:
                EXPECT_TRUE(IsMarked(field, seed)) << info.name << " should be kept";
                break;
            // Step fields set only some of their elements, so neither "all marked" nor "none
            // marked" holds; the next test checks them element by element.
            case ResetKind::kStep:
                break;
            default:
                // Every other kind must leave no element holding its mark, so a single untouched
                // element of an array fails the test.
                EXPECT_TRUE(IsUnmarked(field, seed)) << info.name << " should be reset";
        }
    });
}

TEST_F(ChartResetTest, StepsSetOnlyTheElementsTheyName) {
    ResetWorkingChart();
    WorkingChart& c = Chart();
    // Each value set here lies outside what the reset writes: split 2, trend and gradient 2,
    // reference colours other than (1,1), and label 25.
    c.Split(2) = 99;
    c.LTGrad(2) = 1.5f;
    c.blnTrend(2) = -1;
    c.lngRefLineColour(1, 2) = 12345;
    c.lngRefLineColour(2, 1) = 54321;
    c.HAxL(25) = "beyond";
    ResetWorkingChart();
    EXPECT_EQ(c.Split(2), 99);
    EXPECT_EQ(c.LTGrad(2), 1.5f);
    EXPECT_EQ(c.blnTrend(2), -1);
    EXPECT_EQ(c.lngRefLineColour(1, 2), 12345);
    EXPECT_EQ(c.lngRefLineColour(2, 1), 54321);
    EXPECT_EQ(c.HAxL(25), "beyond");
}

TEST_F(ChartResetTest, DisplayDefaultsComeFromTheChartingProgramsSettings) {
    struct Case {
        const char* section;
        const char* key;
        const char* stored;
        std::function<Integer(const WorkingChart&)> field;
        Integer expected;
    };
    // The last two cases store text that is not a number and expect the same values as the
    // no-setting defaults, 0 and 2.
    const std::vector<Case> cases = {
        {"Graphs", "ShowUclLclTestState", "1", [](auto& c) { return c.intShowUclLclTestState; }, 1},
        {"Graphs", "ShowStats", "5", [](auto& c) { return c.intShowStats; }, 5},
        {"StartUp", "DefaultIgnoreLCL0", "0", [](auto& c) { return c.blnIgnoreLCL0; }, 0},
        {"StartUp", "DefaultIgnoreUCL100", "0", [](auto& c) { return c.blnIgnoreUCL100; }, 0},
        {"Graphs", "WavypuChart", "0", [](auto& c) { return c.blnWavypuChart; }, 0},
        {"Graphs", "WavyOnlyWhenNeeded", "-1", [](auto& c) { return c.blnWavyOnlyWhenNeeded; }, -1},
        // A stored text that is not a number gives the key's default.
        {"Graphs", "ShowStats", "lots", [](auto& c) { return c.intShowStats; }, 0},
        {"Graphs", "ShowUclLclTestState", "x", [](auto& c) { return c.intShowUclLclTestState; }, 2},
    };
    for (const Case& test : cases) {
        platform::SaveSetting("Kelvane", test.section, test.key, test.stored);
        ResetWorkingChart();
        // The key and stored text are printed on failure, to show which case broke.
        EXPECT_EQ(test.field(Chart()), test.expected) << test.key << " = " << test.stored;
        // Deleted after each case, so a later case that uses the same key starts with no stored
        // value.
        platform::DeleteSetting("Kelvane", test.section, test.key);
    }
}

TEST_F(ChartResetTest, ABigChartShrinksToTwentyFivePointsButKeepsItsLimits) {
    ResetWorkingChart();
    WorkingChart& c = Chart();
    // 499 as both TNVal and GVMax, once the arrays are resized, gives 500 points, so the reset
    // must shrink them back to 25.
    c.TNVal = 499;
    c.GVMax = 499;
    ResizePointArrays();
    c.XData(300) = 4;
    c.XDataI(300) = -1;
    c.Ucl(1, 0) = 12.5f;
    c.mx(1) = 10;
    ResetWorkingChart();
    EXPECT_EQ(c.XData.UBound(), 24);
    EXPECT_EQ(c.HAxL.UBound(), 25);
    EXPECT_TRUE(NumberedLabels(c));
    // The control limit and mx survive the reset, while the point arrays and labels do not.
    EXPECT_EQ(c.Ucl(1, 0), 12.5f);
    EXPECT_EQ(c.mx(1), 10);
}

TEST_F(ChartResetTest, TwoResetsDifferOnlyInCreationTime) {
    ResetWorkingChart();
    // The whole chart is copied, so operator== can compare every field once the one expected
    // difference is removed.
    WorkingChart first = Chart();
    const std::string firstUndo = UndoRedo().UndoFileName;
    ResetWorkingChart();
    // Copying the new creation time into the copy leaves no field that should differ.
    first.dteCreated = Chart().dteCreated;
    EXPECT_TRUE(first == Chart());
    EXPECT_EQ(UndoRedo().UndoFileName, firstUndo);  // the pair holding only its header is kept
}

TEST_F(ChartResetTest, DefaultColoursAndFontsTouchNothingElse) {
    ResetWorkingChart();
    WorkingChart& c = Chart();
    c.TitleCol = 1;
    c.TitleFSize = 3;
    c.CType = -3;
    // Colours and fonts go back to the new-chart values, but the chart type of -3 is left alone.
    SetDefaultColoursAndFonts();
    EXPECT_EQ(c.TitleCol, 0xFF0000);
    EXPECT_EQ(c.TitleFSize, 18);
    EXPECT_EQ(c.CType, -3);
}

}  // namespace
}  // namespace tallyscope::chart_tests
