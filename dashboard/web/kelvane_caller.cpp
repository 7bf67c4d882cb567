/*
 * Calls the external charting program to update, save, or make HTML or micro-chart files for a
 * list of files, with a small window showing progress and a cancel button. Show opens the view,
 * Load checks and adjusts the options, and Activate either starts the program once per file and
 * waits for each to end, or, for installations new enough for multi-open, writes every file into a
 * temporary list, starts it once and polls a settings value for its answer. blnCancelled is shared
 * by the cancel button, the wait loops and the caller, which reads it afterwards.
 */
#include "dashboard/web/kelvane_caller.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/editor/logic/startup.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/item_file.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "platform/services/event_loop.h"
#include "platform/services/process.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"

namespace dashboard::web {
namespace {

namespace box = platform::message_box;
namespace opt = kelvane_options;
constexpr std::string_view kCrLf = "\r\n";
// The handshake is a settings file another program writes: look at it a few
// times a second, not in a tight loop.
constexpr platform::Single kPollSeconds = 0.15f;
// Per-file waits poll a little slower; the still-waiting question comes at most every 15 seconds.
constexpr platform::Single kPerFilePollSeconds = 0.2f;
constexpr double kWarnAfterSeconds = 15.0;

constexpr std::string_view kOpeningError =
    "Kelvane experienced an error opening some files. The Vedivurev display may not function "
    "properly.";

constexpr std::string_view kMultiOpenExplanation =
    "Kelvane has been called to make all the required files. However, if there is a problem and "
    "Kelvane has stopped responding then you can click on the cancel button to return to The "
    "Orvane.";

void Warn(std::string_view text) { ShowMsgBox(text, box::kExclamation); }

std::string CallId() {
    const platform::Date now = platform::Now();
    // Seconds since midnight: a date fraction of 0.25 gives 21600. The text heads the list file
    // and names the answer setting.
    const auto seconds = static_cast<platform::Single>((now - std::floor(now)) * 86400.0);
    return platform::CStr(seconds);
}

double TimeoutSeconds() {
    const double seconds = ReadNumberSetting(settings::kKelvaneTimeoutSeconds);
    // A missing, zero or negative setting gives 900 seconds.
    return seconds > 0 ? seconds : 900;
}

// Restores the charting program's multi-instance switch on every way out.
// SaveSetting reports its own failure and never raises, so the destructor
// cannot throw.
class MultiInstanceGuard {
  public:
    // Any nonzero stored value counts as on; the switch is off for the whole call, and a stored 1
    // comes back as -1.
    MultiInstanceGuard() : wasOn_(ReadNumberSetting(settings::kMultiInstanceUse) != 0) {
        SaveSetting(settings::kMultiInstanceUse, "0");
    }
    ~MultiInstanceGuard() { SaveSetting(settings::kMultiInstanceUse, wasOn_ ? "-1" : "0"); }
    MultiInstanceGuard(const MultiInstanceGuard&) = delete;
    MultiInstanceGuard& operator=(const MultiInstanceGuard&) = delete;

