#pragma once
// Small readers shared by the drawing surface tests: pixels read back through
// the surface's own direct access, in device pixels.
#include <algorithm>
#include <functional>
#include <string>

#include "platform/drawing/surface.h"

namespace drawing_test {

inline constexpr platform::Long kWhite = 0xFFFFFF;
inline constexpr platform::Long kBlack = 0x000000;
inline constexpr platform::Long kRed = 0x0000FF;
inline constexpr platform::Long kGreen = 0x00FF00;
inline constexpr platform::Long kBlue = 0xFF0000;

// Number of pixels of the surface that have `colour`.
inline int CountPixels(platform::DrawingSurface& surface, platform::Long colour) {
    int count = 0;
    for (platform::Long y = 0; y < surface.PixelHeight(); ++y) {
        for (platform::Long x = 0; x < surface.PixelWidth(); ++x) {
            if (surface.GetPixel(x, y) == colour) ++count;
        }
    }
    return count;
}

// The surface as text, one character per pixel ('.' white, 'R' red, 'G'
// green, 'B' blue, 'K' black, '?' other), for readable failure messages.
inline std::string PixelMap(platform::DrawingSurface& surface) {
    std::string map;
    for (platform::Long y = 0; y < surface.PixelHeight(); ++y) {
        for (platform::Long x = 0; x < surface.PixelWidth(); ++x) {
            switch (surface.GetPixel(x, y)) {
                case kWhite:
                    map += '.';
                    break;
                case kRed:
                    map += 'R';
                    break;
                case kGreen:
                    map += 'G';
                    break;
                case kBlue:
                    map += 'B';
                    break;
                case kBlack:
                    map += 'K';
                    break;
                default:
                    map += '?';
                    break;
            }
        }
        map += '\n';
    }
    return map;
}

// Every pixel for which `expectedAt(x, y)` says so has `colour`, and every
// other pixel is white.
inline bool OnlyTheseAre(platform::DrawingSurface& surface, platform::Long colour,
                         const std::function<bool(platform::Long, platform::Long)>& expectedAt) {
    for (platform::Long y = 0; y < surface.PixelHeight(); ++y) {
        for (platform::Long x = 0; x < surface.PixelWidth(); ++x) {
            const platform::Long want = expectedAt(x, y) ? colour : kWhite;
            if (surface.GetPixel(x, y) != want) return false;
        }
    }
    return true;
}

// The smallest rectangle holding every pixel of `colour`: {left, top,
// right, bottom}, inclusive; left > right when there is none.
struct Extent {
    platform::Long left;
    platform::Long top;
    platform::Long right;
    platform::Long bottom;
    platform::Long Width() const { return right - left + 1; }
    platform::Long Height() const { return bottom - top + 1; }
};

inline Extent ExtentOf(platform::DrawingSurface& surface, platform::Long colour) {
    Extent extent{surface.PixelWidth(), surface.PixelHeight(), -1, -1};
    for (platform::Long y = 0; y < surface.PixelHeight(); ++y) {
        for (platform::Long x = 0; x < surface.PixelWidth(); ++x) {
            if (surface.GetPixel(x, y) != colour) continue;
            extent.left = std::min(extent.left, x);
            extent.top = std::min(extent.top, y);
            extent.right = std::max(extent.right, x);
            extent.bottom = std::max(extent.bottom, y);
        }
    }
    return extent;
}

}  // namespace drawing_test
