#pragma once
// What a call raised, for tests of the numbered runtime errors.
#include <functional>
#include <optional>

#include "platform/runtime/errors.h"

namespace test_support {

// The runtime error `action` raises, or nullopt when it raises none.
std::optional<platform::RuntimeError> RaisedError(const std::function<void()>& action);

// The number of the runtime error `action` raises, or nullopt when it raises none.
std::optional<platform::Long> RaisedErrorNumber(const std::function<void()>& action);

// The number of the runtime error `action` raises, 0 when it raises none.
platform::Long ErrorOf(const std::function<void()>& action);

}  // namespace test_support
