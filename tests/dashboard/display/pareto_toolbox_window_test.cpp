// The Pareto tool box on the display under the offscreen platform: shown from
// the check box, F7 and the first activation; every control writes the
// settings, marks the document modified and redraws; the manual limits
// questions; the auto-hide timer; Set Categories and the redraw after it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "dashboard/core/settings_keys.h"
#include "dashboard/display/chart_views.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/make_type_pictures.h"
#include "dashboard/display/pareto_details_window.h"
#include "dashboard/display/tool_box_state.h"
#include "display_test_support.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

class ParetoToolBoxWindowTest : public DisplayTest {
  protected:
    // Unloading first puts the tool box away and writes its settings while the display still
    // exists; only then is the display freed and the shared test state torn down.
    void TearDown() override {
        if (display_) display_->Unload();
        display_.reset();
        DisplayTest::TearDown();
    }

    // The example in the Pareto view on a shown display, first activation
    // done; the display counts as the active window.
    frmDisplay& OpenDisplay() {
        // The example copy is opened only once per test, so the loop in
        // ClosingTheDisplayRemembersWhetherItShowed can open a second display on the same
        // document.
        if (!exampleOpen_) OpenExampleCopy();
        exampleOpen_ = true;
        Doc().DashboardDisplay = display_kind::kPareto;
        display_ = std::make_unique<frmDisplay>(Doc());
        // The display asks this hook which window is active, and true means the program itself is
        // still active; tests change active_ to steer the timer.
        display_->ToolBox().activeWindow = [this] { return ActiveWindowAnswer{active_, true}; };
        // Set before show, so the first activation finds the display active and shows the tool
        // box.
        active_ = display_.get();
        display_->resize(1000, 700);
        display_->show();
        // Processing events lets the show and its activation run, which is when the tool box first
        // appears.
        QApplication::processEvents();
        return *display_;
    }
    frmParetoDetails* Tool() { return display_->ToolBox().frmToolBox; }
    template <typename Control>
    Control* Find(const char* name) {
        // Tool() is null while the box is hidden, so a lookup then fails the test with the
        // control's name.
        Control* control = Tool() ? Tool()->findChild<Control*>(name) : nullptr;
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Press(QWidget& target, Qt::Key key) {
        // sendEvent delivers the key at once, so its effect can be checked on the next line.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&target, &press);
    }
    void ExpectShown(bool shown) {
        // The visible flag, the existence of the tool window and the display's check box must all
        // agree.
        EXPECT_EQ(display_->blnToolBoxCurrentlyVisible, shown);
        EXPECT_EQ(Tool() != nullptr, shown);
        EXPECT_EQ(display_->ToolBoxCheckBox()->isChecked(), shown);
    }

    std::unique_ptr<frmDisplay> display_;
    // Holds the window the activeWindow hook reports; null means no window of the program is
    // active.
    QWidget* active_ = nullptr;
    bool exampleOpen_ = false;
};

TEST_F(ParetoToolBoxWindowTest, FirstActivationShowsAToolWindowOnTopOfTheDisplay) {
    frmDisplay& display = OpenDisplay();
    ExpectShown(true);
    ASSERT_NE(Tool(), nullptr);
    EXPECT_EQ(Tool()->windowTitle(), "Pareto Toolbox");
    EXPECT_TRUE(Tool()->isVisible());
    EXPECT_EQ(Tool()->parentWidget(), &display);
    EXPECT_EQ(Tool()->windowType(), Qt::Tool);
    EXPECT_TRUE(Tool()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The auto-hide timer runs while the box shows and ticks every 100 ms.
    EXPECT_TRUE(display.ToolBox().timToolBox->isActive());
    EXPECT_EQ(display.ToolBox().timToolBox->interval(), 100);
    // No place saved: flush with the display's right edge, below its menu.
    EXPECT_EQ(Tool()->frameGeometry().right(), display.frameGeometry().right());
    // The top is the global y of the first pixel row below the menu bar.
    EXPECT_EQ(Tool()->frameGeometry().top(),
              display.mapToGlobal(QPoint(0, display.MenuBar()->geometry().bottom() + 1)).y());
}

TEST_F(ParetoToolBoxWindowTest, NotShownAtFirstActivationWhenHiddenLastTime) {
    // "0" records that the box was hidden when the display last closed; "-1" records that it was
    // shown.
    SaveSetting(settings::kToolBoxShown, "0");
    OpenDisplay();
    ExpectShown(false);
}

TEST_F(ParetoToolBoxWindowTest, CheckBoxAndF7ShowAndHideIt) {
    frmDisplay& display = OpenDisplay();
    Press(display, Qt::Key_F7);
    ExpectShown(false);
    // Hiding the box also stops its timer.
    EXPECT_FALSE(display.ToolBox().timToolBox->isActive());
    Press(display, Qt::Key_F7);
    ExpectShown(true);
    display.ToolBoxCheckBox()->click();
    ExpectShown(false);
    display.ToolBoxCheckBox()->click();
    ExpectShown(true);
    // The tool box's own F7 and Close button close it and untick the box.
    Press(*Tool(), Qt::Key_F7);
    ExpectShown(false);
    display.ToolBoxCheckBox()->click();
    Find<QPushButton>("cmdOK")->click();
    ExpectShown(false);
    // Closed tool windows are only scheduled for deletion; delivering the deferred deletes shows
    // that none is left as a child of the display.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed windows go
    EXPECT_TRUE(display.findChildren<QWidget*>("frmParetoDetails").empty());
}

// Closing the display puts the tool box away and remembers whether it showed.
TEST_F(ParetoToolBoxWindowTest, ClosingTheDisplayRemembersWhetherItShowed) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        frmDisplay& display = OpenDisplay();
        // The box shows after opening, so one F7 gives the hidden case.
        if (!shown) Press(display, Qt::Key_F7);
        display.Unload();
        EXPECT_EQ(ReadSetting(settings::kToolBoxShown), shown ? "-1" : "0");
        EXPECT_FALSE(display.blnToolBoxCurrentlyVisible);
        EXPECT_EQ(Tool(), nullptr);
        // The display is freed here so the next pass opens a fresh one.
        display_.reset();
        // Each pass starts from a box that showed last time.
        SaveSetting(settings::kToolBoxShown, "-1");
    }
}

