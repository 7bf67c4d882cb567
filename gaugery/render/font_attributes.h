#pragma once
// Fonts of the drawing: handing a font's attributes on, and fitting a
// destination's font to a box.
#include <string_view>

#include "gaugery/render/destination.h"
#include "platform/drawing/font.h"

namespace gaugery {

// Copies Bold, Italic, Name, Size, Strikethrough and Underline, in that order,
// into the target font object (which every holder of it then sees).
void CopyFont(platform::FontHandle& target, const platform::FontHandle& source);

// The destination's font takes `font`'s attributes, then its size goes down
// from there in half points (not below 1 point) until `text` fits: its width
// within maxWidth and its height times `lines` within maxHeight, a limit of 0
// meaning none, and a dimension that fitted once counting as fitting. When no
// step fits the font stays at the last one. Finally a size below minSize is
// raised to minSize (even though the text then does not fit).
void SetFontAttributes(std::string_view text, Destination& dest, const platform::FontHandle& font,
                       Double maxWidth, Double maxHeight, Single minSize, Single lines);

}  // namespace gaugery
