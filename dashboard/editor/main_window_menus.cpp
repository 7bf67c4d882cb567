// The editor window's menus: File, Objective Groups, Web Builder and Help.
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "dashboard/core/locate_folder.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/multi_line_box.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/editor/about_window.h"
#include "dashboard/display/ranges_options_dialog.h"
#include "dashboard/editor/group_dialog_windows.h"
#include "dashboard/editor/logic/help_menu.h"
#include "dashboard/editor/main_window.h"
#include "dashboard/web/web_image_sizes_window.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"

namespace dashboard::editor {
namespace {

namespace box = platform::message_box;
namespace answer = platform::message_answer;

// One Web Builder menu entry: the caption shown, the tick slot whose state it displays, and the
// command applied when it is chosen. An entry with a null caption stands for a separator, and its
// tick and command are then never read.
struct WebEntry {
    const char* caption;
    WebTick tick;
    WebCommand command;
};

// The Web Builder entries that carry a tick and change one setting.
constexpr WebEntry kWebToggles[] = {
    {"&Always Make Web Page When a Vedivurev Closes", WebTick::kAlways, WebCommand::kAlways},
    {"Make Web Page When Closing only if &Changed", WebTick::kChanged, WebCommand::kChanged},
    {"&Never Make Web Page", WebTick::kNever, WebCommand::kNever},
    {nullptr, WebTick::kCount, WebCommand::kAlways},
    {"&Update Dials Before Making Web Page", WebTick::kUpdate, WebCommand::kUpdate},
    {"Make &Kelvane Web Pages for each Dial", WebTick::kMakeKelvaneHTML,
     WebCommand::kMakeKelvaneHTML},
    {"&Save Updated Kelvane Files", WebTick::kSaveKelvaneFiles, WebCommand::kSaveKelvaneFiles},
    {"Warn if Kelvane takes longer than 15 seconds", WebTick::kWarn15Secs, WebCommand::kWarn15Secs},
    {nullptr, WebTick::kCount, WebCommand::kAlways},
    {"&Low Quality", WebTick::kLow, WebCommand::kLow},
    {"&Medium Quality", WebTick::kMedium, WebCommand::kMedium},
    {"&High Quality", WebTick::kHigh, WebCommand::kHigh},
    {"Ma&ximum Quality", WebTick::kMaximum, WebCommand::kMaximum},
};

// Three placement choices that BuildWebMenu adds to the folder submenu, between two separators.
// They go through the same addToggle path as kWebToggles.
constexpr WebEntry kWebPlacements[] = {
    {"Kelvane/Dial web pages in same folder as dashboard web page", WebTick::kInSameFolder,
     WebCommand::kInSameFolder},
    {"Kelvane/Dial web pages in '(dashboard file)_files' subfolder", WebTick::kInSubFolder,
     WebCommand::kInSubFolder},
    {"Kelvane/Dial web pages in folder(s) as chosen in the above first three menus",
     WebTick::kNotMoved, WebCommand::kNotMoved},
};

// Shorthand for turning captions built as standard strings into QString.
QString Q(std::string_view text) { return platform::ToQString(text); }

// Shows the chosen folder with OK and Cancel. It is true only when OK is clicked, so Cancel or
// closing the box leaves the stored folder as it was.
bool ConfirmFolder(const std::string& folder) {
    return ShowMsgBox("The folder is:\r\n" + folder + "\r\nClick on OK if this is correct.",
                      box::kOkCancel + box::kInformation) == answer::kOk;
}

}  // namespace

// Each File item forwards to files_. The recent-file actions are created blank, one per
// RecentFiles::kSlots. ShowRecentFileMenu then gives them captions and hides the ones not in use.
void MainWindow::BuildFileMenu() {
    QMenu* menu = menuBar()->addMenu("&File");
    menu->addAction("&New", this, [this] { files_.New(); });
    menu->addAction("&Open ...", this, [this] { files_.Open(); });
    menu->addSeparator();
    menu->addAction("&Save", this, [this] { files_.Save(); });
    menu->addAction("Save &As ...", this, [this] { files_.SaveAs(); });
    menu->addSeparator();
    harmonise_ = menu->addAction("&Harmonise Dashboards ...", this, [this] { files_.Harmonise(); });
    // Harmonise is enabled or disabled each time the File menu opens, using what
    // files_.FileMenuOpened() returns at that moment.
    connect(menu, &QMenu::aboutToShow, this,
            [this] { harmonise_->setEnabled(files_.FileMenuOpened()); });
    menu->addSeparator();
    for (std::size_t i = 0; i < recentActions_.size(); ++i) {
        // Each lambda captures its own slot index, so action i always opens recent entry i.
        recentActions_[i] = menu->addAction(QString(), this, [this, i] { files_.OpenRecent(i); });
    }
    recentSeparator_ = menu->addSeparator();
    menu->addAction("E&xit", this, [this] { close(); });
    ShowRecentFileMenu();
}

// Shows one action for each shown recent file and hides the rest. For example, with two shown
// entries, slots 0 and 1 are visible with their captions and every later slot is hidden. The
// separator after them is hidden when the list is empty.
void MainWindow::ShowRecentFileMenu() {
    const auto shown = state_.recent.Shown();
    for (std::size_t i = 0; i < recentActions_.size(); ++i) {
        // Stops at the first slot that has no action, which is the case before BuildFileMenu has
        // created them.
        if (!recentActions_[i]) return;
        recentActions_[i]->setVisible(i < shown.size());
        if (i < shown.size()) recentActions_[i]->setText(Q(RecentFiles::Caption(i, shown[i])));
    }
    recentSeparator_->setVisible(!shown.empty());
}

void MainWindow::BuildGroupsMenu() {
    QMenu* menu = menuBar()->addMenu("&Objective Groups");
    groupsMenu_ = menu;
    menu->addAction("&Add New", this, [this] {
        // A negative result means no group was added. The document is then left unmarked and the
        // screen is not rebuilt.
        if (document_.AddGroup() < 0) return;
        document_.blnModified = platform::kTrue;
        SetupScreen(false);
    });
    menu->addAction("&Remove ...", this, [this] { RemoveGroupDialog(); });
    menu->addSeparator();
    menu->addAction("Display &Order ...", this, [this] { OrderGroupsDialog(); });
    // The action's new checked state arrives as on. SetupScreen then redraws the lists with or
    // without full names.
    fullNames_ = menu->addAction("&Display Full File Names", this, [this](bool on) {
        lists_.fullFileNames = on;
        SetupScreen(false);
    });
    fullNames_->setCheckable(true);
    menu->addSeparator();
    // Each click flips the stored setting: a nonzero value is stored as "0", and zero as "-1". The
    // tick is not taken from the action itself; the aboutToShow handler below sets it again from
    // the setting.
    showEmpty_ = menu->addAction("Show &Empty Groups in Vedivurev", this, [] {
        const bool on = ReadNumberSetting(settings::kShowEmptyGroups) != 0;
        SaveSetting(settings::kShowEmptyGroups, on ? "0" : "-1");
    });
    showEmpty_->setCheckable(true);
    menu->addSeparator();
    menu->addAction("Set Default &Number of Groups", this, [this] {
        if (ShowMsgBox("Do you want to set the current number of objective groups as being the "
                       "default?",
                       box::kYesNo + box::kQuestion) == answer::kYes) {
            // After Yes, the document's current intHighestGroup is stored as the default group
            // count.
            SaveSetting(settings::kInitialNumberOfGroups,
                        std::to_string(document_.intHighestGroup));
        }
    });
    menu->addSeparator();
    menu->addAction("Moving Range and &Ranges chart options ...", this, [this] {
        // An empty result means the dialog was cancelled. Only a chosen value replaces the editor
        // state and the stored setting.
        if (const auto choice = display::ChooseRangesOptions(state_.rangesChartOptions, this)) {
            state_.rangesChartOptions = *choice;
            SaveSetting(settings::kRangesChartOptions, std::to_string(*choice));
        }
    });
    connect(menu, &QMenu::aboutToShow, this,
            [this] { showEmpty_->setChecked(ReadNumberSetting(settings::kShowEmptyGroups) != 0); });
}

// The modal window fills in choice. Nothing is removed when it was cancelled or when no group
// index (a negative value) was picked.
void MainWindow::RemoveGroupDialog() {
    frmBusObjsRemove choice(document_);
    RemoveGroupWindow window(choice, this);
    window.exec();
    if (choice.blnCancel || choice.intBusObjToRemove < 0) return;
    RemoveBusinessGroup(document_, choice.intBusObjToRemove);
    SetupScreen(false);
}

void MainWindow::OrderGroupsDialog() {
    frmBusObjOrder order(document_);
    GroupOrderWindow window(order, this);
    window.exec();
    if (order.blnCancel) return;
    // OldIndexAt gives the new order as old group indexes. ReorderGroups applies that order to the
    // document before the screen is rebuilt.
    ReorderGroups(document_, order.OldIndexAt());
    SetupScreen(false);
}

void MainWindow::BuildWebMenu() {
    QMenu* menu = menuBar()->addMenu("&Web Builder");
    webMenu_ = menu;
    // Both helpers record each checkable action with its tick slot in webTicks_. This lets
    // UpdateWebTicks set every check mark from the settings when the menu opens.
    auto addToggle = [this](QMenu* into, const WebEntry& entry) {
        if (!entry.caption) {
            into->addSeparator();
            return;
        }
        QAction* action = into->addAction(entry.caption, this,
                                          [this, entry] { ApplyWebCommand(web_, entry.command); });
        action->setCheckable(true);
        webTicks_.emplace_back(entry.tick, action);
    };
    // Used for ticked entries whose handler does more than apply one WebCommand.
    auto addTicked = [this](QMenu* into, const char* caption, WebTick tick, auto handler) {
        QAction* action = into->addAction(caption, this, handler);
        action->setCheckable(true);
        webTicks_.emplace_back(tick, action);
    };
    for (const WebEntry& entry : kWebToggles) addToggle(menu, entry);
    menu->addSeparator();
    menu->addAction("Si&ze of Web Page(s) ...", this, [this] { web::ShowWebImageSizes(this); });
    menu->addSeparator();
    QMenu* folder = menu->addMenu("&Folder for Web Pages and  File Name");
    addTicked(folder, "Use the &Path in the Filename as Folder", WebTick::kFolderUsePath,
              [this] { ApplyWebCommand(web_, WebCommand::kFolderUsePath); });
    // The chooser starts at the current web folder. Cancel, an empty path or a refused
    // confirmation all leave the folder unchanged.
    addTicked(folder, "Use &Other Folder ...", WebTick::kFolderOther, [this] {
        frmLocateFolder chooser;
        chooser.intHowUseForm = 1;
        chooser.strFormCaption = "Folder for Web Files";
        chooser.strFolderPath = web_.Folder;
        chooser.strInitialDescriptiveText =
            "Please locate the folder where the 'HTML' and 'JPEG'  files will be created.";
        chooser.Show();
        if (chooser.blnCancel || chooser.strFolderPath.empty()) return;
        if (ConfirmFolder(chooser.strFolderPath)) StoreWebFolder(web_, chooser.strFolderPath);
    });
    addTicked(folder, "Keep Relative Folder &Structure for web files based on Absolute Path ...",
              WebTick::kKeepRelativeStructure, [this] {
                  frmLocateFolder chooser;
                  chooser.intHowUseForm = 1;
                  chooser.strFormCaption = "Folder to determine relative location";
                  chooser.strFolderPath = web_.AbsoluteFolderToGenerateRelativeLinks;
                  chooser.strInitialDescriptiveText =
                      "Please locate the folder used to determine the web  files relative "
                      "location based on the actual Kelvane and Vedivurev files.";
                  chooser.Show();
                  // The base folder is stored after confirmation. When no web folder is set, a
                  // note says that the base folder has no effect on its own.
                  if (chooser.blnCancel || !ConfirmFolder(chooser.strFolderPath)) return;
                  StoreRelativeLinksBase(web_, chooser.strFolderPath);
                  if (web_.Folder.empty()) {
                      ShowMsgBox(
                          "Note that for this setting to have effect the folder where "
                          "the web files will be needs to be set.",
                          box::kInformation);
                  }
              });
    folder->addSeparator();
    for (const WebEntry& entry : kWebPlacements) addToggle(folder, entry);
    folder->addSeparator();
    addTicked(folder, "&File Name for dashboard web page based on current file name",
              WebTick::kFileNameDefault, [this] {
                  if (ShowMsgBox("This setting will only affect the current dashboard.",
                                 box::kOkCancel + box::kInformation) != answer::kOk) {
                      return;
                  }
                  // An empty web page file name selects the default. This changes only the open
                  // document, which is then marked modified.
                  document_.strWebPageFileName.clear();
                  document_.blnModified = platform::kTrue;
              });
    addTicked(folder, "File Name for dashboard &web page is Other ...", WebTick::kFileNameOther,
              [this] {
                  if (ShowMsgBox("This setting will only affect the current dashboard.",
                                 box::kOkCancel + box::kInformation) != answer::kOk) {
                      return;
                  }
                  const std::string name = ShowInputBox(
                      "Please enter the full file name for the web page (without the path, but "
                      "including the required extension, e.g. '.htm').",
                      "Web Page File Name", document_.strWebPageFileName);
                  // The box starts with the current name. An empty answer keeps that name; the
                  // entry above is the way to go back to the default.
                  if (name.empty()) return;
                  document_.strWebPageFileName = name;
                  document_.blnModified = platform::kTrue;
              });
    addTicked(menu, "Remove &Spaces and Make Lowercase in Filenames",
              WebTick::kRemoveSpacesLowercase,
              [this] { ApplyWebCommand(web_, WebCommand::kRemoveSpacesLowercase); });
    QMenu* links = menu->addMenu("H&yperlinks to Include in Web Page");
    addTicked(links, "Include Link to Vedivurev File, Based on Custom Text ...",
              WebTick::kLinkToFile, [this] {
                  std::string text = web_.LinkToDashboardFileText;
                  std::string prompt =
                      "Please enter the text you would like to appear. If the words 'click "
                      "here' are found then only these will be the hyperlink, else the whole "
                      "phrase will be the hyperlink. ";
                  // When no link text is stored, a sample is placed in the box and the prompt says
                  // so.
                  if (text.empty()) {
                      text = kSampleLinkText;
                      prompt += " A sample has been provided below. ";
                  }
                  prompt += "To remove the link clear the text below.";
                  frmMultiLine box;
                  bool cancelled = false;
                  Long check = 0;
                  const std::string answer =
                      box.MultiLineInputBox(prompt, cancelled, "Hyperlink to Vedivurev File", text,
                                            -1, -1, "", false, "", check, "", "");
                  if (cancelled) return;
                  // Line breaks in the answer become spaces and the ends are trimmed before
                  // storing. A cleared box therefore stores empty text.
                  StoreLinkText(web_, platform::Trim(ConvertvbCrLfToChar(answer, " ")));
              });
    addTicked(links, "Include Absolute Path Name of Vedivurev File", WebTick::kAbsolutePath,
              [this] { ApplyWebCommand(web_, WebCommand::kAbsolutePath); });
    menu->addAction("Make Web Page N&ow", this, [this] { files_.MakeNow(); });
    menu->addSeparator();
    menu->addAction("&Information ...", this,
                    [] { ShowMsgBox(kWebInformationText, box::kInformation); });
    // The ticks are recomputed each time the menu opens, so clicks that only toggled the check
    // marks do not linger.
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateWebTicks(); });
}

// ComputeWebTicks returns one flag per WebTick. Each recorded action takes the flag at its tick's
// index. Separator entries, whose tick is kCount, are never recorded, so that index is never read.
void MainWindow::UpdateWebTicks() {
    const WebTicks ticks = ComputeWebTicks(web_, document_.strWebPageFileName);
    for (auto& [tick, action] : webTicks_) {
        action->setChecked(ticks[static_cast<std::size_t>(tick)]);
    }
}

void MainWindow::BuildHelpMenu() {
    QMenu* menu = menuBar()->addMenu("&Help");
    menu->addAction("Setup for &Multiple linked Dashboards ...", this,
                    [this] { OpenHelpDocument(ProgramFolder()); });
    menu->addSeparator();
    menu->addAction("Look for &Updates on the Web ...", this, [this] {
        // Lets pending events be handled before the updater is started.
        QCoreApplication::processEvents();
        StartUpdaterFromHelp(ProgramFolder(), StartInNormalWindow);
    });
    menu->addAction("&About ...", this, [this] {
        frmAbout about;
        AboutWindow window(about, this);
        window.exec();
    });
}

}  // namespace dashboard::editor
