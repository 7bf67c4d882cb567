#pragma once
// The batch run (the progress window frmDashboardHTML's work): for each
// dashboard of the run list, write its path to the handshake value "From",
// start the main program with "/jpeg" and the path as a child, show the page
// it reports in "To", and wait for its end with events running, so Cancel
// works. The child's exit status decides whether the pages were made; a
// dashboard that was not made is named in the window and on standard error,
// the run goes on, and one closing message lists them. The main program is
// never stopped from here: not by Cancel, not by the time-out.
#include <string>
#include <vector>

#include "batchweave/logic/batch_run_view.h"
#include "platform/runtime/types.h"

namespace batchweave {

inline constexpr std::string_view kRunCaption = "Making HTML Files";
inline constexpr std::string_view kContinuousSuffix = " - CONTINUOUSLY";
inline constexpr std::string_view kErrorMakingHtml = "Error Making HTML for Vedivurev Files";
// Continuous mode rests this long between passes, Cancel working.
inline constexpr platform::Double kPassPauseSeconds = 3.5;

enum class FileOutcome {
    kMade,         // the main program ended with exit status 0
    kNotMade,      // it ended otherwise, or ran past the time-out (left running)
    kStartFailed,  // it could not be started
    kCancelled,    // Cancel while it ran (it runs on)
};

struct BatchRunResults {
    int made = 0;
    std::vector<std::string> notMade;     // "path: reason", this pass
    std::vector<std::string> notReached;  // left out by Cancel or a failed start
    bool cancelled = false;
    int passes = 0;
    bool AllMade() const { return notMade.empty() && notReached.empty() && !cancelled; }
};

class frmDashboardHTML {
  public:
    // --- Public variables, set before the run ---------------------------------
    std::string strDashboardFilesTABSeparated;  // each path followed by a TAB
    bool blnMoveToTopLeft = false;
    bool blnContinuouslyMake = false;
    bool blnCancelled = false;
    // The main program's executable (the program-wide strDashboardExe).
    std::string strDashboardExe;

    // The whole run in `view`: load, the run at the first activation, the
    // closing message. A second Activate does nothing.
    void Run(BatchRunView& view);
    void Load(BatchRunView& view);
    void Activate();
    // The Cancel button (also a mouse press on it).
    void Cancel();

    // Makes one dashboard's pages by running the main program.
    FileOutcome MakeDashboardHTML(const std::string& strDashboardFileName);

    const BatchRunResults& Results() const { return results_; }

  private:
    void RunPass();
    void ShowFileProgress(int file);
    void NoteNotMade(const std::string& file, const std::string& reason);
    void NoteNotReached(const std::string& current, std::string rest);
    bool PauseBeforeNextPass();
    void ReportResults();

    int intNumberOfFiles_ = 0;
    bool blnActivated_ = false;
    BatchRunResults results_;
    BatchRunView noWindow_;
    BatchRunView* view_ = &noWindow_;
};

}  // namespace batchweave
