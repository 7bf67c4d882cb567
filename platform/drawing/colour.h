#pragma once
// Colours as the old platform passed them: a 32-bit value 0x00BBGGRR (red in
// the low byte), or a system colour 0x800000nn naming a display element.
#include <optional>

#include "platform/runtime/types.h"

namespace platform {

// The plain 24-bit colour of a colour value: plain and palette-relative
// (0x02BBGGRR) colours keep their low 24 bits, system colours take the
// platform's standard values; nullopt for anything else (as the old colour
// translation failed).
std::optional<Long> TranslateOleColour(Long colour);

constexpr Long ColourFromRgb(int red, int green, int blue) {
    return static_cast<Long>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Long colour) { return colour & 0xFF; }
constexpr int GreenOf(Long colour) { return (colour >> 8) & 0xFF; }
constexpr int BlueOf(Long colour) { return (colour >> 16) & 0xFF; }

namespace system_colour {
inline constexpr Long kButtonFace = static_cast<Long>(0x8000000Fu);
inline constexpr Long kButtonText = static_cast<Long>(0x80000012u);
inline constexpr Long kWindowBackground = static_cast<Long>(0x80000005u);
inline constexpr Long kWindowText = static_cast<Long>(0x80000008u);
}  // namespace system_colour

}  // namespace platform
