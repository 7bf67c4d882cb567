/*
 * Darkens a colour channel by channel; e.g. red 128 with fraction 0.5 becomes 64.
 */
#include "gaugery/render/colour_shading.h"

#include "platform/runtime/numbers.h"

namespace gaugery {

Long DarkenColour(Long colour, Single fraction) {
    const Single keep = 1.0f - fraction;
    auto scaled = [&](Long mask) {
        return platform::CLng(static_cast<Double>(keep) * (colour & mask)) & mask;
    };
    return scaled(0xFF) + scaled(0xFF00) + scaled(0xFF0000);
}

}  // namespace gaugery
