#pragma once
// Batchweave's command line: nothing, or one folder whose dashboards (and
// those of all its subfolders) get their web pages, after which it ends.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace batchweave {

// The folder of a command line, used as given: a blank at either end is
// part of the name ("Plant " is not "Plant"). A line of blanks only is no
// folder (nullopt, as an empty one), and a line that begins and ends with a
// double quote, as a scheduler may pass it, loses those two quotes.
std::optional<std::string> CommandLineFolder(std::string_view commandLine);

// The program's arguments (UTF-8) as one command line in Windows-1252, joined
// by blanks; nullopt when one of them has a character Windows-1252 cannot
// hold (such names are refused, never changed), with the message naming it
// in `refusal` when that is given.
std::optional<std::string> JoinProgramArguments(const std::vector<std::string>& utf8Arguments,
                                                std::string* refusal = nullptr);

// What a start without a folder and without a display prints.
inline constexpr std::string_view kUsage =
    "usage: batchweave [folder]\n"
    "  Makes the web pages of every dashboard (*.dsh) in the folder and its\n"
    "  subfolders by running vedivurev once per dashboard, then ends.\n"
    "  Without a folder it opens its window (a display is needed).\n"
    "  Exit status: 0 all made, 1 some not made, 2 no run.\n";

}  // namespace batchweave
