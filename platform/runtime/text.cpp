/*
 * Implements the runtime's byte-string functions over Windows-1252 text, and the conversions
 * between that text and Unicode at the edges. UCase, LCase and EqualsIgnoreCase all go through two
 * 256-entry tables built at compile time from UpperOf, so they share one rule. UTF-8 is decoded
 * one character at a time by DecodeUtf8, and each code point is mapped through the 32-entry
 * high-block table. ConvertUtf8, the path helpers and ShownFsName all reuse that decoder. The
 * string functions check their arguments first and raise error 5 through RequireValidArgument
 * before touching the text.
 */
#include "platform/runtime/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/runtime/errors.h"

namespace platform {
namespace {

// char may be signed, so a raw char used as a table index could be negative. The cast keeps bytes
// at 0-255: byte 0xE9 held as signed char is -23, and ToByte gives 233.
constexpr unsigned char ToByte(char c) { return static_cast<unsigned char>(c); }
constexpr char ToChar(unsigned char b) { return static_cast<char>(b); }

void RequireValidArgument(bool valid) {
    if (!valid) RaiseError(error_number::kInvalidProcedureCall);
}

// --- Case mapping -----------------------------------------------------------

// The capital of a Windows-1252 letter; every other byte maps to itself.
constexpr unsigned char UpperOf(unsigned char b) {
    // ASCII lower-case letters sit 0x20 above their capitals: 'a' (0x61) becomes 'A' (0x41).
    if (b >= 'a' && b <= 'z') return b - 0x20;
    // 0xDF lies just below this range and maps to itself, so it has no capital. 0xFF lies above
    // the range and is handled in the switch.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return b - 0x20;  // à-þ, not ÷
    switch (b) {
        case 0x9A:
            return 0x8A;  // š
        case 0x9C:
            return 0x8C;  // œ
        case 0x9E:
            return 0x8E;  // ž
        case 0xFF:
            return 0x9F;  // ÿ
        default:
            return b;
    }
}

struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
};

// Lower case is the inverse of UpperOf, so the pairs are written only once.
constexpr CaseTables MakeCaseTables() {
    CaseTables tables;
    for (int b = 0; b < 256; ++b) {
        tables.upper[b] = UpperOf(static_cast<unsigned char>(b));
        tables.lower[b] = static_cast<unsigned char>(b);
    }
    // Second pass: each byte that has a capital gets written back as that capital's lower case, so
    // upper[0x61] = 0x41 gives lower[0x41] = 0x61. UpperOf sends distinct letters to distinct
    // capitals, so no entry is written twice; every other byte keeps itself from the first pass.
    for (int b = 0; b < 256; ++b) {
        if (tables.upper[b] != b) tables.lower[tables.upper[b]] = static_cast<unsigned char>(b);
    }
    return tables;
}

// Built once at compile time; each case mapping is then a single array lookup per byte.
constexpr CaseTables kCase = MakeCaseTables();

// The result has the same length as the input, because every byte, NUL included, maps to exactly
// one byte.
std::string MapBytes(std::string_view s, const std::array<unsigned char, 256>& table) {
    std::string result(s);
    for (char& c : result) c = ToChar(table[ToByte(c)]);
    return result;
}

// --- Windows-1252 <-> Unicode -----------------------------------------------

// Bytes 0x80-0x9F; all others are the Unicode code point of the same number.
// The five undefined bytes keep their own number (C1 controls) so that they
// round-trip.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};
constexpr unsigned char kHighBlockStart = 0x80;

// Cp1252ToCodePoint never returns a value above 0xFFFF, so three bytes is the longest encoding
// needed. Worked example: 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    auto put = [&out](unsigned value) { out.push_back(ToChar(static_cast<unsigned char>(value))); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else {  // the table holds only the Basic Multilingual Plane
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

struct DecodedChar {
    std::optional<char32_t> codePoint;  // nullopt: malformed
    std::size_t length;                 // bytes consumed, at least 1
};

// One character of UTF-8 at `pos`. A malformed sequence consumes its longest
// valid beginning (at least one byte), so each one becomes a single '?'.
DecodedChar DecodeUtf8(std::string_view s, std::size_t pos) {
    const unsigned char lead = ToByte(s[pos]);
    if (lead < 0x80) return {lead, 1};
    int trailing = 0;
    char32_t cp = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the next byte
    // Leads 0x80-0xC1 (continuation bytes and overlong two-byte leads) and leads from 0xF5 upward
    // fall to the else branch as one malformed byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2, cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3, cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return {std::nullopt, 1};
    }
    std::size_t length = 1;
    for (int k = 0; k < trailing; ++k, ++length) {
        // A sequence cut short by the end of the text consumes the lead and every valid
        // continuation so far. So "E2 82" at the end becomes one malformed character of length 2.
        if (pos + length >= s.size()) return {std::nullopt, length};
        const unsigned char next = ToByte(s[pos + length]);
        if (next < low || next > high) return {std::nullopt, length};
        // Each continuation adds six bits. E2 82 AC: 2, then 2<<6|2 = 0x82, then 0x82<<6|0x2C =
        // 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
        low = 0x80, high = 0xBF;
    }
    return {cp, length};
}

