/*
 * Turns the program's arguments into one Windows-1252 line, and that line into an optional folder.
 */
#include "batchweave/logic/command_line.h"

#include "platform/runtime/text.h"

namespace batchweave {

std::optional<std::string> CommandLineFolder(std::string_view commandLine) {
    // The trimmed text is used only for this test; the folder returned keeps its blanks.
    if (platform::Trim(commandLine).empty()) return std::nullopt;
    // Needs two characters, so a lone '"' stays as given; "\"Plant\"" gives "Plant".
    const bool quoted =
        commandLine.size() >= 2 && commandLine.front() == '"' && commandLine.back() == '"';
    return std::string(quoted ? commandLine.substr(1, commandLine.size() - 2) : commandLine);
}

std::optional<std::string> JoinProgramArguments(const std::vector<std::string>& utf8Arguments,
                                                std::string* refusal) {
    std::string line;
    for (const std::string& argument : utf8Arguments) {
        const std::optional<std::string> converted = platform::Utf8ToCp1252Exact(argument);
        if (!converted) {
            // The first argument that cannot be converted ends the join; no partial line is
            // returned.
            if (refusal != nullptr) *refusal = platform::UnsupportedNameMessage(argument);
            return std::nullopt;
        }
        if (!line.empty()) line += ' ';
        line += *converted;
    }
    // No arguments give an empty line, not nullopt.
    return line;
}

}  // namespace batchweave
