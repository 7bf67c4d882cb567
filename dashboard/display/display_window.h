#pragma once
// The display window: shows the open dashboard on its picture box, updates
// the dials from their chart files when it is first activated, redraws on
// resize and F5, and hands control back to the editor when it closes. The web
// page maker uses a hidden instance that is never shown (see
// docs/display-window.md for the API it uses).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QPoint>
#include <QSize>
#include <QWidget>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/display/continuous_update.h"
#include "dashboard/display/dial_targets.h"
#include "dashboard/display/dial_update.h"
#include "dashboard/display/display_menus.h"
#include "dashboard/display/hit_test.h"
#include "dashboard/display/right_click_menu.h"
#include "platform/drawing/surface.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;

namespace gaugery {
class clsDashboard;
}

namespace dashboard::display {

class ParetoChartObject;
class PictureBox;
class ToolBoxState;

// The window the display hands control back to when it closes.
struct DisplayOpener {
    QWidget* window = nullptr;  // its caption is taken over
    std::function<void(std::string_view strFormNameForPositions)> OnReShowEvent;
};

// The check states of the View menu's layout items.
struct DisplayViewOptions {
    bool mnuViewDialInfoBottom = true;
    bool mnuViewPlaceCloseButtonBelow = true;
    bool mnuViewDialInfoTooltip = false;
    bool mnuViewShowContinuouslyUpdate = false;
    bool mnuViewShowContinuouslyUpdateVisible = false;
};

class frmDisplay final : public QWidget, private DialUpdateHost {
  public:
    static constexpr std::string_view kWindowName = "frmDisplay";

    // Loads the window (reads its settings, gives the program's drawing
    // model the picture box). `opener` set: the visible display of the
    // editor; unset: the hidden instance of the web page maker.
    explicit frmDisplay(DashboardDocument& document, DisplayOpener opener = {});
    ~frmDisplay() override;

    // --- Public members --------------------------------------------------
    const bool blnFormReShownOnUnLoad;
    bool blnToolBoxCurrentlyVisible = false;

    // Draws the current display type on the picture box. False when nothing
    // usable was drawn: a nested call, a model build stopped by the person,
    // or a drawing the dial library refused.
    bool ShowAndRefreshDashboard(bool blnCheckWithKelvaneFiles = false,
                                 bool blnPositionCloseButton = false,
                                 platform::Single PrintingFontShrinkSent = 1);
    void UpdateDialsFromKelvaneFiles(bool blnUpdateDials, bool blnDoNotCallKelvaneToUpdate = false);
    void ShowIfDialsNeedUpdating(bool blnDialsNotAllUpdated_Local);
    void GetWidthAndHeightOfText(std::string_view strText, platform::Single& sngWidth,
                                 platform::Single& sngHeight, std::string_view strNewLine = "\r\n");
    bool IsToolBoxUsedForDisplayType() const;
    // The Pareto tool box (pareto_details_window.h) and its check box "Show or
    // Hide Toolbox".
    ToolBoxState& ToolBox() { return *toolBox_; }
    QPushButton* ToolBoxCheckBox() const { return chkToolBoxShowing_; }
    // Closes the window for good (not refused, unlike the person's close).
    void Unload();

