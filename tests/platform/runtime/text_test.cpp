/*
 * Checks the text runtime on byte strings read as Windows-1252. The first tests cover the
 * one-based piece and search functions and the error number 5 they raise on bad arguments, NUL as
 * an ordinary byte, a case mapping limited to Windows-1252 letter pairs, blank-only trimming and
 * replacement without rescanning. The later tests cover conversions between those bytes and UTF-8,
 * filesystem paths and QString. Each lossy form writes '?' for what it cannot hold, while each
 * exact form gives an empty optional instead. AllBytes supplies all 256 byte values, so round
 * trips and counts cover the whole table.
 */
#include "platform/runtime/text.h"

#include <gtest/gtest.h>

#include "support/runtime_errors.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/errors.h"
#include "platform/runtime/qt_text.h"

namespace platform {
namespace {

using namespace std::string_literals;

using test_support::ErrorOf;

// Builds expected QStrings from UTF-16 literals, so they can hold characters that Windows-1252
// lacks.
QString Utf16(const char16_t* text) { return QString::fromUtf16(text); }

// The bytes 0 to 255 in order, NUL included, as one string.
std::string AllBytes() {
    std::string all;
    for (int code = 0; code < 256; ++code) all.push_back(static_cast<char>(code));
    return all;
}

// --- Asc and Chr ---------------------------------------------------------------

TEST(TextTest, ChrAndAscRoundTripEveryByte) {
    for (Long code = 0; code < 256; ++code) {
        // Len is 1 for every code, including 0, so Chr(0) yields a real one-byte string.
        const std::string c = Chr(code);
        ASSERT_EQ(Len(c), 1) << code;
        EXPECT_EQ(Asc(c), code) << "bytes above 127 must not come back negative";
        EXPECT_EQ(Asc(c + "x"), code) << "Asc reads the first character only";
    }
}

TEST(TextTest, AscAndChrRefuseWhatTheOldRuntimeRefused) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"Asc of empty", [] { Asc(""); }},
        {"Chr(-1)", [] { Chr(-1); }},
        {"Chr(256)", [] { Chr(256); }},
        {"Chr(65535)", [] { Chr(65535); }},
    };
    // Codes outside 0 to 255 are refused, 65535 included, and so is Asc of empty text. All of them
    // raise the same number.
    for (const auto& [name, action] : cases) EXPECT_EQ(ErrorOf(action), 5) << name;
}

// --- Mid, Left, Right -----------------------------------------------------------

struct MidCase {
    std::string s;
    Long start;
    // Empty selects the two-argument Mid, which runs to the end of the text.
    std::optional<Long> length;
    std::string expected;
};

TEST(TextTest, MidTakesOneBasedPieces) {
    const std::vector<MidCase> cases = {
        {"Hello", 1, std::nullopt, "Hello"},
        {"Hello", 2, 3, "ell"},
        {"Hello", 5, 10, "o"},
        {"Hello", 5, std::nullopt, "o"},
        {"Hello", 6, std::nullopt, ""},
        {"Hello", 6, 2, ""},
        {"Hello", 100, 1, ""},
        {"Hello", 2, 0, ""},
        {"", 1, std::nullopt, ""},
        {"", 3, 4, ""},
    };
    for (const MidCase& c : cases) {
        // A start past the end gives empty text, and a length past the end is cut to what remains:
        // "Hello" from 5 for 10 gives "o".
        const std::string got = c.length ? Mid(c.s, c.start, *c.length) : Mid(c.s, c.start);
        EXPECT_EQ(got, c.expected) << c.s << " from " << c.start;
    }
}

TEST(TextTest, LeftAndRightClampToTheText) {
    struct Case {
        std::string s;
        Long n;
        std::string left, right;
    };
    // An n above the length gives the whole text, and 0 gives empty text.
    const std::vector<Case> cases = {
        {"Hello", 0, "", ""},
        {"Hello", 2, "He", "lo"},
        {"Hello", 5, "Hello", "Hello"},
        {"Hello", 99, "Hello", "Hello"},
        {"", 3, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Left(c.s, c.n), c.left) << c.s << ' ' << c.n;
        EXPECT_EQ(Right(c.s, c.n), c.right) << c.s << ' ' << c.n;
    }
}

