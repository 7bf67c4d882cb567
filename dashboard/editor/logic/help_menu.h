#pragma once
// The Help menu's commands: the guide to nested dashboards, which the build
// prints beside the program, and the maker's updater.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/process.h"

namespace dashboard::editor {

inline constexpr std::string_view kHelpDocumentFolder = "Documents";
inline constexpr std::string_view kHelpDocumentName = "Setup for Multiple linked Dashboards.pdf";

// The help document beside the program: "<program folder>/Documents/Setup
// for Multiple linked Dashboards.pdf". The build puts it there, so the
// program's own folder is the base in development as in an installation.
std::string HelpDocumentPath(std::string_view programFolder);

// Opens the help document with the desktop's opener, which reports a failure
// itself. True when it opened.
bool OpenHelpDocument(std::string_view programFolder);

// Where the updater is: the recorded one, else "Updater.exe" in the folder
// "Kelvane" beside the program's folder.
std::string UpdaterProgramPath(std::string_view programFolder);

using ProgramStarter = std::function<platform::ProgramStart(
    const std::string& program, const std::vector<std::string>& arguments)>;

// The Help menu's updater entry: starts the updater without arguments, in a
// normal window, and does not wait. When no updater is installed (the normal
// case here) it says so once, in a note the person can switch off, instead of
// doing nothing. A start that fails otherwise is ignored, as the maker's
// program is its own business.
void StartUpdaterFromHelp(std::string_view programFolder, const ProgramStarter& start);

// The starter the window uses: a normal window with the focus.
platform::ProgramStart StartInNormalWindow(const std::string& program,
                                           const std::vector<std::string>& arguments);

}  // namespace dashboard::editor
