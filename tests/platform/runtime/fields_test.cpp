/*
 * Tests two text helpers. Inp cuts the first field off the string it is given and leaves the rest
 * in that string. TextToBoolean reads a yes/no answer from the first non-blank character and falls
 * back to a default. CutAll calls Inp repeatedly, so each case shows every field next to the text
 * left after that cut.
 */
#include "platform/runtime/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Cuts every field off the text, recording the text left after each cut.
struct Cut {
    // The field Inp returned, and below it the text left in the string after that call.
    std::string field;
    std::string rest;
};

// Calls Inp count times on the same string. Asking for more fields than the text holds is allowed
// and yields empty fields, as the empty-text case shows.
std::vector<Cut> CutAll(std::string text, int count) {
    std::vector<Cut> cuts;
    for (int i = 0; i < count; ++i) {
        std::string field = Inp(text);
        cuts.push_back({field, text});
    }
    return cuts;
}

// EXPECT_EQ on vectors of Cut needs this equality, and PrintTo makes a failing comparison print
// each cut readably.
bool operator==(const Cut& a, const Cut& b) { return a.field == b.field && a.rest == b.rest; }
void PrintTo(const Cut& c, std::ostream* os) {
    *os << "{\"" << c.field << "\", \"" << c.rest << "\"}";
}

TEST(InpTest, TabAndCarriageReturnEndFieldsAndTheLineFeedAfterCrGoesWithIt) {
    // CR LF counts as one separator, so "b" is followed directly by "c" with no empty field
    // between them.
    EXPECT_EQ(CutAll("a\tb\r\nc", 3), (std::vector<Cut>{{"a", "b\r\nc"}, {"b", "c"}, {"c", ""}}));
}

TEST(InpTest, TheEarlierSeparatorWins) {
    EXPECT_EQ(CutAll("a\rb\tc", 2), (std::vector<Cut>{{"a", "b\tc"}, {"b", "c"}}));
}

TEST(InpTest, ALineFeedAfterATabStays) {
    // Only a CR takes a following LF with it. After a tab, the LF stays and begins the next field.
    EXPECT_EQ(CutAll("a\t\nb", 1), (std::vector<Cut>{{"a", "\nb"}}));
}

TEST(InpTest, EmptyTextGivesAnEmptyField) {
    EXPECT_EQ(CutAll("", 2), (std::vector<Cut>{{"", ""}, {"", ""}}));
}

TEST(InpTest, EmptyFieldsAndTrailingSeparators) {
    EXPECT_EQ(CutAll("\t\r\n\rx\t", 4),
              (std::vector<Cut>{{"", "\r\n\rx\t"}, {"", "\rx\t"}, {"", "x\t"}, {"x", ""}}));
}

TEST(InpTest, ALoneLineFeedIsNoSeparator) {
    // With neither a tab nor a CR, the whole text, LF included, is one field.
    EXPECT_EQ(CutAll("a\nb", 1), (std::vector<Cut>{{"a\nb", ""}}));
}

TEST(InpTest, KeepsEveryByte) {
    // The string is built with an explicit length of 6 so that the NUL is part of it. NUL and
    // bytes above 0x7F pass through unchanged.
    const std::string text("x\0\xff\x94\ty", 6);
    EXPECT_EQ(CutAll(text, 2), (std::vector<Cut>{{std::string("x\0\xff\x94", 4), "y"}, {"y", ""}}));
}

struct BooleanCase {
    const char* text;
    bool defaultValue;
    bool expected;
};

class TextToBooleanTest : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(TextToBooleanTest, LooksAtTheFirstCharacter) {
    const BooleanCase& c = GetParam();
    EXPECT_EQ(TextToBoolean(c.text, c.defaultValue), c.expected)
        << '"' << c.text << "\" default " << c.defaultValue;
}

// Any unrecognised first character ('-', 'T', a tab) or an empty text gives the default. Digits 1
// to 9 mean yes and 0 means no, so "0.9" is no.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToBooleanTest,
    ::testing::Values(BooleanCase{"Yes", false, true}, BooleanCase{"   Yes", false, true},
                      BooleanCase{"y", false, true}, BooleanCase{"YEAH", false, true},
                      BooleanCase{"No", true, false}, BooleanCase{" n ", true, false},
                      BooleanCase{"Nonsense", true, false}, BooleanCase{"1", false, true},
                      BooleanCase{"9", false, true}, BooleanCase{"0", true, false},
                      BooleanCase{"0.9", true, false}, BooleanCase{"-1", false, false},
                      BooleanCase{"-1", true, true}, BooleanCase{"", true, true},
                      BooleanCase{"", false, false}, BooleanCase{"   ", true, true},
                      BooleanCase{"True", false, false}, BooleanCase{"maybe", true, true},
                      // Only blanks are trimmed: a tab stands first.
                      BooleanCase{"\tyes", false, false}));

}  // namespace
}  // namespace platform
