/*
 * The Pareto tool box: a tool window kept above the display, its controls built in code, which
 * passes each change the person makes to model_ and refills itself from the view the model
 * returns. Control signals go through React, which drops them while blnFilling_ is set, so
 * SetDisplay and FillCategoryCombo can set controls without echoing back into the model. The model
 * calls Redraw to draw the display again, and modal dialogs run with the display's auto-hide timer
 * stopped. After the window come the display-side functions that show, hide and refill it, and the
 * timer that hides it when neither the display nor the tool box is the active window.
 */
#include "dashboard/display/pareto_details_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "dashboard/core/settings_keys.h"
#include "dashboard/core/window_helpers.h"
#include "dashboard/display/categories_window.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/make_type_pictures.h"
#include "dashboard/display/tool_box_state.h"
#include "dashboard/ui/widget_adapters.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::display {
namespace {

using platform::Long;

// Indexed by make type 0 to 6; charts::SetRowColForReadCharts gives each type its grid cell.
constexpr std::array<std::string_view, 7> kMakeTypeCaptions = {
    "All Points", "Numerically >= UCL",    "Numerically <= LCL",   "Out of Control",
    "In Control", "Good & Out of Control", "Bad & Out of Control",
};
constexpr int kGridRows = 4;
constexpr int kGridColumns = 2;
// The border is added once to the grid's fixed size to hold its frame; the cell margin pads each
// column and row.
constexpr int kGridBorderPixels = 7;
constexpr int kCellMarginPixels = 4;

// Each make type's picture stands above its caption.
class PictureAboveCaption final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    // Puts the icon above the text, with the text centred under it, so each cell shows the picture
    // and then its caption.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationPosition = QStyleOptionViewItem::Top;
        option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    }
};

QFrame* PlainLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

template <typename Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(name);
    return control;
}

QRadioButton* Option(QWidget* parent, const char* name, const char* caption) {
    return Named(new QRadioButton(caption, parent), name);
}

// A frame of two options in the button-face colour.
QGroupBox* OptionFrame(QWidget* parent, const char* name, QRadioButton* first,
                       QRadioButton* second) {
    auto* frame = Named(new QGroupBox(parent), name);
    // An auto-filled background in the Button role gives the frame the button-face colour.
    frame->setAutoFillBackground(true);
    frame->setBackgroundRole(QPalette::Button);
    auto* column = new QVBoxLayout(frame);
    column->addWidget(first);
    column->addWidget(second);
    return frame;
}

}  // namespace

