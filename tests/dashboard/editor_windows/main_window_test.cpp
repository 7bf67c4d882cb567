// The editor window driven as a person would, under the offscreen platform:
// a dashboard built from chart files, saved and reopened; the group dialogs;
// the harmonise mode; the window's place; the small start windows.
#include "dashboard/editor/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <memory>

#include "dashboard/core/dashboard_file.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/display/ranges_options_dialog.h"
#include "dashboard/editor/group_dialog_windows.h"
#include "dashboard/editor/start_windows.h"
#include "dashboard/ui/widget_adapters.h"
#include "gaugery/model/registration.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"
#include "platform/stores/settings.h"
#include "tallyscope/service/read_kv_files.h"
#include "support/isolated_environment.h"
#include "tests/platform_widgets/dialog_driver.h"
#include "support/source_tree.h"

namespace dashboard::editor {
namespace {

namespace fs = std::filesystem;
using widgets_test::DialogDriver;

// Path of a chart fixture under tests/data/charts in the source tree.
fs::path ChartData(const char* name) {
    return test_support::SourceTree() / "tests" / "data" / "charts" / name;
}

// The fixture adds a scripted common dialog service beside the recording messages: a test queues
// each file choice before the click that opens a dialog; TearDown removes both services before the
// base teardown.
class MainWindowTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages);
        platform::InstallCommonDialogService(dialogs);
        gaugery::RegisterGaugeryClasses();
        ProgramDocument() = DashboardDocument();
    }
    void TearDown() override {
        platform::InstallCommonDialogService(nullptr);
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }
    // Copies a chart fixture into the isolated root, overwriting any earlier copy, and returns
    // that path, so the tests only ever load and save copies.
    std::string Copy(const char* chart) {
        const fs::path to = RootFolder() / chart;
        fs::copy_file(ChartData(chart), to, fs::copy_options::overwrite_existing);
        return to.string();
    }
    static QAction* Action(MainWindow& window, const QString& text) {
        for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
            if (action->text() == text) return action;
        }
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }
    // Counts a top-level menu only while its menu action is visible, so menus a mode hides read as
    // absent; it returns nullptr without recording a failure, so tests can assert that a menu is
    // absent.
    static QMenu* Menu(MainWindow& window, const QString& title) {
        for (QAction* action : window.menuBar()->actions()) {
            if (action->menu() && action->menu()->menuAction()->isVisible() &&
                action->text() == title) {
                return action->menu();
            }
        }
        return nullptr;
    }
    // Only direct, non-hidden children of the central widget are collected, in child order;
    // widgets nested deeper are not found.
    template <typename Widget>
    static std::vector<Widget*> Visible(MainWindow& window) {
        std::vector<Widget*> found;
        for (Widget* w :
             window.centralWidget()->findChildren<Widget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isHidden()) found.push_back(w);
        }
        return found;
    }
    static std::vector<QListWidget*> Lists(MainWindow& window) {
        return Visible<QListWidget>(window);
    }
    static QStringList Rows(QListWidget* list) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        return rows;
    }
    // which picks the n-th visible match in child order, through its post-decrement: 0 returns the
    // first match, and 1 skips the first "&Add Files ..." and returns the second; with fewer
    // matches it returns nullptr.
    static QPushButton* Button(MainWindow& window, const QString& text, int which = 0) {
        for (QPushButton* button : Visible<QPushButton>(window)) {
            if (button->text() == text && which-- == 0) return button;
        }
        return nullptr;
    }
    // The program's document with the groups A, B and C.
    static DashboardDocument& ThreeGroups() {
        // Setting intHighestGroup to 2 makes groups 0 to 2 the document's groups, and 'A' + g
        // names them A, B and C.
        DashboardDocument& document = ProgramDocument();
        document.intHighestGroup = 2;
        for (Integer g = 0; g <= 2; ++g) document.Group(g).strName = std::string(1, 'A' + g);
        return document;
    }
    // Makes the window drop its pending widgets.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
    std::shared_ptr<platform::ScriptedCommonDialogService> dialogs =
        std::make_shared<platform::ScriptedCommonDialogService>();
};

