#include "platform/paths/file_name_pattern.h"

#include <cstddef>

namespace platform {

bool HasFileNameWildcards(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

// Greedy with one resume point: when a character fails after a "*", only the
// latest "*" needs to take one more character, because whatever an earlier
// "*" could still absorb the latest one can absorb too. Trying every split
// instead (the obvious recursion) takes exponential time on names such as
// "aaaaaaaaaaaaaaaaaaaaaaab" against "*a*a*a*a*a*c".
bool MatchesFileNamePattern(std::string_view name, std::string_view pattern) {
    constexpr std::size_t kNoStar = std::string_view::npos;
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t star = kNoStar;  // the pattern index after the latest "*"
    std::size_t resume = 0;      // where the name goes on when that "*" grows
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = ++p;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (star != kNoStar) {
            p = star;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace platform