// Parented to the display as a Qt::Tool with the stay-on-top hint, so it floats over the display.
// model_ gets the display's document and Redraw as its callback; openCategories_ starts as
// ShowCategoriesWindow.
frmParetoDetails::frmParetoDetails(frmDisplay& frmD)
    : QWidget(&frmD, Qt::Tool | Qt::WindowStaysOnTopHint),
      frmD_(frmD),
      model_(frmD.Document(), [this] { Redraw(); }),
      openCategories_(ShowCategoriesWindow) {
    setObjectName(QString::fromLatin1(kWindowName.data(), static_cast<int>(kWindowName.size())));
    setWindowTitle(platform::ToQString(charts::kToolBoxCaption));
    // Closing deletes the window; HideToolBox clears the display's pointer to it during the same
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    // The reactions are connected only after this first fill, so none of the filling's signals
    // reach the model.
    blnFilling_ = true;
    CreateControls();
    LayOutMakeTypeGrid();
    FillCategoryCombo();
    SetDisplay();
    blnFilling_ = false;
    ConnectReactions();
    // The filter goes on every child that exists now, so F7 and Backspace reach Form_KeyDown
    // whichever control has the focus; children made later are not filtered.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

frmParetoDetails::~frmParetoDetails() = default;

void frmParetoDetails::CreateControls() {
    auto* column = new QVBoxLayout(this);
    column->addWidget(CreateOptions());
    column->addWidget(PlainLine(this));
    auto* label4 = Named(new QLabel("To show only &one category in all the control charts "
                                    "please select it below:",
                                    this),
                         "Label4");
    cmbCategoryToShow_ = Named(new QComboBox(this), "cmbCategoryToShow");
    label4->setBuddy(cmbCategoryToShow_);
    column->addWidget(label4);
    column->addWidget(cmbCategoryToShow_);
    column->addWidget(PlainLine(this));
    column->addWidget(CreateMakeTypeGrid());
    column->addWidget(PlainLine(this));
    column->addWidget(CreateLimits());
    column->addWidget(PlainLine(this));
    cmdOK_ = Named(new QPushButton("Clos&e", this), "cmdOK");
    column->addWidget(cmdOK_, 0, Qt::AlignRight);
    // The window takes the layout's size and cannot be resized by hand; a layout change resizes
    // it, and resizeEvent then saves its place.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* frmParetoDetails::CreateOptions() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Named(new QLabel("The Pareto Chart will be created by:", box), "Label1"));
    optCountPoints_ = Option(box, "optCountPoints", "&Counting the number of points");
    optSumValues_ = Option(box, "optSumValues", "Summing the &values of the points");
    column->addWidget(OptionFrame(box, "fracount", optCountPoints_, optSumValues_));
    column->addWidget(PlainLine(box));
    column->addWidget(Named(new QLabel("The bars in the Pareto Chart represent:", box), "Label2"));
    optBarsAreCauses_ = Option(box, "optBarsAreCauses", "&Assigned Causes");
    optBarsAreCharts_ = Option(box, "optBarsAreCharts", "The Control C&harts");
    column->addWidget(OptionFrame(box, "fracauses", optBarsAreCauses_, optBarsAreCharts_));
    cmdSetCategories_ = Named(new QPushButton("&Set Categories ...", box), "cmdSetCategories");
    column->addWidget(cmdSetCategories_, 0, Qt::AlignLeft);
    return box;
}

QWidget* frmParetoDetails::CreateMakeTypeGrid() {
    // Four by two cells hold the seven make types plus one more cell.
    fgReadCharts_ = Named(new QTableWidget(kGridRows, kGridColumns, this), "fgReadCharts");
    fgReadCharts_->horizontalHeader()->hide();
    fgReadCharts_->verticalHeader()->hide();
    fgReadCharts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgReadCharts_->setSelectionMode(QAbstractItemView::SingleSelection);
    fgReadCharts_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgReadCharts_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgReadCharts_->setIconSize(QSize(kMakeTypePictureWidth, kMakeTypePictureHeight));
    fgReadCharts_->setWordWrap(true);
    fgReadCharts_->setItemDelegate(new PictureAboveCaption(fgReadCharts_));
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            // Every cell gets an item now, so LayOutMakeTypeGrid and SetDisplay never find item()
            // null.
            fgReadCharts_->setItem(row, column, new QTableWidgetItem);
        }
    }
    return fgReadCharts_;
}

QWidget* frmParetoDetails::CreateLimits() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    chkManualLimits_ =
        Named(new QCheckBox("Use &Manual Limits for Checking", box), "chkManualLimits");
    cmdSetLimits_ = Named(new QPushButton("Set &Limits ...", box), "cmdSetLimits");
    lblUpperLimit_ = Named(new QLabel(box), "lblUpperLimit");
    lblLowerLimit_ = Named(new QLabel(box), "lblLowerLimit");
    grid->addWidget(chkManualLimits_, 0, 0);
    grid->addWidget(cmdSetLimits_, 0, 1);
    grid->addWidget(lblUpperLimit_, 1, 0, 1, 2);
    grid->addWidget(lblLowerLimit_, 2, 0, 1, 2);
    return box;
}

