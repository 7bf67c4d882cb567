// The hit test over a model with set positions, the dial information texts,
// and what a dial's target starts or opens.
#include <fstream>
#include <optional>
#include <vector>

#include "dashboard/core/settings_keys.h"
#include "dashboard/display/chart_views.h"
#include "dashboard/display/dial_targets.h"
#include "dashboard/display/hit_test.h"
#include "display_test_support.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/runtime/dates.h"
#include "platform/services/shell.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

// A Pareto chart with bars laid out by the test.
class FakeParetoChart final : public ParetoChartObject {
  public:
    // Position p reads bars[p - 1].
    std::vector<ParetoBarPosition> bars;  // position 1 is bars[0]

  protected:
    ParetoBarPosition BarPosition(Integer position) const override {
        // Position 0 gives -1, which the cast turns into the largest size_t. It therefore also
        // falls past the end and yields a default ParetoBarPosition.
        const auto index = static_cast<std::size_t>(position - 1);
        return index < bars.size() ? bars[index] : ParetoBarPosition{};
    }
};

// Three groups (slot 1 empty); dials: slot 0 and 1 in group 0, slot 2 in
// group 2. The model's boxes are set by hand.
class HitTestTest : public DisplayTest {
  protected:
    // Model boxes: title x 100 to 300 and y 10 to 40; central text x 250 to 400 and y 30 to 80;
    // group keys x 500 to 580 and 700 to 780, both y 560 to 580.
    void SetUp() override {
        DisplayTest::SetUp();
        Doc().intHighestGroup = 2;
        Doc().AddDial("a.kvf", 0);
        Doc().AddDial("b.kvf", 0);
        Doc().AddDial("c.kvf", 2);
        model_.SetTitle_X_Left(100);
        model_.SetTitle_X_Right(300);
        model_.SetTitle_Y_Top(10);
        model_.SetTitle_Y_Bottom(40);
        model_.SetCentralText_X_Left(250);  // overlaps the title's right part
        model_.SetCentralText_X_right(400);
        model_.SetCentralText_Y_Top(30);
        model_.SetCentralText_Y_Bottom(80);
        // Tags are document slots: model group 1 holds slots 0 and 1, and model group 2 holds slot
        // 2.
        AddGroup({"0", "1"}, 500);
        AddGroup({"2"}, 700);
        // The second dial lies under the first one's right half.
        SetDial(1, 1, 150, 200, 100, 60);
        // Dial X and Y are centres. The first dial spans x 100 to 200 and y 170 to 230; the second
        // spans x 130 to 230.
        SetDial(1, 2, 180, 200, 100, 60);
        SetDial(2, 1, 400, 300, 80, 80);
        // Only dial (1,1) gets a name box; the other names stay at -100, where AddGroup put them.
        Dial(1, 1).SetShortDescriptionX(120);
        Dial(1, 1).SetShortDescriptionY(240);
        Dial(1, 1).SetShortDescriptionWidth(60);
        Dial(1, 1).SetShortDescriptionHeight(20);
    }

    void AddGroup(const std::vector<std::string>& tags, Long keyLeft) {
        auto objectives = model_.BusinessObjectives();
        auto group = objectives->Add();
        group->SetKeyText_X_Left(keyLeft);
        group->SetKeyText_X_right(keyLeft + 80);
        group->SetKeyText_Y_Top(560);
        group->SetKeyText_Y_Bottom(580);
        for (const std::string& tag : tags) {
            auto dial = group->Dials()->Add();
            dial->SetTag(tag);
            dial->SetShortDescriptionX(-100);  // names out of the way unless set
            dial->SetShortDescriptionY(-100);
        }
    }
    gaugery::clsDial& Dial(Long group, Long dial) {
        return *model_.BusinessObjectives()->Item(group)->Dials()->Item(dial);
    }
    void SetDial(Long group, Long dial, Long x, Long y, Long width, Long height) {
        Dial(group, dial).SetX_Position(x);
        Dial(group, dial).SetY_Position(y);
        Dial(group, dial).SetWidth(width);
        Dial(group, dial).SetHeight(height);
    }
    // Every call writes into the same region_, and a miss leaves the index from the previous hit
    // in place, so the order of Hit calls within a test matters.
    DisplayRegion Hit(Single x, Single y, bool showEmpty = false,
                      const ParetoChartObject* pareto = nullptr) {
        FindDisplayRegionAtPoint({Doc(), model_, pareto, showEmpty}, x, y, region_);
        return region_;
    }

