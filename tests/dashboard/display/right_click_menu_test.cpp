// The right-click menu's state per region and every edit it makes.
#include "dashboard/core/settings_keys.h"
#include "dashboard/display/right_click_menu.h"
#include "display_test_support.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;
using enum RightClickItem;

// Fixture for every test below. It answers font and colour dialogs from a scripted service and
// sets up a document holding two dials: a .kvf chart in group 0 and a .pdf document in group 1.
class RightClickMenuTest : public DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        dialogs_ = std::make_shared<platform::ScriptedCommonDialogService>();
        // The service is installed before any test runs, so font and colour clicks take queued
        // answers instead of opening a dialog. TearDown removes it so later suites do not see it.
        platform::InstallCommonDialogService(dialogs_);
        // The highest group is set to 1 before the dials are added. As a result, the objective-key
        // index 1 gets a menu below, while the indexes -1 and 5 do not.
        Doc().intHighestGroup = 1;
        chart_ = Doc().AddDial("/data/a.kvf", 0);
        document_ = Doc().AddDial("/data/notes.pdf", 1);
        // Adding dials leaves the document modified, so the flag is cleared here. Each test can
        // then check whether an edit sets it.
        Doc().blnModified = platform::kFalse;
    }
    void TearDown() override {
        platform::InstallCommonDialogService(nullptr);
        DisplayTest::TearDown();
    }
    // Only the region type and index vary between tests. The last two fields are always 1.
    DisplayRegion At(Long type, Integer index = 0) { return DisplayRegion{type, index, 1, 1}; }
    // Walks every item slot in enum order. Each expected list must therefore follow the enum's
    // order, not the menu's on-screen order.
    std::vector<std::string> VisibleNames(const RightClickMenuState& state) {
        std::vector<std::string> names;
        for (std::size_t k = 0; k < kRightClickItemCount; ++k) {
            if (state.items[k].visible) names.push_back(RightClickItemName(static_cast<RightClickItem>(k)));
        }
        return names;
    }

    std::shared_ptr<platform::ScriptedCommonDialogService> dialogs_;
    Integer chart_ = 0;
    Integer document_ = 0;
};

TEST_F(RightClickMenuTest, VisibleItemsPerRegion) {
    using V = std::vector<std::string>;
    struct Case {
        Long region;
        V names;
    };
    const Case cases[] = {
        {RegionDial,
         V{"mnuRCText", "mnuRCClearDescriptiveText", "mnuRCDash2", "mnuRCNameCentre", "mnuRCNameDial",
           "mnuRCDash3", "mnuRCNameShrink", "mnuRCDash4", "mnuRCNumberSymbols", "mnuRCDash5",
           "mnuRCForceSig", "mnuRCDash1END", "mnuRCView"}},
        {RegionDialName,
         V{"mnuRCText", "mnuRCDash2", "mnuRCNameCentre", "mnuRCNameDial", "mnuRCNameMove",
           "mnuRCDash3", "mnuRCNamePlacementArrow"}},
        {RegionTitle, V{"mnuRCText", "mnuRCFont"}},
        {RegionObjectiveKey, V{"mnuRCText", "mnuRCFont", "mnuRCColour"}},
        {RegionCentralText,
         V{"mnuRCText", "mnuRCShowLabelInCentre", "mnuRCShowDateInCentre",
           "mnuRCShowDateTimeInCentre", "mnuRCFont", "mnuRCDash6", "mnuRCHyperLink"}},
    };
    // Every region in the table is asked about at the chart dial's index, even those such as the
    // title that may not use an index.
    for (const Case& c : cases) {
        const auto state = RightClickMenuFor(Doc(), At(c.region, chart_));
        ASSERT_TRUE(state);
        EXPECT_EQ(VisibleNames(*state), c.names) << c.region;
    }
    // A missing menu shows up as an empty result, not as a state with every item hidden.
    EXPECT_FALSE(RightClickMenuFor(Doc(), At(RegionNowhere)));
    EXPECT_FALSE(RightClickMenuFor(Doc(), At(RegionParetoCategory, 1)));
    // Slots the document does not hold offer no menu.
    EXPECT_FALSE(RightClickMenuFor(Doc(), At(RegionDial, 250)));
    EXPECT_FALSE(RightClickMenuFor(Doc(), At(RegionObjectiveKey, -1)));
    EXPECT_FALSE(RightClickMenuFor(Doc(), At(RegionObjectiveKey, 5)));
    // With no hyperlink target, the call item is absent from the central-text list above. Giving a
    // target makes it visible.
    Doc().centralHyperlink.strTarget = "a.htm";
    EXPECT_TRUE((*RightClickMenuFor(Doc(), At(RegionCentralText)))[mnuRCHyperLinkCall].visible);
}

