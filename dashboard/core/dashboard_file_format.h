#pragma once
// The layout of a dashboard file (.dsh) shared by its reader and writer:
// the save headers, the keyword line, the markers and the rule that keeps
// every text readable (see docs/dashboard-file.md).
#include <array>
#include <string>
#include <string_view>

namespace dashboard {

// The header the writer writes; the only one whose dial records end with
// the line kEndOfDial.
inline constexpr std::string_view kCurrentSaveHeader = "Vedivurev program, save version 1.6";
// Every header the reader accepts, compared exactly (the first is spelt as
// the first version wrote it).
inline constexpr std::array<std::string_view, 7> kAcceptedSaveHeaders = {
    "Vedivurev prgroam, save version 1",
    "Vedivurev program, save version 1.1",
    "Vedivurev program, save version 1.2",
    "Vedivurev program, save version 1.3",
    "Vedivurev program, save version 1.4",
    "Vedivurev program, save version 1.5",
    kCurrentSaveHeader};
inline constexpr std::string_view kEndOfDial = "{ENDOFDIAL}";

// The character the central text used for a line break in old files.
inline constexpr char kOldLineBreakCharacter = '\x7f';
// The program's own line-break character in dial names and the central text.
inline constexpr char kNameLineBreak = '_';

bool IsAcceptedSaveHeader(std::string_view header);

// " keyword ": how a keyword stands in the keyword line and on a marker line.
std::string Marker(std::string_view keyword);
// The keyword line of a file, searched case-sensitively for " keyword ".
class KeywordLine {
  public:
    explicit KeywordLine(std::string line) : line_(std::move(line)) {}
    bool Has(std::string_view keyword) const;

  private:
    std::string line_;
};

// A text line or quoted value cannot hold a line break (CR LF, CR or LF):
// in dial names and the central text each becomes "_", the program's own
// line-break character; in every other text a blank.
std::string TextForFile(std::string_view text);
std::string NameForFile(std::string_view text);
// A relative path as the files store it, with "\"; absolute paths unchanged.
std::string PathForFile(std::string_view path);

}  // namespace dashboard
