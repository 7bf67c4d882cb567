// See state_probe.h.
#include "tests/fakes/state_probe.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "platform/components/component_factory.h"
#include "platform/runtime/errors.h"
#include "platform/stores/settings.h"

#define SPC_EXPORT extern "C" __attribute__((visibility("default")))

SPC_EXPORT const char* spc_state_probe_name(void) { return SPC_STATE_PROBE_NAME; }

SPC_EXPORT int32_t spc_state_probe_read_setting(char* buffer, int32_t capacity) {
    const std::string value =
        platform::GetSetting(SPC_STATE_PROBE_APP, SPC_STATE_PROBE_SECTION, SPC_STATE_PROBE_KEY);
    // A negative capacity counts as 0. The copy is cut at capacity with no NUL added. The full
    // length is returned, so the caller can tell whether it was cut.
    const std::size_t fits =
        std::min(value.size(), static_cast<std::size_t>(std::max(capacity, 0)));
    if (fits > 0) std::memcpy(buffer, value.data(), fits);
    return static_cast<int32_t>(value.size());
}

SPC_EXPORT int32_t spc_state_probe_create(const char* identifier, int32_t length) {
    try {
        // The created object is not kept. Only whether creation raised an error matters.
        platform::CreateObject(std::string(identifier, static_cast<std::size_t>(length)));
        return 0;
    } catch (const platform::RuntimeError& error) {
        return error.Number();
    }
}

static_assert(std::is_same_v<decltype(&spc_state_probe_name), spc_state_probe_name_fn>);
static_assert(
    std::is_same_v<decltype(&spc_state_probe_read_setting), spc_state_probe_read_setting_fn>);
static_assert(std::is_same_v<decltype(&spc_state_probe_create), spc_state_probe_create_fn>);