void frmParetoDetails::ConnectReactions() {
    connect(fgReadCharts_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // React calls the reaction before returning, while row and column still exist.
        React([&] { model_.GridSelected({row, column}); });
    });
    auto onOption = [this](QRadioButton* option, std::function<void()> reaction) {
        // toggled fires both for the option turned off and for the one turned on; only the latter
        // reacts, so one click gives one model call.
        connect(option, &QRadioButton::toggled, this, [this, reaction](bool on) {
            if (on) React(reaction);
        });
    };
    onOption(optCountPoints_, [this] { model_.CountOrSum(false); });
    onOption(optSumValues_, [this] { model_.CountOrSum(true); });
    onOption(optBarsAreCauses_, [this] {
        model_.BarsAreCharts(false);
        // SetDisplay follows because the grid's pictures depend on what the bars stand for.
        SetDisplay();
    });
    onOption(optBarsAreCharts_, [this] {
        model_.BarsAreCharts(true);
        SetDisplay();
    });
    connect(cmbCategoryToShow_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // -1 comes when the list is cleared or set to no entry; nothing is chosen then.
        if (index < 0) return;
        React([&] {
            // The entry's data is the category's number from the view, not its position in the
            // list.
            model_.CategoryChosen(
                static_cast<platform::Integer>(cmbCategoryToShow_->itemData(index).toInt()));
            SetDisplay();
        });
    });
    connect(chkManualLimits_, &QCheckBox::toggled, this, [this](bool ticked) {
        React([&] {
            // When the model says ticking needs limits first, the Set Limits dialog opens instead,
            // and its SetDisplay afterwards sets the box to the model's state.
            if (model_.TickingAsksForLimits(ticked)) {
                cmdSetLimits_Click();
                return;
            }
            model_.ManualLimitsTicked(ticked);
            SetDisplay();
        });
    });
    connect(cmdSetLimits_, &QPushButton::clicked, this,
            [this] { React([this] { cmdSetLimits_Click(); }); });
    connect(cmdSetCategories_, &QPushButton::clicked, this,
            [this] { React([this] { cmdSetCategories_Click(); }); });
    // Closing goes through closeEvent, which saves the place and hides the tool box.
    connect(cmdOK_, &QPushButton::clicked, this, [this] { close(); });
}

void frmParetoDetails::React(const std::function<void()>& reaction) {
    // Drops every reaction while the controls are being set from the model.
    if (!blnFilling_) reaction();
}

// The model's redraw callback.
void frmParetoDetails::Redraw() { frmD_.ShowAndRefreshDashboard(false, true, 1); }

// --- Filling ---------------------------------------------------------------------

void frmParetoDetails::LayOutMakeTypeGrid() {
    // Chart bars are pictured only when the bars are charts and no single category is shown
    // (intCategoryToShow 0); otherwise the pictures show cause bars.
    const ParetoSettings& settings = frmD_.Document().Pareto;
    const char letter = settings.blnBarsAreCharts != 0 && settings.intCategoryToShow == 0
                            ? kChartBarsPicture
                            : kCauseBarsPicture;
    const QFontMetrics metrics(fgReadCharts_->font());
    int widest = 0;
    for (Long type = 0; type < static_cast<Long>(kMakeTypeCaptions.size()); ++type) {
        const charts::GridCell cell = charts::SetRowColForReadCharts(type);
        QTableWidgetItem* item = fgReadCharts_->item(cell.row, cell.column);
        const QString caption =
            platform::ToQString(kMakeTypeCaptions[static_cast<std::size_t>(type)]);
        item->setText(caption);
        // The pictures are drawn again on each layout, since the letter can change.
        item->setIcon(QIcon(QPixmap::fromImage(MakeTypePicture(letter, type))));
        widest = std::max(widest, metrics.horizontalAdvance(caption));
    }
    // The wider of caption and picture, plus six blanks and the margin. A 110-pixel caption with
    // 3-pixel blanks gives 136 + 18 + 4 = 158, and the grid is 2 × 158 + 7 = 323 wide.
    const int columnWidth = std::max(widest, kMakeTypePictureWidth) +
                            metrics.horizontalAdvance(QString(6, ' ')) + kCellMarginPixels;
    // Room for the picture and two caption lines, since captions may wrap.
    const int rowHeight = kMakeTypePictureHeight + 2 * metrics.height() + kCellMarginPixels;
    for (int column = 0; column < kGridColumns; ++column)
        fgReadCharts_->setColumnWidth(column, columnWidth);
    for (int row = 0; row < kGridRows; ++row) fgReadCharts_->setRowHeight(row, rowHeight);
    fgReadCharts_->setFixedSize(kGridColumns * columnWidth + kGridBorderPixels,
                                kGridRows * rowHeight + kGridBorderPixels);
    const bool causes = settings.blnBarsAreCharts == 0;
    // Cell (0, 1) shows the symbol note while the bars are causes and is emptied otherwise; this
    // runs after the captions are set.
    fgReadCharts_->item(0, 1)->setText(causes ? platform::ToQString(charts::kSymbolNote)
                                              : QString());
}