TEST(TextTest, PieceFunctionsRaiseFiveOnBadArguments) {
    // Arguments are checked even where the piece would be empty: Mid("", 0, 0) and a negative
    // length with a start past the end still raise. An empty find in InStr does not skip the start
    // check.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"Mid start 0", [] { Mid("Hello", 0); }},
        {"Mid start -1 with length", [] { Mid("Hello", -1, 2); }},
        {"Mid negative length", [] { Mid("Hello", 1, -1); }},
        {"Mid start 0 on empty", [] { Mid("", 0, 0); }},
        {"Mid negative length past the end", [] { Mid("Hello", 9, -1); }},
        {"Left negative", [] { Left("Hello", -1); }},
        {"Right negative", [] { Right("Hello", -1); }},
        {"Space negative", [] { Space(-1); }},
        {"InStr start 0", [] { InStr(0, "abc", "a"); }},
        {"InStr start -5 with empty find", [] { InStr(-5, "abc", ""); }},
        {"InStrRev start 0", [] { InStrRev("abc", "a", 0); }},
        {"InStrRev start -2", [] { InStrRev("abc", "a", -2); }},
    };
    for (const auto& [name, action] : cases) EXPECT_EQ(ErrorOf(action), 5) << name;
}

// --- InStr and InStrRev -----------------------------------------------------------

TEST(TextTest, InStrFindsFirstOccurrenceFromStart) {
    struct Case {
        Long start;
        std::string s, find;
        Long expected;
    };
    // The result is the one-based position of the first match that begins at or after start, or 0.
    // Matches may overlap: in "aaa", "aa" is found at 2 when starting from 2. An empty find gives
    // the start only while start is within the text, so empty text always gives 0.
    const std::vector<Case> cases = {
        {1, "abcabc", "bc", 2},
        {3, "abcabc", "bc", 5},
        {6, "abcabc", "bc", 0},  // only "c" is left
        {7, "abcabc", "c", 0},   // start past the end
        {1, "aaa", "aa", 1},
        {2, "aaa", "aa", 2},
        {3, "aaa", "aa", 0},
        {1, "abc", "abcd", 0},
        {1, "", "a", 0},
        // An empty find gives the start while it lies inside the text.
        {1, "abc", "", 1},
        {3, "abc", "", 3},
        {4, "abc", "", 0},
        {1, "", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InStr(c.start, c.s, c.find), c.expected)
            << "InStr(" << c.start << ", \"" << c.s << "\", \"" << c.find << "\")";
    }
    // Without a start, the search begins at position 1.
    EXPECT_EQ(InStr("abc", "c"), 3);
    EXPECT_EQ(InStr("abc", ""), 1);
    EXPECT_EQ(InStr("", ""), 0);
}

TEST(TextTest, InStrRevFindsLastOccurrenceEndingByStart) {
    struct Case {
        std::string s, find;
        Long start;
        Long expected;
    };
    // -1 means the whole text. A match counts only if it ends at or before start, so with start 5
    // the "bc" at 5, which ends at 6, is skipped in favour of the one at 2. Matching is
    // case-sensitive: "p" is not "P". An empty find gives start, or Len for -1, and gives 0 past
    // the end.
    const std::vector<Case> cases = {
        {"abcabc", "bc", -1, 5},
        {"abcabc", "bc", 6, 5},
        {"abcabc", "bc", 5, 2},  // the match at 5 ends at 6
        {"abcabc", "bc", 3, 2},
        {"abcabc", "bc", 2, 0},
        {"abcabc", "x", -1, 0},
        {"aaa", "aa", -1, 2},
        {"abc", "abcd", -1, 0},
        {"XXpXXpXXPXXP", "P", 10, 9},
        {"XXpXXpXXPXXP", "P", 8, 0},
        {"abc", "c", 4, 0},  // start past the end
        {"abc", "", -1, 3},
        {"abc", "", 2, 2},
        {"abc", "", 4, 0},
        {"", "", -1, 0},
        {"", "a", -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InStrRev(c.s, c.find, c.start), c.expected)
            << "InStrRev(\"" << c.s << "\", \"" << c.find << "\", " << c.start << ")";
    }
    // Without a start, InStrRev searches the whole text.
    EXPECT_EQ(InStrRev("a/b/c", "/"), 4);
}

