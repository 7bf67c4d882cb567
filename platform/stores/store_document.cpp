/*
 * Converts between store-file text and StoreDocument, and implements the document's
 * case-insensitive lookups and edits. Serializing walks the sections in order, escapes every name
 * and value as Windows-1252 bytes and converts the whole text to UTF-8 once. Parsing strips a byte
 * order mark, converts to Windows-1252, splits on LF and passes each line to ParseLine, which
 * carries the current section from line to line. The escaper and unescaper must mirror each other:
 * the writer escapes exactly what a reader would misread, and the reader takes any backslash that
 * starts no valid escape literally.
 */
#include "platform/stores/store_document.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/runtime/text.h"

namespace platform {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The short escapes; every other escaped byte is written as \xHH.
struct ShortEscape {
    char byte;
    char letter;
};
// The one table serves both directions: AppendEscaped maps byte to letter, DecodeEscape and
// IsEscapeLetter map letter to byte. Adding a pair here changes reading, writing and backslash
// doubling together.
constexpr std::array<ShortEscape, 5> kShortEscapes{{
    {'\\', '\\'},
    {'\n', 'n'},
    {'\r', 'r'},
    {'\t', 't'},
    {'\0', '0'},
}};

bool IsEscapeLetter(char c) {
    return c == 'x' || std::any_of(kShortEscapes.begin(), kShortEscapes.end(),
                                   [c](const ShortEscape& e) { return e.letter == c; });
}

// Escaped as \xHH, so the written text holds only bytes that have a Windows-1252 character.
bool IsUndefinedInCp1252(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// Whether the byte at `index` is written as an escape (a backslash is handled
// by the caller).
bool NeedsEscape(std::string_view text, size_t index, bool isValueName) {
    const auto byte = static_cast<unsigned char>(text[index]);
    // Control bytes and DEL are escaped in every name and value, so a value holding a newline
    // cannot split its line.
    if (byte < 0x20 || byte == 0x7F || IsUndefinedInCp1252(byte)) return true;
    if (!isValueName) return false;
    // ParseLine splits at the first '=', so one inside a name would cut the name short; values
    // need no such escape.
    if (byte == '=') return true;
    // Only the first byte matters: there '[' could start a header and ';' or '#' a comment. For
    // example, the name "#x" is written "\x23x".
    return index == 0 && (byte == '[' || byte == ';' || byte == '#');
}

void AppendEscaped(std::string& out, char c) {
    out += '\\';
    for (const ShortEscape& e : kShortEscapes) {
        if (e.byte == c) {
            out += e.letter;
            return;
        }
    }
    const auto byte = static_cast<unsigned char>(c);
    out += 'x';
    // For example, byte 0x81 gives high nibble 8 and low nibble 1, so it is written "\x81".
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

// A backslash is doubled only where a reader would otherwise take it for the
// start of an escape.
bool BackslashNeedsDoubling(std::string_view text, size_t index, bool isValueName) {
    const size_t next = index + 1;
    // A backslash at the end of the text is always doubled. Otherwise it is doubled when the next
    // byte is an escape letter or will itself be escaped. A backslash followed by a newline must
    // become "\\\n", because "\" followed by "\n" would read back as a backslash and the letter n.
    if (next == text.size()) return true;
    return IsEscapeLetter(text[next]) || NeedsEscape(text, next, isValueName);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decodes the escape at text[index] (a backslash); returns the number of input
// bytes used, 0 when it is no escape (the backslash then stands for itself).
size_t DecodeEscape(std::string_view text, size_t index, std::string& out) {
    // A backslash as the last byte is literal.
    if (index + 1 >= text.size()) return 0;
    const char letter = text[index + 1];
    for (const ShortEscape& e : kShortEscapes) {
        if (e.letter == letter) {
            out += e.byte;
            return 2;
        }
    }
    // "\x" needs two more bytes inside the text. "\xZZ" returns 0, so the backslash is kept and
    // "xZZ" is copied on the following steps. Both letter cases are read, while the writer emits
    // upper case.
    if (letter != 'x' || index + 3 >= text.size()) return 0;
    const int high = HexValue(text[index + 2]);
    const int low = HexValue(text[index + 3]);
    if (high < 0 || low < 0) return 0;
    out += static_cast<char>(high * 16 + low);
    return 4;
}

void AppendSection(std::string& out, const StoreSection& section) {
    // A blank line separates sections, with none before the first. The header is written even for
    // the section named "", so values before any header round-trip.
    if (!out.empty()) out += '\n';
    out += '[';
    out += EscapeStoreText(section.name, false);
    out += "]\n";
    for (const StoreEntry& entry : section.entries) {
        out += EscapeStoreText(entry.name, true);
        out += '=';
        out += EscapeStoreText(entry.value, false);
        out += '\n';
    }
}

std::string_view StripLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool IsHeader(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

bool IsComment(std::string_view line) {
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

void ParseLine(std::string_view line, std::string& section, StoreDocument& document) {
    if (line.empty() || IsComment(line)) return;
    if (IsHeader(line)) {
        // The header becomes the current section and is added even when empty, so empty sections
        // survive a round trip. A repeated header in any case reuses the existing section, and its
        // lines merge into it.
        section = UnescapeStoreText(line.substr(1, line.size() - 2));
        document.AddSection(section);
        return;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    const std::string name = UnescapeStoreText(line.substr(0, equals));
    // The first of two equal names wins, as a reader looking it up would see.
    if (document.FindEntry(section, name) != nullptr) return;
    // SetValue creates section "" when values come before any header.
    document.SetValue(section, name, UnescapeStoreText(line.substr(equals + 1)));
}

}  // namespace

std::string EscapeStoreText(std::string_view cp1252, bool isValueName) {
    std::string out;
    out.reserve(cp1252.size());
    for (size_t i = 0; i < cp1252.size(); ++i) {
        const char c = cp1252[i];
        if (c == '\\') {
            out += BackslashNeedsDoubling(cp1252, i, isValueName) ? "\\\\" : "\\";
        } else if (NeedsEscape(cp1252, i, isValueName)) {
            AppendEscaped(out, c);
        } else {
            out += c;
        }
    }
    return out;
}

std::string UnescapeStoreText(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size();) {
        // A backslash that starts no valid escape yields 0 and is copied alone; decoding resumes
        // at the next byte.
        const size_t used = escaped[i] == '\\' ? DecodeEscape(escaped, i, out) : 0;
        if (used == 0) {
            out += escaped[i];
            ++i;
        } else {
            i += used;
        }
    }
    return out;
}

const StoreSection* StoreDocument::FindSection(std::string_view name) const {
    for (const StoreSection& section : sections_) {
        if (EqualsIgnoreCase(section.name, name)) return &section;
    }
    return nullptr;
}

StoreSection* StoreDocument::FindSectionMutable(std::string_view name) {
    // One search serves both; the object itself is non-const here.
    return const_cast<StoreSection*>(std::as_const(*this).FindSection(name));
}

const StoreEntry* StoreDocument::FindEntry(std::string_view section, std::string_view name) const {
    const StoreSection* found = FindSection(section);
    if (found == nullptr) return nullptr;
    for (const StoreEntry& entry : found->entries) {
        if (EqualsIgnoreCase(entry.name, name)) return &entry;
    }
    return nullptr;
}

bool StoreDocument::AddSection(std::string_view name) {
    // The duplicate check ignores case: adding "MAIN" after "Main" keeps "Main" and returns false.
    if (FindSection(name) != nullptr) return false;
    sections_.push_back(StoreSection{std::string(name), {}});
    return true;
}

bool StoreDocument::SetValue(std::string_view section, std::string_view name,
                             std::string_view value) {
    AddSection(section);
    // Never null, because AddSection has just ensured the section exists.
    StoreSection& target = *FindSectionMutable(section);
    for (StoreEntry& entry : target.entries) {
        if (!EqualsIgnoreCase(entry.name, name)) continue;
        // Values compare exactly, so changing only a value's case counts as a change. The entry
        // name keeps its first-written case.
        if (entry.value == value) return false;
        entry.value = value;
        return true;
    }
    target.entries.push_back(StoreEntry{std::string(name), std::string(value)});
    return true;
}

bool StoreDocument::RemoveValue(std::string_view section, std::string_view name) {
    StoreSection* target = FindSectionMutable(section);
    if (target == nullptr) return false;
    // Every matching entry is removed. The section itself stays even when emptied, and is still
    // written as a bare header.
    return std::erase_if(target->entries, [name](const StoreEntry& entry) {
               return EqualsIgnoreCase(entry.name, name);
           }) > 0;
}

bool StoreDocument::RemoveSection(std::string_view name) {
    return RemoveSectionsIf(
        [name](const StoreSection& section) { return EqualsIgnoreCase(section.name, name); });
}

std::string SerializeStoreDocument(const StoreDocument& document) {
    std::string cp1252;
    for (const StoreSection& section : document.Sections()) AppendSection(cp1252, section);
    return Cp1252ToUtf8(cp1252);
}

StoreDocument ParseStoreDocument(std::string_view utf8) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is stripped before conversion, so it never reaches the first line.
    if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
    const std::string text = Utf8ToCp1252(utf8);
    StoreDocument document;
    std::string section;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // A CR is removed per line, so CRLF files parse; a last line without LF is still read, and
        // a trailing LF adds no empty line.
        ParseLine(StripLineEnd(std::string_view(text).substr(start, end - start)), section,
                  document);
        start = end + 1;
    }
    return document;
}

}  // namespace platform
