/*
 * Checks that RaiseError throws a RuntimeError carrying the given number and source, and that it
 * fills in the standard description only when the caller passes none.
 */
#include "platform/runtime/errors.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RuntimeErrorTest, RaiseFillsStandardDescriptionWhenNoneGiven) {
    try {
        RaiseError(error_number::kDivisionByZero, "Tallyscope");
        FAIL() << "no error raised";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), 11);
        EXPECT_EQ(error.Source(), "Tallyscope");
        EXPECT_EQ(error.Description(), "Division by zero");
    }
}

TEST(RuntimeErrorTest, GivenDescriptionIsKept) {
    try {
        RaiseError(error_number::kObjectErrorBase + 1000, "Gaugery", "Invalid value");
        FAIL() << "no error raised";
    } catch (const RuntimeError& error) {
        // Offsets from kObjectErrorBase are plain sums: the expected -2147220504 puts the base at
        // -2147221504.
        EXPECT_EQ(error.Number(), -2147220504);
        EXPECT_EQ(error.Description(), "Invalid value");
    }
}

}  // namespace
}  // namespace platform
