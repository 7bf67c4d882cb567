// The display window's menu bar: File, Edit, Options, View, Dials, Update and
// Help, with their marks set afresh whenever a menu drops down.
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "dashboard/core/program_helpers.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/min_font_sizes_dialog.h"
#include "dashboard/display/pareto_details_window.h"
#include "dashboard/display/picture_box.h"
#include "dashboard/display/update_options.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/qt_text.h"
#include "platform/services/clipboard.h"

namespace dashboard::display {
namespace {

// The pixel size of the picture that mnuEditCopy1024_Click draws and copies.
constexpr int kFullScreenWidth = 1024;
constexpr int kFullScreenHeight = 768;

// The object name goes on the menu itself, while AddSubMenu names the parent's action. Neither is
// entered in menuActions_.
QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(platform::ToQString(caption));
    menu->setObjectName(name);
    return menu;
}

QMenu* AddSubMenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* menu = parent->addMenu(platform::ToQString(caption));
    menu->menuAction()->setObjectName(name);
    return menu;
}

}  // namespace

// Each item is entered in menuActions_ by name so that ApplyMarks and MenuAction can reach it
// later. A second item with the same name replaces the first in the map, and an empty command
// leaves the item with no handler.
QAction* frmDisplay::AddMenuItem(QMenu* menu, const char* name, const char* caption,
                                 std::function<void()> command, bool checkable) {
    QAction* action = menu->addAction(platform::ToQString(caption));
    action->setObjectName(name);
    action->setCheckable(checkable);
    if (command) connect(action, &QAction::triggered, this, [command = std::move(command)] { command(); });
    menuActions_[name] = action;
    return action;
}

// Returns null for a name that was never registered.
QAction* frmDisplay::MenuAction(std::string_view name) const {
    const auto found = menuActions_.find(name);
    return found == menuActions_.end() ? nullptr : found->second;
}

void frmDisplay::AddUserOptionItem(QMenu* menu, const char* name) {
    // The item's name must be one FindUserOption knows. The item toggles that option, carries out
    // the follow-up the toggle returns, then runs NoteAfterToggle.
    const UserOption* option = FindUserOption(name);
    AddMenuItem(menu, name, option->caption,
                [this, option] {
                    RunAfter(ToggleUserOption(document_, *option));
                    NoteAfterToggle(document_, *option);
                }, true);
}

// For commands that return their follow-up; RunAfter carries it out after the command has
// finished.
void frmDisplay::AddAllDialsItem(QMenu* menu, const char* name, const char* caption,
                                 std::function<AfterCommand()> command) {
    AddMenuItem(menu, name, caption, [this, command = std::move(command)] { RunAfter(command()); });
}

// A redraw, a full dial update exactly as the Update menu runs it, a new layout through
// Form_Resize, or nothing.
void frmDisplay::RunAfter(AfterCommand after) {
    switch (after) {
        case AfterCommand::kRedraw:
            ShowAndRefreshDashboard(false, true, 1);
            return;
        case AfterCommand::kUpdate:
            mnuUpdateNow_Click(*this);
            return;
        case AfterCommand::kLayout:
            Form_Resize();
            return;
        case AfterCommand::kNothing:
            return;
    }
}

void frmDisplay::ApplyMarks(const MenuMarks& marks) {
    // Names in the marks that have no registered action are skipped.
    for (const auto& [name, checked] : marks.checked) {
        if (QAction* action = MenuAction(name)) action->setChecked(checked);
    }
    for (const auto& [name, enabled] : marks.enabled) {
        if (QAction* action = MenuAction(name)) action->setEnabled(enabled);
    }
}

// The client area starts below the menu bar's preferred height, or at 0 before CreateMenuBar has
// run.
int frmDisplay::ClientTop() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void frmDisplay::CreateMenuBar() {
    // The bar must exist before the builders use menuBar_, and the call order sets the
    // left-to-right order of the menus.
    menuBar_ = new QMenuBar(this);
    CreateFileAndEditMenus();
    CreateOptionsMenu();
    CreateViewMenu();
    CreateDialsMenu();
    CreateUpdateAndHelpMenus();
}

