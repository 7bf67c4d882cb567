#pragma once
// The charting program's executable, read from the chart-file association.
// Tallyscope only reads the association; it neither checks nor registers it.
#include <string>
#include <string_view>

namespace tallyscope {

inline constexpr char kChartFileExtensionKey[] = ".Kvf";
inline constexpr char kChartFileTypeIdentifier[] = "Kelvane_SPC_identify";

// The program part (platform::ProgramPartOfOpenCommand) of the open command
// of the ".Kvf" association, when that association names the file type
// "Kelvane_SPC_identify" (letter case ignored); "" otherwise. When ".Kvf"
// exists but its file type cannot be read, shows "Unable to check SPC file
// association." first.
std::string ReadChartProgramOpenCommand();

}  // namespace tallyscope