// Converts UTF-8; with `exact`, gives nullopt at the first character lost.
std::optional<std::string> ConvertUtf8(std::string_view utf8, bool exact) {
    std::string out;
    // The output can never be longer than the input, because each decoded character, at least one
    // byte, yields exactly one byte.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const DecodedChar decoded = DecodeUtf8(utf8, pos);
        pos += decoded.length;
        const auto byte = decoded.codePoint ? CodePointToCp1252(*decoded.codePoint) : std::nullopt;
        if (!byte && exact) return std::nullopt;
        out.push_back(byte ? ToChar(*byte) : '?');
    }
    return out;
}

}  // namespace

// --- String functions ---------------------------------------------------------

Long Len(std::string_view s) { return static_cast<Long>(s.size()); }

std::string Mid(std::string_view s, Long start) {
    RequireValidArgument(start >= 1);
    // This check keeps substr from ever getting a position past the end, which would throw.
    // Mid("abc", 4) is "".
    if (start > Len(s)) return {};
    return std::string(s.substr(static_cast<std::size_t>(start) - 1));
}

std::string Mid(std::string_view s, Long start, Long length) {
    RequireValidArgument(start >= 1 && length >= 0);
    if (start > Len(s)) return {};
    // substr clamps the length to what remains, so Mid("abc", 2, 10) is "bc".
    return std::string(
        s.substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(length)));
}

std::string Left(std::string_view s, Long length) {
    RequireValidArgument(length >= 0);
    return std::string(s.substr(0, static_cast<std::size_t>(length)));
}

std::string Right(std::string_view s, Long length) {
    RequireValidArgument(length >= 0);
    // Clamping the count keeps s.size() - count from wrapping: Right("abc", 5) is "abc" and
    // Right("abc", 2) is "bc".
    const std::size_t count = std::min(s.size(), static_cast<std::size_t>(length));
    return std::string(s.substr(s.size() - count));
}

Long InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

Long InStr(Long start, std::string_view s, std::string_view find) {
    RequireValidArgument(start >= 1);
    // This range check must come before the empty-find check; it also keeps the search position
    // passed to find inside s.
    if (start > Len(s)) return 0;
    if (find.empty()) return start;
    const std::size_t pos = s.find(find, static_cast<std::size_t>(start) - 1);
    return pos == std::string_view::npos ? 0 : static_cast<Long>(pos) + 1;
}

Long InStrRev(std::string_view s, std::string_view find, Long start) {
    RequireValidArgument(start == -1 || start >= 1);
    if (s.empty()) return 0;
    if (start == -1) start = Len(s);
    if (start > Len(s)) return 0;
    if (find.empty()) return start;
    // Guards the subtraction on the next line: a `find` longer than the allowed span cannot fit,
    // and start - find.size() would wrap.
    if (find.size() > static_cast<std::size_t>(start)) return 0;
    // rfind's position is the latest allowed start, so a match ending at `start` begins at start -
    // find.size(). For "abcab", "ab", start 5: the search from 3 finds 3 and returns 4; with start
    // 4 it searches from 2, finds 0 and returns 1.
    const std::size_t pos = s.rfind(find, static_cast<std::size_t>(start) - find.size());
    return pos == std::string_view::npos ? 0 : static_cast<Long>(pos) + 1;
}

Integer Asc(std::string_view s) {
    RequireValidArgument(!s.empty());
    return ToByte(s.front());
}

std::string Chr(Long code) {
    RequireValidArgument(code >= 0 && code <= 255);
    return std::string(1, ToChar(static_cast<unsigned char>(code)));
}

std::string UCase(std::string_view s) { return MapBytes(s, kCase.upper); }
std::string LCase(std::string_view s) { return MapBytes(s, kCase.lower); }
char UCaseChar(char c) { return ToChar(kCase.upper[ToByte(c)]); }
char LCaseChar(char c) { return ToChar(kCase.lower[ToByte(c)]); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The four-iterator form gives false for different lengths. Since both sides are compared as
    // capitals, 0xDF equals only itself.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return UCaseChar(x) == UCaseChar(y); });
}

