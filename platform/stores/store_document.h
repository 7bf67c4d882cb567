#pragma once
// The contents of one store file: named sections of named text values, kept in
// the order they were first written. Names compare case-insensitively and keep
// the case they were first written with. Shared by the per-user settings and
// the machine registry stand-in.
//
// On disk (UTF-8, LF line ends):
//
//     [Section name]
//     Key=Value
//
// Everything after the first '=' of a line is the value, blanks included;
// nothing is trimmed. Lines starting with ';' or '#' are comments, lines
// without '=' are ignored, values before the first header belong to the
// section named "" (written "[]"). Escapes keep every byte: "\\" a backslash,
// "\n", "\r", "\t", "\0" and "\xHH" for the other control bytes, 0x7F and the
// five bytes Windows-1252 leaves undefined; in value names also '=' anywhere
// and '[', ';', '#' at the start. A backslash not followed by an escape letter
// stands for itself, so paths such as HKEY_CLASSES_ROOT\.dsh stay readable;
// the writer doubles a backslash only where it would otherwise be misread.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct StoreEntry {
    std::string name;   // Windows-1252
    std::string value;  // Windows-1252, any bytes
};

struct StoreSection {
    std::string name;
    std::vector<StoreEntry> entries;
};

class StoreDocument {
  public:
    const std::vector<StoreSection>& Sections() const { return sections_; }
    bool Empty() const { return sections_.empty(); }

    const StoreSection* FindSection(std::string_view name) const;
    const StoreEntry* FindEntry(std::string_view section, std::string_view name) const;

    // Each change returns whether anything changed.
    bool AddSection(std::string_view name);
    bool SetValue(std::string_view section, std::string_view name, std::string_view value);
    bool RemoveValue(std::string_view section, std::string_view name);
    bool RemoveSection(std::string_view name);
    // Removes every section for which `matches` is true.
    template <typename Predicate>
    bool RemoveSectionsIf(Predicate matches) {
        return std::erase_if(sections_, matches) > 0;
    }

  private:
    StoreSection* FindSectionMutable(std::string_view name);

    std::vector<StoreSection> sections_;
};

// The file text of a document and back. Parsing accepts any text (a byte order
// mark, CRLF line ends, characters Windows-1252 lacks become '?').
std::string SerializeStoreDocument(const StoreDocument& document);
StoreDocument ParseStoreDocument(std::string_view utf8);

// The escaping of one name or value, exposed for tests.
std::string EscapeStoreText(std::string_view cp1252, bool isValueName);
std::string UnescapeStoreText(std::string_view escaped);

}  // namespace platform
