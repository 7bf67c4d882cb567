/*
 * Builds and runs the dashboard display window. It creates the picture, the notices, the buttons,
 * the status bar and the menus, lays them out, and decides when the dials are read again from
 * their Kelvane files and when the picture is redrawn. Control enters through showing and
 * activation (WhenExposed, Form_Activate), resizes, keys and the two close paths. The first
 * activation reads the dials and draws; later exposures update again only when the refresh setting
 * asks. blnUpdatingDials_, blnDrawingDashboard_, blnIgnorePaintUpdate and the add-on-call check
 * are shared guards that keep an update or drawing from starting inside another, inside a dialog,
 * or inside an add-on's event-loop turns. A drawing held back during an add-on call is made later
 * by RedrawIfHeldForAddOnCall.
 */
#include "dashboard/display/display_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/core/window_helpers.h"
#include "dashboard/display/chart_views.h"
#include "dashboard/display/drawing_model.h"
#include "dashboard/display/pareto_details_window.h"
#include "dashboard/display/picture_box.h"
#include "dashboard/display/program_objects.h"
#include "dashboard/display/quiet_steps.h"
#include "dashboard/display/special_dials.h"
#include "dashboard/display/tool_box_state.h"
#include "dashboard/display/update_options.h"
#include "dashboard/ui/widget_adapters.h"
#include "gaugery/model/dashboard.h"
#include "platform/dialogs/message_service.h"
#include "platform/drawing/qt_picture.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/out_of_memory.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"
#include "tallyscope/service/addon/addon_call.h"

namespace dashboard::display {

namespace {

// Pixel margins used by ArrangeDisplayControls and Form_Resize; kScreenRuleHeight is the height
// ScreenIsTallEnough tests against.
constexpr int kWindowMarginPixels = 8;     // 120 twips
constexpr int kNoticeLeftPixels = 4;       // 60 twips
constexpr int kInsidePictureMargin = 4;
constexpr int kCancelBelowWaitPixels = 8;
constexpr int kScreenRuleHeight = 700;
// Shared by both not-all-updated notices: the one in the window below the picture and the one
// inside the picture.
constexpr std::string_view kNotAllUpdatedText =
    "Automatic Update was not performed: Some or all of the dials may differ from their Kelvane "
    "files";

// A points value of 0 or less keeps the default font size. The label is sized to its text at once,
// so callers can centre it by its width.
QLabel* MakeLabel(QWidget* parent, std::string_view text, double points, bool bold,
                  const char* colour = nullptr) {
    auto* label = new QLabel(platform::ToQString(text), parent);
    QFont font = label->font();
    if (points > 0) font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    if (colour) label->setStyleSheet(QString("color: %1;").arg(colour));
    label->adjustSize();
    return label;
}

// The font is changed only when a size or bold is asked for; otherwise the button keeps the
// style's font.
QPushButton* MakeButton(QWidget* parent, std::string_view text, int points = 0, bool bold = false) {
    auto* button = new QPushButton(platform::ToQString(text), parent);
    if (points > 0 || bold) {
        QFont font = button->font();
        if (points > 0) font.setPointSizeF(points);
        font.setBold(bold);
        button->setFont(font);
    }
    button->adjustSize();
    return button;
}

// Flags are stored as "-1" for on and "0" for off (see SaveFlag), so any non-zero value reads as
// on.
bool ReadBoolSetting(const SettingKey& key) { return ReadIntegerSetting(key) != 0; }

// The screen rule: a screen less than 700 pixels high keeps the dial
// information and the Close button off the bottom.
bool ScreenIsTallEnough() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, as in an offscreen run, the screen counts as tall.
    return !screen || screen->size().height() >= kScreenRuleHeight;
}

// Works on a copy of the key, so only this one read gets the screen-dependent "-1" or "0" default;
// the shared key is left as it was.
SettingKey WithDefault(SettingKey key, bool on) {
    key.defaultValue = on ? "-1" : "0";
    return key;
}

void SaveFlag(const SettingKey& key, bool on) { SaveSetting(key, on ? "-1" : "0"); }

// A run-rule add-on that a chart read calls may give the event loop turns of
// its own (its dialog, its progress). Nothing a repaint, activation, key or
// timer asks for in those turns may replace the reader that is calling it or
// rebuild the drawing model under the read: updates and drawings wait until
// the call is over.
bool AddOnCallUnderway() { return tallyscope::IsAddOnCallRunning(); }

}  // namespace

