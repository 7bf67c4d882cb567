/*
 * Tests the comma-separated item format. ItemReader splits bytes into items and lines and converts
 * them to text, numbers, flags, booleans and dates. ItemWriter produces the same format, and a
 * round trip checks that each writes what the other reads. The file functions ReadFileBytes,
 * ItemReader::FromFile, SaveTo and ReplaceFileAtomically are exercised in a per-test temporary
 * folder. Each failure is expected as a RuntimeError with a specific number. The disk tests check
 * that a failed replace leaves the old file whole, leaves no temporary behind and keeps the file's
 * permissions.
 */
#include "platform/runtime/item_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/file_size_limit.h"
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Property;
using ::testing::Throws;

// A matcher for a callable that must throw a RuntimeError whose Number equals the given value.
auto RaisesError(Long number) {
    return Throws<RuntimeError>(Property(&RuntimeError::Number, number));
}

// Reads text items until AtEnd, so the result lists every item the reader splits the bytes into,
// empty ones included.
std::vector<std::string> ReadAllTexts(std::string bytes) {
    ItemReader reader(std::move(bytes));
    std::vector<std::string> items;
    while (!reader.AtEnd()) items.push_back(reader.ReadText());
    return items;
}

// --- Items ----------------------------------------------------------------

struct TextCase {
    // The name becomes the test-name suffix through the lambda given to INSTANTIATE_TEST_SUITE_P,
    // so it must be a valid identifier.
    const char* name;
    std::string bytes;
    std::vector<std::string> items;
};

class ItemTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ItemTextTest, SplitsIntoItems) {
    EXPECT_EQ(ReadAllTexts(GetParam().bytes), GetParam().items);
}

