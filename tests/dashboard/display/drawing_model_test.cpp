// Building the drawing model from the document, and the drawing information
// string.
#include "dashboard/core/settings_keys.h"
#include "dashboard/display/drawing_model.h"
#include "display_test_support.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/runtime/dates.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

// Builds into the drawing model that DisplayTest::SetUp attaches to the document, using a chosen
// font shrink factor and a fixed current time.
class DrawingModelTest : public DisplayTest {
  protected:
    gaugery::clsDashboard& Model() { return *DocumentDrawingModel(Doc()); }
    // Each call fills the same model again. The group counts in EmptyGroupsAreLeftOutUnlessAsked
    // (2, then 4 rather than 6) show that a rebuild replaces what was there.
    bool Build(Single factor = 1) {
        ModelBuildOptions options;
        options.PrintingFontShrinkSent = factor;
        // A fixed moment keeps time-dependent text reproducible.
        options.now = platform::DateSerial(2004, 3, 15) + platform::TimeSerial(14, 30, 0);
        return FillDrawingModelFromDashboard(Doc(), Model(), options);
    }
    // A dial in group g with values.
    Integer AddChartDial(Integer g, const std::string& file) {
        // LCL 1 below UCL 9, with values marked set. TargetsOnlyWhenLimitsDiffer depends on these
        // limits differing.
        const Integer i = Doc().AddDial(file, g);
        DialRecord& d = Doc().Dial(i);
        d.sngLCL = 1;
        d.sngUCL = 9;
        d.sngValueIndicator = 5;
        d.blnChartValuesSet = platform::kTrue;
        return i;
    }
    std::shared_ptr<gaugery::clsDial> ModelDial(Long group, Long dial) {
        // Group and dial are 1-based model positions, not document slots.
        return Model().BusinessObjectives()->Item(group)->Dials()->Item(dial);
    }
};

TEST_F(DrawingModelTest, DocumentFieldsReachTheModel) {
    Doc().strTitle = "Plant";
    Doc().titleFont = {"Arial", platform::kTrue, platform::kFalse, 18, platform::kFalse,
                       platform::kTrue};
    Doc().lngTitleColour = 255;
    Doc().HideValues = platform::kTrue;
    Doc().blnTiledView = platform::kTrue;
    Doc().ObjectiveGroups[0] = {"Quality", 8388608};
    const Integer i = AddChartDial(0, "Line 1.kvf");
    Doc().Dial(i).strDialName = "Line_one";
    // With the shrink factor 0.5, the title's 18-point font comes out at 9.
    ASSERT_TRUE(Build(0.5f));
    EXPECT_EQ(Model().Title(), "Plant");
    EXPECT_EQ(Model().TitleColour(), 255);
    EXPECT_EQ(Model().TitleFont().Size(), 9);
    EXPECT_TRUE(Model().TitleFont().Bold());
    EXPECT_TRUE(Model().TitleFont().Underline());
    EXPECT_TRUE(Model().HideValues());
    EXPECT_TRUE(Model().TileMode());
    // This test never set ShowBox, so true here is what the build gives by default.
    EXPECT_TRUE(Model().ShowBox());
    EXPECT_EQ(Model().BusinessObjectives()->Count(), 1);
    EXPECT_EQ(Model().BusinessObjectives()->Item(1)->Name(), "Quality");
    const auto dial = ModelDial(1, 1);
    // The tag carries the document slot as text; the hit test reads it back as the region index.
    EXPECT_EQ(dial->Tag(), std::to_string(i));
    EXPECT_EQ(dial->UCL(), 9);
    EXPECT_EQ(dial->V(), 5);
    // Each underscore in the dial name becomes a CR LF line break.
    EXPECT_EQ(dial->ShortDescription(), "Line\r\none");
}

TEST_F(DrawingModelTest, EmptyGroupsAreLeftOutUnlessAsked) {
    // Document groups 1 and 2 stay empty; only groups 0 and 3 get dials.
    Doc().intHighestGroup = 3;
    AddChartDial(0, "a.kvf");
    AddChartDial(3, "b.kvf");
    Doc().ObjectiveGroups[3].strName = "Fourth";
    ASSERT_TRUE(Build());
    ASSERT_EQ(Model().BusinessObjectives()->Count(), 2);
    // Empty groups are skipped, so document group 3 becomes the second model group.
    EXPECT_EQ(Model().BusinessObjectives()->Item(2)->Name(), "Fourth");
    // With this setting at -1, all four document groups appear, whether empty or not.
    SaveSetting(settings::kShowEmptyGroups, "-1");
    ASSERT_TRUE(Build());
    EXPECT_EQ(Model().BusinessObjectives()->Count(), 4);
}

