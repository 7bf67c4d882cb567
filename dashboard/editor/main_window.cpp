/*
 * The editor's main window. It shows the dashboard title, one band per objective group listing
 * that group's files, a View button and an external-data check box. It sends drops, list menus and
 * commands to the list, file and start-up helpers it owns. Load restores the window's placement
 * and hands the command line to the start-up helper. View either runs harmonising or opens the
 * display window, which hides this window and calls OnReShowEvent when it closes. Layout is
 * measured in twips at 15 per pixel and is redone after every resize, font change and rebuild.
 */
#include "dashboard/editor/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShortcut>
#include <algorithm>
#include <functional>

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/program_helpers.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/core/updater_schedule.h"
#include "dashboard/core/window_helpers.h"
#include "dashboard/display/display_window.h"
#include "dashboard/web/display_canvas.h"
#include "dashboard/editor/harmonise_window.h"
#include "dashboard/editor/library_objects.h"
#include "dashboard/editor/start_windows.h"
#include "dashboard/ui/widget_adapters.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_service.h"
#include "platform/drawing/shown_text.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/qt_text.h"
#include "platform/services/event_loop.h"
#include "platform_widgets/program_end.h"

namespace dashboard::editor {
namespace {

namespace box = platform::message_box;
// The layout helpers and the designed sizes work in twips; dividing by 15 gives pixels, so 11400
// twips is 760 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr char kProgramTitle[] = "The Orvane";
// Name under which the placement is saved and restored; Load, OnReShowEvent and SaveWindowPosition
// all use it.
constexpr char kWindowName[] = "frmMainInterface";

QString Q(std::string_view text) { return platform::ToQString(text); }

// The dashboard's title: a double click with the left button edits it.
class TitleLabel final : public QLabel {
  public:
    TitleLabel(QWidget* parent, std::function<void()> edit)
        : QLabel("Title", parent), edit_(std::move(edit)) {}

  protected:
    // Only the left button edits the title; the right button opens the title menu set up in the
    // constructor.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) edit_();
    }

  private:
    std::function<void()> edit_;
};

// Keeps the part after the last backslash, slash or colon, so a path ending "\work\a.dsh" gives
// "a.dsh - " followed by the program title. An empty path gives the title alone.
std::string CaptionFor(const std::string& path) {
    if (path.empty()) return kProgramTitle;
    const std::size_t cut = path.find_last_of("\\/:");
    return (cut == std::string::npos ? path : path.substr(cut + 1)) + " - " + kProgramTitle;
}

}  // namespace

// Members are initialised in declaration order, so document_ and web_ must be declared before the
// helpers that are built from them.
MainWindow::MainWindow()
    : document_(ProgramDocument()),
      web_(ProgramWebSettings()),
      lists_(document_),
      files_(document_, state_.recent, web_, *this),
      startup_(document_, state_, web_, files_, *this) {
    body_ = new QWidget(this);
    setCentralWidget(body_);
    title_ = new TitleLabel(body_, [this] { EditTitle(); });
    // A title wider than the window goes on over more lines.
    title_->setWordWrap(true);
    title_->setToolTip("Right-Click or Double-Click to Change Title");
    title_->setContextMenuPolicy(Qt::CustomContextMenu);
    titleMenu_ = new QMenu("title right click", this);
    titleMenu_->addAction("&Text ...", this, [this] { EditTitle(); });
    connect(title_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { titleMenu_->popup(title_->mapToGlobal(at)); });
    view_ = new QPushButton("&View (F9)", body_);
    connect(view_, &QPushButton::clicked, this, [this] { View(); });
    externalData_ =
        new QCheckBox("&Update Using External Data Attachments in Kelvane files", body_);
    // The box writes its state straight to the store as yes or no. paintEvent reads it back on
    // each repaint, so the store decides what the box shows.
    connect(externalData_, &QCheckBox::clicked, this,
            [](bool on) { SaveSetting(settings::kUpdateAllChartsOnStartup, BoolToYesNo(on)); });
    BuildFileMenu();
    BuildGroupsMenu();
    BuildWebMenu();
    BuildHelpMenu();
    // Whichever control has the focus.
    auto* tips = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T), this);
    // Ctrl+Alt+T turns the start-up tips back on and tries to show them now, subject to the checks
    // in ShowTipsIfWanted.
    connect(tips, &QShortcut::activated, this, [this] {
        SaveSetting(settings::kShowTipsAtStartup, "1");
        ShowTipsIfWanted();
    });
    // 11400/15 by 7800/15 gives 760 by 520 pixels, the size used until Load restores a saved
    // placement.
    resize(11400 / kTwipsPerPixel, 7800 / kTwipsPerPixel);
}

