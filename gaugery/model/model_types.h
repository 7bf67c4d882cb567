#pragma once
// Small published types of the dial library and the types the object model
// shares between its classes.
#include <string>

#include "platform/runtime/checked_array.h"
#include "platform/runtime/types.h"

namespace gaugery {

using platform::Double;
using platform::Integer;
using platform::Long;
using platform::Single;

// Colours are Long values 0x00BBGGRR, red in the low byte.
inline constexpr Long kRed = 0x0000FF;
inline constexpr Long kGreen = 0x00FF00;
inline constexpr Long kYellow = 0x00FFFF;
inline constexpr Long kWhite = 0xFFFFFF;

// Where a dial's short description is drawn.
enum class ShortDescriptionPositionModes : Long {
    EndOfCentralLine = 0,
    AboveBelowDial = 1,
    DialRelative = 2,
    CentreRelative = 3,
};

// A point of the text fitting's regions.
struct CoOrdinate {
    Double X = 0;
    Double Y = 0;
    bool operator==(const CoOrdinate&) const = default;
};

// One row of a text region: a box (left, top, right, bottom) and its text.
struct TextRegionLine {
    Double left = 0;
    Double top = 0;
    Double right = 0;
    Double bottom = 0;
    std::string text;
    bool operator==(const TextRegionLine&) const = default;
};

// The lines of a fitted dial name. Not dimensioned: no region. Otherwise rows
// 0 to n: row 0 the box and text of the whole name, rows 1 to n one line each.
using TextRegion = platform::CheckedArray<TextRegionLine>;

}  // namespace gaugery
