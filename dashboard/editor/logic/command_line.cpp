/*
 * Turns the program's arguments into the one line it runs on and parses that line into a
 * CommandLine. ParseCommandLine takes the switches, matched in any case and each with its trailing
 * blank, then strips the quotes from the name. ProgramLine rebuilds the line from that parse, with
 * lowercase switches and an absolute, quoted name. ForeignFileName runs the same parse on UTF-8
 * arguments that Windows-1252 cannot hold.
 */
#include "dashboard/editor/logic/command_line.h"

#include <filesystem>
#include <system_error>

#include "platform/paths/relative_paths.h"
#include "platform/runtime/text.h"

namespace dashboard::editor {
namespace {

constexpr std::string_view kJpegSwitch = "/jpeg ";
constexpr std::string_view kUpdateSwitch = "/update ";
constexpr std::string_view kNoUpdateSwitch = "/noupdate ";

// Drops `prefix` from the front of `text` when it is there in any case.
bool TakeSwitch(std::string& text, std::string_view prefix) {
    // A text shorter than the prefix gives a shorter substring, which never matches. "/JPEG x"
    // matches "/jpeg ", but "/jpegx" does not.
    if (platform::LCase(text.substr(0, prefix.size())) != prefix) return false;
    text.erase(0, prefix.size());
    return true;
}

}  // namespace

std::string JoinArguments(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += ' ';
        line += argument;
    }
    return line;
}

CommandLine ParseCommandLine(std::string_view line) {
    CommandLine result;
    std::string rest = platform::Trim(line);
    if (!rest.empty()) result.webPagesOnly = TakeSwitch(rest, kJpegSwitch);
    if (result.webPagesOnly) {
        // Each switch is tried once, "/update " before "/noupdate ". When both come in that order,
        // the later one wins.
        if (TakeSwitch(rest, kUpdateSwitch)) result.updateDialsFirst = true;
        if (TakeSwitch(rest, kNoUpdateSwitch)) result.updateDialsFirst = false;
    }
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        rest = rest.substr(1, rest.size() - 2);
    } else if (!rest.empty() && rest.front() == '"') {
        rest.erase(0, 1);
        const std::size_t quote = rest.find('"');
        if (quote != std::string::npos) rest.erase(quote);
    }
    result.fileName = std::move(rest);
    return result;
}

bool CanRunWithoutDisplay(const CommandLine& commandLine) {
    return commandLine.webPagesOnly && !commandLine.fileName.empty();
}

std::string NoDisplayUsage() {
    return "vedivurev: there is no display to show the editor on (no DISPLAY or "
           "WAYLAND_DISPLAY, or an offscreen platform).\n"
           "Without a display it only makes the web pages of a dashboard:\n"
           "  vedivurev /jpeg [/update | /noupdate] <dashboard file>\n";
}

std::string AbsoluteFileName(std::string_view workingFolder, std::string_view fileName) {
    if (fileName.empty() || platform::IsAbsolutePath(fileName)) return std::string(fileName);
    return platform::GetAbsolutePath(workingFolder, fileName);
}

std::optional<std::string> ForeignFileName(const std::vector<std::string>& utf8Arguments) {
    const std::string line = JoinArguments(utf8Arguments);
    if (platform::Utf8ToCp1252Exact(line)) return std::nullopt;
    // The switches are plain ASCII, so the line parses the same in UTF-8.
    const std::string name = ParseCommandLine(line).fileName;
    return name.empty() ? line : name;
}

std::string ProgramLine(const std::vector<std::string>& arguments, std::string_view workingFolder) {
    if (arguments.size() == 1) {
        const std::string whole = AbsoluteFileName(workingFolder, arguments.front());
        std::error_code error;
        // The error code keeps a failing check from throwing, and any error reads as not a regular
        // file.
        if (!whole.empty() && std::filesystem::is_regular_file(platform::ToFsPath(whole), error)) {
            return "\"" + whole + "\"";
        }
    }
    const CommandLine parsed = ParseCommandLine(JoinArguments(arguments));
    // When no name is parsed, the arguments go through exactly as joined, with the switches
    // untouched.
    if (parsed.fileName.empty()) return JoinArguments(arguments);
    std::string line = parsed.webPagesOnly ? "/jpeg " : "";
    if (parsed.updateDialsFirst) line += *parsed.updateDialsFirst ? "/update " : "/noupdate ";
    return line + "\"" + AbsoluteFileName(workingFolder, parsed.fileName) + "\"";
}

}  // namespace dashboard::editor
