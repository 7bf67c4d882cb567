// The menu bar's rules: marks by menu, user options written at once without
// marking the document, dashboard options marking it, the picture options,
// the logo scaling answers, the display-type switch and the help files.
#include <fstream>

#include "dashboard/core/settings_keys.h"
#include "dashboard/display/display_menus.h"
#include "display_test_support.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

// Installs the scripted dialog service for ChooseBackgroundPicture and adds two dials to group 0.
// blnModified is cleared last, so each test sees only the marking its own commands cause.
class DisplayMenusTest : public DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        dialogs_ = std::make_shared<platform::ScriptedCommonDialogService>();
        platform::InstallCommonDialogService(dialogs_);
        Doc().intHighestGroup = 0;
        a_ = Doc().AddDial("/data/a.kvf", 0);
        b_ = Doc().AddDial("/data/b.kvf", 0);
        Doc().blnModified = platform::kFalse;
    }
    void TearDown() override {
        // The scripted service is removed so later tests do not pick it up.
        platform::InstallCommonDialogService(nullptr);
        DisplayTest::TearDown();
    }
    bool Modified() { return platform::IsTrue(Doc().blnModified); }

    std::shared_ptr<platform::ScriptedCommonDialogService> dialogs_;
    Integer a_ = 0;
    Integer b_ = 0;
};

// Each toggle returns its after-command and writes the new value at once under Vedivurev/Defaults,
// "-1" for on and "0" for off. blnLogoTopLeft starts true, so its toggle stores "0".
TEST_F(DisplayMenusTest, UserOptionsAreWrittenAtOnceAndNeverMarkTheDocument) {
    struct Case {
        const char* name;
        const char* key;
        const char* stored;
        AfterCommand after;
    };
    const Case cases[] = {
        {"mnuDialsHideValues", "HideValues", "-1", AfterCommand::kRedraw},
        {"mnuDialsShowCentreLine", "ShowCentreLineInDials", "0", AfterCommand::kUpdate},
        {"mnuDialsDisplayCurvedEdges", "CurvedEdges", "0", AfterCommand::kRedraw},
        {"mnuDialsDisplayLinesToLimitsText", "LinesToLimitsText", "0", AfterCommand::kUpdate},
        {"mnuOptionsLogoTopLeft", "blnLogoTopLeft", "0", AfterCommand::kRedraw},
    };
    Doc().logo.blnLogoTopLeft = platform::kTrue;
    for (const Case& c : cases) {
        const UserOption* option = FindUserOption(c.name);
        ASSERT_NE(option, nullptr) << c.name;
        EXPECT_EQ(ToggleUserOption(Doc(), *option), c.after) << c.name;
        EXPECT_EQ(platform::GetSetting("Vedivurev", "Defaults", c.key, "?"), c.stored) << c.name;
    }
    EXPECT_TRUE(platform::IsTrue(Doc().HideValues));
    EXPECT_FALSE(platform::IsTrue(Doc().ShowCentreLineInDials));
    EXPECT_FALSE(platform::IsTrue(Doc().logo.blnLogoTopLeft));
    const UserOption* triangles = FindUserOption("mnuDialsDisplaySingleEmptyTrianglesNotSignificant");
    // This option is stored under the VeruDIVA section instead; none of these toggles mark the
    // document or raise a message.
    ToggleUserOption(Doc(), *triangles);
    EXPECT_EQ(platform::GetSetting("VeruDIVA", "Defaults", "SingleEmptyTrianglesNotSignificant", "?"), "0");
    EXPECT_FALSE(Modified());
    EXPECT_TRUE(Messages().Messages().empty());
}

// Labels start on, so the first toggle turns them off without a note; the second turns them on and
// explains how to hide one.
TEST_F(DisplayMenusTest, TurningLabelsOnExplainsHowToHideOne) {
    const UserOption* labels = FindUserOption("mnuDialsLabelsAsDescriptiveText");
    Doc().LabelsAsDescriptiveText = platform::kTrue;
    ToggleUserOption(Doc(), *labels);
    NoteAfterToggle(Doc(), *labels);
    EXPECT_TRUE(Messages().Messages().empty());
    ToggleUserOption(Doc(), *labels);
    NoteAfterToggle(Doc(), *labels);
    EXPECT_EQ(Messages().Messages().size(), 1u);
}

