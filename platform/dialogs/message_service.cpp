/*
 * Routes every message and input box through a process-wide service, and supplies the service used
 * when nobody can answer. The free ShowMessage and AskInput pick the service through
 * ServiceForThisRun: the installed one from CurrentMessageService, replaced by the shared
 * unattended service when IsUnattendedRun holds and the installed one waits for a person.
 * UnattendedAnswer, built on ButtonAnswers and DefaultButtonIndex, decides what a box without a
 * viewer returns. The unattended service logs that answer to standard error through
 * WriteToStandardError, while the recording service stores each box and prefers queued scripted
 * answers. The installed service sits under a mutex; the unattended mark is a separate atomic
 * flag.
 */
#include "platform/dialogs/message_service.h"

#include <atomic>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>
#include <string_view>

#include "platform/runtime/text.h"

namespace platform {
namespace {

using namespace message_answer;

// The answers of the Windows button sets, in their order on the box; an
// unknown set shows OK alone.
std::vector<Long> SetAnswers(Long buttonSet) {
    // The only caller masks with kButtonSetMask first, so icon and default-button bits never reach
    // this switch; kOkOnly takes the default branch.
    switch (buttonSet) {
        case message_box::kOkCancel:
            return {kOk, kCancel};
        case message_box::kAbortRetryIgnore:
            return {kAbort, kRetry, kIgnore};
        case message_box::kYesNoCancel:
            return {kYes, kNo, kCancel};
        case message_box::kYesNo:
            return {kYes, kNo};
        case message_box::kRetryCancel:
            return {kRetry, kCancel};
        default:
            return {kOk};
    }
}

// An empty view marks an answer outside the Windows codes; AnswerCaption then writes "button N"
// instead.
std::string_view AnswerName(Long answer) {
    switch (answer) {
        case kOk:
            return "OK";
        case kCancel:
            return "Cancel";
        case kAbort:
            return "Abort";
        case kRetry:
            return "Retry";
        case kIgnore:
            return "Ignore";
        case kYes:
            return "Yes";
        case kNo:
            return "No";
        default:
            return {};
    }
}

// Position of the default button on the box, from 0.
std::size_t DefaultButtonIndex(const MessageRequest& request) {
    // A caller's default button number is used only with captions, e.g. 2 gives index 1. Otherwise
    // the default-button bits decide: kYesNo | kDefaultButton2 is 260, 260 & 0xF00 is 256, and 256
    // / 256 gives index 1, the No button. The index may point past the buttons; UnattendedAnswer
    // handles that.
    if (!request.captions.empty() && request.defaultButtonNumber > 0) {
        return static_cast<std::size_t>(request.defaultButtonNumber - 1);
    }
    return static_cast<std::size_t>((request.buttons & message_box::kDefaultButtonMask) / 256);
}

// Text for the terminal: one kind of line break, UTF-8.
std::string ForTerminal(std::string_view cp1252) {
    // CRLF must become LF before lone CRs do, or each CRLF would turn into two line breaks.
    return Cp1252ToUtf8(Replace(Replace(cp1252, "\r\n", "\n"), "\r", "\n"));
}

void WriteToStandardError(std::string_view kind, std::string_view title, std::string_view answer,
                          std::string_view prompt) {
    // Gives e.g. Message box "Title" answered Yes: prompt; the quoted title is left out when
    // empty. The answer is written as given, so callers convert it themselves.
    std::string line(kind);
    if (!title.empty()) line += " \"" + ForTerminal(title) + "\"";
    line += " answered ";
    line += answer;
    line += ": " + ForTerminal(prompt) + "\n";
    std::cerr << line << std::flush;
}

// The installed service is read and written only under the mutex; the unattended mark is an atomic
// read without it.
struct ProcessState {
    std::mutex mutex;
    std::shared_ptr<MessageService> installed;
    std::atomic<bool> markedUnattended{false};
};

ProcessState& Process() {
    static ProcessState state;
    return state;
}

const std::shared_ptr<MessageService>& TheUnattendedService() {
    // One unattended service for the whole process, so every fallback hands out the same object.
    static const std::shared_ptr<MessageService> service =
        std::make_shared<UnattendedMessageService>();
    return service;
}

bool EnvironmentHasValue(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return value != nullptr && *value != '\0';
}

// Qt platforms that have no screen a person could look at.
bool QtPlatformHasNoScreen() {
    const char* value = std::getenv("QT_QPA_PLATFORM");
    if (value == nullptr) return false;
    const std::string_view platformSpec(value);
    // Only the part before the first colon names the platform, so "offscreen:fontengine=freetype"
    // counts; with no colon, find gives npos and substr keeps the whole value.
    const std::string_view name = platformSpec.substr(0, platformSpec.find(':'));
    return name == "offscreen" || name == "minimal";
}

std::shared_ptr<MessageService> ServiceForThisRun() {
    std::shared_ptr<MessageService> service = CurrentMessageService();
    // A service that answers by itself, such as the recording one, stays in use even in an
    // unattended run, so tests still get their scripted answers.
    if (IsUnattendedRun() && service->WaitsForAPerson()) return TheUnattendedService();
    return service;
}

}  // namespace

std::vector<Long> ButtonAnswers(const MessageRequest& request) {
    // Never empty: a set gives at least OK, and with captions there is one answer per caption,
    // numbered from 1, e.g. three captions give 1, 2, 3.
    if (request.captions.empty()) return SetAnswers(request.buttons & message_box::kButtonSetMask);
    std::vector<Long> answers;
    for (std::size_t i = 1; i <= request.captions.size(); ++i) {
        answers.push_back(static_cast<Long>(i));
    }
    return answers;
}

Long UnattendedAnswer(const MessageRequest& request) {
    if (request.rememberedAnswer) return *request.rememberedAnswer;
    if (request.timeoutAnswer) return *request.timeoutAnswer;
    const std::vector<Long> answers = ButtonAnswers(request);
    const std::size_t index = DefaultButtonIndex(request);
    // A default past the buttons, e.g. kDefaultButton4 on kYesNo giving index 3, falls back to the
    // first button; front() is reached only on a non-empty list, since ButtonAnswers never returns
    // an empty one.
    return index < answers.size() ? answers[index] : answers.front();
}

std::string AnswerCaption(const MessageRequest& request, Long answer) {
    if (request.captions.empty()) {
        const std::string_view name = AnswerName(answer);
        return name.empty() ? "button " + std::to_string(answer) : std::string(name);
    }
    // With captions, an answer outside 1..captions.size() has no caption and is named by its
    // number.
    if (answer < 1 || static_cast<std::size_t>(answer) > request.captions.size()) {
        return "button " + std::to_string(answer);
    }
    // Access-key markers are dropped: "&Modify" logs as "Modify".
    return Replace(request.captions[static_cast<std::size_t>(answer - 1)], "&", "");
}

Long UnattendedMessageService::ShowMessage(const MessageRequest& request) {
    const Long answer = UnattendedAnswer(request);
    // The caption is converted here; title and prompt are converted inside WriteToStandardError.
    WriteToStandardError("Message box", request.title, ForTerminal(AnswerCaption(request, answer)),
                         request.prompt);
    return answer;
}

std::string UnattendedMessageService::AskInput(const InputRequest& request) {
    // The default text is quoted so an empty answer still shows as "".
    WriteToStandardError("Input box", request.title, "\"" + ForTerminal(request.defaultText) + "\"",
                         request.prompt);
    return request.defaultText;
}

// --- Recording service ---------------------------------------------------

struct RecordingMessageService::State {
    // Mutable so the const Boxes can lock it.
    mutable std::mutex mutex;
    std::vector<Box> boxes;
    std::deque<Long> answers;
    std::deque<std::string> texts;
};

RecordingMessageService::RecordingMessageService() : state_(std::make_unique<State>()) {}
RecordingMessageService::~RecordingMessageService() = default;

void RecordingMessageService::QueueAnswer(Long answer) {
    std::lock_guard lock(state_->mutex);
    state_->answers.push_back(answer);
}

void RecordingMessageService::QueueText(std::string text) {
    std::lock_guard lock(state_->mutex);
    state_->texts.push_back(std::move(text));
}

std::vector<RecordingMessageService::Box> RecordingMessageService::Boxes() const {
    std::lock_guard lock(state_->mutex);
    return state_->boxes;
}

std::vector<MessageRequest> RecordingMessageService::Messages() const {
    std::vector<MessageRequest> messages;
    // Messages and Inputs filter a copy taken under the lock by Boxes, not the live list.
    for (const Box& box : Boxes()) {
        if (!box.isInput) messages.push_back(box.message);
    }
    return messages;
}

std::vector<InputRequest> RecordingMessageService::Inputs() const {
    std::vector<InputRequest> inputs;
    for (const Box& box : Boxes()) {
        if (box.isInput) inputs.push_back(box.input);
    }
    return inputs;
}

void RecordingMessageService::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->boxes.clear();
    // Unused scripted answers and texts go too, so the next test starts with empty queues.
    state_->answers.clear();
    state_->texts.clear();
}