// --- NUL is an ordinary character ----------------------------------------------------

TEST(TextTest, NulInsideTextIsAnOrdinaryCharacter) {
    // The s suffix builds std::string from the whole literal, so the embedded NUL bytes are kept;
    // a plain char pointer would end at the first one.
    const std::string s = "a\0b\0c"s;
    const std::string nul = "\0"s;
    EXPECT_EQ(Len(s), 5);
    EXPECT_EQ(Mid(s, 2, 3), "\0b\0"s);
    EXPECT_EQ(Right(s, 2), "\0c"s);
    EXPECT_EQ(InStr(s, nul), 2);
    EXPECT_EQ(InStr(3, s, "\0c"s), 4);
    EXPECT_EQ(InStrRev(s, nul), 4);
    EXPECT_EQ(Asc(nul), 0);
    EXPECT_EQ(UCase(s), "A\0B\0C"s);
    EXPECT_EQ(Replace(s, nul, "-"), "a-b-c");
    // The blanks around the text are trimmed while the NULs inside are kept, and comparisons go on
    // past a NUL.
    EXPECT_EQ(Trim(" "s + s + " "), s);
    EXPECT_TRUE(EqualsIgnoreCase(s, "A\0B\0C"s));
    EXPECT_FALSE(EqualsIgnoreCase(s, "a"));
}

// --- Case mapping ---------------------------------------------------------------------------

TEST(TextTest, CaseMappingPairsWindows1252Letters) {
    // (small, capital) byte pairs of Windows-1252.
    const std::vector<std::pair<unsigned char, unsigned char>> pairs = {
        {'a', 'A'},           {'m', 'M'},           {'z', 'Z'},           {0xE0, 0xC0} /* à */,
        {0xE9, 0xC9} /* é */, {0xF6, 0xD6} /* ö */, {0xF8, 0xD8} /* ø */, {0xFE, 0xDE} /* þ */,
        {0x9A, 0x8A} /* š */, {0x9C, 0x8C} /* œ */, {0x9E, 0x8E} /* ž */, {0xFF, 0x9F} /* ÿ */,
    };
    // Each pair is checked in both directions, mapping an already-mapped letter must leave it
    // unchanged, and EqualsIgnoreCase treats the two as equal.
    for (const auto& [small, capital] : pairs) {
        const std::string lower(1, static_cast<char>(small));
        const std::string upper(1, static_cast<char>(capital));
        EXPECT_EQ(UCase(lower), upper) << int{small};
        EXPECT_EQ(LCase(upper), lower) << int{capital};
        EXPECT_EQ(UCase(upper), upper) << int{capital};
        EXPECT_EQ(LCase(lower), lower) << int{small};
        EXPECT_TRUE(EqualsIgnoreCase(lower, upper)) << int{small};
    }
}

TEST(TextTest, CaseMappingLeavesEverythingElse) {
    // No one-byte capital (ß, µ), signs next to letters (÷, ×), the bytes a
    // shifted mapping would catch (‹ and › sit 0x10 apart like š and Š; @ [ ` {
    // border the ASCII letters), the undefined bytes, NUL and the euro sign.
    const std::vector<unsigned char> unchanged = {0xDF, 0xB5, 0xF7, 0xD7, 0x8B, 0x9B, '@',  '[',
                                                  '`',  '{',  0xAA, 0xBA, 0x81, 0x8D, 0x8F, 0x90,
                                                  0x9D, 0x00, 0x80, 0xA0, '1',  0x7F};
    for (unsigned char b : unchanged) {
        const std::string c(1, static_cast<char>(b));
        EXPECT_EQ(UCase(c), c) << int{b};
        EXPECT_EQ(LCase(c), c) << int{b};
    }
    // 26 ASCII letters, 30 of à-þ, and š œ ž ÿ: nothing else changes.
    int raised = 0, lowered = 0;
    // Counting over all 256 bytes catches any extra byte the mapping changes, which the spot
    // checks above could miss.
    for (char c : AllBytes()) {
        raised += UCaseChar(c) != c;
        lowered += LCaseChar(c) != c;
    }
    EXPECT_EQ(raised, 60);
    EXPECT_EQ(lowered, 60);
}