TEST_F(RightClickMenuTest, CaptionsAndMarks) {
    // A ShowInCentre of 2 checks the date item and leaves Custom Text unchecked. A value of 7
    // checks Custom Text instead.
    Doc().ShowInCentre = 2;
    auto centre = *RightClickMenuFor(Doc(), At(RegionCentralText));
    EXPECT_EQ(centre[mnuRCText].caption, "Custom &Text ...");
    EXPECT_FALSE(centre[mnuRCText].checked);
    EXPECT_TRUE(centre[mnuRCShowDateInCentre].checked);
    Doc().ShowInCentre = 7;
    EXPECT_TRUE((*RightClickMenuFor(Doc(), At(RegionCentralText)))[mnuRCText].checked);
    EXPECT_EQ((*RightClickMenuFor(Doc(), At(RegionObjectiveKey)))[mnuRCFont].caption, "&Fonts ...");
    // The dial fields are set directly, then read back through a fresh menu state. Position mode 1
    // checks the dial-name item, not the centre one.
    DialRecord& dial = Doc().Dial(chart_);
    dial.lngShortDescriptionPositionMode = 1;
    dial.blnShrink = platform::kTrue;
    dial.intNumberOfSymbols = 11;
    dial.lngForceNonSigSignificance = 2;
    auto state = *RightClickMenuFor(Doc(), At(RegionDial, chart_));
    EXPECT_EQ(state[mnuRCText].caption, "Set Descriptive &Text inside Dial ...");
    EXPECT_TRUE(state[mnuRCNameDial].checked);
    EXPECT_FALSE(state[mnuRCNameCentre].checked);
    EXPECT_TRUE(state[mnuRCNameShrink].checked);
    EXPECT_EQ(state.checkedSymbols, 11);
    // Red, Green, None greyed for a chart's dial; Yellow (checked) usable.
    EXPECT_FALSE(state.forceSig[0].enabled);
    EXPECT_FALSE(state.forceSig[2].enabled);
    EXPECT_TRUE(state.forceSig[3].enabled);
    EXPECT_TRUE(state.forceSig[3].checked);
    // The dial of the .pdf document in group 1 has all four choices enabled, with nothing greyed.
    const auto other = *RightClickMenuFor(Doc(), At(RegionDial, document_));
    for (const auto& item : other.forceSig) EXPECT_TRUE(item.enabled);
}

TEST_F(RightClickMenuTest, TextEditsByRegion) {
    // QueueText scripts the answer to the next text prompt. An empty answer is treated as a
    // cancel.
    Messages().QueueText("Plant \"North\"");
    const DisplayRegion title = At(RegionTitle);
    EXPECT_TRUE(mnuRCText_Click(Doc(), title));
    EXPECT_EQ(Doc().strTitle, "Plant \"North\"");  // the title keeps double quotes
    EXPECT_TRUE(platform::IsTrue(Doc().blnModified));

    Messages().QueueText("Line \"2\"");
    // For a dial, unlike the title, double quotes become single quotes, and exactly one message
    // reports the swap.
    EXPECT_TRUE(mnuRCText_Click(Doc(), At(RegionDial, chart_)));
    EXPECT_EQ(Doc().Dial(chart_).strDescriptiveDialText, "Line '2'");
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Messages().Messages()[0].prompt,
              "Double quotes (\") have been replaced by single quotes (').");

    Messages().QueueText("Packing");
    // An objective-key index picks the element of ObjectiveGroups to rename, here group 1.
    EXPECT_TRUE(mnuRCText_Click(Doc(), At(RegionObjectiveKey, 1)));
    EXPECT_EQ(Doc().ObjectiveGroups[1].strName, "Packing");

    // An empty answer (cancel) changes nothing.
    Doc().blnModified = platform::kFalse;
    Messages().QueueText("");
    EXPECT_FALSE(mnuRCText_Click(Doc(), title));
    EXPECT_EQ(Doc().strTitle, "Plant \"North\"");
    EXPECT_FALSE(platform::IsTrue(Doc().blnModified));
}

