/*
 * Picks out the chart files that are due an update from a list of fields, and tests whether a
 * file, or any file matching a wildcard name, exists. GetFilesNeedingUpdate takes fields from the
 * front of the list with platform::Inp and skips chart files that FileExists does not find. It
 * lists a chart when the reader check or the output-file age check says so, and it asks the reader
 * only once RestedLongEnough passes. Both time checks rest on LastWriteTime, which turns the file
 * clock into whole seconds of the system clock. A time or folder that cannot be read makes its
 * check answer no.
 */
#include "dashboard/core/chart_file_updates.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include "dashboard/core/settings_keys.h"
#include "platform/paths/file_name_pattern.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/text.h"
#include "platform/stores/user_folders.h"

namespace dashboard {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;
using std::chrono::minutes;
using std::chrono::seconds;

// An output file this much older than its chart file is out of date.
constexpr seconds kOutputFileTolerance{5};

// The time a file was last written, as the old runtime gave it: to the whole
// second.
std::optional<Clock::time_point> LastWriteTime(std::string_view path) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(platform::ToFsPath(path), error);
    // The error_code overload is used, so a missing or unreadable file gives no time instead of
    // raising.
    if (error) return std::nullopt;
    return std::chrono::floor<seconds>(std::chrono::file_clock::to_sys(written));
}

// Whole minutes between the file's time and now, both cut to the minute.
// (Counted on the system clock, so a change of summer time does not count.)
std::optional<long long> MinutesSinceWritten(std::string_view path) {
    const std::optional<Clock::time_point> written = LastWriteTime(path);
    if (!written) return std::nullopt;
    const auto now = std::chrono::floor<minutes>(Clock::now());
    // Both ends are cut to the minute before subtracting, so the count can exceed the time that
    // has passed: a file written at 10:00:59 and checked at 10:01:00 gives 1.
    return (now - std::chrono::floor<minutes>(*written)).count();
}

bool ReaderSaysUpdateOnOpen(const DashboardDocument& document, const std::string& chartFile) {
    if (!document.chartReader) return false;
    try {
        return document.chartReader->IsKVFileSetToUpdateOnOpen(chartFile);
    } catch (const platform::RuntimeError&) {
        return false;
    }
}

bool RestedLongEnough(std::string_view chartFile, platform::Integer delayMinutes) {
    // A delay of 0 or less means no waiting; a file whose time cannot be read never counts as
    // rested.
    if (delayMinutes < 1) return true;
    const std::optional<long long> rested = MinutesSinceWritten(chartFile);
    return rested && *rested >= delayMinutes;
}

bool OutputOutOfDate(std::string_view chartFile, std::string_view outputFile) {
    if (!FileExists(outputFile)) return true;
    const auto chartTime = LastWriteTime(chartFile);
    const auto outputTime = LastWriteTime(outputFile);
    // With the chart written at 12:00:10, an output from 12:00:05 is still current (05 + 5 is not
    // below 10), while one from 12:00:04 is out of date; an unreadable time on either file counts
    // as current.
    return chartTime && outputTime && *outputTime + kOutputFileTolerance < *chartTime;
}

bool AnyFileMatches(std::string_view path) {
    const std::string folder = platform::FolderOfPath(path);
    const std::string pattern = platform::FileNameOfPath(path);
    std::error_code error;
    // When the path has no separate folder part, the two pieces come out equal and the search runs
    // in the current folder.
    const fs::path where = folder == pattern ? fs::path(".") : platform::ToFsPath(folder);
    // The loop ends at the first error from opening, advancing or the file-type test, and the
    // answer is then false.
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        const std::optional<std::string> name = platform::FromFsPath(it->path().filename());
        if (name && it->is_regular_file(error) && platform::MatchesFileNamePattern(*name, pattern))
            return true;
    }
    return false;
}

}  // namespace

std::string GetFilesNeedingUpdate(const DashboardDocument& document, std::string files,
                                  bool withOutputFiles, bool skipReaderCheck) {
    const platform::Integer delay = ReadIntegerSetting(settings::kUpdateDelayMinutes);
    std::string result;
    while (!files.empty()) {
        const std::string chartFile = platform::Inp(files);
        // The output field is taken before the existence test, so skipping a missing chart file
        // still consumes its pair and keeps the following fields aligned.
        const std::string outputFile = withOutputFiles ? platform::Inp(files) : std::string();
        if (!FileExists(chartFile)) continue;
        // The order of the && terms keeps the reader from being asked about files written within
        // the delay, and skips both checks when skipReaderCheck is set.
        bool needsUpdate = !skipReaderCheck && RestedLongEnough(chartFile, delay) &&
                           ReaderSaysUpdateOnOpen(document, chartFile);
        if (!needsUpdate && withOutputFiles) needsUpdate = OutputOutOfDate(chartFile, outputFile);
        // Every listed name is followed by a TAB, so a non-empty result ends with one.
        if (needsUpdate) result.append(chartFile).append("\t");
    }
    return result;
}

bool FileExists(std::string_view path) {
    if (path.empty()) return false;
    if (platform::FileExists(path)) return true;
    const std::string name = platform::FileNameOfPath(path);
    // Wildcards count only in the last part of the path; a name without "*" or "?" that does not
    // exist gives false here.
    if (!platform::HasFileNameWildcards(name)) return false;
    try {
        return AnyFileMatches(path);
    } catch (...) {  // a name that cannot be a path: not found
        return false;
    }
}

}  // namespace dashboard