TEST(TextTest, CaseMappingOfWholeText) {
    // The literal is split after \xDF because a hex escape would otherwise take in the following
    // 'e' as a hex digit. ß and µ stay, while à and œ are raised.
    EXPECT_EQ(UCase("Stra\xDF"
                    "e \xB5 \xE0 la carte \x9Cuvre"),
              "STRA\xDF"
              "E \xB5 \xC0 LA CARTE \x8CUVRE");
    EXPECT_EQ(LCase("\xC9T\xC9 \x9F"), "\xE9t\xE9 \xFF");
}

TEST(TextTest, EqualsIgnoreCaseComparesUnderThatMapping) {
    struct Case {
        std::string a, b;
        bool equal;
    };
    // Comparison is byte for byte under the one-byte mapping, so ß never equals "SS". A trailing
    // blank or an extra character makes texts unequal, and [ and { are not a pair even though they
    // sit 0x20 apart like letters.
    const std::vector<Case> cases = {
        {"ABC", "abc", true},    {"", "", true},     {"\x8A\x9C", "\x9A\x8C", true},  // Šœ / šŒ
        {"\xF7", "\xD7", false},  // ÷ and × are not a pair
        {"\xDF", "SS", false},   {"a", "a ", false}, {"ab", "abc", false},
        {"[", "{", false},
    };
    for (const Case& c : cases) EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << '|' << c.b;
}

// --- Trim, Replace, Space ----------------------------------------------------------------------

TEST(TextTest, TrimRemovesBlanksOnly) {
    struct Case {
        std::string s, both, left, right;
    };
    // Only the space byte 0x20 is removed. Tab, CR, LF and the no-break space 0xA0 stay, even next
    // to spaces.
    const std::vector<Case> cases = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
        {" \t a \t ", "\t a \t", "\t a \t ", " \t a \t"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},  // no-break space stays
        {" \r\n", "\r\n", "\r\n", " \r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Trim(c.s), c.both) << '[' << c.s << ']';
        EXPECT_EQ(LTrim(c.s), c.left) << '[' << c.s << ']';
        EXPECT_EQ(RTrim(c.s), c.right) << '[' << c.s << ']';
    }
}

TEST(TextTest, ReplaceSubstitutesLeftToRightWithoutRescanning) {
    struct Case {
        std::string s, find, with, expected;
    };
    // Matches are taken left to right without overlap, so "aaa" with "aa" gives "ba". Inserted
    // text is not searched again, so "abab" grows to "abababab" once. An empty find leaves the
    // text unchanged.
    const std::vector<Case> cases = {
        {"a,b,,c", ",", ";", "a;b;;c"},  {"aaa", "aa", "b", "ba"},
        {"abc", "", "x", "abc"},         {"", "a", "b", ""},
        {"abc", "abc", "", ""},          {"abab", "ab", "abab", "abababab"},
        {"x\\y\\z", "\\", "/", "x/y/z"},
    };
    for (const Case& c : cases) EXPECT_EQ(Replace(c.s, c.find, c.with), c.expected) << c.s;
}

TEST(TextTest, SpaceGivesBlanks) {
    // Space(0) gives empty text; negative counts raise, as tested above.
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(0), "");
}

// --- Unicode edges --------------------------------------------------------------------