// The placement is restored, with maximised as the fallback state, before the start-up helper
// loads the command line.
LoadResult MainWindow::Load(std::string_view commandLine) {
    ui::QtPlacedWindow placed(*this, kWindowName);
    RestoreWindowPosition(placed, window_state::kMaximised);
    return startup_.Load(commandLine, platform::Now());
}

// Called when the display window closes. Pending events are handled first, then the bands are
// rebuilt in full, and the restore is given the display's form name.
void MainWindow::OnReShowEvent(std::string_view formNameForPositions) {
    QCoreApplication::processEvents();
    SetupScreen(false);
    show();
    ui::QtPlacedWindow placed(*this, kWindowName);
    RestoreWindowPosition(placed, window_state::kMaximised, formNameForPositions);
}

void MainWindow::SaveWindowPosition() {
    dashboard::SaveWindowPosition(ui::QtPlacedWindow(*this, kWindowName));
}

bool MainWindow::ShowSplash() {
    // An unattended run shows no splash and returns false.
    if (platform::IsUnattendedRun()) return false;
    SplashWindow splash(this);
    splash.exec();
    return true;
}

void MainWindow::ShowTipsIfWanted() {
    // Only a start without a command line shows tips, and only to a person.
    if (!(state_.commandLine == CommandLine{}) || platform::IsUnattendedRun()) return;
    frmTip tip;
    tip.Load(ProgramFolder());
    if (tip.blnDontShow) return;
    TipWindow window(tip, this);
    window.exec();
}

// --- Start-up host -------------------------------------------------------------

std::array<Single, 5> MainWindow::GridMeasures() {
    const Single tpp = kTwipsPerPixel;
    // In pixels these are 6, 4, 7, 7 and 17, converted to twips (90 to 255).
    return {6 * tpp, 4 * tpp, 7 * tpp, 7 * tpp, 17 * tpp};
}

std::shared_ptr<DialLocator> MainWindow::CreateDashboardObject() {
    return editor::CreateDashboardObject();
}

std::shared_ptr<ChartFileInspector> MainWindow::CreateChartReader() {
    return editor::CreateChartReader();
}

platform::ProgramStart MainWindow::StartProgram(const std::string& program,
                                                const std::vector<std::string>& arguments) {
    // Programs started for the start-up helper run minimised and do not take the focus from this
    // window.
    return platform::StartProgram(program, arguments, platform::WindowState::kMinimizedNoFocus);
}

void MainWindow::WaitSeconds(Single seconds) { platform::WaitSeconds(seconds); }

std::string MainWindow::ProgramFolder() {
    return platform::FromQString(QCoreApplication::applicationDirPath());
}

// --- File command host -----------------------------------------------------------

bool MainWindow::MakeWebPages(bool showMsgBoxAtEnd) {
    // The caption and the wait cursor are swapped in only for the run. Because every exception is
    // caught, both are restored on every path.
    const QString keptCaption = windowTitle();
    setWindowTitle("Making Web Pages ...");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    web::MakeWebPageOptions options;
    options.showMsgBoxAtEnd = showMsgBoxAtEnd;
    // A "/jpeg /update " or "/noupdate " start decides for this run only;
    // the maker reads the web settings afresh, which would drop it.
    if (state_.commandLine.webPagesOnly) options.updateDialsFirst = state_.commandLine.updateDialsFirst;
    bool made = false;
    try {
        made = web::MakeWebPageViaHiddenDisplay(document_, options);
    } catch (...) {
        // Whatever went wrong, the pages were not made and the caption and
        // cursor must come back.
        made = false;
    }
    QApplication::restoreOverrideCursor();
    setWindowTitle(keptCaption);
    return made;
}