// Unquoted items lose blanks and tabs at both ends but keep inner blanks. A quoted item runs to
// the next quote, line ends and commas included, and anything after it up to the next comma is
// dropped. An unclosed quote takes all the rest. CR, LF and CR LF each end a line, but LF then CR
// is two line ends, hence the empty item.
INSTANTIATE_TEST_SUITE_P(
    Files, ItemTextTest,
    ::testing::Values(
        TextCase{"FontLine", "\"Arial\",-1,0,18,0,-1\r\n", {"Arial", "-1", "0", "18", "0", "-1"}},
        TextCase{"BlanksAroundUnquoted", "  abc  ,\t def \t\r\n", {"abc", "def"}},
        TextCase{"BlanksInsideUnquotedStay", "a b ,c", {"a b", "c"}},
        TextCase{"QuotedKeepsCommasAndBlanks", "\" a, b ,c \" , x\r\n", {" a, b ,c ", "x"}},
        TextCase{"JunkAfterClosingQuoteIsPassed", "\"q\" junk,next", {"q", "next"}},
        TextCase{"QuotedRunsAcrossLineEnds", "\"a\r\nb\",c", {"a\r\nb", "c"}},
        TextCase{"UnclosedQuoteTakesTheRest", "x,\"abc, def\r\n", {"x", "abc, def\r\n"}},
        TextCase{"QuoteInsideUnquotedIsKept", "ab\"c,d", {"ab\"c", "d"}},
        TextCase{"EmptyItems", ",,\r\n", {"", "", ""}},
        TextCase{"EmptyQuoted", "\"\",\"\"\r\n", {"", ""}},
        TextCase{"EmptyLineIsAnEmptyItem", "1\r\n\r\n2\r\n", {"1", "", "2"}},
        TextCase{"LfLineEnds", "a\nb\n", {"a", "b"}},
        TextCase{"LoneCrLineEnds", "a\rb\r", {"a", "b"}},
        TextCase{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
        TextCase{"NoFinalLineEnd", "a,b", {"a", "b"}},
        TextCase{"EveryByteKeptInQuotes",
                 std::string("\"\0\x01\xff\x94,\t\"", 9),
                 {std::string("\0\x01\xff\x94,\t", 6)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ItemReaderTest, ItemsOnOneLineOrOnSeveralReadAlike) {
    // Commas and line ends are interchangeable separators for typed reads, whatever line-end style
    // the bytes use.
    for (const std::string bytes :
         {"1,2.5,\"x, y\",#TRUE#\r\n", "1\r\n2.5\r\n\"x, y\"\r\n#TRUE#\r\n",
          "1\n2.5,\"x, y\"\n#TRUE#", "1\r2.5\r\"x, y\"\r#TRUE#\r"}) {
        SCOPED_TRACE(bytes);
        ItemReader reader(bytes);
        EXPECT_EQ(reader.ReadInteger(), 1);
        EXPECT_EQ(reader.ReadSingle(), 2.5f);
        EXPECT_EQ(reader.ReadText(), "x, y");
        EXPECT_EQ(reader.ReadBoolean(), true);
        EXPECT_TRUE(reader.AtEnd());
    }
}

struct NumberCase {
    const char* item;
    Double value;
};

class ItemNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ItemNumberTest, ReadsAsDouble) {
    ItemReader reader(std::string(GetParam().item) + "\r\n");
    EXPECT_EQ(reader.ReadDouble(), GetParam().value) << GetParam().item;
    EXPECT_TRUE(reader.AtEnd());
}

// Number items may have a leading point, a sign, an exponent, blanks around them or quotes around
// them. #TRUE# reads as -1 and #FALSE# as 0, and an empty item, quoted or not, is 0.
INSTANTIATE_TEST_SUITE_P(Items, ItemNumberTest,
                         ::testing::Values(NumberCase{"12", 12}, NumberCase{"0.5", 0.5},
                                           NumberCase{".5", 0.5}, NumberCase{"-.5", -0.5},
                                           NumberCase{"1E+10", 1e10},
                                           NumberCase{"1.5E-05", 1.5e-05}, NumberCase{"+3", 3},
                                           NumberCase{"  7  ", 7}, NumberCase{"\"8\"", 8},
                                           NumberCase{"#TRUE#", -1}, NumberCase{"#FALSE#", 0},
                                           NumberCase{"", 0}, NumberCase{"\"\"", 0}));

TEST(ItemReaderTest, MalformedNumbersAreTypeMismatches) {
    for (const char* item :
         {"nan", "inf", "abc", "1.2.3", "0x10", "1 2", "#MAYBE#", "--1", "\" \"", "#2004-03-15#"}) {
        // The ",0" after each item lets the next read prove that the failed item was consumed and
        // the reader is still in step.
        ItemReader reader(std::string(item) + ",0\r\n");
        EXPECT_THAT([&] { reader.ReadDouble(); }, RaisesError(13)) << item;
        EXPECT_EQ(reader.ReadInteger(), 0) << "the item is consumed: " << item;
    }
}

TEST(ItemReaderTest, WholeNumbersRoundHalfToEven) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and -3.5 gives -4.
    // The range limits 32767, -32768 and 2147483647 are read without error.
    ItemReader reader("2.5,3.5,-2.5,-3.5,0.4999,32767,-32768,2147483647\r\n");
    EXPECT_EQ(reader.ReadInteger(), 2);
    EXPECT_EQ(reader.ReadInteger(), 4);
    EXPECT_EQ(reader.ReadInteger(), -2);
    EXPECT_EQ(reader.ReadLong(), -4);
    EXPECT_EQ(reader.ReadLong(), 0);
    EXPECT_EQ(reader.ReadInteger(), 32767);
    EXPECT_EQ(reader.ReadInteger(), -32768);
    EXPECT_EQ(reader.ReadLong(), 2147483647);
}

TEST(ItemReaderTest, ValuesBeyondTheFieldOverflow) {
    // Rounding comes before the range check. 32767.5 rounds to the even 32768, one past the
    // Integer maximum, so it overflows with 6 instead of being cut to 32767. 1E+39 is outside the
    // Single range in either sign.
    ItemReader reader("32767.5,-32769,2147483648,1E+39,-1E+39\r\n");
    EXPECT_THAT([&] { reader.ReadInteger(); }, RaisesError(6));
    EXPECT_THAT([&] { reader.ReadInteger(); }, RaisesError(6));
    EXPECT_THAT([&] { reader.ReadLong(); }, RaisesError(6));
    EXPECT_THAT([&] { reader.ReadSingle(); }, RaisesError(6));
    EXPECT_THAT([&] { reader.ReadSingle(); }, RaisesError(6));
}

TEST(ItemReaderTest, SinglesAreRoundedToFloat) {
    // 16777217 has no exact float; it reads as 16777216, so inexact values are rounded, not
    // refused.
    ItemReader reader("0.1,16777217\r\n");
    EXPECT_EQ(reader.ReadSingle(), 0.1f);
    EXPECT_EQ(reader.ReadSingle(), 16777216.0f);
}

TEST(ItemReaderTest, FlagsAndBooleans) {
    // ReadFlag treats any nonzero number as kTrue after rounding, and 0.4 rounds to 0 first.
    // ReadBoolean accepts numbers, #TRUE#, #FALSE# and an empty item (false), but the word yes
    // raises 13.
    ItemReader reader("5,0,-1,0.4,#TRUE#,#FALSE#,-1,0,,2\r\nyes\r\n");
    EXPECT_EQ(reader.ReadFlag(), kTrue);
    EXPECT_EQ(reader.ReadFlag(), kFalse);
    EXPECT_EQ(reader.ReadFlag(), kTrue);
    EXPECT_EQ(reader.ReadFlag(), kFalse);  // rounds to 0 first
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_THAT([&] { reader.ReadBoolean(); }, RaisesError(13));
}

TEST(ItemReaderTest, Dates) {
    // A date is a day serial whose fraction is the time of day, so 14:30 adds 14.5/24. A time
    // alone has day 0, an empty item is 0, a bare number is taken as the serial, and an impossible
    // day or a quoted word raises 13.
    ItemReader reader(
        "#2004-03-15 14:30:00#,#2004-03-15#,#14:30:00#,,38061.5\r\n#2004-02-30#,\"abc\"\r\n");
    EXPECT_DOUBLE_EQ(reader.ReadDate(), 38061 + 14.5 / 24);
    EXPECT_EQ(reader.ReadDate(), 38061);
    EXPECT_DOUBLE_EQ(reader.ReadDate(), 14.5 / 24);
    EXPECT_EQ(reader.ReadDate(), 0);
    EXPECT_EQ(reader.ReadDate(), 38061.5);
    EXPECT_THAT([&] { reader.ReadDate(); }, RaisesError(13));
    EXPECT_THAT([&] { reader.ReadDate(); }, RaisesError(13));
}

// --- Lines ----------------------------------------------------------------

TEST(ItemReaderTest, LineReadsAfterItemRowsTakeWholeLinesUnchanged) {
    // Each line-end style is tried. The line end after 4 is consumed with that item, so the first
    // ReadLine returns the title line raw, quotes and blanks kept, and a blank line comes back as
    // "".
    for (const std::string eol : {"\r\n", "\n", "\r"}) {
        ItemReader reader("3,4" + eol + "\"Title, with comma\"" + eol + "  next, line  " + eol +
                          eol + "5" + eol);
        EXPECT_EQ(reader.ReadInteger(), 3);
        EXPECT_EQ(reader.ReadInteger(), 4);
        EXPECT_EQ(reader.ReadLine(), "\"Title, with comma\"");
        EXPECT_EQ(reader.ReadLine(), "  next, line  ");
        EXPECT_EQ(reader.ReadLine(), "");
        EXPECT_EQ(reader.ReadLong(), 5);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(ItemReaderTest, ALastLineWithoutLineEnd) {
    // The last line needs no line end to be returned whole.
    ItemReader reader("a\r\nlast");
    EXPECT_EQ(reader.ReadLine(), "a");
    EXPECT_EQ(reader.ReadLine(), "last");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReaderTest, AFinalLineEndLeftOverIsOneEmptyLine) {
    // The second CR LF leaves one empty line still to read, so AtEnd stays false until that line
    // is taken.
    ItemReader reader("a\r\n\r\n");
    EXPECT_EQ(reader.ReadLine(), "a");
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReaderTest, ReadingPastTheEndRaisesError62) {
    // Once AtEnd is true, every kind of read raises 62, ReadLine on empty bytes included.
    ItemReader empty("");
    EXPECT_TRUE(empty.AtEnd());
    EXPECT_THAT([&] { empty.ReadLine(); }, RaisesError(62));

    ItemReader reader("1,\"x\"\r\n");
    EXPECT_EQ(reader.ReadInteger(), 1);
    EXPECT_EQ(reader.ReadText(), "x");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THAT([&] { reader.ReadText(); }, RaisesError(62));
    EXPECT_THAT([&] { reader.ReadInteger(); }, RaisesError(62));
    EXPECT_THAT([&] { reader.ReadSingle(); }, RaisesError(62));
    EXPECT_THAT([&] { reader.ReadDate(); }, RaisesError(62));
    EXPECT_THAT([&] { reader.ReadBoolean(); }, RaisesError(62));
    EXPECT_THAT([&] { reader.ReadLine(); }, RaisesError(62));
}

TEST(ItemReaderTest, LineNumberIsWhereTheLastReadBegan) {
    ItemReader reader("1,2\r\n3\n\"x\r\ny\",4\r5\r\n");
    EXPECT_EQ(reader.LineNumber(), 1);
    const std::vector<std::pair<std::string, Long>> expected = {{"1", 1},      {"2", 1}, {"3", 2},
                                                                {"x\r\ny", 3}, {"4", 4}, {"5", 5}};
    for (const auto& [item, line] : expected) {
        EXPECT_EQ(reader.ReadText(), item);
        EXPECT_EQ(reader.LineNumber(), line) << item;
    }
}

// --- Writer ---------------------------------------------------------------

TEST(ItemWriterTest, WritesAFontRecordExactly) {
    // Texts are written quoted, flags as -1 and 0, items are joined by commas, and EndLine adds CR
    // LF.
    ItemWriter writer;
    writer.WriteText("Arial");
    writer.WriteFlag(kTrue);
    writer.WriteFlag(kFalse);
    writer.WriteNumber(Integer{18});
    writer.WriteFlag(kFalse);
    writer.WriteFlag(kTrue);
    writer.EndLine();
    EXPECT_EQ(writer.Bytes(), "\"Arial\",-1,0,18,0,-1\r\n");
}

TEST(ItemWriterTest, WritesLinesAndListLines) {
    // WriteLine first ends any open item line, then writes its text raw followed by CR LF.
    // Booleans become #TRUE# or #FALSE#, a date is written between # signs, and an empty text
    // becomes two quotes.
    ItemWriter writer;
    writer.WriteLine("Vedivurev program, save version 1.6");
    writer.WriteNumber(Long{0});
    writer.WriteFlag(Flag{1});
    writer.WriteBoolean(true);
    writer.WriteBoolean(false);
    writer.WriteDate(38061);
    writer.WriteNumber(Single{12.5f});
    writer.WriteLine(" labelforvalue ");  // ends the open list line first
    writer.WriteText("");
    writer.EndLine();
    EXPECT_EQ(writer.Bytes(),
              "Vedivurev program, save version 1.6\r\n"
              "0,-1,#TRUE#,#FALSE#,#2004-03-15#,12.5\r\n"
              " labelforvalue \r\n"
              "\"\"\r\n");
}

TEST(ItemWriterTest, ADoubleQuoteInATextBecomesASingleQuote) {
    // The writer has no escape for a double quote and writes a single quote instead, so what is
    // read back differs from what was written.
    ItemWriter writer;
    writer.WriteText("Diameter 5\" pipe, \"x\"");
    writer.EndLine();
    EXPECT_EQ(writer.Bytes(), "\"Diameter 5' pipe, 'x'\"\r\n");
    EXPECT_EQ(ReadAllTexts(writer.Bytes()), std::vector<std::string>{"Diameter 5' pipe, 'x'"});
}

// Every byte but the double quote and the line-end bytes, in texts of
// several lengths, with blanks and tabs at their ends.
std::vector<std::string> TextsOfEveryByte() {
    // The double quote is left out because the writer replaces it. CR and LF are left out because
    // ReadLine would split the line at them.
    std::string all;
    for (int code = 0; code < 256; ++code) {
        if (code != '"' && code != '\r' && code != '\n') all += static_cast<char>(code);
    }
    std::vector<std::string> texts = {"", " ", "\t lead", "trail \t", all};
    // The 253 kept bytes in steps of 37 give six slices of 37 and a last one of 31.
    for (std::size_t start = 0; start < all.size(); start += 37)
        texts.push_back(all.substr(start, 37));
    return texts;
}

TEST(ItemFileRoundTripTest, WhatTheWriterWritesTheReaderReadsBack) {
    // Every kind of value is written and then read back in the same order, so any disagreement
    // between writer and reader shows. Numbers must come back exactly; dates must agree within
    // EXPECT_DOUBLE_EQ's tolerance.
    const std::vector<std::string> texts = TextsOfEveryByte();
    const std::vector<Single> singles = {0.1f,          -123.456f,       1e-7f,
                                         3.4028235e38f, 1.17549435e-38f, 16777215.0f,
                                         0.0f,          -0.5f,           2.0f / 3.0f};
    const std::vector<Double> doubles = {
        0.1,  1.0 / 3.0, 1e300, -2.5e-300, 123456789012345.0, 4.9e-324, 1.7976931348623157e308,
        -0.0, 2.0 / 3.0};
    const std::vector<Integer> integers = {-32768, 32767, 0, -1, 18};
    const std::vector<Long> longs = {-2147483647 - 1, 2147483647, 65536};
    const std::vector<Date> dates = {38061 + 14.5 / 24, 38061, 14.5 / 24, -1.25, 0, 2958465};

    ItemWriter writer;
    for (const std::string& text : texts) {
        writer.WriteText(text);
        // A raw line with a comma and quotes after each text must come back unchanged through
        // ReadLine.
        writer.WriteLine(text + ",\"kept\"");
    }
    // The singles share one line and each double gets its own line, so both the comma and the line
    // end are used as separators.
    for (Single value : singles) writer.WriteNumber(value);
    writer.EndLine();
    for (Double value : doubles) {
        writer.WriteNumber(value);
        writer.EndLine();
    }
    for (Integer value : integers) writer.WriteNumber(value);
    for (Long value : longs) writer.WriteNumber(value);
    writer.WriteFlag(kTrue);
    writer.WriteFlag(kFalse);
    writer.WriteBoolean(true);
    writer.EndLine();
    for (Date value : dates) writer.WriteDate(value);
    writer.EndLine();

    ItemReader reader(writer.Bytes());
    for (const std::string& text : texts) {
        EXPECT_EQ(reader.ReadText(), text);
        EXPECT_EQ(reader.ReadLine(), text + ",\"kept\"");
    }
    for (Single value : singles) EXPECT_EQ(reader.ReadSingle(), value);
    for (Double value : doubles) EXPECT_EQ(reader.ReadDouble(), value);
    for (Integer value : integers) EXPECT_EQ(reader.ReadInteger(), value);
    for (Long value : longs) EXPECT_EQ(reader.ReadLong(), value);
    EXPECT_EQ(reader.ReadFlag(), kTrue);
    EXPECT_EQ(reader.ReadFlag(), kFalse);
    EXPECT_TRUE(reader.ReadBoolean());
    for (Date value : dates) EXPECT_DOUBLE_EQ(reader.ReadDate(), value);
    EXPECT_TRUE(reader.AtEnd());
}

// --- Files ----------------------------------------------------------------

class ItemFileOnDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name in the folder name keep runs and tests apart. Any folder
        // left from an earlier run is removed first.
        folder_ = fs::temp_directory_path() /
                  ("item_file_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // Write permission is restored first because a test may leave the folder read-only, which
        // would stop remove_all.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }

    // The Windows-1252 text of a path in the test folder.
    std::string PathOf(const std::string& name) const {
        // The code under test takes Windows-1252 path text, so the folder is converted with
        // FromFsPath and the name is appended as it is.
        return FromFsPath(folder_).value() + "/" + name;
    }
    static void WriteRaw(const fs::path& path, const std::string& bytes) {
        // Writes bytes directly, without the code under test, to set up a file that already
        // exists.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::vector<std::string> Entries() const {
        // The names are sorted so tests can compare the folder against an exact list.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(ItemFileOnDiskTest, SaveAndReadBack) {
    ItemWriter writer;
    writer.WriteText("caf\xe9");
    writer.WriteNumber(1.5);
    writer.EndLine();
    const std::string path = PathOf("dash\xe9.dsh");  // é in Windows-1252
    writer.SaveTo(path);
    // The single byte 0xE9 in the name becomes C3 A9 on disk, while the file content keeps the
    // single byte.
    EXPECT_TRUE(fs::exists(folder_ / "dash\xc3\xa9.dsh"));  // stored under its UTF-8 name
    EXPECT_EQ(ReadFileBytes(path), "\"caf\xe9\",1.5\r\n");
    ItemReader reader = ItemReader::FromFile(path);
    EXPECT_EQ(reader.ReadText(), "caf\xe9");
    EXPECT_EQ(reader.ReadDouble(), 1.5);
}

TEST_F(ItemFileOnDiskTest, ReplacingWritesExactlyTheNewBytes) {
    // The new content is shorter than the old 1000 bytes, so no old tail may remain. NUL and line
    // ends are written as they are, and no temporary file is left.
    WriteRaw(folder_ / "a.dsh", std::string(1000, 'x'));
    ReplaceFileAtomically(PathOf("a.dsh"), std::string("new\0\r\n", 6));
    EXPECT_EQ(ReadFileBytes(PathOf("a.dsh")), std::string("new\0\r\n", 6));
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.dsh"});
}

TEST_F(ItemFileOnDiskTest, MissingFilesAndFolders) {
    // A missing file and an empty path raise 53; a folder given as a file raises 75.
    EXPECT_THAT([&] { ReadFileBytes(PathOf("none.kvf")); }, RaisesError(53));
    EXPECT_THAT([&] { ItemReader::FromFile(PathOf("none.kvf")); }, RaisesError(53));
    EXPECT_THAT([&] { ReadFileBytes(""); }, RaisesError(53));
    EXPECT_THAT([&] { ReadFileBytes(FromFsPath(folder_).value()); }, RaisesError(75));
}

TEST_F(ItemFileOnDiskTest, AFolderThatDoesNotExistFailsWithItsName) {
    const std::string path = PathOf("missing/a.dsh");
    // The error description must contain the path, and the missing folder must not be created on
    // the way.
    EXPECT_THAT([&] { ReplaceFileAtomically(path, "x"); },
                Throws<RuntimeError>(AllOf(Property(&RuntimeError::Number, 75),
                                           Property(&RuntimeError::Description, HasSubstr(path)))));
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

TEST_F(ItemFileOnDiskTest, AFolderInTheWayIsLeftAlone) {
    fs::create_directories(folder_ / "a.dsh" / "inside");
    // A directory at the target name makes the replace fail with 75, and the directory and its
    // contents stay.
    EXPECT_THAT([&] { ReplaceFileAtomically(PathOf("a.dsh"), "x"); }, RaisesError(75));
    EXPECT_TRUE(fs::is_directory(folder_ / "a.dsh" / "inside"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.dsh"});
}

TEST_F(ItemFileOnDiskTest, AReadOnlyFolderKeepsTheOldFile) {
    WriteRaw(folder_ / "a.dsh", "old");
    // The owner may list the folder but not create files in it. The probe write detects root, for
    // whom these bits are not enforced.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    if (std::ofstream(folder_ / "probe").is_open())
        GTEST_SKIP() << "permissions not enforced (root)";
    EXPECT_THAT([&] { ReplaceFileAtomically(PathOf("a.dsh"), "new"); }, RaisesError(75));
    EXPECT_EQ(ReadFileBytes(PathOf("a.dsh")), "old");
}

// A write that fails halfway (here: the file-size limit, which holds even for
// root) leaves the old file whole and no temporary file behind.
TEST_F(ItemFileOnDiskTest, AWriteFailingHalfwayKeepsTheOldFile) {
    WriteRaw(folder_ / "a.dsh", "old contents");
    {
        // While this object is in scope the file-size limit is 4096 bytes, so the 200000-byte
        // write stops partway. The braces end it before the old file is read back.
        const test_support::FileSizeLimit limit(4096);
        EXPECT_THAT([&] { ReplaceFileAtomically(PathOf("a.dsh"), std::string(200000, 'n')); },
                    RaisesError(75));
    }
    EXPECT_EQ(ReadFileBytes(PathOf("a.dsh")), "old contents");
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.dsh"});
}

// The limit cuts a write at its very first buffer (10 bytes) or deep inside
// (4096): either way the failure is reported and the old file stays whole.
struct CutWriteCase {
    // limit is the file-size limit in bytes and size the length of the new content. In every case
    // size is above limit, so the write is always cut.
    rlim_t limit;
    std::size_t size;
};

class CutWriteTest : public ItemFileOnDiskTest,
                     public ::testing::WithParamInterface<CutWriteCase> {};

TEST_P(CutWriteTest, KeepsTheOldFileAndReportsTheFailure) {
    WriteRaw(folder_ / "a.dsh", "old contents");
    {
        const test_support::FileSizeLimit limit(GetParam().limit);
        EXPECT_THAT([&] { ReplaceFileAtomically(PathOf("a.dsh"), std::string(GetParam().size, 'n')); },
                    RaisesError(75));
    }
    EXPECT_EQ(ReadFileBytes(PathOf("a.dsh")), "old contents");
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.dsh"});
}

INSTANTIATE_TEST_SUITE_P(Limits, CutWriteTest,
                         ::testing::Values(CutWriteCase{10, 100}, CutWriteCase{4096, 200000},
                                           CutWriteCase{1, 2}));

// Neither a FIFO (which would block open() for ever) nor an endless device
// (which would take memory until the program ends) is read.
TEST_F(ItemFileOnDiskTest, OnlyPlainFilesAreRead) {
    // A FIFO and a link to /dev/zero must both be refused with 75, without blocking or reading. A
    // link to a plain file is followed.
    ASSERT_EQ(::mkfifo((folder_ / "pipe.dsh").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder_ / "zero.dsh");
    WriteRaw(folder_ / "real.dsh", "x");
    fs::create_symlink(folder_ / "real.dsh", folder_ / "link.dsh");
    EXPECT_THAT([&] { ReadFileBytes(PathOf("pipe.dsh")); }, RaisesError(75));
    EXPECT_THAT([&] { ReadFileBytes(PathOf("zero.dsh")); }, RaisesError(75));
    EXPECT_EQ(ReadFileBytes(PathOf("link.dsh")), "x");
}

// A killed run's temporary carries the program's mark and is removed at the
// next save; a user's own copies beside the file, and a temporary young
// enough to belong to a write still going on, stay.
TEST_F(ItemFileOnDiskTest, OnlyOldMarkedTemporariesAreRemoved) {
    WriteRaw(folder_ / "a.dsh.backup", "mine");
    WriteRaw(folder_ / "a.dsh.XyZ123", "mine too");
    WriteRaw(folder_ / ".a.dsh.vdtmp-old123", "left by a killed run");
    WriteRaw(folder_ / ".a.dsh.vdtmp-new123", "being written");
    // Aging this temporary by two hours makes it old enough to count as left by a killed run. The
    // other keeps a fresh time and must survive.
    fs::last_write_time(folder_ / ".a.dsh.vdtmp-old123",
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    ReplaceFileAtomically(PathOf("a.dsh"), "new");
    // Only the old .a.dsh.vdtmp- name is gone. Copies with other suffixes beside the file are
    // kept.
    std::vector<std::string> expected{".a.dsh.vdtmp-new123", "a.dsh", "a.dsh.XyZ123",
                                      "a.dsh.backup"};
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(ReadFileBytes(PathOf("a.dsh")), "new");
}

TEST_F(ItemFileOnDiskTest, ReplacingKeepsTheOldFilesPermissions) {
    WriteRaw(folder_ / "a.dsh", "old");
    // These permission bits on the old file must also be the replacement's.
    fs::permissions(folder_ / "a.dsh", fs::perms::owner_read | fs::perms::owner_write |
                                           fs::perms::group_read);
    ReplaceFileAtomically(PathOf("a.dsh"), "new");
    EXPECT_EQ(fs::status(folder_ / "a.dsh").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace platform