TEST(TextTest, Cp1252ToUtf8UsesTheWindowsTable) {
    // Each case must also come back exactly through Utf8ToCp1252Exact, so the table is checked in
    // both directions.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"A", "A"},
        {"\0"s, "\0"s},
        {"\x80", "€"},
        {"\x83", "ƒ"},
        {"\x88", "ˆ"},
        {"\x8A", "Š"},
        {"\x98", "˜"},
        {"\x99", "™"},
        {"\x9F", "Ÿ"},
        {"\xA0", "\u00A0"},
        {"\xE9", "é"},
        {"\xFF", "ÿ"},
        // The undefined bytes become the C1 control of the same number.
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
    };
    for (const auto& [cp1252, utf8] : cases) {
        EXPECT_EQ(Cp1252ToUtf8(cp1252), utf8);
        EXPECT_EQ(Utf8ToCp1252Exact(utf8), cp1252);
    }
}

// Every byte must survive both the lossy and the exact way back. Qt's own decoder must agree with
// ToQString, and per-byte code points must map back to the same byte.
TEST(TextTest, EveryByteRoundTripsThroughUtf8) {
    const std::string all = AllBytes();
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    EXPECT_EQ(Utf8ToCp1252Exact(utf8), all);
    // Qt's own decoder must read what we write as the same characters.
    EXPECT_EQ(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), ToQString(all));
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<unsigned char>(code);
        EXPECT_EQ(CodePointToCp1252(Cp1252ToCodePoint(byte)), byte) << code;
    }
}

TEST(TextTest, Utf8ToCp1252MarksWhatItCannotHold) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string lossy;
        bool exact;
    };
    // Lossy reading writes one '?' per character it cannot hold: a valid four-byte character gives
    // one '?', and a truncated sequence gives one '?'. Overlong, surrogate and above-U+10FFFF
    // encodings give one '?' per byte. U+0080 has no byte because 0x80 holds the euro sign, while
    // U+0081 keeps 0x81. A real '?' in the input stays exact.
    const std::vector<Case> cases = {
        {"euro", "€", "\x80", true},
        {"question mark itself", "?", "?", true},
        {"C1 control with a byte", "\u0081", "\x81", true},
        {"L with stroke", "Ł", "?", false},
        {"inside text", "aŁb", "a?b", false},
        {"four-byte character", "x😀y", "x?y", false},
        {"C1 control without a byte", "\u0080", "?", false},
        {"replacement character", "\uFFFD", "?", false},
        {"stray byte",
         "a\xFF"
         "b",
         "a?b", false},
        {"lone continuation byte", "\x80", "?", false},
        {"truncated two-byte", "a\xC3", "a?", false},
        {"truncated three-byte",
         "\xE2\x82"
         "A",
         "?A", false},
        {"overlong slash", "\xC0\xAF", "??", false},
        {"overlong three-byte", "\xE0\x80\xAF", "???", false},
        {"encoded surrogate", "\xED\xA0\x80", "???", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.lossy) << c.name;
        if (c.exact) {
            EXPECT_EQ(Utf8ToCp1252Exact(c.utf8), c.lossy) << c.name;
        } else {
            EXPECT_EQ(Utf8ToCp1252Exact(c.utf8), std::nullopt) << c.name;
        }
    }
}

// --- Path edges -------------------------------------------------------------------------

TEST(TextTest, FsPathsHoldUtf8) {
    // Paths go from Windows-1252 bytes to UTF-8 on disk and back. Every byte except NUL and '/'
    // must round trip inside a name.
    EXPECT_EQ(ToFsPath("/tmp/caf\xE9/\x80 1.dsh").native(), "/tmp/café/€ 1.dsh");
    EXPECT_EQ(FromFsPath(std::filesystem::path("/tmp/café/€ 1.dsh")), "/tmp/caf\xE9/\x80 1.dsh");
    std::string everyNameByte;
    for (char c : AllBytes()) {
        if (c != '\0' && c != '/') everyNameByte.push_back(c);
    }
    EXPECT_EQ(FromFsPath(ToFsPath(everyNameByte)), everyNameByte);
}