TEST_F(DisplayMenusTest, DashboardOptionsMarkTheDocument) {
    // Dashboard options live in the document, so they mark it, unlike the user options above.
    EXPECT_EQ(ToggleDashboardFlag(Doc(), &DashboardDocument::blnDialNamesAutoFit), AfterCommand::kRedraw);
    EXPECT_TRUE(Modified());
    Doc().blnModified = platform::kFalse;
    SetInAllDials(Doc(), &DialRecord::blnShrink, platform::kTrue);
    EXPECT_TRUE(platform::IsTrue(Doc().Dial(b_).blnShrink));
    EXPECT_TRUE(Modified());
    Doc().Dial(a_).lngForceNonSigSignificance = 1;
    // Clearing forced significances puts each dial back to 10.
    ClearForcedSignificances(Doc());
    EXPECT_EQ(Doc().Dial(a_).lngForceNonSigSignificance, 10);
    Doc().Dial(a_).strDescriptiveDialText = "x";
    ClearDescriptiveTexts(Doc());
    EXPECT_EQ(Doc().Dial(a_).strDescriptiveDialText, "");
    Doc().LabelsAsDescriptiveText = platform::kFalse;
    // The note appears only while labels are shown as descriptive text.
    NoteLabelsStillShown(Doc());
    EXPECT_TRUE(Messages().Messages().empty());
    Doc().LabelsAsDescriptiveText = platform::kTrue;
    NoteLabelsStillShown(Doc());
    EXPECT_EQ(Messages().Messages().size(), 1u);
    // 7 gives kNothing; 10 gives kUpdate, sets every dial to 10 symbols and stores "10".
    EXPECT_EQ(SetSymbolsOfAllDials(Doc(), 7), AfterCommand::kNothing);
    EXPECT_EQ(SetSymbolsOfAllDials(Doc(), 10), AfterCommand::kUpdate);
    EXPECT_EQ(Doc().Dial(b_).intNumberOfSymbols, 10);
    EXPECT_EQ(ReadSetting(settings::kNumberOfSymbols), "10");
}

// Marks come from the document and the settings: HideR is checked, curved edges are unchecked
// after "0" is saved, and smooth lines are checked with nothing saved. The micro-chart titles item
// is enabled only in the RuvedIvevod view.
TEST_F(DisplayMenusTest, DialsMenuMarksAndTheRuvedIvevodItems) {
    Doc().HideR = platform::kTrue;
    SaveSetting(settings::kCurvedEdges, "0");
    MenuMarks marks = DialsMenuMarks(Doc());
    EXPECT_TRUE(marks.checked["mnuDialsHideR"]);
    EXPECT_FALSE(marks.checked["mnuDialsDisplayCurvedEdges"]);
    EXPECT_TRUE(marks.checked["mnuDialsDisplayShowSmoothLines"]);
    EXPECT_FALSE(marks.enabled["mnuDialsSetMicroChartTitlesFromDials"]);
    Doc().DashboardDisplay = display_kind::kRuvedIvevod;
    EXPECT_TRUE(DialsMenuMarks(Doc()).enabled["mnuDialsHideNamesForRuvedIvevod"]);
}

TEST_F(DisplayMenusTest, BackgroundMarksAndCommands) {
    struct Case {
        Long colour;
        const char* picture;
        const char* checked;
    };
    // A picture checks the picture item whatever the colour; a colour other than the three named
    // ones checks the other-colour item.
    const Case cases[] = {
        {14671839, "", "mnuOptionsBackgroundLightGrey"},
        {16777215, "", "mnuOptionsBackgroundWhite"},
        {12648447, "", "mnuOptionsBackgroundYellow"},
        {16711680, "", "mnuOptionsBackgroundOtherColour"},
        {16777215, "/p/back.bmp", "mnuOptionsBackgroundPicture"},
    };
    for (const Case& c : cases) {
        Doc().print.BackgroundColour = c.colour;
        Doc().print.BackgroundPicture = c.picture;
        MenuMarks marks = OptionsMenuMarks(Doc(), true);
        int checked = 0;
        // Exactly one background item may be checked at a time.
        for (const auto& [name, on] : marks.checked) {
            if (on && name.rfind("mnuOptionsBackground", 0) == 0) ++checked;
        }
        EXPECT_EQ(checked, 1) << c.checked;
        EXPECT_TRUE(marks.checked[c.checked]) << c.checked;
    }
    // Picking a colour drops any picture and stores the colour setting.
    SetBackgroundColour(Doc(), kSoftYellowBackground);
    EXPECT_EQ(Doc().print.BackgroundPicture, "");
    EXPECT_EQ(ReadSetting(settings::kBackgroundColour), "12648447");
    // A picture keeps the colour; a file that does not load is refused.
    const std::string picture = (RootFolder() / "back.wmf").string();
    std::ofstream(picture) << "not a picture";
    platform::OpenFileChoice choice;
    choice.fileNames = {picture};
    dialogs_->QueueOpenFile(choice);
    // The file holds plain text and does not load: the command returns kNothing, shows one message
    // and leaves the colour and the document unchanged.
    EXPECT_EQ(ChooseBackgroundPicture(Doc()), AfterCommand::kNothing);
    EXPECT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Doc().print.BackgroundColour, kSoftYellowBackground);
    EXPECT_FALSE(Modified());
}

