// Every window, dialog and menu of the main program as a person reads it on
// a Linux desktop: the Fusion style with DejaVu Sans, wider than the font the
// old forms were laid out for, at the desktop's 9 points and at 11. Each
// window is opened the way the program opens it (a dialog through the code
// that shows it, caught once it is up) and looked at as it opens; the editor
// and the Export Display dialog also at the designed size and at the
// narrowest they allow; a window with tabs on each tab; the display's
// right-click menu over each kind of place it opens on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabBar>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "dashboard/core/dashboard_file.h"
#include "dashboard/core/dont_show_again.h"
#include "dashboard/core/locate_folder.h"
#include "dashboard/core/multi_line_box.h"
#include "dashboard/display/cancel_print.h"
#include "dashboard/display/categories_window.h"
#include "dashboard/display/dial_names_dialog.h"
#include "dashboard/display/display_test_support.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/min_font_sizes_dialog.h"
#include "dashboard/display/pareto_details_window.h"
#include "dashboard/display/print_options.h"
#include "dashboard/display/printing.h"
#include "dashboard/display/ranges_options_dialog.h"
#include "dashboard/display/tool_box_state.h"
#include "dashboard/display/update_options.h"
#include "dashboard/editor/about_window.h"
#include "dashboard/editor/group_dialog_windows.h"
#include "dashboard/editor/harmonise_window.h"
#include "dashboard/editor/logic/about.h"
#include "dashboard/editor/logic/tips.h"
#include "dashboard/editor/main_window.h"
#include "dashboard/editor/start_windows.h"
#include "dashboard/editor/text_report_window.h"
#include "dashboard/ui/dont_show_again_dialog.h"
#include "dashboard/ui/locate_folder_dialog.h"
#include "dashboard/ui/multi_line_dialog.h"
#include "dashboard/ui/ui_test_support.h"
#include "dashboard/web/central_hyperlink_window.h"
#include "dashboard/web/kelvane_caller_window.h"
#include "dashboard/web/report/report_export_window.h"
#include "dashboard/web/web_image_sizes.h"
#include "dashboard/web/web_image_sizes_window.h"
#include "platform_widgets/font_colour_dialog.h"
#include "platform_widgets/printer_choice_dialog.h"
#include "platform_widgets/qt_message_service.h"
#include "tests/platform_widgets/desktop_look.h"
#include "tests/platform_widgets/dialog_driver.h"
#include "tests/platform_widgets/shown_texts.h"
#include "support/source_tree.h"

