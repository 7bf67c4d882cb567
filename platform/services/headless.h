#pragma once
// Choosing Qt's platform before the application object exists: a run that
// makes web pages, or any run without a display, draws on the offscreen
// platform and answers its message boxes by itself.
#include <string_view>

#include "platform/runtime/types.h"

namespace platform {

// The settings that size the offscreen screen, and their defaults.
inline constexpr std::string_view kHeadlessSettingsApp = "Vedivurev";
inline constexpr std::string_view kHeadlessSettingsSection = "Headless";
inline constexpr std::string_view kHeadlessScreenWidthKey = "ScreenWidth";
inline constexpr std::string_view kHeadlessScreenHeightKey = "ScreenHeight";
inline constexpr Long kDefaultHeadlessScreenWidth = 1920;
inline constexpr Long kDefaultHeadlessScreenHeight = 1080;

// Call first in main(), before the QApplication object is created. Selects the
// offscreen platform when `webPageRun` (the "/jpeg " command line) or when
// neither DISPLAY nor WAYLAND_DISPLAY is set; its screen is 1920x1080 unless the
// settings of "Vedivurev", section "Headless", keys "ScreenWidth" and
// "ScreenHeight" say otherwise (a side from 1 to 16384 pixels). A "-platform"
// option in argv is the user's own choice and is left to Qt. A headless run is
// marked unattended. Returns whether the run is headless.
bool PrepareApplicationStart(int argc, char** argv, bool webPageRun);

// Whether this process has no display to show windows on: neither DISPLAY nor
// WAYLAND_DISPLAY is set, or QT_QPA_PLATFORM names the offscreen or minimal
// platform. Call before PrepareApplicationStart, which may set the latter.
bool HasNoDisplay();

// Whether PrepareApplicationStart found this run headless.
bool IsHeadlessRun();

}  // namespace platform