// Two bands are filled from copied charts, saved through Save As and reopened in a fresh window,
// which must show the same rows and file path with no error message.
TEST_F(MainWindowTest, ADashboardBuiltFromChartFilesIsSavedAndReopened) {
    const std::string first = Copy("v108_individuals.kvf");
    const std::string second = Copy("v108_np.kvf");
    const std::string saved = (RootFolder() / "Built.dsh").string();
    {
        MainWindow window;
        window.Load("");
        window.show();
        Settle();
        const auto lists = Lists(window);
        ASSERT_GE(lists.size(), 2u);
        // Each queued choice answers the next open-file dialog: the first band's button gets both
        // files, the second band's button only the first.
        dialogs->QueueOpenFile(platform::OpenFileChoice{{first, second}, 1});
        Button(window, "&Add Files ...", 0)->click();
        dialogs->QueueOpenFile(platform::OpenFileChoice{{first}, 1});
        Button(window, "&Add Files ...", 1)->click();
        EXPECT_EQ(Rows(lists[0]), (QStringList{"v108_individuals.kvf", "v108_np.kvf"}));
        EXPECT_EQ(Rows(lists[1]), QStringList{"v108_individuals.kvf"});
        // The saved path must not be in recent slot 0 beforehand, so the later check proves that
        // Save As put it there.
        EXPECT_NE(window.State().recent.Slot(0), saved);
        dialogs->QueueSaveFile(platform::SaveFileChoice{saved, 1});
        Action(window, "Save &As ...")->trigger();
        ASSERT_TRUE(fs::exists(saved));
        EXPECT_EQ(window.windowTitle(), "Built.dsh - The Orvane");
        EXPECT_EQ(window.State().recent.Slot(0), saved);
        // Nothing changed since: closing asks nothing.
        EXPECT_TRUE(window.close());
    }
    // The first window is destroyed at the end of the block; Settle deletes its deferred widgets,
    // and the reset document means the reopened state can only come from the file.
    Settle();
    ProgramDocument() = DashboardDocument();
    MainWindow reopened;
    // The path is wrapped in double quotes, as it would arrive on a command line.
    reopened.Load("\"" + saved + "\"");
    reopened.show();
    Settle();
    const auto lists = Lists(reopened);
    ASSERT_GE(lists.size(), 2u);
    EXPECT_EQ(Rows(lists[0]), (QStringList{"v108_individuals.kvf", "v108_np.kvf"}));
    EXPECT_EQ(Rows(lists[1]), QStringList{"v108_individuals.kvf"});
    EXPECT_EQ(ProgramDocument().strFilePath, saved);
    // Messages are allowed, but none of them may contain "error".
    for (const auto& m : messages->Messages()) {
        EXPECT_EQ(m.prompt.find("error"), std::string::npos) << m.prompt;
    }
}

// With the chart reader registered, added files take their chart's titles,
// and with "RangesChartSOptions" 2 a chart with a ranges graph gives both.
TEST_F(MainWindowTest, AddedChartsTakeTheirTitlesAndBothGraphs) {
    tallyscope::RegisterTallyscopeClasses();
    platform::SaveSetting("Vedivurev", "Defaults", "RangesChartSOptions", "2");
    const std::string individuals = Copy("v108_individuals.kvf");
    const std::string np = Copy("v108_np.kvf");
    MainWindow window;
    window.Load("");
    window.show();
    Settle();
    // Two files give three rows, because the ranges option puts the individuals chart's ranges
    // graph in as a row of its own.
    const auto lists = Lists(window);
    ASSERT_GE(lists.size(), 1u);
    dialogs->QueueOpenFile(platform::OpenFileChoice{{individuals, np}, 1});
    Button(window, "&Add Files ...", 0)->click();
    EXPECT_EQ(Rows(lists[0]), (QStringList{"v108_individuals.kvf", "RANGE> v108_individuals.kvf",
                                           "v108_np.kvf"}));
    const DashboardDocument& document = ProgramDocument();
    tallyscope::clsReadKVFiles reader;
    // Each dial's title is read again from its file with its graph type; the read must succeed and
    // give a non-blank title equal to the dial's name.
    for (Integer dial = 0; dial < 3; ++dial) {
        const DialRecord& record = document.Dial(dial);
        platform::Flag failed = platform::kFalse;
        const std::string title =
            reader.ReadTitleFromKVFile(record.strFileName, record.intGType, failed);
        EXPECT_EQ(failed, platform::kFalse);
        EXPECT_FALSE(platform::Trim(title).empty()) << dial;
        EXPECT_EQ(record.strDialName, platform::Trim(title)) << dial;
    }
    // Dials 0 and 1 come from the same file, so their differing names show that the ranges graph
    // gets its own title.
    EXPECT_NE(document.Dial(0).strDialName, document.Dial(1).strDialName);
}