    gaugery::clsDashboard model_;
    DisplayRegion region_;
};

TEST_F(HitTestTest, RegionsByPoint) {
    struct Case {
        Single x, y;
        Long type;
        Integer index;
        const char* why;
    };
    // Edges count as inside: x 100 is the first dial's left edge (centre 150, width 100). At (190,
    // 200) both dials match and the earlier one wins. (150, 250) lies below the first dial's box
    // but inside its name box. Indexes are tags or slots, so dial (2,1) gives 2, and the second
    // key gives slot 2 because slot 1 is empty.
    const Case cases[] = {
        {100, 10, RegionTitle, 0, "title corner, edges inside"},
        {300, 40, RegionTitle, 0, "title's other corner"},
        {280, 35, RegionTitle, 0, "title wins over the central text"},
        {400, 80, RegionCentralText, 0, "central text corner"},
        {100, 200, RegionDial, 0, "left edge of the first dial"},
        {190, 200, RegionDial, 0, "overlap: the earlier dial hides the later"},
        {230, 230, RegionDial, 1, "second dial past the first"},
        {400, 300, RegionDial, 2, "dial of a later group"},
        {150, 250, RegionDialName, 0, "name outside the box"},
        {540, 570, RegionObjectiveKey, 0, "first key"},
        {700, 560, RegionObjectiveKey, 2, "second model group is slot 2 (slot 1 empty)"},
    };
    for (const Case& c : cases) {
        const DisplayRegion region = Hit(c.x, c.y);
        EXPECT_EQ(region.lngRegionType, c.type) << c.why;
        EXPECT_EQ(region.intRegionIndex, c.index) << c.why;
    }
}

TEST_F(HitTestTest, KeysFollowTheEmptyGroupsSetting) {
    // With showEmpty, the second model group maps to slot 1, as if every document group were in
    // the model. Without it, empty slot 1 is skipped and the group maps to slot 2.
    EXPECT_EQ(Hit(700, 570, true).intRegionIndex, 1);
    EXPECT_EQ(Hit(700, 570, false).intRegionIndex, 2);
    // intRegionGroup is the group's model position, which is 2 either way.
    EXPECT_EQ(region_.intRegionGroup, 2);
}

TEST_F(HitTestTest, AMissKeepsTheIndexAndGroupAndDialTellWhereItStopped) {
    // This hit on slot 2 sets the index that the miss below keeps.
    Hit(400, 300);
    const DisplayRegion miss = Hit(900, 900);
    // The miss keeps index 2 from the previous hit and reports group 2, dial 1, the last dial
    // searched.
    EXPECT_EQ(miss.lngRegionType, RegionNowhere);
    EXPECT_EQ(miss.intRegionIndex, 2);
    EXPECT_EQ(miss.intRegionGroup, 2);
    EXPECT_EQ(miss.intRegionDial, 1);
    // Group and dial are model positions: the second dial of the first group.
    const DisplayRegion second = Hit(230, 230);
    EXPECT_EQ(second.intRegionGroup, 1);
    EXPECT_EQ(second.intRegionDial, 2);
}

TEST_F(HitTestTest, ADialWithATagThatIsNoNumberEndsTheTestAsAMiss) {
    // The tag x is not a number, so the search ends at this dial as a miss.
    Dial(1, 1).SetTag("x");
    EXPECT_EQ(Hit(150, 200).lngRegionType, RegionNowhere);
    // It hides the later dial under it too.
    EXPECT_EQ(Hit(190, 200).lngRegionType, RegionNowhere);
}

