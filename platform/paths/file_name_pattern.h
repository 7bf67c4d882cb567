#pragma once
// File name patterns as the old directory search took them: "*" stands for
// any run of characters (none included), "?" for exactly one character, and
// every other character for itself, letter case included. Pure text
// operations; the callers list the folder themselves.
#include <string_view>

namespace platform {

// True when the name holds a "*" or a "?", so that it is a pattern rather
// than one file's name.
bool HasFileNameWildcards(std::string_view name);

// True when the whole of `name` matches `pattern`. Time grows with the
// product of the two lengths at worst, whatever the number of "*".
bool MatchesFileNamePattern(std::string_view name, std::string_view pattern);

}  // namespace platform
