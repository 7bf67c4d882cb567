// The display window's Continuously Update loop: check the chart files one
// after another, make the web pages again when one of them would get new
// data, pause, and go round again until the button (or Close) stops it.
#include "dashboard/display/continuous_update.h"

#include <exception>
#include <limits>

#include <QPalette>
#include <QPushButton>

#include "dashboard/core/dial_kind.h"
#include "dashboard/core/dial_status.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/program_objects.h"
#include "dashboard/web/display_canvas.h"
#include "dashboard/web/web_page_maker.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/qt_text.h"
#include "platform/stores/user_folders.h"
#include "tallyscope/service/addon/addon_call.h"

namespace dashboard::display {
namespace {

namespace caption = auto_update_caption;

// One step of every wait. A 1-second pause therefore takes roughly twenty steps, and a cancel is
// seen within about one step.
constexpr double kEventStepSeconds = 0.05;
// The next cycle starts from the event loop right after the last one.
constexpr platform::Long kCycleGapMilliseconds = 10;
// &H5050FF: the button's colour while the loop runs.
const QColor kRunningColour(0xFF, 0x50, 0x50);

// The program's own pacing. Tests give their own UpdatePacing through SetAutoUpdatePacing.
class MonotonicEventLoopPacing final : public UpdatePacing {
  public:
    double Seconds() override { return platform::MonotonicSeconds(); }
    void LetEventsRun() override { platform::WaitSeconds(static_cast<platform::Single>(kEventStepSeconds)); }
};

}  // namespace

// For example, CheckingFileCaption(3, 7) gives "Checking file 3/7".
std::string CheckingFileCaption(platform::Long n, platform::Long total) {
    return "Checking file " + platform::CStr(n) + "/" + platform::CStr(total);
}

std::shared_ptr<UpdatePacing> EventLoopPacing() { return std::make_shared<MonotonicEventLoopPacing>(); }

// Events run before each check, so even a zero-second wait lets them run once. The stop is tested
// before the time, so a stop that comes true during the last step still gives false. With an
// infinite time only the stop ends the wait.
bool WaitLettingEventsRun(UpdatePacing& pacing, double seconds, const std::function<bool()>& stop) {
    const double start = pacing.Seconds();
    for (;;) {
        pacing.LetEventsRun();
        if (stop()) return false;
        if (pacing.Seconds() - start > seconds) return true;
    }
}

// --- The window's side -----------------------------------------------------------

void frmDisplay::ConnectAutoUpdate() {
    connect(cmdAutoUpdate_, &QPushButton::clicked, this, [this] { cmdAutoUpdate_Click(); });
    // The single-shot timer fires once per arming. Each cycle arms it again only to go on, so
    // cycles never overlap, and leaving it unarmed ends the loop.
    autoUpdate_->nextCycle.SetSingleShot(true);
    autoUpdate_->nextCycle.SetInterval(kCycleGapMilliseconds);
    autoUpdate_->nextCycle.SetCallback([this] { RunAutoUpdateCycle(); });
}

void frmDisplay::SetAutoUpdatePacing(std::shared_ptr<UpdatePacing> pacing) {
    // A null pacing restores the program's own, so the waits never dereference a null pacing.
    autoUpdate_->pacing = pacing ? std::move(pacing) : EventLoopPacing();
}

void frmDisplay::SetAutoUpdatePageMaker(AutoUpdatePageMaker maker) {
    autoUpdate_->makeWebPage = std::move(maker);
}

void frmDisplay::SetAutoUpdateCaption(std::string_view text) {
    cmdAutoUpdate_->setText(platform::ToQString(text));
    // repaint draws the caption at once, because captions change deep inside a cycle before events
    // next run.
    cmdAutoUpdate_->repaint();
}

void frmDisplay::cmdAutoUpdate_Click() {
    // While running, the button only sets the cancel tag. The cycle or wait now running notices it
    // at its next check, and RunAutoUpdateCycle then ends the loop.
    if (blnContinuouslyUpdating_) {
        autoUpdate_->tag = kAutoUpdateCancel;
        SetAutoUpdateCaption(caption::kCancelling);
        return;
    }
    if (blnUpdatingDials_) {
        ShowMsgBox("Please wait until the display has been refreshed, and then press the "
                   "Continuously Update Button again.",
                   platform::message_box::kInformation);
        return;
    }
    if (document_.DashboardDisplay == display_kind::kPareto) {
        ShowMsgBox("The ability to update automatically is not available with a Pareto chart.",
                   platform::message_box::kExclamation);
        return;
    }
    blnContinuouslyUpdating_ = true;
    QPalette running = cmdAutoUpdate_->palette();
    running.setColor(QPalette::Button, kRunningColour);
    cmdAutoUpdate_->setPalette(running);
    SetAutoUpdateCaption(caption::kStarting);
    // A cancel left from an earlier run would otherwise end the first cycle; the timer starts that
    // cycle from the event loop.
    autoUpdate_->tag.clear();
    autoUpdate_->nextCycle.SetEnabled(true);
}

// One cycle, run by the timer. A cycle never starts inside a dial reading or
// a drawing that is giving the event loop a turn: it would wait for work
// that cannot go on until the cycle returns.
void frmDisplay::RunAutoUpdateCycle() {
    // A cycle that was already armed when the loop ended does nothing.
    if (!blnContinuouslyUpdating_) return;
    // While busy, the cycle tries again after the gap instead of waiting here. A pending cancel
    // skips this and ends the loop below.
    if (autoUpdate_->tag.empty() &&
        (blnUpdatingDials_ || blnDrawingDashboard_ || tallyscope::IsAddOnCallRunning())) {
        autoUpdate_->nextCycle.SetEnabled(true);
        return;
    }
    if (autoUpdate_->tag.empty()) {
        try {
            // Any exception becomes a cancel with a message, so the loop ends instead of leaving
            // the button stuck in its running colour.
            UpdateAndMakeWebPageIfRequired(true);
        } catch (const std::exception& error) {
            autoUpdate_->tag = kAutoUpdateCancel;
            ShowMsgBox(std::string("Continuous updating was stopped by an error: ") + error.what(),
                       platform::message_box::kExclamation);
        }
        platform::DoEvents();
    }
    // A cancel from the button, an error, a reader failure or a drag timeout all end the loop
    // here; otherwise the next cycle is armed.
    if (autoUpdate_->tag.empty()) {
        autoUpdate_->nextCycle.SetEnabled(true);
    } else {
        EndContinuousUpdating();
    }
}

void frmDisplay::EndContinuousUpdating() {
    blnContinuouslyUpdating_ = false;
    autoUpdate_->tag.clear();
    // A default palette gives the button back its normal colour.
    cmdAutoUpdate_->setPalette(QPalette());
    SetAutoUpdateCaption(caption::kCancelled);
}

void frmDisplay::UpdateAndMakeWebPageIfRequired(bool blnRedrawDashboardAfterwardsAndShowKVWindowAsButton) {
    // Nothing is made unless a chart file needs new data; each tag check below lets a cancel stop
    // the cycle before the pages are made.
    if (!DoesDashboardNeedUpdating()) return;
    SetAutoUpdateCaption(caption::kUpdatingPages);
    CheckAndPauseAutoUpdateIfAlreadyRefreshingDisplay();
    if (!autoUpdate_->tag.empty()) return;
    // Only a request to redraw waits for a dial-name drag to end.
    if (blnRedrawDashboardAfterwardsAndShowKVWindowAsButton && !WaitForDragToEnd()) return;
    MakeWebPagesForAutoUpdate(blnRedrawDashboardAfterwardsAndShowKVWindowAsButton);
    SetAutoUpdateCaption(caption::kPagesUpdated);
    // The result is not needed: RunAutoUpdateCycle decides from the tag whether to go on.
    WaitLettingEventsRun(*autoUpdate_->pacing, kPauseAfterPages,
                         [this] { return !autoUpdate_->tag.empty(); });
}

// Pages are not drawn under a dial name being moved; a drag that outlasts
// the longest wait stops the loop. False when the cycle is to end.
bool frmDisplay::WaitForDragToEnd() {
    // The stop answers true on a cancel or once no drag is going on; a result of true means the
    // drag lasted more than 20 seconds.
    const bool timedOut = WaitLettingEventsRun(*autoUpdate_->pacing, kLongestDragWait, [this] {
        return !autoUpdate_->tag.empty() || !IsDraggingDialName();
    });
    // A cancel takes precedence: the cycle ends with the tag left as the button set it.
    if (!autoUpdate_->tag.empty()) return false;
    if (timedOut) autoUpdate_->tag = kAutoUpdateCancel;
    return !timedOut;
}

bool frmDisplay::MakeWebPagesForAutoUpdate(bool blnRedrawAndShowAsButton) {
    // A page maker given by SetAutoUpdatePageMaker replaces the window's own pages entirely.
    if (autoUpdate_->makeWebPage) return autoUpdate_->makeWebPage(blnRedrawAndShowAsButton);
    web::DisplayCanvas canvas(*this);
    web::MakeWebPageOptions options;
    options.redrawDashboardAfterwards = blnRedrawAndShowAsButton;
    options.showAsButtonOverAutoUpdate = blnRedrawAndShowAsButton;
    return web::MakeWebPage(document_, canvas, options);
}

bool frmDisplay::DoesDashboardNeedUpdating() {
    CheckAndPauseAutoUpdateIfAlreadyRefreshingDisplay();
    std::shared_ptr<ChartFileInspector> reader;
    try {
        // A reader error here stops the loop, as the catch below shows.
        reader = CreateChartReaderObject();
    } catch (const platform::RuntimeError&) {
        // Without a reader nothing can be checked: as a reader error, the
        // loop stops.
        autoUpdate_->tag = kAutoUpdateCancel;
        return false;
    }
    const Integer total = document_.CountDialsInUse();
    // n counts only dials in use, so the captions run from 1 to total while slot may skip. For
    // example, slots 0, 2 and 5 in use show 1/3, 2/3 and 3/3.
    Integer n = 1;
    for (Integer slot = 0; slot <= document_.intHighestDial; ++slot) {
        platform::DoEvents();
        if (!autoUpdate_->tag.empty()) return false;
        if (!document_.IsDialInUse(slot)) continue;
        SetAutoUpdateCaption(CheckingFileCaption(n, total));
        CheckAndPauseAutoUpdateIfAlreadyRefreshingDisplay();
        if (!autoUpdate_->tag.empty()) return false;
        platform::DoEvents();
        ++n;
        const std::string file = GetDialFullPath(document_, slot, "");
        // Files that are not charts, or do not exist, are not read but still get the pause below.
        if (DialKindOf(file) == DialKind::kChart && platform::FileExists(file)) {
            platform::Flag failed = platform::kFalse;
            bool changed = false;
            try {
                // A reader exception is handled like a reported failure.
                changed = reader->DoesKVFileNeedUpdating(file, failed) != 0;
            } catch (const platform::RuntimeError&) {
                failed = platform::kTrue;
            }
            if (failed != 0) {
                // One failed file cancels the whole loop, not just this check.
                autoUpdate_->tag = kAutoUpdateCancel;
                return false;
            }
            // The first chart file with new data ends the scan; later files are not checked this
            // cycle.
            if (changed) return true;
        }
        // The pause comes after each dial in use, the last one included; a cancel during the pause
        // ends the scan.
        if (!WaitLettingEventsRun(*autoUpdate_->pacing, kPauseAfterEachDial,
                                  [this] { return !autoUpdate_->tag.empty(); })) {
            return false;
        }
    }
    return false;
}

void frmDisplay::CheckAndPauseAutoUpdateIfAlreadyRefreshingDisplay() {
    platform::DoEvents();
    if (!blnUpdatingDials_) return;
    // The caption before the wait is put back directly, because the wait's own caption has
    // replaced it.
    const QString remembered = cmdAutoUpdate_->text();
    SetAutoUpdateCaption(caption::kWaitingForRefresh);
    // There is no time limit: only the end of the refresh or a cancel lets the cycle go on.
    WaitLettingEventsRun(*autoUpdate_->pacing, std::numeric_limits<double>::infinity(),
                         [this] { return !autoUpdate_->tag.empty() || !blnUpdatingDials_; });
    cmdAutoUpdate_->setText(remembered);
    cmdAutoUpdate_->repaint();
}

}  // namespace dashboard::display