TEST_F(HitTestTest, ParetoCategoriesOnlyWhileBarsStandForCategories) {
    // Bar 1's category box is centred at (400, 300), 20 wide and 40 high, so it covers x 390 to
    // 410 and y 280 to 320. Its name box covers x 580 to 620 and y 395 to 405.
    FakeParetoChart chart;
    ParetoBarPosition bar;
    bar.sngCategoryXCentre = 400;
    bar.sngCategoryYCentre = 300;
    bar.sngCategoryWidth = 20;
    bar.sngCategoryHeight = 40;
    bar.sngNameOfCategoryXCentre = 600;
    bar.sngNameOfCategoryYCentre = 400;
    bar.sngNameOfCategoryWidth = 40;
    bar.sngNameOfCategoryHeight = 10;
    bar.intPositionCategoryReference = 3;
    chart.bars = {bar};
    Doc().DashboardDisplay = display_kind::kPareto;
    Doc().Pareto.intCategoryCount = 1;
    Doc().Pareto.blnBarsAreCharts = platform::kFalse;
    // The corner (410, 320) hits the category. The region index is the bar's reference 3, not its
    // position 1.
    EXPECT_EQ(Hit(410, 320, false, &chart).lngRegionType, RegionParetoCategory);
    EXPECT_EQ(region_.intRegionIndex, 3);
    // A corner of the name box also counts as the category.
    EXPECT_EQ(Hit(620, 405, false, &chart).lngRegionType, RegionParetoCategory);
    // The central text is never a bar.
    EXPECT_EQ(Hit(300, 60, false, &chart).lngRegionType, RegionCentralText);
    Doc().Pareto.blnBarsAreCharts = platform::kTrue;
    // Once bars are charts, the same point finds dial (2,1), which is centred there.
    EXPECT_EQ(Hit(400, 300, false, &chart).lngRegionType, RegionDial);
    Doc().Pareto.blnBarsAreCharts = platform::kFalse;
    Doc().DashboardDisplay = display_kind::kDials;
    // With the dials display, the chart is not consulted.
    EXPECT_EQ(Hit(400, 300, false, &chart).lngRegionType, RegionDial);
}

// Positions 0, 301 and -1 throw with number 9. Position 300 is accepted and, with no bars set,
// gives width 0 from a default position.
TEST(ParetoChartObjectTest, PositionsOutsideOneTo300RaiseError9) {
    FakeParetoChart chart;
    for (Integer position : {0, 301, -1}) {
        try {
            chart.sngCategoryWidth(position);
            ADD_FAILURE() << position;
        } catch (const platform::RuntimeError& error) {
            EXPECT_EQ(error.Number(), 9);
        }
    }
    EXPECT_EQ(chart.sngCategoryWidth(300), 0);
}

class DialInformationTest : public DisplayTest {
  protected:
    DialRecord& AddDial() {
        Doc().intHighestGroup = 0;
        slot_ = Doc().AddDial("C:\\charts\\Line 1.kvf", 0);
        DialRecord& dial = Doc().Dial(slot_);
        dial.sngValueIndicator = 12.4f;
        dial.sngLCL = 1.5f;
        dial.sngUCL = 20;
        dial.strLabelForValue = "Week 3";
        return dial;
    }
    Integer slot_ = 0;
};

// Decimal places set the rounding: with 0, 1.5 shows as 2 and 12.4 as 12. Reversal swaps the
// sides, so Lower shows the UCL of 20. An unchecked LCL is bracketed; when reversed, the bracket
// moves to Upper, which then shows the LCL of 1.5.
TEST_F(DialInformationTest, PanelsByDecimalsReversalAndChecks) {
    struct Case {
        Integer decimals;
        bool reversed;
        bool lclChecked;
        const char* lower;
        const char* value;
        const char* upper;
    };
    const Case cases[] = {
        {0, false, true, "Lower=2", "Value=12", "Upper=20"},
        {2, false, true, "Lower=1.50", "Value=12.40", "Upper=20.00"},
        {2, true, true, "Lower=20.00", "Value=12.40", "Upper=1.50"},
        {1, false, false, "[Lower=1.5]", "Value=12.4", "Upper=20.0"},
        {1, true, false, "Lower=20.0", "Value=12.4", "[Upper=1.5]"},
    };
    DialRecord& dial = AddDial();
    for (const Case& c : cases) {
        dial.intDecimalPlaces = c.decimals;
        dial.blnReversed = c.reversed ? platform::kTrue : platform::kFalse;
        dial.blnLCLToBeChecked = c.lclChecked ? platform::kTrue : platform::kFalse;
        const DialInformation info = DialInformationFor(Doc(), slot_);
        EXPECT_EQ(info.FileName, "Line 1.kvf");
        EXPECT_EQ(info.Lower, c.lower);
        EXPECT_EQ(info.Value, c.value);
        EXPECT_EQ(info.Upper, c.upper);
        EXPECT_EQ(info.Label, "Label=Week 3");
    }
}

