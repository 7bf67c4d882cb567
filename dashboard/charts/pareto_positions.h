#pragma once
// Where the last Pareto drawing put each bar and its name, and which bar
// stands at each place: what the display's hit test and the web page's image
// map read back. Positions run from 1 (the leftmost, tallest bar) to 300; any
// other index raises error 9. Values are in the drawing surface's units;
// rectangles are given by centre and size.
#include <array>
#include <cstddef>

#include "platform/runtime/types.h"

namespace dashboard::charts {

using platform::Integer;
using platform::Single;

inline constexpr Integer kParetoPositions = 300;

enum class ParetoPosition : std::size_t {
    kCategoryXCentre,
    kCategoryYCentre,
    kCategoryHeight,
    kCategoryWidth,
    kNameXCentre,
    kNameYCentre,
    kNameHeight,
    kNameWidth,
    kCategoryReference,
    kCount,
};

class ParetoPositionStore {
  public:
    Single Get(ParetoPosition what, Integer index) const;
    void Let(ParetoPosition what, Integer index, Single value);

  private:
    static std::size_t Slot(Integer index);
    using Column = std::array<Single, kParetoPositions>;
    std::array<Column, static_cast<std::size_t>(ParetoPosition::kCount)> values_{};
};

}  // namespace dashboard::charts