  private:
    bool wasOn_;
};

std::string StillWaitingQuestion(Long options) {
    std::string text = "Kelvane still has not finished";
    // Only HTML or micro-chart runs say what is being made.
    if ((options & (opt::kHtml | opt::kOnlyMicroCharts)) != 0) text += " making the required files";
    return text + ". Do you want to continue waiting? " +
           "(It is recommended to wait. This warning message can be turn off in the Web Builder "
           "menu.)";
}

void ReportTimeout() {
    Warn("Kelvane did not finish within " +
         platform::CStr(static_cast<Long>(TimeoutSeconds())) +
         " seconds. It has been left running; the files it was making may be missing.");
}

}  // namespace

OverButtonPlacement PlaceOverButton(platform::Single left, platform::Single top,
                                    platform::Single width, platform::Single height) {
    constexpr int kMargin = 3;
    const auto pixels = [](platform::Single value) { return static_cast<int>(std::lround(value)); };
    // The outer rectangle grows the button by the margin on each side; the inner one places the
    // cancel control inside it. Left 10.4, top 20.6, width 50, height 20 give outer {7, 18, 56,
    // 26} and inner {3, 3, 50, 20}.
    return {{pixels(left) - kMargin, pixels(top) - kMargin, pixels(width) + 2 * kMargin,
             pixels(height) + 2 * kMargin},
            {kMargin, kMargin, pixels(width), pixels(height)}};
}

Long AdjustKelvaneOptions(Long options, Long dashboardDisplay) {
    // Micro charts only wins over HTML, so both together leave just micro charts.
    if ((options & opt::kOnlyMicroCharts) != 0 && (options & opt::kHtml) != 0) {
        options &= ~opt::kHtml;
    }
    // A save without HTML on dashboard display 3 also makes micro charts; the first step needs
    // HTML, so it never clears this.
    if ((options & opt::kSave) != 0 && (options & opt::kHtml) == 0 && dashboardDisplay == 3) {
        options |= opt::kOnlyMicroCharts;
    }
    return options;
}

std::string PerFileInfoText(Long options) {
    // Only these exact values have text; any other combination gives an empty string, which Load
    // treats as an internal error outside multi-open.
    switch (options) {
        case 1:
            return "Making HTML files for the following Kelvane file:";
        case 2:
            return "Updating and Saving the following Kelvane file:";
        case 3:
            return "Updating, Saving, and Making HTML files for the following Kelvane file:";
        case 4:
            return "Making Microchart files for the following Kelvane file:";
        case 6:
            return "Updating, Saving, and Making Microchart files for the following Kelvane file:";
        default:
            return {};
    }
}

int CountListFiles(std::string list) {
    int count = 0;
    while (!list.empty() && !platform::Inp(list).empty()) ++count;
    return count;
}

std::vector<std::string> KelvaneArguments(Long options, bool multiOpen, const std::string& file) {
    std::vector<std::string> arguments;
    // Flags come first in a fixed order and the file last: HTML and save with multi-open give /htm
    // /save /multiopen and the file.
    if ((options & opt::kHtml) != 0) arguments.push_back("/htm");
    if ((options & opt::kOnlyMicroCharts) != 0) arguments.push_back("/onlymicrocharts");
    if ((options & opt::kSave) != 0) arguments.push_back("/save");
    if (multiOpen) {
        arguments.push_back("/multiopen");
        if ((options & opt::kMultiOpenInfo) != 0) arguments.push_back("/multiopeninfo");
    }
    arguments.push_back(file);
    return arguments;
}

std::string MultiOpenListText(Long options, const std::string& info, const std::string& callId,
                              std::string files, std::string fileInfo, int fileCount) {
    const bool withInfo = (options & opt::kMultiOpenInfo) != 0;
    std::string text;
    // The info line and the per-file info appear only with the multi-open info option; the call id
    // line always does.
    if (withInfo) text.append(info).append(kCrLf);
    text.append(callId).append(kCrLf);
    // The added '\r' closes the last info line, so fileInfo "x\ry" yields "x" then "y"; files
    // beyond the info lines get an empty text after the tab.
    if (withInfo) fileInfo += '\r';
    for (int i = 0; i < fileCount; ++i) {
        text += platform::Inp(files);
        if (withInfo) {
            std::string line;
            const std::size_t cr = fileInfo.find('\r');
            if (cr != std::string::npos) {
                line = fileInfo.substr(0, cr);
                fileInfo.erase(0, cr + 1);
            }
            text += "\t" + line;
        }
        text += kCrLf;
    }
    return text;
}

void frmKelvaneMultiCaller::Show() {
    // The window lives only for this call.
    const std::unique_ptr<KelvaneCallerView> window = MakeKelvaneCallerWindow();
    Show(*window);
}

void frmKelvaneMultiCaller::Show(KelvaneCallerView& view) {
    view_ = &view;
    if (Load()) {
        // The callback lets the cancel button set blnCancelled while Activate runs; the view
        // closes once Activate returns.
        view.Open([this] { Cancel(); });
        Activate();
        view.Close();
    }
    // Points away from the view, which the caller may destroy once Show returns.
    view_ = &noWindow_;
}

void frmKelvaneMultiCaller::Cancel() {
    blnCancelled = true;
    // Only sets the flag; the loops stop at their next check of it.
    view_->SetCancelCaption("Cancel Pressed");
}

void frmKelvaneMultiCaller::PositionIfForButton() {
    if (!blnShowAsButtonOverAutoUpdate) return;
    view_->ShowOverButton(PlaceOverButton(ButtonLeft, ButtonTop, ButtonWidth, ButtonHeight));
}

bool frmKelvaneMultiCaller::Load() {
    blnCancelled = false;
    view_->SetCancelCaption("Cancel");
    // Multi-open turns off the over-button mode and shows the explanation as its current text.
    multiOpen_ = editor::GetLatestKelvaneInstallationNumber() >= kMultiOpenVersion;
    if (multiOpen_) {
        blnShowAsButtonOverAutoUpdate = false;
        view_->UseMultiOpenLayout();
        view_->SetProgressText("");
        view_->SetCurrent(std::string(kMultiOpenExplanation));
    }
    PositionIfForButton();
    view_->SetCancelColour(blnShowAsButtonOverAutoUpdate ? kCancelOverButtonColour
                                                         : platform::system_colour::kButtonFace);
    options_ = AdjustKelvaneOptions(intKelvaneMultiCallerOptions, lngDashboardDisplay);
    // The adjusted options are written back, so the caller sees what was run.
    intKelvaneMultiCallerOptions = options_;
    if (!multiOpen_ && PerFileInfoText(options_).empty()) {
        Warn("(Internal Error) KelvaneMultiCallerOptions has been incorrectly set=" +
             platform::CStr(options_) + " . " +
             "This is a problem with the software, please contact Valde Devado.");
        // Nothing was made: the caller must not take that for success.
        blnCancelled = true;
        return false;
    }
    view_->SetInfo(multiOpen_ ? std::string() : PerFileInfoText(options_));
    // The count sets the progress range and the number of per-file calls.
    numberOfFiles_ = CountListFiles(strKelvaneFilesTABSeparated);
    view_->SetProgressRange(0, numberOfFiles_);
    view_->SetProgressValue(0);
    view_->SetProgressText("");
    return true;
}

void frmKelvaneMultiCaller::Activate() {
    // The window manager may have placed the shown window elsewhere.
    PositionIfForButton();
    if (multiOpen_) {
        // Multi-open makes one call with no file name, since the list file carries every file.
        if (!CallKelvane({})) {
            Warn(kOpeningError);
            blnCancelled = true;
        }
        return;
    }
    std::string list = strKelvaneFilesTABSeparated;
    for (int i = 1; i <= numberOfFiles_; ++i) {
        ShowFileProgress(i);
        const std::string file = platform::Inp(list);
        view_->SetCurrent(file);
        // Lets a pressed cancel button be handled before the next file is started.
        platform::DoEvents();
        if (blnCancelled) return;
        if (!CallKelvane(file)) {
            Warn(kOpeningError);
            blnCancelled = true;
            return;
        }
    }
}

void frmKelvaneMultiCaller::ShowFileProgress(int file) {
    const std::string number = std::to_string(file);
    const std::string count = std::to_string(numberOfFiles_);
    // Over the button there is no progress bar, so the count goes in the cancel caption, as File
    // 2/5; otherwise it reads File 2 out of 5.
    if (blnShowAsButtonOverAutoUpdate) {
        view_->SetCancelCaption("File " + number + "/" + count);
    } else {
        view_->SetProgressText("File " + number + " out of " + count);
        view_->SetProgressValue(file);
    }
    view_->Repaint();
}

bool frmKelvaneMultiCaller::CallKelvane(const std::string& file) {
    // Only multi-open may pass an empty name.
    if (file.empty() && !multiOpen_) {
        Warn("I'm sorry but there was an internal error: Calling 'CallKelvane' with a blank name.");
        return false;
    }
    if ((options_ & opt::kHtml) != 0) {
        // HTML runs copy the temporary folder setting into the one the program reads, before it
        // starts.
        SaveSetting(settings::kFolderAsSetByDashboard,
                    ReadSetting(settings::kFolderAsSetByDashboardTemp));
    }
    // Per-file runs start minimised without focus; multi-open starts normal with focus.
    platform::WindowState state = platform::WindowState::kMinimizedNoFocus;
    std::string callFile = file;
    std::string answerKey;
    std::string listFile;
    try {
        if (multiOpen_) {
            state = platform::WindowState::kNormalFocus;
            listFile = platform::MakeUniqueTemporaryFile("ovk");
            const std::string callId = CallId();
            // The list is replaced in one step, so the program never reads a half-written file.
            platform::ReplaceFileAtomically(
                listFile, MultiOpenListText(options_, strInfoToPassToKelvane, callId,
                                            strKelvaneFilesTABSeparated,
                                            strInfoForFilesVbCrONLYSeparated, numberOfFiles_));
            answerKey = callId + std::string(settings::kMultiJpegAnswerSuffix);
            // The answer setting is cleared before the start, so a stale value cannot be read as
            // this call's answer.
            platform::SaveSetting(settings::kKelvaneApp, settings::kJpegSection, answerKey, "");
            callFile = listFile;
        }
    } catch (const platform::RuntimeError& error) {
        Warn("Unable to call Kelvane:\r\n\r\nError: " + std::to_string(error.Number()) + ", " +
             error.Description());
        return false;
    }
    // Made before the start and destroyed on return, so the switch stays off through the whole
    // wait.
    const MultiInstanceGuard multiInstance;
    // Only the program part of the command is used; its own arguments are not passed.
    const std::string program = platform::SplitCommandLine(strKelvaneCommand).program;
    const std::vector<std::string> arguments = KelvaneArguments(options_, multiOpen_, callFile);
    const platform::ProgramStart start = platform::StartProgram(program, arguments, state);
    bool result = false;
    if (!start.Started()) {
        // The message shows the command as it was tried: the quoted program, then each argument.
        std::string shown = "\"" + program + "\"";
        for (const std::string& argument : arguments) shown += " " + argument;
        Warn("Unable to call Kelvane as follows:\r\n" + shown + "\r\n\r\nError: " +
             std::to_string(start.errorNumber) + ", " + start.errorDescription);
    } else if (multiOpen_) {
        result = WaitForAnswer(start.processId, answerKey);
    } else {
        result = WaitForProcessEnd(start.processId, options_);
    }
    // The list file is removed after the wait whatever the result; a failed removal is ignored.
    if (!listFile.empty()) {
        std::error_code ignored;
        std::filesystem::remove(platform::ToFsPath(listFile), ignored);
    }
    return result;
}

bool frmKelvaneMultiCaller::WaitForAnswer(Long processId, const std::string& answerKey) {
    const auto readAnswer = [&answerKey] {
        // Answers are lower-cased, so OK and ok match alike.
        return platform::LCase(
            platform::GetSetting(settings::kKelvaneApp, settings::kJpegSection, answerKey, ""));
    };
    const double start = platform::MonotonicSeconds();
    std::string answer;
    bool timedOut = false;
    while (!blnCancelled) {
        answer = readAnswer();
        if (!answer.empty()) break;
        // A program that ended without an answer counts as an error.
        if (!platform::IsProcessRunning(processId)) {
            // It may have answered just before it ended.
            answer = readAnswer();
            if (answer.empty()) answer = "error";
            break;
        }
        if (platform::MonotonicSeconds() - start > TimeoutSeconds()) {
            timedOut = true;
            break;
        }
        platform::WaitSeconds(kPollSeconds);
    }
    // The answer setting is removed on every way out, a cancel included.
    platform::DeleteSetting(settings::kKelvaneApp, settings::kJpegSection, answerKey);
    if (timedOut) {
        ReportTimeout();
        return false;
    }
    // A cancel inside the program stops the caller too, but is not an error.
    if (answer == "cancelled") {
        blnCancelled = true;
        return true;
    }
    // Any other answer cancels and fails; ok, or no answer after the cancel button, succeeds.
    if (!answer.empty() && answer != "ok") {
        blnCancelled = true;
        return false;
    }
    return true;
}

bool frmKelvaneMultiCaller::WaitForProcessEnd(Long processId, Long options) {
    // With the warning setting off, only the timeout ends a long wait.
    const bool warn = ReadNumberSetting(settings::kWarnKelvane15Secs) != 0;
    const double start = platform::MonotonicSeconds();
    double noted = start;
    while (true) {
        // Waits in 0.2-second slices so the time checks run between them.
        if (platform::WaitForProcess(processId, kPerFilePollSeconds)) return true;
        const double now = platform::MonotonicSeconds();
        // The timeout counts from the start, question time included: 900 seconds ends the wait
        // after 15 minutes.
        if (now - start > TimeoutSeconds()) {
            ReportTimeout();
            return false;
        }
        if (warn && now - noted > kWarnAfterSeconds) {
            // No gives up and returns false; nothing here ends the program.
            if (ShowMsgBox(StillWaitingQuestion(options), box::kYesNo + box::kExclamation) ==
                platform::message_answer::kNo) {
                return false;
            }
            // Restarted after the answer, so the time the question was open does not bring the
            // next one forward.
            noted = platform::MonotonicSeconds();
        }
    }
}

}  // namespace dashboard::web