TEST(IndicatorColours, ByGoodDirectionTable) {
    // The distinct values 1, 2 and 3 show where each colour lands. Direction -1 gives (2, 1) and
    // direction 1 gives (1, 2), reversed or not. Only direction 0 depends on reversal: (3, 2)
    // against (2, 3). An unknown direction such as 7 gives no value.
    const ShiftColours c{1, 2, 3};  // good, bad, up for both bad
    struct Row { Long direction; bool reversed; IndicatorColours expected; };
    for (const Row& row : {Row{-1, false, {2, 1}}, Row{-1, true, {2, 1}}, Row{0, false, {3, 2}},
                           Row{0, true, {2, 3}}, Row{1, false, {1, 2}}, Row{1, true, {1, 2}}}) {
        EXPECT_EQ(IndicatorColoursFor(row.direction, row.reversed, c), row.expected)
            << row.direction << row.reversed;
    }
    EXPECT_FALSE(IndicatorColoursFor(7, false, c).has_value());
}

TEST(IndicatorCodes, ReversedDialsSwapShiftCodes) {
    struct Row { Integer code; bool reversed; Integer expected; };
    // Reversal negates 2, -4 and 5 here but leaves 0, 6 and 10 alone; without reversal, 2 stays 2.
    for (const Row& row : {Row{2, true, -2}, Row{-4, true, 4}, Row{5, true, -5}, Row{0, true, 0},
                           Row{6, true, 6}, Row{10, true, 10}, Row{2, false, 2}}) {
        EXPECT_EQ(IndicatorCodeFor(row.code, row.reversed), row.expected) << row.code;
    }
}

TEST_F(DrawingModelTest, IndicatorsTakeCodesAndBlackForFive) {
    const Integer i = AddChartDial(0, "a.kvf");
    DialRecord& d = Doc().Dial(i);
    d.intNumberOfSymbols = 3;
    d.intIndicatorSymbols[0] = 2;
    d.intIndicatorSymbols[1] = 5;
    d.intIndicatorSymbols[2] = -1;
    d.blnReversed = platform::kTrue;
    ASSERT_TRUE(Build());
    const auto dial = ModelDial(1, 1);
    ASSERT_EQ(dial->IndicatorCount(), 3);
    // Each indicator's value is its symbol code passed through IndicatorCodeFor with the dial
    // reversed: 2 gives -2, 5 gives -5 and -1 gives 1.
    EXPECT_EQ(dial->Indicator(1)->Value(), -2);
    EXPECT_EQ(dial->Indicator(2)->Value(), -5);
    // Code 5 is given positive shift colour 0 instead of a colour from the table.
    EXPECT_EQ(dial->Indicator(2)->PositiveShiftColour(), 0);
    EXPECT_EQ(dial->Indicator(3)->Value(), 1);
    EXPECT_EQ(dial->Indicator(1)->PositiveShiftColour(), 65280);  // up is good
}

TEST_F(DrawingModelTest, CentralTextTable) {
    AddChartDial(0, "a.kvf");
    Doc().Dial(0).strLabelForValue = "Week_3";
    // Mode 0 splits the central text at underscores and keeps the ampersand. Mode 1 shows the day,
    // short month name and two-digit year with a 12-hour time; mode 2 shows the date alone. Mode 3
    // shows slot 0's label with its underscore untouched.
    Doc().strCentralText = "Aim &_Strategy_Now";
    const platform::Date now = platform::DateSerial(2004, 3, 15) + platform::TimeSerial(14, 30, 0);
    struct Row { Long showInCentre; std::string expected; };
    for (const Row& row : {Row{0, "Aim &\r\nStrategy\r\nNow"}, Row{1, "15-Mar-04\r\n02:30 PM"},
                           Row{2, "15-Mar-04"}, Row{3, "Week_3"}}) {
        Doc().ShowInCentre = row.showInCentre;
        EXPECT_EQ(CentralTextToShow(Doc(), now), row.expected) << row.showInCentre;
    }
}