// blnFormReShownOnUnLoad is true only when the opener gave a re-show callback. The controls must
// exist before Form_Load, which restores the position and reads settings into them.
frmDisplay::frmDisplay(DashboardDocument& document, DisplayOpener opener)
    : QWidget(opener.window), blnFormReShownOnUnLoad(static_cast<bool>(opener.OnReShowEvent)),
      document_(document), opener_(std::move(opener)) {
    // The opener is the widget's parent, yet the display is a top-level window of its own.
    setWindowFlag(Qt::Window);
    setWindowTitle("Vedivurev Display");
    toolBox_ = std::make_unique<ToolBoxState>(*this);
    CreateControls();
    Form_Load();
}

frmDisplay::~frmDisplay() = default;

void frmDisplay::CreateControls() {
    picDisplay_ = new PictureBox(this);
    picDisplay_->move(0, 0);
    // Tiny scratch surfaces that are handed to the chart views' drawing together with the
    // picture's surface.
    picTemp1_ = std::make_shared<platform::ImageSurface>(1, 1);
    picTemp2_ = std::make_shared<platform::ImageSurface>(1, 1);
    lblWait_ = MakeLabel(picDisplay_, "Please wait while the data for the dashboard is read ...",
                         13.5, true);
    lblWait_->setAlignment(Qt::AlignCenter);
    lblWait_->setAutoFillBackground(true);
    cmdCancelChecking_ = MakeButton(picDisplay_, "Cancel", 12, true);
    lblExternalDataReadingOff_ =
        MakeLabel(picDisplay_, "Reading from External Data Sources was interrupted.", 0, false);
    lblForcedSig_ = MakeLabel(picDisplay_, "Some Significances are Manually Set", 0, false, "red");
    // Index 1 sits inside the picture, used when Close is over the picture; index 0 sits in the
    // window, used when Close is below it. ShowIfDialsNeedUpdating shows only the one that matches
    // the placement.
    lblDialsNotAllUpdated_[1] = MakeLabel(picDisplay_, kNotAllUpdatedText, 0, true, "red");
    lblDialsNotAllUpdated_[0] = MakeLabel(this, kNotAllUpdatedText, 0, true, "red");
    cmdClose_ = MakeButton(this, "Close");
    cmdAutoUpdate_ = MakeButton(this, "Continuously Update");
    chkToolBoxShowing_ = MakeButton(this, "Toolbox");
    chkToolBoxShowing_->setCheckable(true);
    chkToolBoxShowing_->setToolTip("Show or Hide Toolbox");
    StatusBar1_ = new QStatusBar(this);
    StatusBar1_->setSizeGripEnabled(false);
    CreateStatusPanels();
    lblMessage_ = MakeLabel(this, "General message", 13.5, true);
    // These start hidden; updating, drawing, the view options and the web-page wait show them when
    // needed.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             lblWait_, cmdCancelChecking_, lblExternalDataReadingOff_, lblForcedSig_,
             lblDialsNotAllUpdated_[0], lblDialsNotAllUpdated_[1], cmdAutoUpdate_,
             chkToolBoxShowing_, lblMessage_}) {
        hidden->hide();
    }
    connect(cmdCancelChecking_, &QPushButton::clicked, this, [this] { PressCancelChecking(); });
    connect(cmdClose_, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(chkToolBoxShowing_, &QPushButton::toggled, this, [this](bool on) {
        if (on) ShowToolBox(*this);
        else HideToolBox(*this, false);
    });
    // The picture box reports its events through callbacks, each of which forwards to the handler
    // of the same name.
    picDisplay_->onMouseMove = [this](QPoint at) { picDisplay_MouseMove(at.x(), at.y()); };
    picDisplay_->onDoubleClick = [this] { picDisplay_DblClick(); };
    picDisplay_->onMouseDown = [this](Qt::MouseButton button, QPoint at) {
        picDisplay_MouseDown(button, at.x(), at.y());
    };
    picDisplay_->onDrop = [this](QPoint at) { DropMovedDialName(at); };
    ConnectAutoUpdate();
    CreateRightClickMenu();
    CreateMenuBar();
    // Every child that exists at this point is watched, so eventFilter sees its keys, its panel
    // double-clicks and the clicks that cancel a name move. Widgets created later are not covered.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void frmDisplay::Form_Load() {
    dtLastKelvaneCall_ = platform::Now();
    blnContinuouslyUpdating_ = false;
    autoUpdate_->tag.clear();
    ui::QtPlacedWindow placed(*this, std::string(kWindowName));
    RestoreWindowPosition(placed, window_state::kMaximised, kWindowName);
    // A window that hands back to its opener on close takes the opener's title.
    if (blnFormReShownOnUnLoad && opener_.window) setWindowTitle(opener_.window->windowTitle());
    lngKeptChartType_ = 0;
    objParetoDraw_.reset();
    // The document gets a dashboard object here if it has none. If creation fails it stays empty,
    // and the drawing paths then return early on a null model.
    if (!document_.dashboardObject) {
        Quietly([&] { document_.dashboardObject = CreateDashboardObject(); });
    }
    // The model draws straight onto the picture box's surface.
    if (auto model = DrawingModel()) model->SetPictureBox(picDisplay_->Surface());
    blnIgnorePaintUpdate = false;
    // Cleared so that the next activation makes the first update and drawing.
    blnActivatedOnce_ = blnFirstDisplayDone_ = blnDrawingDashboard_ = blnUpdatingDials_ = false;
    ReadViewOptions();
    SetDataUpdatingStatusBar();
    blnToolBoxCurrentlyVisible = false;
}

