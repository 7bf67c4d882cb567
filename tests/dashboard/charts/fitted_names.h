#pragma once
// Reading a name fitted under a chart column ("_"-separated lines, each
// closed by "_"), for the chart and web picture suites alike.
#include <string>
#include <vector>

namespace dashboard::charts::testing {

// The lines of a fitted name.
inline std::vector<std::string> FittedLines(const std::string& fitted) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = fitted.find('_'); end != std::string::npos;
         start = end + 1, end = fitted.find('_', start)) {
        lines.push_back(fitted.substr(start, end - start));
    }
    return lines;
}

// Whether every break lies at a blank (before or after it): no word is cut.
inline bool BrokenOnlyAtBlanks(const std::string& fitted) {
    const std::vector<std::string> lines = FittedLines(fitted);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const bool atBlank = (!lines[i].empty() && lines[i].back() == ' ') ||
                             (!lines[i + 1].empty() && lines[i + 1].front() == ' ');
        if (!atBlank) return false;
    }
    return true;
}

}  // namespace dashboard::charts::testing
