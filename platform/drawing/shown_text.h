#pragma once
// The one length rule for every text that is measured or drawn: a text is
// shown as its first 64K characters. That is wider than any picture even at
// one point, so nothing visible is lost, and a damaged file's title or name
// of megabytes costs no more to measure, fit or draw than one of 64K. The
// stored text is never cut.
#include <cstddef>
#include <string_view>

namespace platform {

inline constexpr std::size_t kLongestShownText = 65536;

// The part of `text` that is measured and drawn (a view into it).
inline std::string_view ShownText(std::string_view text) { return text.substr(0, kLongestShownText); }

}  // namespace platform
