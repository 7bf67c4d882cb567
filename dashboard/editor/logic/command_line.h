#pragma once
// The main program's command line: an optional "/jpeg " switch (a run that
// only makes web pages), in such a run "/update " or "/noupdate ", then the
// dashboard file name, quoted or not. The program's arguments are joined with
// single blanks into the one line parsed here, so that `vedivurev /jpeg x.dsh`
// and `vedivurev "/jpeg x.dsh"` mean the same.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dashboard::editor {

struct CommandLine {
    bool webPagesOnly = false;
    // Set by "/update " (true) or "/noupdate " (false) in a web-page run.
    std::optional<bool> updateDialsFirst;
    std::string fileName;  // empty: no dashboard named

    bool operator==(const CommandLine&) const = default;
};

// Without a display only a "/jpeg " run that names a dashboard can do its
// work; any other start would wait for ever behind a hidden window.
bool CanRunWithoutDisplay(const CommandLine& commandLine);
// What a start without a display is told on standard error before it ends
// with kNoDisplayExitStatus.
std::string NoDisplayUsage();
inline constexpr int kNoDisplayExitStatus = 2;

// The arguments after the program's name joined with single blanks.
std::string JoinArguments(const std::vector<std::string>& arguments);

// Parses the joined line (trimmed first). A name in quotes that end the line
// is taken whole, quotes inside it included.
CommandLine ParseCommandLine(std::string_view line);

// The dashboard name of the arguments (as received, UTF-8) when Windows-1252
// cannot hold them, or nullopt: such a name is refused, never looked up
// changed.
std::optional<std::string> ForeignFileName(const std::vector<std::string>& utf8Arguments);

// The line the program runs on, from its Windows-1252 arguments: the
// dashboard name made absolute and quoted. A single argument that names an
// existing file is that file, whole (a quote in it, or a folder called
// "jpeg ..." at the root, neither cuts it nor makes it a switch).
std::string ProgramLine(const std::vector<std::string>& arguments, std::string_view workingFolder);

// A relative file name made absolute against the working folder; an empty
// or absolute name is returned as it is.
std::string AbsoluteFileName(std::string_view workingFolder, std::string_view fileName);

}  // namespace dashboard::editor
