#pragma once
// The first steps of every reader method that takes a chart file, and the
// guard that keeps a failure inside the call that met it.
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/types.h"
#include "tallyscope/chartdata/chart_file_reader.h"

namespace tallyscope {

// Clears lngChartError, frees chart record 0 (so the file read before is not
// taken as open), resets the working chart and reads the file. True when the
// read succeeded; the reader has shown its own message otherwise.
bool FreshRead(const std::string& strFileName, platform::Integer& intLoadEOFState);

// The same, leaving the read's statistics pass to the caller where it would
// compute limits (see ReadChartFileLeavingLimits): the caller finishes the
// read with FinishChartRead before it uses anything the pass computes.
bool FreshReadLeavingLimits(const std::string& strFileName, platform::Integer& intLoadEOFState,
                            LeftLimitsPass& pass);

// The same, reading the file only as far as its external-data settings
// (ReadChartFileUpToExternalData): for the update-on-open question.
bool FreshReadUpToExternalData(const std::string& strFileName);

// The same, for the single-value readers: they read whatever file another
// chart record holds ("X" in Template), for the rest of the thread's life.
bool FreshReadOfSingleValues(const std::string& strFileName);

// A run-time error that ended a call.
struct CallFailure {
    platform::Long number = 0;
    std::string description;
};

// Runs `call`. A run-time error (or any other exception) it raises ends it:
// the thread's chart state is left ready for the next call (record 0 free,
// lngChartError holding the number) and the failure is answered.
std::optional<CallFailure> RunGuarded(const std::function<void()>& call);

}  // namespace tallyscope