TEST_F(RightClickMenuTest, CentralTextAndShowInCentreSaveTheDefault) {
    Doc().ShowInCentre = 2;
    Doc().strCentralText = "Old";
    // Beyond the text, the click resets ShowInCentre from 2 to 0 and also saves 0 as the stored
    // default.
    EXPECT_TRUE(mnuRCText_Click(Doc(), At(RegionCentralText)));  // unattended: OK, same text
    EXPECT_EQ(Doc().ShowInCentre, 0);
    EXPECT_EQ(ReadSetting(settings::kShowInCentre), "0");
    // The choice is written to both the document and the settings store. Reading the setting back
    // shows "3".
    EXPECT_TRUE(ShowInCentreChoice(Doc(), 3));
    EXPECT_EQ(Doc().ShowInCentre, 3);
    EXPECT_EQ(ReadSetting(settings::kShowInCentre), "3");
}

TEST_F(RightClickMenuTest, DialFieldEdits) {
    const DisplayRegion dial = At(RegionDial, chart_);
    const DisplayRegion name = At(RegionDialName, chart_);
    DialRecord& record = Doc().Dial(chart_);
    record.strDescriptiveDialText = "x";
    Doc().LabelsAsDescriptiveText = platform::kFalse;
    // With labels not used as descriptive text, clearing is silent. With them used, the same click
    // adds one message.
    EXPECT_TRUE(mnuRCClearDescriptiveText_Click(Doc(), dial));
    EXPECT_EQ(record.strDescriptiveDialText, "");
    EXPECT_TRUE(Messages().Messages().empty());
    Doc().LabelsAsDescriptiveText = platform::kTrue;
    mnuRCClearDescriptiveText_Click(Doc(), dial);
    EXPECT_EQ(Messages().Messages().size(), 1u);

    EXPECT_TRUE(SetDialNamePositionMode(Doc(), name, 1));
    EXPECT_EQ(record.lngShortDescriptionPositionMode, 1);
    // Each toggle is compared with the value before the click, so the test holds whatever the dial
    // starts with.
    const bool shrunk = record.blnShrink != 0;
    EXPECT_FALSE(mnuRCNameShrink_Click(Doc(), name));  // a dial item only
    EXPECT_TRUE(mnuRCNameShrink_Click(Doc(), dial));
    EXPECT_EQ(record.blnShrink != 0, !shrunk);
    const bool arrow = record.blnShowShortDescriptionArrow != 0;
    EXPECT_TRUE(mnuRCNamePlacementArrow_Click(Doc(), name));
    EXPECT_EQ(record.blnShowShortDescriptionArrow != 0, !arrow);
    // A symbol count of 7 is refused and 12 is accepted and stored.
    EXPECT_FALSE(mnuRCNumSymbs_Click(Doc(), dial, 7));
    EXPECT_TRUE(mnuRCNumSymbs_Click(Doc(), dial, 12));
    EXPECT_EQ(record.intNumberOfSymbols, 12);
    // Choosing the value already stored clears the forcing: the first -1 sets it, and the second
    // resets it to kNoForcedSignificance.
    EXPECT_TRUE(ForceSignificance(Doc(), dial, -1));
    EXPECT_EQ(record.lngForceNonSigSignificance, -1);
    EXPECT_TRUE(ForceSignificance(Doc(), dial, -1));  // again: no forcing
    EXPECT_EQ(record.lngForceNonSigSignificance, kNoForcedSignificance);
}