TEST_F(DialInformationTest, CommaLocaleAndTooltip) {
    AddDial().intDecimalPlaces = 1;
    // DisplayTest::SetUp sets the period locale at the start of each test, so no restore is
    // needed.
    platform::SetCurrentLocale(platform::CommaLocale());
    const DialInformation info = DialInformationFor(Doc(), slot_);
    EXPECT_EQ(info.Value, "Value=12,4");
    // The tooltip joins the four parts with two spaces; passing false turns it off.
    EXPECT_EQ(DialInformationTooltip(info, true), "Lower=1,5  Value=12,4  Upper=20,0  Label=Week 3");
    EXPECT_EQ(DialInformationTooltip(info, false), "");
    // Slot -1 gives an empty DialInformation, and its tooltip is empty even when enabled.
    EXPECT_EQ(DialInformationFor(Doc(), -1), DialInformation{});
    EXPECT_EQ(DialInformationTooltip(DialInformation{}, true), "");
}

// A starter that records what would have started.
struct StartRecord {
    std::string program;
    std::vector<std::string> arguments;
};

// Records what would start and what the desktop would open. fail_ makes every start report error
// 53 with a file-not-found text naming the program.
class DialTargetTest : public DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // Per the case table below, dashboard files start with ownProgram.
        starter_.ownProgram = "/opt/spc/vedivurev";
        starter_.startProgram = [this](const std::string& program,
                                       const std::vector<std::string>& arguments) {
            starts_.push_back({program, arguments});
            platform::ProgramStart start;
            if (fail_) {
                start.errorNumber = 53;
                start.errorDescription = "File not found: " + program;
            } else {
                start.processId = 4242;
            }
            return start;
        };
        platform::SetDesktopOpener([this](const std::string& target) {
            opened_.push_back(target);
            return true;
        });
        // The charting command is stored quoted; the case table expects the program path without
        // the quotes.
        Doc().strKelvaneCommand = "\"/opt/kelvane/kelvane\"";
        Doc().intHighestGroup = 0;
    }
    void TearDown() override {
        platform::SetDesktopOpener({});
        DisplayTest::TearDown();
    }
    Integer Dial(const std::string& file) { return Doc().AddDial(file, 0); }

    TargetStarter starter_;
    std::vector<StartRecord> starts_;
    std::vector<std::string> opened_;
    bool fail_ = false;
};

TEST_F(DialTargetTest, ChartsAndDashboardsStartWithThePathAsOneArgument) {
    struct Case {
        const char* file;
        bool maximised;
        const char* program;
        std::vector<std::string> arguments;
    };
    // Chart files (.KVF and .spc) go to the charting program and a .DSH file goes to ownProgram.
    // Maximised puts /m before the path, but only for charts. Quotes, spaces and even an embedded
    // /m stay inside the single path argument.
    const Case cases[] = {
        {"/data/my charts/Line \"A\".KVF", false, "/opt/kelvane/kelvane",
         {"/data/my charts/Line \"A\".KVF"}},
        {"/data/b.spc", true, "/opt/kelvane/kelvane", {"/m", "/data/b.spc"}},
        {"/data/sites and more/Sites.DSH", true, "/opt/spc/vedivurev",
         {"/data/sites and more/Sites.DSH"}},
        {"/data/x /m -y.kvf", false, "/opt/kelvane/kelvane", {"/data/x /m -y.kvf"}},
    };
    for (const Case& c : cases) {
        starts_.clear();
        OpenDialTarget(Doc(), Dial(c.file), c.maximised, starter_);
        ASSERT_EQ(starts_.size(), 1u) << c.file;
        EXPECT_EQ(starts_[0].program, c.program);
        EXPECT_EQ(starts_[0].arguments, c.arguments);
    }
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(DialTargetTest, FailureShowsTheCommandAsText) {
    fail_ = true;
    // The prompt gives the error number after the colon, then the description, then the command
    // line as text with the path quoted, and finally the configured command as it stands.
    OpenDialTarget(Doc(), Dial("/data/my charts/a.kvf"), true, starter_);
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Messages().Messages()[0].prompt,
              "Error calling kelvane:53\r\nFile not found: /opt/kelvane/kelvane\r\n\r\n"
              "/opt/kelvane/kelvane /m \"/data/my charts/a.kvf\"\r\n\r\n\"/opt/kelvane/kelvane\"");
}