namespace dashboard::editor {
namespace {

namespace fs = std::filesystem;
using widgets_test::DialogDriver;

// Declared ahead of its definition so that `Opener` can take the fixture by reference before the
// class body appears further down.
class ShownTextsTest;

// Looks at a window while it is open; `where` says which state of it.
using Look = std::function<void(QWidget& window, const std::string& where)>;
// Opens a window of the case and looks at it while it is open.
using Opener = std::function<void(ShownTextsTest& test, const Look& look)>;

// One window of the suite: `name` becomes the first part of each test name built by `CaseName`,
// and `open` builds the window and calls the look on it one or more times.
struct WindowCase {
    const char* name;
    Opener open;
};

// A window paired with the desktop font size in points; `SetUp` hands `points` to `DesktopLook`,
// so every window of the case is built under that font.
struct ShownTextsCase {
    WindowCase window;
    int points;
};

// Builds names such as "EditorAt9Points" or "ParetoViewAt11Points"; the names in `kWindows` must
// be unique and made only of letters and digits for gtest to accept them.
std::string CaseName(const ::testing::TestParamInfo<ShownTextsCase>& info) {
    return std::string(info.param.window.name) + "At" + std::to_string(info.param.points) + "Points";
}

// Lays the window out at `size` (as near as the window allows).
void Resize(QWidget& window, QSize size) {
    // `showNormal` comes first so that a window opened maximised or minimised takes the requested
    // size at all.
    window.showNormal();
    window.resize(size);
    // The plain flush carries out pending layout requests but skips deferred deletions, so a
    // second pass deletes widgets queued with `deleteLater`; without it, `findChildren` could
    // still count and check widgets that are on their way out.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// As opened, at the designed size and at the narrowest the window allows.
void LookAtEverySize(QWidget& window, QSize designed, const Look& look) {
    QCoreApplication::processEvents();
    // The third size asks for a width of 1 at the designed height, and Qt clamps it to the
    // window's minimum width; for the editor that is 1 x 520, laid out at whatever minimum its
    // texts force.
    for (const QSize size : {window.size(), designed, QSize(1, designed.height())}) {
        Resize(window, size);
        // A cheap check that the window really built its contents, so a window left empty cannot
        // pass the text check just by having nothing to check.
        ASSERT_GE(window.findChildren<QWidget*>().size(), 10u);
        // The size reported is the one actually reached after clamping, not the one that was asked
        // for.
        look(window, "at " + std::to_string(window.width()) + " x " + std::to_string(window.height()));
    }
}

// A window shown by itself, looked at as it opens.
void LookAtShown(QWidget& window, const Look& look, const std::string& where = "as opened") {
    // The posted events are flushed so the window's layout is finished before it is looked at.
    window.show();
    QCoreApplication::sendPostedEvents();
    look(window, where);
}

// A modal dialog the program's code shows: looked at once it is up, then
// closed as a person would close it unanswered.
template <typename Dialog>
void LookWhenShown(const Look& look, const std::function<void()>& show,
                   const std::function<void(Dialog&)>& alsoLook = {}) {
    // The callback runs while the program's own code keeps the dialog open; hiding the dialog ends
    // its modal loop much as closing it unanswered would, which lets `show` return.
    DialogDriver<Dialog> driver([&](Dialog& dialog) {
        QCoreApplication::processEvents();
        look(dialog, "as opened");
        if (alsoLook) alsoLook(dialog);
        dialog.hide();
    });
    // `show` blocks until the dialog ends; `Answered` tells whether the driver's callback ever
    // ran, so a dialog that never opened fails the case rather than passing it silently.
    show();
    EXPECT_TRUE(driver.Answered()) << "the dialog did not open";
}

class ShownTextsTest : public display::testing::DisplayTest,
                       public ::testing::WithParamInterface<ShownTextsCase> {
  public:
    using DisplayTest::Doc;

    // The desktop look for this case's point size goes in before any window is built, and the
    // program's document is reset so that no earlier case leaks into this one.
    void SetUp() override {
        DisplayTest::SetUp();
        look_.emplace(GetParam().points);
        ProgramDocument() = DashboardDocument();
        example_ = OpenExampleCopy() / "Example.dsh";
    }
    // Windows go first, the editor before the display, and the display unloads before it is
    // destroyed; the shared-dialog presenter and the document are reset next, and the desktop look
    // is dropped only once no window of the case remains.
    void TearDown() override {
        opened_.reset();
        editor_.reset();
        if (display_) display_->Unload();
        display_.reset();
        InstallSharedDialogPresenter(nullptr);
        ProgramDocument() = DashboardDocument();
        look_.reset();
        DisplayTest::TearDown();
    }

    // The editor with the example open, shown.
    MainWindow& Editor() {
        // Each call builds a fresh editor and destroys any editor made by an earlier call in the
        // same case.
        editor_ = std::make_unique<MainWindow>();
        editor_->Load(example_.string());
        editor_->show();
        return *editor_;
    }
    void Trigger(const QString& text) {
        // Matches the exact menu text, accelerator ampersand included, and triggers the first
        // match it finds; `Editor()` must have been called first, because `editor_` is
        // dereferenced here without a check.
        for (QAction* action : editor_->menuBar()->findChildren<QAction*>()) {
            if (action->text() == text) return action->trigger();
        }
        ADD_FAILURE() << "no menu entry " << text.toStdString();
    }
    // The example in `view` on a shown display, drawn.
    display::frmDisplay& Display(Long view = display_kind::kDials) {
        // The view kind has to be written to the document before the display is constructed from
        // it.
        Doc().DashboardDisplay = view;
        display_ = std::make_unique<display::frmDisplay>(Doc());
        // The tool box's query for the active window always answers with this display.
        display_->ToolBox().activeWindow = [this] {
            return display::ActiveWindowAnswer{display_.get(), true};
        };
        // A fixed 1000 x 700 size, so that every view and every right-click walk starts from the
        // same picture size.
        display_->resize(1000, 700);
        display_->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(display_->ShowAndRefreshDashboard(false, false, 1));
        return *display_;
    }
    // The shared dialogs (don't-show-again box, multi-line box, folder
    // chooser) as windows from here on, for a driver to catch; until then
    // they answer by themselves, as the start-up's notices must.
    void ShowSharedDialogs() { InstallSharedDialogPresenter(std::make_shared<ui_test::WindowsInTests>()); }
    // The tip data lives in the fixture and is declared before `opened_`, so it outlasts the
    // `TipWindow` built on it in `OpenTip`.
    frmTip& Tip() { return tip_; }
    // A window the test owns for the case.
    template <typename Window, typename... Arguments>
    Window& Own(Arguments&&... arguments) {
        // Only one owned window exists at a time: a second call replaces `opened_` and destroys
        // the window owned before it.
        auto window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
        Window& shown = *window;
        opened_ = std::move(window);
        return shown;
    }

  private:
    // Kept optional so it can be built in `SetUp` with the case's point size and torn down before
    // the base fixture's own teardown.
    std::optional<widgets_test::DesktopLook> look_;
    fs::path example_;
    frmTip tip_;
    std::unique_ptr<MainWindow> editor_;
    std::unique_ptr<display::frmDisplay> display_;
    std::unique_ptr<QWidget> opened_;
};

// --- The editor and its dialogs ---------------------------------------------------

MainWindow& EditorHarmonising(ShownTextsTest& test) {
    MainWindow& editor = test.Editor();
    test.Trigger("&Harmonise Dashboards ...");
    return editor;
}

// 760 x 520 is the editor's designed size; `OpenEditorHarmonising` uses the same size for the
// editor in its harmonising state.
void OpenEditor(ShownTextsTest& test, const Look& look) {
    LookAtEverySize(test.Editor(), QSize(760, 520), look);
}

void OpenEditorHarmonising(ShownTextsTest& test, const Look& look) {
    LookAtEverySize(EditorHarmonising(test), QSize(760, 520), look);
}

void OpenAbout(ShownTextsTest& test, const Look& look) {
    test.Editor();
    LookWhenShown<AboutWindow>(look, [&] { test.Trigger("&About ..."); });
}

void OpenRemoveGroup(ShownTextsTest& test, const Look& look) {
    test.Editor();
    LookWhenShown<RemoveGroupWindow>(look, [&] { test.Trigger("&Remove ..."); });
}

void OpenGroupOrder(ShownTextsTest& test, const Look& look) {
    test.Editor();
    LookWhenShown<GroupOrderWindow>(look, [&] { test.Trigger("Display &Order ..."); });
}

void OpenRangesOptions(ShownTextsTest& test, const Look& look) {
    test.Editor();
    LookWhenShown<display::frmRangesOptions>(
        look, [&] { test.Trigger("Moving Range and &Ranges chart options ..."); });
}

// Both sizing modes of the dialog.
void OpenWebImageSizes(ShownTextsTest& test, const Look& look) {
    test.Editor();
    LookWhenShown<web::WebImageSizesWindow>(
        look, [&] { test.Trigger("Si&ze of Web Page(s) ..."); },
        [&](web::WebImageSizesWindow& dialog) {
            // Each sizing mode is clicked in turn and the dialog is looked at after each click, on
            // top of the look it gets as it opens.
            for (QRadioButton* mode : {dialog.PerScreenOption(), dialog.CurrentScreenOption()}) {
                mode->click();
                QCoreApplication::processEvents();
                look(dialog, "in the mode \"" + mode->text().toStdString() + "\"");
            }
        });
}

void OpenWebFolder(ShownTextsTest& test, const Look& look) {
    test.Editor();
    // Switched on before the menu entry is triggered, so the folder chooser opens as a real window
    // the driver can catch instead of answering by itself.
    test.ShowSharedDialogs();
    LookWhenShown<ui::LocateFolderDialog>(look, [&] { test.Trigger("Use &Other Folder ..."); });
}

void OpenWebLinkText(ShownTextsTest& test, const Look& look) {
    test.Editor();
    test.ShowSharedDialogs();
    LookWhenShown<ui::MultiLineDialog>(
        look, [&] { test.Trigger("Include Link to Vedivurev File, Based on Custom Text ..."); });
}

void OpenCentralHyperlink(ShownTextsTest& test, const Look& look) {
    LookWhenShown<web::HyperlinkWindow>(look,
                                        [&] { web::EditCentralHyperlink(test.Doc(), nullptr); });
}

void OpenTip(ShownTextsTest& test, const Look& look) {
    frmTip& tip = test.Tip();
    // The tips come from the source tree's own tips file; if it cannot be loaded, the case stops
    // here.
    ASSERT_TRUE(tip.LoadTips((test_support::SourceTree() / "dashboard/editor/TIPOFDAY.TXT").string()));
    LookAtShown(test.Own<TipWindow>(tip), look);
}

void OpenSplash(ShownTextsTest& test, const Look& look) {
    LookAtShown(test.Own<SplashWindow>(), look);
}

void OpenTextReport(ShownTextsTest& test, const Look& look) {
    // A short preview whose lines end in CR LF, as the text report shows them.
    LookAtShown(test.Own<TextReportWindow>("Harmonise Text Preview",
                                           "THE FOLLOWING WILL BE MODIFIED:\r\nVedivurev Title:\r\n"),
                look);
}

// --- The display, its views and dialogs ------------------------------------------

void OpenDialsView(ShownTextsTest& test, const Look& look) {
    LookAtShown(test.Display(display_kind::kDials), look);
}
void OpenComparatorView(ShownTextsTest& test, const Look& look) {
    LookAtShown(test.Display(display_kind::kComparator), look);
}
// The Pareto view with its tool box.
void OpenParetoView(ShownTextsTest& test, const Look& look) {
    // `Display` has already shown and drawn the view, so it is looked at directly rather than
    // through `LookAtShown`.
    display::frmDisplay& display = test.Display(display_kind::kPareto);
    look(display, "as opened");
    // The tool box is a separate window reached through the display's tool-box state; it is looked
    // at on its own.
    display::frmParetoDetails* tools = display.ToolBox().frmToolBox;
    ASSERT_NE(tools, nullptr) << "no tool box";
    look(*tools, "the tool box");
}
void OpenRuvedIvevodView(ShownTextsTest& test, const Look& look) {
    LookAtShown(test.Display(display_kind::kRuvedIvevod), look);
}

void OpenExportDisplay(ShownTextsTest& test, const Look& look) {
    display::frmDisplay& display = test.Display();
    // The export window takes the shown display; its size as opened stands in for the designed
    // size, so the first two sizes looked at are the same.
    auto& window = test.Own<web::report::frmRuvedIvevodExport>(display);
    window.show();
    LookAtEverySize(window, window.size(), look);
}

void OpenPrintOptions(ShownTextsTest& test, const Look& look) {
    display::frmDisplay& display = test.Display();
    LookWhenShown<display::frmprintopt>(
        look, [&] { display.MenuAction("mnuOptionsPrint")->trigger(); });
}

void OpenPrintProgress(ShownTextsTest& test, const Look& look) {
    // The caption, the copy count and `Form_Load` all happen before the window is shown, so it is
    // looked at with its texts filled in.
    auto& progress = test.Own<display::frmCancelPrint>();
    progress.PrintingCaption()->setText(
        QString::fromStdString(display::PrintingCaption("Quality Dashboard")));
    progress.intNumberOfCopies = 3;
    progress.Form_Load();
    LookAtShown(progress, look);
}

void OpenMinimumFontSizes(ShownTextsTest& test, const Look& look) {
    display::frmDisplay& display = test.Display();
    LookWhenShown<display::frmMinSizeFonts>(
        look, [&] { display.MenuAction("mnuOptionsMinFontsSizes")->trigger(); });
}

void OpenDialNames(ShownTextsTest& test, const Look& look) {
    display::frmDisplay& display = test.Display();
    LookWhenShown<display::frmChangeNames>(
        look, [&] { display.MenuAction("mnuDialsModifyNames")->trigger(); });
}

void OpenUpdateDelay(ShownTextsTest& test, const Look& look) {
    display::frmDisplay& display = test.Display();
    // Needed because the update-delay notice comes through the shared don't-show-again dialog.
    test.ShowSharedDialogs();
    LookWhenShown<ui::DontShowAgainDialog>(
        look, [&] { display.MenuAction("mnuUpdateUpdateDelay")->trigger(); });
}

// Each of the three tabs.
void OpenCategories(ShownTextsTest& test, const Look& look) {
    // `LookAtShown` covers the first tab, so the loop below starts at index 1; with three tabs
    // that makes three looks in all.
    auto& window = test.Own<display::frmCategories>(test.Doc());
    LookAtShown(window, look);
    for (int tab = 1; tab < window.tbsCategoryTypes->count(); ++tab) {
        window.tbsCategoryTypes->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        look(window, "on the tab \"" + window.tbsCategoryTypes->tabText(tab).toStdString() + "\"");
    }
}

void OpenKelvaneCaller(ShownTextsTest& test, const Look& look) {
    auto& window = test.Own<web::KelvaneCallerWindow>();
    // Long sample texts, the path among them, so that labels are checked with realistic content
    // rather than empty.
    window.SetInfo("Making the chart web pages ...");
    window.SetCurrent("/data/charts/Line 4 fill weights.kvf");
    window.SetProgressText("3 of 12");
    window.SetCancelCaption("Cancel");
    LookAtShown(window, look);
}

// The display's right-click menu over each kind of place it opens on (the
// centre, a dial, a dial's name, the key, ...): the picture is walked in
// steps and the menu looked at once per kind of place.
void OpenRightClickMenus(ShownTextsTest& test, const Look& look) {
    // The picture is walked on a 25-pixel grid starting at 5, 5; at each point a move and then a
    // right-button press are sent directly to the picture widget.
    display::frmDisplay& display = test.Display();
    QWidget& picture = *display.PictureWidget();
    std::set<Long> seen;
    for (int y = 5; y < picture.height(); y += 25) {
        for (int x = 5; x < picture.width(); x += 25) {
            for (const auto type : {QEvent::MouseMove, QEvent::MouseButtonPress}) {
                // The move carries no button; the press carries the right button both as the
                // event's button and in its button state.
                const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::RightButton;
                QMouseEvent event(type, QPointF(x, y), picture.mapToGlobal(QPointF(x, y)), button,
                                  button, Qt::NoModifier);
                QApplication::sendEvent(&picture, &event);
            }
            QMenu& menu = *display.RightClickMenu();
            // Points where the press opened no menu are skipped.
            if (!menu.isVisible()) continue;
            // `insert(...).second` is true only the first time a region type turns up, so each
            // kind of place is looked at once, at the first point where it was found.
            if (seen.insert(display.Region().lngRegionType).second) {
                look(menu, "over " + std::to_string(x) + ", " + std::to_string(y));
            }
            // The menu is closed before the next point, so that every press starts with no menu
            // showing.
            menu.close();
        }
    }
    // Fewer than three distinct region types means the walk missed most of the places the menu can
    // open over.
    EXPECT_GE(seen.size(), 3u) << "the menu opened over too few kinds of place";
}

// --- The platform's dialogs ---------------------------------------------------------

void OpenPrintSetup(ShownTextsTest& test, const Look& look) {
    platform::PrinterRequest request;
    request.title = "Print Setup";
    request.printerNames = {"PDF", "Office colour laser on the second floor"};
    request.orientation = platform::PageOrientation::kLandscape;
    request.setUpForm = true;  // as the program asks for it
    LookAtShown(test.Own<platform::PrinterChoiceDialog>(request), look);
}

void OpenFont(ShownTextsTest& test, const Look& look) {
    LookAtShown(test.Own<platform::FontColourDialog>(), look);
}

void OpenMessageBox(ShownTextsTest&, const Look& look) {
    platform::QtMessageService service(std::chrono::milliseconds(0));
    platform::MessageRequest request;
    request.prompt = display::UpdateDelayInformationText();
    // The button set and the icon kind are combined by adding their flag values together.
    request.buttons = platform::message_box::kOkCancel + platform::message_box::kInformation;
    LookWhenShown<QMessageBox>(look, [&] { service.ShowMessage(request); });
}

// The order matters beyond the test names: `FontChangeTest` picks `kWindows[0]` and `kWindows[1]`
// by position as the editor's two cases.
const WindowCase kWindows[] = {
    {"Editor", OpenEditor},
    {"EditorHarmonising", OpenEditorHarmonising},
    {"About", OpenAbout},
    {"RemoveGroup", OpenRemoveGroup},
    {"GroupOrder", OpenGroupOrder},
    {"RangesOptions", OpenRangesOptions},
    {"WebImageSizes", OpenWebImageSizes},
    {"WebFolder", OpenWebFolder},
    {"WebLinkText", OpenWebLinkText},
    {"CentralHyperlink", OpenCentralHyperlink},
    {"Tip", OpenTip},
    {"Splash", OpenSplash},
    {"TextReport", OpenTextReport},
    {"DialsView", OpenDialsView},
    {"ComparatorView", OpenComparatorView},
    {"ParetoView", OpenParetoView},
    {"RuvedIvevodView", OpenRuvedIvevodView},
    {"ExportDisplay", OpenExportDisplay},
    {"PrintOptions", OpenPrintOptions},
    {"PrintProgress", OpenPrintProgress},
    {"MinimumFontSizes", OpenMinimumFontSizes},
    {"DialNames", OpenDialNames},
    {"UpdateDelay", OpenUpdateDelay},
    {"Categories", OpenCategories},
    {"KelvaneCaller", OpenKelvaneCaller},
    {"RightClickMenus", OpenRightClickMenus},
    {"PrintSetup", OpenPrintSetup},
    {"Font", OpenFont},
    {"MessageBox", OpenMessageBox},
};

// Pairs every window with every size, window by window: the 29 windows at 9 and 11 points give 58
// cases, each named by `CaseName`.
std::vector<ShownTextsCase> EveryWindowAt(std::initializer_list<int> points) {
    std::vector<ShownTextsCase> cases;
    for (const WindowCase& window : kWindows) {
        for (int size : points) cases.push_back({window, size});
    }
    return cases;
}

TEST_P(ShownTextsTest, EveryTextIsShownWholeWithNothingOverIt) {
    // `looked` catches an opener that returned early, for example after a failed `ASSERT`, without
    // checking anything at all.
    bool looked = false;
    GetParam().window.open(*this, [&looked](QWidget& window, const std::string& where) {
        looked = true;
        // Any text cut off or covered is listed by `ShownTextFaults`; `where` tells which state of
        // the window the list belongs to.
        EXPECT_EQ(widgets_test::ShownTextFaults(window), std::vector<std::string>{}) << where;
    });
    EXPECT_TRUE(looked) << "the window was never looked at";
}

INSTANTIATE_TEST_SUITE_P(Windows, ShownTextsTest, ::testing::ValuesIn(EveryWindowAt({9, 11})),
                         CaseName);

// The desktop's font grows while the editor is open: the window follows.
using FontChangeTest = ShownTextsTest;

TEST_P(FontChangeTest, AFontChangedWhileTheEditorIsOpenIsFollowed) {
    // The case's name chooses between the plain editor and the editor after Harmonise Dashboards;
    // these are the only two cases this suite is instantiated with.
    QWidget& window = std::string_view(GetParam().window.name) == "Editor" ? Editor() : EditorHarmonising(*this);
    // The narrowest layout at the case's font, then the application font raised by 3 points (9 to
    // 12), then the narrowest layout again, so the check runs on a minimum width that has to
    // follow the new font.
    Resize(window, QSize(1, 520));
    QApplication::setFont(QFont("DejaVu Sans", GetParam().points + 3));
    Resize(window, QSize(1, 520));
    EXPECT_EQ(widgets_test::ShownTextFaults(window), std::vector<std::string>{})
        << "at " << window.width() << " x " << window.height();
}

INSTANTIATE_TEST_SUITE_P(Editor, FontChangeTest,
                         ::testing::Values(ShownTextsCase{kWindows[0], 9},
                                           ShownTextsCase{kWindows[1], 9}),
                         CaseName);

}  // namespace
}  // namespace dashboard::editor