    // --- What the web page maker, the chart views and the extras use --------
    DashboardDocument& Document() { return document_; }
    // picDisplay: the surface the dashboard is drawn on; its size can
    // differ from the window's.
    platform::ImageSurface& PictureSurface();
    std::shared_ptr<platform::ImageSurface> PictureSurfaceHandle();
    void SetPictureSize(platform::Long pixelWidth, platform::Long pixelHeight);
    // While web pictures are drawn on a visible window: "Please wait while
    // the web pages are made ..." at its top left, the picture box hidden.
    void ShowWebPagesWaitMessage(bool show);
    void SetPictureShown(bool shown);
    bool IsWebPagesWaitMessageShown() const;
    // The program's drawing model as the last drawing left it.
    std::shared_ptr<gaugery::clsDashboard> DrawingModel() const;
    // The Pareto chart of the last drawing (nullptr unless it was one).
    std::shared_ptr<ParetoChartObject> KeptParetoChart() const;
    // The hidden work pictures that pictures are loaded, converted and
    // shrunk in (special_dials.cpp).
    platform::ImageSurface& picTemp1() { return *picTemp1_; }
    platform::ImageSurface& picTemp2() { return *picTemp2_; }
    const DisplayViewOptions& ViewOptions() const { return view_; }
    // --- Pointing at the picture (display_pointer.cpp) ---------------------
    // The answer of the last hit test over the picture.
    const DisplayRegion& Region() const { return region_; }
    // The text of the status bar's panel with that key ("UpdateDelay",
    // "FileName", "Lower", "Value", "Upper", "Label").
    std::string StatusPanelText(std::string_view key) const;
    void SetStatusPanelText(std::string_view key, const std::string& text);
    // How dial targets are started (tests record instead).
    void SetTargetStarter(TargetStarter starter) { starter_ = std::move(starter); }
    QWidget* PictureWidget() const;
    void picDisplay_MouseMove(Single X, Single Y);
    void picDisplay_DblClick();
    void ShowDialInformation(Integer intDial);
    void picDisplay_MouseDown(Qt::MouseButton button, Single X, Single Y);
    // The right-click menu (display_right_click.cpp).
    QMenu* RightClickMenu() const { return mnuRightClick_; }
    QAction* RightClickAction(RightClickItem item) const;
    QAction* RightClickSymbolAction(Integer symbols) const;
    QAction* RightClickForceSigAction(std::size_t position) const;
    // A dial name is being moved with the mouse (the continuous updating
    // waits for it to end).
    bool IsDraggingDialName() const;
    // The menu bar (display_menu_bar.cpp): an item by its name.
    QAction* MenuAction(std::string_view name) const;
    QMenuBar* MenuBar() const { return menuBar_; }
    void mnuEditCopy_Click();
    void mnuEditCopy1024_Click();
    void mnuDialsModifyNames_Click();
    // File menu "&Export Display ...": the report export window, modal
    // (dashboard/web/report/report_export_window.cpp).
    void mnuOptionsExportRuvedivevod_Click();
    bool DialsNotAllUpdated() const { return blnDialsNotAllUpdated_; }
    bool IsUpdatingDials() const { return blnUpdatingDials_; }
    bool blnIgnorePaintUpdate = false;

    // --- The Update menu and its status panel (update_options.cpp) ----------
    void mnuUpdate_Click();
    void mnuUpdateExternalDataInKelvaneFiles_Click();
    void mnuAutoUpdateInfo_Click();
    void mnuUpdateUpdateDelay_Click();
    void mnuUpdateFileNotFoundOptions_Click();
    void ShowUpdateDelayInformation();
    // Brings the "UpdateDelay" panel up to date.
    void SetDataUpdatingStatusBar() override;
    // A double-click on the status bar's panel with that key.
    void StatusBar1_PanelDblClick(std::string_view key);
    // What a double-click on that panel does ("delay", "update").
    std::string StatusPanelTag(std::string_view key) const;
    // Whether the "new" picture beside the "UpdateDelay" panel shows.
    bool LittleNewPictureShown() const;
    // Either notice label pressed: the Update menu pops up there.
    void lblDialsNotAllUpdated_MouseDown(QPoint globalAt);
    QMenu* UpdateMenu() const { return mnuUpdate_; }
    // File > Print (display_printing.cpp): the dials on the program's
    // printer, with the document's margins, copies and orientation.
    void mnuOptionsPrint_Click();
    // File > Print Setup: the program's printer and the orientation the next
    // print starts from.
    void mnuOptionsPrintSetup_Click();