Long RecordingMessageService::ShowMessage(const MessageRequest& request) {
    std::lock_guard lock(state_->mutex);
    // The unattended answer is worked out first and kept when the request has a remembered answer
    // or the queue is empty, so a remembered answer never consumes a scripted one.
    Box box{false, request, {}, UnattendedAnswer(request), {}};
    if (!request.rememberedAnswer && !state_->answers.empty()) {
        box.answer = state_->answers.front();
        state_->answers.pop_front();
    }
    state_->boxes.push_back(box);
    return box.answer;
}

std::string RecordingMessageService::AskInput(const InputRequest& request) {
    std::lock_guard lock(state_->mutex);
    Box box{true, {}, request, 0, request.defaultText};
    // Input boxes have no remembered answer, so a queued text is taken whenever there is one.
    if (!state_->texts.empty()) {
        box.text = std::move(state_->texts.front());
        state_->texts.pop_front();
    }
    state_->boxes.push_back(box);
    return box.text;
}

// --- Process-wide state ----------------------------------------------------

void InstallMessageService(std::shared_ptr<MessageService> service) {
    ProcessState& process = Process();
    std::lock_guard lock(process.mutex);
    process.installed = std::move(service);
}

std::shared_ptr<MessageService> CurrentMessageService() {
    ProcessState& process = Process();
    std::lock_guard lock(process.mutex);
    // The pointer is copied out under the lock, so a caller keeps its service alive even if
    // another thread installs a different one meanwhile.
    return process.installed ? process.installed : TheUnattendedService();
}

bool IsUnattendedRun() {
    // The environment is read on every call. Marking false only clears the mark; a missing display
    // still makes the run unattended.
    if (Process().markedUnattended.load()) return true;
    const bool noDisplay =
        !EnvironmentHasValue("DISPLAY") && !EnvironmentHasValue("WAYLAND_DISPLAY");
    return noDisplay || QtPlatformHasNoScreen();
}

void SetUnattendedRun(bool unattended) { Process().markedUnattended.store(unattended); }

Long ShowMessage(const MessageRequest& request) {
    return ServiceForThisRun()->ShowMessage(request);
}

std::string AskInput(const InputRequest& request) { return ServiceForThisRun()->AskInput(request); }

}  // namespace platform
