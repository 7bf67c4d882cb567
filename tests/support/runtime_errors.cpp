/*
 * Runs an action and catches only platform::RuntimeError; any other exception passes through to
 * the test. Each helper builds on the one before it.
 */
#include "support/runtime_errors.h"

namespace test_support {

std::optional<platform::RuntimeError> RaisedError(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::RuntimeError& error) {
        return error;
    }
    return std::nullopt;
}

std::optional<platform::Long> RaisedErrorNumber(const std::function<void()>& action) {
    const auto error = RaisedError(action);
    if (!error) return std::nullopt;
    return error->Number();
}

platform::Long ErrorOf(const std::function<void()>& action) {
    // Tests that must tell "no error" apart from an error numbered 0 use RaisedErrorNumber
    // instead.
    return RaisedErrorNumber(action).value_or(0);
}

}  // namespace test_support