TEST_F(ParetoToolBoxWindowTest, ShowsAgainAtTheSavedPlace) {
    frmDisplay& display = OpenDisplay();
    Tool()->move(40, 50);
    // Closing the box stores its place.
    Press(*Tool(), Qt::Key_F7);
    // "X" is the value GetSetting hands back when nothing is stored, so any other answer means a
    // place was saved.
    EXPECT_NE(platform::GetSetting("Vedivurev", "frmParetoDetailsWindow", "WindowState", "X"), "X");
    Press(display, Qt::Key_F7);
    ASSERT_NE(Tool(), nullptr);
    EXPECT_EQ(Tool()->frameGeometry().topLeft(), QPoint(40, 50));
}

// Which control, what it leaves in the settings.
struct Reaction {
    // Label printed by SCOPED_TRACE when a reaction fails.
    const char* name;
    // Works the control on the shown tool box.
    std::function<void(frmParetoDetails&)> act;
    // Checks the setting that the control should have written.
    std::function<bool(const ParetoSettings&)> done;
};

TEST_F(ParetoToolBoxWindowTest, EachControlWritesTheSettingsMarksModifiedAndRedraws) {
    frmDisplay& display = OpenDisplay();
    ParetoSettings& pareto = Doc().Pareto;
    // Two categories make entry 2 of the category list exist.
    pareto.intCategoryCount = 2;
    pareto.strCategoryNames[0] = "Ones";
    pareto.strCategoryNames[1] = "Twos";
    // An upper limit of 50 lets the manual-limits box switch on at once;
    // LimitsTenThenAbcLeaveTheManualLimitsOff shows that equal limits ask questions instead.
    pareto.sngManualUpperLimit = 50;
    pareto.lngMakeType = 0;
    pareto.blnSumValues = platform::kTrue;
    pareto.blnBarsAreCharts = platform::kTrue;
    // SetDisplay brings the controls in line with the settings just written, so each reaction
    // below really changes something.
    Tool()->SetDisplay();
    auto find = [](frmParetoDetails& tool, const char* name) {
        return tool.findChild<QWidget*>(name);
    };
    // The order matters: each reaction starts from what the one before left, for example "sum"
    // after "count", "causes again" after "category" and "manual off" after "manual on".
    const std::vector<Reaction> reactions = {
        {"grid",
         [](frmParetoDetails& t) {
             // Cell (2, 1) of the grid selects make type 4.
             t.findChild<QTableWidget*>("fgReadCharts")->setCurrentCell(2, 1);
         },
         [](const ParetoSettings& s) { return s.lngMakeType == 4; }},
        {"count",
         [&](frmParetoDetails& t) {
             static_cast<QRadioButton*>(find(t, "optCountPoints"))->click();
         },
         [](const ParetoSettings& s) { return s.blnSumValues == 0; }},
        {"sum",
         [&](frmParetoDetails& t) { static_cast<QRadioButton*>(find(t, "optSumValues"))->click(); },
         [](const ParetoSettings& s) { return s.blnSumValues != 0; }},
        {"causes",
         [&](frmParetoDetails& t) {
             static_cast<QRadioButton*>(find(t, "optBarsAreCauses"))->click();
         },
         [](const ParetoSettings& s) { return s.blnBarsAreCharts == 0; }},
        {"category",
         [](frmParetoDetails& t) {
             t.findChild<QComboBox*>("cmbCategoryToShow")->setCurrentIndex(2);
         },
         [](const ParetoSettings& s) {
             // Choosing a category also switches the bars to charts.
             return s.intCategoryToShow == 2 && s.blnBarsAreCharts != 0;
         }},
        {"causes again",
         [&](frmParetoDetails& t) {
             static_cast<QRadioButton*>(find(t, "optBarsAreCauses"))->click();
         },
         [](const ParetoSettings& s) {
             // Going back to causes also resets the shown category to 0.
             return s.blnBarsAreCharts == 0 && s.intCategoryToShow == 0;
         }},
        {"charts",
         [&](frmParetoDetails& t) {
             static_cast<QRadioButton*>(find(t, "optBarsAreCharts"))->click();
         },
         [](const ParetoSettings& s) { return s.blnBarsAreCharts != 0; }},
        {"manual on",
         [&](frmParetoDetails& t) { static_cast<QCheckBox*>(find(t, "chkManualLimits"))->click(); },
         [](const ParetoSettings& s) { return s.blnManualLimits != 0; }},
        {"manual off",
         [&](frmParetoDetails& t) { static_cast<QCheckBox*>(find(t, "chkManualLimits"))->click(); },
         [](const ParetoSettings& s) { return s.blnManualLimits == 0; }},
    };
    for (const Reaction& reaction : reactions) {
        SCOPED_TRACE(reaction.name);
        // Clearing the flag first shows that this reaction, and not an earlier one, marked the
        // document modified.
        Doc().blnModified = platform::kFalse;
        const auto before = display.KeptParetoChart();
        reaction.act(*Tool());
        EXPECT_TRUE(reaction.done(pareto));
        EXPECT_NE(Doc().blnModified, 0);
        // A different kept chart pointer shows that a fresh drawing replaced the earlier one.
        EXPECT_NE(display.KeptParetoChart(), before);  // drawn again
        EXPECT_NE(display.KeptParetoChart(), nullptr);
    }
    // The note cell changes nothing.
    Doc().blnModified = platform::kFalse;
    // Row 0 is the note cell; make type 4 from the grid reaction stays in place.
    Find<QTableWidget>("fgReadCharts")->setCurrentCell(0, 1);
    EXPECT_EQ(pareto.lngMakeType, 4);
    EXPECT_EQ(Doc().blnModified, 0);
    // No reaction, the note cell included, produced a message.
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(ParetoToolBoxWindowTest, LimitsTenThenAbcLeaveTheManualLimitsOff) {
    frmDisplay& display = OpenDisplay();
    // The first answer goes to the upper limit and the second to the lower limit.
    Messages().QueueText("10");
    Messages().QueueText("abc");
    Find<QCheckBox>("chkManualLimits")->click();  // equal limits: the questions instead
    const auto inputs = Messages().Inputs();
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].title, "Manual Upper Limit");
    EXPECT_EQ(inputs[1].title, "Manual Lower Limit");
    ASSERT_EQ(Messages().Messages().size(), 1u);
    // The non-number draws one message, and the questions end with the manual limits off and the
    // upper limit left at 0.
    EXPECT_EQ(Messages().Messages()[0].prompt, "Please type in a number.");
    EXPECT_EQ(Doc().Pareto.blnManualLimits, 0);
    EXPECT_EQ(Doc().Pareto.sngManualUpperLimit, 0);
    EXPECT_FALSE(Find<QCheckBox>("chkManualLimits")->isChecked());
    EXPECT_EQ(Find<QLabel>("lblUpperLimit")->text(), "Upper(Max) Limit unset");
    // The timer runs again after the questions.
    EXPECT_TRUE(display.ToolBox().timToolBox->isActive());
    Messages().QueueText("10");
    Messages().QueueText("2.5");
    // Set Limits asks both questions again; with valid answers it switches the limits on and
    // labels them.
    Find<QPushButton>("cmdSetLimits")->click();
    EXPECT_NE(Doc().Pareto.blnManualLimits, 0);
    EXPECT_TRUE(Find<QCheckBox>("chkManualLimits")->isChecked());
    EXPECT_EQ(Find<QLabel>("lblUpperLimit")->text(), "Upper(Max) Limit= 10");
    EXPECT_EQ(Find<QLabel>("lblLowerLimit")->text(), "Lower(Min) Limit= 2.5");
}