TEST(TextTest, FsPathsThatLoseCharactersAreRefused) {
    // A name holding a character outside Windows-1252, or bytes that are not UTF-8, gives an empty
    // result. A literal '?' in a name is still accepted.
    EXPECT_EQ(FromFsPath(std::filesystem::path("/tmp/Łódź.dsh")), std::nullopt);
    EXPECT_EQ(FromFsPath(std::filesystem::path("/tmp/bad\xFFname")), std::nullopt);
    EXPECT_EQ(FromFsPath(std::filesystem::path("/tmp/a?b")), "/tmp/a?b");
}

TEST(TextTest, NamesAreShownAsOnDiskWithEscapesWhereWindows1252CannotShowThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/Plant /a.dsh", "/tmp/Plant /a.dsh"},              // blanks kept where they stand
        {"/tmp/\xC3\xBC\xE2\x82\xAC.dsh", "/tmp/\xFC\x80.dsh"},  // held: u umlaut, euro
        {"/tmp/\xE5\x93\x81\xE8\xB3\xAA.dsh", "/tmp/\\u54C1\\u8CEA.dsh"},
        {"/tmp/\xC5\x81\xC3\xB3"
         "d\xC5\xBA.dsh",
         "/tmp/\\u0141\xF3"
         "d\\u017A.dsh"},
        {"/tmp/\xF0\x9F\x98\x80.dsh", "/tmp/\\U0001F600.dsh"},  // beyond U+FFFF
        {"/tmp/bad\xFFname", "/tmp/bad\\xFFname"},              // not UTF-8
        {"/tmp/tab\there\r\n\x1B.dsh", "/tmp/tab\\there\\r\\n\\x1B.dsh"},
    };
    for (const auto& [onDisk, shown] : cases) {
        EXPECT_EQ(ShownFsName(std::filesystem::path(onDisk)), shown) << onDisk;
    }
}

TEST(TextTest, UnsupportedNameMessageNamesTheFile) {
    // The message quotes the name in the same escaped form that ShownFsName gives.
    const std::string message =
        UnsupportedNameMessage(std::filesystem::path("/tmp/\xE5\x93\x81\xE8\xB3\xAA.dsh"));
    EXPECT_EQ(message,
              "The name \"/tmp/\\u54C1\\u8CEA.dsh\" contains characters that this program cannot "
              "handle. Please rename the file or folder and try again.");
}

// --- Qt edges ----------------------------------------------------------------------------

TEST(QtTextTest, ToQStringUsesTheWindowsTable) {
    EXPECT_EQ(ToQString("\x80\x81 caf\xE9 \x9F"), Utf16(u"€\u0081 café Ÿ"));
    // NUL is kept, so three bytes become three characters.
    EXPECT_EQ(ToQString("a\0b"s).size(), 3);
    EXPECT_EQ(ToQString(""), QString());
}

TEST(QtTextTest, EveryByteRoundTripsThroughQString) {
    const std::string all = AllBytes();
    const QString text = ToQString(all);
    // Each byte becomes exactly one UTF-16 unit, so 256 bytes give 256 units and come back
    // unchanged.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(FromQString(text), all);
    EXPECT_EQ(FromQStringExact(text), all);
}

TEST(QtTextTest, FromQStringMarksWhatItCannotHold) {
    struct Case {
        const char* name;
        QString text;
        std::string lossy;
        bool exact;
    };
    // A surrogate pair is one character and becomes a single '?', while each lone surrogate
    // becomes its own '?'. Any substitution makes the exact form empty.
    const std::vector<Case> cases = {
        {"representable", Utf16(u"café €"), "caf\xE9 \x80", true},
        {"Polish name", Utf16(u"Łódź €"),
         "?\xF3"
         "d? \x80",
         false},
        {"surrogate pair is one character", Utf16(u"a😀b"), "a?b", false},
        {"lone high surrogate", Utf16(u"a") + QChar(0xD800) + Utf16(u"b"), "a?b", false},
        {"lone low surrogate", QString(QChar(0xDC00)), "?", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromQString(c.text), c.lossy) << c.name;
        if (c.exact) {
            EXPECT_EQ(FromQStringExact(c.text), c.lossy) << c.name;
        } else {
            EXPECT_EQ(FromQStringExact(c.text), std::nullopt) << c.name;
        }
    }
}

}  // namespace
}  // namespace platform
