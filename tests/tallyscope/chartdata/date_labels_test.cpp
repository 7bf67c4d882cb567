// Labels of the horizontal axis made from the chart's label definition.
#include "tallyscope/chartdata/date_labels.h"

#include <string>
#include <vector>

#include "chart_test_fixture.h"
#include "support/runtime_errors.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/chartdata/point_arrays.h"

namespace tallyscope::chart_tests {
namespace {

using test_support::ErrorOf;

// Even codes pad day and month with a blank and odd codes with a zero. Codes 0 to 3 include the
// year and 4 to 7 leave it out. Codes 0, 1, 4 and 5 name the month, while 2, 3, 6 and 7 give its
// number.
TEST(DateToTextTest, EveryLayoutOfTheFifthOfJanuary98) {
    const std::vector<std::string> expected = {" 5 Jan 98", "05 Jan 98", " 5/ 1/98", "05/01/98",
                                               " 5 Jan",    "05 Jan",    " 5/ 1",    "05/01"};
    for (Integer code = 0; code < 8; ++code) {
        // The code is printed with each failure to show which layout broke.
        EXPECT_EQ(DateToText(5, 1, 98, code), expected[static_cast<std::size_t>(code)]) << code;
    }
}

TEST(DateToTextTest, TwoDigitPartsNeedNoPaddingAndLongYearsStay) {
    // Day 12 and month 11 need no padding, while the year 4 becomes "04" under the zero-padding
    // code 1.
    EXPECT_EQ(DateToText(12, 11, 4, 1), "12 Nov 04");
    // A four-digit year is written in full.
    EXPECT_EQ(DateToText(12, 11, 2004, 3), "12/11/2004");
    EXPECT_EQ(DateToText(12, 11, 2004, -2), "12/11/2004");  // negative codes carry a year too
    EXPECT_EQ(DateToText(1, 13, 4, 1), "01  04");           // no name beyond December
    EXPECT_EQ(ErrorOf([] { DateToText(1, 0, 4, 1); }), 5);  // nor before January
}

// Every test starts from a reset chart, so 25 points labelled 1 to 25 are in place before anything
// changes.
class DateLabelsTest : public ChartTest {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        ResetWorkingChart();
    }