TEST_F(DialTargetTest, NoChartingProgramGivesOneNoticeAndStartsNothing) {
    // An empty command gives one notice and starts nothing; slot -1 starts nothing either.
    Doc().strKelvaneCommand = "";
    OpenDialTarget(Doc(), Dial("/data/a.kvf"), false, starter_);
    EXPECT_TRUE(starts_.empty());
    EXPECT_EQ(Messages().Messages().size(), 1u);
    OpenDialTarget(Doc(), -1, false, starter_);
    EXPECT_TRUE(starts_.empty());
}

TEST_F(DialTargetTest, DocumentsGoToTheDesktopOpenerWhateverCallLinksInIESays) {
    // A file that is neither a chart nor a dashboard goes to the desktop opener, and setting
    // kCallLinksInIE to 1 does not change that.
    const std::string report = (RootFolder() / "report.pdf").string();
    std::ofstream(report) << "%PDF";
    const Integer dial = Dial(report);
    OpenDialTarget(Doc(), dial, false, starter_);
    SaveSetting(settings::kCallLinksInIE, "1");
    OpenDialTarget(Doc(), dial, false, starter_);
    EXPECT_EQ(opened_, (std::vector<std::string>{report, report}));
    EXPECT_TRUE(starts_.empty());
}

TEST_F(DialTargetTest, ViewItemActsOnlyOnADial) {
    // A hit on the dial's name starts nothing; only a RegionDial hit starts the dial's target.
    DisplayRegion region{RegionDialName, Dial("/data/a.kvf"), 1, 1};
    mnuRCView_Click(Doc(), region, false, starter_);
    EXPECT_TRUE(starts_.empty());
    region.lngRegionType = RegionDial;
    mnuRCView_Click(Doc(), region, false, starter_);
    EXPECT_EQ(starts_.size(), 1u);
}

TEST_F(DialTargetTest, CentralHyperlinkRelativeToTheDashboardFolder) {
    std::filesystem::create_directories(RootFolder() / "boards");
    std::filesystem::create_directories(RootFolder() / "docs");
    const std::string intro = (RootFolder() / "docs" / "intro.htm").string();
    std::ofstream(intro) << "<html></html>";
    Doc().strFilePath = (RootFolder() / "boards" / "Example.dsh").string();
    // With no hyperlink target set, nothing is opened.
    mnuRCHyperLinkCall_Click(Doc());
    EXPECT_TRUE(opened_.empty());
    // A relative target is resolved from the dashboard file's folder, so boards/../docs/intro.htm
    // opens the intro path exactly as the test wrote it.
    Doc().centralHyperlink.strTarget = "../docs/intro.htm";
    mnuRCHyperLinkCall_Click(Doc());
    // An absolute target is passed through unchanged.
    Doc().centralHyperlink.strTarget = "https://example.com/a";
    Doc().centralHyperlink.blnAbsolute = platform::kTrue;
    mnuRCHyperLinkCall_Click(Doc());
    EXPECT_EQ(opened_, (std::vector<std::string>{intro, "https://example.com/a"}));
}

TEST_F(DialTargetTest, DrillDownAndTheBackspaceHintOncePerDay) {
    // Drilling into category 4 shows that category with bars as charts and marks the document
    // modified.
    DrillDownParetoCategory(Doc(), 4);
    EXPECT_EQ(Doc().Pareto.intCategoryToShow, 4);
    EXPECT_TRUE(platform::IsTrue(Doc().Pareto.blnBarsAreCharts));
    EXPECT_TRUE(platform::IsTrue(Doc().blnModified));
    const platform::Date monday = platform::DateSerial(2026, 12, 14) + platform::TimeSerial(9, 0, 0);
    // Two calls five hours apart on the same day show one hint; a call one day later shows a
    // second.
    ShowBackspaceHintOncePerDay(monday);
    ShowBackspaceHintOncePerDay(monday + platform::TimeSerial(5, 0, 0));
    EXPECT_EQ(Messages().Messages().size(), 1u);
    ShowBackspaceHintOncePerDay(monday + 1);
    EXPECT_EQ(Messages().Messages().size(), 2u);
}

}  // namespace
}  // namespace dashboard::display
