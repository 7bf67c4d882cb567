#pragma once
// A probe library linking the platform library (state_probe.cpp, built twice
// as state_probe_a.so and state_probe_b.so): it reads a setting and creates
// objects from inside another library, so a test can show that both see the
// host's one platform state.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The setting the probe reads: application, section and key.
#define SPC_STATE_PROBE_APP "StateProbe"
#define SPC_STATE_PROBE_SECTION "Shared"
#define SPC_STATE_PROBE_KEY "Value"

// "a" or "b".
typedef const char* (*spc_state_probe_name_fn)(void);
// Copies the setting's value into `buffer` as far as it fits and returns its
// whole length.
typedef int32_t (*spc_state_probe_read_setting_fn)(char* buffer, int32_t capacity);
// Creates an object of the class; returns 0 when created, else the number of
// the error raised.
typedef int32_t (*spc_state_probe_create_fn)(const char* identifier, int32_t length);

#define SPC_STATE_PROBE_NAME_SYMBOL "spc_state_probe_name"
#define SPC_STATE_PROBE_READ_SETTING_SYMBOL "spc_state_probe_read_setting"
#define SPC_STATE_PROBE_CREATE_SYMBOL "spc_state_probe_create"

#ifdef __cplusplus
}
#endif
