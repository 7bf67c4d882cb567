#include "batchweave/logic/command_line.h"

#include "platform/runtime/text.h"

namespace batchweave {

std::optional<std::string> CommandLineFolder(std::string_view commandLine) {
    std::string folder = platform::Trim(commandLine);
    if (folder.empty()) return std::nullopt;
    if (folder.front() == '"') {
        folder = folder.size() >= 2 ? folder.substr(1, folder.size() - 2) : std::string();
    }
    return folder;
}

std::optional<std::string> JoinProgramArguments(const std::vector<std::string>& utf8Arguments) {
    std::string line;
    for (const std::string& argument : utf8Arguments) {
        const std::optional<std::string> converted = platform::Utf8ToCp1252Exact(argument);
        if (!converted) return std::nullopt;
        if (!line.empty()) line += ' ';
        line += *converted;
    }
    return line;
}

}  // namespace batchweave
