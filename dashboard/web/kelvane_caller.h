#pragma once
// Has the charting program work on a list of chart files: make their web
// pages, update and save them, or make their MicroChart pictures. A recent
// charting program is started once with a list file and answers through a
// settings value (the handshake); an older one is started once per file and
// watched until it ends. The charting program is started as a program with
// an argument list, never through a shell, and is never stopped from here.
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/web/kelvane_caller_view.h"
#include "platform/runtime/types.h"

namespace dashboard::web {

using platform::Long;

// The option bits.
namespace kelvane_options {
inline constexpr Long kHtml = 1;
inline constexpr Long kSave = 2;
inline constexpr Long kOnlyMicroCharts = 4;
inline constexpr Long kMultiOpenInfo = 8;
}  // namespace kelvane_options

// The first version that reads a list file and answers the handshake.
inline constexpr std::string_view kMultiOpenVersion = "0003.0009.0455";

// The options after the two adjustments made before a call: MicroCharts
// alone drop the web pages; saving while the dashboard shows MicroCharts
// makes them too.
Long AdjustKelvaneOptions(Long options, Long dashboardDisplay);

// The text the caller shows for a per-file run's options; "" for an option
// value a per-file run does not accept.
std::string PerFileInfoText(Long options);

// The number of files of a TAB-separated list, counted up to the first empty
// entry.
int CountListFiles(std::string list);

// The charting program's arguments, in their fixed order.
std::vector<std::string> KelvaneArguments(Long options, bool multiOpen, const std::string& file);

// The multi-open list file's text (lines ended by CR LF).
std::string MultiOpenListText(Long options, const std::string& info, const std::string& callId,
                              std::string files, std::string fileInfo, int fileCount);

class frmKelvaneMultiCaller {
  public:
    // --- Public variables, set before Show ---------------------------------
    bool blnCancelled = false;
    std::string strKelvaneFilesTABSeparated;
    std::string strInfoForFilesVbCrONLYSeparated;
    std::string strInfoToPassToKelvane;
    Long intKelvaneMultiCallerOptions = 0;
    bool blnShowAsButtonOverAutoUpdate = false;
    platform::Single ButtonTop = 0;
    platform::Single ButtonLeft = 0;
    platform::Single ButtonWidth = 0;
    platform::Single ButtonHeight = 0;
    // The charting program's command (the document's, in double quotes) and
    // the dashboard's display type, which the options depend on.
    std::string strKelvaneCommand;
    Long lngDashboardDisplay = 0;

    // Does the whole work (load, first activation, unload) in its progress
    // window, shown modally meanwhile; afterwards blnCancelled tells whether
    // it was cancelled or failed. Show() uses the Qt window where there is a
    // widgets application.
    void Show();
    void Show(KelvaneCallerView& view);
    // The Cancel button: no further file is called and a waiting multi-open
    // call stops waiting; a running charting program is left to finish.
    void Cancel();
    // Button mode: the window laid over the caller's button.
    void PositionIfForButton();

    bool MultiOpen() const { return multiOpen_; }

  private:
    bool Load();
    void Activate();
    void ShowFileProgress(int file);
    bool CallKelvane(const std::string& file);
    bool WaitForAnswer(Long processId, const std::string& answerKey);
    bool WaitForProcessEnd(Long processId, Long options);

    bool multiOpen_ = false;
    int numberOfFiles_ = 0;
    Long options_ = 0;
    KelvaneCallerView noWindow_;
    KelvaneCallerView* view_ = &noWindow_;
};

}  // namespace dashboard::web
