#pragma once
// Multi-line texts: splitting at CR LF and measuring the lines.
#include <string>
#include <string_view>
#include <vector>

#include "gaugery/render/destination.h"

namespace gaugery {

// The pieces of the shown part of `text` (platform::ShownText, cut before it
// is split, as the surface prints it) between CR LF pairs; an empty text has
// no pieces.
std::vector<std::string> SplitAtCrLf(std::string_view text);

// TextWidth of the widest line, rounded half to even; of two equally wide
// lines the earlier counts. No lines: error 9.
Long WidestLineWidth(const std::vector<std::string>& lines, Destination& dest);
// The number of lines times TextHeight("A"), rounded half to even, whatever
// the lines hold.
Long TotalLinesHeight(const std::vector<std::string>& lines, Destination& dest);
// The index of the widest line, the earlier of equally wide ones; 0 for none.
std::size_t WidestLineIndex(const std::vector<std::string>& lines, Destination& dest);

}  // namespace gaugery