// With captionOnly set, only the recent-file menu and the caption are refreshed. Filling the bands
// fires each name field's textChanged, so filling_ silences those handlers, and blnModified is
// kept and put back so that a refresh never marks the document as changed.
void MainWindow::SetupScreen(bool captionOnly) {
    ShowRecentFileMenu();
    setWindowTitle(Q(CaptionFor(document_.strFilePath)));
    if (captionOnly) return;
    const Flag modified = document_.blnModified;
    filling_ = true;
    RebuildBands();
    filling_ = false;
    title_->setText(Q(platform::ShownText(document_.strTitle)));
    QFont font = title_->font();
    // The title is 10 points in harmonise mode and 14 points otherwise.
    font.setPointSize(document_.blnHarmoniseMode ? 10 : 14);
    title_->setFont(font);
    ShowModeInMenusAndButtons(document_.blnHarmoniseMode != platform::kFalse);
    // The bands, the title and the mode's button texts are in: lay them out.
    KeepTextsWhole();
    document_.blnModified = modified;
}

// In the harmonise mode the window lists dashboard files: the group menu
// offers only full file names, and View harmonises.
void MainWindow::ShowModeInMenusAndButtons(bool harmonise) {
    webMenu_->menuAction()->setVisible(!harmonise);
    // fullNames_ stays visible in both modes; every other group-menu entry follows the mode.
    for (QAction* action : groupsMenu_->actions()) {
        if (action != fullNames_) action->setVisible(!harmonise);
    }
    groupsMenu_->setTitle(harmonise ? "&Options" : "&Objective Groups");
    externalData_->setVisible(!harmonise);
    view_->setText(harmonise ? "Harmonise ..." : "&View (F9)");
    QFont font = view_->font();
    font.setBold(harmonise);
    view_->setFont(font);
}

void MainWindow::GenerateDialsOrder() { lists_.GenerateDialsOrder(); }

// --- Bands ---------------------------------------------------------------------

void MainWindow::RebuildBands() {
    // The old bands are destroyed before lists_.Fill reads the groups again, so band index g
    // always matches group g, and each band's handlers capture that index.
    for (GroupBand& band : bands_) band.Destroy();
    bands_.clear();
    lists_.Fill();
    for (int g = 0; g < static_cast<int>(lists_.Count()); ++g) {
        bands_.push_back(GroupBand::Create(body_));
        const ObjectiveGroupRecord& group = document_.Group(static_cast<Integer>(g));
        GroupBand& band = bands_.back();
        band.heading->setText(document_.blnHarmoniseMode ? QString("Harmonise These Files:")
                                                         : QString("Objective %1").arg(g + 1));
        band.name->setText(Q(group.strName));
        band.SetColour(group.lngColour);
        // In harmonise mode the first band hides its group details because it lists files only.
        if (g == 0 && document_.blnHarmoniseMode) band.ShowGroupDetails(false);
        RefreshList(g);
        ConnectBand(g);
    }
    lists_.GenerateDialsOrder();
}