void frmParetoDetails::SetDisplay() {
    // The previous value is restored rather than cleared, so a call made while filling, as in the
    // constructor, leaves the flag set for its caller.
    const bool wasFilling = blnFilling_;
    blnFilling_ = true;
    const charts::ParetoToolBoxView view = model_.SetDisplay();
    // Laid out first, because the bar choice and the category change the pictures.
    LayOutMakeTypeGrid();
    // These setters emit signals; React ignores them while blnFilling_ is set.
    fgReadCharts_->setCurrentCell(view.makeType.row, view.makeType.column);
    optCountPoints_->setChecked(!view.sumValues);
    optSumValues_->setChecked(view.sumValues);
    optBarsAreCauses_->setChecked(!view.barsAreCharts);
    optBarsAreCharts_->setChecked(view.barsAreCharts);
    FillCategoryCombo(view);
    chkManualLimits_->setChecked(view.manualLimits);
    lblUpperLimit_->setText(platform::ToQString(view.upperLimit));
    lblLowerLimit_->setText(platform::ToQString(view.lowerLimit));
    blnFilling_ = wasFilling;
}

void frmParetoDetails::FillCategoryCombo() {
    const bool wasFilling = blnFilling_;
    blnFilling_ = true;
    // Asks the model for a view only to fill the list.
    FillCategoryCombo(model_.SetDisplay());
    blnFilling_ = wasFilling;
}

// The list is rebuilt only when its entries changed, so an open list keeps
// its place; the entry of the category shown is selected.
void frmParetoDetails::FillCategoryCombo(const charts::ParetoToolBoxView& view) {
    // Only the count and the texts are compared; the list's item numbers are reloaded only when
    // one of these differs.
    bool same = cmbCategoryToShow_->count() == static_cast<int>(view.categories.size());
    for (int i = 0; same && i < cmbCategoryToShow_->count(); ++i) {
        same = cmbCategoryToShow_->itemText(i) ==
               platform::ToQString(view.categories[static_cast<std::size_t>(i)].first);
    }
    if (!same) {
        cmbCategoryToShow_->clear();
        for (const auto& [text, item] : view.categories) {
            cmbCategoryToShow_->addItem(platform::ToQString(text), static_cast<int>(item));
        }
    }
    // No category shown, or one not in the list, gives -1, which selects no entry.
    const int entry = view.selectedCategory
                          ? cmbCategoryToShow_->findData(static_cast<int>(*view.selectedCategory))
                          : -1;
    cmbCategoryToShow_->setCurrentIndex(entry);
}

// Moves the grid's current cell to the make type's cell; outside filling, this emits
// currentCellChanged and so reaches model_.GridSelected.
void frmParetoDetails::SetRowColForReadCharts(Long intReadChartsTemp) {
    const charts::GridCell cell = charts::SetRowColForReadCharts(intReadChartsTemp);
    fgReadCharts_->setCurrentCell(cell.row, cell.column);
}

