#pragma once
// Where this platform finds the maker's outside programs that have no file
// association of their own: the updater and the office application that runs
// the report macro. Both are recorded in the machine registry stand-in
// (registry_store.h); installers and tests write them, the programs read them.
// The charting program is found through the ".kvf" association instead.
#include <string>
#include <string_view>

namespace platform {

// HKEY_LOCAL_MACHINE\SOFTWARE\VALDE Devado\Updater, value "Path": the updater
// program's full path.
inline constexpr std::string_view kUpdaterKey = "SOFTWARE\\VALDE Devado\\Updater";
inline constexpr std::string_view kUpdaterPathValue = "Path";
// The recorded updater, "" when none is recorded (the caller then looks in the
// updater's usual folder).
std::string RegisteredUpdaterPath();
void RegisterUpdater(std::string_view programPath);

// HKEY_CLASSES_ROOT\<application>\shell\open\command, for the applications
// "Word.Application" and "PowerPoint.Application": the open command, in the
// Windows form ("/path/to/program" "%1"), of the program that opens the macro
// document and runs its macro.
inline constexpr std::string_view kWordApplication = "Word.Application";
inline constexpr std::string_view kPowerPointApplication = "PowerPoint.Application";
// "" when none is recorded.
std::string OfficeRunnerOpenCommand(std::string_view application);
void RegisterOfficeRunner(std::string_view application, std::string_view openCommand);

}  // namespace platform