// The title changes by a double click and by its right-click menu's
// "&Text ..."; an empty answer changes nothing.
TEST_F(MainWindowTest, TheTitleChangesByDoubleClickAndItsMenu) {
    MainWindow window;
    window.Load("");
    window.show();
    Settle();
    QLabel* title = nullptr;
    for (QLabel* label : Visible<QLabel>(window)) {
        if (label->toolTip() == "Right-Click or Double-Click to Change Title") title = label;
    }
    ASSERT_NE(title, nullptr);
    // The queued text answers the next input box; the double click is sent straight to the title
    // label.
    messages->QueueText("Plant A");
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), title->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &twice);
    EXPECT_EQ(title->text(), "Plant A");
    EXPECT_EQ(ProgramDocument().strTitle, "Plant A");
    EXPECT_EQ(ProgramDocument().blnModified, platform::kTrue);
    ASSERT_EQ(messages->Inputs().size(), 1u);
    EXPECT_EQ(messages->Inputs()[0].prompt, "Please enter the new title for the dashboard");
    EXPECT_EQ(messages->Inputs()[0].title, "Vedivurev Title");

    // Emitting the signal opens the context menu without a real right click; the popup is then
    // found as the visible top-level QMenu.
    emit title->customContextMenuRequested(QPoint(5, 5));
    QMenu* menu = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* popup = qobject_cast<QMenu*>(widget); popup && popup->isVisible()) menu = popup;
    }
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "&Text ...");
    // An empty answer still asks the question, but leaves the title as it was.
    messages->QueueText("");
    menu->actions()[0]->trigger();
    menu->hide();
    EXPECT_EQ(messages->Inputs().size(), 2u);
    EXPECT_EQ(ProgramDocument().strTitle, "Plant A");
    messages->QueueText("Plant B");
    // The menu's action can still be triggered after the popup is hidden, and a non-empty answer
    // goes through.
    menu->actions()[0]->trigger();
    EXPECT_EQ(title->text(), "Plant B");
}

// A title wider than the window goes on over more lines, at most three,
// and the bands start below it.
TEST_F(MainWindowTest, ALongTitleGoesOnOverLinesAndTheBandsStartBelowIt) {
    MainWindow window;
    window.Load("");
    // showNormal and a fixed size give the title a known width, so the long text has to wrap.
    window.showNormal();
    window.resize(760, 520);
    Settle();
    QLabel* title = nullptr;
    for (QLabel* label : Visible<QLabel>(window)) {
        if (label->toolTip() == "Right-Click or Double-Click to Change Title") title = label;
    }
    ASSERT_NE(title, nullptr);
    const auto retitle = [&](const std::string& text) {
        messages->QueueText(text);
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5),
                          title->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(title, &twice);
    };
    // The smallest y of the visible lists; it starts at the window height, so with no lists it
    // returns the window height.
    const auto firstBandTop = [&] {
        int top = window.height();
        for (QListWidget* list : Lists(window)) top = std::min(top, list->y());
        return top;
    };
    const int oneLine = title->height();
    retitle("Monthly quality, delivery and people indicators of the north, south, east and west "
            "plants with their suppliers");
    EXPECT_GT(title->height(), oneLine);
    // The label must be at least as tall as its wrapped text needs at its width, so no line is
    // clipped.
    EXPECT_GE(title->height(), title->heightForWidth(title->width()));
    EXPECT_GT(firstBandTop(), title->y() + title->height());
    // A damaged file's title of a megabyte: its first three lines, the rest
    // of the document's title kept.
    std::string huge;
    while (huge.size() < 1'000'000) huge += "quality ";
    retitle(huge);
    // The document keeps the full megabyte, while the label shows only 65536 characters in at most
    // three lines, and the bands still start below it.
    EXPECT_EQ(ProgramDocument().strTitle.size(), huge.size());
    EXPECT_EQ(title->text().size(), 65536);
    EXPECT_LE(title->height(), 3 * title->fontMetrics().lineSpacing());
    EXPECT_GT(firstBandTop(), title->y() + title->height());
}

