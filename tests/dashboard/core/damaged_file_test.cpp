// Dashboard files are outside input: a damaged file must give a clear
// message and leave the open document exactly as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dashboard/core/dashboard_file.h"
#include "dashboard/core/dashboard_test_support.h"

namespace dashboard {
namespace {

using testing::DocumentTest;
using testing::DshDataFile;
using ::testing::ElementsAre;

// One damaged file to open and the single message it must give.
struct DamagedCase {
    const char* name;
    const char* file;  // below tests/data/dsh/damaged
    // The message; "{path}" stands for the file's path.
    std::string message;
};

// Message for a file whose first line is not an accepted save-format header.
constexpr char kInvalid[] = "{path}\r\nInvalid save format.";

std::string ReadError(int number, const char* description, int line) {
    return "{path}\r\nError: " + std::to_string(number) + "\r\n" + description +
           "\r\nThe file is damaged near line " + std::to_string(line) + ".";
}

class DamagedFileTest : public DocumentTest, public ::testing::WithParamInterface<DamagedCase> {};

// Opens a good file, marks it modified and copies the document; the damaged open must fail, leave
// the document equal to that copy and show exactly one message with buttons 48 and an empty title.
TEST_P(DamagedFileTest, GivesAClearMessageAndKeepsTheOpenDocument) {
    ASSERT_TRUE(OpenData(Doc(), DshDataFile("versions/v1_5.dsh")));
    // Setting the modified flag means the comparison also proves that flag survives the failed
    // open.
    Doc().blnModified = -1;  // unsaved work
    const DashboardDocument before = Doc();
    // Cleared so that only the failed open's messages are counted.
    ClearMessages();

    const std::string path = DshDataFile(std::string("damaged/") + GetParam().file);
    EXPECT_FALSE(OpenData(Doc(), path));

    EXPECT_TRUE(Doc() == before);
    std::string expected = GetParam().message;
    // Replaces the first "{path}", 6 characters long, with the real path.
    if (const auto at = expected.find("{path}"); at != std::string::npos) {
        expected.replace(at, 6, path);
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].prompt, expected);
    EXPECT_EQ(Messages()[0].buttons, 48);
    EXPECT_EQ(Messages()[0].title, "");
}

// The case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        DamagedCase{"UnknownVersion", "unknown_header.dsh", kInvalid},
        DamagedCase{"HeaderInOtherLetterCase", "header_case.dsh", kInvalid},
        DamagedCase{"HeaderWithTrailingBlank", "header_trailing_blank.dsh", kInvalid},
        DamagedCase{"EmptyFile", "empty.dsh", ReadError(62, "Input past end of file", 1)},
        DamagedCase{"TruncatedInADial", "truncated_in_dial.dsh",
                    ReadError(62, "Input past end of file", 25)},
        DamagedCase{"ColourNotANumber", "bad_colour.dsh", ReadError(13, "Type mismatch", 5)},
        DamagedCase{"GroupCountNotANumber", "group_count_text.dsh",
                    ReadError(13, "Type mismatch", 10)},
        DamagedCase{"DecimalsBeyondAnInteger", "decimals_overflow.dsh",
                    ReadError(6, "Overflow", 18)},
        DamagedCase{"LimitBeyondASingle", "single_too_large.dsh", ReadError(6, "Overflow", 19)},
        DamagedCase{"NotANumberWritten", "nan_value.dsh", ReadError(13, "Type mismatch", 19)},
        DamagedCase{"ThirteenSymbols", "too_many_symbols.dsh",
                    ReadError(9, "A dial has more than 12 symbols", 22)},
        DamagedCase{"NegativeSymbolCount", "negative_symbols.dsh",
                    ReadError(9, "A dial has a negative number of symbols", 22)},
        // Judged when read, before a line is kept for it.
        DamagedCase{"TargetCountBeyondTheFile", "huge_target_count.dsh",
                    ReadError(62, "Input past end of file", 30)},
        DamagedCase{"DialWithoutItsEnd", "missing_end_of_dial.dsh",
                    ReadError(62, "Input past end of file", 60)},
        DamagedCase{"ThreeHundredAndOneParetoCategories", "too_many_pareto_categories.dsh",
                    ReadError(9, "The Pareto chart has more than 300 categories", 52)},
        DamagedCase{"MissingFile", "no_such_file.dsh", "{path}\r\nError: 53\r\nFile not found"}),
    [](const auto& info) { return info.param.name; });

// The undamaged file from the same folder reads, so the failures above come from each file's
// damage.
TEST_F(DocumentTest, TheUndamagedFileOfTheTableReads) {
    ASSERT_TRUE(OpenData(Doc(), DshDataFile("damaged/undamaged.dsh")));
    EXPECT_EQ(Doc().strTitle, "Damaged");
    EXPECT_EQ(Doc().CountDialsInUse(), 1);
}

// A folder given as the file fails with error 75 and leaves the document unchanged.
TEST_F(DocumentTest, AFolderIsRefusedAsADashboardFile) {
    const DashboardDocument before = Doc();
    EXPECT_FALSE(OpenData(Doc(), DshDataFile("damaged")));
    EXPECT_TRUE(Doc() == before);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0].prompt,
                ::testing::StartsWith(DshDataFile("damaged") + "\r\nError: 75\r\n"));
}

// One group too many is warned about with buttons 16 before the end of input gives the 48 message;
// the groups read so far must still not reach the document.
TEST_F(DocumentTest, AWarningShownWhileReadingADamagedFileDoesNotKeepItsGroups) {
    // 22 groups (one too many) and then the end of the file.
    std::string text =
        "Vedivurev program, save version 1.6\r\n\r\n0,0\r\nT\r\n0\r\n\"Arial\",-1,0,18,0,-1\r\n"
        "C\r\n0\r\n\"Arial\",0,0,16,0,0\r\n22\r\n\"Arial\",-1,0,16,0,0\r\n\"Arial\",-1,0,8,0,0\r\n";
    const DashboardDocument before = Doc();
    EXPECT_FALSE(OpenDataBytes(Doc(), "/d.dsh", text));
    EXPECT_TRUE(Doc() == before);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].buttons, 16);
    EXPECT_EQ(Messages()[1].buttons, 48);
}

}  // namespace
}  // namespace dashboard
