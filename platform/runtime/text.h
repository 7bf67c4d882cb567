#pragma once
// Text as the old runtime kept it: one Windows-1252 byte per character, every
// byte value allowed (NUL included), positions counted from 1. Conversion to
// Unicode happens only at the edges: Qt, file-system paths, the terminal.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/types.h"

namespace platform {

// --- The old runtime's string functions ---------------------------------
// Arguments the old runtime refused raise error 5 (invalid procedure call).

Long Len(std::string_view s);
// From `start` (1-based) to the end; start < 1 raises 5, past the end gives "".
std::string Mid(std::string_view s, Long start);
// At most `length` characters from `start`; start < 1 or length < 0 raises 5.
std::string Mid(std::string_view s, Long start, Long length);
// The first / last `length` characters (all of them when longer); negative raises 5.
std::string Left(std::string_view s, Long length);
std::string Right(std::string_view s, Long length);

// 1-based position of the first `find` at or after `start`, 0 when none.
// start < 1 raises 5. An empty `find` gives `start` while start <= Len(s),
// else 0 (so InStr("", "") is 0 and InStr("ab", "") is 1).
Long InStr(std::string_view s, std::string_view find);
Long InStr(Long start, std::string_view s, std::string_view find);
// 1-based position of the last `find` that ends at or before `start`
// (-1: the end of s), 0 when none. start 0 or below -1 raises 5; start past
// the end gives 0; an empty `find` gives the start (Len(s) for -1), but 0 for
// an empty s.
Long InStrRev(std::string_view s, std::string_view find, Long start = -1);

// The byte code 0-255 of the first character; "" raises 5.
Integer Asc(std::string_view s);
// The character with byte code 0-255; any other code raises 5.
std::string Chr(Long code);

// Case mapping of Windows-1252: ASCII letters, à-þ (not ÷) <-> À-Þ (not ×),
// š/Š, œ/Œ, ž/Ž, ÿ/Ÿ. ß and µ have no one-byte capital and stay.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
char UCaseChar(char c);
char LCaseChar(char c);
// Equal under that case mapping (what a case-insensitive name compare needs).
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Remove blanks (byte 32 only; tabs and other white space stay).
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Every occurrence of `find`, left to right without overlap; an empty `find`
// leaves s unchanged.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
// n blanks; negative raises 5.
std::string Space(Long n);

// --- Edges: Unicode ------------------------------------------------------
// The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 controls of the same number, so every byte round-trips.

char32_t Cp1252ToCodePoint(unsigned char byte);
// The byte for a Unicode code point, nullopt when Windows-1252 has none.
std::optional<unsigned char> CodePointToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view cp1252);
// Characters Windows-1252 cannot hold, and malformed UTF-8, become '?' (one
// per character, one per malformed sequence), as typing them always did.
std::string Utf8ToCp1252(std::string_view utf8);
// nullopt when the conversion would lose or change anything.
std::optional<std::string> Utf8ToCp1252Exact(std::string_view utf8);

// --- Edges: file-system paths (UTF-8 on this platform) --------------------
std::filesystem::path ToFsPath(std::string_view cp1252Path);
// nullopt when the name does not convert without loss; such a name is refused
// with UnsupportedNameMessage, never silently changed.
std::optional<std::string> FromFsPath(const std::filesystem::path& path);
// A file-system name as it stands on disk, in Windows-1252 for a message:
// what Windows-1252 holds is shown as itself; any other character as "\u"
// and four hexadecimal digits ("\U" and eight beyond U+FFFF), a byte that is
// not UTF-8 as "\x" and two, and a control character as "\t", "\r", "\n"
// or "\x" and two. So 品質.dsh shows as "\u54C1\u8CEA.dsh": the person can
// tell which file is meant, and no name can break a message's lines.
std::string ShownFsName(const std::filesystem::path& path);
// The message shown when a name is refused, naming it as ShownFsName shows it.
std::string UnsupportedNameMessage(const std::filesystem::path& path);

}  // namespace platform