TEST_F(MainWindowTest, TheRemoveDialogTakesTheChosenGroupOut) {
    MainWindow window;
    window.Load("");
    DashboardDocument& document = ThreeGroups();
    window.SetupScreen(false);
    // OK without a choice is refused, then B is chosen.
    DialogDriver<RemoveGroupWindow> driver([](RemoveGroupWindow& d) {
        EXPECT_EQ(d.windowTitle(), "Remove Objective Group");
        EXPECT_EQ(d.Groups()->count(), 3);
        EXPECT_EQ(d.Groups()->currentIndex(), -1);
        d.OkButton()->click();
        EXPECT_TRUE(d.isVisible());
        d.Groups()->setCurrentIndex(1);
        d.OkButton()->click();
    });
    Action(window, "&Remove ...")->trigger();
    EXPECT_TRUE(driver.Answered());
    EXPECT_EQ(document.intHighestGroup, 1);
    EXPECT_EQ(document.Group(1).strName, "C");
    EXPECT_NE(document.blnModified, platform::kFalse);
    // back() is used because the refusal is expected as the last message recorded.
    EXPECT_EQ(messages->Messages().back().prompt, "Please select an objective group to remove.");
}

TEST_F(MainWindowTest, TheRangesItemKeepsTheChoiceAfterOkOnly) {
    MainWindow window;
    window.Load("");
    window.SetupScreen(false);
    // OK with option 2 stores 2 in the window state and in the settings.
    DialogDriver<display::frmRangesOptions> ok([](display::frmRangesOptions& d) {
        EXPECT_EQ(d.windowTitle(), "Moving Range and Ranges Chart Options");
        EXPECT_TRUE(d.OptionButton(0)->isChecked());
        d.OptionButton(2)->setChecked(true);
        d.cmdOK_Click();
    });
    Action(window, "Moving Range and &Ranges chart options ...")->trigger();
    EXPECT_TRUE(ok.Answered());
    EXPECT_EQ(window.State().rangesChartOptions, 2);
    EXPECT_EQ(ReadSetting(settings::kRangesChartOptions), "2");
    // This dialog opens with option 2 already checked, showing the stored choice is read back;
    // choosing 1 and rejecting leaves both stores at 2.
    DialogDriver<display::frmRangesOptions> cancel([](display::frmRangesOptions& d) {
        EXPECT_TRUE(d.OptionButton(2)->isChecked());
        d.OptionButton(1)->setChecked(true);
        d.reject();
    });
    Action(window, "Moving Range and &Ranges chart options ...")->trigger();
    EXPECT_TRUE(cancel.Answered());
    EXPECT_EQ(window.State().rangesChartOptions, 2);
    EXPECT_EQ(ReadSetting(settings::kRangesChartOptions), "2");
}

TEST_F(MainWindowTest, TheOrderDialogMovesADraggedGroup) {
    MainWindow window;
    window.Load("");
    DashboardDocument& document = ThreeGroups();
    const Integer dial = document.AddDial("c.kvf", 2);
    window.SetupScreen(false);
    // Row 2 (C) dropped onto row 0 gives the order C, A, B, and the dial that was in group 2 moves
    // with its group to index 0.
    DialogDriver<GroupOrderWindow> driver([](GroupOrderWindow& d) {
        EXPECT_EQ(d.windowTitle(), "Order Objective Groups");
        d.List()->setCurrentRow(2);
        d.DropAt(d.List()->visualItemRect(d.List()->item(0)).center());
        EXPECT_EQ(d.List()->item(0)->text(), "C");
        d.OkButton()->click();
    });
    Action(window, "Display &Order ...")->trigger();
    EXPECT_TRUE(driver.Answered());
    EXPECT_EQ(document.Group(0).strName, "C");
    EXPECT_EQ(document.Group(1).strName, "A");
    EXPECT_EQ(document.Dial(dial).intGroup, 0);
    // Cancel changes nothing.
    DialogDriver<GroupOrderWindow> cancel([](GroupOrderWindow& d) {
        d.List()->setCurrentRow(0);
        d.DropAt(d.List()->visualItemRect(d.List()->item(2)).center());
        d.CancelButton()->click();
    });
    Action(window, "Display &Order ...")->trigger();
    // The cancelled drag of C to the end leaves C first.
    EXPECT_EQ(document.Group(0).strName, "C");
}