void frmDisplay::ReadViewOptions() {
    blnAutoUpdateDialsWhenFirstDisplayed_ =
        ReadBoolSetting(settings::kAutoUpdateDialsWhenFirstDisplayed);
    blnAutoUpdateDialsWhenDisplayOnScreenNeedsRefreshing_ =
        ReadBoolSetting(settings::kAutoUpdateDialsWhenDisplayNeedsRefreshing);
    // This one is read as text with true as its fallback, unlike the flags read through
    // ReadBoolSetting.
    blnExternalDataUpdateOn_ =
        platform::TextToBoolean(ReadSetting(settings::kUpdateAllChartsOnStartup), true);
    blnFileNotFoundAsKelvane_ = ReadBoolSetting(settings::kFileNotFoundAsKelvane);
    blnViewMaximised_ = ReadBoolSetting(settings::kViewMaximised);
    const bool tall = ScreenIsTallEnough();
    // On a tall screen the dial information and the Close button default to the bottom. On a short
    // one the tooltip is the default instead; for example, a 600-pixel-high screen gets the
    // tooltip.
    view_.mnuViewDialInfoBottom = ReadBoolSetting(WithDefault(settings::kDialInfoBottom, tall));
    view_.mnuViewPlaceCloseButtonBelow =
        ReadBoolSetting(WithDefault(settings::kPlaceCloseButtonBelow, tall));
    view_.mnuViewDialInfoTooltip = ReadBoolSetting(WithDefault(settings::kDialInfoToolTip, !tall));
    view_.mnuViewShowContinuouslyUpdateVisible =
        ReadBoolSetting(settings::kShowContinuouslyUpdateButton);
    // The Continuously Update button itself always starts hidden, whatever the setting says.
    view_.mnuViewShowContinuouslyUpdate = false;
    cmdAutoUpdate_->setVisible(view_.mnuViewShowContinuouslyUpdate);
}

// --- Activation, exposure, resize --------------------------------------------

void frmDisplay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Form_Unload saves the view options only for a window that has been shown.
    wasShown_ = true;
    // The first activation follows the first showing even where the window
    // system activates nothing (offscreen runs).
    QMetaObject::invokeMethod(this, [this] { WhenExposed(); }, Qt::QueuedConnection);
}

void frmDisplay::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Each activation goes through WhenExposed, which makes the first activation or, after that,
    // may start an automatic update.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) WhenExposed();
    // Minimising sends no resize here, yet it is what puts the tool box away.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) Form_Resize();
}

void frmDisplay::WhenExposed() {
    if (!blnActivatedOnce_) {
        Form_Activate();
        return;
    }
    // For example, coming back to the window after another program updates only when the refresh
    // setting is on, the first display is done, and no paint guard, update, drawing or add-on call
    // is active.
    if (blnFirstDisplayDone_ && blnAutoUpdateDialsWhenDisplayOnScreenNeedsRefreshing_ &&
        !blnIgnorePaintUpdate && !blnUpdatingDials_ && !blnDrawingDashboard_ &&
        !AddOnCallUnderway()) {
        mnuUpdateNow_Click(*this);
    }
}

void frmDisplay::Form_Activate() {
    // Not while an add-on call holds the event loop: the next activation or
    // exposure makes the first update and drawing instead.
    if (blnActivatedOnce_ || AddOnCallUnderway()) return;
    // Set before the work, so an activation that arrives while the update yields returns at once.
    blnActivatedOnce_ = true;
    // The dials are updated on this first read only when the first-display setting says so.
    UpdateDialsFromKelvaneFiles(blnAutoUpdateDialsWhenFirstDisplayed_, false);
    ShowAndRefreshDashboard(false, true, 1);
    // The tool box reopens only for the Pareto view, and only if it was showing when the window
    // last closed (kToolBoxShown is written by SaveViewOptions).
    if (IsToolBoxUsedForDisplayType() && ReadIntegerSetting(settings::kToolBoxShown) != 0) {
        ShowToolBox(*this);
    }
    blnFirstDisplayDone_ = true;
}