    // --- Continuous updating (continuous_update.cpp) ------------------------
    // The Continuously Update button: starts the loop, or tells it to stop.
    void cmdAutoUpdate_Click();
    // One cycle: when a chart file would get new data, the web pages are
    // made again (with the argument, the display is redrawn afterwards and
    // the charting program's progress lies over the button).
    void UpdateAndMakeWebPageIfRequired(bool blnRedrawDashboardAfterwardsAndShowKVWindowAsButton = false);
    // True when a chart file of the dashboard would get new data from its
    // external data.
    bool DoesDashboardNeedUpdating();
    // Returns once no dial reading runs, or the loop has been told to stop.
    void CheckAndPauseAutoUpdateIfAlreadyRefreshingDisplay();
    bool IsContinuouslyUpdating() const { return blnContinuouslyUpdating_; }
    QPushButton* AutoUpdateButton() const { return cmdAutoUpdate_; }
    // The button's cancel signal: empty while the loop is to go on.
    const std::string& AutoUpdateTag() const { return autoUpdate_->tag; }
    // The clock of the loop's waits, and its page maker (tests).
    void SetAutoUpdatePacing(std::shared_ptr<UpdatePacing> pacing);
    void SetAutoUpdatePageMaker(AutoUpdatePageMaker maker);

    // --- The charting program (display_kelvane.cpp) -------------------------
    // Has the charting program work on the TAB-ended chart files (the
    // dashboard's chart files when empty); its progress lies over the
    // Continuously Update button when asked. True when it was neither
    // cancelled nor failed, or there was nothing to run.
    bool MultiCallerKelvaneFilesForDials(Integer intKelvaneMultiCallerOptions,
                                         bool blnShowAsButtonOverAutoUpdate,
                                         const std::string& strKelvaneFilesTABSeparated) override;
    // When the charting program was last called for the dials (the load
    // time until then).
    platform::Date LastKelvaneCall() const override { return dtLastKelvaneCall_; }
    // The RuvedIvevod commands of the Dials, File and Options menus.
    void mnuDialsSetMicroChartTitlesFromDials_Click();
    void mnuFileOpenAllInKelvane_Click();
    void mnuOptionsRemakeRuvedIvevod_Click();
    void mnuOptionsShrinkRuvedIvevodManually_Click();

    // Presses the Cancel button of a running update.
    void PressCancelChecking();
    // The Close button (also Enter and Esc).
    void cmdClose_Click();
    // What the first activation does (the window's activation calls it).
    void Form_Activate();

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void Form_Load();
    void ReadViewOptions();
    void Form_Resize();
    void ArrangeDisplayControls();
    bool Form_KeyDown(int key, Qt::KeyboardModifiers shift);
    void RenameDialsAfterExclamationMark();
    void Form_Unload();
    void SaveViewOptions() const;
    void WhenExposed();
    void DrawCurrentDisplayType(platform::Single PrintingFontShrinkSent, bool& drawn);
    void SetStatusBarSimpleText(const std::string& text);
    void CreateStatusPanels();
    void CreateRightClickMenu();
    void CreateMenuBar();
    void CreateFileAndEditMenus();
    void CreateOptionsMenu();
    void CreateViewMenu();
    void CreateDialsMenu();
    void CreateDialsDisplayMenu(QMenu* dials);
    void CreateUpdateAndHelpMenus();
    static bool IsUpdateMenuOption(std::string_view name);
    std::function<void()> UpdateMenuCommand(std::string_view name);
    QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption,
                         std::function<void()> command, bool checkable = false);
    void AddUserOptionItem(QMenu* menu, const char* name);
    void AddAllDialsItem(QMenu* menu, const char* name, const char* caption,
                         std::function<AfterCommand()> command);
    void ApplyMarks(const MenuMarks& marks);
    void ShowViewMarks();
    void RunAfter(AfterCommand after);
    void ToggleUpdateOption(bool& state, const SettingKey& key);
    QLabel* StatusPanel(std::string_view key) const;
    void ToggleViewOption(bool DisplayViewOptions::*option, bool relayout);
    void mnuViewDialsDashboard_Click(Long displayType);
    int ClientTop() const;
    void ConnectRightClickItems();
    void ShowRightClickMenu(QPoint at);
    void RedrawAfterEdit(bool changed);
    void mnuRCNameMove_Click();
    void DropMovedDialName(QPoint at);
    void CancelDialNameMove();
    void FindDisplayRegionAtPoint(Single X, Single Y);

