// A std::bad_alloc at an entry point is reported as the runtime's "Out of
// memory" (7), through the same path as any runtime error.
#include "platform/runtime/out_of_memory.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// The lambda names int as its return type so the wrapper has a result type even though the body
// only throws. FAIL runs only if nothing escapes the call.
TEST(OutOfMemoryTest, ABadAllocComesOutAsErrorSeven) {
    try {
        RaisingOutOfMemory([]() -> int { throw std::bad_alloc(); });
        FAIL() << "nothing raised";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), error_number::kOutOfMemory);
        EXPECT_EQ(error.Description(), "Out of memory");
    }
}

// A normal result comes back unchanged, and a runtime error keeps its own number instead of
// becoming out of memory.
TEST(OutOfMemoryTest, ResultsAndOtherErrorsPassUnchanged) {
    EXPECT_EQ(RaisingOutOfMemory([] { return std::string("made"); }), "made");
    try {
        RaisingOutOfMemory([] { RaiseError(error_number::kFileNotFound); });
        FAIL() << "nothing raised";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), error_number::kFileNotFound);
    }
}

// One entry-guard scenario. status is the value the guard must return, and a reported value of 0
// means the reporter must not be called.
struct GuardCase {
    const char* name;
    int thrown;  // 0 nothing, 1 a runtime error, 2 std::bad_alloc
    int status;
    Long reported;
};

class EntryGuardTest : public ::testing::TestWithParam<GuardCase> {};

// The reporter's return value becomes the guard's status, and the body's own result (0) is
// returned when nothing is thrown. Both a runtime error and std::bad_alloc reach the reporter
// exactly once, the latter as kOutOfMemory.
TEST_P(EntryGuardTest, ReportsOnceAndGivesTheReportsStatus) {
    const GuardCase& c = GetParam();
    Long reported = 0;
    int reports = 0;
    const int status = ReportingRuntimeErrors(
        [&] {
            if (c.thrown == 1) RaiseError(error_number::kPermissionDenied);
            if (c.thrown == 2) throw std::bad_alloc();
            return 0;
        },
        [&](const RuntimeError& error) {
            reported = error.Number();
            ++reports;
            return 1;
        });
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(reports, c.reported == 0 ? 0 : 1);
}

// The name generator gives each instance the case's name field, so a failure identifies its
// scenario.
INSTANTIATE_TEST_SUITE_P(Table, EntryGuardTest,
                         ::testing::Values(GuardCase{"Nothing", 0, 0, 0},
                                           GuardCase{"RuntimeError", 1, 1,
                                                     error_number::kPermissionDenied},
                                           GuardCase{"BadAlloc", 2, 1, error_number::kOutOfMemory}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