void frmDisplay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmDisplay::Form_Resize() {
    // A minimised window puts the tool box away and lays out nothing.
    if (isMinimized()) {
        HideToolBox(*this, false);
        return;
    }
    // Every resize stores the position, so the next restore finds the latest size.
    SaveWindowPosition(ui::QtPlacedWindow(*this, std::string(kWindowName)), kWindowName);
    ArrangeDisplayControls();
    StatusBar1_->setVisible(view_.mnuViewDialInfoBottom);
    picDisplay_->resize(width(), picDisplay_->height());
    // Centres the wait label in the picture and puts Cancel centred 8 pixels below it.
    lblWait_->move((picDisplay_->width() - lblWait_->width()) / 2,
                   (picDisplay_->height() - lblWait_->height()) / 2);
    cmdCancelChecking_->move(lblWait_->x() + (lblWait_->width() - cmdCancelChecking_->width()) / 2,
                             lblWait_->y() + lblWait_->height() + kCancelBelowWaitPixels);
    // Before the first activation a resize only lays out; after it, the picture size has changed,
    // so it also redraws.
    if (blnActivatedOnce_) ShowAndRefreshDashboard(false, true, 1);
}

// Lengths count from the top of the client area, below the menu bar.
void frmDisplay::ArrangeDisplayControls() {
    if (isMinimized()) return;
    const int top = ClientTop();
    menuBar_->setGeometry(0, 0, width(), top);
    picDisplay_->move(0, top);
    cmdClose_->move(width() - kWindowMarginPixels - cmdClose_->width(), cmdClose_->y());
    const int statusHeight = StatusBar1_->sizeHint().height();
    // The height left for the picture is the window less the menu bar, and less the status bar
    // when the dial information is at the bottom. For example, 600 - 25 - 22 = 553.
    const int available = height() - top - (view_.mnuViewDialInfoBottom ? statusHeight : 0);
    StatusBar1_->setGeometry(0, height() - statusHeight, width(), statusHeight);
    lblExternalDataReadingOff_->move(kInsidePictureMargin, kInsidePictureMargin);
    lblForcedSig_->move(kInsidePictureMargin,
                        lblExternalDataReadingOff_->y() + lblExternalDataReadingOff_->height());
    int closeTop = 0;
    if (view_.mnuViewPlaceCloseButtonBelow) {
        closeTop = available - cmdClose_->height();
        // With Close below, the picture ends where the Close row starts. It is kept at least 1
        // pixel high.
        picDisplay_->resize(width(), std::max(closeTop, 1));
        lblDialsNotAllUpdated_[0]->move(kNoticeLeftPixels, top + closeTop);
    } else {
        picDisplay_->resize(width(), std::max(available, 1));
        const auto model = DrawingModel();
        double keyLine = 0;
        // With Close over the picture, the button's bottom goes on a key line. For a tiled view
        // that is 3 pixels above the picture's bottom; otherwise it is the model's key line, or
        // 95% of the height when the model gives 0. For example, a 500-pixel picture with no key
        // line gives 475.
        if (document_.blnTiledView != 0) {
            keyLine = picDisplay_->height() - 3;
        } else {
            keyLine = model ? model->KeyLineY() : 0;
            if (keyLine == 0) keyLine = picDisplay_->height() * 0.95;
        }
        closeTop = static_cast<int>(keyLine) - cmdClose_->height();
        lblDialsNotAllUpdated_[1]->move(kInsidePictureMargin, closeTop);
    }
    // Close, Continuously Update and Toolbox share one row, with Toolbox just to the left of
    // Close. raise keeps the buttons above the picture.
    cmdClose_->move(cmdClose_->x(), top + closeTop);
    cmdAutoUpdate_->move(kWindowMarginPixels, top + closeTop);
    cmdAutoUpdate_->raise();
    chkToolBoxShowing_->move(cmdClose_->x() - chkToolBoxShowing_->width(), top + closeTop);
    cmdClose_->raise();
}

// --- Keys and closing ----------------------------------------------------------

