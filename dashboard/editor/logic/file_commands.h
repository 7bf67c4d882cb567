#pragma once
// The File menu's commands and the one closing step every way of closing a
// dashboard runs (QuerySaveDashboard): the save question, the Save dialog,
// the relative-links question of a save into another folder, the write, the
// recent list, and the web pages made on closing. The window supplies what
// only it can do through FileCommandHost.
#include <string>
#include <string_view>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/editor/logic/recent_files.h"
#include "dashboard/editor/logic/web_settings.h"

namespace dashboard::editor {

class FileCommandHost {
  public:
    virtual ~FileCommandHost() = default;
    // Makes the open dashboard's web pages; false when none were made.
    virtual bool MakeWebPages(bool showMsgBoxAtEnd) = 0;
    // Rebuilds the window from the document (only the caption when asked).
    virtual void SetupScreen(bool captionOnly) = 0;
    // Numbers the dials in the order of the window's lists.
    virtual void GenerateDialsOrder() = 0;
};

inline constexpr std::string_view kDashboardFilter = "The Orvane (*.Dsh)|*.Dsh|All Files|*.*";
inline constexpr std::string_view kSaveQuestion =
    "The dashboard has changed. Do you wish to save it?";
inline constexpr std::string_view kHarmonisePrefix =
    "In order to use the harmonise functionality it is necessary to close the current "
    "dashboard.\r\n\r\n";
inline constexpr std::string_view kHarmoniseTitle =
    "Click on the 'Add Files' button or 'drag and drop' dashboard files from Windows Explorer";

class FileCommands {
  public:
    FileCommands(DashboardDocument& document, RecentFiles& recent, WebSettings& web,
                 FileCommandHost& host)
        : document_(document), recent_(recent), web_(web), host_(host) {}

    // With `saveNow` false the closing step (ask, save, web pages); with true
    // the Save command. False when the person cancels or the write fails:
    // the caller then keeps the dashboard open.
    bool QuerySaveDashboard(bool saveNow, bool askForFileName, std::string_view prefix = {});
    // The Save dialog; sets the document's path. False when cancelled.
    bool AskSaveFileName();
    // Makes the web pages when the dashboard has a file and making them on
    // closing is on; always clears the batch program's handshake. True when
    // pages were made.
    bool MakeWebPageViaDisplay(bool showProgress, bool showMsgBoxAtEnd);
    void AddToRecentFileList(std::string_view path);

    void New();
    void Open();
    void OpenRecent(std::size_t slot);
    void Save();
    void SaveAs();
    // The window is closing: false keeps it open.
    bool QueryClose() { return QuerySaveDashboard(false, false); }
    // Makes the web pages now (saved dashboards only).
    void MakeNow();
    // The File menu opens: whether Harmonise is offered. In the harmonise
    // mode the file list is never offered for saving.
    bool FileMenuOpened();
    // Enters the harmonise mode: the open dashboard's dashboard files become
    // the files to harmonise when the person says so, else the dashboard is
    // closed and the list starts empty. Either way unsaved edits are offered
    // for saving first. False when nothing changed.
    bool Harmonise();

  private:
    // The old path to rebase from, or nothing when the person cancelled.
    bool AskRelativeLinks(std::string& oldPath);
    void OpenFile(std::string_view path);

    DashboardDocument& document_;
    RecentFiles& recent_;
    WebSettings& web_;
    FileCommandHost& host_;
};

}  // namespace dashboard::editor
