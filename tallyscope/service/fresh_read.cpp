/*
 * Gives every reader call the same start and the same recovery. Each read clears lngChartError,
 * frees chart record 0 and resets the working chart, then calls one read entry point of the chart
 * file reader. Success is judged only by lngChartError afterwards. RunGuarded turns any exception
 * from a call into a CallFailure, and FailureOf also frees record 0. The next call on the thread
 * therefore starts from the same state whether this one succeeded or not.
 */
#include "tallyscope/service/fresh_read.h"

#include <exception>
#include <new>

#include "platform/runtime/errors.h"
#include "platform/runtime/out_of_memory.h"
#include "tallyscope/chartdata/chart_file_reader.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/chartdata/chart_state.h"

namespace tallyscope {
namespace {

// With this template the chart file reader skips its test for a file that
// another chart record holds.
constexpr std::string_view kAnyFileTemplate = "X";

void FreeFirstChartRecord() {
    // Record 0's TNVal is set to 0 only when at least one record exists; a bound below 0 means
    // there is nothing to free.
    if (ChartRecordUBound() >= 0) ChartRecord(0).TNVal = 0;
}

CallFailure FailureOf(platform::Long number, std::string description) {
    // The number goes into lngChartError as well as into the returned CallFailure, so code that
    // looks only at the chart state sees the same error.
    ChartData().chart.lngChartError = number;
    FreeFirstChartRecord();
    return CallFailure{number, std::move(description)};
}

void PrepareFreshRead() {
    Chart().lngChartError = 0;
    FreeFirstChartRecord();
    ResetWorkingChart();
}

}  // namespace

bool FreshRead(const std::string& strFileName, platform::Integer& intLoadEOFState) {
    PrepareFreshRead();
    ReadChartFile(strFileName, intLoadEOFState);
    return Chart().lngChartError == 0;
}

bool FreshReadLeavingLimits(const std::string& strFileName, platform::Integer& intLoadEOFState,
                            LeftLimitsPass& pass) {
    PrepareFreshRead();
    ReadChartFileLeavingLimits(strFileName, intLoadEOFState, pass);
    return Chart().lngChartError == 0;
}

bool FreshReadUpToExternalData(const std::string& strFileName) {
    PrepareFreshRead();
    ReadChartFileUpToExternalData(strFileName);
    return Chart().lngChartError == 0;
}

bool FreshReadOfSingleValues(const std::string& strFileName) {
    Chart().Template = std::string(kAnyFileTemplate);
    platform::Integer loadState = 0;
    return FreshRead(strFileName, loadState);
}

std::optional<CallFailure> RunGuarded(const std::function<void()>& call) {
    try {
        platform::RaisingOutOfMemory(call);
        return std::nullopt;
    } catch (const platform::RuntimeError& error) {
        return FailureOf(error.Number(), error.Description());
    } catch (const std::exception& error) {
        // Not one of the runtime's numbered errors: reported as the runtime
        // reported what it could not name.
        return FailureOf(platform::error_number::kInvalidProcedureCall, error.what());
    }
}

}  // namespace tallyscope
