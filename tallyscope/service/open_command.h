#pragma once
// The charting program's executable, read from the chart-file association.
// Tallyscope only reads the association; it neither checks nor registers it.
#include <string>
#include <string_view>

namespace tallyscope {

inline constexpr char kChartFileExtensionKey[] = ".Kvf";
inline constexpr char kChartFileTypeIdentifier[] = "Kelvane_SPC_identify";

// The program part of an open command:
// - a command beginning with a double quote: up to and including the next
//   double quote ("\"/opt/kv/Kv\" \"%1\"" gives "\"/opt/kv/Kv\""); without a
//   closing quote the whole command;
// - otherwise the longest prefix, cut at blanks from the right, that names
//   an existing file (so a path holding blanks survives without quotes);
// - otherwise the command cut after its last blank, that blank kept
//   ("C:\Prog\Kv.exe %1" gives "C:\Prog\Kv.exe "), or whole without a blank.
std::string ProgramPartOfOpenCommand(std::string_view command);

// ProgramPartOfOpenCommand of the open command of the ".Kvf" association,
// when that association names the file type "Kelvane_SPC_identify" (letter
// case ignored); "" otherwise. When ".Kvf" exists but its file type cannot
// be read, shows "Unable to check SPC file association." first.
std::string ReadChartProgramOpenCommand();

}  // namespace tallyscope
