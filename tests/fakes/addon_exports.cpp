// The entry points every stand-in add-on has alike; compiled into each of
// them (a static library would leave out what nothing in the add-on calls).
#include <type_traits>

#include "tests/fakes/addon_values.h"

// A build may report another interface version (the version tests).
#ifndef SPC_FAKE_ABI_VERSION
#define SPC_FAKE_ABI_VERSION SPC_ADDON_ABI_VERSION
#endif

SPC_EXPORT int32_t spc_addon_abi_version(void) { return SPC_FAKE_ABI_VERSION; }

SPC_EXPORT void spc_addon_free_value(spc_value* value) { addon_fakes::Free(*value); }

SPC_EXPORT void spc_addon_free_error(spc_error* error) { addon_fakes::FreeError(*error); }

// The exports have the interface's types.
static_assert(std::is_same_v<decltype(&spc_addon_abi_version), spc_addon_abi_version_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_free_value), spc_addon_free_value_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_free_error), spc_addon_free_error_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_create), spc_addon_create_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_release), spc_addon_release_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_get), spc_addon_get_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_put), spc_addon_put_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_call), spc_addon_call_fn>);