    // Labels the first `count` points from the definition and returns them.
    std::vector<std::string> Labels(Integer kind, std::vector<std::string> definition, Long count,
                                    std::string omissions = NoOmissions()) {
        WorkingChart& c = Chart();
        c.HAxLT = kind;
        // The definition always has ten parts, HAxlD(1) to HAxlD(10); parts not given become empty
        // texts.
        definition.resize(10);
        for (Long i = 1; i <= 10; ++i) c.HAxlD(i) = definition[static_cast<std::size_t>(i - 1)];
        c.Omissions = std::move(omissions);
        // GVMax is the last point index, so exactly count points are labelled.
        c.GVMax = static_cast<Integer>(count - 1);
        // Starting at point 0 with kFalse labels every point and does not make the next label.
        MakeDateLabels(0, kFalse);
        std::vector<std::string> labels;
        for (Long p = 0; p < count; ++p) labels.push_back(c.HAxL(p));
        return labels;
    }
};

using Strings = std::vector<std::string>;

TEST_F(DateLabelsTest, ANewChartIsNumberedOneToTwentyFive) {
    WorkingChart& c = Chart();
    MakeDateLabels(0, kFalse);
    EXPECT_EQ(c.HAxL(0), "1");
    EXPECT_EQ(c.HAxL(24), "25");
    // With kTrue only the label after the last point, 24, is made, giving "26".
    MakeDateLabels(0, kTrue);
    EXPECT_EQ(c.NextHaxl, "26");
}

TEST_F(DateLabelsTest, EachLabelKind) {
    struct Case {
        const char* what;
        Integer kind;
        Strings definition;
        Strings expected;
    };
    // The cases cover kind 0 numbers, 1 working days, 2 every day, 3 weeks, 4 months and 5 a list
    // of texts; kind 7 is unknown and gives empty labels. Month 14 is shown as Feb, and " 2005 "
    // loses its blanks without moving on a year. In the list {A, B, "", C}, the list stops at the
    // empty text, so C is never used.
    const std::vector<Case> cases = {
        {"numbers in halves", 0, {"1", ".5"}, {"1", "1.5", "2"}},
        {"numbers that wrap", 0, {"1", "1", "modulo", "3"}, {"1", "2", "3", "1", "2"}},
        {"working days skip the weekend",
         1,
         {"5", "3", "30", "4", "4", "1"},
         {"Fri 30 Apr 04", "Mon 03 May 04"}},
        {"working days with Saturday",
         1,
         {"5", "1", "", "", "", "", "sat"},
         {"Fri ", "Sat ", "Mon "}},
        {"every day over a leap day",
         2,
         {"1", "2", "28", "2", "0", "0"},
         {"28 Feb 00", "29 Feb 00", " 1 Mar 00"}},
        {"no leap day in 1900",
         2,
         {"1", "2", "28", "2", "1900", "0"},
         {"28 Feb 1900", " 1 Mar 1900"}},
        {"a leap day in 2000",
         2,
         {"1", "2", "28", "2", "2000", "0"},
         {"28 Feb 2000", "29 Feb 2000"}},
        {"every day, names only", 2, {"6", ""}, {"Sat ", "Sun ", "Mon "}},
        {"weeks", 3, {"28", "1", "4", "3"}, {"28/01/04", "04/02/04"}},
        {"months into a new year", 4, {"11", "99"}, {"Nov 99", "Dec 99", "Jan 00"}},
        {"months without a year", 4, {"3", ""}, {"Mar", "Apr"}},
        {"month numbers wrap", 4, {"14", " 2005 "}, {"Feb 2005"}},
        {"a list of two texts", 5, {"A", "B", "", "C"}, {"A", "B", "A", "B"}},
        {"an unknown kind", 7, {"1", "1"}, {"", ""}},
    };
    for (const Case& t : cases) {
        // Each case makes as many labels as it expects.
        EXPECT_EQ(Labels(t.kind, t.definition, static_cast<Long>(t.expected.size())), t.expected)
            << t.what;
    }
}

TEST_F(DateLabelsTest, AListWhoseFirstTextIsEmptyEmptiesItsSecond) {
    EXPECT_EQ(Labels(5, {"", "x", "y"}, 3), (Strings{"", "", ""}));
    // Only the second text is cleared; the third keeps "y".
    EXPECT_EQ(Chart().HAxlD(2), "");
    EXPECT_EQ(Chart().HAxlD(3), "y");
}

// An omission entry: point 3 skips two values (512 x 2 + 3 = 1027).
std::string OmitTwoAtPointThree() { return std::string("\x04\x03", 2) + std::string(98, '\0'); }

TEST_F(DateLabelsTest, OmissionsSkipValuesAtTheirPoint) {
    // Point 3 (counted from 0) skips values 4 and 5, so numbers run 1 2 3 6 7 and months Jan Feb
    // Mar Jun Jul.
    EXPECT_EQ(Labels(0, {"1", "1"}, 5, OmitTwoAtPointThree()), (Strings{"1", "2", "3", "6", "7"}));
    EXPECT_EQ(Labels(4, {"1", ""}, 5, OmitTwoAtPointThree()),
              (Strings{"Jan", "Feb", "Mar", "Jun", "Jul"}));
}

TEST_F(DateLabelsTest, OnlyTheLabelsFromTheFirstPointAreWritten) {
    WorkingChart& c = Chart();
    for (Long p = 0; p <= 24; ++p) c.HAxL(p) = "old";
    // Starting at point 10 rewrites only labels 10 onwards, so label 9 keeps "old".
    MakeDateLabels(10, kFalse);
    EXPECT_EQ(c.HAxL(9), "old");
    EXPECT_EQ(c.HAxL(10), "11");
    // Starting at 25, past the last point 24, writes nothing, so label 24 keeps the "25" written
    // earlier.
    MakeDateLabels(25, kFalse);
    EXPECT_EQ(c.HAxL(24), "25");
}

TEST_F(DateLabelsTest, TheNextLabelFollowsTheLastPointAndLeavesTheLabelsAlone) {
    WorkingChart& c = Chart();
    c.HAxLT = 4;
    c.HAxlD(1) = "12";
    c.HAxlD(2) = "";
    c.GVMax = 0;
    // Month 12 with no year on a one-point chart: the label after point 0 is January, and HAxL(0)
    // keeps the reset's "1".
    MakeDateLabels(0, kTrue);
    EXPECT_EQ(c.NextHaxl, "Jan");
    EXPECT_EQ(c.HAxL(0), "1");
}

TEST_F(DateLabelsTest, DefinitionsThatCannotBeFollowedRaiseTheirErrors) {
    WorkingChart& c = Chart();
    c.HAxLT = 0;
    c.HAxlD(1) = "1";
    c.HAxlD(3) = "modulo";
    c.HAxlD(4) = "0";  // a cycle of no values
    // A modulo cycle whose top is 0 raises error 11.
    EXPECT_EQ(ErrorOf([] { MakeDateLabels(0, kFalse); }), 11);
    c.HAxlD(3) = "";
    c.Omissions = std::string("\x80\x01", 2) + std::string(98, '\0');
    // An omission entry whose first byte is 128 or more raises error 6.
    EXPECT_EQ(ErrorOf([] { MakeDateLabels(0, kFalse); }), 6);
}

// --- Moving the definition along -------------------------------------------

class AdvanceLabelsTest : public DateLabelsTest {
  protected:
    // Sets the definition as Labels does but makes no labels, so AdvanceLabelDefinition sees the
    // definition exactly as given.
    void SetDefinition(Integer kind, Strings definition, std::string omissions = NoOmissions()) {
        WorkingChart& c = Chart();
        c.HAxLT = kind;
        definition.resize(10);
        for (Long i = 1; i <= 10; ++i) c.HAxlD(i) = definition[static_cast<std::size_t>(i - 1)];
        c.Omissions = std::move(omissions);
    }
    Strings Definition() const {
        Strings d;
        for (Long i = 1; i <= 10; ++i) d.push_back(Chart().HAxlD(i));
        while (!d.empty() && d.back().empty()) d.pop_back();
        return d;
    }
    // The labels of the first `count` points as the definition stands.
    Strings MadeLabels(Long count) {
        WorkingChart& c = Chart();
        // The arrays are resized first, because count can exceed a reset chart's 25 points (up to
        // 75 in the last test).
        c.TNVal = c.GVMax = static_cast<Integer>(count - 1);
        ResizePointArrays();
        MakeDateLabels(0, kFalse);
        Strings labels;
        for (Long p = 0; p < count; ++p) labels.push_back(c.HAxL(p));
        return labels;
    }
};

TEST_F(AdvanceLabelsTest, TheDefinitionDescribesTheLabelOfPointN) {
    struct Case {
        const char* what;
        Integer kind;
        Strings definition;
        Long n;
        Strings expected;
    };
    // After the move, each definition must describe the old label of point n. 28 Feb moves to 29
    // Feb in the years 4, 0 and 2000 but to 1 Mar in 1900. Nov 99 moved by 3 is month 14, which
    // becomes month 2 of year 0.
    const std::vector<Case> cases = {
        {"Friday on to Monday, three days later",
         1,
         {"5", "3", "30", "4", "4", "1"},
         1,
         {"1", "3", "3", "5", "4", "1"}},
        {"a leap day in a year divisible by 4", 2, {"1", "2", "28", "2", "4", "0"}, 1,
         {"2", "2", "29", "2", "4", "0"}},
        {"the two-digit year 0 is a leap year", 2, {"1", "2", "28", "2", "0", "0"}, 1,
         {"2", "2", "29", "2", "0", "0"}},
        {"a leap day in 2000", 2, {"1", "2", "28", "2", "2000", "0"}, 1,
         {"2", "2", "29", "2", "2000", "0"}},
        {"no leap day in 1900", 2, {"1", "2", "28", "2", "1900", "0"}, 1,
         {"2", "2", "1", "3", "1900", "0"}},
        {"months past December, 99 to 0", 4, {"11", "99"}, 3, {"2", "0"}},
        {"months without a year", 4, {"11", ""}, 3, {"2"}},
        {"weeks over a month end", 3, {"28", "1", "4", "3"}, 1, {"4", "2", "4", "3"}},
        {"three texts moved five on start with the third", 5, {"a", "b", "c"}, 5,
         {"c", "a", "b"}},
        {"numbers by a half", 0, {"1", ".5"}, 3, {"2.5", ".5"}},
        {"moving by 0 writes plain numbers", 0, {" 1.50", "1"}, 0, {"1.5", "1"}},
        {"numbers that wrap keep their top and where their cycle runs from", 0,
         {"1", "1", "modulo", "3"}, 4, {"2", "1", "modulo", "3", "", "", "", "", "", "1"}},
        {"a cycle moved again keeps where it runs from", 0,
         {"2", "1", "modulo", "3", "", "", "", "", "", "1"}, 5,
         {"1", "1", "modulo", "3", "", "", "", "", "", "1"}},
    };
    // The other cases follow the same rule. 1 plus 3 steps of .5 is 2.5. The texts a, b, c moved 5
    // start at c, since 5 mod 3 is 2. A cycle of 1 2 3 moved 4 starts at 2 and records 1 in the
    // tenth text.
    for (const Case& t : cases) {
        SetDefinition(t.kind, t.definition);
        AdvanceLabelDefinition(t.n);
        EXPECT_EQ(Definition(), t.expected) << t.what;
    }
}

TEST_F(AdvanceLabelsTest, OmissionsBeforeNGoAndTheRestCountFromTheNewFirstPoint) {
    // Point 3 skips two values, point 9 skips one (512 + 9 = 0x0209).
    const std::string list = std::string("\x04\x03\x02\x09", 4) + std::string(96, '\0');
    SetDefinition(0, {"1", "1"}, list);
    // The entry at point 3 lies before point 5 and is dropped. The entry at point 9 moves to point
    // 9 - 5 = 4, still skipping one value.
    AdvanceLabelDefinition(5);
    EXPECT_EQ(Chart().Omissions, std::string("\x02\x04", 2) + std::string(98, '\0'));
    EXPECT_EQ(Chart().HAxlD(1), "8");  // 1 2 3 6 7 | 8
    AdvanceLabelDefinition(5);         // the list runs out: an empty list of the same length
    EXPECT_EQ(Chart().Omissions, NoOmissions());
}

TEST_F(AdvanceLabelsTest, AnEntryOfCode128OrMoreCannotBeRead) {
    SetDefinition(0, {"1", "1"}, std::string("\x80\x01", 2) + std::string(98, '\0'));
    // The same error 6 that making labels from this list raises.
    EXPECT_EQ(ErrorOf([] { AdvanceLabelDefinition(3); }), 6);
}

// A cycle of 1 2 3 moved by 4 and then by 5 goes on round the whole cycle.
TEST_F(AdvanceLabelsTest, AWrappingNumberListKeepsItsWholeCycle) {
    struct Case {
        Long n;
        Strings expected;
    };
    // Each move adds to the last. The first is 4, so the labels start at 2. Then 5 more makes 9, a
    // multiple of 3, so they start at 1 again. Then 1 more makes 10, so they start at 2.
    const std::vector<Case> moves = {
        {4, {"2", "3", "1", "2", "3", "1", "2"}},
        {5, {"1", "2", "3", "1", "2", "3", "1"}},
        {1, {"2", "3", "1", "2", "3", "1", "2"}},
    };
    SetDefinition(0, {"1", "1", "modulo", "3"});
    for (const Case& t : moves) {
        AdvanceLabelDefinition(t.n);
        EXPECT_EQ(MadeLabels(7), t.expected) << t.n;
    }
}

// A number in the tenth text is where the cycle runs from only for a wrapping
// list; a word left there from another label kind changes nothing.
TEST_F(AdvanceLabelsTest, OnlyANumberInTheTenthTextSaysWhereTheCycleRunsFrom) {
    struct Case {
        const char* what;
        Strings definition;
        Strings expected;
    };
    // With 3 in the tenth text, the cycle 5, 6 wraps back to 3. With a word there, it wraps to the
    // start value 5. Without "modulo", the tenth text is ignored and the numbers go on.
    const std::vector<Case> cases = {
        {"a cycle entered at 5", {"5", "1", "modulo", "6", "", "", "", "", "", "3"},
         {"5", "6", "3", "4", "5"}},
        {"a word", {"5", "1", "modulo", "6", "", "", "", "", "", "ten"}, {"5", "6", "5", "6", "5"}},
        {"not wrapping", {"5", "1", "", "6", "", "", "", "", "", "3"}, {"5", "6", "7", "8", "9"}},
    };
    for (const Case& t : cases) {
        SetDefinition(0, t.definition);
        EXPECT_EQ(MadeLabels(5), t.expected) << t.what;
    }
}

// For every kind and n up to 40, the labels made after the move, and after a
// second move by 5, are the old labels from point n (n + 5) on, omissions
// included.
TEST_F(AdvanceLabelsTest, LabelsAfterTheMoveAreTheOldLabelsFromPointN) {
    // By the 512 x count + point rule, these entries skip one value at point 3, two at point 7 and
    // one at point 30.
    const std::string omissions =
        std::string("\x02\x03\x04\x07\x02\x1e", 6) + std::string(94, '\0');
    const std::vector<std::pair<Integer, Strings>> definitions = {
        {0, {"5", ".25"}},
        {1, {"3", "3", "27", "2", "99", "1"}},
        {1, {"4", "3", "27", "12", "2003", "0", "sat"}},
        {2, {"7", "3", "28", "2", "96", "2"}},
        {3, {"20", "12", "99", "3"}},
        {4, {"10", "98"}},
        {4, {"10", ""}},
        {5, {"a", "b", "c", "d"}},
        {0, {"1", "1", "modulo", "3"}},
        {0, {"10", "3", "modulo", "16"}},
        {0, {"4", "-1", "modulo", "6"}},
    };
    constexpr Long kShown = 30;
    constexpr Long kSecondMove = 5;
    for (const auto& [kind, definition] : definitions) {
        // n runs to 40, so moves reach past the omission at point 30 and take the lists round
        // their cycles several times.
        for (Long n = 0; n <= 40; ++n) {
            SetDefinition(kind, definition, omissions);
            // The old labels cover n + 5 + 30 points, so both slices compared below exist; that is
            // 75 points when n is 40.
            const Strings old = MadeLabels(n + kSecondMove + kShown);
            AdvanceLabelDefinition(n);
            EXPECT_EQ(MadeLabels(kShown), Strings(old.begin() + n, old.begin() + n + kShown))
                << kind << " " << n;
            AdvanceLabelDefinition(kSecondMove);
            // old.end() is n + 5 + 30, so this slice is exactly kShown labels long.
            EXPECT_EQ(MadeLabels(kShown), Strings(old.begin() + n + kSecondMove, old.end()))
                << kind << " " << n << " and " << kSecondMove;
        }
    }
}

}  // namespace
}  // namespace tallyscope::chart_tests