std::string LTrim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
    // An empty `find` would match at every position without advancing, so it returns early.
    if (find.empty()) return std::string(s);
    std::string result;
    result.reserve(s.size());
    std::size_t from = 0;
    // The next search resumes after the whole match, so Replace("aaa", "aa", "b") is "ba".
    for (std::size_t hit; (hit = s.find(find, from)) != std::string_view::npos;
         from = hit + find.size()) {
        result.append(s.substr(from, hit - from)).append(with);
    }
    return result.append(s.substr(from));
}

std::string Space(Long n) {
    RequireValidArgument(n >= 0);
    return std::string(static_cast<std::size_t>(n), ' ');
}

// --- Unicode edges --------------------------------------------------------------

char32_t Cp1252ToCodePoint(unsigned char byte) {
    // The int difference converts to unsigned, so a byte below 0x80 wraps to a huge offset. That
    // lets one comparison reject both ends: 0x41 falls through and returns 0x41.
    const unsigned offset = byte - kHighBlockStart;
    return offset < kHighBlock.size() ? kHighBlock[offset] : byte;
}

std::optional<unsigned char> CodePointToCp1252(char32_t codePoint) {
    // Code points 0x80-0x9F cannot map directly, because those bytes stand for the table's
    // characters. Only the code points that appear in the table come back, through the search
    // below.
    const bool highBlock = codePoint >= kHighBlockStart && codePoint < 0xA0;
    if (codePoint <= 0xFF && !highBlock) return static_cast<unsigned char>(codePoint);
    const auto* found = std::find(kHighBlock.begin(), kHighBlock.end(), codePoint);
    if (found == kHighBlock.end()) return std::nullopt;
    // A match at index i gives byte 0x80 + i.
    return static_cast<unsigned char>(kHighBlockStart + (found - kHighBlock.begin()));
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (char c : cp1252) AppendUtf8(out, Cp1252ToCodePoint(ToByte(c)));
    return out;
}

// Without `exact`, ConvertUtf8 never returns nullopt, so the dereference always has a value.
std::string Utf8ToCp1252(std::string_view utf8) { return *ConvertUtf8(utf8, false); }

std::optional<std::string> Utf8ToCp1252Exact(std::string_view utf8) {
    return ConvertUtf8(utf8, true);
}

// --- Path edges ----------------------------------------------------------------------

// A path's native form here is its UTF-8 bytes, taken and given unchanged.
std::filesystem::path ToFsPath(std::string_view cp1252Path) {
    return std::filesystem::path(Cp1252ToUtf8(cp1252Path));
}

std::optional<std::string> FromFsPath(const std::filesystem::path& path) {
    // A name that does not convert exactly is refused with nullopt, never turned into '?'.
    return Utf8ToCp1252Exact(path.native());
}

namespace {

void AppendHex(std::string& out, std::string_view prefix, unsigned value, int digits) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += prefix;
    // Digits are written most significant first: AppendHex(out, "\\x", 0x1B, 2) appends "\x1B".
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 0xF];
}

// One character of a shown name: itself when Windows-1252 holds it and it is
// no control character, else its escape.
void AppendShownChar(std::string& out, char32_t codePoint) {
    switch (codePoint) {
        case '\t':
            out += "\\t";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\n':
            out += "\\n";
            return;
        default:
            break;
    }
    const auto byte = CodePointToCp1252(codePoint);
    const unsigned value = static_cast<unsigned>(codePoint);
    // Controls are checked before the byte lookup because CodePointToCp1252 would accept them as
    // bytes and let them break a message's lines.
    if (codePoint < 0x20 || codePoint == 0x7F) {
        AppendHex(out, "\\x", value, 2);
    } else if (byte) {
        out.push_back(ToChar(*byte));
    } else {
        // Beyond U+FFFF, eight digits are written: U+1F600 becomes "\U0001F600".
        AppendHex(out, codePoint <= 0xFFFF ? "\\u" : "\\U", value, codePoint <= 0xFFFF ? 4 : 8);
    }
}

}  // namespace

std::string ShownFsName(const std::filesystem::path& path) {
    const std::string& native = path.native();
    std::string shown;
    shown.reserve(native.size());
    for (std::size_t pos = 0; pos < native.size();) {
        const DecodedChar decoded = DecodeUtf8(native, pos);
        if (decoded.codePoint) {
            AppendShownChar(shown, *decoded.codePoint);
        } else {
            // Each byte of a malformed sequence gets its own escape, so a lone 0xFF shows as
            // "\xFF" and a cut-short E2 82 as "\xE2\x82".
            for (std::size_t k = 0; k < decoded.length; ++k) {
                AppendHex(shown, "\\x", ToByte(native[pos + k]), 2);
            }
        }
        pos += decoded.length;
    }
    return shown;
}

std::string UnsupportedNameMessage(const std::filesystem::path& path) {
    return "The name \"" + ShownFsName(path) +
           "\" contains characters that this program cannot handle. Please rename the file "
           "or folder and try again.";
}

}  // namespace platform