// --- The modal dialogs ---------------------------------------------------------------

// The dialogs are the tool box's modal children, so it keeps its place on
// top; only the display's auto-hide timer must not take them for another
// program's window.
void frmParetoDetails::WithTimerHeld(const std::function<void()>& dialog) {
    // The timer belongs to the display's tool box state.
    QTimer* timer = frmD_.ToolBox().timToolBox;
    const bool wasActive = timer->isActive();
    timer->stop();
    dialog();
    // Restarted only when it was running before and this window is still the display's tool box,
    // since the tool box may have been hidden while the dialog was open.
    if (wasActive && frmD_.ToolBox().frmToolBox == this) timer->start();
}

void frmParetoDetails::cmdSetLimits_Click() {
    // The model runs the limits dialog; the controls are then refilled from the model.
    WithTimerHeld([this] { model_.SetLimits(); });
    SetDisplay();
}

// The categories window writes the categories; after its OK the chart is
// drawn again at once, so that the bars, their positions, the hit test and
// the web page's image map all name the new categories.
void frmParetoDetails::cmdSetCategories_Click() {
    // Counts as cancelled unless the categories window reports otherwise.
    bool cancelled = true;
    WithTimerHeld([&] { cancelled = openCategories_(*this, frmD_.Document()); });
    if (cancelled) return;
    // After OK the model is told, the controls are refilled and the display is drawn again.
    model_.CategoriesChanged();
    SetDisplay();
    Redraw();
}

// --- Keys and closing ----------------------------------------------------------------

