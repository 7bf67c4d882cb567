#pragma once
// The batch builder window's work (frmInterface): its start-up texts, and
// "Make Web Pages": find the main program, list the dashboards of the folder
// (and its subfolders), and hand them to the batch run. The window talks to
// it through BuilderView, so a run without a display needs no window.
#include <string>
#include <string_view>

#include "batchweave/logic/batch_run.h"

namespace batchweave {

// The program's exit statuses.
namespace exit_status {
inline constexpr int kAllMade = 0;
inline constexpr int kSomeNotMade = 1;  // also a run the user cancelled
inline constexpr int kNoRun = 2;        // no folder, no main program, no dashboard
}  // namespace exit_status

inline constexpr std::string_view kMakeCaption = "&Make Web Pages";
inline constexpr std::string_view kSearchingCaption = "Searching for files ...";
inline constexpr std::string_view kMakingCaption = "Making Web Pages ...";
inline constexpr std::string_view kNoFilesFound = "No files found in this or subfolders";
inline constexpr std::string_view kNotSavedFromCommandLine =
    "Settings are not saved when run with command line";

// The message of every normal start, before the window shows.
std::string StartInformation();

class BuilderView {
  public:
    virtual ~BuilderView() = default;
    // cmdMakeJPegs: its caption and whether it can be pressed.
    virtual void SetMakeCaption(const std::string& /*text*/) {}
    virtual void SetMakeEnabled(bool /*enabled*/) {}
    // The hourglass while a run lasts.
    virtual void SetBusy(bool /*busy*/) {}
    // Which main program makes the pages.
    virtual void ShowProgramNote(const std::string& /*text*/) {}
    virtual void Repaint() {}
    // Shows the progress window modally while `run` does its work in it
    // (frmDashboardHTML::Run with the window as its view). Without a window
    // the run happens with no view.
    virtual void RunModally(frmDashboardHTML& run) {
        BatchRunView none;
        run.Run(none);
    }
};

struct MakeRequest {
    std::string folder;
    bool searchSubFolders = true;
    bool continuously = false;
    // Batchweave's own folder, where the main program is looked for when no
    // ".dsh" association exists.
    std::string ownFolder;
};

// cmdMakeJPegs_Click; returns the run's exit status.
int MakeWebPages(const MakeRequest& request, BuilderView& view);

}  // namespace batchweave
