#pragma once
// Filling the document's dials from their chart files: chart dials are read
// through the program's chart reader (replaced by a new one for every run),
// nested dashboards get fixed values, other documents are cleared. The run
// belongs to the display window, which supplies the event-loop turns, the
// Cancel button and the charting-program caller through DialUpdateHost.
#include <string>

#include "dashboard/core/dashboard_document.h"
#include "platform/runtime/dates.h"
#include "platform/services/file_check.h"

namespace dashboard::display {

// The maker's file-check component, as the run uses it: is the chart file
// there, or has it been found elsewhere, or does the person want to stop
// (platform/services/file_check.h).
using platform::ExistingFilesCheck;
using platform::FileCheck;
using platform::FileCheckRequest;
using platform::FileCheckResult;

class DialUpdateHost {
  public:
    virtual ~DialUpdateHost() = default;
    // Gives the event loop a turn.
    virtual void YieldToEvents() = 0;
    // True once the Cancel button has been pressed during this run.
    virtual bool CancelRequested() = 0;
    // Has the charting program refresh the listed charts (TAB-ended list);
    // false when that failed or was cancelled.
    virtual bool MultiCallerKelvaneFilesForDials(Integer options, bool showAsButton,
                                                 const std::string& files) = 0;
    // The time of the last charting-program call (the window's load time
    // until the first call).
    virtual platform::Date LastKelvaneCall() const = 0;
    virtual void SetDataUpdatingStatusBar() {}
    // Shows or hides "Reading from External Data Sources was interrupted.".
    virtual void ShowExternalDataReadingOff(bool /*show*/) {}
    virtual FileCheck& FileChecker() { return ExistingFilesCheck(); }
};

struct DialUpdateOptions {
    bool blnUpdateDials = false;                // re-read dials that hold values
    bool blnExternalDataOn = false;             // the window's blnExternalDataUpdateOn
    bool blnDoNotCallKelvaneToUpdate = false;   // never start the charting program
    bool blnFileNotFoundAsKelvane = false;      // the file check takes the charting program's options
};

struct DialUpdateResult {
    bool blnAllUpdated = false;  // every dial in use was read, and nobody cancelled
    bool blnCancelled = false;
    Integer intWarningBits = 0;  // the later-version bits of every chart read, Or-ed
};

DialUpdateResult ReadDialsFromChartFiles(DashboardDocument& document, DialUpdateHost& host,
                                         const DialUpdateOptions& options);

// The later-version warning for the combined bits, or "" when they need none
// (0, or 4 alone).
std::string LaterVersionWarning(Integer warningBits);
// Shows the warning at most once per calendar day (the date is kept in the
// settings).
void ShowLaterVersionWarningOncePerDay(Integer warningBits, platform::Date today);

// The forced significance a chart's MicroChart letter gives a dial that was
// forced to `current`.
Long ForcedSignificanceFromLetter(std::string_view letter, Long current);

}  // namespace dashboard::display
