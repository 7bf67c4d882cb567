#pragma once
// The editor window: the dashboard's title, one band per objective group,
// the View button and the external-data check box, with the File, Objective
// Groups, Web Builder and Help menus. The rules live in dashboard/editor/logic;
// this window shows their results and hands them the person's actions.
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <vector>

#include "dashboard/editor/group_band.h"
#include "dashboard/editor/logic/file_commands.h"
#include "dashboard/editor/logic/group_lists.h"
#include "dashboard/editor/logic/startup.h"
#include "dashboard/editor/logic/web_settings.h"

class QAction;
class QMenu;

namespace dashboard::editor {

class MainWindow : public QMainWindow, public StartupHost, public FileCommandHost {
  public:
    MainWindow();

    // The start-up: the window takes its stored place (maximised when none),
    // then the start-up steps run.
    LoadResult Load(std::string_view commandLine);
    const EditorState& State() const { return state_; }

    // The display window has closed: the lists show its changes and the
    // editor comes back where that window was (the position stored under
    // `formNameForPositions`; maximised when none is stored).
    void OnReShowEvent(std::string_view formNameForPositions = {});

    // --- StartupHost ------------------------------------------------------------
    bool ShowSplash() override;
    std::array<Single, 5> GridMeasures() override;
    std::shared_ptr<DialLocator> CreateDashboardObject() override;
    std::shared_ptr<ChartFileInspector> CreateChartReader() override;
    void SetupScreen() override { SetupScreen(false); }
    platform::ProgramStart StartProgram(const std::string& program,
                                        const std::vector<std::string>& arguments) override;
    void WaitSeconds(Single seconds) override;
    void ShowTipsIfWanted() override;
    std::string ProgramFolder() override;

    // --- FileCommandHost --------------------------------------------------------
    bool MakeWebPages(bool showMsgBoxAtEnd) override;
    void SetupScreen(bool captionOnly) override;
    void GenerateDialsOrder() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildFileMenu();
    void BuildGroupsMenu();
    void BuildWebMenu();
    void BuildHelpMenu();
    void ShowRecentFileMenu();
    void RebuildBands();
    void ConnectBand(int g);
    BandMeasures MeasureBands() const;
    BottomRowNeeds MeasureBottomRow() const;
    void FitBands();
    void PlaceTitle();
    void ShowTitle();
    void PlaceBottomRow();
    void LayOut();
    void KeepTextsWhole();
    void RefreshList(int g);
    void ReadSelection(int g);
    void AddFilesDialog(int g);
    void AddFiles(int g, const std::vector<std::string>& files);
    void ChangeColour(int g);
    void ListMenu(int g, const QPoint& at);
    void EditTitle();
    void View();
    void RemoveGroupDialog();
    void OrderGroupsDialog();
    void UpdateWebTicks();
    void ShowModeInMenusAndButtons(bool harmonise);
    void SaveWindowPosition();

    DashboardDocument& document_;
    WebSettings& web_;
    EditorState state_;
    GroupLists lists_;
    FileCommands files_;
    EditorStartup startup_;
    std::vector<GroupBand> bands_;
    QWidget* body_ = nullptr;
    QLabel* title_ = nullptr;
    QPushButton* view_ = nullptr;
    QCheckBox* externalData_ = nullptr;
    std::array<QAction*, RecentFiles::kSlots> recentActions_{};
    QAction* recentSeparator_ = nullptr;
    QAction* fullNames_ = nullptr;
    QAction* showEmpty_ = nullptr;
    QAction* harmonise_ = nullptr;
    QMenu* groupsMenu_ = nullptr;
    QMenu* webMenu_ = nullptr;
    QMenu* titleMenu_ = nullptr;  // the title's right-click menu
    std::vector<std::pair<WebTick, QAction*>> webTicks_;
    bool filling_ = false;
};

}  // namespace dashboard::editor