void MainWindow::ConnectBand(int g) {
    GroupBand& band = bands_[static_cast<std::size_t>(g)];
    connect(band.name, &QLineEdit::textChanged, this, [this, g](const QString& text) {
        // filling_ is true while RebuildBands sets the names, so those changes are not treated as
        // user edits.
        if (filling_) return;
        document_.Group(static_cast<Integer>(g)).strName = platform::FromQString(text);
        document_.blnModified = platform::kTrue;
    });
    connect(band.changeColour, &QPushButton::clicked, this, [this, g] { ChangeColour(g); });
    connect(band.addFiles, &QPushButton::clicked, this, [this, g] { AddFilesDialog(g); });
    connect(band.list, &QWidget::customContextMenuRequested, this,
            [this, g](const QPoint& at) { ListMenu(g, at); });
    band.list->onFilesDropped = [this, g](const std::vector<std::string>& files) {
        AddFiles(g, files);
    };
    // A drop from band source onto this band g at dropRow. Both lists' selections are read back
    // first so the list helper sees what is selected on screen; a move within one band reads it
    // only once. If nothing moves, it beeps and leaves both lists untouched.
    band.list->onRowsMoved = [this, g](int source, int dropRow) {
        ReadSelection(source);
        if (source != g) ReadSelection(g);
        if (lists_.DropMovedRows(static_cast<Integer>(source), static_cast<Integer>(g),
                                 static_cast<Integer>(dropRow)) == DropOutcome::kNothingToMove) {
            QApplication::beep();
            return;
        }
        RefreshList(source);
        RefreshList(g);
    };
}

// Every band is measured by the widest heading's needs, so all bands share one set of measures;
// with no bands, default measures are returned.
BandMeasures MainWindow::MeasureBands() const {
    if (bands_.empty()) return {};
    const QLabel* widest = bands_.front().heading;
    for (const GroupBand& band : bands_) {
        if (band.heading->sizeHint().width() > widest->sizeHint().width()) widest = band.heading;
    }
    return BandMeasuresFor(bands_.front().TextNeeds(*widest));
}

BottomRowNeeds MainWindow::MeasureBottomRow() const {
    return {TextNeedInTwips(*view_), TextNeedInTwips(*externalData_)};
}

void MainWindow::FitBands() {
    // Every size is passed in twips; the fitter returns one geometry per band, and they are
    // applied in band order.
    WindowMeasures window;
    window.innerWidth = static_cast<Single>(body_->width() * kTwipsPerPixel);
    window.innerHeight = static_cast<Single>(body_->height() * kTwipsPerPixel);
    window.titleHeight = static_cast<Single>(title_->height() * kTwipsPerPixel);
    window.viewButtonHeight = static_cast<Single>(view_->height() * kTwipsPerPixel);
    window.rowTextHeight = static_cast<Single>(fontMetrics().height() * kTwipsPerPixel);
    window.harmoniseMode = document_.blnHarmoniseMode != platform::kFalse;
    window.band = MeasureBands();
    const auto geometry = FitBusinessGroupsInWindow(window, static_cast<int>(bands_.size()));
    for (std::size_t i = 0; i < bands_.size(); ++i) bands_[i].Place(geometry[i]);
}

// The title across the window's top, as tall as its lines need: one line is
// 375 twips as designed; of a title longer than three lines the first three
// are shown, so that the bands keep their room.
void MainWindow::PlaceTitle() {
    const int width = body_->width();
    // One line is 375/15 = 25 pixels. Three lines is the larger of that and three line spacings:
    // with a spacing of 20, a title needing 90 pixels is cut to 60 and top-aligned so its first
    // lines stay visible.
    const int oneLine = 375 / kTwipsPerPixel;
    const int threeLines = std::max(oneLine, 3 * title_->fontMetrics().lineSpacing());
    const int needed = title_->heightForWidth(width);
    title_->setAlignment(Qt::AlignHCenter | (needed > threeLines ? Qt::AlignTop : Qt::AlignVCenter));
    title_->setGeometry(0, 0, width, std::clamp(needed, oneLine, threeLines));
}

void MainWindow::ShowTitle() {
    title_->setText(Q(platform::ShownText(document_.strTitle)));
    LayOut();
}

// Title first, then the bottom row, then the bands, because FitBands reads the title's new height
// and fills the space the other two leave.
void MainWindow::LayOut() {
    PlaceTitle();
    PlaceBottomRow();
    FitBands();
}