TEST_F(ParetoToolBoxWindowTest, TimerHidesItWhenAnotherWindowIsActive) {
    frmDisplay& display = OpenDisplay();
    QWidget other;
    active_ = Tool();
    // Calling the timer handler directly runs one tick without waiting 100 ms.
    timToolBox_Timer(display);
    ExpectShown(true);
    active_ = nullptr;  // between two of the program's windows
    timToolBox_Timer(display);
    ExpectShown(true);
    // Only a window outside the program hides the box, and the timer stops with it.
    active_ = &other;
    timToolBox_Timer(display);
    ExpectShown(false);
    EXPECT_FALSE(display.ToolBox().timToolBox->isActive());
}

TEST_F(ParetoToolBoxWindowTest, TimerHidesItWhenTheProgramIsNoLongerActive) {
    frmDisplay& display = OpenDisplay();
    // false reports that the program is no longer active, so the box hides whichever window is
    // named.
    display.ToolBox().activeWindow = [] { return ActiveWindowAnswer{nullptr, false}; };
    timToolBox_Timer(display);
    ExpectShown(false);
}

TEST_F(ParetoToolBoxWindowTest, TimerIgnoredByTheSettingKeepsIt) {
    // With this setting the timer never starts.
    SaveSetting(settings::kToolBoxTimerIgnored, "1");
    frmDisplay& display = OpenDisplay();
    QWidget other;
    active_ = &other;
    ExpectShown(true);
    EXPECT_FALSE(display.ToolBox().timToolBox->isActive());
    QTimer wait;
    wait.setSingleShot(true);
    // 250 ms covers more than two 100 ms ticks, so a running timer would have hidden the box while
    // another window is active.
    wait.start(250);
    while (wait.isActive()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ExpectShown(true);
}

TEST_F(ParetoToolBoxWindowTest, BackspaceReturnsFromOneCategorysCharts) {
    OpenDisplay();
    Doc().Pareto.intCategoryCount = 1;
    Doc().Pareto.strCategoryNames[0] = "Ones";
    // The list is refilled after the count changes, so entry 1 exists.
    Tool()->FillCategoryCombo();
    Find<QComboBox>("cmbCategoryToShow")->setCurrentIndex(1);
    EXPECT_TRUE(Find<QRadioButton>("optBarsAreCharts")->isChecked());
    // Backspace on the list returns to causes with no category selected and updates both radio
    // buttons and the list.
    Press(*Find<QComboBox>("cmbCategoryToShow"), Qt::Key_Backspace);
    EXPECT_EQ(Doc().Pareto.blnBarsAreCharts, 0);
    EXPECT_EQ(Doc().Pareto.intCategoryToShow, 0);
    EXPECT_TRUE(Find<QRadioButton>("optBarsAreCauses")->isChecked());
    EXPECT_EQ(Find<QComboBox>("cmbCategoryToShow")->currentIndex(), 0);
}

TEST_F(ParetoToolBoxWindowTest, DisplayBackspaceRefreshesTheToolBox) {
    frmDisplay& display = OpenDisplay();
    Doc().Pareto.intCategoryCount = 1;
    Doc().Pareto.strCategoryNames[0] = "Ones";
    Tool()->FillCategoryCombo();
    Find<QComboBox>("cmbCategoryToShow")->setCurrentIndex(1);
    // Backspace pressed on the display, not the tool box, must also refresh the tool box's
    // controls.
    Press(display, Qt::Key_Backspace);
    EXPECT_TRUE(Find<QRadioButton>("optBarsAreCauses")->isChecked());
}

// Two search-text categories the stand-in categories window writes.
bool WriteTwoCategories(DashboardDocument& document) {
    ParetoSettings& pareto = document.Pareto;
    pareto.intCategoryCount = 2;
    pareto.lngCategoryType = 2;
    pareto.strTypeCode = "nx";
    pareto.strCategoryNames[0] = "Ones";
    pareto.strCategoryReferences[0] = "1";
    pareto.strCategoryNames[1] = "Twos";
    pareto.strCategoryReferences[1] = "2";
    document.blnModified = platform::kTrue;
    // false reports that the categories window was not cancelled, so the tool box redraws.
    return false;
}

// What a person does with the example: F7 shows the tool box, Set
// Categories adds categories, "&Assigned Causes" shows them as bars.
TEST_F(ParetoToolBoxWindowTest, SetCategoriesThenAssignedCausesShowsTheCategoriesAsBars) {
    frmDisplay& display = OpenDisplay();
    Press(display, Qt::Key_F7);
    // Two presses of F7 hide the box and show it again, so this test starts from a freshly shown
    // box.
    Press(display, Qt::Key_F7);
    ASSERT_NE(Tool(), nullptr);
    EXPECT_NE(Doc().Pareto.blnBarsAreCharts, 0);  // the example's default: bars are charts
    bool timerHeld = false;
    // The opener receives the tool box as its parent and notes whether the timer is stopped while
    // the categories window is open.
    Tool()->SetCategoriesOpener([&](QWidget& opener, DashboardDocument& document) {
        EXPECT_EQ(&opener, Tool());
        timerHeld = !display.ToolBox().timToolBox->isActive();
        return WriteTwoCategories(document);
    });
    Find<QPushButton>("cmdSetCategories")->click();
    EXPECT_TRUE(timerHeld);
    // The timer starts again once the categories window returns.
    EXPECT_TRUE(display.ToolBox().timToolBox->isActive());
    // The first entry plus the two new categories.
    EXPECT_EQ(Find<QComboBox>("cmbCategoryToShow")->count(), 3);
    Find<QRadioButton>("optBarsAreCauses")->click();
    const auto kept = display.KeptParetoChart();
    ASSERT_NE(kept, nullptr);
    // Positions 1 and 2 have bars, and each names category 1 or 2.
    for (Integer position : {Integer{1}, Integer{2}}) {
        EXPECT_GT(kept->sngCategoryWidth(position), 0) << position;
        const Single reference = kept->intPositionCategoryReference(position);
        EXPECT_TRUE(reference == 1 || reference == 2) << reference;
    }
    // Position 3 lies beyond the two categories and has no bar.
    EXPECT_EQ(kept->sngCategoryWidth(3), 0);
}

// After the categories window's OK the chart is drawn at once, so that its
// positions name the new categories; after Cancel nothing is drawn.
TEST_F(ParetoToolBoxWindowTest, CategoriesOkRedrawsAndCancelDoesNot) {
    frmDisplay& display = OpenDisplay();
    Doc().Pareto.blnBarsAreCharts = platform::kFalse;
    Doc().Pareto.intCategoryToShow = 0;
    Tool()->SetDisplay();
    // One drawing first leaves a kept chart to compare against.
    display.ShowAndRefreshDashboard(false, true, 1);
    auto before = display.KeptParetoChart();
    // true reports Cancel, so the kept chart must stay the same object.
    Tool()->SetCategoriesOpener([](QWidget&, DashboardDocument&) { return true; });
    Tool()->cmdSetCategories_Click();
    EXPECT_EQ(display.KeptParetoChart(), before);
    // 5 lies beyond the two categories the opener writes, so it must come back as 0.
    Doc().Pareto.intCategoryToShow = 5;
    Tool()->SetCategoriesOpener(
        [](QWidget&, DashboardDocument& document) { return WriteTwoCategories(document); });
    Tool()->cmdSetCategories_Click();
    EXPECT_EQ(Doc().Pareto.intCategoryToShow, 0);  // beyond the new count
    const auto after = display.KeptParetoChart();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_GT(after->sngCategoryWidth(1), 0);
    EXPECT_GT(after->intPositionCategoryReference(1), 0);
}

TEST_F(ParetoToolBoxWindowTest, WithoutCategoriesTheListAsksForThemFirst) {
    OpenDisplay();
    Doc().Pareto.intCategoryCount = 0;
    Tool()->SetDisplay();
    auto* list = Find<QComboBox>("cmbCategoryToShow");
    // With no categories the list holds only the prompt.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0), "(Please set the categories first)");
}

// --- The grid's pictures ----------------------------------------------------------

TEST(MakeTypePicturesTest, FourteenDistinctPicturesOfTheirSize) {
    std::vector<QImage> pictures;
    // Two letters times types 0 to 6 give fourteen pictures.
    for (char letter : {kCauseBarsPicture, kChartBarsPicture}) {
        for (platform::Long type = 0; type <= 6; ++type) {
            const QImage picture = MakeTypePicture(letter, type);
            EXPECT_EQ(picture.size(), QSize(kMakeTypePictureWidth, kMakeTypePictureHeight));
            // Each picture is compared with every earlier one, so all fourteen are pairwise
            // distinct.
            for (const QImage& earlier : pictures) EXPECT_NE(picture, earlier) << letter << type;
            pictures.push_back(picture);
        }
    }
}

TEST(MakeTypePicturesTest, BarsCountThePointsTheMakeTypeKeeps) {
    // The illustration: 12 points, 3 above the upper limit, 2 below the lower.
    const std::pair<platform::Long, int> kept[] = {{0, 12}, {1, 3}, {2, 2}, {3, 5},
                                                   {4, 7},  {5, 3}, {6, 2}};
    for (const auto& [type, count] : kept) {
        // The cause bars must add up to the kept count, for example 5 for type 3, and must not
        // rise from left to right, which is what is_sorted on the reversed range checks.
        const std::vector<int> causes = MakeTypePictureBars(kCauseBarsPicture, type);
        int total = 0;
        for (int bar : causes) total += bar;
        EXPECT_EQ(total, count) << type;
        EXPECT_TRUE(std::is_sorted(causes.rbegin(), causes.rend())) << type;
        // The chart picture draws the whole kept count as its first bar.
        EXPECT_EQ(MakeTypePictureBars(kChartBarsPicture, type).front(), count) << type;
    }
}

TEST(MakeTypePicturesTest, KeptPointsAreMarkedOthersAreNot) {
    const QImage aboveUcl = MakeTypePicture(kCauseBarsPicture, 1);
    const auto& points = MakeTypePicturePoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QColor colour = aboveUcl.pixelColor(MakeTypePicturePointAt(i));
        // In the type 1 picture a point is drawn in that blue exactly when its value is 10 or
        // more.
        EXPECT_EQ(colour == QColor(0, 0, 200), points[i].value >= 10) << i;
    }
    const QImage good = MakeTypePicture(kCauseBarsPicture, 5);  // up is good: green
    EXPECT_EQ(good.pixelColor(MakeTypePicturePointAt(2)), QColor(0, 255, 0));
}

}  // namespace
}  // namespace dashboard::display
