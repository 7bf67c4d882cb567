#pragma once
// Opening a document or a link with the desktop's own opener, the way the old
// shell's "Open" verb did. A program file is never started from here.
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/types.h"

namespace platform {

// The old shell's result codes: above 32 means the target was opened.
namespace shell_result {
inline constexpr Long kOpened = 33;
inline constexpr Long kFileNotFound = 2;
inline constexpr Long kPathNotFound = 3;
inline constexpr Long kAccessDenied = 5;  // also: a program file, refused
inline constexpr Long kNoAssociation = 31;
}  // namespace shell_result

// The old shell's text for a failure code ("File not found", ...).
std::string ShellErrorText(Long code);

// True for a file that would run as a program: a regular file with an
// executable bit, or a name ending in .exe .com .bat .cmd .sh .desktop
// .AppImage (any case).
bool IsProgramFile(std::string_view cp1252Path);

// Opens a file, a folder or a web address ("scheme://...", "mailto:...") with
// the desktop's opener. A failure is reported to the user through the message
// service ("I was unable to open" ... with the reason) and gives false; a
// program file is refused that way without being started.
bool OpenWithDesktop(std::string_view target);
// The same without the report: the old shell's code (shell_result).
Long OpenWithDesktopCode(std::string_view target);

// Tests replace the desktop opener so that nothing real opens; the hook gets
// the absolute file path or the address (Windows-1252) and says whether it
// opened. An empty function restores the desktop's opener.
using DesktopOpener = std::function<bool(const std::string& target)>;
void SetDesktopOpener(DesktopOpener opener);

}  // namespace platform