void frmDisplay::CreateFileAndEditMenus() {
    QMenu* file = AddMenu(menuBar_, "mnuFile", "&File");
    AddMenuItem(file, "mnuOptionsExportRuvedivevod", "&Export Display ...",
                [this] { mnuOptionsExportRuvedivevod_Click(); });
    file->addSeparator();
    AddMenuItem(file, "mnuFileOpenAllInKelvane", "Open All &Charts in Kelvane",
                [this] { mnuFileOpenAllInKelvane_Click(); });
    file->addSeparator();
    AddMenuItem(file, "mnuOptionsPrint", "&Print Vedivurev ...", [this] { mnuOptionsPrint_Click(); });
    AddMenuItem(file, "mnuOptionsPrintSetup", "Print Set&up ...",
                [this] { mnuOptionsPrintSetup_Click(); });
    QMenu* edit = AddMenu(menuBar_, "mnuEdit", "&Edit");
    AddMenuItem(edit, "mnuEditCopy", "&Copy", [this] { mnuEditCopy_Click(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    AddMenuItem(edit, "mnuEditCopy1024", "Copy based on full &screen 1024x768",
                [this] { mnuEditCopy1024_Click(); });
}

void frmDisplay::CreateOptionsMenu() {
    QMenu* options = AddMenu(menuBar_, "mnuOptions", "&Options");
    // The marks are set from the document and blnViewMaximised_ each time the menu drops down, so
    // changes made elsewhere show up.
    connect(options, &QMenu::aboutToShow, this,
            [this] { ApplyMarks(OptionsMenuMarks(document_, blnViewMaximised_)); });
    AddMenuItem(options, "mnuOptionsMinFontsSizes", "&Minimum Font Sizes ...",
                [this] {
                    // Repaint-driven updates are held off while the dialog is open, and the
                    // dashboard is redrawn only when the dialog reports a change.
                    blnIgnorePaintUpdate = true;
                    const bool changed = ChooseMinFontSizes(document_, this);
                    blnIgnorePaintUpdate = false;
                    if (changed) ShowAndRefreshDashboard(false, true, 1);
                });
    options->addSeparator();
    QMenu* logo = AddSubMenu(options, "mnuOptionsLogo", "&Logo");
    AddMenuItem(logo, "mnuOptionsLogoNone", "(&none)", [this] { RunAfter(SetNoLogo(document_)); }, true);
    AddMenuItem(logo, "mnuOptionsLogoFile", "&File ...", [this] { RunAfter(ChooseLogoFile(document_)); }, true);
    logo->addSeparator();
    for (const UserOption& corner : LogoCornerOptions()) AddUserOptionItem(logo, corner.name);
    logo->addSeparator();
    QMenu* scaling = AddSubMenu(logo, "mnuOptionsLogoScaling", "&Scaling");
    // Captions pair with kLogoScalings by position, so both must keep the same length and order.
    // The items are named mnuOptionsLogoScaling0, 1 and so on.
    static constexpr const char* kScalingCaptions[] = {"&200 %", "150 %", "&100 %", "&75 %", "&50 %", "25 %"};
    for (std::size_t k = 0; k < kLogoScalings.size(); ++k) {
        const Single factor = kLogoScalings[k];
        AddMenuItem(scaling, ("mnuOptionsLogoScaling" + std::to_string(k)).c_str(), kScalingCaptions[k],
                    [this, factor] { RunAfter(SetLogoScaling(document_, factor)); }, true);
    }
    scaling->addSeparator();
    AddMenuItem(scaling, "mnuOptionsLogoScalingOther", "O&ther ...",
                [this] { RunAfter(AskLogoScaling(document_)); }, true);
    QMenu* background = AddSubMenu(options, "mnuOptionsBackground", "Background");
    const std::pair<const char*, std::pair<const char*, Long>> kColours[] = {
        {"mnuOptionsBackgroundWhite", {"&White", kWhiteBackground}},
        {"mnuOptionsBackgroundLightGrey", {"Light &Grey", kLightGreyBackground}},
        {"mnuOptionsBackgroundYellow", {"Soft &Yellow", kSoftYellowBackground}},
    };
    // Each item captures its own colour value, so one lambda shape serves all three colours.
    for (const auto& [name, design] : kColours) {
        const Long colour = design.second;
        AddMenuItem(background, name, design.first,
                    [this, colour] { RunAfter(SetBackgroundColour(document_, colour)); }, true);
    }
    AddMenuItem(background, "mnuOptionsBackgroundOtherColour", "&Other ...",
                [this] { RunAfter(ChooseBackgroundColour(document_)); }, true);
    background->addSeparator();
    AddMenuItem(background, "mnuOptionsBackgroundPicture", "&Picture from File ...",
                [this] { RunAfter(ChooseBackgroundPicture(document_)); }, true);
    AddMenuItem(options, "mnuOptionsDialsBackgroundColour", "&Dials Background Colour ....",
                [this] { RunAfter(ChooseDialsBackgroundColour(document_)); });
    options->addSeparator();
    AddMenuItem(options, "mnuOptionsMaximiseView", "View Chart &Maximised in Kelvane", [this] {
        // The flag lives in the window and is saved at once, "-1" for on and "0" for off.
        blnViewMaximised_ = !blnViewMaximised_;
        SaveSetting(settings::kViewMaximised, blnViewMaximised_ ? "-1" : "0");
    }, true);
    options->addSeparator();
    AddMenuItem(options, "mnuOptionsShrinkRuvedIvevodManually",
                "Shrink RuvedIvevod &Manually (slower, but better results on older PCs)",
                [this] { mnuOptionsShrinkRuvedIvevodManually_Click(); }, true);
    AddMenuItem(options, "mnuOptionsRemakeRuvedIvevod",
                "Remake RuvedIvevod (Note: the RuvedIvevod are automatically remade with web pages)",
                [this] { mnuOptionsRemakeRuvedIvevod_Click(); });
}

void frmDisplay::CreateViewMenu() {
    QMenu* view = AddMenu(menuBar_, "mnuView", "&View");
    connect(view, &QMenu::aboutToShow, this, [this] { ShowViewMarks(); });
    // One checkable item per display type from 0 through intHighestDisplayType, captioned from
    // strDisplayTypeCaptions. The list is built once here.
    for (Long type = 0; type <= document_.intHighestDisplayType; ++type) {
        AddMenuItem(view, ("mnuViewDialsDashboard" + std::to_string(type)).c_str(),
                    document_.strDisplayTypeCaptions[static_cast<std::size_t>(type)].c_str(),
                    [this, type] { mnuViewDialsDashboard_Click(type); }, true);
    }
    view->addSeparator();
    AddMenuItem(view, "mnuViewDialsTiled", "View &Tiled", [this] {
        // Tiled view is a document flag, so toggling it marks the document modified and lays the
        // window out again.
        document_.blnModified = platform::kTrue;
        document_.blnTiledView = platform::ToFlag(document_.blnTiledView == 0);
        Form_Resize();
    }, true);
    view->addSeparator();
    AddMenuItem(view, "mnuViewPlaceCloseButtonBelow", "Place &Close Button Below Vedivurev",
                [this] { ToggleViewOption(&DisplayViewOptions::mnuViewPlaceCloseButtonBelow, true); }, true);
    AddMenuItem(view, "mnuViewDialInfoBottom", "Show Dial Information at the &Bottom",
                [this] { ToggleViewOption(&DisplayViewOptions::mnuViewDialInfoBottom, true); }, true);
    // The tooltip option passes false because it changes no layout; the close-button and
    // bottom-information options move things and relayout.
    AddMenuItem(view, "mnuViewDialInfoTooltip", "Show Dial Information in 'T&ooltip'",
                [this] { ToggleViewOption(&DisplayViewOptions::mnuViewDialInfoTooltip, false); }, true);
    // The separator is stored by name so that ShowViewMarks can hide it together with the
    // Continuously Update item.
    menuActions_["mnuViewDash3"] = view->addSeparator();
    AddMenuItem(view, "mnuViewShowContinuouslyUpdate", "Show 'Contin&uously Update' Button", [this] {
        ToggleViewOption(&DisplayViewOptions::mnuViewShowContinuouslyUpdate, false);
        // Besides flipping the mark, this shows or hides the Continuously Update button itself.
        cmdAutoUpdate_->setVisible(view_.mnuViewShowContinuouslyUpdate);
    }, true);
}

void frmDisplay::ShowViewMarks() {
    // The document's marks are applied first, then the window's own view options, which
    // ViewMenuMarks does not set.
    ApplyMarks(ViewMenuMarks(document_));
    MenuAction("mnuViewPlaceCloseButtonBelow")->setChecked(view_.mnuViewPlaceCloseButtonBelow);
    MenuAction("mnuViewDialInfoBottom")->setChecked(view_.mnuViewDialInfoBottom);
    MenuAction("mnuViewDialInfoTooltip")->setChecked(view_.mnuViewDialInfoTooltip);
    MenuAction("mnuViewShowContinuouslyUpdate")->setChecked(view_.mnuViewShowContinuouslyUpdate);
    MenuAction("mnuViewShowContinuouslyUpdate")->setVisible(view_.mnuViewShowContinuouslyUpdateVisible);
    MenuAction("mnuViewDash3")->setVisible(view_.mnuViewShowContinuouslyUpdateVisible);
}

void frmDisplay::ToggleViewOption(bool DisplayViewOptions::*option, bool relayout) {
    // Flips the member of view_ chosen through the pointer-to-member; relayout calls Form_Resize
    // for options that move things.
    view_.*option = !(view_.*option);
    if (relayout) Form_Resize();
}

void frmDisplay::mnuViewDialsDashboard_Click(Long displayType) {
    // When SwitchDisplayType reports a change the dials are first updated from their charts; the
    // redraw happens in every case. The tool box opens only for a type that uses it and when no
    // tool box position has ever been stored.
    if (SwitchDisplayType(document_, displayType)) UpdateDialsFromKelvaneFiles(true, false);
    ShowAndRefreshDashboard(false, true, 1);
    if (IsToolBoxUsedForDisplayType() && ToolBoxNeverStored()) ShowToolBox(*this);
}

void frmDisplay::CreateDialsMenu() {
    QMenu* dials = AddMenu(menuBar_, "mnuDials", "&Dials");
    connect(dials, &QMenu::aboutToShow, this, [this] { ApplyMarks(DialsMenuMarks(document_)); });
    // PlaceAllDialNames gets 0 for the centre item and 1 for the above/below item below.
    AddAllDialsItem(dials, "mnuDialsNamesCentre", "Place All Dial Names around &Centre",
                    [this] { PlaceAllDialNames(document_, 0); return AfterCommand::kRedraw; });
    AddMenuItem(dials, "mnuDialsNamesAutoFit", "&Automatically Fit Dial Names When Around Centre",
                [this] { RunAfter(ToggleDashboardFlag(document_, &DashboardDocument::blnDialNamesAutoFit)); },
                true);
    AddMenuItem(dials, "mnuDialsNamesIgnorevbCrLf",
                "&Ignore Line Breaks when Automatically Fitting Dial Names",
                [this] { RunAfter(ToggleDashboardFlag(document_, &DashboardDocument::blnIgnoreLineBreaks)); },
                true);
    AddAllDialsItem(dials, "mnuDialsNamesAboveBelow", "Place All Dial Names above/below &Dials",
                    [this] { PlaceAllDialNames(document_, 1); return AfterCommand::kRedraw; });
    dials->addSeparator();
    AddMenuItem(dials, "mnuDialsModifyNames", "Modify All Dial &Names ...",
                [this] { mnuDialsModifyNames_Click(); });
    AddUserOptionItem(dials, "mnuDialsHideNamesForRuvedIvevod");
    AddMenuItem(dials, "mnuDialsSetMicroChartTitlesFromDials", "Set MicroChart Titles from the Dial Names",
                [this] { mnuDialsSetMicroChartTitlesFromDials_Click(); });
    dials->addSeparator();
    AddAllDialsItem(dials, "mnuDialsFontInside", "&Font inside Dials ...", [this] {
        // Paint updates are held off only while the font dialog is open; the redraw it asks for
        // runs afterwards through RunAfter.
        blnIgnorePaintUpdate = true;
        const AfterCommand after = ChooseDialFont(document_);
        blnIgnorePaintUpdate = false;
        return after;
    });
    AddAllDialsItem(dials, "mnuDialsFontDialNames", "F&ont for Dial Names ...", [this] {
        blnIgnorePaintUpdate = true;
        const AfterCommand after = ChooseDialNamesFont(document_);
        blnIgnorePaintUpdate = false;
        return after;
    });
    dials->addSeparator();
    QMenu* symbols = AddSubMenu(dials, "mnuDialsNumberSymbols", "Set the Number of Indicator S&ymbols for All Dials");
    // One item per count from kFewestSymbols through kMostSymbols, each named and captioned with
    // its number.
    for (Integer n = kFewestSymbols; n <= kMostSymbols; ++n) {
        const std::string caption = platform::CStr(static_cast<Long>(n));
        AddAllDialsItem(symbols, ("mnuDialsNumSymbs" + caption).c_str(), caption.c_str(),
                        [this, n] { return SetSymbolsOfAllDials(document_, n); });
    }
    dials->addSeparator();
    AddMenuItem(dials, "mnuDialsClearDesriptionText", "C&lear Descriptive Text inside All Dials", [this] {
        // The clear's follow-up runs before NoteLabelsStillShown.
        RunAfter(ClearDescriptiveTexts(document_));
        NoteLabelsStillShown(document_);
    });
    AddUserOptionItem(dials, "mnuDialsLabelsAsDescriptiveText");
    AddUserOptionItem(dials, "mnuDialsYellowIsSignificant");
    AddAllDialsItem(dials, "mnuDialsClearForcedSig", "Clear Forced Significances",
                    [this] { return ClearForcedSignificances(document_); });
    dials->addSeparator();
    CreateDialsDisplayMenu(dials);
}

void frmDisplay::CreateDialsDisplayMenu(QMenu* dials) {
    QMenu* display = AddSubMenu(dials, "mnuDialsDisplayAndMisc", "Display and Miscellaneous Options");
    // Each row sets one DialRecord flag to the same value in every dial, through a pointer to the
    // member. The groups after it are user options looked up by name.
    const std::tuple<const char*, const char*, Flag DialRecord::*, Flag> kAllDials[] = {
        {"mnuDialsShrink", "&Shrink All Dials", &DialRecord::blnShrink, platform::kTrue},
        {"mnuDialsUnShrink", "&Unshrink All Dials", &DialRecord::blnShrink, platform::kFalse},
        {"mnuDialShowArrow", "Show All Placement Pointers by Dial Names (above/below dials only)",
         &DialRecord::blnShowShortDescriptionArrow, platform::kTrue},
        {"mnuDialsHideArrow", "&Hide All Placement Pointers by Dial Names",
         &DialRecord::blnShowShortDescriptionArrow, platform::kFalse},
    };
    for (const auto& [name, caption, field, value] : kAllDials) {
        AddAllDialsItem(display, name, caption,
                        [this, field = field, value = value] { return SetInAllDials(document_, field, value); });
    }
    display->addSeparator();
    for (const char* name : {"mnuDialsHideValues", "mnuDialsHideR", "mnuDialsHideSymbols",
                             "mnuDialsSymbolsConsecutive", "mnuDialsDisplaySingleEmptyTrianglesNotSignificant"}) {
        AddUserOptionItem(display, name);
    }
    display->addSeparator();
    for (const char* name : {"mnuDialsDisplayCurvedEdges", "mnuDialsDisplayDrawFaintLines",
                             "mnuDialsDisplayShowSmoothLines", "mnuDialsDisplayLinesToLimitsText"}) {
        AddUserOptionItem(display, name);
    }
    display->addSeparator();
    for (const char* name : {"mnuDialsForceUCLMaximum", "mnuDialsForceLCLZero", "mnuDialsShowCentreLine",
                             "mnuDialsDisplayDrawCentreLineDotted"}) {
        AddUserOptionItem(display, name);
    }
}

// These four are the checkable items of the Update menu; the rest are plain commands.
bool frmDisplay::IsUpdateMenuOption(std::string_view name) {
    return name == "mnuUpdateAutoWhenFirstDisplayed" || name == "mnuUpdateAutoWhenDisplayOnScreenNeedsRefreshing" ||
           name == "mnuUpdateExternalDataInKelvaneFiles" || name == "mnuUpdateFileNotFoundAsKelvane";
}

std::function<void()> frmDisplay::UpdateMenuCommand(std::string_view name) {
    const std::pair<std::string_view, std::function<void()>> commands[] = {
        {"mnuUpdateNow", [this] { mnuUpdateNow_Click(*this); }},
        {"mnuUpdateAutoWhenFirstDisplayed",
         [this] { ToggleUpdateOption(blnAutoUpdateDialsWhenFirstDisplayed_, settings::kAutoUpdateDialsWhenFirstDisplayed); }},
        {"mnuUpdateAutoWhenDisplayOnScreenNeedsRefreshing",
         [this] {
             ToggleUpdateOption(blnAutoUpdateDialsWhenDisplayOnScreenNeedsRefreshing_,
                                settings::kAutoUpdateDialsWhenDisplayNeedsRefreshing);
         }},
        {"mnuAutoUpdateInfo", [this] { mnuAutoUpdateInfo_Click(); }},
        {"mnuUpdateExternalDataInKelvaneFiles", [this] { mnuUpdateExternalDataInKelvaneFiles_Click(); }},
        {"mnuUpdateUpdateDelay", [this] { mnuUpdateUpdateDelay_Click(); }},
        {"mnuUpdateFileNotFoundAsKelvane",
         [this] { ToggleUpdateOption(blnFileNotFoundAsKelvane_, settings::kFileNotFoundAsKelvane); }},
        {"mnuUpdateFileNotFoundOptions", [this] { mnuUpdateFileNotFoundOptions_Click(); }},
    };
    for (const auto& [item, command] : commands) {
        // An unknown name falls through to an empty function, which AddMenuItem leaves without a
        // handler.
        if (item == name) return command;
    }
    return {};
}

void frmDisplay::CreateUpdateAndHelpMenus() {
    QMenu* update = AddMenu(menuBar_, "mnuUpdate", "&Update");
    mnuUpdate_ = update;
    // The Update menu's marks are set by mnuUpdate_Click each time it drops down.
    connect(update, &QMenu::aboutToShow, this, [this] { mnuUpdate_Click(); });
    const std::pair<const char*, const char*> kUpdateItems[] = {
        {"mnuUpdateNow", "&Update Dials Now"},
        {"-", "-"},
        {"mnuUpdateAutoWhenFirstDisplayed", "&Automatically Update When First Displayed"},
        {"mnuUpdateAutoWhenDisplayOnScreenNeedsRefreshing",
         "Automatically Update When Display On Screen Needs &Refreshing"},
        {"mnuAutoUpdateInfo", "&Information on Automatic Update ..."},
        {"-", "-"},
        {"mnuUpdateExternalDataInKelvaneFiles", "Update Using &External Data Attachments in Kelvane files"},
        {"mnuUpdateUpdateDelay", "Update &Delay ..."},
        {"-", "-"},
        {"mnuUpdateFileNotFoundAsKelvane", "&Keep the Same 'File Not Found' Options as Kelvane"},
        {"mnuUpdateFileNotFoundOptions", "File &Not Found Options ..."},
    };
    for (const auto& [name, caption] : kUpdateItems) {
        // "-" entries become separators; the others are looked up for their command and
        // checkability.
        if (std::string_view(name) == "-") {
            update->addSeparator();
            continue;
        }
        AddMenuItem(update, name, caption, UpdateMenuCommand(name), IsUpdateMenuOption(name));
    }
    // The key works through the window (Form_KeyDown); the menu only shows it.
    MenuAction("mnuUpdateNow")->setShortcut(QKeySequence(Qt::Key_F5));
    MenuAction("mnuUpdateNow")->setShortcutContext(Qt::WidgetShortcut);
    QMenu* help = AddMenu(menuBar_, "mnuHelp", "&Help");
    const std::pair<const char*, const char*> kHelpItems[] = {
        {"mnuHelpDialsExplained", "The &Dials Explained ..."},
        {"mnuHelpExportInformation", "E&xport Information ..."},
        {"mnuHelpDashboardDisplayMenus", "Vedivurev Dis&play Menus ..."},
        {"mnuHelpPresentations", "---------------------(Presentations)---------------------"},
        {"mnuHelpMakingaDashboarddirectlyfromSourceData", "Making a Vedivurev directly from &Source Data ..."},
        {"mnuHelpFineTuningaDashboardDisplay", "&Fine Tuning a Vedivurev Display ..."},
        {"mnuHelpRuvedIvevodExample", "&RuvedIvevod Example ..."},
    };
    // Each help item opens the document that HelpDocumentPath finds for its name in the program's
    // folder. When no path is found, nothing opens.
    for (const auto& [name, caption] : kHelpItems) {
        const std::string item = name;
        AddMenuItem(help, name, caption, [item] {
            const std::string folder = platform::FromQString(QCoreApplication::applicationDirPath());
            if (const auto path = HelpDocumentPath(item, folder)) OpenWithShellExecute(*path);
        });
    }
    // The Presentations line is a heading, so it is disabled.
    MenuAction("mnuHelpPresentations")->setEnabled(false);
    MenuAction("mnuHelpDashboardDisplayMenus")->setShortcut(QKeySequence(Qt::Key_F1));
}

// --- Edit: the picture copies ------------------------------------------------------

void frmDisplay::mnuEditCopy_Click() {
    // Copies the picture at its current window size, after clearing whatever the clipboard held.
    platform::ClearClipboard();
    platform::SetClipboardPicture(PictureSurface().Image());
}

// Draws the dashboard at 1024 by 768 pixels, as the web pages do, copies
// it, and lays the window out again at its own size.
void frmDisplay::mnuEditCopy1024_Click() {
    // The picture is hidden and moved to the corner while it is at 1024 by 768. Events are
    // processed before and after the redraw so that the new size and the painting take effect
    // before the copy. Form_Resize then restores the window's own layout.
    setCursor(Qt::WaitCursor);
    picDisplay_->hide();
    picDisplay_->move(0, 0);
    SetPictureSize(kFullScreenWidth, kFullScreenHeight);
    QCoreApplication::processEvents();
    ShowAndRefreshDashboard(false, false, 1);
    QCoreApplication::processEvents();
    platform::ClearClipboard();
    platform::SetClipboardPicture(PictureSurface().Image());
    Form_Resize();
    picDisplay_->show();
    unsetCursor();
}

}  // namespace dashboard::display
