/*
 * Turns Windows filter strings into FileFilter lists and hands each dialog request to a service
 * kept in process-wide state. Every Ask... call looks up the installed service under a mutex; when
 * none is installed, a shared unattended service is used. In an unattended run, a service that
 * waits for a person is replaced by the unattended one, which reports each dialog on standard
 * error and cancels it. The scripted service records each request and answers from first-in,
 * first-out queues, one per kind of dialog. Chosen paths are converted to names, and a message is
 * shown for any that cannot be converted.
 */
#include "platform/dialogs/common_dialogs.h"

#include <deque>
#include <iostream>
#include <mutex>
#include <tuple>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"

namespace platform {
namespace {

// Splits at every separator and keeps empty pieces, so "a||b|" gives "a", "", "b", "" and empty
// text gives one empty piece. The views point into text, so text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Drops patterns that are blank after trimming and falls back to "*.*" when none remain: " *.txt ;
// ;*.doc" gives "*.txt" and "*.doc", and "" gives "*.*".
std::vector<std::string> SplitPatterns(std::string_view patterns) {
    std::vector<std::string> result;
    for (std::string_view piece : Split(patterns, ';')) {
        std::string pattern = Trim(piece);
        if (!pattern.empty()) result.push_back(std::move(pattern));
    }
    if (result.empty()) result.emplace_back("*.*");
    return result;
}

// --- Unattended answers ----------------------------------------------------

std::string_view DialogName(const OpenFileRequest&) { return "Open file dialog"; }
std::string_view DialogName(const SaveFileRequest&) { return "Save file dialog"; }
std::string_view DialogName(const ColourRequest&) { return "Colour dialog"; }
std::string_view DialogName(const FontRequest&) { return "Font dialog"; }
std::string_view DialogName(const PrinterRequest&) { return "Printer dialog"; }

template <typename Request>
void ReportCancelled(const Request& request) {
    // Builds the whole line first and writes it with a single insertion, then flushes it so the
    // report appears at once.
    std::string line(DialogName(request));
    if (!request.title.empty()) line += " \"" + Cp1252ToUtf8(request.title) + "\"";
    line += " cancelled: nobody can answer in this run\n";
    std::cerr << line << std::flush;
}

// --- Process-wide state ----------------------------------------------------

struct ProcessState {
    std::mutex mutex;
    std::shared_ptr<CommonDialogService> installed;
};

// A function-local static, created on first use with thread-safe initialisation.
ProcessState& Process() {
    static ProcessState state;
    return state;
}

// One unattended instance serves every fallback and every substitution.
const std::shared_ptr<CommonDialogService>& TheUnattendedService() {
    static const std::shared_ptr<CommonDialogService> service =
        std::make_shared<UnattendedCommonDialogService>();
    return service;
}

std::shared_ptr<CommonDialogService> ServiceForThisRun() {
    std::shared_ptr<CommonDialogService> service = CurrentCommonDialogService();
    // CurrentCommonDialogService never returns null, so service can be dereferenced. A scripted
    // service installed for an unattended run answers by itself and is kept.
    if (IsUnattendedRun() && service->WaitsForAPerson()) return TheUnattendedService();
    return service;
}

}  // namespace

std::vector<FileFilter> ParseFileFilter(std::string_view windowsFilter) {
    std::vector<FileFilter> filters;
    // Empty input gives no filters, not a single "*.*" filter.
    if (windowsFilter.empty()) return filters;
    std::vector<std::string_view> pieces = Split(windowsFilter, '|');
    // Drops only a trailing empty piece that leaves an even count. "Text|*.txt|" has three pieces,
    // the third is dropped, and one filter remains. "A|" has two pieces, so "" stays as A's
    // patterns and becomes "*.*".
    if (pieces.size() % 2 == 1 && pieces.back().empty()) pieces.pop_back();
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        // A description left without patterns, as "B" in "A|*.a|B", gets "" and so "*.*".
        const std::string_view patterns = i + 1 < pieces.size() ? pieces[i + 1] : "";
        filters.push_back({std::string(pieces[i]), SplitPatterns(patterns)});
    }
    return filters;
}

// --- Unattended service ------------------------------------------------------

std::optional<OpenFileChoice> UnattendedCommonDialogService::OpenFile(
    const OpenFileRequest& request) {
    ReportCancelled(request);
    return std::nullopt;
}

std::optional<SaveFileChoice> UnattendedCommonDialogService::SaveFile(
    const SaveFileRequest& request) {
    ReportCancelled(request);
    return std::nullopt;
}

std::optional<Long> UnattendedCommonDialogService::ChooseColour(const ColourRequest& request) {
    ReportCancelled(request);
    return std::nullopt;
}

std::optional<FontChoice> UnattendedCommonDialogService::ChooseFont(const FontRequest& request) {
    ReportCancelled(request);
    return std::nullopt;
}

std::optional<PrinterChoice> UnattendedCommonDialogService::ChoosePrinter(
    const PrinterRequest& request) {
    ReportCancelled(request);
    return std::nullopt;
}

// --- Scripted service --------------------------------------------------------

template <typename Answer>
using AnswerQueue = std::deque<std::optional<Answer>>;

// One mutex guards the request log and every queue. The tuple holds each answer type once, so
// std::get by type picks the right queue.
struct ScriptedCommonDialogService::State {
    mutable std::mutex mutex;
    std::vector<CommonDialogRequest> requests;
    std::tuple<AnswerQueue<OpenFileChoice>, AnswerQueue<SaveFileChoice>, AnswerQueue<Long>,
               AnswerQueue<FontChoice>, AnswerQueue<PrinterChoice>>
        queues;