void MainWindow::PlaceBottomRow() {
    const BottomRow row = editor::PlaceBottomRow(static_cast<Single>(body_->width() * kTwipsPerPixel),
                                                 static_cast<Single>(body_->height() * kTwipsPerPixel),
                                                 MeasureBottomRow());
    view_->setGeometry(ToPixels(row.viewButton));
    externalData_->setGeometry(ToPixels(row.externalDataBox));
}

// The window is never narrower than its texts need: a narrower one would
// cut them or lay the check box over the bands' edge.
void MainWindow::KeepTextsWhole() {
    // The narrowest width comes from the widest band text and the bottom row's texts, converted
    // from twips to pixels with truncation.
    const Single narrowest = NarrowestInnerWidth(MeasureBands(), MeasureBottomRow());
    body_->setMinimumWidth(static_cast<int>(narrowest) / kTwipsPerPixel);
    LayOut();
}

// Rebuilds the widget list from the group's rows. The current row is restored without changing
// which items are selected.
void MainWindow::RefreshList(int g) {
    QListWidget* list = bands_.at(static_cast<std::size_t>(g)).list;
    const GroupList& rows = lists_.List(static_cast<Integer>(g));
    list->clear();
    for (const ListRow& row : rows.rows) {
        list->addItem(Q(lists_.FileNameForListFromDial(row.dial)));
    }
    if (rows.currentRow >= 0) list->setCurrentRow(rows.currentRow, QItemSelectionModel::NoUpdate);
}

void MainWindow::ReadSelection(int g) {
    QListWidget* list = bands_.at(static_cast<std::size_t>(g)).list;
    GroupList& rows = lists_.List(static_cast<Integer>(g));
    // Copies selection up to the shorter of the widget list and the rows, then the current row,
    // which is -1 when there is none.
    for (int i = 0; i < list->count() && i < static_cast<int>(rows.rows.size()); ++i) {
        rows.rows[static_cast<std::size_t>(i)].selected = list->item(i)->isSelected();
    }
    rows.currentRow = static_cast<Integer>(list->currentRow());
}

void MainWindow::AddFilesDialog(int g) {
    platform::OpenFileRequest request;
    request.title = "Open Kelvane and Vedivurev Files";
    request.filter =
        "Kelvane and Vedivurev Files (*.Kvf;*.Spc;*.Dsh)|*.Kvf;*.Spc;*.Dsh|"
        "Vedivurev Files (*.Dsh)|*.Dsh|All Files|*.*";
    // The filter index starts at 1: harmonise mode opens on the dashboard-only filter, otherwise
    // on the combined filter.
    request.filterIndex = document_.blnHarmoniseMode ? 2 : 1;
    request.initialFolder = ReadSetting(settings::kInitPath);
    request.multiSelect = true;
    const auto choice = platform::AskOpenFile(request);
    if (!choice || choice->fileNames.empty()) return;
    const std::string& first = choice->fileNames.front();
    // The folder of the first chosen file, up to and including its last separator, becomes the
    // next starting folder.
    SaveSetting(settings::kInitPath, first.substr(0, first.find_last_of("\\/:") + 1));
    AddFiles(g, choice->fileNames);
}

void MainWindow::AddFiles(int g, const std::vector<std::string>& files) {
    // One title source serves the whole batch and is released on return; the list is refreshed
    // once, after every file has been added.
    const std::unique_ptr<ChartTitleSource> titles = ProgramChartTitles();
    for (const std::string& file : files) {
        lists_.AddFileByGraphRule(static_cast<Integer>(g), file, state_.rangesChartOptions,
                                  titles.get());
    }
    RefreshList(g);
}

void MainWindow::ChangeColour(int g) {
    ObjectiveGroupRecord& group = document_.Group(static_cast<Integer>(g));
    const auto colour = platform::AskColour({{}, group.lngColour});
    // Cancelling the colour dialog changes nothing and leaves the document unmodified.
    if (!colour) return;
    group.lngColour = *colour;
    bands_[static_cast<std::size_t>(g)].SetColour(*colour);
    document_.blnModified = platform::kTrue;
}