TEST_F(MainWindowTest, TheHarmoniseModeShowsAFileListAndLeavesAgain) {
    MainWindow window;
    window.Load("");
    window.show();
    // In harmonise mode, Options stays and Web Builder goes; the bands give way to a single file
    // list, with no check box or line edit.
    Action(window, "&Harmonise Dashboards ...")->trigger();
    Settle();
    EXPECT_NE(ProgramDocument().blnHarmoniseMode, platform::kFalse);
    EXPECT_NE(Menu(window, "&Options"), nullptr);
    EXPECT_EQ(Menu(window, "&Web Builder"), nullptr);
    EXPECT_NE(Button(window, "Harmonise ..."), nullptr);
    EXPECT_TRUE(Visible<QCheckBox>(window).empty());
    EXPECT_TRUE(Visible<QLineEdit>(window).empty());
    EXPECT_EQ(Lists(window).size(), 1u);
    // New leaves the mode: the group menu, Web Builder, the View button and the single check box
    // come back.
    Action(window, "&New")->trigger();
    Settle();
    EXPECT_NE(Menu(window, "&Objective Groups"), nullptr);
    EXPECT_NE(Menu(window, "&Web Builder"), nullptr);
    EXPECT_NE(Button(window, "&View (F9)"), nullptr);
    EXPECT_EQ(Visible<QCheckBox>(window).size(), 1u);
}

TEST_F(MainWindowTest, TheWindowKeepsItsPlaceAndComesBackWhereTheDisplayWas) {
    const auto key = [](SettingKey k, std::string_view section) {
        return settings::InSection(k, section);
    };
    constexpr std::string_view display = "frmDisplayWindow";
    // The saved place goes under the display window's section, not the editor's own.
    SaveSetting(key(settings::kWindowState, display), "0");
    SaveSetting(key(settings::kWindowLeft, display), "1500");
    SaveSetting(key(settings::kWindowTop, display), "1200");
    SaveSetting(key(settings::kWindowWidth, display), "9000");
    SaveSetting(key(settings::kWindowHeight, display), "7500");
    MainWindow window;
    window.Load("");
    // Before any re-show, the freshly loaded window is maximised.
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    window.show();
    window.hide();
    // Re-showing from the display restores the editor unmaximised at the display's saved place,
    // 1500, 1200, 9000 by 7500.
    window.OnReShowEvent("frmDisplay");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
    const WindowRect place = ui::QtPlacedWindow(window, "frmMainInterface").Rect();
    EXPECT_EQ(place, (WindowRect{1500, 1200, 9000, 7500}));
    // Closing writes the place under the editor's own section, and a new window then comes back at
    // the same place.
    EXPECT_TRUE(window.close());
    constexpr std::string_view own = "frmMainInterfaceWindow";
    EXPECT_EQ(ReadSetting(key(settings::kWindowWidth, own)), "9000");
    MainWindow again;
    again.Load("");
    EXPECT_EQ(ui::QtPlacedWindow(again, "frmMainInterface").Rect(), place);
}

TEST_F(MainWindowTest, TheTipWindowWalksThroughTheTips) {
    const fs::path file = RootFolder() / "tips.txt";
    // A two-line file gives two tips: "one" shows first, Next shows "two", and OK saves 2 as the
    // current tip.
    std::ofstream(file) << "one\ntwo\n";
    frmTip tip;
    ASSERT_TRUE(tip.LoadTips(file.string()));
    TipWindow window(tip);
    EXPECT_EQ(window.windowTitle(), "Tip of the Day");
    EXPECT_EQ(window.TipLabel()->text(), "one");
    DialogDriver<TipWindow> driver([](TipWindow& d) {
        d.NextButton()->click();
        EXPECT_EQ(d.TipLabel()->text(), "two");
        d.OkButton()->click();
    });
    window.exec();
    EXPECT_TRUE(driver.Answered());
    EXPECT_EQ(ReadSetting(settings::kCurrentTip), "2");
}

TEST_F(MainWindowTest, TheSplashClosesOnAClick) {
    SplashWindow splash;
    splash.show();
    // A left-button press sent straight to the splash must hide it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&splash, &press);
    EXPECT_FALSE(splash.isVisible());
}

}  // namespace
}  // namespace dashboard::editor