TEST_F(DisplayMenusTest, LogoScalingAnswers) {
    struct Case {
        const char* answer;
        Single factor;
        bool message;
    };
    // Cases run in order on one factor: "150" gives 1.5. "150%" and "0" raise a message and keep
    // that 1.5, an empty answer keeps it silently, and "37.5" gives 0.375.
    const Case cases[] = {
        {"150", 1.5f, false},
        {"150%", 1.5f, true},
        {"", 1.5f, false},
        {"0", 1.5f, true},
        {"37.5", 0.375f, false},
    };
    Doc().logo.sngLogoScaleFactor = 1;
    for (const Case& c : cases) {
        Messages().Clear();
        Messages().QueueText(c.answer);
        AskLogoScaling(Doc());
        EXPECT_FLOAT_EQ(Doc().logo.sngLogoScaleFactor, c.factor) << c.answer;
        EXPECT_EQ(Messages().Messages().size(), c.message ? 1u : 0u) << c.answer;
    }
    // 1.5 checks the mnuOptionsLogoScaling1 item, 1.2 checks the other-scaling item, and logo
    // scaling never marks the document.
    SetLogoScaling(Doc(), 1.5f);
    EXPECT_TRUE(OptionsMenuMarks(Doc(), false).checked["mnuOptionsLogoScaling1"]);
    Doc().logo.sngLogoScaleFactor = 1.2f;
    EXPECT_TRUE(OptionsMenuMarks(Doc(), false).checked["mnuOptionsLogoScalingOther"]);
    EXPECT_FALSE(Modified());
}

TEST_F(DisplayMenusTest, DisplayTypeSwitch) {
    // Choosing the kind already shown returns false and marks nothing; Pareto marks the document
    // and checks the Dashboard2 view item, and RuvedIvevod returns true.
    EXPECT_FALSE(SwitchDisplayType(Doc(), display_kind::kDials));
    EXPECT_FALSE(Modified());
    EXPECT_FALSE(SwitchDisplayType(Doc(), display_kind::kPareto));
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(ViewMenuMarks(Doc()).checked["mnuViewDialsDashboard2"]);
    EXPECT_TRUE(SwitchDisplayType(Doc(), display_kind::kRuvedIvevod));
    // ToolBoxNeverStored stays true until the tool-box setting is saved.
    EXPECT_TRUE(ToolBoxNeverStored());
    SaveSetting(settings::kToolBoxShown, "0");
    EXPECT_FALSE(ToolBoxNeverStored());
}

TEST(HelpDocumentTest, PathsUnderTheProgramFolder) {
    // The Dials Explained help sits in the program folder's Documents. The Multimake help sits
    // under Kelvane/Documents beside the bin folder, e.g. /opt/spc/bin gives
    // /opt/spc/Kelvane/Documents.
    EXPECT_EQ(*HelpDocumentPath("mnuHelpDialsExplained", "/opt/spc/bin"),
              "/opt/spc/bin/Documents/Dials Explained New.pdf");
    EXPECT_EQ(*HelpDocumentPath("mnuHelpMakingaDashboarddirectlyfromSourceData", "/opt/spc/bin"),
              "/opt/spc/Kelvane/Documents/Multimake Dicing Slicing.pps");
    EXPECT_FALSE(HelpDocumentPath("mnuHelpPresentations", "/opt"));
}

}  // namespace
}  // namespace dashboard::display
