#pragma once
// A request for more memory than there is (a damaged file asking for a huge
// table, an endless input) ends in std::bad_alloc. Every place that reports
// runtime errors reports it as the runtime did: "Out of memory", error 7.
#include <new>
#include <utility>

#include "platform/runtime/errors.h"

namespace platform {

inline RuntimeError OutOfMemoryError() {
    return RuntimeError(error_number::kOutOfMemory, {},
                        StandardErrorDescription(error_number::kOutOfMemory));
}

// Runs `step` and gives back what it returns; a std::bad_alloc out of it comes
// out as the runtime error "Out of memory", so a caller that catches runtime
// errors handles it with them.
template <typename Step>
decltype(auto) RaisingOutOfMemory(Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryError();
    }
}

// An entry point's outermost guard: runs `step`; a runtime error, or a
// std::bad_alloc as "Out of memory", goes to `report`, whose result is then
// returned in place of the step's.
template <typename Step, typename Report>
auto ReportingRuntimeErrors(Step&& step, Report&& report) {
    try {
        return RaisingOutOfMemory(std::forward<Step>(step));
    } catch (const RuntimeError& error) {
        return std::forward<Report>(report)(error);
    }
}

}  // namespace platform
