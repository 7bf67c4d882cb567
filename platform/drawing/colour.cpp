#include "platform/drawing/colour.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

// The standard values of the system colours by index (0xRRGGBB as written
// in the display settings); -1 for an index without a colour.
constexpr std::array<Long, 31> kSystemColoursRgb = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, -1,       0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};

constexpr Long SwapRedBlue(Long rgb) {
    return ColourFromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

std::optional<Long> TranslateOleColour(Long colour) {
    const auto value = static_cast<std::uint32_t>(colour);
    const std::uint32_t kind = value >> 24;
    if (kind == 0x00 || kind == 0x02) return static_cast<Long>(value & 0xFFFFFFu);
    if (kind != 0x80 || (value & 0x00FFFF00u) != 0) return std::nullopt;
    const std::uint32_t index = value & 0xFFu;
    if (index >= kSystemColoursRgb.size() || kSystemColoursRgb[index] < 0) return std::nullopt;
    return SwapRedBlue(kSystemColoursRgb[index]);
}

}  // namespace platform