TEST_F(DrawingModelTest, PicturesTitleAndDescriptionRules) {
    // The $PICS$ tag is cut from the title. In this build the dial named exactly Sleep gets the
    // lower and upper texts Too Little and Too Much, while the one named sleepy gets none.
    Doc().strTitle = "My life $PICS$";
    const Integer sleep = AddChartDial(0, "s.kvf");
    Doc().Dial(sleep).strDialName = "Sleep";
    const Integer other = AddChartDial(0, "t.kvf");
    Doc().Dial(other).strDialName = "sleepy";
    Doc().Dial(other).strDescriptiveDialText = "Text";
    Doc().Dial(other).strLabelForValue = "Label";
    // The .txt dial shows no description despite having descriptive text, and it is not drawn
    // inside a box.
    const Integer doc = AddChartDial(0, "notes.txt");
    Doc().Dial(doc).strDescriptiveDialText = "Hidden";
    ASSERT_TRUE(Build());
    EXPECT_EQ(Model().Title(), "My life ");
    EXPECT_EQ(ModelDial(1, 1)->strLCLText(), "Too Little");
    EXPECT_EQ(ModelDial(1, 1)->strUCLText(), "Too Much");
    EXPECT_EQ(ModelDial(1, 2)->strLCLText(), "");
    // The descriptive text and the label are joined with a spaced dash.
    EXPECT_EQ(ModelDial(1, 2)->Description(), "Text - Label");
    EXPECT_EQ(ModelDial(1, 3)->Description(), "");
    EXPECT_FALSE(ModelDial(1, 3)->blnDrawGaugeInsideBox);
}

TEST_F(DrawingModelTest, TargetsOnlyWhenLimitsDiffer) {
    const Integer i = AddChartDial(0, "a.kvf");
    Doc().Dial(i).vTargets = TargetList(1, 2);
    // The target row is tab-separated: value 4.5, colour 255, description Goal.
    Doc().Dial(i).vTargets(1) = "4.5\t255\tGoal";
    ASSERT_TRUE(Build());
    ASSERT_EQ(ModelDial(1, 1)->Targets()->Count(), 1);
    EXPECT_EQ(ModelDial(1, 1)->Targets()->Item(1)->Value(), 4.5);
    EXPECT_EQ(ModelDial(1, 1)->Targets()->Item(1)->Colour(), 255);
    EXPECT_EQ(ModelDial(1, 1)->Targets()->Item(1)->Description(), "Goal");
    // The LCL now equals the UCL of 9, so the dial gets no targets.
    Doc().Dial(i).sngLCL = 9;
    ASSERT_TRUE(Build());
    EXPECT_EQ(ModelDial(1, 1)->Targets()->Count(), 0);
}

TEST_F(DrawingModelTest, MissingPictureIsReportedAndCancelStopsTheBuild) {
    AddChartDial(0, "a.kvf");
    Doc().print.BackgroundPicture = (RootFolder() / "missing.bmp").string();
    // Ok lets the build continue after the missing-picture prompts, so it returns true with at
    // least two messages recorded.
    Messages().QueueAnswer(platform::message_answer::kOk);
    EXPECT_TRUE(Build());
    ASSERT_GE(Messages().Messages().size(), 2u);
    // rfind from position 0 can only match at the start, so this checks a prefix.
    EXPECT_EQ(Messages().Messages()[0].prompt.rfind("Error making dashboard: ", 0), 0u);
    EXPECT_EQ(Messages().Messages()[1].prompt.rfind("Unable to find file ", 0), 0u);
    Messages().Clear();
    Messages().QueueAnswer(platform::message_answer::kCancel);
    EXPECT_FALSE(Build());
    // With Cancel, the build stops after the first prompt.
    EXPECT_EQ(Messages().Messages().size(), 1u);
}

TEST(DrawingInfoString, LocaleNumberFormat) {
    platform::SetCurrentLocale(platform::PeriodLocale());
    EXPECT_EQ(DrawingInfoString(1), "DrawPicture;v1;0;0;0;0;0;0;0;1;");
    EXPECT_EQ(DrawingInfoString(0.75f), "DrawPicture;v1;0;0;0;0;0;0;0;0.75;");
    platform::SetCurrentLocale(platform::CommaLocale());
    EXPECT_EQ(DrawingInfoString(0.75f), "DrawPicture;v1;0;0;0;0;0;0;0;0,75;");
    platform::SetCurrentLocale(platform::PeriodLocale());
}

}  // namespace
}  // namespace dashboard::display