void MainWindow::ListMenu(int g, const QPoint& at) {
    BandList* list = bands_.at(static_cast<std::size_t>(g)).list;
    if (QListWidgetItem* item = list->itemAt(at)) {
        // Right-clicking an item adds it to the selection before the menu opens, so the chosen
        // action includes it.
        list->setCurrentItem(item, QItemSelectionModel::Select);
    }
    QMenu menu(this);
    QAction* move = menu.addAction("&Move Files to Another Group");
    QAction* remove = menu.addAction("&Remove Files from this Group");
    QAction* chosen = menu.exec(list->viewport()->mapToGlobal(at));
    if (chosen == move) {
        list->StartMove(g);
    } else if (chosen == remove &&
               ShowMsgBox("Are you sure you want to remove the selected file(s) from the list?",
                          box::kYesNo + box::kQuestion) == platform::message_answer::kYes) {
        // The selection is read back only after the user confirms, so RemoveSelectedRows works on
        // the rows as they are selected on screen.
        ReadSelection(g);
        lists_.RemoveSelectedRows(static_cast<Integer>(g));
        RefreshList(g);
    }
}

void MainWindow::EditTitle() {
    const std::string text = ShowInputBox("Please enter the new title for the dashboard",
                                          "Vedivurev Title", document_.strTitle);
    // An empty answer keeps the old title, so the title can never be made empty here.
    if (text.empty()) return;
    document_.strTitle = text;
    ShowTitle();
    document_.blnModified = platform::kTrue;
}

void MainWindow::View() {
    // Both modes need at least one file in the first group.
    if (lists_.Count() == 0 || lists_.List(0).rows.empty()) {
        ShowMsgBox("The first objective group must not be empty.", box::kExclamation);
        return;
    }
    // The dial order is regenerated before either path, so both harmonising and the display use
    // the current lists.
    lists_.GenerateDialsOrder();
    if (document_.blnHarmoniseMode) {
        ReadSelection(0);
        // Once the dialog has read a dashboard, the list is gone: start afresh.
        if (RunHarmoniseDialog(document_, lists_.List(0), this)) files_.New();
        return;
    }
    SaveWindowPosition();
    // The display window opens where this window is, hides it, and hands
    // control back through OnReShowEvent when it closes.
    display::ShowDisplayWindow(
        this, [this](std::string_view formName) { OnReShowEvent(formName); }, document_);
}

// --- Window events ---------------------------------------------------------------

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Every resize saves the placement and redoes the layout, so the saved position never lags
    // behind the window.
    SaveWindowPosition();
    LayOut();
}

// A font or style changed while the window is open (the desktop's, say)
// changes what the texts need.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Font and style changes can arrive while the constructor is still building widgets; the
    // layout runs only once the check box, which is built after the title, button and body,
    // exists.
    const bool built = externalData_ != nullptr;
    if (built && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        KeepTextsWhole();
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Runs on every show, including after the display window closes, and passes whether an
    // automatic update is due now.
    startup_.FirstActivation(IsAutoUpdateDue());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A run that only makes web pages closes without asking to save and without saving the recent
    // files or the window position.
    if (!state_.endAfterWebPages && !files_.QueryClose()) {
        event->ignore();
        return;
    }
    if (!state_.endAfterWebPages) {
        state_.recent.Save();
        SaveWindowPosition();
    }
    event->accept();
    // The editor is the program's last window: the display hides it and
    // shows it again when it closes.
    platform::EndProgram();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // F9 runs View from anywhere in the window, matching the button's label.
    if (event->key() == Qt::Key_F9) {
        View();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::paintEvent(QPaintEvent* event) {
    // Each repaint brings the box into step with the store, with true passed as the fallback for
    // text that is not a yes or no value.
    const bool on = platform::TextToBoolean(ReadSetting(settings::kUpdateAllChartsOnStartup), true);
    if (externalData_->isChecked() != on) externalData_->setChecked(on);
    QMainWindow::paintEvent(event);
}

}  // namespace dashboard::editor