    template <typename Answer>
    void Push(std::optional<Answer> answer) {
        std::lock_guard lock(mutex);
        std::get<AnswerQueue<Answer>>(queues).push_back(std::move(answer));
    }

    template <typename Answer, typename Request>
    std::optional<Answer> Take(const Request& request) {
        std::lock_guard lock(mutex);
        // The request is logged even when no answer is queued, so Requests also lists cancelled
        // dialogs.
        requests.emplace_back(request);
        AnswerQueue<Answer>& queue = std::get<AnswerQueue<Answer>>(queues);
        if (queue.empty()) return std::nullopt;
        std::optional<Answer> answer;
        // Swapping moves the answer out, a queued std::nullopt included, before the front is
        // removed.
        answer.swap(queue.front());
        queue.pop_front();
        return answer;
    }
};

ScriptedCommonDialogService::ScriptedCommonDialogService() : state_(std::make_unique<State>()) {}
ScriptedCommonDialogService::~ScriptedCommonDialogService() = default;

void ScriptedCommonDialogService::QueueOpenFile(std::optional<OpenFileChoice> answer) {
    state_->Push(std::move(answer));
}

void ScriptedCommonDialogService::QueueSaveFile(std::optional<SaveFileChoice> answer) {
    state_->Push(std::move(answer));
}

void ScriptedCommonDialogService::QueueColour(std::optional<Long> answer) { state_->Push(answer); }

void ScriptedCommonDialogService::QueueFont(std::optional<FontChoice> answer) {
    state_->Push(std::move(answer));
}

void ScriptedCommonDialogService::QueuePrinter(std::optional<PrinterChoice> answer) {
    state_->Push(std::move(answer));
}

std::vector<CommonDialogRequest> ScriptedCommonDialogService::Requests() const {
    std::lock_guard lock(state_->mutex);
    // Returns a copy taken under the lock, which stays valid while later dialogs add to the log.
    return state_->requests;
}

void ScriptedCommonDialogService::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->requests.clear();
    // Empties the log and every queue in one locked step.
    state_->queues = {};
}

std::optional<OpenFileChoice> ScriptedCommonDialogService::OpenFile(
    const OpenFileRequest& request) {
    return state_->Take<OpenFileChoice>(request);
}

std::optional<SaveFileChoice> ScriptedCommonDialogService::SaveFile(
    const SaveFileRequest& request) {
    return state_->Take<SaveFileChoice>(request);
}

std::optional<Long> ScriptedCommonDialogService::ChooseColour(const ColourRequest& request) {
    return state_->Take<Long>(request);
}

std::optional<FontChoice> ScriptedCommonDialogService::ChooseFont(const FontRequest& request) {
    return state_->Take<FontChoice>(request);
}

std::optional<PrinterChoice> ScriptedCommonDialogService::ChoosePrinter(
    const PrinterRequest& request) {
    return state_->Take<PrinterChoice>(request);
}

// --- Chosen names ------------------------------------------------------------

std::optional<std::string> AcceptChosenName(const std::filesystem::path& path) {
    std::optional<std::string> name = FromFsPath(path);
    // FromFsPath gives std::nullopt for a name it cannot convert; the refusal is shown as an
    // OK-only exclamation message, and the empty answer is passed on.
    if (!name) {
        MessageRequest refusal;
        refusal.prompt = UnsupportedNameMessage(path);
        refusal.buttons = message_box::kOkOnly | message_box::kExclamation;
        ShowMessage(refusal);
    }
    return name;
}

std::optional<std::vector<std::string>> AcceptChosenNames(
    const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> names;
    for (const std::filesystem::path& path : paths) {
        std::optional<std::string> name = AcceptChosenName(path);
        // Stops at the first refusal, so later names are not converted and only one message is
        // shown.
        if (!name) return std::nullopt;
        names.push_back(std::move(*name));
    }
    return names;
}

// --- Process-wide state ------------------------------------------------------

void InstallCommonDialogService(std::shared_ptr<CommonDialogService> service) {
    ProcessState& process = Process();
    std::lock_guard lock(process.mutex);
    process.installed = std::move(service);
}

std::shared_ptr<CommonDialogService> CurrentCommonDialogService() {
    ProcessState& process = Process();
    std::lock_guard lock(process.mutex);
    // An empty slot, including one left by installing nullptr, falls back to the shared unattended
    // service. The pointer is copied under the lock, so a service replaced meanwhile stays alive
    // until the caller is done with it.
    return process.installed ? process.installed : TheUnattendedService();
}

std::optional<OpenFileChoice> AskOpenFile(const OpenFileRequest& request) {
    // The service is chosen anew on each call, so a newly installed service takes effect from the
    // next dialog.
    return ServiceForThisRun()->OpenFile(request);
}

std::optional<SaveFileChoice> AskSaveFile(const SaveFileRequest& request) {
    return ServiceForThisRun()->SaveFile(request);
}

std::optional<Long> AskColour(const ColourRequest& request) {
    return ServiceForThisRun()->ChooseColour(request);
}

std::optional<FontChoice> AskFont(const FontRequest& request) {
    return ServiceForThisRun()->ChooseFont(request);
}

std::optional<PrinterChoice> AskPrinter(const PrinterRequest& request) {
    return ServiceForThisRun()->ChoosePrinter(request);
}

}  // namespace platform