bool frmDisplay::eventFilter(QObject* watched, QEvent* event) {
    // A click anywhere but on the picture ends a name move without a drop.
    if (event->type() == QEvent::MouseButtonPress && watched != picDisplay_ &&
        IsDraggingDialName()) {
        CancelDialNameMove();
    }
    // A double-click on a status panel is passed on with that panel's key.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (const auto& [key, panel] : statusPanels_) {
            if (watched == panel) StatusBar1_PanelDblClick(key);
        }
    }
    // A press on either not-all-updated notice is handled with its screen position and consumed.
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == lblDialsNotAllUpdated_[0] || watched == lblDialsNotAllUpdated_[1])) {
        lblDialsNotAllUpdated_MouseDown(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    // Keys in an open menu are the menu's (Esc closes the menu, not the window).
    if (event->type() == QEvent::KeyPress && !qobject_cast<QMenu*>(watched) &&
        !qobject_cast<QMenuBar*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys reaching any watched child go through Form_KeyDown first, and a consumed key stops
        // there.
        if (Form_KeyDown(key->key(), key->modifiers())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmDisplay::keyPressEvent(QKeyEvent* event) {
    // Keys that Form_KeyDown does not consume get the default handling.
    if (!Form_KeyDown(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

// True when the key was consumed.
bool frmDisplay::Form_KeyDown(int key, Qt::KeyboardModifiers shift) {
    // Only Shift, Ctrl and Alt are kept, so other modifier bits (keypad, Meta) cannot spoil the
    // Ctrl+Shift+N match.
    shift &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    switch (key) {
        case Qt::Key_F5:
            mnuUpdateNow_Click(*this);
            return true;
        case Qt::Key_F7:
            // F7 is consumed even in views that have no tool box.
            if (IsToolBoxUsedForDisplayType()) chkToolBoxShowing_->toggle();
            return true;
        case Qt::Key_Escape:
            // During a name move Esc ends the move only, not the window.
            if (IsDraggingDialName()) {
                CancelDialNameMove();
                return true;
            }
            cmdClose_Click();
            return true;
        // Enter closes the window, as Esc does.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            cmdClose_Click();
            return true;
        case Qt::Key_Backspace: {
            ParetoSettings& pareto = document_.Pareto;
            // Backspace leaves a drilled-down Pareto view (bars shown as charts for one category)
            // and returns to the full view. It returns false, so the key still goes on to default
            // handling.
            if (document_.DashboardDisplay == display_kind::kPareto && pareto.blnBarsAreCharts != 0 &&
                pareto.intCategoryToShow > 0) {
                pareto.blnBarsAreCharts = platform::kFalse;
                pareto.intCategoryToShow = 0;
                document_.blnModified = platform::kTrue;
                ShowAndRefreshDashboard(false, true, 1);
                if (IsToolBoxUsedForDisplayType() && blnToolBoxCurrentlyVisible) {
                    RefreshToolBox(*this);
                }
            }
            return false;
        }
        case Qt::Key_N:
            if (shift != (Qt::ControlModifier | Qt::ShiftModifier)) return false;
            RenameDialsAfterExclamationMark();
            return true;
        default:
            return false;
    }
}

// Ctrl+Shift+N: names each dial whose file name holds "!" after the text
// behind the last "!", up to its first ".".
void frmDisplay::RenameDialsAfterExclamationMark() {
    const Long answer = ShowMsgBox(
        "This will change the dial names as fllows:\r\nIt will look for the final ! and use to "
        "the right of that",
        platform::message_box::kOkCancel);
    if (answer != platform::message_answer::kOk) return;
    // Dials run from 0 to intHighestDial inclusive; dials not in use or without a '!' are skipped.
    // For example, "a!b!Sales.xls" gives "Sales", a name with no '.' keeps all of the rest, and
    // one ending in '!' gives an empty name.
    for (Integer i = 0; i <= document_.intHighestDial; ++i) {
        DialRecord& dial = document_.Dial(i);
        const auto mark = dial.strFileName.rfind('!');
        if (dial.blnInUse == 0 || mark == std::string::npos) continue;
        std::string name = dial.strFileName.substr(mark + 1);
        name = name.substr(0, name.find('.'));
        // Only a real change marks the document modified.
        if (name != dial.strDialName) {
            dial.strDialName = name;
            document_.blnModified = platform::kTrue;
        }
    }
    // The redraw runs whether or not any name changed.
    ShowAndRefreshDashboard(false, true, 1);
}

// Only sets a flag; the running update reads it through CancelRequested.
void frmDisplay::PressCancelChecking() { cancelPressed_ = true; }

// While work runs, Close cancels the update and stops continuous updating (by clicking its button)
// instead of closing. A press once the work has stopped closes the window.
void frmDisplay::cmdClose_Click() {
    const bool busy = blnUpdatingDials_ || blnContinuouslyUpdating_;
    if (blnUpdatingDials_) PressCancelChecking();
    if (blnContinuouslyUpdating_) cmdAutoUpdate_->click();
    if (!busy) Unload();
}

void frmDisplay::closeEvent(QCloseEvent* event) {
    // The window's own close box follows the same rule, but a close started by Unload passes
    // straight through.
    if (!closingFromCode_ && (blnUpdatingDials_ || blnContinuouslyUpdating_)) {
        if (blnUpdatingDials_) PressCancelChecking();
        if (blnContinuouslyUpdating_) cmdAutoUpdate_->click();
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void frmDisplay::Unload() {
    closingFromCode_ = true;
    // A hidden window gets no close event, so its unload runs directly.
    if (isVisible()) {
        close();
    } else {
        Form_Unload();
    }
}

void frmDisplay::Form_Unload() {
    // Both close paths arrive here; unloaded_ keeps the saving and the opener's callback to a
    // single run.
    if (unloaded_) return;
    unloaded_ = true;
    // Only a window the person has seen has view options of its own to keep;
    // the hidden web page instance leaves the person's options alone.
    if (wasShown_) SaveViewOptions();
    if (blnToolBoxCurrentlyVisible) HideToolBox(*this, false);
    lngKeptChartType_ = 0;
    objParetoDraw_.reset();
    SaveWindowPosition(ui::QtPlacedWindow(*this, std::string(kWindowName)), kWindowName);
    // The opener is told last, after the position and the options are stored.
    if (blnFormReShownOnUnLoad && opener_.OnReShowEvent) opener_.OnReShowEvent(kWindowName);
}

void frmDisplay::SaveViewOptions() const {
    SaveFlag(settings::kDialInfoBottom, view_.mnuViewDialInfoBottom);
    SaveFlag(settings::kPlaceCloseButtonBelow, view_.mnuViewPlaceCloseButtonBelow);
    SaveFlag(settings::kDialInfoToolTip, view_.mnuViewDialInfoTooltip);
    SaveFlag(settings::kShowContinuouslyUpdateButton, view_.mnuViewShowContinuouslyUpdate);
    SaveFlag(settings::kToolBoxShown, blnToolBoxCurrentlyVisible);
}

// --- Small public services -------------------------------------------------------

void frmDisplay::ShowIfDialsNeedUpdating(bool blnDialsNotAllUpdated_Local) {
    // The notice used is the one where Close sits: index 0 when it is below, index 1 inside the
    // picture otherwise. The other notice is always hidden.
    const int used = view_.mnuViewPlaceCloseButtonBelow ? 0 : 1;
    lblDialsNotAllUpdated_[1 - used]->hide();
    lblDialsNotAllUpdated_[used]->setVisible(blnDialsNotAllUpdated_Local);
}

void frmDisplay::GetWidthAndHeightOfText(std::string_view strText, platform::Single& sngWidth,
                                         platform::Single& sngHeight, std::string_view strNewLine) {
    // With an empty separator the search below could never advance, so it is refused first.
    if (strNewLine.empty()) platform::RaiseError(platform::error_number::kInvalidProcedureCall);
    std::string text(strText);
    // A missing trailing separator is added so that the last line goes through the same loop. For
    // example, "ab|cd" with "|" becomes "ab|cd|", which measures "ab" and then "cd".
    if (text.size() < strNewLine.size() ||
        text.compare(text.size() - strNewLine.size(), strNewLine.size(), strNewLine) != 0) {
        text += strNewLine;
    }
    platform::ImageSurface& surface = PictureSurface();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(strNewLine, start);
        const std::string line = text.substr(start, end - start);
        // The width is the widest line and the height is the sum of the line heights. Both build
        // on the values the caller passed in, so callers must start them at 0 for a fresh measure.
        sngWidth = std::max(sngWidth, surface.TextWidth(line));
        sngHeight = platform::CSng(static_cast<platform::Double>(sngHeight) + surface.TextHeight(line));
        start = end + strNewLine.size();
    }
}

bool frmDisplay::IsToolBoxUsedForDisplayType() const {
    // Only the Pareto view uses the tool box.
    return document_.DashboardDisplay == display_kind::kPareto;
}

platform::ImageSurface& frmDisplay::PictureSurface() { return *picDisplay_->Surface(); }

std::shared_ptr<platform::ImageSurface> frmDisplay::PictureSurfaceHandle() {
    return picDisplay_->Surface();
}

void frmDisplay::SetPictureSize(platform::Long pixelWidth, platform::Long pixelHeight) {
    picDisplay_->SetSurfaceSize(pixelWidth, pixelHeight);
    // The drawing surface and the widget are kept the same size in pixels.
    picDisplay_->resize(static_cast<int>(pixelWidth), static_cast<int>(pixelHeight));
}

void frmDisplay::ShowWebPagesWaitMessage(bool show) {
    if (!show) {
        lblMessage_->hide();
        return;
    }
    lblMessage_->setText("Please wait while the web pages are made ...");
    lblMessage_->adjustSize();
    lblMessage_->move(0, ClientTop());
    lblMessage_->show();
    lblMessage_->raise();
    // repaint rather than update, so the message shows at once, before the page-making work holds
    // the event loop.
    lblMessage_->repaint();
}

bool frmDisplay::IsWebPagesWaitMessageShown() const { return !lblMessage_->isHidden(); }

void frmDisplay::SetPictureShown(bool shown) {
    picDisplay_->setVisible(shown);
    // Keeps the wait message painted while the picture under it hides or shows.
    if (!lblMessage_->isHidden()) lblMessage_->repaint();
}

std::shared_ptr<gaugery::clsDashboard> frmDisplay::DrawingModel() const {
    return DocumentDrawingModel(document_);
}

std::shared_ptr<ParetoChartObject> frmDisplay::KeptParetoChart() const {
    // The Pareto chart object is handed out only while the last drawing was a Pareto one;
    // otherwise the result is null.
    return lngKeptChartType_ == display_kind::kPareto ? objParetoDraw_ : nullptr;
}

void frmDisplay::SetStatusBarSimpleText(const std::string& text) {
    // An empty text clears the simple message, which brings the dial panels back.
    if (text.empty()) {
        StatusBar1_->clearMessage();
    } else {
        StatusBar1_->showMessage(platform::ToQString(text));
    }
    // Painted at once, because long work usually follows.
    StatusBar1_->repaint();
}

// --- Drawing -------------------------------------------------------------------------

bool frmDisplay::ShowAndRefreshDashboard(bool blnCheckWithKelvaneFiles, bool blnPositionCloseButton,
                                         platform::Single PrintingFontShrinkSent) {
    // A drawing asked for during a drawing is dropped and reports that nothing was drawn.
    if (blnDrawingDashboard_) return false;
    if (AddOnCallUnderway()) {
        // The window on the screen is drawn once the call is over; a hidden
        // one's caller learns that nothing was drawn.
        if (isVisible()) blnRedrawAfterAddOnCall_ = true;
        return false;
    }
    // This drawing also satisfies any drawing that was held back.
    blnRedrawAfterAddOnCall_ = false;
    blnDrawingDashboard_ = true;
    bool drawn = false;
    Quietly([&] {
        SetStatusBarSimpleText("Drawing Vedivurev ...");
        setCursor(Qt::WaitCursor);
    });
    // The kept Pareto chart is cleared first, so the hit test never sees one from an earlier view.
    // DrawCurrentDisplayType sets it again for a Pareto drawing.
    lngKeptChartType_ = 0;
    objParetoDraw_.reset();
    Quietly([&] { DrawCurrentDisplayType(PrintingFontShrinkSent, drawn); });
    Quietly([&] {
        unsetCursor();
        SetStatusBarSimpleText("");
    });
    // The check against the files comes after the drawing and does not update the dials (the first
    // argument is false).
    if (blnCheckWithKelvaneFiles) Quietly([&] { UpdateDialsFromKelvaneFiles(false, false); });
    ShowIfDialsNeedUpdating(blnDialsNotAllUpdated_);
    lblForcedSig_->hide();
    if (isVisible()) {
        if (IsToolBoxUsedForDisplayType()) {
            chkToolBoxShowing_->show();
        } else {
            chkToolBoxShowing_->hide();
            if (blnToolBoxCurrentlyVisible) Quietly([&] { HideToolBox(*this, false); });
        }
    }
    blnDrawingDashboard_ = false;
    // Any finished drawing counts as the first activation, so Form_Activate does nothing after it.
    blnActivatedOnce_ = true;
    if (blnPositionCloseButton) ArrangeDisplayControls();
    // True only when the model was built and the view was painted.
    return drawn;
}

void frmDisplay::DrawCurrentDisplayType(platform::Single factor, bool& drawn) {
    const Long view = document_.DashboardDisplay;
    // A display type outside the dial-to-RuvedIvevod range draws nothing and leaves drawn false.
    if (view < display_kind::kDials || view > display_kind::kRuvedIvevod) return;
    const auto model = DrawingModel();
    if (!model) return;
    const bool dialTypes = view == display_kind::kDials || view == display_kind::kRuvedIvevod;
    ModelBuildOptions options;
    // The font shrink applies only to the dial views; the chart views always get 1.
    options.PrintingFontShrinkSent = dialTypes ? factor : 1;
    options.now = platform::Now();
    const bool built = FillDrawingModelFromDashboard(document_, *model, options);
    // Lets queued events run between building the model and painting it.
    QCoreApplication::processEvents();
    platform::ImageSurface& surface = PictureSurface();
    if (dialTypes) {
        bool painted = false;
        Quietly([&] {
            // The model is pointed at the current picture surface before each paint.
            model->SetPictureBox(picDisplay_->Surface());
            model->Paint();
            painted = true;
        });
        Quietly([&] { DrawOtherProgramLinksDials(*this, *model, surface, false); });
        drawn = built && painted;
    } else {
        surface.Cls();
        const ChartViewDrawing drawing{surface, *picTemp1_, *picTemp2_, document_, *model,
                                       DrawingInfoString(factor)};
        if (view == display_kind::kComparator) {
            drawn = DrawComparatorChart(drawing) && built;
        } else {
            // The Pareto chart object is kept for the hit test, the tooltips and the drill-down
            // until the next drawing.
            objParetoDraw_ = DrawParetoChart(drawing);
            lngKeptChartType_ = display_kind::kPareto;
            drawn = objParetoDraw_ != nullptr && built;
        }
    }
    picDisplay_->update();
}

// --- Updating ----------------------------------------------------------------------

void frmDisplay::UpdateDialsFromKelvaneFiles(bool blnUpdateDials, bool blnDoNotCallKelvaneToUpdate) {
    // A run asked for while one is under way (possible only while it yields)
    // is refused: the running one already reads every dial it should. So is
    // one asked for during an add-on call, which a new reader would cut off.
    if (blnUpdatingDials_ || AddOnCallUnderway()) return;
    // The wait label and Cancel are repainted at once, because the read runs on this thread.
    SetStatusBarSimpleText("Updating dials from Kelvane files ...");
    setCursor(Qt::WaitCursor);
    lblWait_->show();
    lblWait_->repaint();
    cmdCancelChecking_->show();
    cmdCancelChecking_->repaint();
    // The cancel flag is reset for each run, so a press from an earlier run cannot stop this one.
    cancelPressed_ = false;
    blnUpdatingDials_ = true;
    DialUpdateOptions options;
    options.blnUpdateDials = blnUpdateDials;
    options.blnExternalDataOn = blnExternalDataUpdateOn_;
    options.blnDoNotCallKelvaneToUpdate = blnDoNotCallKelvaneToUpdate;
    options.blnFileNotFoundAsKelvane = blnFileNotFoundAsKelvane_;
    DialUpdateResult result;
    try {
        // A runtime error ends the read and counts as not all updated. The busy flag and the wait
        // display are still cleared below.
        result = platform::RaisingOutOfMemory(
            [&] { return ReadDialsFromChartFiles(document_, *this, options); });
    } catch (const platform::RuntimeError&) {
        result.blnAllUpdated = false;
    }
    blnUpdatingDials_ = false;
    blnDialsNotAllUpdated_ = !result.blnAllUpdated;
    ShowIfDialsNeedUpdating(blnDialsNotAllUpdated_);
    unsetCursor();
    lblWait_->hide();
    cmdCancelChecking_->hide();
    SetStatusBarSimpleText("");
    // A drawing held back during an add-on call in the read is made now.
    RedrawIfHeldForAddOnCall();
}

// The run yields right after every chart read, so a drawing held back during
// a read's add-on call is made as soon as that call is over.
void frmDisplay::YieldToEvents() {
    QCoreApplication::processEvents();
    RedrawIfHeldForAddOnCall();
}

void frmDisplay::RedrawIfHeldForAddOnCall() {
    // Runs only when a drawing was held back, the call is over and no drawing is running.
    if (!blnRedrawAfterAddOnCall_ || AddOnCallUnderway() || blnDrawingDashboard_) return;
    ShowAndRefreshDashboard(false, true, 1);
}

// Polled by the dial read so it can stop early.
bool frmDisplay::CancelRequested() { return cancelPressed_; }

void frmDisplay::ShowExternalDataReadingOff(bool show) {
    lblExternalDataReadingOff_->setVisible(show);
}

// --- Opening from the editor -----------------------------------------------------------

frmDisplay* ShowDisplayWindow(QWidget* editor, std::function<void(std::string_view)> onReShow,
                              DashboardDocument& document) {
    // The editor's position is stored under the display's window name, which Form_Load restores,
    // so the display opens where the editor was.
    if (editor) {
        SaveWindowPosition(ui::QtPlacedWindow(*editor, std::string(frmDisplay::kWindowName)),
                           frmDisplay::kWindowName);
    }
    auto* display = new frmDisplay(document, DisplayOpener{editor, std::move(onReShow)});
    // Qt deletes the window when it closes. The editor stays hidden until the re-show callback
    // runs at unload.
    display->setAttribute(Qt::WA_DeleteOnClose);
    display->show();
    if (editor) editor->hide();
    return display;
}

}  // namespace dashboard::display
