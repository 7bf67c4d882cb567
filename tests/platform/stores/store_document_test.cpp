/*
 * Tests that a StoreDocument built with SetValue survives SerializeStoreDocument followed by
 * ParseStoreDocument. It also pins the exact text the serializer writes and shows how the parser
 * treats a hand-written file. Sections and entries are looked up by name without regard to case,
 * and SetValue, RemoveValue and RemoveSection report whether they changed anything. Each test
 * builds its own document, so no state is shared between them.
 */
#include "platform/stores/store_document.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Returns each of the 256 char values once, in order, NUL included, so the round trip covers every
// byte and not only the listed texts.
std::string AllBytes() {
    std::string bytes;
    for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
    return bytes;
}

// Names and values that a careless escaping would misread: backslashes next
// to escape letters, to escaped bytes and at the end.
const std::string kTrickyTexts[] = {
    "",
    "\\",
    "\\\\",
    "a\\",
    "\\n",
    "\\x41",
    "\\x4",
    "\\0",
    std::string("\\\0", 2),
    "\\\n",
    "\\=",
    "=\\",
    "[x]",
    ";x",
    "#x",
    " padded ",
    "C:\\Program Files\\x\\",
    "HKEY_CLASSES_ROOT\\.dsh\\shell\\open\\command",
    "\"/opt/prog\" \"%1\"",
    "caf\xE9 \x80 \x81\x8D\x8F\x90\x9D \xFF",
};

// Each text is used as section name, entry name and value at once. The "after" section catches a
// text whose escaping would swallow or corrupt the next line, such as a trailing backslash or
// newline.
TEST(StoreDocumentTest, EveryTextRoundTripsAsSectionNameAndValue) {
    std::vector<std::string> texts(std::begin(kTrickyTexts), std::end(kTrickyTexts));
    texts.push_back(AllBytes());
    for (const std::string& text : texts) {
        StoreDocument document;
        document.SetValue(text, text, text);
        document.SetValue("after", "k", "v");
        const StoreDocument read = ParseStoreDocument(SerializeStoreDocument(document));
        ASSERT_EQ(read.Sections().size(), 2u) << text;
        const StoreSection& section = read.Sections()[0];
        EXPECT_EQ(section.name, text);
        ASSERT_EQ(section.entries.size(), 1u) << text;
        EXPECT_EQ(section.entries[0].name, text);
        EXPECT_EQ(section.entries[0].value, text);
        EXPECT_EQ(read.Sections()[1].entries[0].value, "v") << text;
    }
}

TEST(StoreDocumentTest, FileIsReadableUtf8) {
    StoreDocument document;
    document.SetValue("StartUp", "Path", "C:\\Data\\caf\xE9");
    document.SetValue("StartUp", "Two lines", "a\r\nb");
    document.SetValue("StartUp", "a=b", "x=y");
    document.SetValue("HKEY_CLASSES_ROOT\\.dsh", "", "Dashboard_Dsh_Identify");
    // The serializer puts a blank line between sections and escapes CR and LF as \r and \n. An '='
    // in an entry name becomes \x3D, but an '=' in a value stays, since only the first '=' splits
    // the line. An empty entry name is written as a bare "=value".
    EXPECT_EQ(SerializeStoreDocument(document),
              "[StartUp]\n"
              "Path=C:\\Data\\caf\xC3\xA9\n"
              "Two lines=a\\r\\nb\n"
              "a\\x3Db=x=y\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\.dsh]\n"
              "=Dashboard_Dsh_Identify\n");
}

TEST(StoreDocumentTest, HandWrittenFileIsRead) {
    const StoreDocument document = ParseStoreDocument(
        "\xEF\xBB\xBF"
        "top=level\r\n"
        "; a comment\r\n"
        "# another\n"
        "no equals sign\n"
        "\n"
        "[Section]\r\n"
        "Key = spaced value \r\n"
        "Key=second of the same name\n"
        "KEY=a later duplicate is ignored\n"
        "Euro=\xE2\x82\xAC\n"
        "Far=\xE6\x97\xA5\n"
        "Odd=\\q\\x4g\n");
    // The parser skips the leading byte-order mark, accepts CRLF endings, and files entries that
    // come before any header under the section named "". It drops ';' and '#' lines and lines
    // without '='.
    EXPECT_EQ(document.FindEntry("", "top")->value, "level");
    // Spaces around a name and around a value are kept, so the key here is "Key " with its
    // trailing space.
    EXPECT_EQ(document.FindEntry("Section", "Key ")->value, " spaced value ");
    // Lookup ignores case, and of duplicate names only the first entry read is kept.
    EXPECT_EQ(document.FindEntry("section", "KEY")->value, "second of the same name");
    EXPECT_EQ(document.FindEntry("Section", "Euro")->value, "\x80");
    // A character with no single-byte counterpart is read as "?".
    EXPECT_EQ(document.FindEntry("Section", "Far")->value, "?");
    // An unknown escape or an incomplete \x sequence is kept literally, backslash included.
    EXPECT_EQ(document.FindEntry("Section", "Odd")->value, "\\q\\x4g");
    EXPECT_EQ(document.FindEntry("Section", "no equals sign"), nullptr);
}

TEST(StoreDocumentTest, NamesCompareIgnoringCaseAndKeepTheFirstCase) {
    StoreDocument document;
    // SetValue returns true when it adds or changes something. The second call matches the first
    // names despite the different case, including the high bytes, so it only replaces the value.
    // The third call returns false because the value is unchanged.
    EXPECT_TRUE(document.SetValue("Start\xC9", "Key", "1"));
    EXPECT_TRUE(document.SetValue("START\xE9", "KEY", "2"));
    EXPECT_FALSE(document.SetValue("start\xE9", "key", "2"));
    ASSERT_EQ(document.Sections().size(), 1u);
    EXPECT_EQ(document.Sections()[0].name, "Start\xC9");
    EXPECT_EQ(document.Sections()[0].entries[0].name, "Key");
    EXPECT_EQ(document.Sections()[0].entries[0].value, "2");
}

TEST(StoreDocumentTest, RemovalsReportWhetherAnythingChanged) {
    StoreDocument document;
    document.SetValue("A", "k", "v");
    EXPECT_FALSE(document.RemoveValue("A", "other"));
    EXPECT_FALSE(document.RemoveValue("B", "k"));
    EXPECT_TRUE(document.RemoveValue("a", "K"));
    // Removing a section's last entry leaves the empty section in place; only RemoveSection drops
    // it.
    EXPECT_NE(document.FindSection("A"), nullptr);
    EXPECT_FALSE(document.RemoveSection("B"));
    EXPECT_TRUE(document.RemoveSection("a"));
    EXPECT_TRUE(document.Empty());
}

}  // namespace
}  // namespace platform