bool frmParetoDetails::eventFilter(QObject* watched, QEvent* event) {
    // Keys on any child are seen here first; a consumed key stops here, and any other key goes on
    // to the control.
    if (event->type() == QEvent::KeyPress && Form_KeyDown(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmParetoDetails::keyPressEvent(QKeyEvent* event) {
    // Keys sent to the window itself that Form_KeyDown does not take go on to QWidget.
    if (!Form_KeyDown(event->key())) QWidget::keyPressEvent(event);
}

// True when the key was consumed.
bool frmParetoDetails::Form_KeyDown(int key) {
    // F7 closes the tool box.
    if (key == Qt::Key_F7) {
        close();
        return true;
    }
    // Backspace is taken only when the model did something with it; otherwise the control gets it.
    if (key == Qt::Key_Backspace && model_.Backspace()) {
        SetDisplay();
        return true;
    }
    return false;
}

void frmParetoDetails::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Every resize, including those the fixed-size layout makes, saves the place under
    // kWindowName.
    SaveWindowPosition(ui::QtPlacedWindow(*this, std::string(kWindowName)));
}

void frmParetoDetails::closeEvent(QCloseEvent* event) {
    SaveWindowPosition(ui::QtPlacedWindow(*this, std::string(kWindowName)));
    event->accept();
    // true tells HideToolBox not to close again; it stops the timer, clears the pointer and
    // unticks the check box, and the window is then deleted through WA_DeleteOnClose.
    HideToolBox(frmD_, true);
}

// --- The tool box on the display: shown, hidden and refilled ----------------------------

namespace {

// The check box follows the tool box without its own reaction running.
void SetToolBoxCheckBox(frmDisplay& display, bool ticked) {
    // Blocks the check box's signals for this scope, so ticking it here does not show or hide the
    // tool box again.
    const QSignalBlocker setting(display.ToolBoxCheckBox());
    display.ToolBoxCheckBox()->setChecked(ticked);
}

// At its saved place when one is stored; else flush with the display's right
// edge, just below its title bar and menu.
void PlaceToolBox(frmDisplay& display, frmParetoDetails& tool) {
    ui::QtPlacedWindow placed(tool, std::string(frmParetoDetails::kWindowName));
    const std::string section = WindowSection(placed, {});
    SettingKey state = settings::InSection(settings::kWindowState, section);
    state.defaultValue = {};
    // A window-state value that reads as a number means a place was saved, so that place is
    // restored in the normal state.
    if (platform::ParseNumber(ReadSetting(state))) {
        RestoreWindowPosition(placed, window_state::kNormal);
        return;
    }
    // adjustSize sets the final size before it is used for the x.
    tool.adjustSize();
    const QRect outer = display.frameGeometry();
    const int top = display.mapToGlobal(QPoint(0, display.MenuBar()->geometry().bottom() + 1)).y();
    // The right edge of the tool box's frame meets the display frame's right edge: with the
    // display's right at 999 and a frame 340 wide, x is 660. The top is the global y just below
    // the menu bar.
    tool.move(outer.right() + 1 - tool.frameGeometry().width(), top);
}

ActiveWindowAnswer AskQtForTheActiveWindow() {
    return {QApplication::activeWindow(),
            QGuiApplication::applicationState() == Qt::ApplicationActive};
}

}  // namespace

ToolBoxState::ToolBoxState(frmDisplay& display)
    : timToolBox(new QTimer(&display)), activeWindow(AskQtForTheActiveWindow) {
    timToolBox->setInterval(100);
    QObject::connect(timToolBox, &QTimer::timeout, &display,
                     [&display] { timToolBox_Timer(display); });
}

void ShowToolBox(frmDisplay& display) {
    ToolBoxState& state = display.ToolBox();
    // The flag is set first, so a timer tick finds the tool box visible.
    display.blnToolBoxCurrentlyVisible = true;
    const bool created = !state.frmToolBox;
    if (created) state.frmToolBox = new frmParetoDetails(display);
    state.frmToolBox->show();
    // Placed once shown, when the window system knows its frame.
    if (created) PlaceToolBox(display, *state.frmToolBox);
    state.frmToolBox->raise();
    state.frmToolBox->activateWindow();
    // The auto-hide timer runs only while the kToolBoxTimerIgnored setting is 0.
    if (ReadIntegerSetting(settings::kToolBoxTimerIgnored) == 0) state.timToolBox->start();
    SetToolBoxCheckBox(display, true);
}

// The tool box's own closing calls this with `blnDoNotCallUnload` (it is
// going already); the second, nested call finds the work done.
void HideToolBox(frmDisplay& display, bool blnDoNotCallUnload) {
    ToolBoxState& state = display.ToolBox();
    // Stopped first, so no tick runs while hiding.
    state.timToolBox->stop();
    // Closes the window only when it is shown and the call does not come from the tool box's own
    // closing; the pointer is cleared in every case.
    if (display.blnToolBoxCurrentlyVisible && !blnDoNotCallUnload && state.frmToolBox) {
        state.frmToolBox->close();
    }
    state.frmToolBox = nullptr;
    display.blnToolBoxCurrentlyVisible = false;
    SetToolBoxCheckBox(display, false);
}

void RefreshToolBox(frmDisplay& display) {
    // Nothing happens while no tool box exists.
    if (display.ToolBox().frmToolBox) display.ToolBox().frmToolBox->SetDisplay();
}

// No active window while the program is still the active application is a
// moment between two of its own windows: nothing to do.
void timToolBox_Timer(frmDisplay& display) {
    ToolBoxState& state = display.ToolBox();
    // A tick after hiding stops the timer.
    if (!display.blnToolBoxCurrentlyVisible) {
        state.timToolBox->stop();
        return;
    }
    const ActiveWindowAnswer active = state.activeWindow();
    // A null window while the application is active means the focus is between two of its own
    // windows.
    if (!active.window && active.applicationActive) return;
    // The tool box stays while the display or the tool box is active. Any other window of the
    // program hides it, and so does another program, seen as a null window with the application
    // inactive.
    if (active.window == &display || (active.window && active.window == state.frmToolBox)) return;
    HideToolBox(display, false);
}

}  // namespace dashboard::display