TEST_F(RightClickMenuTest, FontAndColourDialogs) {
    Doc().titleFont = {"Arial", platform::kFalse, platform::kFalse, 12, platform::kFalse, platform::kFalse};
    platform::FontChoice chosen;
    chosen.name = "Liberation Serif";
    chosen.size = 20;
    chosen.bold = true;
    // The dialog's colour, 255, goes to lngTitleColour, separate from the font fields.
    chosen.colour = 255;
    dialogs_->QueueFont(chosen);
    EXPECT_TRUE(mnuRCFont_Click(Doc(), At(RegionTitle)));
    EXPECT_EQ(Doc().titleFont.Name, "Liberation Serif");
    EXPECT_TRUE(platform::IsTrue(Doc().titleFont.Bold));
    EXPECT_EQ(Doc().lngTitleColour, 255);
    // A null answer stands for a cancelled font dialog. The click returns false and leaves the
    // modified flag clear.
    dialogs_->QueueFont(std::nullopt);
    Doc().blnModified = platform::kFalse;
    EXPECT_FALSE(mnuRCFont_Click(Doc(), At(RegionCentralText)));
    EXPECT_FALSE(platform::IsTrue(Doc().blnModified));
    const auto requests = dialogs_->Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Both dialog requests are recorded even though the second was cancelled. Each region carries
    // its own size limit: 26 for the title and 16 for the central text.
    EXPECT_EQ(std::get<platform::FontRequest>(requests[0]).maximumSize, 26);
    EXPECT_EQ(std::get<platform::FontRequest>(requests[1]).maximumSize, 16);

    // Only one colour is queued, so the second click gets no answer and counts as cancelled.
    dialogs_->QueueColour(65280);
    EXPECT_TRUE(mnuRCColour_Click(Doc(), At(RegionObjectiveKey, 1)));
    EXPECT_EQ(Doc().ObjectiveGroups[1].lngColour, 65280);
    EXPECT_FALSE(mnuRCColour_Click(Doc(), At(RegionObjectiveKey, 1)));  // cancelled
}

TEST_F(RightClickMenuTest, PlaceAllNames) {
    Doc().blnModified = platform::kFalse;
    // The mode is set on each dial in both groups, and the document is marked modified.
    EXPECT_TRUE(PlaceAllDialNames(Doc(), 1));
    EXPECT_EQ(Doc().Dial(chart_).lngShortDescriptionPositionMode, 1);
    EXPECT_EQ(Doc().Dial(document_).lngShortDescriptionPositionMode, 1);
    EXPECT_TRUE(platform::IsTrue(Doc().blnModified));
}

TEST_F(RightClickMenuTest, DroppedNamesBecomeRelative) {
    struct Case {
        Long modeBefore;
        Long modeAfter;
        Single xRelative;
        Single yRelative;
    };
    NameDropGeometry geometry;
    geometry.dialX = 100;
    geometry.dialY = 200;
    geometry.dialWidth = 50;
    geometry.dialHeight = 40;
    geometry.centreX = 400;
    geometry.centreY = 300;
    geometry.pictureWidth = 800;
    geometry.pictureHeight = 600;
    // Modes 0 and 3 give mode 3, measured from the centre over the picture size: x =
    // (149+1-400)/800 = -0.3125, y = (220-300)/600 ≈ -0.133. Modes 1 and 2 give mode 2, measured
    // from the dial's corner over its size: x = (150-100)/50 = 1.0, y = (220-200)/40 = 0.5. Only x
    // gets the +1.
    const Case cases[] = {
        {0, 3, (149 + 1 - 400) / 800.0f, (220 - 300) / 600.0f},
        {3, 3, (149 + 1 - 400) / 800.0f, (220 - 300) / 600.0f},
        {1, 2, (149 + 1 - 100) / 50.0f, (220 - 200) / 40.0f},
        {2, 2, (149 + 1 - 100) / 50.0f, (220 - 200) / 40.0f},
    };
    for (const Case& c : cases) {
        DialRecord& dial = Doc().Dial(chart_);
        dial.lngShortDescriptionPositionMode = c.modeBefore;
        // The same drop point is used on the same record each time, so each case depends only on
        // its starting mode.
        DropDialNameLabel(Doc(), chart_, geometry, 149, 220);
        EXPECT_EQ(dial.lngShortDescriptionPositionMode, c.modeAfter);
        EXPECT_FLOAT_EQ(dial.sngShortDescriptionXRelative, c.xRelative);
        EXPECT_FLOAT_EQ(dial.sngShortDescriptionYRelative, c.yRelative);
    }
    EXPECT_TRUE(platform::IsTrue(Doc().blnModified));
}

}  // namespace
}  // namespace dashboard::display
