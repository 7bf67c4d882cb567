/*
 * Runs the main program once per dashboard of a tab-separated list and gathers what was and was
 * not made. Run calls Load, which resets the state and sets up the view; then Activate, which
 * makes one pass or, in continuous mode, repeated passes with a pause between them until Cancel;
 * then ReportResults. MakeDashboardHTML writes the handshake, starts the child and waits on it
 * while polling "To" and the cancel flag. view_ points at the caller's window during Run and at
 * the empty noWindow_ before and after, and Cancel sets blnCancelled, which the pass loop, the
 * wait and the pause check.
 */
#include "batchweave/logic/batch_run.h"

#include <iostream>

#include "batchweave/logic/batch_settings.h"
#include "dashboard/core/msg_input_boxes.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/number_text.h"
#include "platform/services/event_loop.h"
#include "platform/services/process.h"

namespace batchweave {
namespace {

namespace box = platform::message_box;
using dashboard::ReadSetting;
using dashboard::SaveSetting;
namespace keys = dashboard::settings;

int CountRunList(std::string list) {
    int count = 0;
    while (!platform::Inp(list).empty()) ++count;
    return count;
}

platform::Double DashboardTimeoutSeconds() {
    const platform::Double seconds =
        dashboard::ReadNumberSetting(settings::kDashboardTimeoutSeconds);
    // A stored value of zero or less falls back to 3600 seconds.
    return seconds > 0 ? seconds : 3600;
}

// What the user sees as the command: the program and its two arguments.
std::string ShownCommand(const std::string& program, const std::string& file) {
    // Only for messages: the child gets the program and its two arguments separately; "/opt/v" and
    // "a.dsh" show as "/opt/v" /jpeg "a.dsh".
    return "\"" + program + "\" /jpeg \"" + file + "\"";
}

// Writes "From"; a failure to write does not stop the file.
void WriteFrom(const std::string& file) {
    try {
        SaveSetting(keys::kCompletedFrom, file);
    } catch (const platform::RuntimeError& error) {
        std::cerr << "batchweave: could not write the handshake: " << error.Description() << '\n';
    }
}

}  // namespace

void frmDashboardHTML::Run(BatchRunView& view) {
    Load(view);
    Activate();
    ReportResults();
    // After the run, calls such as Cancel reach the empty view instead of a window that may be
    // gone.
    view_ = &noWindow_;
}

void frmDashboardHTML::Load(BatchRunView& view) {
    view_ = &view;
    blnActivated_ = false;
    blnCancelled = false;
    results_ = {};
    view_->SetCaption(std::string(kRunCaption));
    view_->SetCancelCaption("Cancel");
    view_->SetTo("");
    // Fixed here, so every pass walks this many entries.
    intNumberOfFiles_ = CountRunList(strDashboardFilesTABSeparated);
    view_->SetProgressRange(0, intNumberOfFiles_);
    view_->SetProgressValue(0);
    view_->SetProgressText("");
}

void frmDashboardHTML::Activate() {
    if (blnActivated_) return;
    blnActivated_ = true;
    if (blnMoveToTopLeft) view_->MoveToTopLeft();
    if (blnContinuouslyMake)
        view_->SetCaption(std::string(kRunCaption) + std::string(kContinuousSuffix));
    do {
        RunPass();
    } while (blnContinuouslyMake && !blnCancelled && PauseBeforeNextPass());
    // A run the user ended (also between continuous passes) did not make
    // everything it was asked to.
    if (blnCancelled) results_.cancelled = true;
}

void frmDashboardHTML::Cancel() {
    blnCancelled = true;
    view_->SetCancelCaption("Cancel Pressed");
}

void frmDashboardHTML::RunPass() {
    ++results_.passes;
    // Cleared each pass, so these lists describe the last pass only, while made and passes add up
    // over all passes.
    results_.notMade.clear();
    results_.notReached.clear();
    std::string list = strDashboardFilesTABSeparated;
    for (int i = 1; i <= intNumberOfFiles_; ++i) {
        ShowFileProgress(i);
        const std::string file = platform::Inp(list);
        view_->SetCurrent(file);
        view_->SetTo("");
        // Lets a pending Cancel click run before the next child starts.
        platform::DoEvents();
        if (blnCancelled) {
            results_.cancelled = true;
            NoteNotReached(file, list);
            return;
        }
        const FileOutcome outcome = MakeDashboardHTML(file);
        if (outcome == FileOutcome::kMade) ++results_.made;
        if (outcome == FileOutcome::kStartFailed || outcome == FileOutcome::kCancelled) {
            // A failed start ends this pass without marking the run cancelled, so continuous mode
            // still goes on to its next pass.
            results_.cancelled = outcome == FileOutcome::kCancelled;
            dashboard::ShowMsgBox(kErrorMakingHtml, box::kExclamation);
            NoteNotReached(outcome == FileOutcome::kStartFailed
                               ? file
                               : file + " (cancelled while vedivurev made it; left running)",
                           list);
            return;
        }
    }
}

void frmDashboardHTML::ShowFileProgress(int file) {
    view_->SetProgressText("File " + std::to_string(file) + " out of " +
                           std::to_string(intNumberOfFiles_));
    view_->SetProgressValue(file);
    view_->Repaint();
}

FileOutcome frmDashboardHTML::MakeDashboardHTML(const std::string& strDashboardFileName) {
    const std::string& file = strDashboardFileName;
    // Written before the start so the child finds this path in "From".
    WriteFrom(file);
    const platform::ProgramStart start = platform::StartChildProgram(
        strDashboardExe, {"/jpeg", file}, platform::WindowState::kMinimizedNoFocus);
    if (!start.Started()) {
        dashboard::ShowMsgBox("Unable to call Vedivurev as follows:\r\n" +
                                  ShownCommand(strDashboardExe, file) + "\r\n\r\nError: " +
                                  std::to_string(start.errorNumber) + ", " + start.errorDescription,
                              box::kExclamation);
        return FileOutcome::kStartFailed;
    }
    bool toShown = false;
    const auto pollToAndCancel = [&] {
        if (!toShown) {
            const std::string to = ReadSetting(keys::kCompletedTo);
            if (!to.empty()) view_->SetTo(to);
            // "To" is read until it first holds text; after that only the cancel flag is returned.
            toShown = !to.empty();
        }
        return blnCancelled;
    };
    const platform::Double timeout = DashboardTimeoutSeconds();
    const platform::ChildStatus status =
        platform::WaitForChild(start.processId, timeout, pollToAndCancel);
    if (status.Succeeded()) return FileOutcome::kMade;
    // Not ended and not cancelled means the wait ran out, which the time-out text below reports.
    if (!status.ended && blnCancelled) return FileOutcome::kCancelled;
    // A child that exits with a nonzero status, for example, gives "path: vedivurev ended with "
    // followed by DescribeChildStatus's text.
    NoteNotMade(file, status.ended
                          ? std::string(status.crashed ? "vedivurev " : "vedivurev ended with ") +
                                platform::DescribeChildStatus(status)
                          : "timed out after " + platform::CStr(timeout) +
                                " seconds (vedivurev left running)");
    return FileOutcome::kNotMade;
}

void frmDashboardHTML::NoteNotMade(const std::string& file, const std::string& reason) {
    const std::string text = file + ": " + reason;
    results_.notMade.push_back(text);
    view_->AddFailure(text);
    std::cerr << "batchweave: no web pages made for " << text << '\n';
}

void frmDashboardHTML::NoteNotReached(const std::string& current, std::string rest) {
    // An empty current path is skipped; the copy of the rest is read field by field until an empty
    // one.
    if (!current.empty()) results_.notReached.push_back(current);
    for (std::string file = platform::Inp(rest); !file.empty(); file = platform::Inp(rest)) {
        results_.notReached.push_back(file);
    }
}

bool frmDashboardHTML::PauseBeforeNextPass() {
    const platform::Double start = platform::MonotonicSeconds();
    // Checks for Cancel every 0.05 s, so a 3.5 s pause is about 70 waits and ends within one wait
    // of Cancel.
    while (!blnCancelled && platform::MonotonicSeconds() - start < kPassPauseSeconds) {
        platform::WaitSeconds(0.05f);
    }
    return !blnCancelled;
}

void frmDashboardHTML::ReportResults() {
    for (const std::string& file : results_.notReached) {
        // Dashboards not reached go only to standard error; the message lists the ones not made
        // and does not appear when that list is empty.
        std::cerr << "batchweave: not reached: " << file << '\n';
    }
    if (results_.notMade.empty()) return;
    std::string text = "The web pages of these dashboards were not made:";
    for (const std::string& failure : results_.notMade) text += "\r\n" + failure;
    dashboard::ShowMsgBox(text, box::kExclamation);
}

}  // namespace batchweave