    void ConnectAutoUpdate();
    void RunAutoUpdateCycle();
    void EndContinuousUpdating();
    void SetAutoUpdateCaption(std::string_view caption);
    bool WaitForDragToEnd();
    bool MakeWebPagesForAutoUpdate(bool blnRedrawAndShowAsButton);

    // Draws what was asked for while an add-on call held the event loop.
    void RedrawIfHeldForAddOnCall();

    // DialUpdateHost
    void YieldToEvents() override;
    bool CancelRequested() override;
    void ShowExternalDataReadingOff(bool show) override;

    DashboardDocument& document_;
    DisplayOpener opener_;
    DisplayViewOptions view_;

    // Window-level state.
    bool blnActivatedOnce_ = false;
    bool blnFirstDisplayDone_ = false;
    bool blnDialsNotAllUpdated_ = false;
    bool blnDrawingDashboard_ = false;
    bool blnRedrawAfterAddOnCall_ = false;
    bool blnAutoUpdateDialsWhenFirstDisplayed_ = false;
    bool blnAutoUpdateDialsWhenDisplayOnScreenNeedsRefreshing_ = false;
    bool blnExternalDataUpdateOn_ = false;
    bool blnFileNotFoundAsKelvane_ = false;
    bool blnViewMaximised_ = false;
    bool blnUpdatingDials_ = false;
    bool blnContinuouslyUpdating_ = false;
    bool cancelPressed_ = false;  // the Cancel button's "cancel" tag
    bool wasShown_ = false;
    bool unloaded_ = false;
    bool closingFromCode_ = false;
    std::shared_ptr<ParetoChartObject> objParetoDraw_;
    DisplayRegion region_;
    DisplayRegion movingName_;  // the dial whose name is being moved
    QSize movingNameHalfSize_;
    TargetStarter starter_ = DesktopTargetStarter();
    platform::Long lngKeptChartType_ = 0;
    platform::Date dtLastKelvaneCall_ = 0;

    // Controls.
    PictureBox* picDisplay_ = nullptr;
    std::shared_ptr<platform::ImageSurface> picTemp1_;
    std::shared_ptr<platform::ImageSurface> picTemp2_;
    QLabel* lblWait_ = nullptr;
    QPushButton* cmdCancelChecking_ = nullptr;
    QLabel* lblExternalDataReadingOff_ = nullptr;
    QLabel* lblForcedSig_ = nullptr;
    QLabel* lblDialsNotAllUpdated_[2] = {nullptr, nullptr};
    QPushButton* cmdClose_ = nullptr;
    QPushButton* cmdAutoUpdate_ = nullptr;
    QPushButton* chkToolBoxShowing_ = nullptr;
    QStatusBar* StatusBar1_ = nullptr;
    std::vector<std::pair<std::string, QLabel*>> statusPanels_;
    QMenu* mnuRightClick_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* mnuUpdate_ = nullptr;
    QLabel* imgLittleNew_ = nullptr;
    std::map<std::string, QAction*, std::less<>> menuActions_;
    std::array<QAction*, kRightClickItemCount> rcActions_{};
    std::array<QAction*, kMostSymbols - kFewestSymbols + 1> rcSymbolActions_{};
    std::array<QAction*, kForceSigItems.size()> rcForceSigActions_{};
    QLabel* lblMessage_ = nullptr;
    std::unique_ptr<ToolBoxState> toolBox_;
    std::unique_ptr<AutoUpdateLoop> autoUpdate_ = std::make_unique<AutoUpdateLoop>();
};

// Opens the display for the editor: saves the editor's place as the
// display's, shows the display modeless over the same place and hides the
// editor; the display calls `onReShow` with its window name when it closes.
// The window deletes itself when closed. Returns the window.
frmDisplay* ShowDisplayWindow(QWidget* editor,
                              std::function<void(std::string_view)> onReShow,
                              DashboardDocument& document = ProgramDocument());

}  // namespace dashboard::display
